#pragma once
// Map editing: the tools of the map menu, the mouse on the map view with its rubber shapes and
// captions, the road lines, the fill, the river sides, the chip palette and the river window.
namespace tessary {

enum class TMouseButton { Left, Right, Middle };

// マップ (terrain, shows the palette), 道路 › 連続道路描画, 道路 › 連続道路削除, 塗りつぶし,
// 川 (clears the river sides, shows the river window) and ユニット配置.
void N1Click();
void N3Click();
void N4Click();
void N5Click();
void N9Click();
void N10Click();

// The mouse on PaintBox1, in paint-box pixels. A release is reported wherever it happens, also
// far outside the paint box; PaintBox1Click follows a release on the paint box.
void PaintBox1MouseDown(TMouseButton button, int x, int y);
void PaintBox1MouseMove(int x, int y);
void PaintBox1MouseUp(TMouseButton button, int x, int y);
void PaintBox1Click();

// Road lines from hex (X1, Y1) to hex (X2, Y2) along the south-west or south-east diagonal: true
// when the two hexes lie on that diagonal (in different rows) and the road flags along it were
// set (Draw) or cleared (Erase) and the map redrawn; hexes off the map are skipped.
bool DrawRoadLineSW(int X1, int Y1, int X2, int Y2);
bool DrawRoadLineSE(int X1, int Y1, int X2, int Y2);
bool EraseRoadLineSW(int X1, int Y1, int X2, int Y2);
bool EraseRoadLineSE(int X1, int Y1, int X2, int Y2);

// The chip palette TForm2: a press at Image1 pixel (x, y), any button, over the whole 840-pixel
// strip, chooses chip x div 60 (0..13).
void Form2Image1MouseDown(int x, int y);

// The river window TForm4: Button1..Button6 choose side 1..6, Button8..Button13 clear side 1..6,
// Button7 clears all six; each then draws the preview.
void Form4Button1Click();
void Form4Button2Click();
void Form4Button3Click();
void Form4Button4Click();
void Form4Button5Click();
void Form4Button6Click();
void Form4Button7Click();
void Form4Button8Click();
void Form4Button9Click();
void Form4Button10Click();
void Form4Button11Click();
void Form4Button12Click();
void Form4Button13Click();
// RiverSides drawn into Form4Image1 (32 x 32), shown by EditorUi().ShowRiverPreview().
void DrawRiverPreview();

} // namespace tessary
