/*
 * Builds the main window's menus and six tabs and carries data between them and the rules. An
 * event from a control is forwarded to a rules function, for edits, combo boxes and the radio
 * group after the new value is stored in the shared Controls; ShowControls copies the other way,
 * from Controls to the widgets. Two flags keep these directions from feeding each other. Pictures
 * travel separately, through bitmaps that the Show functions copy, paint or invalidate. The
 * constructor creates all tabs before it calls ShowControls, which uses most of their controls
 * without a null test.
 */
#include "editor/windows/MainWindow.h"

#include <algorithm>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "editor/rules/Cities.h"
#include "editor/rules/Endings.h"
#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "editor/rules/MapView.h"
#include "editor/rules/ScenarioFile.h"
#include "editor/rules/Settings.h"
#include "editor/rules/Startup.h"
#include "editor/rules/Units.h"
#include "editor/windows/NewCityDialog.h"
#include "editor/windows/NewUnitDialog.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Menus.h"

namespace tessary {

TForm1* Form1 = nullptr;

namespace {

constexpr int kFormWidth = 966, kFormHeight = 638;
constexpr int kLeft = 58, kTop = 105;
constexpr int kPageWidth = 953, kPageHeight = 561;
// The settings tab's captions.
constexpr int kSettingsFontPixels = 19;
constexpr int kEditWidth = 121;
constexpr int kComboWidth = 145;
// The rubber shapes: a blue XOR pen two pixels wide.
constexpr plat::TColor kRubberColour = plat::RGB(0, 0, 255);
constexpr int kRubberWidth = 2;

// Translates the platform's button into the rules' own type of the same name. Middle leaves the
// switch by break, so the final return also covers a value outside the three cases.
TMouseButton RuleButton(plat::TMouseButton b) {
  switch (b) {
    case plat::TMouseButton::Left: return TMouseButton::Left;
    case plat::TMouseButton::Right: return TMouseButton::Right;
    case plat::TMouseButton::Middle: break;
  }
  return TMouseButton::Middle;
}

// Keeps a control at the whole client area of the widget it watches.
class TFillWatcher : public QObject {
public:
  // The control is the watcher's parent, so Qt deletes the watcher with it and FillTab need not
  // keep the pointer. The geometry is set here once because the filter acts only on later resizes.
  TFillWatcher(QWidget* control, QWidget* watched) : QObject(control), control_(control) {
    watched->installEventFilter(this);
    control_->setGeometry(watched->rect());
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false below lets the watched widget handle the resize itself as well; true would
    // swallow the event.
    if (event->type() == QEvent::Resize) control_->setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
  }

private:
  QWidget* control_;
};

// The settings tab's captions, each where the design puts it.
const plat::TLabelSpec<TForm1> kSettingsLabels[] = {
    {&TForm1::Label1, 8, 8, "目標ヘックス"},
    {&TForm1::Label2, 16, 32, "X"},
    {&TForm1::Label3, 16, 72, "Y"},
    {&TForm1::Label4, 8, 112, "補給切れ時消耗"},
    {&TForm1::Label5, 8, 176, "防御側反転攻勢値"},
    {&TForm1::Label6, 8, 240, "勝利条件値"},
    {&TForm1::Label7, 8, 296, "ターンプレイヤー"},
    {&TForm1::Label8, 232, 32, "自軍"},
    {&TForm1::Label9, 232, 72, "敵軍"},
    {&TForm1::Label10, 232, 104, "終了ターン"},
    {&TForm1::Label11, 232, 200, "戦線値"},
    {&TForm1::Label12, 0, 344, "DEFENSE補給源"},
    {&TForm1::Label13, 16, 368, "X"},
    {&TForm1::Label14, 16, 416, "Y"},
    {&TForm1::Label15, 224, 344, "OFFENSE補給源"},
    {&TForm1::Label16, 248, 368, "X"},
    {&TForm1::Label17, 248, 416, "Y"},
    {&TForm1::Label18, 0, 448, "OFFENSE補給無視ターン"},
    {&TForm1::Label19, 528, 32, "攻撃側勢力名"},
    {&TForm1::Label20, 528, 72, "防御側勢力名"},
};

// Where the settings tab's edits stand (Edit1..Edit14).
struct TEditPlace {
  int Left, Top;
};
// Entry 0 is a placeholder so that Edit[n] takes entry n directly. Edit[6], for example, stands at
// (352, 104), to the right of Label10 at (232, 104).
const TEditPlace kEditPlaces[15] = {
    {0, 0},                                                             // (no Edit0)
    {72, 32},  {72, 72},   {72, 144},  {72, 208},  {72, 272},  {352, 104}, {368, 200},
    {72, 368}, {72, 416},  {344, 368}, {344, 416}, {72, 480},  {672, 32},  {672, 72},
};

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  plat::Application.MainForm = this;
  setFont(plat::VclFont(SJ("ＭＳ Ｐゴシック"), 12));
  SetFormSize(kFormWidth, kFormHeight);
  SetCaption("Form1");
  move(kLeft, kTop);

  CreateMenus();
  PageControl1 = new plat::TPageControl(Client(), 0, 0, kPageWidth, kPageHeight);
  TabSheet1 = PageControl1->AddSheet("TabSheet1");
  TabSheet2 = PageControl1->AddSheet("TabSheet2");
  TabSheet3 = PageControl1->AddSheet("TabSheet3");
  TabSheet4 = PageControl1->AddSheet("TabSheet4");
  TabSheet5 = PageControl1->AddSheet("TabSheet5");
  TabSheet6 = PageControl1->AddSheet("TabSheet6");
  PageControl1->OnChange = [this] { PageControl1Change(); };
  CreateMapTab();
  CreateGridTabs();
  CreateSettingsTab();
  CreateEndingsTab();
  CreateChipTab();
  // The editor opens on the settings.
  PageControl1->SetActivePage(TabSheet3);

  // The main window is shown once: its first showing fills the controls.
  OnShow = [this, shown = false]() mutable {
    if (shown) return;
    shown = true;
    FormShow();
  };
  // The rules' start-up code runs once the controls exist, and ShowControls then displays whatever
  // it left in Controls.
  FormCreate();
  ShowControls();
}

TForm1::~TForm1() {
  FormDestroy();
  // The globals are cleared only if they still point to this window, so a form that has since
  // taken its place stays registered.
  if (plat::Application.MainForm == this) plat::Application.MainForm = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

// The qualified names reach the rules' free functions. Without tessary:: each of these members
// would call itself without end.
void TForm1::FormCreate() { tessary::FormCreate(); }
void TForm1::FormShow() { tessary::FormShow(); }

void TForm1::FormDestroy() {
  // The bitmaps are globals that outlive the window, so they are emptied by assignment. The
  // objects themselves remain, which matters because Image2 holds the address of MinimapBitmap
  // until the child widgets are destroyed.
  MapBitmap = plat::TBitmap();
  MinimapBitmap = plat::TBitmap();
  TileBitmap = plat::TBitmap();
  ChipBitmap = plat::TBitmap();
  EndingBitmap = plat::TBitmap();
  UnitPictureBitmap = plat::TBitmap();
}

void TForm1::FormResize() { tessary::FormResize(); }
void TForm1::PageControl1Change() { tessary::PageControl1Change(); }

void TForm1::resizeEvent(QResizeEvent* event) {
  // The base form handles the new size first, and the rules' resize code runs after it.
  plat::TForm::resizeEvent(event);
  FormResize();
}

// ---- The main menu ----

void TForm1::CreateMenus() {
  QMenuBar* bar = MenuBar();
  K4 = plat::AddSubMenu(bar, SJ("ファイル"));
  K5 = plat::AddMenuItem(K4, SJ("セーブ"), [] { K5Click(); });
  K6 = plat::AddMenuItem(K4, SJ("ロード"), [] { K6Click(); });
  K7 = plat::AddMenuItem(K4, SJ("終了"), [this] { K7Click(); });
  N1 = plat::AddMenuItem(bar, SJ("マップ"), [] { N1Click(); });
  N2 = plat::AddSubMenu(bar, SJ("道路"));
  N3 = plat::AddMenuItem(N2, SJ("連続道路描画"), [] { N3Click(); });
  N4 = plat::AddMenuItem(N2, SJ("連続道路削除"), [] { N4Click(); });
  N5 = plat::AddMenuItem(bar, SJ("塗りつぶし"), [] { N5Click(); });
  N6 = plat::AddSubMenu(bar, SJ("画面表示"));
  N7 = plat::AddMenuItem(N6, SJ("トップビュー"), [] { N7Click(); });
  N8 = plat::AddMenuItem(N6, SJ("クォータービュー"), [] { N8Click(); });
  N9 = plat::AddMenuItem(bar, SJ("川"), [] { N9Click(); });
  N10 = plat::AddMenuItem(bar, SJ("ユニット配置"), [] { N10Click(); });
  Relayout();
}

void TForm1::K7Click() { close(); }

// ---- Tab 1: the map ----

void TForm1::CreateMapTab() {
  PaintBox1 = new plat::TPaintBox(TabSheet1, 0, 0, 585, 505);
  PaintBox1->OnPaint = [] { PaintBox1Paint(); };
  // Press and release pass their button through RuleButton; a move reports only its position.
  PaintBox1->OnMouseDown = [](plat::TMouseButton b, int x, int y) { PaintBox1MouseDown(RuleButton(b), x, y); };
  PaintBox1->OnMouseMove = [](int x, int y) { PaintBox1MouseMove(x, y); };
  PaintBox1->OnMouseUp = [](plat::TMouseButton b, int x, int y) { PaintBox1MouseUp(RuleButton(b), x, y); };
  PaintBox1->OnClick = [] { PaintBox1Click(); };

  ScrollBar1 = new plat::TScrollBar(TabSheet1, Qt::Horizontal, 0, 509, 585, 17);
  ScrollBar1->SetParams(0, HorizontalScrollMax, ScrollSmallStep, ScrollLargeStep);
  ScrollBar1->OnChange = [this] { ScrollBar1Change(ScrollBar1->Position()); };
  ScrollBar2 = new plat::TScrollBar(TabSheet1, Qt::Vertical, 584, -3, 17, 505);
  ScrollBar2->SetParams(0, VerticalScrollMax, ScrollSmallStep, ScrollLargeStep);
  ScrollBar2->OnChange = [this] { ScrollBar2Change(ScrollBar2->Position()); };

  Image2 = new plat::TImage(TabSheet1, 608, 0, 313, 297);
  // The image refers to the rules' bitmap by address, so ShowMinimap only has to invalidate it.
  // The map differs: ShowMapView copies a section into the paint box's own canvas.
  Image2->SetSource(&MinimapBitmap);
  Image2->OnMouseDown = [](plat::TMouseButton, int x, int y) { Image2MouseDown(x, y); };

  Button2 = new plat::TButton(TabSheet1, 616, 320, 201, 25, SJ("前バージョンデータ読み込みボタン"));
  Button2->OnClick = [] { Button2Click(); };
}

void TForm1::ShowMapView() {
  // The rules can ask for the view before CreateMapTab has run, when there is nothing to draw on
  // yet.
  if (!PaintBox1) return;
  plat::TBitmap& canvas = PaintBox1->Canvas();
  // Copies the visible section at its original scale. With ScrollX 100, ScrollY 40 and a canvas of
  // 585 by 505, the source runs from (100, 40) to (685, 545). The whole canvas is overwritten, so
  // a rubber shape drawn on it disappears too.
  canvas.CopyRect(plat::Rect(0, 0, canvas.Width(), canvas.Height()), MapBitmap,
                  plat::Rect(ScrollX, ScrollY, ScrollX + canvas.Width(), ScrollY + canvas.Height()));
  canvas.Changed();
  PaintBox1->Invalidate();
}

void TForm1::ShowMinimap() {
  if (Image2) Image2->Invalidate();
}

void TForm1::SetScrollBarPositions(int horizontal, int vertical) {
  ScrollBar1->SetPosition(horizontal);
  ScrollBar2->SetPosition(vertical);
}

// Draws a rectangle's outline or a single line straight onto the visible canvas, leaving MapBitmap
// untouched. Because the pen works by XOR, drawing the same shape again restores the pixels below:
// white (255, 255, 255) becomes (255, 255, 0) and then white again.
void TForm1::DrawRubber(bool rectangle, int x1, int y1, int x2, int y2) {
  plat::TBitmap& canvas = PaintBox1->Canvas();
  // The pen belongs to the canvas and keeps its settings between calls, so they are saved here and
  // put back after drawing. Otherwise later drawing on this canvas would use the XOR pen.
  const plat::TColor colour = canvas.PenColor;
  const int width = canvas.PenWidth;
  const plat::TPenMode mode = canvas.PenMode;
  canvas.PenColor = kRubberColour;
  canvas.PenWidth = kRubberWidth;
  canvas.PenMode = plat::pmXor;
  canvas.MoveTo(x1, y1);
  if (rectangle) {
    canvas.LineTo(x2, y1);
    canvas.LineTo(x2, y2);
    canvas.LineTo(x1, y2);
    canvas.LineTo(x1, y1);
  } else {
    canvas.LineTo(x2, y2);
  }
  canvas.PenColor = colour;
  canvas.PenWidth = width;
  canvas.PenMode = mode;
  canvas.Changed();
  PaintBox1->Invalidate();
}

// ---- Tabs 2 and 4: the grids ----

void TForm1::FillTab(QWidget* control, plat::TTabSheet* tab) { new TFillWatcher(control, tab); }

void TForm1::CreateGridTabs() {
  // The width and height given here last only until FillTab stretches the grid over its tab; the
  // 20 columns and 146 rows stay.
  StringGrid1 = new plat::TStringGrid(TabSheet2, 0, 0, 937, 521, 20, 146);
  // The handler passes on the cell and leaves the bool reference alone, so it never refuses a
  // selection.
  StringGrid1->OnSelectCell = [](int ACol, int ARow, bool&) { Form1StringGrid1SelectCell(ACol, ARow); };
  StringGrid1->OnKeyPress = [](char&) { StringGrid1KeyPress(); };
  StringGrid1->OnSetEditText = [](int, int, const std::string&) { StringGrid1SetEditText(); };
  FillTab(StringGrid1, TabSheet2);

  StringGrid2 = new plat::TStringGrid(TabSheet4, 0, 0, 937, 521, 8, 51);
  StringGrid2->OnSelectCell = [](int ACol, int ARow, bool&) { Form1StringGrid2SelectCell(ACol, ARow); };
  FillTab(StringGrid2, TabSheet4);
}

// ---- Tab 3: the settings ----

void TForm1::BindEdit(int n, void (*click)(), void (*change)()) {
  plat::TEdit* e = Edit[n];
  // Nothing stores typed text: every value is chosen with its picker.
  e->SetReadOnly(true);
  // A null click or change function means that the edit gets no handler for that event.
  if (click) e->OnClick = click;
  if (change)
    e->OnChange = [this, n, e, change] {
      // Two cases are skipped: text that ShowControls is just writing, and text that Controls
      // already holds. Without the first test, a refresh would come back to the rules as if the
      // user had made a choice.
      if (showingControls_ || e->Text() == Controls.Edit[n]) return;
      // Stored before the call so that the change function finds the new text in Controls.
      Controls.Edit[n] = e->Text();
      change();
    };
}

void TForm1::CreateSettingsTab() {
  plat::CreateLabels(*this, TabSheet3, kSettingsLabels);
  const QFont captionFont = plat::VclFont(SJ("ＭＳ Ｐゴシック"), kSettingsFontPixels);
  for (const auto& label : kSettingsLabels) (this->*label.Member)->setFont(captionFont);

  for (int n = 1; n <= 14; ++n)
    Edit[n] = new plat::TEdit(TabSheet3, kEditPlaces[n].Left, kEditPlaces[n].Top, kEditWidth, 21,
                              "Edit" + std::to_string(n));
  BindEdit(1, Edit1Click, Edit1Change);
  BindEdit(2, Edit2Click, Edit2Change);
  BindEdit(3, Edit3Click, Edit3Change);
  // With no change function, a new text in this edit is neither copied back to Controls nor
  // reported to the rules. The same holds for edits 5, 13 and 14.
  BindEdit(4, Edit4Click, nullptr);
  BindEdit(5, Edit5Click, nullptr);
  BindEdit(6, Edit6Click, Edit6Change);
  BindEdit(7, Edit7Click, Edit7Change);
  BindEdit(8, Edit8Click, Edit8Change);
  BindEdit(9, Edit9Click, Edit9Change);
  BindEdit(10, Edit10Click, Edit10Change);
  BindEdit(11, Edit11Click, Edit11Change);
  BindEdit(12, Edit12Click, Edit12Change);
  BindEdit(13, Edit13Click, nullptr);
  BindEdit(14, Edit14Click, nullptr);

  // Both tables leave entry 0 unused so that they share the index of ComboBox[n]. The null
  // function in the second is never called, since the loop starts at 1.
  const TEditPlace comboPlaces[4] = {{0, 0}, {72, 320}, {352, 32}, {352, 72}};
  void (*const changes[4])(int) = {nullptr, ComboBox1Change, ComboBox2Change, ComboBox3Change};
  for (int n = 1; n <= 3; ++n) {
    plat::TComboBox* box = new plat::TComboBox(TabSheet3, comboPlaces[n].Left, comboPlaces[n].Top, kComboWidth);
    box->AddItem("DEFENSE");
    box->AddItem("OFFENSE");
    // The function pointer is captured by value because the table is local and gone by the time
    // the event arrives. Choosing OFFENSE, row 1, in ComboBox[2] sets Controls.ComboIndex[2] to 1
    // and calls ComboBox2Change(1).
    box->OnChange = [this, n, box, change = changes[n]] {
      if (showingControls_) return;
      Controls.ComboIndex[n] = box->ItemIndex();
      change(box->ItemIndex());
    };
    ComboBox[n] = box;
  }
}

// ---- Tab 5: the endings ----

void TForm1::CreateEndingsTab() {
  PaintBox2 = new plat::TPaintBox(TabSheet5, 0, 0, 790, 412);
  PaintBox2->OnPaint = [this] { PaintBox2Paint(PaintBox2->Canvas()); };

  Memo1 = new plat::TMemo(TabSheet5, 0, 416, 473, 89);
  Memo1->SetWordWrap(false);
  Memo1->SetLines({"Memo1"});
  // What is typed is stored as it changes; a refused change leaves the memo as it was.
  Memo1->OnCanChange = [this](const std::vector<std::string>& lines, bool encodable) {
    // While the rules handle the new lines they may have the controls shown again. The flag makes
    // ShowControls leave the memo alone then, so its lines are not replaced in the middle of an
    // edit.
    memoChanging_ = true;
    const bool taken = Memo1Change(lines, encodable);
    memoChanging_ = false;
    return taken;
  };
  Memo1->OnKeyPress = [](std::string&) { Memo1KeyPress(); };
  Memo1->OnKeyDown = [](int&) { Memo1KeyDown(); };

  RadioGroup1 = new plat::TRadioGroup(TabSheet5, 480, 416, 281, 105, "RadioGroup1");
  RadioGroup1->SetColumns(2);
  RadioGroup1->SetItems({SJ("防御側エンディング"), SJ("攻撃側エンディング")});
  RadioGroup1->OnClick = [this] {
    // ShowControls also sets the selected item, and that must not count as a click by the user.
    if (showingControls_) return;
    Controls.EndingChoice = RadioGroup1->ItemIndex();
    RadioGroup1Click();
  };

  Button1 = new plat::TButton(TabSheet5, 800, 8, 75, 25, SJ("画像読み込み"));
  Button1->OnClick = [] { tessary::Button1Click(); };
  // Edits 15 and 16 are created with their own tabs but share the array, so the loop in
  // ShowControls fills them like the others. They are read-only and have no handlers.
  Edit[15] = new plat::TEdit(TabSheet5, 768, 424, kEditWidth, 21, "Edit15");
  Edit[15]->SetReadOnly(true);
  Button3 = new plat::TButton(TabSheet5, 808, 96, 75, 25, "Button3");
  Button3->OnClick = [] { tessary::Button3Click(); };
}

void TForm1::ShowEndingPicture() {
  if (!PaintBox2) return;
  // Paints into the canvas at once instead of waiting for OnPaint, then marks the canvas changed
  // and requests a repaint to bring it to the screen.
  PaintBox2Paint(PaintBox2->Canvas());
  PaintBox2->Canvas().Changed();
  PaintBox2->Invalidate();
}

// ---- Tab 6: the chip picture ----

void TForm1::CreateChipTab() {
  PaintBox3 = new plat::TPaintBox(TabSheet6, 0, 8, 857, 105);
  // The chip picture comes back from the loaded picture at every repaint.
  PaintBox3->OnPaint = [this] { PaintBox3Paint(PaintBox3->Canvas()); };
  Button4 = new plat::TButton(TabSheet6, 8, 128, 75, 25, SJ("画像読み込み"));
  Button4->OnClick = [] { tessary::Button4Click(); };
  Edit[16] = new plat::TEdit(TabSheet6, 120, 128, kEditWidth, 21, "Edit16");
  Edit[16]->SetReadOnly(true);
}

void TForm1::ShowChipPicture() {
  if (!PaintBox3) return;
  PaintBox3Paint(PaintBox3->Canvas());
  PaintBox3->Canvas().Changed();
  PaintBox3->Invalidate();
}

// ---- Controls ----

void ShowGridCells(plat::TStringGrid& grid, const TGridCells& cells) {
  // Only the area that both sides have is copied: a grid of 51 rows given 60 rows of cells takes
  // rows 0 to 50. Cells whose text is already right are not set again.
  const int cols = std::min(grid.ColCount(), cells.ColCount), rows = std::min(grid.RowCount(), cells.RowCount);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (grid.Cells(c, r) != cells.Cells(c, r)) grid.SetCells(c, r, cells.Cells(c, r));
}

void TForm1::ShowControls() {
  // Raised for the whole copy so that the handlers of the edits, combo boxes and radio group
  // ignore changes made here. A control added with a handler that writes to Controls needs the
  // same test.
  showingControls_ = true;
  ShowGridCells(*StringGrid1, Controls.UnitGrid);
  ShowGridCells(*StringGrid2, Controls.CityGrid);
  for (int n = 1; n <= 16; ++n)
    if (Edit[n] && Edit[n]->Text() != Controls.Edit[n]) Edit[n]->SetText(Controls.Edit[n]);
  // Each value is compared first, so a control that is already right is not touched.
  for (int n = 1; n <= 3; ++n)
    if (ComboBox[n]->ItemIndex() != Controls.ComboIndex[n]) ComboBox[n]->SetItemIndex(Controls.ComboIndex[n]);
  if (RadioGroup1->ItemIndex() != Controls.EndingChoice) RadioGroup1->SetItemIndex(Controls.EndingChoice);
  if (!memoChanging_ && Memo1->Lines() != Controls.Memo) Memo1->SetLines(Controls.Memo);
  if (Caption() != Controls.Caption) SetCaption(Controls.Caption);
  // The two dialogs are separate forms that may not exist, hence the tests; their grids are
  // refreshed under the same flag.
  if (Form8) Form8->ShowGrid();
  if (Form9) Form9->ShowGrid();
  showingControls_ = false;
}

}  // namespace tessary
