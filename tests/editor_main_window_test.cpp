// The editor's main window and its new-unit and new-city dialogs offscreen, on the real windows:
// their sizes and labels, the tabs and what they show, a mouse sequence on the map (a chip painted,
// a road dragged with its rubber line, a unit and a city placed through their dialogs), the endings
// memo refusing a change, and a save and a load through the real file dialogs.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "editor/rules/Header.h"
#include "editor/windows/ChipPalette.h"
#include "editor/windows/EditorWindows.h"
#include "editor/windows/HQChooser.h"
#include "editor/windows/MainWindow.h"
#include "editor/windows/MessageBox.h"
#include "editor/windows/NewCityDialog.h"
#include "editor/windows/NewUnitDialog.h"
#include "editor/windows/Picker.h"
#include "editor/windows/RiverWindow.h"
#include "editor/windows/TextEntry.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/MessageBox.h"
#include "support/EditorState.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace tessary;

namespace {

const fs::path kDataDir = fs::path(CORVANE_SOURCE_DIR) / "data";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The editor's nine windows as the program makes them, answering the rules, in the data folder
// (the folder the editor starts in, whose pictures the default unit names).
class EditorWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    testsupport::ResetEditorState();
    SetEditorUi(&windows_);
    form1_ = std::make_unique<TForm1>();
    form2_ = std::make_unique<TForm2>();
    form3_ = std::make_unique<TForm3>();
    form4_ = std::make_unique<TForm4>();
    form5_ = std::make_unique<TForm5>();
    form6_ = std::make_unique<TForm6>();
    form7_ = std::make_unique<TForm7>();
    form8_ = std::make_unique<TForm8>();
    form9_ = std::make_unique<TForm9>();
    form1_->show();
    QApplication::processEvents();
    // Whatever opens modally meanwhile is answered here, so that no step can hang.
    answers_.setInterval(5);
    QObject::connect(&answers_, &QTimer::timeout, [this] { Answer(); });
    answers_.start();
  }
  void TearDown() override {
    answers_.stop();
    form1_.reset();
    form9_.reset();
    form8_.reset();
    form7_.reset();
    form6_.reset();
    form5_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    SetEditorUi(nullptr);
    testsupport::ResetEditorState();
  }

  // The answers to the windows that open modally: each file dialog takes the front of files (a
  // name typed into it, then 開く or 保存), the new-unit and new-city dialogs the front of
  // dialogAnswers (true: 決定, false: the close box); message boxes and notices are closed with
  // OK and their texts kept.
  void Answer() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
      if (files.empty()) {
        ADD_FAILURE() << "an unexpected file dialog";
        d->reject();
        return;
      }
      d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.front()));
      files.pop_front();
      static_cast<QDialog*>(d)->accept();
      return;
    }
    if (QMessageBox* box = plat::ShownMessage(); box && box->isVisible()) {
      messages.push_back(plat::FromQt(box->text()));
      box->accept();
      return;
    }
    if (Form3 && Form3->isVisible()) {
      messages.push_back(Form3->Label1->Caption());
      Form3->Button1->click();
      return;
    }
    for (plat::TForm* dialog : {static_cast<plat::TForm*>(Form8), static_cast<plat::TForm*>(Form9)}) {
      if (!dialog || !dialog->InModalLoop()) continue;
      if (dialogAnswers.empty()) {
        ADD_FAILURE() << "an unexpected new-unit or new-city dialog";
        dialog->close();
        return;
      }
      const bool decide = dialogAnswers.front();
      dialogAnswers.pop_front();
      shownGrids.push_back(dialog == Form8 ? Form8->StringGrid1->Cells(2, 1) + "," + Form8->StringGrid1->Cells(3, 1)
                                           : Form9->StringGrid2->Cells(3, 1) + "," + Form9->StringGrid2->Cells(4, 1));
      if (!decide) dialog->close();
      else if (dialog == Form8) Form8->Button1->click();
      else Form9->Button1->click();
      return;
    }
  }

  // The paint-box pixel at the middle of hex (X, Y).
  static QPoint Centre(int X, int Y) {
    int px, py;
    HexToPixel(X, Y, px, py);
    return {px + 30 - ScrollX, py + 30 - ScrollY};
  }
  void Mouse(QWidget* w, QEvent::Type type, QPoint at) { testsupport::SendMouse(w, type, at.x(), at.y(), Qt::LeftButton); }
  // A move to the hex's middle and a click there.
  void ClickHex(int X, int Y) {
    plat::TPaintBox* box = form1_->PaintBox1;
    Mouse(box, QEvent::MouseMove, Centre(X, Y) + QPoint(1, 0));
    Mouse(box, QEvent::MouseMove, Centre(X, Y));
    Mouse(box, QEvent::MouseButtonPress, Centre(X, Y));
    Mouse(box, QEvent::MouseButtonRelease, Centre(X, Y));
  }
  // The pixels of PaintBox1 that differ from the view part of MapBitmap.
  int PixelsOffTheMap() const {
    const plat::TBitmap& canvas = form1_->PaintBox1->Canvas();
    int off = 0;
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.Pixel(x, y) != MapBitmap.Pixel(x + ScrollX, y + ScrollY)) ++off;
    return off;
  }

  std::deque<std::string> files;
  std::deque<bool> dialogAnswers;
  std::vector<std::string> messages;
  std::vector<std::string> shownGrids;  // the hex each new-unit or new-city dialog showed

  testsupport::TCurrentDir here_{kDataDir};
  TEditorWindows windows_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm7> form7_;
  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TForm9> form9_;
  QTimer answers_;
};

// The designs' outer sizes give the client areas (Width - 12 by Height - 37, less the menu bar).
TEST_F(EditorWindowTest, WindowsHaveTheirSizesAndShowEveryLabelWhole) {
  struct TCase {
    const char* Name;
    plat::TForm* Form;
    int ClientWidth, ClientHeight;  // with the menu bar's height
  };
  form8_->show();
  form9_->show();
  QApplication::processEvents();
  const TCase cases[] = {
      {"TForm1", form1_.get(), 954, 601},
      {"TForm8", form8_.get(), 641, 121},
      {"TForm9", form9_.get(), 531, 99},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int menu = testsupport::MenuHeight(*c.Form);
    EXPECT_EQ(c.Form->Client()->geometry(), QRect(0, menu, c.ClientWidth, c.ClientHeight - menu));
    EXPECT_EQ(c.Form->minimumSize(), c.Form->maximumSize());
    EXPECT_EQ(testsupport::LabelFaults(*c.Form), "");
  }
  EXPECT_GT(testsupport::MenuHeight(*form1_), 0);
  EXPECT_EQ(form1_->Caption(), "Form1");
  EXPECT_EQ(form8_->Caption(), "Form8");
  EXPECT_EQ(form9_->Caption(), "Form9");
  // Each dialog's grid shows both of its rows whole above 決定, which lies inside the window.
  EXPECT_GE(form8_->Button1->y(), form8_->StringGrid1->geometry().bottom());
  EXPECT_LE(form8_->Button1->geometry().bottom(), form8_->ClientHeight());
  EXPECT_GE(form9_->Button1->y(), form9_->StringGrid2->geometry().bottom());
  EXPECT_LE(form9_->Button1->geometry().bottom(), form9_->ClientHeight());
  EXPECT_EQ(form9_->StringGrid2->TopRow(), 1);
  form8_->hide();
  form9_->hide();
}

TEST_F(EditorWindowTest, OpensOnTheSettingsWithEveryControlShowingTheStartValues) {
  TForm1& f = *form1_;
  EXPECT_EQ(f.PageControl1->size(), QSize(953, 561));
  ASSERT_EQ(f.PageControl1->PageCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.PageControl1->Pages(i)->Caption(), "TabSheet" + std::to_string(i + 1));
  EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet3);

  // The settings as start-up sets them, all read-only; the side boxes cannot be typed into.
  const char* const shown[15] = {"", "0", "0", "0", "2.0", "16", "10", "0", "0", "0", "19", "0", "0", "Edit13", "Edit14"};
  for (int n = 1; n <= 14; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(f.Edit[n]->Text(), shown[n]);
    EXPECT_TRUE(f.Edit[n]->ReadOnly());
    EXPECT_EQ(f.Edit[n]->width(), 121);
  }
  EXPECT_EQ(f.Edit[15]->Text(), "Edit15");
  EXPECT_EQ(f.Edit[16]->Text(), "Edit16");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(f.ComboBox[n]->isEditable());
    EXPECT_EQ(f.ComboBox[n]->width(), 145);
  }
  EXPECT_EQ(f.ComboBox[1]->ItemIndex(), 1);
  EXPECT_EQ(f.ComboBox[2]->ItemIndex(), 0);
  EXPECT_EQ(f.ComboBox[3]->ItemIndex(), 1);
  EXPECT_EQ(f.Label7->font().pixelSize(), 19);
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(f.Memo1->LineCount(), 0);

  // The grids with their titles and row labels, each filling its tab.
  EXPECT_EQ(f.StringGrid1->Cells(6, 0), SJ("部隊名"));
  EXPECT_EQ(f.StringGrid1->Cells(0, 145), "144");
  EXPECT_EQ(f.StringGrid1->Cells(0, 0), "");
  EXPECT_EQ(f.StringGrid2->Cells(7, 0), SJ("価値"));
  for (plat::TTabSheet* tab : {f.TabSheet2, f.TabSheet4}) {
    f.PageControl1->SetActivePage(tab);
    QApplication::processEvents();
  }
  EXPECT_EQ(f.StringGrid1->geometry(), f.TabSheet2->rect());
  EXPECT_EQ(f.StringGrid2->geometry(), f.TabSheet4->rect());
  EXPECT_EQ(QSize(f.StringGrid1->ColCount(), f.StringGrid1->RowCount()), QSize(20, 146));
  EXPECT_EQ(QSize(f.StringGrid2->ColCount(), f.StringGrid2->RowCount()), QSize(8, 51));

  // Every control lies inside its tab (the vertical scroll bar's design puts its top 3 pixels
  // above the tab's).
  for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
    plat::TTabSheet* tab = f.PageControl1->Pages(i);
    f.PageControl1->SetActivePage(tab);
    QApplication::processEvents();
    for (QWidget* w : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect r = w == f.ScrollBar2 ? w->geometry().adjusted(0, 3, 0, 0) : w->geometry();
      EXPECT_TRUE(tab->rect().contains(r)) << tab->Caption() << ": " << w->metaObject()->className() << " at "
                                            << r.x() << "," << r.y() << " beyond " << tab->width() << "x" << tab->height();
    }
  }

  // The map tab's scroll bars reach every column and every row of the view's range.
  EXPECT_EQ(f.ScrollBar1->maximum(), 1244);
  EXPECT_EQ(f.ScrollBar2->maximum(), 1000);
  EXPECT_EQ(f.ScrollBar2->singleStep(), 60);
  EXPECT_EQ(f.ScrollBar2->pageStep(), 120);
}

TEST_F(EditorWindowTest, AMouseSequenceOnTheMapPaintsDragsAndPlaces) {
  TForm1& f = *form1_;
  f.PageControl1->SetActivePage(f.TabSheet1);
  QApplication::processEvents();
  EXPECT_EQ(PixelsOffTheMap(), 0);

  // マップ shows the palette; a press on its sixth chip chooses 森; a click paints it.
  f.N1->trigger();
  EXPECT_TRUE(Form2->isVisible());
  Mouse(Form2->Image1, QEvent::MouseButtonPress, {5 * 60 + 10, 30});
  Mouse(Form2->Image1, QEvent::MouseButtonRelease, {5 * 60 + 10, 30});
  EXPECT_EQ(SelectedChip, 5);
  ClickHex(4, 8);
  EXPECT_EQ(HexMap[4][8].Terrain, 5);
  EXPECT_EQ(f.Caption(), SJ("マップエディタ 選択地形 森 座標(4,8)"));
  EXPECT_EQ(PixelsOffTheMap(), 0) << "the view shows the painted map";

  // 連続道路描画: a drag south-west from (2, 2) to (0, 6) with its rubber line.
  f.N3->trigger();
  plat::TPaintBox* box = f.PaintBox1;
  Mouse(box, QEvent::MouseMove, Centre(2, 2));
  Mouse(box, QEvent::MouseButtonPress, Centre(2, 2));
  Mouse(box, QEvent::MouseMove, Centre(1, 4));
  const int rubber = PixelsOffTheMap();
  EXPECT_GT(rubber, 0) << "the rubber line lies on the view";
  // A repaint during the drag draws the view and the rubber line again.
  box->repaint();
  EXPECT_EQ(PixelsOffTheMap(), rubber);
  Mouse(box, QEvent::MouseMove, Centre(0, 6));
  Mouse(box, QEvent::MouseButtonRelease, Centre(0, 6));
  // Road[d - 1] is the flag of direction d: 4 south-west, 1 north-east.
  EXPECT_EQ(HexMap[2][2].Road[3], 1);
  EXPECT_EQ(HexMap[1][3].Road[0], 1);
  EXPECT_EQ(HexMap[0][5].Road[3], 1);
  EXPECT_EQ(HexMap[0][6].Road[0], 1);
  EXPECT_EQ(HexMap[0][6].Road[3], 0);
  EXPECT_EQ(PixelsOffTheMap(), 0) << "no stray line is left";

  // ユニット配置: the dialog closed by its close box adds nothing; with 決定 the unit stands on
  // the clicked hex and fills its grid row.
  f.N10->trigger();
  dialogAnswers = {false, true};
  ClickHex(5, 5);
  EXPECT_EQ(NextUnitIndex, 1);
  ClickHex(5, 5);
  EXPECT_EQ(shownGrids, (std::vector<std::string>{"5,5", "5,5"}));
  ASSERT_EQ(NextUnitIndex, 2) << (messages.empty() ? "" : plat::DecodeCP932(messages.back()));
  EXPECT_EQ(Units[1].X, 5);
  EXPECT_EQ(Units[1].Y, 5);
  EXPECT_EQ(f.StringGrid1->Cells(6, 1), SJ("第二装甲集団"));
  EXPECT_EQ(f.StringGrid1->Cells(2, 1), "5");

  // A city chip through the new-city dialog: only 決定 adds the city.
  f.N1->trigger();
  Mouse(Form2->Image1, QEvent::MouseButtonPress, {9 * 60 + 10, 30});
  dialogAnswers = {false, true};
  ClickHex(8, 10);
  EXPECT_EQ(NextCityIndex, 1);
  EXPECT_EQ(HexMap[8][10].Terrain, 1);
  ClickHex(8, 10);
  ASSERT_EQ(NextCityIndex, 2);
  EXPECT_EQ(HexMap[8][10].Terrain, 8) << "a side-0 city takes its owner's chip";
  EXPECT_EQ(f.StringGrid2->Cells(2, 1), SJ("ベルリン"));
  EXPECT_EQ(f.StringGrid2->Cells(3, 1), "8");
  EXPECT_TRUE(dialogAnswers.empty());
}

TEST_F(EditorWindowTest, TheEndingsMemoStoresWhatIsTypedAndRevertsARefusal) {
  TForm1& f = *form1_;
  f.PageControl1->SetActivePage(f.TabSheet5);
  QApplication::processEvents();
  f.Memo1->setFocus();
  auto type = [&](int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(f.Memo1, &press);
  };
  type(Qt::Key_A, "a");
  type(Qt::Key_B, "b");
  EXPECT_EQ(std::string(EndingTexts[0][0].View()), "ab");
  // Up to 21 lines; a 22nd is refused with a notice and the memo stays as it was.
  for (int i = 1; i < 21; ++i) {
    type(Qt::Key_Return, "\r");
    type(Qt::Key_C, "c");
  }
  EXPECT_EQ(f.Memo1->LineCount(), 21);
  EXPECT_EQ(std::string(EndingTexts[0][20].View()), "c");
  messages.clear();
  type(Qt::Key_Return, "\r");  // a line end after the last line starts no line yet
  type(Qt::Key_D, "d");
  QApplication::processEvents();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.Memo1->LineCount(), 21);
  EXPECT_FALSE(f.Memo1->toPlainText().contains('d'));
  EXPECT_EQ(std::string(EndingTexts[0][20].View()), "c");
  // The other ending shows its own (empty) lines; side 0's come back when it is chosen again.
  f.RadioGroup1->Button(1)->click();
  EXPECT_EQ(f.Memo1->LineCount(), 0);
  f.RadioGroup1->Button(0)->click();
  EXPECT_EQ(f.Memo1->LineCount(), 21);
  EXPECT_EQ(f.Memo1->Line(0), "ab");
}

TEST_F(EditorWindowTest, TheSampleIsLoadedAndSavedThroughTheFileDialogs) {
  testsupport::TempCurrentDir temp;
  const fs::path copy = temp.Path() / "copy.dat";
  {
    testsupport::TCurrentDir data(kDataDir);
    TForm1& f = *form1_;
    files = {"shirasagi.dat"};
    f.K6->trigger();
    EXPECT_TRUE(files.empty());
    ASSERT_GT(NextUnitIndex, 1);
    EXPECT_EQ(f.Edit[13]->Text(), std::string(FactionNames[1].View()));
    EXPECT_EQ(f.Edit[1]->Text(), std::to_string(ObjectiveHex.X));
    EXPECT_EQ(f.StringGrid1->Cells(6, 1), std::string(Units[1].CommanderName.View()));
    EXPECT_EQ(f.StringGrid2->Cells(2, 1), std::string(Cities[1].Name.View()));

    // セーブ with a name typed without its extension.
    files = {(temp.Path() / "copy").string()};
    f.K5->trigger();
    EXPECT_TRUE(files.empty());
  }
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(Bytes(copy), Bytes(kDataDir / "shirasagi.dat"))
      << "the sample comes back byte for byte";

  // A change, then ロード of the copy: the scenario and the settings tab come back.
  const TPoint objective = ObjectiveHex;
  ObjectiveHex = {objective.X == 0 ? 1 : 0, 0};
  files = {copy.string()};
  form1_->K6->trigger();
  EXPECT_EQ(ObjectiveHex.X, objective.X);
  EXPECT_EQ(form1_->Edit[1]->Text(), std::to_string(objective.X));
}

}  // namespace
