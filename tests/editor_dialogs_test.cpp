// The editor's small dialogs answering its rules through the real windows, offscreen: the picker's
// lists, start values and a picker closed without a choice, the text entry and what it refuses,
// the HQ chooser, the message box, the chip palette and the river window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Pickers.h"
#include "editor/rules/Startup.h"
#include "editor/windows/ChipPalette.h"
#include "editor/windows/EditorWindows.h"
#include "editor/windows/HQChooser.h"
#include "editor/windows/MessageBox.h"
#include "editor/windows/Picker.h"
#include "editor/windows/RiverWindow.h"
#include "editor/windows/TextEntry.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "support/EditorState.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace {

using tessary::Form2;
using tessary::Form3;
using tessary::Form4;
using tessary::Form5;
using tessary::Form6;
using tessary::Form7;

// Runs act once the modal window that the next call shows is up.
void WhileShown(std::function<void()> act) { QTimer::singleShot(0, &testsupport::TestApplication(), std::move(act)); }

std::string Text(const QString& s) { return s.toStdString(); }

class EditorDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    tessary::SetEditorUi(&ui_);
    tessary::FormCreate();
  }
  void TearDown() override { testsupport::ResetEditorState(); }

  testsupport::TStandInMainWindow main_;
  tessary::TEditorWindows ui_;
  tessary::TForm2 form2_;
  tessary::TForm3 form3_;
  tessary::TForm4 form4_;
  tessary::TForm5 form5_;
  tessary::TForm6 form6_;
  tessary::TForm7 form7_;
};

// What the picker shows while it is open.
struct TShownList {
  std::vector<std::string> items;
  int selected = -2;
};

TShownList ShownList() {
  TShownList shown;
  for (int i = 0; i < Form5->ComboBox1->ItemCount(); ++i) shown.items.push_back(Form5->ComboBox1->ItemText(i));
  shown.selected = Form5->ComboBox1->ItemIndex();
  return shown;
}

// How the author leaves the picker: 決定 on the item it opened on, 決定 after choosing an item,
// or its close box.
struct TAnswer {
  enum { Decide, ChooseAndDecide, CloseBox } how;
  int item = 0;
};

// Answers the picker that the next call opens, keeping what it showed.
void AnswerPicker(TAnswer answer, TShownList& shown) {
  WhileShown([answer, &shown] {
    shown = ShownList();
    if (answer.how == TAnswer::CloseBox) {
      Form5->close();
      return;
    }
    // The author's choice from the list.
    if (answer.how == TAnswer::ChooseAndDecide) Form5->ComboBox1->setCurrentIndex(answer.item);
    Form5->Button1->click();
  });
}

std::vector<std::string> Numbers(int last) {
  std::vector<std::string> items;
  for (int k = 0; k <= last; ++k) items.push_back(std::to_string(k));
  return items;
}

TEST_F(EditorDialogsTest, ThePickerOffersItsNumbersOpenedOnTheValueHeld) {
  struct TCase {
    const char* name;
    int max, start;
    TAnswer answer;
    std::vector<std::string> items;
    int opened;
    std::optional<int> result;
  } cases[] = {
      {"opened on the value, taken as it is", 29, 5, {TAnswer::Decide}, Numbers(29), 5, 5},
      {"the last item chosen", 29, 5, {TAnswer::ChooseAndDecide, 29}, Numbers(29), 5, 29},
      {"closed without a choice", 29, 12, {TAnswer::CloseBox}, Numbers(29), 12, std::nullopt},
      {"a single item", 0, 0, {TAnswer::Decide}, {"0"}, 0, 0},
      {"a negative maximum offers 0 only", -3, 0, {TAnswer::Decide}, {"0"}, 0, 0},
      {"a start outside the list opens on 0", 10, 40, {TAnswer::Decide}, Numbers(10), 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TShownList shown;
    AnswerPicker(c.answer, shown);
    EXPECT_EQ(tessary::EditorUi().PickInt(c.max, c.start), c.result);
    EXPECT_EQ(shown.items, c.items);
    EXPECT_EQ(shown.selected, c.opened);
    EXPECT_FALSE(Form5->isVisible());
  }
}

TEST_F(EditorDialogsTest, TheRealPickerOffersTenthsAndYieldsTheIndexOverTen) {
  std::vector<std::string> tenths;
  for (int k = 0; k <= 30; ++k) tenths.push_back(k % 10 == 0 ? std::to_string(k / 10) : std::to_string(k / 10) + "." + std::to_string(k % 10));
  TShownList shown;
  AnswerPicker({TAnswer::ChooseAndDecide, 10}, shown);
  // Through the rule that the settings tab calls, opened on the ratio shown (2.0).
  EXPECT_EQ(tessary::PickReal(3, 2.0), 1.0);
  EXPECT_EQ(shown.items, tenths);
  EXPECT_EQ(shown.items[29], "2.9");
  EXPECT_EQ(shown.selected, 20);

  AnswerPicker({TAnswer::CloseBox}, shown);
  EXPECT_EQ(tessary::PickReal(3, 0.5), std::nullopt);
  EXPECT_EQ(shown.selected, 5);
}

TEST_F(EditorDialogsTest, ThePickerOffersTheSidesAndRanksOpenedOnTheTextHeld) {
  TShownList shown;
  AnswerPicker({TAnswer::Decide}, shown);
  EXPECT_EQ(tessary::EditorUi().PickSide("OFFENSE"), "OFFENSE");
  EXPECT_EQ(shown.items, (std::vector<std::string>{"DEFENSE", "OFFENSE"}));
  EXPECT_EQ(shown.selected, 1);

  AnswerPicker({TAnswer::Decide}, shown);
  EXPECT_EQ(tessary::EditorUi().PickSide("?"), "DEFENSE");
  EXPECT_EQ(shown.selected, 0);

  const std::vector<std::string> ranks = {SJ("部隊"), SJ("中級司令部"), SJ("上級司令部")};
  AnswerPicker({TAnswer::ChooseAndDecide, 2}, shown);
  EXPECT_EQ(tessary::EditorUi().PickRank(SJ("中級司令部")), SJ("上級司令部"));
  EXPECT_EQ(shown.items, ranks);
  EXPECT_EQ(shown.selected, 1);

  AnswerPicker({TAnswer::CloseBox}, shown);
  EXPECT_EQ(tessary::EditorUi().PickRank(SJ("部隊")), std::nullopt);
}

TEST_F(EditorDialogsTest, ThePickersListCannotBeTypedInto) {
  WhileShown([] {
    EXPECT_FALSE(Form5->ComboBox1->isEditable());
    EXPECT_EQ(Text(Form5->Button1->text()), "決定");
    EXPECT_TRUE(Form5->isModal());
    EXPECT_TRUE(Form5->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "above the palette while it waits";
    // A digit typed on the list moves the selection to an item; it never becomes a text of its own.
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(Form5->ComboBox1, &two);
    EXPECT_EQ(Form5->ComboBox1->Text(), "2");
    Form5->Button1->click();
  });
  EXPECT_EQ(tessary::EditorUi().PickInt(29, 0), 2);
  EXPECT_FALSE(Form5->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Types text into the text entry's edit, as the keyboard or an input method would.
void Type(const QString& text) {
  Form6->Edit1->setFocus();
  Form6->Edit1->selectAll();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(Form6->Edit1, &key);
}

TEST_F(EditorDialogsTest, TheTextEntryOffersTheTextEnteredLast) {
  std::string offered;
  WhileShown([&] {
    offered = Text(Form6->Edit1->text());
    Form6->Button1->click();
  });
  EXPECT_EQ(tessary::EditorUi().AskText(), "Edit1") << "the form's text at the first use";
  EXPECT_EQ(offered, "Edit1");

  WhileShown([] {
    Type("ベルリン");
    Form6->Button1->click();
  });
  EXPECT_EQ(tessary::EditorUi().AskText(), SJ("ベルリン"));

  WhileShown([&] {
    offered = Text(Form6->Edit1->text());
    Form6->close();
  });
  EXPECT_EQ(tessary::EditorUi().AskText(), std::nullopt) << "the close box is no choice";
  EXPECT_EQ(offered, "ベルリン");
}

TEST_F(EditorDialogsTest, TheTextEntryRefusesWhatCP932CannotHoldWithANotice) {
  std::string caption, notice;
  bool stayedOpen = false;
  WhileShown([&] {
    Type(QString::fromUtf8("第한軍😀"));
    // The notice opens over the entry; read it and close it.
    WhileShown([&] {
      caption = Text(Form3->windowTitle());
      notice = Text(Form3->Label1->text());
      Form3->Button1->click();
    });
    Form6->Button1->click();
    stayedOpen = Form6->isVisible();
    // Mended, the text is taken.
    Type("第一軍");
    Form6->Button1->click();
  });
  // Through the rule that the grids and the settings tab call.
  EXPECT_EQ(tessary::AskText(), SJ("第一軍"));
  EXPECT_TRUE(stayedOpen) << "the entry stays open for the text to be mended";
  EXPECT_EQ(caption, "エラー");
  EXPECT_NE(notice.find("U+D55C U+1F600"), std::string::npos) << notice;
}

TEST_F(EditorDialogsTest, TheHQChooserGivesTheRowChosen) {
  const std::vector<std::string> names = {SJ("第一軍"), SJ("第二軍"), SJ("第三軍")};
  struct TCase {
    const char* name;
    std::function<void()> act;
    int result;
  } cases[] = {
      {"OK on the first row, selected when it opens", [] { Form7->Button1->click(); }, 0},
      {"OK on another row", [] { Form7->ListBox1->setCurrentRow(2); Form7->Button1->click(); }, 2},
      {"CANCEL", [] { Form7->ListBox1->setCurrentRow(2); Form7->Button2->click(); }, -1},
      {"the close box", [] { Form7->ListBox1->setCurrentRow(1); Form7->close(); }, -1},
      {"a double click on a row",
       [] {
         QListWidget* list = Form7->ListBox1;
         const QPoint at = list->visualItemRect(list->item(1)).center();
         testsupport::SendMouse(list->viewport(), QEvent::MouseButtonPress, at.x(), at.y(), Qt::LeftButton);
         testsupport::SendMouse(list->viewport(), QEvent::MouseButtonRelease, at.x(), at.y(), Qt::LeftButton);
         testsupport::SendMouse(list->viewport(), QEvent::MouseButtonDblClick, at.x(), at.y(), Qt::LeftButton);
         testsupport::SendMouse(list->viewport(), QEvent::MouseButtonRelease, at.x(), at.y(), Qt::LeftButton);
       },
       1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> listed;
    WhileShown([&] {
      for (int i = 0; i < Form7->ListBox1->count(); ++i) listed.push_back(Form7->ListBox1->ItemText(i));
      EXPECT_EQ(Form7->ListBox1->ItemIndex(), 0);
      c.act();
    });
    EXPECT_EQ(tessary::EditorUi().ChooseHQ(names), c.result);
    EXPECT_EQ(listed, names);
    EXPECT_FALSE(Form7->isVisible());
  }
}

TEST_F(EditorDialogsTest, TheHQChooserWithoutACandidateDoesNotOpen) {
  bool opened = false;
  WhileShown([&] {
    opened = Form7->isVisible();
    if (opened) Form7->close();
  });
  EXPECT_EQ(tessary::EditorUi().ChooseHQ({}), -1);
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(EditorDialogsTest, ANoticeShowsItsCaptionTextAndOk) {
  bool onTop = false;
  std::string caption, text, button;
  WhileShown([&] {
    onTop = Form3->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && Form3->isModal();
    caption = Text(Form3->windowTitle());
    text = Text(Form3->Label1->text());
    button = Text(Form3->Button1->text());
    Form3->Button1->click();
  });
  tessary::EditorUi().ShowNotice(SJ("エラー"), SJ("このファイルはマップファイルではありません。"));
  EXPECT_TRUE(onTop);
  EXPECT_EQ(caption, "エラー");
  EXPECT_EQ(text, "このファイルはマップファイルではありません。");
  EXPECT_EQ(button, "OK");
  EXPECT_FALSE(Form3->isVisible());

  // Its close box closes it as well.
  WhileShown([] { Form3->close(); });
  tessary::EditorUi().ShowNotice("Caption", "Text");
  EXPECT_FALSE(Form3->isVisible());
}

// The palette's strip as the screen shows it, at a pixel of Image1.
QRgb OnScreen(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y); }

TEST_F(EditorDialogsTest, ThePaletteShowsTheWholeStripAndEveryChipCanBePicked) {
  tessary::EditorUi().ShowPalette();  // returns at once: the palette does not block
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form2->isModal());
  EXPECT_TRUE(Form2->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Text(Form2->windowTitle()), "Form2") << "until the first pick";
  EXPECT_EQ(Form2->Image1->width(), 840);
  // The built-in strip, as the map draws it: each chip's middle in its colour.
  for (int chip = 0; chip < 14; ++chip)
    EXPECT_EQ(OnScreen(Form2->Image1, chip * 60 + 30, 30) & 0xFFFFFF, tessary::Image6.Pixel(chip * 60 + 30, 30) & 0xFFFFFF)
        << "chip " << chip;

  struct TCase {
    int x;
    int chip;
    const char* name;
  } cases[] = {{420, 7, "海"}, {719, 11, ""}, {720, 12, ""}, {780, 13, ""}, {839, 13, ""}, {0, 0, "一級道路"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.x);
    // A press of the right button picks too.
    testsupport::SendMouse(Form2->Image1, QEvent::MouseButtonPress, c.x, 30, c.x == 839 ? Qt::RightButton : Qt::LeftButton);
    testsupport::SendMouse(Form2->Image1, QEvent::MouseButtonRelease, c.x, 30, Qt::LeftButton);
    EXPECT_EQ(tessary::SelectedChip, c.chip);
    EXPECT_EQ(Text(Form2->windowTitle()), "マップチップ");
    EXPECT_EQ(Text(Form2->Label2->text()), c.name);
  }
}

TEST_F(EditorDialogsTest, TheRiverWindowsButtonsChooseTheSidesAndThePreviewShowsThem) {
  tessary::EditorUi().ShowRiverWindow();
  ASSERT_TRUE(Form4->isVisible());
  EXPECT_FALSE(Form4->isModal());
  EXPECT_TRUE(Form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QRgb blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  auto preview = [](int x, int y) { return OnScreen(Form4->Image1, x, y) & 0xFFFFFF; };

  Form4->Button2->click();  // side 2, east: the line x = 30 from y 8 to 23
  EXPECT_EQ(tessary::RiverSides[2], 1);
  EXPECT_EQ(preview(30, 15), blue & 0xFFFFFF);
  Form4->Button5->click();
  EXPECT_EQ(tessary::RiverSides[5], 1);
  EXPECT_EQ(preview(1, 15), blue & 0xFFFFFF);
  Form4->Button9->click();  // 消去 of side 2
  EXPECT_EQ(tessary::RiverSides[2], 0);
  EXPECT_EQ(preview(30, 15), white & 0xFFFFFF);
  EXPECT_EQ(preview(1, 15), blue & 0xFFFFFF);
  Form4->Button7->click();  // 川全消去
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(tessary::RiverSides[d], 0) << d;
  EXPECT_EQ(preview(1, 15), white & 0xFFFFFF);
  EXPECT_EQ(Text(Form4->Button7->text()), "川全消去");
  EXPECT_EQ(Text(Form4->Button13->text()), "消去");
}

// The file dialog that is open, nullptr when none is.
QFileDialog* OpenFileDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Answers the file dialog that the next call opens with a name typed into it (nothing: cancel),
// keeping the filters it offered.
void AnswerFileDialog(const char* typed, QStringList& filters) {
  QTimer::singleShot(0, [typed, &filters] {
    QFileDialog* d = OpenFileDialog();
    if (!d) {
      ADD_FAILURE() << "no file dialog";
      return;
    }
    filters = d->nameFilters();
    if (!typed) {
      d->reject();
      return;
    }
    d->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    static_cast<QDialog*>(d)->accept();
  });
}

TEST_F(EditorDialogsTest, TheScenarioDialogsOfferDatFilesAndTheSaveGivesANameItsExtension) {
  testsupport::TempCurrentDir temp;
  temp.Write("map.dat", "x");
  temp.Write("ending.bmp", "x");
  QStringList filters;

  AnswerFileDialog("map.dat", filters);
  EXPECT_EQ(tessary::EditorUi().AskOpenScenarioFile(), (temp.Path() / "map.dat").string());
  EXPECT_EQ(filters, QStringList{"マップファイル(*.dat)"});

  AnswerFileDialog("new", filters);
  EXPECT_EQ(tessary::EditorUi().AskSaveScenarioFile(), (temp.Path() / "new.dat").string());
  EXPECT_EQ(filters, QStringList{"マップファイル(*.dat)"});

  AnswerFileDialog(nullptr, filters);
  EXPECT_EQ(tessary::EditorUi().AskSaveScenarioFile(), std::nullopt);

  // The picture dialogs list every file.
  AnswerFileDialog("ending.bmp", filters);
  EXPECT_EQ(tessary::EditorUi().AskPictureFile(), (temp.Path() / "ending.bmp").string());
  EXPECT_FALSE(filters.join(";").contains(".dat"));
  AnswerFileDialog(nullptr, filters);
  EXPECT_EQ(tessary::EditorUi().AskUnitPictureFile(), std::nullopt);
  EXPECT_FALSE(filters.join(";").contains(".dat"));
}

}  // namespace
