// The map clicks and the right button by phase: replenishment, the orders of a corps and the
// order dropped, moves with their confirmation and both undos, the attack target's checks and
// cost, the right-button cycle, and input while the game is busy. The unit window, the dialogs
// and the battle are scripted.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/Busy.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/MapInput.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "game/rules/TurnSequence.h"
#include "game/rules/UnitWindowRules.h"
#include "model/HexGeometry.h"
#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "platform/core/Text.h"

using Log = testsupport::TLog;

namespace {

std::string N(int v) { return std::to_string(v); }

// The corps the tests order about, its two subordinates, and units of the computer side.
constexpr int kCorps = 5, kSubA = 6, kSubB = 7, kEnemy = 9, kOther = 10;

// A press of the unit window's order button: it writes its order into Phase.
std::function<void()> Order(int phase) {
  // The scripted unit window runs this while it is open, so MapClick finds the new order in Phase
  // as soon as the window closes.
  return [phase] { Phase = phase; };
}

// The scripted window and dialogs, the odds, the morale roll and the battle all write to one log_,
// so comparing it checks the order of events as well as the events. Each test starts with corps 5
// and its subordinates 6 and 7 stacked on hex 10,10, with 6 action points for the corps.
class MapInputTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The game state is global and outlives a test, so the reset comes before anything is placed.
    testsupport::ResetGameState();
    testsupport::ClearCommandTrees();
    for (auto& column : HexMap)
      for (auto& cell : column) cell.Terrain = 1;
    // Every terrain costs one point for unit type 0, so the points left can be counted in hexes:
    // from 6 points, a hex three steps away keeps 3.
    for (auto& cost : UnitTypeTable[0].TerrainCosts) cost = 1;
    for (auto& cost : UnitTypeTable[ZocProbeRow].TerrainCosts) cost = 1;
    // City records count from index 1, so a next index of 1 means that there are none.
    NextCityIndex = 1;
    PlayerSide = ActiveSide = 1;
    ComputerSide = 0;
    // -1 stands for no unit in both SelectedUnit and MovingUnit.
    SelectedUnit = -1;
    MovingUnit = -1;
    ResetMoveGrids();
    SetGameUi(&ui_);
    // The entry records who has declared on the hex at the moment the odds are asked for, which
    // shows that the declarations are set before the call. The side logged is the one passed in.
    StartRoutines().AttackOdds = [this](TPoint hex, int side) {
      log_.push_back("odds " + N(hex.X) + "," + N(hex.Y) + " side " + N(side) + " declared " + Declared(hex));
      return odds_;
    };
    StartRoutines().RollMoraleRecovery = [this](int unit) { log_.push_back("morale " + N(unit)); };
    // The scripted battle changes nothing in the game: it logs whether FullBattle is set and
    // whether the game is busy, then runs the test's hook if there is one. Declarations are
    // therefore still standing when it returns.
    StartRoutines().FightBattle = [this](TPoint hex) {
      log_.push_back("battle " + N(hex.X) + "," + N(hex.Y) + " full " + N(FullBattle) + (GameBusy() ? " busy" : ""));
      if (duringBattle_) duringBattle_();
    };
    Put(kCorps, PlayerSide, 10, 10);
    Units[kCorps].ActionPoints = 6;
    for (int sub : {kSubA, kSubB}) {
      Put(sub, PlayerSide, 10, 10);
      testsupport::Attach(sub, kCorps);
    }
  }
  void TearDown() override { testsupport::ResetGameState(); }

  static TUnitRecord& Put(int slot, int side, int x, int y) {
    TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
    // With these four flags set a fresh unit passes the checks on moving, attacking, supply and
    // order; a test clears the one it is about.
    u.CanMove = u.CanAttack = u.Supplied = u.InOrder = 1;
    return u;
  }

  // The units that have declared an attack on the hex.
  static std::string Declared(TPoint hex) {
    std::string s;
    // Slots are scanned upwards from 1, so the result is in slot order, such as "5,6,7" for the
    // corps and both subordinates.
    for (int i = 1; i <= MaxUnitSlot; ++i)
      if (Units[i].TargetX == hex.X && Units[i].TargetY == hex.Y) s += (s.empty() ? "" : ",") + N(i);
    return s.empty() ? "none" : s;
  }

  // The view pixel at the middle of the hex.
  static void Pixel(int x, int y, int& px, int& py) {
    // HexToPixel counts from the corner of the whole map and the mouse from the corner of the
    // view, so the scroll position is taken off. Hexes off the map, such as column -1, go through
    // the same sum.
    HexToPixel(x, y, px, py);
    px += 30 - ScrollX;
    py += 30 - ScrollY;
  }
  static void Click(int x, int y) {
    int px, py;
    Pixel(x, y, px, py);
    // MapClick takes no position: it acts on the hex that the press before it stored, so the two
    // calls must stay in this order.
    MapMouseDown(false, px, py);
    MapClick();
  }
  static void RightButton(int x, int y) {
    int px, py;
    Pixel(x, y, px, py);
    MapMouseDown(true, px, py);
  }

  // The corps chosen in phase 3 with an order.
  void Choose(int unit, int order) {
    // The answer and the press are separate queues. An order needs an entry in both: the unit
    // handed back and the button that sets Phase.
    ui_.chosenUnits.push_back(unit);
    ui_.unitWindowPresses.push_back(Order(order));
  }

  Log log_;
  // ui_ is built from log_, so log_ has to be declared first; members are constructed in the order
  // of their declaration.
  testsupport::TScriptedUi ui_{log_};
  double odds_ = 0.0;
  std::function<void()> duringBattle_;
};

// ---- Phase 2 ----

TEST_F(MapInputTest, ReplenishmentIsLimitedByTheMissingStepsAndThePoints) {
  // The dialog's limit is the smaller of the missing steps and the points, with both counted in
  // points for type 2. With 5 steps missing and 7 points that is min(10, 7) = 7; 3 steps then cost
  // 6 and leave 1 point. Strength is worked out anew from the share of steps present: 8 of 10
  // steps with a maximum of 20 gives 16.
  struct TCase {
    const char* Name;
    int Type, MaxSteps, Steps, MaxStrength, Points;
    std::optional<int> Answer;  // steps chosen, nullopt: cancelled
    const char* Asked;          // the dialog's amount / limit
    bool Done;                  // replenished (the status line follows)
    int StepsAfter, StrengthAfter, PointsAfter;
  } cases[] = {
      // Type 2 pays two points a step: the bar counts points and halves.
      {"type 2, 5 missing, 20 points", 2, 10, 5, 20, 20, 5, "0/10 halve", true, 10, 20, 10},
      {"type 2, 5 missing, 7 points", 2, 10, 5, 20, 7, 3, "0/7 halve", true, 8, 16, 1},
      {"infantry, 5 missing, 3 points", 0, 10, 5, 20, 3, 3, "0/3", true, 8, 16, 0},
      {"infantry, 2 missing, 9 points", 0, 8, 6, 6, 9, 1, "0/2", true, 7, 5, 8},  // 7/8 * 6 = 5.25
      {"strength rounds halves to even", 0, 4, 2, 6, 9, 1, "0/2", true, 3, 4, 8},  // 3/4 * 6 = 4.5
      {"cancelled", 0, 10, 5, 20, 9, std::nullopt, "0/5", false, 5, 7, 9},
      {"an amount above the points", 0, 10, 5, 20, 3, 4, "0/3", false, 5, 7, 3},
      {"no steps to count", 0, 0, 0, 0, 9, 0, "0/0", true, 0, 0, 9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The unit replenished is the subordinate, although the click finds the corps: the log says
    // "units 5" while the steps, the strength and MovingUnit belong to slot 6.
    TUnitRecord& u = Units[kSubA];
    u.UnitType = c.Type;
    u.MaxSteps = c.MaxSteps;
    u.Steps = c.Steps;
    u.MaxStrength = c.MaxStrength;
    // No finished replenishment in the table ends at strength 7, so a 7 afterwards means that the
    // strength was left alone.
    u.Strength = 7;
    ReplacementPoints[PlayerSide] = c.Points;
    Phase = phReorganization;
    ReachHighlight = 1;
    log_.clear();
    // The window hands back the commander's subordinate.
    ui_.chosenUnits = {kSubA};
    // With no amount queued the scripted dialog counts as cancelled.
    if (c.Answer) ui_.amounts = {*c.Answer};
    Click(10, 10);
    // The next three checks index the log, so a shorter one has to stop the test here.
    ASSERT_GE(log_.size(), 3u);
    EXPECT_EQ(log_[0], "status");
    EXPECT_EQ(log_[1], "units 5");
    EXPECT_EQ(log_[2], std::string("amount replenishment 補充|補充ポイントを消費し部隊を補充します ") + c.Asked);
    // An answer of 4 with 3 points is dropped like a cancel: the log stays at three entries and
    // neither steps nor points change.
    EXPECT_EQ(log_.size(), c.Done ? 4u : 3u) << "the status line again after a replenishment";
    EXPECT_EQ(u.Steps, c.StepsAfter);
    EXPECT_EQ(u.Strength, c.StrengthAfter);
    EXPECT_EQ(ReplacementPoints[PlayerSide], c.PointsAfter);
    EXPECT_EQ(MovingUnit, kSubA);
    EXPECT_EQ(ReachHighlight, 0);
    EXPECT_EQ(Phase, phReorganization);
  }
}

TEST_F(MapInputTest, NoReplenishmentOutOfSupplyOrNextToTheEnemy) {
  Units[kCorps].MaxSteps = 10;
  Units[kCorps].Steps = 4;
  ReplacementPoints[PlayerSide] = 9;
  Phase = phReorganization;

  Units[kCorps].Supplied = 0;
  ui_.chosenUnits = {kCorps};
  Click(10, 10);
  // The supply check comes after the unit is chosen and before the amount is asked for, so the log
  // ends with the notice.
  EXPECT_EQ(log_, (Log{"status", "units 5", "notice 補充不可|このユニットは補給線が途絶しています"}));
  Units[kCorps].Supplied = 1;

  // A hex next to it whose first unit is the enemy's: the click ends without a word.
  int nx, ny;
  HexNeighbour(10, 10, 4, nx, ny);
  Put(kEnemy, ComputerSide, nx, ny);
  log_.clear();
  ui_.chosenUnits = {kCorps};
  Click(10, 10);
  EXPECT_EQ(log_, (Log{"status", "units 5"}));
  // One of the player's first on that hex: the neighbour is not the enemy's.
  Put(3, PlayerSide, nx, ny);
  // Slot 3 comes before slot 9 on the neighbouring hex, so the first unit found there is now the
  // player's and the enemy below it no longer blocks the replenishment.
  log_.clear();
  ui_.chosenUnits = {kCorps};
  ui_.amounts = {2};
  Click(10, 10);
  // The four entries are the status line, the window, the amount and the status line again. Two
  // steps at one point each take the corps from 4 to 6 steps and the side from 9 to 7 points.
  EXPECT_EQ(log_.size(), 4u);
  EXPECT_EQ(Units[kCorps].Steps, 6);
  EXPECT_EQ(ReplacementPoints[PlayerSide], 7);
}

// ---- Phases 3 and 7: the orders ----

TEST_F(MapInputTest, RecoverFortifyAndReinforcementWaitCostTheirPoints) {
  // Recovering and fortifying cost 2 points each, and a reinforcement wait costs its range: 2 out
  // of 5 points leaves 3. The wait's limit is the smaller of 3 and the points left. An order
  // carried out ends in phase 7 with the corps selected; one that fails goes back to the starting
  // phase, and from phase 3 the corps is not left selected.
  struct TCase {
    const char* Name;
    int Start;  // the phase of the click
    int Order, Points, Terrain;
    std::optional<int> Wait;  // the reinforcement-wait answer, nullopt: cancelled
    int PhaseAfter, PointsAfter, Fortified, Range;
    bool Selected, Rolled;
    const char* Asked;  // the reinforcement-wait dialog's amount / limit
  } cases[] = {
      {"recover with 2 points", 3, phRecoverOrder, 2, 1, {}, 7, 0, 0, 0, true, true, ""},
      {"recover with 1 point", 3, phRecoverOrder, 1, 1, {}, 3, 1, 0, 0, false, false, ""},
      {"recover with 1 point, selected corps", 7, phRecoverOrder, 1, 1, {}, 7, 1, 0, 0, true, false, ""},
      {"fortify with 2 points", 3, phFortifyOrder, 2, 1, {}, 7, 0, 1, 0, true, false, ""},
      {"fortify with 1 point", 3, phFortifyOrder, 1, 1, {}, 3, 1, 0, 0, false, false, ""},
      {"fortify with 1 point, selected corps", 7, phFortifyOrder, 1, 1, {}, 7, 1, 0, 0, true, false, ""},
      {"fortify on a city: none, for nothing", 3, phFortifyOrder, 0, 8, {}, 7, 0, 0, 0, true, false, ""},
      {"fortify on a large city, selected corps", 7, phFortifyOrder, 5, 11, {}, 7, 5, 0, 0, true, false, ""},
      {"wait 2 of at most 3", 3, phReinforceWaitOrder, 5, 1, 2, 7, 3, 0, 2, true, false, "0/3"},
      {"wait limited by the points", 3, phReinforceWaitOrder, 2, 1, 2, 7, 0, 0, 2, true, false, "0/2"},
      {"wait cancelled", 3, phReinforceWaitOrder, 5, 1, std::nullopt, 3, 5, 0, 0, false, false, "0/3"},
      {"wait cancelled, selected corps", 7, phReinforceWaitOrder, 5, 1, std::nullopt, 7, 5, 0, 0, true, false, "0/3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TUnitRecord& u = Units[kCorps];
    u.ActionPoints = c.Points;
    // On a city the fortification goes, so it stands before the order.
    u.Fortified = c.Terrain >= 8 ? 1 : 0;
    u.ReinforceRange = 0;
    HexMap[10][10].Terrain = c.Terrain;
    Phase = c.Start;
    // Phase 7 means that a corps is selected, so the selection has to agree with the starting
    // phase.
    SelectedUnit = c.Start == phCorpsSelected ? kCorps : -1;
    MovingUnit = -1;
    log_.clear();
    Choose(kCorps, c.Order);
    if (c.Wait) ui_.amounts = {*c.Wait};
    Click(10, 10);
    EXPECT_EQ(Phase, c.PhaseAfter);
    EXPECT_EQ(u.ActionPoints, c.PointsAfter);
    EXPECT_EQ(u.Fortified, c.Fortified);
    EXPECT_EQ(u.ReinforceRange, c.Range);
    EXPECT_EQ(SelectedUnit, c.Selected ? kCorps : -1);
    // MovingUnit is compared for starts in phase 3, where a refused order must leave it at -1.
    if (c.Start == phMoveUnitSelect) {
      EXPECT_EQ(MovingUnit, c.Selected ? kCorps : -1);
    }
    EXPECT_EQ(ui_.Count("morale 5"), c.Rolled ? 1 : 0);
    // An empty Asked stands for no dialog: its first character is then the closing zero, and the
    // expected count is 0.
    EXPECT_EQ(ui_.Count(std::string("amount reinforcement 援軍待機|援軍待機へクスを指定してください。 ") + c.Asked),
              *c.Asked ? 1 : 0);
  }
}

// The window's button writes Phase whether or not a usable corps comes back, so MapClick has to
// remember the phase it began in and restore it. The 行動終了 row is the exception: the corps ends its
// actions inside the window, and phase 3 with no selection follows.
TEST_F(MapInputTest, AClickThatCarriesOutNoOrderPutsBackThePhaseItBeganIn) {
  Put(kEnemy, ComputerSide, 12, 10);
  Put(kOther, PlayerSide, 14, 10);
  struct TCase {
    const char* Name;
    int Start, SelectedBefore;
    TPoint Hex;
    int Answer;  // the window's answer
    std::function<void()> Press;
    int PhaseAfter, SelectedAfter;
  } cases[] = {
      {"cancelled", 3, -1, {10, 10}, -1, nullptr, 3, -1},
      {"an enemy corps with 移動", 3, -1, {12, 10}, -1, Order(phMove), 3, -1},
      {"an enemy corps with 回復", 3, -1, {12, 10}, -1, Order(phRecoverOrder), 3, -1},
      {"a corps that has acted", 3, -1, {14, 10}, kOther, Order(phAttackSelect), 3, -1},
      {"another corps with 戦闘　合戦, selected", 7, kCorps, {14, 10}, kOther, Order(phAttackSelect), 7, kCorps},
      {"an enemy corps with 援軍待機, selected", 7, kCorps, {12, 10}, -1, Order(phReinforceWaitOrder), 7, kCorps},
      {"行動終了 in the window", 7, kCorps, {10, 10}, kCorps, [] { EndCorpsActions(); }, 3, -1},
      {"the attacker again, cancelled", 5, kCorps, {10, 10}, -1, nullptr, 5, kCorps},
      {"the attacker again, an enemy with 戦闘　合戦", 5, kCorps, {12, 10}, -1, Order(phAttackSelect), 5, kCorps},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // In phase 3 corps 10 is refused because it has acted. In the other phases it could still
    // move, so there the refusal comes from its not being the selected corps.
    Units[kOther].CanMove = c.Start == phMoveUnitSelect ? 0 : 1;
    Units[kCorps].CanMove = 1;
    Units[kCorps].ActionPoints = 6;
    Phase = c.Start;
    SelectedUnit = c.SelectedBefore;
    ui_.chosenUnits = {c.Answer};
    // A null press stands for closing the window without touching an order button; an answer of -1
    // means that no corps was handed back.
    ui_.unitWindowPresses = {c.Press};
    Click(c.Hex.X, c.Hex.Y);
    EXPECT_EQ(Phase, c.PhaseAfter);
    EXPECT_EQ(SelectedUnit, c.SelectedAfter);
    // Six points before and after: a refused or cancelled order costs nothing.
    EXPECT_EQ(Units[kCorps].ActionPoints, 6);
    EXPECT_EQ(ReachHighlight, 0);
  }
  // A hex without a corps opens no window and changes nothing.
  log_.clear();
  Phase = phMoveUnitSelect;
  // The press stays in the queue, since an empty hex opens no window to take it; an opened window
  // would also show in the log.
  ui_.unitWindowPresses = {Order(phMove)};
  Click(20, 20);
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(Phase, phMoveUnitSelect);
}

TEST_F(MapInputTest, AnUnfinishedCorpsRefusesEveryOtherChoice) {
  Put(kOther, PlayerSide, 14, 10);
  // Phase 3 with a corps still selected is the state in which that corps has not finished its
  // actions.
  SelectedUnit = kCorps;
  // The message is built from the commander's name, which is stored in CP932. A carriage return
  // parts the name from the rest of the text.
  Units[kCorps].CommanderName.Assign(plat::EncodeCP932("武将五"));
  Phase = phMoveUnitSelect;
  Choose(kOther, phMove);
  // Answering yes makes no difference: the other corps is still refused and the phase goes back to
  // 3.
  ui_.confirms = {true};
  Click(14, 10);
  EXPECT_EQ(log_, (Log{"units 10", "confirm 行動未完了|武将五\rの行動がまだ終了していません。"}));
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_EQ(MovingUnit, -1);
}

TEST_F(MapInputTest, TheAttackerChosenAgainMustBeAbleToAttack) {
  Put(kOther, PlayerSide, 14, 10);
  // In phase 5 choosing a corps in the window is enough and no order button is pressed: an able
  // attacker leads straight to the choice of the target in phase 6.
  Phase = phAttack;
  SelectedUnit = MovingUnit = kCorps;
  Units[kOther].CanAttack = 0;
  ui_.chosenUnits = {kOther};
  Click(14, 10);
  EXPECT_EQ(Phase, phAttack);
  EXPECT_EQ(MovingUnit, kCorps);
  Units[kOther].CanAttack = 1;
  ui_.chosenUnits = {kOther};
  Click(14, 10);
  EXPECT_EQ(Phase, phAttackSelect);
  EXPECT_EQ(MovingUnit, kOther);
  EXPECT_EQ(SelectedUnit, kCorps) << "the selected corps stays";
}

// ---- Moves ----

TEST_F(MapInputTest, AMoveIsConfirmedOnItsNewHexOrUndone) {
  enum class Finish { Confirm, Undo, RightButton };
  for (Finish finish : {Finish::Confirm, Finish::Undo, Finish::RightButton}) {
    SCOPED_TRACE(static_cast<int>(finish));
    // Each way of finishing starts from the same position, because a confirmed move leaves the
    // stack at column 13 and the move clears the fortification.
    for (int slot : {kCorps, kSubA, kSubB}) {
      Units[slot].X = Units[slot].Y = 10;
      Units[slot].CanMove = 1;
      Units[slot].Fortified = 1;
    }
    Units[kSubB].CanMove = 0;  // an undo by the right button lets it move again
    Units[kCorps].ActionPoints = 6;
    Phase = phMoveUnitSelect;
    SelectedUnit = -1;
    Choose(kCorps, phMove);
    Click(10, 10);
    EXPECT_EQ(Phase, phMove);
    EXPECT_EQ(MovingUnit, kCorps);
    EXPECT_EQ(SelectedUnit, kCorps);
    EXPECT_EQ(ReachHighlight, 1);
    EXPECT_EQ(ShowMoveCost, 1);
    // ReachGrid holds the points left on arrival, not the cost: 6 on the starting hex and 3 after
    // three hexes at one point each.
    EXPECT_EQ(ReachGrid[10][10], 6);
    // Zero in NotReachable means within range. The click below depends on it, so the test stops
    // here if the hex cannot be reached.
    ASSERT_EQ(NotReachable[13][10], 0);
    ASSERT_EQ(ReachGrid[13][10], 3);

    log_.clear();
    Click(13, 10);
    EXPECT_EQ(Phase, phMoveConfirm);
    EXPECT_EQ(UndoHex.X, 10);
    EXPECT_EQ(UndoHex.Y, 10);
    EXPECT_EQ(ui_.Count("animate"), 1);
    // The subordinates travel with the corps, including slot 7, whose CanMove is 0.
    for (int slot : {kCorps, kSubA, kSubB}) EXPECT_EQ(Units[slot].X, 13) << slot;
    EXPECT_EQ(Units[kCorps].Fortified, 0);
    // The path holds one character for each hex entered, hence three from column 10 to 13.
    EXPECT_EQ(Units[kCorps].Path.Str().size(), 3u);
    // The range stays on show until the move is kept or undone.
    EXPECT_EQ(NotReachable[13][10], 0);
    EXPECT_EQ(ReachHighlight, 1);
    EXPECT_EQ(ShowMoveCost, 1);

    // The second click decides by its hex: the corps' new hex keeps the move, another one undoes
    // it. The right button undoes it wherever it is pressed.
    if (finish == Finish::Confirm) Click(13, 10);
    else if (finish == Finish::Undo) Click(15, 15);
    else RightButton(15, 15);
    EXPECT_EQ(Phase, phCorpsSelected);
    EXPECT_EQ(SelectedUnit, kCorps);
    EXPECT_EQ(ReachHighlight, 0);
    EXPECT_EQ(ShowMoveCost, 0);
    EXPECT_EQ(NotReachable[13][10], 1) << "the range is gone";
    const int x = finish == Finish::Confirm ? 13 : 10;
    for (int slot : {kCorps, kSubA, kSubB}) EXPECT_EQ(Units[slot].X, x) << slot;
    // A kept move costs its 3 points, while either undo leaves the corps with the full 6.
    EXPECT_EQ(Units[kCorps].ActionPoints, finish == Finish::Confirm ? 3 : 6);
    // Slot 7 started with CanMove at 0. The undo by a click puts back the place alone, whereas the
    // undo by the right button also sets the flag.
    EXPECT_EQ(Units[kSubB].CanMove, finish == Finish::RightButton ? 1 : 0);
    EXPECT_EQ(Units[kCorps].Fortified, 0) << "what the move changed besides the place stays";
  }
}

TEST_F(MapInputTest, AClickOutsideTheRangeOrTheRightButtonDropsTheMoveOrder) {
  // Two points reach hex 11,10 but not 20,10, so the range has a known inside and outside.
  Units[kCorps].ActionPoints = 2;
  for (int drop = 0; drop < 3; ++drop) {
    SCOPED_TRACE(drop);
    Phase = phMoveUnitSelect;
    SelectedUnit = -1;
    Choose(kCorps, phMove);
    Click(10, 10);
    ASSERT_EQ(Phase, phMove);
    if (drop == 0) Click(20, 10);         // out of range
    else if (drop == 1) Click(-1, 10);    // off the map
    else RightButton(20, 10);
    EXPECT_EQ(Phase, phCorpsSelected);
    EXPECT_EQ(SelectedUnit, kCorps);
    EXPECT_EQ(ReachHighlight, 0);
    EXPECT_EQ(ShowMoveCost, 0);
    // Hex 11,10 was within range while the order stood, so a 1 here shows that the range was
    // cleared and not merely hidden.
    EXPECT_EQ(NotReachable[11][10], 1);
    EXPECT_EQ(Units[kCorps].X, 10);
    // The log is not emptied between the rounds, so this covers the earlier ones too.
    EXPECT_EQ(ui_.Count("animate"), 0);
  }
}

// ---- Phase 6 ----

TEST_F(MapInputTest, TheTargetMustBeAnAdjacentHexOfTheEnemy) {
  // The table rows hold these very pointers, which lets the phase check below compare addresses
  // instead of text.
  const char* kNotAdjacent = "notice 攻撃選択ミス|隣接したへクスを攻撃して下さい";
  const char* kOwnUnits = "notice 攻撃選択ミス|敵ユニットの存在するへクスを攻撃して下さい";
  const char* kOwnCastle = "notice 攻撃選択ミス|敵の城を攻撃して下さい";
  const char* kAsked = "confirm 攻撃選択|へクス 11,10 を攻撃しますか？";
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    TPoint Target;
    const char* Answer;  // the only log entry
  } cases[] = {
      {"two hexes away", [] {}, {12, 10}, kNotAdjacent},
      {"the corps' own hex", [] {}, {10, 10}, kNotAdjacent},
      {"an own corps", [] { Put(kOther, 1, 11, 10); }, {11, 10}, kOwnUnits},
      // A subordinate first on the hex: the hex is the player's all the same.
      {"an own subordinate only", [] {
         Put(kOther, 1, 11, 10);
         testsupport::Attach(kOther, 3);
       }, {11, 10}, kOwnUnits},
      {"an own empty castle", [] { testsupport::AddCity(11, 10, 1, 1); }, {11, 10}, kOwnCastle},
      {"an own castle the enemy holds", [] {
         // Units count before the castle's owner: an own castle is refused when it stands empty,
         // but may be attacked once an enemy unit is on it.
         testsupport::AddCity(11, 10, 1, 1);
         Put(kEnemy, 0, 11, 10);
       }, {11, 10}, kAsked},
      {"an enemy castle", [] { testsupport::AddCity(11, 10, 0, 1); }, {11, 10}, kAsked},
      {"an empty hex", [] {}, {11, 10}, kAsked},
      {"the enemy first, an own unit below", [] {
         Put(kEnemy, 0, 11, 10);
         Put(kEnemy + 5, 1, 11, 10);
       }, {11, 10}, kAsked},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Units and cities placed by one row would change the answer of the next, so both are taken
    // away before Arrange runs.
    for (int slot : {3, kOther, kEnemy, kEnemy + 5}) Units[slot].OnMap = 0;
    NextCityIndex = 1;
    c.Arrange();
    Phase = phAttackSelect;
    SelectedUnit = MovingUnit = kCorps;
    log_.clear();
    ui_.confirms = {false};  // declined
    Click(c.Target.X, c.Target.Y);
    EXPECT_EQ(log_, Log{c.Answer});
    // A wrong target leaves phase 6 open for another try. Declining the question gives up the
    // order and goes back to the selected corps in phase 7.
    EXPECT_EQ(Phase, c.Answer == kAsked ? phCorpsSelected : phAttackSelect);
    EXPECT_EQ(Declared({c.Target.X, c.Target.Y}), "none");
  }
  // A click off the map is passed over.
  log_.clear();
  Phase = phAttackSelect;
  Click(-1, 10);
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(Phase, phAttackSelect);
}

TEST_F(MapInputTest, TheOddsDecideTheCostAndAShortCorpsWithdrawsItsDeclaration) {
  Put(kEnemy, ComputerSide, 11, 10);
  // FullBattle decides the price: 1 point at odds of 3 or more, 3 points below. Odds 2.9 with 2
  // points set FullBattle to 1, yet the battle does not start and the 2 points stay.
  struct TCase {
    double Odds;
    int Points;
    bool Fought;
    int PointsAfter;
    int Full;
  } cases[] = {
      {3.0, 1, true, 0, 0},   // from odds 3 a single round for 1 point
      {2.9, 2, false, 2, 1},  // below, 3 points: the corps has too few
      {2.9, 3, true, 0, 1},
      {0.0, 4, true, 1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Odds);
    SCOPED_TRACE(c.Points);
    odds_ = c.Odds;
    Units[kCorps].ActionPoints = c.Points;
    Phase = phAttackSelect;
    SelectedUnit = MovingUnit = kCorps;
    log_.clear();
    ui_.confirms = {true};
    Click(11, 10);
    // The corps and both subordinates have declared by the time the odds are asked for, and the
    // side passed is the defender's, 0.
    Log expected{"confirm 攻撃選択|へクス 11,10 を攻撃しますか？", "odds 11,10 side 0 declared 5,6,7"};
    if (c.Fought) {
      expected.push_back("battle 11,10 full " + N(c.Full) + " busy");
      expected.push_back("close battle");
    }
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(FullBattle, c.Full);
    EXPECT_EQ(Units[kCorps].ActionPoints, c.PointsAfter);
    EXPECT_EQ(Phase, phCorpsSelected);
    // The battle clears the declarations itself; a withdrawn one is cleared here.
    EXPECT_EQ(Declared({11, 10}), c.Fought ? "5,6,7" : "none");
    // The scripted battle leaves the three declarations standing, so they are cleared before the
    // next row.
    ClearAttackTargets();
  }
}

// ---- The right button ----

TEST_F(MapInputTest, TheRightButtonStepsBackFromTheAttackOrOpensThePopupMenu) {
  // The right button goes back one stage at a time: from the target in phase 6 to the attacker in
  // phase 5, then to the selected corps in phase 7. Both presses record the hex under the mouse
  // and open no menu.
  Phase = phAttackSelect;
  SelectedUnit = MovingUnit = kCorps;
  RightButton(3, 4);
  EXPECT_EQ(Phase, phAttack);
  RightButton(3, 4);
  EXPECT_EQ(Phase, phCorpsSelected);
  EXPECT_EQ(SelectedUnit, kCorps);
  EXPECT_EQ(MouseHex.X, 3);
  EXPECT_EQ(MouseHex.Y, 4);
  EXPECT_EQ(log_, Log{});
  for (int phase : {phScenarioSelect, phReorganization, phMoveUnitSelect, phCorpsSelected, phFormation, phFreeDeploy,
                    phSupplyView}) {
    SCOPED_TRACE(phase);
    Phase = phase;
    log_.clear();
    MapMouseDown(true, 100, 200);
    // The menu gets the view pixel of the press, not a hex.
    EXPECT_EQ(log_, Log{"popup 100,200"});
    EXPECT_EQ(Phase, phase);
  }
}

// ---- Phases without a click, busy times ----

TEST_F(MapInputTest, PhasesWithoutAClickAndABusyGameIgnoreTheMouse) {
  for (int phase : {phScenarioSelect, phFreeDeploy, phEnemyMove, phReactionMove, phForcedMarchMove, phRecoverOrder,
                    phSupplyView}) {
    SCOPED_TRACE(phase);
    Phase = phase;
    // A chosen corps is waiting in the queue, so a click that did open the window would have an
    // answer to act on.
    ui_.chosenUnits = {kCorps};
    Click(10, 10);
    EXPECT_EQ(Phase, phase);
  }
  Phase = phEnemyMove;
  RightButton(10, 10);
  EXPECT_EQ(log_, Log{}) << "nor the popup menu in the computer's phase";

  // A battle, a running command, a move being played.
  int px, py;
  Pixel(10, 10, px, py);
  // Used for all three busy times below: press, click and right button must leave both the phase
  // and the remembered hex as they were.
  auto clickAndRightButton = [&] {
    const TPoint before = MouseHex;
    const int phase = Phase;
    MapMouseDown(false, px, py);
    MapClick();
    MapMouseDown(true, px, py);
    EXPECT_EQ(MouseHex.X, before.X);
    EXPECT_EQ(MouseHex.Y, before.Y);
    EXPECT_EQ(Phase, phase);
  };
  {
    // The game counts as busy until this object goes out of scope at the closing brace.
    TBusyScope command;
    Phase = phMoveUnitSelect;
    clickAndRightButton();
    Phase = phMove;
    clickAndRightButton();
  }
  EXPECT_EQ(log_, Log{});

  Put(kEnemy, ComputerSide, 11, 10);
  Phase = phAttackSelect;
  SelectedUnit = MovingUnit = kCorps;
  ui_.confirms = {true};
  // The hook runs inside FightBattle, while the outer click is still being handled. It sets phases
  // in which a click or the right button would normally do something. Odds of 0.0 ask for 3 points
  // and the corps has 6, so the battle does start.
  duringBattle_ = [&] {
    Phase = phCorpsSelected;
    clickAndRightButton();
    Phase = phMoveConfirm;
    clickAndRightButton();
  };
  Click(11, 10);
  // The battle has written its own entries, so the log cannot be compared with an empty one; the
  // window and the menu are counted instead.
  EXPECT_EQ(ui_.Count("units 5"), 0);
  EXPECT_EQ(ui_.Count("popup " + N(px) + "," + N(py)), 0);

  // The enemy next to the corps is taken away so that it has no influence on the range of the move
  // that follows.
  Units[kEnemy].OnMap = 0;
  Phase = phMoveUnitSelect;
  SelectedUnit = -1;
  Choose(kCorps, phMove);
  Click(10, 10);
  // Choosing the corps has just logged "units 5", which would spoil the count after the move.
  log_.clear();
  // Called while the move is played. It pretends to be in phase 3, where a click would open the
  // unit window, and must put the real phase back so that the move can end as usual.
  ui_.tick.beforeTick = [&] {
    const int phase = Phase;
    Phase = phMoveUnitSelect;
    clickAndRightButton();
    Phase = phase;
  };
  Click(12, 10);
  // The hook refers to local variables of this test, so it is removed before they go out of scope.
  ui_.tick.beforeTick = nullptr;
  EXPECT_EQ(ui_.Count("units 5"), 0);
  EXPECT_EQ(Phase, phMoveConfirm);
  EXPECT_EQ(Units[kCorps].X, 12);
}

TEST_F(MapInputTest, TheFormationPhaseOpensTheUnitWindowAndUsesNoAnswer) {
  Phase = phFormation;
  ReachHighlight = 1;
  ui_.chosenUnits = {kCorps};
  Click(10, 10);
  // The window is the one entry: unlike in phase 2, the status line is not written first.
  EXPECT_EQ(log_, Log{"units 5"});
  EXPECT_EQ(Phase, phFormation);
  EXPECT_EQ(ReachHighlight, 0);
  // The window handed back corps 5, yet neither the selection nor the moving unit takes it.
  EXPECT_EQ(SelectedUnit, -1);
  EXPECT_EQ(MovingUnit, -1);
}

}  // namespace
