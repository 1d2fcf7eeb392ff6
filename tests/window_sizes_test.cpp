// Every window at its size and every label showing its text whole, offscreen; the commander list
// in whole rows, the version panel's bevels, the map's keys after a start, Qt's dialogs in
// Japanese.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QTreeView>

#include "game/windows/MainWindow.h"
#include "game/windows/BattleWindow.h"
#include "game/windows/dialogs/AmountDialog.h"
#include "game/windows/dialogs/AmountDialog2.h"
#include "game/windows/dialogs/EndingWindow.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/windows/dialogs/SpareWindow.h"
#include "game/windows/dialogs/UnitWindow.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "game/windows/dialogs/VictoryWindow.h"
#include "game/rules/Header.h"
#include "game/rules/ScenarioIO.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/Fonts.h"
#include "support/GameState.h"
#include "support/QtTestSupport.h"
#include "support/SampleScenario.h"
#include "support/TestSupport.h"


namespace {


// Where a label falls short of its text (its width and height against the text's in its font,
// measured by Qt's own layout of the lines), or lies outside its window's client area; empty
// when every label of the window shows its text whole.
std::string LabelFaults(const plat::TForm& form) {
  std::string faults;
  for (const plat::TLabel* label : form.findChildren<plat::TLabel*>()) {
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    const QSize needed = fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, text).size();
    int advance = 0;
    for (const QString& line : text.split('\n')) advance = std::max(advance, fm.horizontalAdvance(line));
    const QRect onClient(label->mapTo(form.Client(), QPoint(0, 0)), label->size());
    const std::string name = "\"" + text.toStdString() + "\"";
    if (label->width() < std::max(needed.width(), advance) || label->height() < needed.height())
      faults += name + " is cut; ";
    if (!text.isEmpty() && !form.Client()->rect().contains(onClient)) faults += name + " lies outside the window; ";
  }
  return faults;
}

int MenuHeight(const plat::TForm& form) {
  const auto* bar = form.findChild<QMenuBar*>();
  return bar ? bar->height() : 0;
}

class WindowSizesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    temp_.WriteCRT();
    testsupport::ResetGameState();
  }
  void TearDown() override { testsupport::ResetGameState(); }
  // The main window with the sample scenario (and its pictures) unpacked and the game display
  // shown.
  void StartSample(TForm1& form) {
    ASSERT_TRUE(testsupport::LoadSampleScenario());
    form.ShowGameDisplay();
    RedrawOnScroll = 1;
  }
  testsupport::TempCurrentDir temp_;
};

// The designs' outer sizes with the client areas they give: Width - 12 by Height - 37 (less the
// menu bar), or the picture or panel at (0, 0). The main window's design gives no outer size; its
// client area is the one its controls need.
struct TWindowCase {
  const char* Name;
  std::function<std::unique_ptr<plat::TForm>()> Make;
  int Width, Height;              // the design's outer size (0: not given)
  int ClientWidth, ClientHeight;  // the client area below the menu bar
};

template <class Form>
std::function<std::unique_ptr<plat::TForm>()> Maker() {
  return [] { return std::make_unique<Form>(); };
}

const TWindowCase kWindows[] = {
    {"TForm1", Maker<TForm1>(), 0, 0, 866, 600},
    {"TForm2", Maker<TForm2>(), 292, 114, 280, 77},
    {"TForm3", Maker<TForm3>(), 507, 276, 497, 241},   // its background picture
    {"TForm4", Maker<TForm4>(), 630, 601, 617, 561},   // its background picture
    {"TForm5", Maker<TForm5>(), 245, 190, 233, 153},   // its background picture
    {"TForm6", Maker<TForm6>(), 485, 308, 473, 273},   // its panel
    {"TForm7", Maker<TForm7>(), 798, 600, 790, 566},   // its ending picture and its text box
    {"TForm8", Maker<TForm8>(), 312, 187, 300, 150},
    {"TForm9", Maker<TForm9>(), 236, 196, 225, 161},   // its background picture
    {"TForm10", Maker<TForm10>(), 678, 461, 666, 424},
};

TEST_F(WindowSizesTest, EveryWindowHasItsClientSizeAndShowsEveryLabelWhole) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<plat::TForm> form = c.Make();
    form->show();
    QApplication::processEvents();
    const int menu = MenuHeight(*form);
    EXPECT_EQ(form->Client()->geometry(), QRect(0, menu, c.ClientWidth, c.ClientHeight));
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(c.ClientWidth, c.ClientHeight));
    // What the window manager frames: the client area and the menu bar, at a fixed size.
    EXPECT_EQ(form->size(), QSize(c.ClientWidth, c.ClientHeight + menu));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(LabelFaults(*form), "");
  }
}

TEST_F(WindowSizesTest, LabelsGrowWithTheTextsTheyAreGiven) {
  // The unit panel and the unit window with every corps of the sample scenario.
  {
    TForm1 form;
    ASSERT_TRUE(form.StartedUp());
    StartSample(form);
    ASSERT_GT(CommanderListCount, 1);
    for (int row = 0; row < CommanderListCount; ++row) {
      form.ShowUnitStatus(CommanderList[row]);
      EXPECT_EQ(LabelFaults(form), "") << "row " << row;
    }
    // The unit window with the same corps, their subordinates and the selected corps' name
    // above the selection mode.
    TForm3 unit;
    for (int row = 0; row < CommanderListCount; ++row) {
      const std::int32_t corps = CommanderList[row];
      SelectedUnit = corps;
      unit.Open(1, &corps);
      unit.ShowUnitInfo(corps);
      EXPECT_EQ(LabelFaults(unit), "") << "row " << row;
      for (int k = 0; k < Units[corps].SubordinateCount; ++k) {
        unit.ShowSubordinateInfo(Units[corps].Subordinates[k]);
        EXPECT_EQ(LabelFaults(unit), "") << "row " << row << " subordinate " << k;
      }
    }
  }
  // A notice of two long lines: the box grows to its text and the buttons stay below it.
  {
    TForm2 box;
    bool shown = false;
    QTimer::singleShot(0, &box, [&] {
      shown = true;
      EXPECT_EQ(LabelFaults(box), "");
      EXPECT_GT(box.ClientWidth(), 280);
      EXPECT_GE(box.Button1->y(), box.Label1->geometry().bottom() + 1);
      EXPECT_LE(box.Button1->geometry().bottom() + 1, box.ClientHeight());
      box.Button1->click();
    });
    box.ShowNotice(SJ("エラー"), SJ("このファイルはセーブファイルではありません。") + "\r" +
                                     SJ("save1.dat: ファイルの大きさが 144,576 バイトに足りません（12 バイト）"));
    EXPECT_TRUE(shown);
    // A short text gives the box back its designed size.
    QTimer::singleShot(0, &box, [&] { box.Button1->click(); });
    box.ShowNotice("Caption", "Text");
    EXPECT_EQ(QSize(box.ClientWidth(), box.ClientHeight()), QSize(280, 77));
    EXPECT_EQ(box.Button1->pos(), QPoint(80, 48));
  }
  // The battle panels with a long side name and large totals.
  {
    TForm4 battle;
    for (TBattleLabel label : {TBattleLabel::Label2, TBattleLabel::Label8})
      battle.SetBattleLabel(label, SJ("ソビエト義勇軍"));
    for (TBattleLabel label : {TBattleLabel::Label5, TBattleLabel::Label6, TBattleLabel::Label11,
                               TBattleLabel::Label12, TBattleLabel::Label19})
      battle.SetBattleLabel(label, "99999");
    battle.SetBattleLabel(TBattleLabel::Label22, "1.5");
    battle.show();
    QApplication::processEvents();
    EXPECT_EQ(LabelFaults(battle), "");
    EXPECT_LE(battle.Label2->geometry().right(), 160) << "the attackers' side name stays above their panel";
  }
  // The amount dialog's text of the call.
  {
    TForm5 five;
    int amount = 0;
    QTimer::singleShot(0, &five, [&] {
      EXPECT_EQ(LabelFaults(five), "");
      five.Button2->click();
    });
    five.AskAmount(SJ("補充"), SJ("補充するステップ数を決めてください"), amount, 12, false);
  }
  // The victory conditions of the sample scenario loaded above, with the widest numbers it can hold.
  {
    ObjectiveHex = SupplySource[0] = SupplySource[1] = {29, 29};
    LastTurn = SupplyIgnoreTurns = 30;
    VictoryPointTarget = 999;
    TForm10 victory;
    bool shown = false;
    QTimer::singleShot(0, &victory, [&] {
      shown = true;
      EXPECT_EQ(LabelFaults(victory), "");
      victory.close();
    });
    victory.ShowVictoryConditions();
    EXPECT_TRUE(shown);
  }
}

// A fixed caption and the label that stands next to its right on the same line.
template <class Form>
struct TCaptionNeighbour {
  plat::TLabel* Form::*Caption;
  plat::TLabel* Form::*Next;
  const char* NextName;
};

// The least room between a caption's text and the text right of it, so that the two read apart.
constexpr int kCaptionGap = 2;

// Where a label's text begins: at its left, or, right-aligned, its width less the text's.
int TextLeft(const plat::TLabel& label) {
  if (!(label.alignment() & Qt::AlignRight)) return label.x();
  return label.x() + label.width() - QFontMetrics(label.font()).horizontalAdvance(label.text());
}

// The captions that reach closer than kCaptionGap to the text right of them; empty when none.
template <class Form, std::size_t N>
std::string CrowdedCaptions(const Form& form, const TCaptionNeighbour<Form> (&pairs)[N]) {
  std::string faults;
  for (const TCaptionNeighbour<Form>& p : pairs) {
    const plat::TLabel& caption = *(form.*p.Caption);
    const int room = TextLeft(*(form.*p.Next)) - (caption.geometry().right() + 1);
    if (room < kCaptionGap)
      faults += "\"" + caption.text().toStdString() + "\" ends " + std::to_string(room) + " px before " + p.NextName + "; ";
  }
  return faults;
}

const TCaptionNeighbour<TForm1> kUnitPanelCaptions[] = {
    {&TForm1::Label33, &TForm1::Label34, "Label34"},  // 選択モード
    {&TForm1::Label2, &TForm1::Label9, "Label9"},     // 所属軍
    {&TForm1::Label3, &TForm1::Label10, "Label10"},   // 武将名
    {&TForm1::Label4, &TForm1::Label11, "Label11"},   // 戦闘力/最大戦闘力
    {&TForm1::Label12, &TForm1::Label13, "Label13"},  // /
    {&TForm1::Label5, &TForm1::Label14, "Label14"},   // ステップ/最大ステップ
    {&TForm1::Label15, &TForm1::Label16, "Label16"},  // /
    {&TForm1::Label17, &TForm1::Label18, "Label18"},  // 行動ポイント
    {&TForm1::Label19, &TForm1::Label35, "Label35"},  // /
    {&TForm1::Label36, &TForm1::Label20, "Label20"},  // /
    {&TForm1::Label1, &TForm1::Label8, "Label8"},     // 士気
    {&TForm1::Label29, &TForm1::Label30, "Label30"},  // 戦闘修正
    {&TForm1::Label25, &TForm1::Label26, "Label26"},  // 采配
    {&TForm1::Label27, &TForm1::Label28, "Label28"},  // 階級
    {&TForm1::Label21, &TForm1::Label22, "Label22"},  // 行動状態
    {&TForm1::Label6, &TForm1::Label7, "Label7"},     // 補給状態
    {&TForm1::Label23, &TForm1::Label24, "Label24"},  // 部隊状態
    {&TForm1::Label31, &TForm1::Label32, "Label32"},  // 野戦築城
    {&TForm1::Label37, &TForm1::Label38, "Label38"},  // 援軍待機
};

const TCaptionNeighbour<TForm3> kUnitWindowCaptions[] = {
    {&TForm3::Label1, &TForm3::Label9, "Label9"},     // 所属軍
    {&TForm3::Label2, &TForm3::Label10, "Label10"},   // 武将名
    {&TForm3::Label3, &TForm3::Label34, "Label34"},   // 戦闘修正
    {&TForm3::Label4, &TForm3::Label38, "Label38"},   // 選択モード
    {&TForm3::Label5, &TForm3::Label11, "Label11"},   // 戦闘力/最大戦闘力
    {&TForm3::Label12, &TForm3::Label13, "Label13"},  // /
    {&TForm3::Label6, &TForm3::Label14, "Label14"},   // ステップ/最大ステップ
    {&TForm3::Label15, &TForm3::Label16, "Label16"},  // /
    {&TForm3::Label8, &TForm3::Label18, "Label18"},   // 行動ポイント
    {&TForm3::Label17, &TForm3::Label19, "Label19"},  // /
    {&TForm3::Label21, &TForm3::Label20, "Label20"},  // /
    {&TForm3::Label25, &TForm3::Label26, "Label26"},  // 士気
    {&TForm3::Label29, &TForm3::Label30, "Label30"},  // 采配
    {&TForm3::Label31, &TForm3::Label32, "Label32"},  // 階級
    {&TForm3::Label33, &TForm3::Label7, "Label7"},    // 補給状態
    {&TForm3::Label35, &TForm3::Label22, "Label22"},  // 行動状態
    {&TForm3::Label37, &TForm3::Label36, "Label36"},  // 野戦築城
    {&TForm3::Label39, &TForm3::Label24, "Label24"},  // 部隊状態
    {&TForm3::Label40, &TForm3::Label42, "Label42"},  // 援軍待機
    {&TForm3::Label27, &TForm3::Label28, "Label28"},  // 軍団武将
};

TEST_F(WindowSizesTest, NoCaptionRunsIntoTheValueRightOfIt) {
  TForm1 panel;
  ASSERT_TRUE(panel.StartedUp());
  // The right-aligned numbers reach furthest left with two digits.
  panel.Label11->SetCaption("99");
  panel.Label14->SetCaption("99");
  EXPECT_EQ(CrowdedCaptions(panel, kUnitPanelCaptions), "");
  TForm3 unit;
  EXPECT_EQ(CrowdedCaptions(unit, kUnitWindowCaptions), "");
}

// The face of ＭＳ Ｐゴシック draws its zero as a plain ring, with nothing inside (a dotted or
// slashed zero reads as θ beside the panels' numbers), at the windows' 12 px and the victory
// window's 24 px.
TEST_F(WindowSizesTest, TheDefaultFaceDrawsAPlainZero) {
  for (int pixels : {12, 24, 48}) {
    SCOPED_TRACE(pixels);
    QImage glyph(4 * pixels, 4 * pixels, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    {
      QPainter p(&glyph);
      QFont font = plat::VclFont(SJ("ＭＳ Ｐゴシック"), pixels);
      font.setStyleStrategy(QFont::NoAntialias);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(glyph.rect(), Qt::AlignCenter, "0");
    }
    // The ink's bounding box, and the middle of it: the inner third across and down.
    QRect ink;
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (qGray(glyph.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    const QRect middle(ink.left() + ink.width() / 3, ink.top() + ink.height() / 3, std::max(1, ink.width() / 3),
                       std::max(1, ink.height() / 3));
    int inside = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
      for (int x = middle.left(); x <= middle.right(); ++x)
        if (qGray(glyph.pixel(x, y)) < 128) ++inside;
    EXPECT_EQ(inside, 0) << "ink inside the zero";
  }
}

TEST_F(WindowSizesTest, TheCommanderListShowsWholeRowsAboveTheSelectionModeLine) {
  TForm1 form;
  ASSERT_TRUE(form.StartedUp());
  const QRect list = form.ListBox1->geometry();
  EXPECT_EQ(list.topLeft(), QPoint(608, 240));
  EXPECT_EQ(list.width(), 177);
  EXPECT_LE(list.bottom() + 1, 49 + 240);
  const int rowsHeight = form.ListBox1->height() - 2 * form.ListBox1->frameWidth();
  EXPECT_EQ(rowsHeight % 12, 0);
  EXPECT_EQ(rowsHeight / 12, 3);
  EXPECT_LT(list.bottom(), form.Label33->y()) << "the list does not touch 選択モード";
}

TEST_F(WindowSizesTest, TheVersionPanelIsLoweredOutsideAndRaisedInside) {
  TForm6 version;
  version.show();
  QApplication::processEvents();
  const QImage panel = version.Panel1->grab().toImage();
  const QRgb light = version.Panel1->palette().color(QPalette::Light).rgb();
  const QRgb dark = version.Panel1->palette().color(QPalette::Dark).rgb();
  const int right = panel.width() - 1, bottom = panel.height() - 1;
  // Outer ring: dark at the top left, light at the bottom right; inner ring the other way.
  EXPECT_EQ(panel.pixel(5, 0), dark);
  EXPECT_EQ(panel.pixel(0, 5), dark);
  EXPECT_EQ(panel.pixel(5, bottom), light);
  EXPECT_EQ(panel.pixel(right, 5), light);
  EXPECT_EQ(panel.pixel(5, 1), light);
  EXPECT_EQ(panel.pixel(1, 5), light);
  EXPECT_EQ(panel.pixel(5, bottom - 1), dark);
  EXPECT_EQ(panel.pixel(right - 1, 5), dark);
}

TEST_F(WindowSizesTest, AfterAStartTheArrowKeysScrollTheMapWithoutAClickFirst) {
  TForm1 form;
  ASSERT_TRUE(form.StartedUp());
  // The window is up and active before the game starts, as when 新規 is chosen from its menu.
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  StartSample(form);
  QApplication::processEvents();
  ASSERT_EQ(form.focusWidget(), form.ScrollBar1);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(form.focusWidget(), &right);
  EXPECT_EQ(ScrollX, 60);
  EXPECT_EQ(ScrollY, 0);
}

TEST_F(WindowSizesTest, QtsFileDialogSpeaksJapaneseAndShowsItsHeadingsWhole) {
  plat::LoadQtTranslations();
  temp_.Write("白鷺城攻防戦シナリオ（改訂版）.dat", "x");
  QFileDialog dialog(nullptr, QString(), QDir::currentPath(), "*.dat");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* view = dialog.findChild<QTreeView*>("treeView");
  ASSERT_NE(view, nullptr);
  QHeaderView* header = view->header();
  ASSERT_GE(header->count(), 4);
  // Columns narrowed in an earlier session (the dialog keeps its state between sessions).
  for (int i = 0; i < header->count(); ++i) header->resizeSection(i, 10);
  plat::FitColumns(dialog);
  EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "名前");
  for (int i = 0; i < header->count(); ++i) {
    SCOPED_TRACE(i);
    const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i)) << heading.toStdString();
    EXPECT_GT(header->sectionSize(i), QFontMetrics(header->font()).horizontalAdvance(heading));
  }
  // Once the folder has been read, its entries show whole as well.
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  const QModelIndex folder = model->index(QDir::currentPath());
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 5000 && model->rowCount(folder) < 1) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  ASSERT_EQ(model->rowCount(folder), 1) << "the scenario";
  const QAbstractItemView* items = view;
  for (int i = 0; i < header->count(); ++i) EXPECT_GE(header->sectionSize(i), items->sizeHintForColumn(i)) << i;
}

}  // namespace
