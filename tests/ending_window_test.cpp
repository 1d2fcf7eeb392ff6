// The ending window and the victory conditions offscreen, through the main window that the rules
// ask: the winner's picture and its place, the narration typed on the text box's background and
// released by a click, the victory check's lines with the menus doing nothing meanwhile, and the
// victory-conditions texts.
#include <gtest/gtest.h>

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "game/windows/MainWindow.h"
#include "game/windows/dialogs/EndingWindow.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "game/windows/dialogs/VictoryWindow.h"
#include "game/rules/Busy.h"
#include "game/rules/Header.h"
#include "game/rules/TurnSequence.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "support/GameState.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace {

// Drives the ending window and the victory-conditions window through the main window and through
// CheckVictory. The fixture builds the main window first, then the dialogs, and gives the text box
// a fake clock that records its waits. Callbacks on the box (OnFlowText while typing, OnIdle once
// a line is typed) let a test look inside calls that do not return until the text is released. The
// scenario, phase and ending picture are globals, so they are reset around each test.
constexpr plat::TColor kRed = plat::RGB(200, 0, 0), kBlue = plat::RGB(0, 0, 200);

class EndingWindowTest : public ::testing::Test {
protected:
  // The application must exist before any widget, and WriteCRT runs before TForm1 is built. If
  // StartedUp fails, the assertion ends SetUp early, the test body is skipped and the dialogs stay
  // null.
  void SetUp() override {
    testsupport::TestApplication();
    testsupport::ResetGameState();
    temp_.WriteCRT();
    main_ = std::make_unique<TForm1>();
    ASSERT_TRUE(main_->StartedUp());
    // A place away from the screen's corner, so that a window left at the origin can't pass for
    // one aligned to the main window.
    main_->move(40, 60);
    main_->ShowOnScreen();
    version_ = std::make_unique<TForm6>();
    victory_ = std::make_unique<TForm10>();
    ending_ = std::make_unique<TForm7>();
    box_ = ending_->SerifBox1;
    box_->Clock = &clock_;
    // The ending picture: side 0's half red, side 1's blue.
    EndingBitmap = plat::TBitmap(1580, 412, kRed);
    // The right and bottom edges are exclusive: red fills columns 0 to 789 and blue 790 to 1579,
    // two halves of 790.
    EndingBitmap.FillRect(plat::Rect(790, 0, 1580, 412), kBlue);
  }
  // The dialogs go before the main window, in the reverse of their creation. The fake clock is a
  // member and outlives them all, so the box never holds a dangling Clock.
  void TearDown() override {
    ending_.reset();
    victory_.reset();
    version_.reset();
    main_.reset();
    testsupport::ResetGameState();
  }


  testsupport::TDeadline deadline_{60};
  testsupport::TempCurrentDir temp_;
  testsupport::TFakeClock clock_;
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm6> version_;
  std::unique_ptr<TForm10> victory_;
  std::unique_ptr<TForm7> ending_;
  // Not owned: it points into ending_ and is invalid once that window is reset.
  TSerifBox* box_ = nullptr;
};

TEST_F(EndingWindowTest, TheWinnersHalfSitsOnTheMainWindowsBottomLeftCorner) {
  // Both winners use the same window, so the second pass also shows that picture, caption and text
  // box are renewed.
  for (int winner : {1, 0}) {
    SCOPED_TRACE(winner);
    main_->ShowEndingWindow(winner);
    ASSERT_TRUE(ending_->isVisible());
    const plat::TBitmap& picture = ending_->Image1->Picture();
    ASSERT_EQ(picture.Width(), 790);
    ASSERT_EQ(picture.Height(), 417);
    const plat::TColor half = winner == 1 ? kBlue : kRed;
    EXPECT_EQ(picture.Pixel(0, 0), half);
    EXPECT_EQ(picture.Pixel(789, 411), half);
    // Below the ending picture's 412 rows, black.
    EXPECT_EQ(picture.Pixel(0, 412), plat::clBlack);
    EXPECT_EQ(picture.Pixel(789, 416), plat::clBlack);
    EXPECT_EQ(ending_->Caption(), SideNames[winner]);
    const QRect m = main_->frameGeometry(), e = ending_->frameGeometry();
    EXPECT_EQ(e.bottomLeft(), m.bottomLeft());
    // Each showing starts with an empty text box.
    EXPECT_EQ(box_->CellCount(), 0);
    // PageChange releases the line from inside the wait; without it ShowMessageLine would wait for
    // a click. The two letters take up one whole line of 50 cells, which the next showing must
    // have cleared.
    box_->OnIdle = [this] { box_->PageChange(); };
    main_->ShowMessageLine("AB");
    EXPECT_EQ(box_->CellCount(), 50);
    main_->CloseEndingWindow();
    EXPECT_FALSE(ending_->isVisible());
  }
}

TEST_F(EndingWindowTest, ALineIsTypedInWhiteOnTheBoxBackgroundUntilAClickEndsItsWait) {
  main_->ShowEndingWindow(0);
  EXPECT_EQ(box_->CharsPerLine(), 50);
  EXPECT_EQ(box_->LinesPerPage(), 8);
  // The longest line a scenario holds, 255 bytes, fits on the one page.
  std::string line;
  // 127 double-byte characters and one single-byte letter make 255 bytes but 128 characters. At 50
  // to a line they need three lines, hence the 150 cells below, well within the page's 8 * 50 =
  // 400.
  for (int i = 0; i < 127; ++i) line += SJ("あ");
  line += "A";
  int lastTyped = 0, clickedAtBlink = -1;
  bool whiteLetter = false;
  box_->OnFlowText = [&] {
    lastTyped = box_->CurrentCell();
    // Sent in the middle of typing, at cell 5, to show that an early click is kept for the wait at
    // the end of the line and does not cut the typing short.
    if (lastTyped == 5) testsupport::PostClick(box_, QPoint(100, 50));
    // The letter just written, white on the black inside of the background.
    const QPoint at = box_->CellPos(lastTyped);
    for (int y = at.y(); y < at.y() + 15; ++y)
      for (int x = at.x(); x < at.x() + 15; ++x)
        if (plat::GetR(box_->Canvas().Pixel(x, y)) > 200 && plat::GetB(box_->Canvas().Pixel(x, y)) > 200)
          whiteLetter = true;
  };
  clock_.onWait = [&](const testsupport::TFakeClock::TWait& w) {
    // Notes only the first pumped wait after which the box no longer waits; the value is the
    // number of pumped waits up to then.
    if (w.Pumped && clickedAtBlink < 0 && !box_->Waiting()) clickedAtBlink = clock_.Count(true);
  };
  main_->ShowMessageLine(line);
  EXPECT_EQ(lastTyped, 128);
  EXPECT_EQ(box_->CellCount(), 150);
  EXPECT_TRUE(whiteLetter);
  EXPECT_EQ(clickedAtBlink, 1) << "the click made while typing ends the wait after its first blink";
  EXPECT_EQ(clock_.Count(true), 1);
  // One unpumped wait for each of the 128 characters; the single pumped one belongs to the blink
  // after them.
  EXPECT_EQ(clock_.Count(false), 128);
  // The box's background: the grey frame, its white top row, the black inside.
  const plat::TBitmap& canvas = box_->Canvas();
  EXPECT_EQ(canvas.Pixel(3, 3), plat::RGB(192, 192, 192));
  EXPECT_EQ(canvas.Pixel(100, 0), plat::clWhite);
  EXPECT_EQ(canvas.Pixel(5, 149), plat::RGB(128, 128, 128));
  EXPECT_EQ(canvas.Pixel(780, 140), plat::clBlack);
}

TEST_F(EndingWindowTest, TheVictoryCheckTypesTheNonEmptyLinesWhileTheMenusDoNothing) {
  // Side 0 wins at the last turn, below the victory-point target.
  Phase = phMoveUnitSelect;
  Turn = LastTurn = 5;
  VictoryPoints = 0;
  VictoryPointTarget = 10;
  // Texts 0, 3 and 20 are set with gaps between them, so an empty entry must be skipped and not
  // taken as the end of the narration.
  EndingTexts[0][0].Assign(SJ("第一"));
  EndingTexts[0][3].Assign(SJ("第四"));
  EndingTexts[0][20].Assign(SJ("終"));
  std::vector<std::string> typed;
  bool otherWindowOpened = false;
  box_->OnIdle = [&] {
    typed.push_back(plat::DecodeCP932(box_->Lines.Strings.at(0)));
    EXPECT_TRUE(GameBusy());
    // The menus that would open a window: nothing.
    QTimer::singleShot(0, victory_.get(), [&] {
      if (!victory_->isVisible()) return;
      otherWindowOpened = true;
      victory_->close();
    });
    main_->N6Click();
    main_->Help1Click();
    otherWindowOpened = otherWindowOpened || victory_->isVisible() || version_->isVisible();
    box_->PageChange();
  };
  CheckVictory();
  EXPECT_EQ(typed, (std::vector<std::string>{"第一", "第四", "終"}));
  EXPECT_FALSE(otherWindowOpened);
  EXPECT_FALSE(ending_->isVisible());
  EXPECT_EQ(ending_->Caption(), SideNames[0]);
  EXPECT_EQ(Phase, phScenarioSelect);
  EXPECT_FALSE(GameBusy());

  // Without narration the picture is shown and closed again at once.
  for (auto& text : EndingTexts[0]) text.Assign("");
  // The waits and lines of the first run are dropped, and Phase is set back, so that the checks
  // below speak for the second run alone.
  clock_.waits.clear();
  typed.clear();
  Phase = phMoveUnitSelect;
  CheckVictory();
  EXPECT_TRUE(typed.empty());
  EXPECT_TRUE(clock_.waits.empty());
  EXPECT_FALSE(ending_->isVisible());
  EXPECT_EQ(Phase, phScenarioSelect);
}

TEST_F(EndingWindowTest, TheVictoryConditionsReadTheLoadedScenario) {
  SideNames[0] = SJ("白鷺軍");
  SideNames[1] = SJ("赤鴉軍");
  ObjectiveHex = {3, 12};
  LastTurn = 25;
  VictoryPointTarget = 6;
  SupplyIgnoreTurns = 4;
  SupplySource[0] = {0, 5};
  SupplySource[1] = {29, 12};
  struct TLine {
    int top;
    std::string text;
  };
  std::vector<TLine> lines;
  bool centred = false;
  // Set up before N6Click, which blocks while the window is open: the labels are read and the
  // window closed from inside that call.
  QTimer::singleShot(0, victory_.get(), [&] {
    // Listed from top to bottom as they appear, which is not the order of their numbers, so that
    // each one meets its row in the expected table.
    for (const plat::TLabel* label : {victory_->Label1, victory_->Label2, victory_->Label3, victory_->Label6,
                                      victory_->Label7, victory_->Label4, victory_->Label5, victory_->Label8}) {
      EXPECT_EQ(label->x(), 24);
      EXPECT_EQ(label->font().pixelSize(), 24);
      lines.push_back({label->y(), plat::DecodeCP932(label->Caption())});
    }
    const QRect m = main_->frameGeometry(), v = victory_->frameGeometry();
    centred = v.left() == m.left() + (m.width() - v.width()) / 2 && v.top() == m.top() + (m.height() - v.height()) / 2;
    victory_->close();
  });
  main_->N6Click();
  const std::vector<std::pair<int, std::string>> expected = {
      {16, "赤鴉軍勝利条件"},
      {64, "へクス(3,12)を占領すれば完全勝利"},
      {104, "25ターンまでに勝利得点6点を獲得すれば限定的勝利"},
      {144, "赤鴉軍は4ターンまで常に補給下"},
      {184, "へクス(29,12)から道路沿いに２へクスまで敵ZOCに\r邪魔されないへクスが補給下"},
      {256, "白鷺軍勝利条件"},
      {312, "上記赤鴉軍勝利条件を阻止すれば勝利"},
      {360, "へクス(0,5)から道路沿いに２へクスまで敵ZOCに\r邪魔されないへクスが補給下"},
  };
  // Fatal because the loop indexes both lists; it also stops here if the timer never ran and no
  // label was read.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].top, expected[i].first);
    EXPECT_EQ(lines[i].text, expected[i].second);
  }
  EXPECT_TRUE(centred);
  // Label7's caption holds a "\r", which must break the line and make the label taller than the
  // one-line Label6.
  EXPECT_GT(victory_->Label7->height(), victory_->Label6->height()) << "two lines";
  EXPECT_FALSE(victory_->isVisible());
}

}  // namespace
