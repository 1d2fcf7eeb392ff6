#pragma once
// The editor's main window TForm1: the main menu above six tabs, the map view with its overview
// map (1), the unit grid (2), the settings (3), the city grid (4), the endings (5) and the chip
// picture (6). Every control shows the texts the rules keep in Controls; every event goes to the
// rule of the same name.
#include <string>

#include "editor/rules/Header.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/PageControl.h"
#include "platform/qt/StringGrid.h"
#include "platform/qt/TextControls.h"

class QAction;
class QMenu;

namespace tessary {

class TForm1 : public plat::TForm {
  Q_OBJECT
public:
  TForm1();
  ~TForm1() override;

  // ---- Events bound to the rules ----
  void FormCreate();
  void FormShow();
  // Frees the work pictures.
  void FormDestroy();
  void FormResize();
  void PageControl1Change();

  // ---- Showing what the rules keep ----
  // The grids, edits, combo boxes, radio group, memo and caption from Controls (only what differs
  // is written, so a caption change on every mouse move stays cheap).
  void ShowControls();
  // PaintBox1 shows MapBitmap from (ScrollX, ScrollY); Image2 shows MinimapBitmap.
  void ShowMapView();
  void ShowMinimap();
  // The scroll bars take the positions (clamped to their ranges); their change handlers store
  // them and redraw when they moved.
  void SetScrollBarPositions(int horizontal, int vertical);
  // The rubber line or rectangle from (x1, y1) to (x2, y2) on PaintBox1 with the blue XOR pen of
  // width 2: drawn twice, it leaves the view as it was.
  void DrawRubber(bool rectangle, int x1, int y1, int x2, int y2);
  // PaintBox2 and PaintBox3 from the ending and chip pictures.
  void ShowEndingPicture();
  void ShowChipPicture();

  // ---- The main menu ----
  QMenu* K4 = nullptr;  // ファイル
  QAction *K5 = nullptr, *K6 = nullptr, *K7 = nullptr;  // セーブ, ロード, 終了
  QAction* N1 = nullptr;                                // マップ
  QMenu* N2 = nullptr;                                  // 道路
  QAction *N3 = nullptr, *N4 = nullptr;                 // 連続道路描画, 連続道路削除
  QAction* N5 = nullptr;                                // 塗りつぶし
  QMenu* N6 = nullptr;                                  // 画面表示
  QAction *N7 = nullptr, *N8 = nullptr;                 // トップビュー, クォータービュー
  QAction* N9 = nullptr;                                // 川
  QAction* N10 = nullptr;                               // ユニット配置
  // 終了 closes the main window, which ends the editor.
  void K7Click();

  plat::TPageControl* PageControl1 = nullptr;
  plat::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                  *TabSheet5 = nullptr, *TabSheet6 = nullptr;

  // ---- Tab 1: the map ----
  plat::TPaintBox* PaintBox1 = nullptr;
  plat::TScrollBar* ScrollBar1 = nullptr;  // ScrollX
  plat::TScrollBar* ScrollBar2 = nullptr;  // ScrollY
  plat::TImage* Image2 = nullptr;          // the overview map
  plat::TButton* Button2 = nullptr;        // 前バージョンデータ読み込みボタン

  // ---- Tab 2 and 4: the unit grid and the city grid ----
  plat::TStringGrid* StringGrid1 = nullptr;
  plat::TStringGrid* StringGrid2 = nullptr;

  // ---- Tab 3: the settings ----
  // Edit[n] is EditN (1..16; Edit15 is on the endings tab, Edit16 on the chip tab).
  plat::TEdit* Edit[17] = {};
  plat::TComboBox* ComboBox[4] = {};  // ComboBox1..ComboBox3
  plat::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
               *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
               *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr;

  // ---- Tab 5: the endings ----
  plat::TPaintBox* PaintBox2 = nullptr;
  plat::TMemo* Memo1 = nullptr;
  plat::TRadioGroup* RadioGroup1 = nullptr;
  plat::TButton* Button1 = nullptr;  // 画像読み込み
  plat::TButton* Button3 = nullptr;

  // ---- Tab 6: the chip picture ----
  plat::TPaintBox* PaintBox3 = nullptr;
  plat::TButton* Button4 = nullptr;  // 画像読み込み

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void CreateMenus();
  void CreateMapTab();
  void CreateGridTabs();
  void CreateSettingsTab();
  void CreateEndingsTab();
  void CreateChipTab();
  // The rules' edit handlers of EditN: its click and, for those that store on a change, its change.
  void BindEdit(int n, void (*click)(), void (*change)());
  // Keeps the grid at its tab's whole client area.
  void FillTab(QWidget* control, plat::TTabSheet* tab);

  bool showingControls_ = false;  // ShowControls under way: the controls' own events stay quiet
  bool memoChanging_ = false;     // a change of Memo1 is being checked: the memo is not rewritten
};

extern TForm1* Form1;

// The grid's cells from the texts (only the cells that differ are written).
void ShowGridCells(plat::TStringGrid& grid, const TGridCells& cells);

}  // namespace tessary
