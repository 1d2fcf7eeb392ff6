// The typing box offscreen on the tests' clock: the cell layout, the grid geometry, paging forward
// and back, the end of the text with and without a click, the wait cursor, a click made while
// characters are typed, and the end of a flow when its window closes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/windows/controls/SerifBoxs.h"
#include "platform/core/Text.h"
#include "platform/qt/Forms.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace {

using Cells = std::vector<std::string>;

class SerifBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    form_ = std::make_unique<plat::TForm>();
    form_->SetClientSize(800, 200);
    // The ending window's box: 50 characters by 8 lines.
    box_ = new TSerifBox(form_->Client(), 0, 0, 790, 150);
    box_->HorizontalSpace = 16;
    box_->VerticalSpace = 10;
    box_->Clock = &clock_;
    // White letters on black.
    box_->OnPaint = [this] {
      box_->Canvas().FillRect(plat::Rect(0, 0, 790, 150), plat::clBlack);
      box_->CanvasFontColor = plat::clWhite;
    };
    form_->ShowOnScreen();
  }

  // The cells 1..CellCount after a flow of lines that needs no click.
  Cells LayOut(const std::vector<std::string>& lines) {
    box_->Lines.Strings = lines;
    box_->AutoStop = true;
    box_->Flow(false);
    Cells cells;
    for (int i = 1; i <= box_->CellCount(); ++i) cells.emplace_back(box_->Cell(i).Text());
    return cells;
  }

  // Whether anything is written in cell i's square.
  bool Inked(int i) {
    const QPoint at = box_->CellPos(i);
    for (int y = at.y(); y < at.y() + box_->TextHeight; ++y)
      for (int x = at.x(); x < at.x() + box_->TextWidth; ++x)
        if (box_->Canvas().Pixel(x, y) != plat::clBlack) return true;
    return false;
  }


  // A flow that waits for ever fails its test instead of hanging it.
  testsupport::TDeadline deadline_{60};
  testsupport::TFakeClock clock_;
  std::unique_ptr<plat::TForm> form_;
  TSerifBox* box_ = nullptr;
};

Cells Blanks(int n) { return Cells(static_cast<std::size_t>(n), " "); }
Cells Repeat(const std::string& cell, int n) { return Cells(static_cast<std::size_t>(n), cell); }
Cells operator+(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(SerifBoxTest, TheTextIsLaidOutCellByCell) {
  const std::string a49(49, 'A'), a = SJ("あ"), kana = "\xb1";  // ｱ, half-width
  const struct {
    const char* what;
    std::vector<std::string> lines;
    Cells cells;
  } cases[] = {
      {"a line end blanks the rest of its line", {"AB"}, Cells{"A", "B"} + Blanks(48)},
      {"a line end on the last column blanks that cell and the next line", {a49},
       Repeat("A", 49) + Blanks(51)},
      {"a double-byte character takes one cell, on the last column too", {a49 + a},
       Repeat("A", 49) + Cells{a} + Blanks(50)},
      {"half-width kana take one cell each", {kana + kana}, Cells{kana, kana} + Blanks(48)},
      {"a lone lead byte takes the line end's CR as its pair", {"A\x82", "B"},
       Cells{"A", "\x82\r", "B"} + Blanks(47)},
      {"zero bytes and line feeds take no cell", {std::string("A\0B\nC", 5)}, Cells{"A", "B", "C"} + Blanks(47)},
      {"an empty line is a blank line", {"A", "", "B"}, Cells{"A"} + Blanks(99) + Cells{"B"} + Blanks(49)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LayOut(c.lines), c.cells);
  }
}

TEST_F(SerifBoxTest, NoMoreThanMaxCellsAreLaidOut) {
  box_->ShowWaitCursor = false;
  box_->OnIdle = [this] { box_->PageChange(); };
  LayOut({std::string(TSerifBox::MaxCells + 5, 'A')});
  EXPECT_EQ(box_->CellCount(), TSerifBox::MaxCells);
  EXPECT_EQ(box_->Cell(TSerifBox::MaxCells).Text(), "A");
  // A line end just below the cap blanks the cells up to the cap and no further.
  LayOut({std::string(TSerifBox::MaxCells - 1, 'A')});
  EXPECT_EQ(box_->CellCount(), TSerifBox::MaxCells);
  EXPECT_EQ(box_->Cell(TSerifBox::MaxCells - 1).Text(), "A");
  EXPECT_EQ(box_->Cell(TSerifBox::MaxCells).Text(), " ");
}

TEST_F(SerifBoxTest, TrailBytesAreCountedBackFromTheirIndex) {
  const struct {
    std::string s;
    int index;
    bool trail;
  } cases[] = {
      {"AB", 1, false},           {"AB", 2, false},           {"\x82\xa0", 2, true},
      {"A\x82\xa0", 3, true},     {"A\x82\xa0", 2, false},    {"\x82\x82\x82", 3, false},
      {"\x82\x82\x82\x82", 4, true}, {"\xb1\xb1", 2, false},  {"\x82\xa0" "A", 3, false},
  };
  for (const auto& c : cases) EXPECT_EQ(TSerifBox::IsTrailByte(c.s, c.index), c.trail) << c.index;
  for (int index : {0, 3}) {
    try {
      TSerifBox::IsTrailByte("AB", index);
      ADD_FAILURE() << "no exception for " << index;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Illegal Index");
    }
  }
}

TEST_F(SerifBoxTest, CellsSitOnTheirGridAndTheCursorRightOfThePagesLastCell) {
  EXPECT_EQ(box_->CharsPerLine(), 50);
  EXPECT_EQ(box_->LinesPerPage(), 8);
  EXPECT_EQ(box_->CharsPerPage(), 400);
  const struct {
    int cell, column, row, x, y;
  } cases[] = {
      {1, 1, 1, 16, 10},   {50, 50, 1, 751, 10},  {51, 1, 2, 16, 25},   {399, 49, 8, 736, 115},
      {400, 50, 8, 751, 115}, {401, 1, 1, 16, 10}, {1050, 50, 5, 751, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(box_->CellOf(c.cell).Column, c.column);
    EXPECT_EQ(box_->CellOf(c.cell).Row, c.row);
    EXPECT_EQ(box_->CellPos(c.cell), QPoint(c.x, c.y));
  }
  const plat::TRect r = box_->WaitCursorRect();
  EXPECT_EQ((std::vector{r.Left, r.Top, r.Right, r.Bottom}), (std::vector{766, 115, 781, 130}));

  // Cells wider than high: the square is TextWidth a side, bottom-aligned with the line.
  box_->TextWidth = 10;
  box_->TextHeight = 20;
  EXPECT_EQ(box_->CharsPerLine(), 75);
  EXPECT_EQ(box_->LinesPerPage(), 6);
  const plat::TRect tall = box_->WaitCursorRect();
  EXPECT_EQ((std::vector{tall.Left, tall.Top, tall.Right, tall.Bottom}), (std::vector{766, 120, 776, 130}));

  // A box too small for one whole cell still holds one; a cell width of 0 divides nothing.
  TSerifBox tiny(form_->Client(), 0, 0, 20, 12);
  EXPECT_EQ(tiny.CharsPerLine(), 1);
  EXPECT_EQ(tiny.LinesPerPage(), 1);
  tiny.TextWidth = 0;
  tiny.TextHeight = 0;
  EXPECT_EQ(tiny.CharsPerLine(), 10);
  EXPECT_EQ(tiny.LinesPerPage(), 2);
}

TEST_F(SerifBoxTest, PagesTurnForwardAndBackAsTheOwnerAnswers) {
  // 1000 characters and the line end's blanks: cells 1..1050 on three pages.
  box_->Lines.Strings = {std::string(1000, 'A')};
  std::vector<TPageDirection> answers = {TPageDirection::NextPage, TPageDirection::PreviousPage,
                                         TPageDirection::NextPage, TPageDirection::NextPage, TPageDirection::NextPage};
  std::vector<std::pair<int, int>> waitedOn;
  std::vector<bool> freshPage;
  int typed = 0, ended = 0;
  box_->OnPageChange = [&](TPageDirection& d) {
    d = answers.front();
    answers.erase(answers.begin());
  };
  box_->OnFlowText = [&] {
    // The first character of a page is written on a page with nothing else on it.
    if (box_->CurrentCell() == box_->PageFirst()) freshPage.push_back(!Inked(box_->PageFirst() + 1));
    ++typed;
  };
  box_->OnIdle = [&] {
    waitedOn.emplace_back(box_->PageFirst(), box_->PageLast());
    box_->PageChange();
  };
  box_->OnFlowEnd = [&] { ++ended; };
  box_->Flow(false);

  const std::vector<std::pair<int, int>> pages = {{1, 400}, {401, 800}, {1, 400}, {401, 800}, {801, 1050}};
  EXPECT_EQ(waitedOn, pages);
  EXPECT_EQ(freshPage, std::vector<bool>(5, true));
  EXPECT_EQ(answers.size(), 0u);
  // Every character typed with its delay (the blanks skipped), one blink on each page.
  EXPECT_EQ(typed, 400 + 400 + 400 + 400 + 200);
  EXPECT_EQ(clock_.Count(false), typed);
  EXPECT_EQ(clock_.Count(true), 5);
  EXPECT_EQ(clock_.now, typed * 50u + 5 * TSerifBox::BlinkTime);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(box_->Stopped());
  EXPECT_EQ(box_->CurrentCell(), 1050);
  EXPECT_EQ(box_->PageLast(), 1050);
  // The last page shows its characters and not the first page's.
  EXPECT_TRUE(Inked(801));
  EXPECT_TRUE(Inked(1000));
  EXPECT_FALSE(Inked(1001));
  // Going back from the first page types the first page again.
  answers = {TPageDirection::PreviousPage, TPageDirection::NextPage, TPageDirection::NextPage,
             TPageDirection::NextPage};
  waitedOn.clear();
  box_->Flow(false);
  EXPECT_EQ(waitedOn, (std::vector<std::pair<int, int>>{{1, 400}, {1, 400}, {401, 800}, {801, 1050}}));
}

TEST_F(SerifBoxTest, EveryCharacterIsWrittenOnceAsItIsTyped) {
  // The repaint that opens a page shows the cell about to be typed; typing it again would ink
  // an antialiased letter twice, brighter than its neighbours.
  box_->Lines.Strings = {std::string(402, 'A')};
  box_->OnIdle = [this] { box_->PageChange(); };
  const auto square = [this](int i) {
    std::vector<plat::TColor> pixels;
    const QPoint at = box_->CellPos(i);
    for (int y = at.y(); y < at.y() + box_->TextHeight; ++y)
      for (int x = at.x(); x < at.x() + box_->TextWidth; ++x) pixels.push_back(box_->Canvas().Pixel(x, y));
    return pixels;
  };
  std::vector<int> compared;
  box_->OnFlowText = [&] {
    const int i = box_->CurrentCell();
    if (i != box_->PageFirst() + 1) return;
    compared.push_back(i);
    EXPECT_TRUE(square(i - 1) == square(i)) << "cell " << i - 1 << " against " << i;
  };
  box_->Flow(false);
  EXPECT_EQ(compared, (std::vector<int>{2, 402}));
}

TEST_F(SerifBoxTest, TheEndOfTheTextWaitsForAClickUnlessAutoStop) {
  for (bool autoStop : {true, false}) {
    SCOPED_TRACE(autoStop);
    clock_.waits.clear();
    box_->AutoStop = autoStop;
    box_->Lines.Strings = {"AB"};
    const plat::TRect r = box_->WaitCursorRect();
    const int middle = (r.Left + r.Right) / 2;
    // The cursor's two phases, as seen during each blink.
    std::vector<std::pair<bool, bool>> dots;
    clock_.onWait = [&](const testsupport::TFakeClock::TWait& w) {
      if (w.Pumped)
        dots.emplace_back(box_->Canvas().Pixel(middle, r.Top + 2) == plat::clWhite,
                          box_->Canvas().Pixel(middle, r.Bottom - 3) == plat::clWhite);
    };
    int idles = 0, ended = 0;
    box_->OnIdle = [&] {
      if (++idles == 3) box_->PageChange();
    };
    box_->OnFlowEnd = [&] { ++ended; };
    box_->Flow(false);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(box_->Stopped());
    EXPECT_FALSE(box_->Waiting());
    EXPECT_EQ(clock_.Count(false), 2) << "A and B, the blanks skipped";
    if (autoStop) {
      EXPECT_EQ(idles, 0);
      EXPECT_TRUE(dots.empty());
    } else {
      // A full dot, then one flattened into the lower half, then full again; 150 ms each.
      EXPECT_EQ(idles, 3);
      EXPECT_EQ(dots, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}, {true, true}}));
      EXPECT_EQ(clock_.Count(true), 3);
      EXPECT_EQ(clock_.waits.back().Ms, TSerifBox::BlinkTime);
    }
    // Nothing of the cursor stays behind.
    EXPECT_EQ(box_->Canvas().Pixel(middle, r.Bottom - 3), plat::clBlack);
    EXPECT_TRUE(Inked(2));
    clock_.onWait = nullptr;
  }
}

TEST_F(SerifBoxTest, BlanksAreWaitedOnWhenNotSkipped) {
  box_->SpaceSkip = false;
  LayOut({"AB"});
  EXPECT_EQ(clock_.Count(false), 50);
  EXPECT_EQ(clock_.now, 50u * 50);
}

TEST_F(SerifBoxTest, AClickWhileCharactersAreTypedEndsTheWaitAfterItsFirstBlink) {
  box_->Lines.Strings = {"ABCDEFGH"};
  int clicks = 0, clickedAtBlink = -1, idles = 0;
  box_->OnClick = [&] {
    ++clicks;
    clickedAtBlink = clock_.Count(true);
    box_->PageChange();
  };
  box_->OnFlowText = [&] {
    if (box_->CurrentCell() == 3) testsupport::PostClick(box_, QPoint(100, 50));
  };
  box_->OnIdle = [&] { ++idles; };
  box_->Flow(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickedAtBlink, 1) << "the click stays queued while the characters are typed";
  EXPECT_EQ(idles, 1);
  EXPECT_EQ(clock_.Count(false), 8);
  EXPECT_TRUE(box_->Stopped());
}

TEST_F(SerifBoxTest, AnEmptyTextReturnsAtOnceAndClearLeavesTheFlowAlone) {
  int started = 0;
  box_->OnFlowStart = [&] { ++started; };
  box_->Flow(false);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(clock_.waits.empty());
  EXPECT_TRUE(box_->Stopped());

  LayOut({"AB"});
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(Inked(1));
  box_->Clear();
  EXPECT_EQ(box_->CellCount(), 0);
  EXPECT_EQ(box_->PageFirst(), 0);
  EXPECT_EQ(box_->Cell(1).Text(), "");
  EXPECT_FALSE(Inked(1)) << "repainted without its cells";

  // A Clear during a page wait empties the grid; the flow goes on and ends at the click.
  box_->AutoStop = false;
  box_->Lines.Strings = {"AB"};
  box_->OnIdle = [&] {
    box_->Clear();
    box_->PageChange();
  };
  box_->Flow(false);
  EXPECT_TRUE(box_->Stopped());
  EXPECT_EQ(box_->CellCount(), 0);
}

TEST_F(SerifBoxTest, TheFlowEndsWhenItsWindowCloses) {
  box_->Lines.Strings = {std::string(1000, 'A')};
  int idles = 0, typed = 0;
  box_->OnFlowText = [&] { ++typed; };
  box_->OnIdle = [&] {
    if (++idles == 2) form_->close();
  };
  box_->Flow(false);
  EXPECT_EQ(idles, 2);
  EXPECT_EQ(typed, 400) << "no page after the first";
  EXPECT_TRUE(box_->Stopped());
  EXPECT_FALSE(box_->Waiting());
}

}  // namespace
