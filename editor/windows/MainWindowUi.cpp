// What the editor's rules ask of the main window TForm1 and of the new-unit and new-city dialogs
// TForm8 and TForm9. Each request does nothing yet and each dialog answers as closed by its close
// box, until those windows are built.
#include "editor/windows/EditorWindows.h"

#include "editor/windows/MainWindow.h"

namespace tessary {

// TForm8 shows Controls.NewUnitGrid modally; true when closed with 決定.
bool TEditorWindows::ShowNewUnitDialog() { return false; }

// TForm9 shows Controls.NewCityGrid modally; true when closed with 決定.
bool TEditorWindows::ShowNewCityDialog() { return false; }

// PaintBox1 shows MapBitmap from (ScrollX, ScrollY).
void TEditorWindows::ShowMapView() {}

// Image2 shows MinimapBitmap.
void TEditorWindows::ShowMinimap() {}

// ScrollBar1 and ScrollBar2 take the positions; their change handlers store them and redraw.
void TEditorWindows::SetScrollBarPositions(int /*horizontal*/, int /*vertical*/) {}

// The rubber line or rectangle on PaintBox1 with the XOR pen.
void TEditorWindows::DrawRubber(Rubber /*shape*/, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}

// PaintBox2 shows the half of EndingBitmap of the ending chosen.
void TEditorWindows::ShowEndingPicture() {}

// 終了: the main window closes, which ends the program.
void TEditorWindows::CloseMainWindow() {
  if (Form1) Form1->close();
}

// The grids, edits, combo boxes, radio group, memo and caption of TForm1 from Controls.
void TEditorWindows::MainWindowControlsChanged() {}

// PaintBox3 shows ChipBitmap.
void TEditorWindows::ShowChipPictureOnMainWindow() {}

}  // namespace tessary
