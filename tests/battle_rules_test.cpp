// The battle window's rules without a window: the message line's reveal, the side panels and the
// local view by their pixels, the arrow offsets, the reinforcement buttons, the fallen commanders
// and the castles that fall or surrender.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/Busy.h"
#include "game/battle/FallenCommanders.h"
#include "game/rules/Header.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/MapPictures.h"
#include "support/ScriptedDraws.h"
#include "support/ScriptedUi.h"

using plat::RGB;
using plat::TBitmap;
using plat::TColor;
using testsupport::PlainChipColour;

namespace {

// ---- The message line ----

TEST(BattleMessageLine, RevealsWholeCharactersOnlyAndShowsACarriageReturnAsASpace) {
  // Counts in the cases below are bytes, not characters, so each text is built from bytes whose
  // positions matter: a cut may fall between the two bytes of a Japanese character.
  const std::string ascii = "abcdefghij";
  const std::string kanji = SJ("戦闘");         // 90 ED 93 AC
  const std::string trail5C = SJ("表示");       // 95 5C 8E A6: a trail byte that reads as '\' alone
  // Here the byte 5C occurs twice in a row: first as the trail byte of the two-byte character,
  // then as a real backslash. A scan that does not step over whole characters would mix them up.
  const std::string mixed = "A" + SJ("ソ") + "\\";  // 41 83 5C 5C
  const std::string arrival = SJ("隊") + "\r" + "B";
  // The cases with this text mean nothing unless its second byte really is 5C, so the test stops
  // here if the conversion gives other bytes.
  ASSERT_EQ(trail5C.substr(0, 2), "\x95\x5C");
  struct Case {
    // A reference, so the strings above must outlive the table; a temporary in a case would
    // dangle.
    const std::string& text;
    int count;
    std::string shown;
  };
  // A count that ends inside a character drops that character: three bytes of the four in the
  // second text show the first character alone. In the mixed text, two bytes end on a lead byte
  // and show "A", and three complete the character. Zero and negative counts show nothing; counts
  // past the end show the whole text.
  const Case cases[] = {
      {ascii, -1, ""},           {ascii, 0, ""},
      {ascii, 1, "a"},           {ascii, 3, "abc"},
      {ascii, 10, ascii},        {ascii, 11, ascii},
      {ascii, 1000, ascii},      {kanji, 1, ""},
      {kanji, 2, SJ("戦")},      {kanji, 3, SJ("戦")},
      {kanji, 4, kanji},         {trail5C, 1, ""},
      {trail5C, 2, SJ("表")},    {trail5C, 3, SJ("表")},
      {trail5C, 4, trail5C},     {mixed, 2, "A"},
      {mixed, 3, "A" + SJ("ソ")}, {mixed, 4, mixed},
      {arrival, 3, SJ("隊") + " "}, {arrival, 4, SJ("隊") + " B"},
  };
  for (const Case& c : cases) {
    // The texts are CP932 bytes, so they are decoded to make the trace readable when a case fails.
    SCOPED_TRACE(plat::DecodeCP932(c.text) + " after " + std::to_string(c.count));
    EXPECT_EQ(MessageLineText(c.text, c.count), c.shown);
  }
}

// ---- The battle's pictures ----

class BattleViewTest : public ::testing::Test {
protected:
  // A colour set apart from the plain chips, the grey of the panels and black, so one pixel is
  // enough to tell whether an icon was drawn there.
  static constexpr TColor kIcon = RGB(250, 20, 20);
  void SetUp() override {
    testsupport::ResetGameState();
    testsupport::InstallPlainMapPictures();
    // One terrain everywhere gives the whole map one chip colour; a test then changes single cells
    // to recognise them in the picture.
    for (auto& column : HexMap)
      for (auto& cell : column) cell.Terrain = 1;
    for (auto& column : NotReachable)
      for (auto& v : column) v = 1;
    NextCityIndex = 1;
    PlayerSide = 0;
    ComputerSide = 1;
    ActiveSide = 1;
    // Icon 0: a 10 x 10 square at (20, 20) on the transparent colour.
    TBitmap icon(60, 60, testsupport::kKeyColour);
    // The square fills columns and rows 20 to 29 of the icon. An icon drawn at (5, 5) of a tile
    // therefore shows its colour at 25 to 34, and the tests probe the pixels on both sides of such
    // edges.
    icon.FillRect(plat::Rect(20, 20, 30, 30), kIcon);
    ImageList1.AddMasked(icon, testsupport::kKeyColour);
    SetBattleUi(&battleUi_);
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // Both icon indexes point at image 0, so a unit looks the same whether it is drawn as ready or
  // as moved. Tests that need a missing image overwrite the index that applies.
  TUnitRecord& PutUnit(int slot, int side, int x, int y) {
    TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
    u.CanMove = u.CanAttack = 1;
    u.ReadyIcon = u.MovedIcon = 0;
    return u;
  }

  testsupport::TScriptedBattleUi battleUi_;
};

TEST_F(BattleViewTest, TheLocalViewShowsTheHexesAroundTheBattleWithTheStacksFivePixelsLower) {
  HexMap[10][10].Terrain = 2;
  HexMap[15][10].Terrain = 3;  // five columns away: composed
  PutUnit(4, 0, 10, 10);
  PutUnit(5, 1, 10, 10);
  PutUnit(6, 1, 9, 9);
  // The ready icon is still image 0, so an empty tile (9, 9) further down also shows that a unit
  // which cannot attack is drawn with its moved icon.
  Units[6].CanAttack = 0;
  Units[6].MovedIcon = 7;  // no such image: draws nothing
  // Copied before the refresh, since the check at the end compares the whole main map picture with
  // it.
  const TBitmap mapBefore = MapBitmap;

  RefreshBattleView(TPoint{10, 10});

  // The view shows (505, 280)-(805, 640) of the battle's picture: hex (10, 10) at (95, 160).
  ASSERT_EQ(BattleViewPicture.Width(), BattleViewWidth);
  ASSERT_EQ(BattleViewPicture.Height(), BattleViewHeight);
  // Turns a map hex and an offset inside its tile into a pixel of the view. Columns are 60 apart,
  // rows 44, and odd rows are shifted right by 29: hex (9, 9) starts at 540 + 29 - 505 = 64 across
  // and 396 - 280 = 116 down.
  auto tile = [](int X, int Y, int x, int y) {
    return BattleViewPicture.Pixel(X * 60 + (Y % 2 ? 29 : 0) - 505 + x, Y * 44 - 280 + y);
  };
  // Column 45 lies to the right of the icon squares, which end at 34, so the ground of the battle
  // hex shows in spite of the stack.
  EXPECT_EQ(tile(10, 10, 45, 30), PlainChipColour(2));
  EXPECT_EQ(tile(11, 10, 30, 30), PlainChipColour(1));
  EXPECT_EQ(tile(10, 8, 30, 30), PlainChipColour(1));
  EXPECT_EQ(tile(12, 10, 30, 30), PlainChipColour(1));
  EXPECT_EQ(tile(8, 10, 30, 30), PlainChipColour(1));
  // The stack: slot 4 on top at the tile origin + 5, slot 5 four pixels lower underneath.
  EXPECT_EQ(tile(10, 10, 25, 25), kIcon);
  EXPECT_EQ(tile(10, 10, 25, 24), PlainChipColour(2)) << "5 pixels lower than on the main map";
  // The second unit's square covers rows 29 to 38. The upper one ends at row 34, so row 38 can
  // only come from the unit underneath, and row 39 is ground again.
  EXPECT_EQ(tile(10, 10, 25, 38), kIcon) << "the second unit 4 pixels lower";
  EXPECT_EQ(tile(10, 10, 25, 39), PlainChipColour(2));
  EXPECT_EQ(tile(9, 9, 25, 30), PlainChipColour(1)) << "an icon without an image draws nothing";
  // The battle's own picture holds the cells at their map positions, five columns out.
  EXPECT_EQ(BattleMapBitmap.Pixel(15 * 60 + 30, 10 * 44 + 30), PlainChipColour(3));
  EXPECT_EQ(BattleMapBitmap.Pixel(16 * 60 + 30, 10 * 44 + 30), plat::clBlack) << "six columns out: not composed";
  EXPECT_EQ(BattleMapBitmap.Pixel(10 * 60 + 30, 16 * 44 + 30), plat::clBlack) << "six rows out: not composed";
  // Nothing of the battle reaches the main map's picture.
  EXPECT_TRUE(MapBitmap == mapBefore);
  EXPECT_GT(battleUi_.pictureShows, 0);
}

TEST_F(BattleViewTest, NearTheMapsEdgeTheViewIsBlackWhereItLiesOutsideTheMapPicture) {
  // Hex (1, 3): the view's rectangle starts at (-35, -28).
  RefreshBattleView(TPoint{1, 3});
  // The rectangle's start leaves out the shift of odd rows: 60 - 95 = -35 and 132 - 160 = -28.
  // View column 35 is thus column 0 of the map picture, and column 34 is the last one outside it.
  EXPECT_EQ(BattleViewPicture.Pixel(34, 146), plat::clBlack);
  EXPECT_EQ(BattleViewPicture.Pixel(35 + 30, 146), PlainChipColour(1)) << "hex (0, 2)";
  // The same edge from above: view row 27 is map row -1, and row 28 is map row 0.
  EXPECT_EQ(BattleViewPicture.Pixel(65, 27), plat::clBlack);
  EXPECT_EQ(BattleViewPicture.Pixel(65, 28), PlainChipColour(1)) << "the top of hex (0, 0)";
  // Black again after a view that had colour there.
  RefreshBattleView(TPoint{5, 5});
  ASSERT_NE(BattleViewPicture.Pixel(10, 10), plat::clBlack);
  // Around hex (0, 0) the rectangle starts at (-95, -160), so pixel (10, 10) lies off the map and
  // must lose the colour left by the previous view.
  ShowBattleView(0, 0);
  EXPECT_EQ(BattleViewPicture.Pixel(10, 10), plat::clBlack);
}

TEST_F(BattleViewTest, RenderBattleMapBlackensTheViewWithoutCopying) {
  RefreshBattleView(TPoint{5, 5});
  ASSERT_NE(BattleViewPicture.Pixel(150, 190), plat::clBlack);
  RenderBattleMap(12, 12);
  // Composing the battle's picture and copying it into the view are separate steps: after the
  // first the view is black although the picture already holds hex (12, 12), and RenderBattleView
  // fills it.
  EXPECT_EQ(BattleViewPicture.Pixel(150, 190), plat::clBlack);
  EXPECT_EQ(BattleMapBitmap.Pixel(12 * 60 + 30, 12 * 44 + 30), PlainChipColour(1));
  RenderBattleView(12, 12);
  EXPECT_EQ(BattleViewPicture.Pixel(95 + 30, 160 + 30), PlainChipColour(1));
}

TEST_F(BattleViewTest, UnitIconsLandInThePanelTheFlagAndTheSideChoose) {
  ClearSidePanels();
  const TColor grey = RGB(128, 128, 128);
  ASSERT_EQ(AttackerPanelPicture.Width(), 161);
  ASSERT_EQ(AttackerPanelPicture.Height(), 361);
  ASSERT_EQ(DefenderPanelPicture.Height(), 377);
  // The bottom right pixel of each panel, to show that clearing reaches the last column and row.
  EXPECT_EQ(AttackerPanelPicture.Pixel(160, 360), grey);
  EXPECT_EQ(DefenderPanelPicture.Pixel(160, 376), grey);
  struct Case {
    int side;
    bool flag;
    bool attackerPanel;
  };
  // With the flag set, side 0 goes to the attackers' panel; without it, side 1 does. The other two
  // combinations go to the defenders' panel.
  const Case cases[] = {{0, true, true}, {1, false, true}, {1, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + (c.flag ? " flag" : " no flag"));
    // Cleared for each case, or the square of an earlier case would still stand in the panel that
    // must stay grey.
    ClearSidePanels();
    PutUnit(3, c.side, 0, 0);
    // Slot 4: column 1, row 1, at (55, 50); the square lies 20 pixels in.
    DrawUnitIcon(4, 3, c.flag);
    const TBitmap& drawn = c.attackerPanel ? AttackerPanelPicture : DefenderPanelPicture;
    const TBitmap& other = c.attackerPanel ? DefenderPanelPicture : AttackerPanelPicture;
    // 55 + 20 = 75 and 50 + 20 = 70 is the first pixel of the square. The grey neighbours to the
    // left and above pin its place exactly.
    EXPECT_EQ(drawn.Pixel(75, 70), kIcon);
    EXPECT_EQ(drawn.Pixel(74, 70), grey);
    EXPECT_EQ(drawn.Pixel(75, 69), grey);
    EXPECT_EQ(other.Pixel(75, 70), grey);
  }
  // An icon index without an image draws nothing.
  ClearSidePanels();
  Units[3].ReadyIcon = 9;
  DrawUnitIcon(0, 3, false);
  EXPECT_EQ(AttackerPanelPicture.Pixel(25, 20), grey);
}

TEST(BattleArrows, TheOffsetsOfTheSixDirectionsAndNoneForOthers) {
  // Row 0 only fills the place of direction 0, so that a direction can serve directly as the
  // index.
  const std::int32_t expected[7][2] = {{99, 99}, {4, 18}, {0, 13}, {4, 4}, {17, 4}, {22, 13}, {17, 18}};
  for (int dir = -1; dir <= 8; ++dir) {
    SCOPED_TRACE(dir);
    // 99 is none of the expected offsets, so finding it afterwards means that the call left both
    // variables unwritten.
    std::int32_t dx = 99, dy = 99;
    ArrowOffset(dir, dx, dy);
    // Also guards the table: for -1, 0, 7 and 8 the conditional expressions below do not index it.
    const bool known = dir >= 1 && dir <= 6;
    EXPECT_EQ(dx, known ? expected[dir][0] : 99);
    EXPECT_EQ(dy, known ? expected[dir][1] : 99);
  }
}

// ---- The waits and the reinforcement buttons ----

TEST(BattleWaits, MessagesAndTheChoiceWaitWithTheGameBusyAndAChoiceWithoutAnswerIsARefusal) {
  testsupport::ResetGameState();
  testsupport::TScriptedBattleUi battle;
  SetBattleUi(&battle);
  ShowBattleMessage(SJ("戦闘終了"));
  EXPECT_EQ(battle.Messages(), std::vector<std::string>{"戦闘終了"});
  // No message arrived while the game was idle, and the busy state has ended once the wait
  // returns.
  EXPECT_EQ(battle.messagesWhileIdle, 0);
  EXPECT_FALSE(GameBusy());

  CandidateCount = 2;
  Candidates[0] = 17;
  Candidates[1] = 23;
  // The scripted answers are rows of the candidate list: the first wait takes row 1, which is unit
  // 23, the second gets -1 as a refusal, and the third finds no answer left.
  battle.reinforcementAnswers = {1, -1};
  // 0 stands for undecided, 1 for a chosen candidate and 2 for a refusal. It is put back to 0
  // before each wait, or the result of the last wait could pass for the new one.
  ReinforcementChoice = 0;
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 1);
  EXPECT_EQ(ChosenCandidate, 23);
  ReinforcementChoice = 0;
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 2);
  ReinforcementChoice = 0;
  WaitForReinforcementChoice();  // no answer: the window closed meanwhile
  EXPECT_EQ(ReinforcementChoice, 2);
  // No window at all: the wait returns as a refusal too.
  SetBattleUi(nullptr);
  ReinforcementChoice = 0;
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 2);

  // 援軍選択 with no row selected, or a row past the list, does nothing.
  ReinforcementChoice = 0;
  // A value that is not among the candidates, so a wrongly accepted row would show. With two
  // candidates, row 2 is the first one past the list.
  ChosenCandidate = 5;
  ChooseReinforcement(-1);
  ChooseReinforcement(2);
  EXPECT_EQ(ReinforcementChoice, 0);
  EXPECT_EQ(ChosenCandidate, 5);
  ChooseReinforcement(0);
  EXPECT_EQ(ReinforcementChoice, 1);
  EXPECT_EQ(ChosenCandidate, 17);
  RefuseReinforcement();
  EXPECT_EQ(ReinforcementChoice, 2);
  testsupport::ResetGameState();
}

// ---- Fallen commanders ----

class FallenCommandersTest : public ::testing::Test {
protected:
  // The tests also call this themselves between cases, so it has to restore everything a case may
  // have changed, including the log and the counters of the scripted windows.
  void SetUp() override {
    testsupport::ResetGameState();
    log_.clear();
    battle_.messagesWhileIdle = battle_.pictureShows = 0;
    SetGameUi(&ui_);
    SetBattleUi(&battle_);
    // Cuts every unit loose first, so that the links made below are the only ones in the tree.
    for (TUnitRecord& u : Units) u.Superior = -1;
    // Return turns are counted from here: a die of 4 brings the unit back on turn 9.
    Turn = 5;
    ComputerSide = 1;
    PlayerSide = 0;
    // The two sources differ in both coordinates, so a returning unit's place tells whose source
    // was used.
    SupplySource[0] = {2, 3};
    SupplySource[1] = {27, 26};
    // Unit 5, just destroyed: a corps commander under 9 with subordinates 6 and 7.
    TUnitRecord& u = Units[5];
    // CheckCommanderKilled acts on units that are off the map; with 1 here it would leave the unit
    // and its tree alone.
    u.OnMap = 0;
    u.Superior = 9;
    u.Subordinates[0] = 6;
    u.Subordinates[1] = 7;
    u.SubordinateCount = 2;
    // The maxima are not multiples of 3, so the return with a third of them also tests the
    // rounding: 10 gives 3 and 25 gives 8.
    u.MaxSteps = 10;
    u.Steps = 0;
    u.MaxStrength = 25;
    u.Strength = 0;
    u.ActionPointsMax = 8;
    u.ActionPoints = 1;
    u.TargetX = 3;
    u.TargetY = 4;
    u.ArrivalTurn = 0;
    u.X = u.Y = 12;
    u.CommanderName = SJ("村井");
    Units[6].Superior = Units[7].Superior = 5;
    // Unit 5 stands in the middle of its superior's list, so taking it out must move unit 8 one
    // place forward and empty the last counted place.
    Units[9].Subordinates[0] = 4;
    Units[9].Subordinates[1] = 5;
    Units[9].Subordinates[2] = 8;
    Units[9].SubordinateCount = 3;
  }
  void TearDown() override { testsupport::ResetGameState(); }

  // Must be declared before the two scripted windows, which are initialised with it. Both write to
  // this one log, so a test can check the order of entries across them.
  testsupport::TLog log_;
  testsupport::TScriptedUi ui_{log_};
  testsupport::TScriptedBattleUi battle_{log_};
};

TEST_F(FallenCommandersTest, EachDieEitherKillsTheCommanderOrSchedulesAWeakReturnAtTheSupplySource) {
  for (int side = 0; side <= 1; ++side)
    for (int die = 1; die <= 6; ++die) {
      SCOPED_TRACE("side " + std::to_string(side) + " die " + std::to_string(die));
      SetUp();
      Units[5].Side = static_cast<std::uint8_t>(side);
      testsupport::TScriptedDraws dice;
      dice.Dice({die});
      CheckCommanderKilled(5);

      const TUnitRecord& u = Units[5];
      EXPECT_EQ(dice.asked, std::vector<int>{6}) << "ComputerSide 1: one draw";
      // The tree is cleaned either way.
      EXPECT_EQ(Units[6].Superior, -1);
      EXPECT_EQ(Units[7].Superior, -1);
      EXPECT_EQ(u.SubordinateCount, 0);
      EXPECT_EQ(u.Subordinates[0], -1);
      EXPECT_EQ(u.Subordinates[1], -1);
      EXPECT_EQ(Units[9].SubordinateCount, 2);
      EXPECT_EQ(Units[9].Subordinates[0], 4);
      EXPECT_EQ(Units[9].Subordinates[1], 8);
      EXPECT_EQ(Units[9].Subordinates[2], -1);
      EXPECT_EQ(u.TargetX, -1);
      EXPECT_EQ(u.TargetY, -1);
      EXPECT_EQ(u.OnMap, 0);
      // A 3 kills the commander. The unit keeps its zero steps and strength and its old place, and
      // no return is scheduled, but the tree and the target have been cleaned as for the other
      // dice.
      if (die == 3) {
        EXPECT_EQ(log_, std::vector<std::string>{"confirm 討ち取りチェック|村井は討ち取られました"});
        EXPECT_EQ(u.ArrivalTurn, 0);
        EXPECT_EQ(u.Steps, 0);
        EXPECT_EQ(u.Strength, 0);
        EXPECT_EQ(u.ActionPoints, 1);
        EXPECT_EQ(u.X, 12);
        EXPECT_EQ(u.Superior, 9) << "kept as it was";
      } else {
        EXPECT_TRUE(log_.empty());
        // The die itself is the delay: 1 returns on turn 6 and 6 on turn 11.
        EXPECT_EQ(u.ArrivalTurn, 5 + die);
        // The returning unit belongs to no corps any more, whereas a killed commander's record
        // still names unit 9.
        EXPECT_EQ(u.Superior, -1);
        EXPECT_EQ(u.Steps, 3);
        EXPECT_EQ(u.Strength, 8) << "Round(8.33)";
        EXPECT_EQ(u.ActionPoints, 8);
        EXPECT_EQ(u.X, side == 1 ? 27 : 2);
        EXPECT_EQ(u.Y, side == 1 ? 26 : 3);
      }
    }
}

TEST_F(FallenCommandersTest, TheComputerOnSideZeroDrawsItsReturnAgainFromOneToThreeTurns) {
  struct Case {
    int computerSide, unitSide, extra;
    bool extraDraw;
  };
  // The second draw needs both the computer on side 0 and a unit of side 0. It replaces the die's
  // delay: an extra draw of 2 gives 5 + 2 + 1 = turn 8 instead of turn 11.
  const Case cases[] = {{0, 0, 0, true}, {0, 0, 2, true}, {0, 1, 0, false}, {1, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("computer " + std::to_string(c.computerSide) + " unit " + std::to_string(c.unitSide));
    SetUp();
    ComputerSide = c.computerSide;
    PlayerSide = 1 - c.computerSide;
    Units[5].Side = static_cast<std::uint8_t>(c.unitSide);
    testsupport::TScriptedDraws dice;
    dice.Dice({6});
    // Supplied in every case, so that a case without the second draw proves it by the list of
    // draws asked, not by a lack of numbers.
    dice.draws.push_back(c.extra);  // the extra draw
    CheckCommanderKilled(5);
    if (c.extraDraw) {
      EXPECT_EQ(dice.asked, (std::vector<int>{6, 3}));
      EXPECT_EQ(Units[5].ArrivalTurn, 5 + c.extra + 1);
    } else {
      EXPECT_EQ(dice.asked, std::vector<int>{6});
      EXPECT_EQ(Units[5].ArrivalTurn, 5 + 6);
    }
  }
  // A die of 3 ends before the extra draw.
  SetUp();
  ComputerSide = 0;
  Units[5].Side = 0;
  testsupport::TScriptedDraws dice;
  dice.Dice({3});
  CheckCommanderKilled(5);
  EXPECT_EQ(dice.asked, std::vector<int>{6});
}

TEST_F(FallenCommandersTest, SmallMaximaRoundToEvenThirdsAndUnitsOnTheMapAreLeftAlone) {
  // Each pair is a maximum and its rounded third: 0.33 gives 0, 0.67 gives 1, 1.33 gives 1 and
  // 1.67 gives 2. A third never ends in exactly one half, so the rule for ties plays no part.
  const int maxima[][2] = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {0, 0}};
  for (const auto& m : maxima) {
    SCOPED_TRACE(m[0]);
    SetUp();
    Units[5].MaxSteps = Units[5].MaxStrength = m[0];
    testsupport::TScriptedDraws dice;
    dice.Dice({1});
    CheckCommanderKilled(5);
    EXPECT_EQ(Units[5].Steps, m[1]);
    EXPECT_EQ(Units[5].Strength, m[1]);
    EXPECT_EQ(Units[5].ArrivalTurn, 6) << "a unit with no steps still returns";
  }
  SetUp();
  // A unit still on the map ends the check before the die is rolled and before any link is
  // touched, as the unchanged counts and the empty list of draws show.
  Units[5].OnMap = 1;
  const TUnitRecord before = Units[5];
  testsupport::TScriptedDraws dice;
  CheckCommanderKilled(5);
  EXPECT_TRUE(dice.asked.empty());
  EXPECT_EQ(Units[5].SubordinateCount, before.SubordinateCount);
  EXPECT_EQ(Units[6].Superior, 5);
  EXPECT_EQ(Units[9].SubordinateCount, 3);
}

TEST_F(FallenCommandersTest, LeavingTheSuperiorShiftsOnlyCountedEntriesAndSkipsTheEntryMovedForward) {
  // Twice in the list, one behind the other: the second moves into the place just tested.
  Units[9].Subordinates[0] = 5;
  Units[9].Subordinates[1] = 5;
  Units[9].Subordinates[2] = 8;
  Units[9].Subordinates[3] = 44;  // behind the count: not moved
  {
    testsupport::TScriptedDraws dice;
    dice.Dice({1});
    CheckCommanderKilled(5);
  }
  // From 5, 5, 8 the first match shifts the rest forward to 5, 8 and -1 and lowers the count to 2.
  // The scan then goes on at place 1, so the second 5, now at place 0, is not tested.
  EXPECT_EQ(Units[9].SubordinateCount, 2);
  EXPECT_EQ(Units[9].Subordinates[0], 5);
  EXPECT_EQ(Units[9].Subordinates[1], 8);
  EXPECT_EQ(Units[9].Subordinates[2], -1);
  EXPECT_EQ(Units[9].Subordinates[3], 44);

  // A full list of 21 with the unit last: its place is emptied, nothing beyond it is touched.
  SetUp();
  // The entries run from 20 upwards and none of them is 5, so the one written into the last place
  // below is the only match.
  for (int i = 0; i < MaxSubordinates; ++i) Units[9].Subordinates[i] = 20 + i;
  Units[9].Subordinates[MaxSubordinates - 1] = 5;
  Units[9].SubordinateCount = MaxSubordinates;
  const std::int32_t countAfter = Units[9].SubordinateCount - 1;
  // Watched as the field behind the list: a shift that read or wrote one entry too far at a full
  // list could change it.
  const std::int32_t nextField = Units[9].ActionAllowance;
  testsupport::TScriptedDraws dice;
  dice.Dice({1});
  CheckCommanderKilled(5);
  EXPECT_EQ(Units[9].SubordinateCount, countAfter);
  EXPECT_EQ(Units[9].Subordinates[MaxSubordinates - 1], -1);
  EXPECT_EQ(Units[9].Subordinates[MaxSubordinates - 2], 20 + MaxSubordinates - 2);
  EXPECT_EQ(Units[9].ActionAllowance, nextField);
}

// ---- Castles ----

class CastleTest : public FallenCommandersTest {
protected:
  void SetUp() override {
    // Has to come first, because it resets the game state and would wipe the castle set up below.
    FallenCommandersTest::SetUp();
    NextCityIndex = 2;
    TCityRecord& c = Cities[1];
    c.Name = SJ("白鷺城");
    c.X = 4;
    c.Y = 4;
    c.Side = 0;
    // Durability and strength both start below their maxima, so a test can tell which of them is
    // restored and which keeps its damage.
    c.Durability = 3;
    c.MaxDurability = 10;
    c.Strength = 2;
    c.MaxStrength = 20;
    c.Morale = 5;
    // The chip of a castle of side 0; its partner for side 1 is 9, and a change of owner within
    // this pair is worth one point.
    HexMap[4][4].Terrain = 8;
    VictoryPoints = 10;
  }
};

TEST_F(CastleTest, ACaptureRestoresTheCastleAndGivesItToTheAttackersUnlessItIsTheirsAlready) {
  AttackerSide = 1;
  CaptureCastle(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"battle show", "battle message 白鷺城は落城しました。"}));
  EXPECT_EQ(battle_.messagesWhileIdle, 0);
  EXPECT_EQ(CastleFell, 1);
  const TCityRecord& c = Cities[1];
  EXPECT_EQ(c.Morale, 0);
  EXPECT_EQ(c.Durability, 10);
  EXPECT_EQ(c.Strength, 20);
  EXPECT_EQ(c.Side, 1);
  EXPECT_EQ(HexMap[4][4].Terrain, 9);
  // Points go up when side 1 gains the castle: 10 + 1.
  EXPECT_EQ(VictoryPoints, 11);
  EXPECT_GT(battle_.pictureShows, 0) << "the view around the castle";

  // The attackers' own castle, in which units of the other side stood, stays theirs.
  SetUp();
  // Now the owner attacks its own castle. It is restored and counted as fallen all the same, but
  // the owner, the chip and the points must not move.
  AttackerSide = 0;
  CaptureCastle(1);
  EXPECT_EQ(CastleFell, 1);
  EXPECT_EQ(Cities[1].Durability, 10);
  EXPECT_EQ(Cities[1].Side, 0);
  EXPECT_EQ(HexMap[4][4].Terrain, 8);
  EXPECT_EQ(VictoryPoints, 10);
}

TEST_F(CastleTest, ASurrenderKeepsTheDamageDestroysTheGarrisonInOrderAndClosesTheWindow) {
  Cities[1].Side = 1;
  HexMap[4][4].Terrain = 11;
  for (int slot : {12, 13}) {
    Units[slot].OnMap = 1;
    Units[slot].ArmyName = SJ("第") + std::to_string(slot) + SJ("軍");
    Units[slot].CommanderName = SJ("将") + std::to_string(slot);
    // Any value other than -1 will do; finding -1 afterwards shows that the unit went through
    // CheckCommanderKilled.
    Units[slot].TargetX = 4;
  }
  // The order of this list decides which unit gets which die and the order of the messages.
  const std::int32_t garrison[] = {12, 13};
  testsupport::TScriptedDraws dice;
  dice.Dice({1, 3});  // unit 12 returns, unit 13's commander falls
  SurrenderCastle(1, 2, garrison);
  // Two dice were enough for two units: the computer is on side 1 here, so no second draw for the
  // return turn is made.
  EXPECT_EQ(dice.overdrawn, 0);
  // Each unit is reported destroyed and checked before the next one is handled. Unit 12 survives
  // its die, so its check leaves no entry. The redraw and the closing of the window come after the
  // whole garrison.
  EXPECT_EQ(log_, (std::vector<std::string>{"battle show", "battle message 白鷺城は降伏しました。",
                                            "battle message 第12軍 将12が全滅しました",
                                            "battle message 第13軍 将13が全滅しました",
                                            "confirm 討ち取りチェック|将13は討ち取られました", "redraw",
                                            "close battle"}));
  EXPECT_EQ(battle_.messagesWhileIdle, 0);
  const TCityRecord& c = Cities[1];
  EXPECT_EQ(c.Durability, 3) << "the damage stays";
  // Unlike the durability, the strength is refilled to its maximum in a surrender too.
  EXPECT_EQ(c.Strength, 20);
  EXPECT_EQ(c.Morale, 0);
  EXPECT_EQ(c.Side, 0);
  EXPECT_EQ(HexMap[4][4].Terrain, 10);
  // The pair 10 and 11 is worth two points, and they count against the total when side 0 gains the
  // castle: 10 - 2.
  EXPECT_EQ(VictoryPoints, 8);
  EXPECT_EQ(CastleFell, 0) << "only a capture in battle sets it";
  for (int slot : {12, 13}) {
    EXPECT_EQ(Units[slot].OnMap, 0);
    EXPECT_EQ(Units[slot].TargetX, -1) << "checked as fallen commanders";
  }
  // The current turn 5 plus its die of 1.
  EXPECT_EQ(Units[12].ArrivalTurn, 6);
}

TEST_F(CastleTest, TheOwnerChangeSetsTheChipOfThePairForTheNewOwner) {
  struct Case {
    int side, terrain;
    int newSide, newTerrain, points;
  };
  // Within each pair the even chip belongs to side 0 and the odd one to side 1. The pair alone
  // sets the worth: one point for 8 and 9, two for 10 and 11, none for 12 and 13. The sign follows
  // the new owner, plus for side 1.
  const Case cases[] = {
      {0, 8, 1, 9, +1},   {1, 9, 0, 8, -1},   {0, 10, 1, 11, +2}, {1, 11, 0, 10, -2},
      {0, 12, 1, 13, 0},  {1, 13, 0, 12, 0},
      // A chip that disagrees with the city's side becomes the new owner's chip of its pair.
      {0, 9, 1, 9, +1},   {1, 10, 0, 10, -2}, {0, 13, 1, 13, 0},
      // Any other terrain stays, and gives no points.
      {0, 3, 1, 3, 0},    {1, 7, 0, 7, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("side " + std::to_string(k.side) + " terrain " + std::to_string(k.terrain));
    SetUp();
    Cities[1].Side = k.side;
    HexMap[4][4].Terrain = k.terrain;
    // An empty garrison: with a count of 0 there is no list to pass, and no dice have to be
    // scripted.
    SurrenderCastle(1, 0, nullptr);
    EXPECT_EQ(Cities[1].Side, k.newSide);
    EXPECT_EQ(HexMap[4][4].Terrain, k.newTerrain);
    // Points follow the change of owner even where the chip stays the same: side 0 with chip 9
    // hands over to side 1, the chip remains 9, and the total still rises to 11.
    EXPECT_EQ(VictoryPoints, 10 + k.points);
  }
}

}  // namespace
