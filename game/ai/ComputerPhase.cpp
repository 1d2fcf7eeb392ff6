#include "game/ai/ComputerPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ai/AiDestination.h"
#include "game/ai/AiTargets.h"
#include "game/rules/AttackOdds.h"
#include "game/rules/Busy.h"
#include "game/rules/ForceRatios.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "game/rules/SelectionSort.h"
#include "game/rules/WrapInt.h"
#include "model/HexGeometry.h"
#include "platform/core/Round.h"

TCommanderEntry ActingCommanders[ActingCommanderListSize];
std::int32_t ActingCommanderCount = 0;
TCommanderEntry ObjectiveCommanders[MaxUnitSlot];
std::int32_t ObjectiveCommanderCount = 0;
TUnitRecord UnitsBackup[UnitStoreSize];

namespace {

// The order key of a unit with no enemy on the map: 300 + 2 x its ActionAllowance.
constexpr int kNoEnemyKey = 300;
// Postures.
constexpr std::int32_t kAttackPosture = 0;
constexpr std::int32_t kHoldPosture = 4;
constexpr std::int32_t kLastAttackingPosture = 3;  // postures up to this one follow their own objective
// Odds at and above which an attack costs 1 point and is fought as a single battle; below them
// supporters are called and a battle costs 3 points.
constexpr double kCheapOdds = 3.0;
constexpr std::int32_t kCheapAttackCost = 1;
constexpr std::int32_t kFullBattleCost = 3;
// Odds at or below the threshold call the attack off; late in the game the threshold drops.
constexpr double kAttackThreshold = 2.0;
constexpr double kLateAttackThreshold = 0.7;
constexpr long double kLateTurnShare = 0.7L;  // of LastTurn
// Supporters.
constexpr int kMaxSupporters = 2;
constexpr int kSupportDistance = 3;
constexpr double kSupportMinOdds = 0.0;
// Rallying and fortifying cost the same.
constexpr std::int32_t kRecoverCost = 2;
constexpr std::int32_t kFortifyCost = 2;
// At the end of a turn: from this many points 3 are banked as reinforcement range 3, below it half.
constexpr std::int32_t kBankAllFrom = 6;
constexpr std::int32_t kBankedRange = 3;
// The strategic targets: units within this distance are shared out first, farther ones after.
constexpr int kNearTarget = 8;
constexpr int kFarTarget = 9;
constexpr long double kUnopposedTargetWeight = 0.2L;
// A neighbour that the passability probe prices at this or more cannot be attacked.
constexpr int kImpassable = 20;
// A commander's turn never runs more passes than this: each pass that goes on pays for a battle,
// and no unit has this many points in a scenario the editor makes.
constexpr int kMaxPasses = 100;

constexpr TPoint kNoHex{-1, -1};

bool Alive(const TUnitRecord& u) { return u.OnMap != 0; }
bool Own(const TUnitRecord& u) { return u.Side == ComputerSide; }
bool IsCommander(const TUnitRecord& u) { return u.Superior == -1; }
bool IsNone(TPoint p) { return p.X == -1 && p.Y == -1; }
bool OnUnitHex(const TUnitRecord& u, int X, int Y) { return u.X == X && u.Y == Y; }

void SetCorpsTargets(const std::int32_t* units, int count, TPoint hex) {
  for (int i = 0; i < count; ++i) SetCorpsTarget(units[i], hex);
}

void ClearComputerTargets() {
  for (TUnitRecord& u : Units)
    if (Own(u)) SetTarget(u, kNoHex);
}

// Whether the unit may go on with its turn: alive, of the computer side and its own commander.
bool MayAct(const TUnitRecord& u) { return Alive(u) && Own(u) && IsCommander(u); }

// The attack threshold of this turn.
double AttackThreshold() {
  const long double lateFrom = std::trunc(kLateTurnShare * static_cast<long double>(LastTurn));
  return static_cast<long double>(Turn) > lateFrom ? kLateAttackThreshold : kAttackThreshold;
}

void Plan(int unit) {
  ChooseObjective(unit);
  ChooseMoveDestination(unit);
}

void PlanAndMove(int unit) {
  Plan(unit);
  TUnitRecord& u = Units[unit];
  ExecuteMove(u, unit, u.DestX, u.DestY);
}

// Rallies the corps when most of it is confused and the points allow.
void RecoverMorale(int unit) {
  TUnitRecord& u = Units[unit];
  if (!IsMostlyShaken(unit) || u.ActionPoints < kRecoverCost) return;
  StartRoutines().RollMoraleRecovery(unit);
  u.ActionPoints -= kRecoverCost;
}

void Fight(TPoint hex, std::uint8_t fullBattle) {
  FullBattle = fullBattle;
  StartRoutines().FightBattle(hex);
  GameUi().CloseBattleWindow();
}

// Sorts count entries by ascending key: into each position in turn the last entry from there on
// with the smallest key is swapped.
void SortByKeyLastOfSmallest(TCommanderEntry* list, int count) {
  SwapSelectionSortDescendingLastOfEqual(list, static_cast<std::size_t>(count),
                                         [](const TCommanderEntry& e) { return -std::int64_t{e.Key}; });
}

// The supporters of an attack on hex by the corps of unit: when the odds are below kCheapOdds,
// the first kMaxSupporters of SelectSupporters take the hex as their target with their
// subordinates. Returns how many did.
int CallSupporters(int unit, TPoint hex, std::int32_t* supporters) {
  if (AttackOdds(hex, PlayerSide) >= kCheapOdds) return 0;
  std::int32_t count = 0;
  std::int32_t list[MaxUnitSlot + 1];
  SelectSupporters(hex, Units[unit].X, Units[unit].Y, count, list);
  count = std::min(count, kMaxSupporters);
  std::copy(list, list + count, supporters);
  SetCorpsTargets(supporters, count, hex);
  return count;
}

// The attack step of the commander's first pass. True when the odds called the attack off.
bool FirstAttackStep(int unit) {
  TUnitRecord& u = Units[unit];
  const TPoint hex = ChooseAttackHex(unit);
  SetCorpsTarget(unit, hex);
  if (IsNone(hex)) return false;

  std::int32_t supporters[kMaxSupporters];
  const int supporterCount = CallSupporters(unit, hex, supporters);
  if (AttackOdds(hex, PlayerSide) <= AttackThreshold()) {
    SetCorpsTarget(unit, kNoHex);
    SetCorpsTargets(supporters, supporterCount, kNoHex);
    return true;
  }
  SetCorpsTargets(supporters, supporterCount, kNoHex);
  const double odds = AttackOdds(hex, PlayerSide);
  if (odds >= kCheapOdds) {
    if (u.ActionPoints >= kCheapAttackCost) {
      u.ActionPoints -= kCheapAttackCost;
      Fight(hex, 0);
    }
    SetCorpsTarget(unit, kNoHex);
  } else if (u.ActionPoints < kFullBattleCost) {
    SetCorpsTarget(unit, kNoHex);
  }
  // Below kCheapOdds with the points for it, the targets stay for the rest of the turn to fight.
  return false;
}

// A unit leaves its commander's list where it is found in it: the entries behind it move down a
// place, the last counted one is emptied and the count drops.
void LeaveCommander(int unit) {
  const int p = Units[unit].Superior;
  if (!IsUnitSlot(p)) return;
  TUnitRecord& commander = Units[p];
  const int count = SubordinateSlots(commander);
  std::int32_t* const list = commander.Subordinates;
  std::int32_t* const at = std::find(list, list + count, unit);
  if (at == list + count) return;
  std::copy(at + 1, list + count, at);
  list[count - 1] = -1;
  commander.SubordinateCount = count - 1;
}

// How many subordinates the commander may have: its Leadership, and never more than its list holds.
std::int64_t Capacity(const TUnitRecord& c) { return std::min<std::int64_t>(c.Leadership, MaxSubordinates); }
bool Full(const TUnitRecord& c) { return c.SubordinateCount >= Capacity(c); }

void Join(int unit, int commander) {
  TUnitRecord& u = Units[unit];
  TUnitRecord& c = Units[commander];
  c.Subordinates[c.SubordinateCount] = unit;
  u.ActionPoints = c.ActionAllowance;
  u.TurnStartPoints = c.ActionAllowance;
  u.Superior = commander;
  c.SubordinateCount += 1;
}

// The units of one hex held by the computer side regrouped (stage 4).
void ReorganiseStack(const TUnitSlotList& stack) {
  std::int32_t keys[MaxUnitSlot + 1], counts[MaxUnitSlot + 1], sorted[MaxUnitSlot + 1];
  SortStack(stack.Count, stack.Items, keys, counts, sorted);
  int r = 0;
  for (int i = 0; i < stack.Count; ++i) {
    const int U = stack.Items[i];
    const int R = sorted[r];
    TUnitRecord& u = Units[U];
    TUnitRecord& c = Units[R];
    if (!IsCommander(c)) {
      ++r;
      continue;
    }
    if (!IsCommander(u)) {
      if (u.SubordinateCount <= 0 && u.Rank < c.Rank && !Full(c) && U != R && u.Superior != R) {
        LeaveCommander(U);
        Join(U, R);
      }
      continue;
    }
    if (u.Rank >= c.Rank || U == R) continue;
    if (u.SubordinateCount > 0) {
      // Only when every one of them fits under R.
      if (std::int64_t{u.SubordinateCount} + c.SubordinateCount > Capacity(c)) continue;
      for (int k = SubordinateSlots(u) - 1; k >= 0; --k) {
        const int s = u.Subordinates[k];
        c.Subordinates[c.SubordinateCount++] = s;
        if (IsUnitSlot(s)) Units[s].Superior = R;
        u.Subordinates[k] = -1;
      }
      u.SubordinateCount = 0;
    }
    if (Full(c)) ++r;
    else Join(U, R);
  }
}

// The weight of a target in the allocation, over the sum of the weights, times n, rounded half
// to even; 0 when the weights give no number.
int ShareOfTargets(long double weight, long double total, std::int64_t n) {
  const long double share = weight / total * static_cast<long double>(n);
  if (!std::isfinite(share)) return 0;
  constexpr long double kTop = std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(plat::Round(std::clamp(share, -kTop, kTop)));
}

void Allocate(TUnitRecord& u, const TScoredHex& target) {
  u.AIObjective = target;
  u.AwaitingObjective = 0;
}

// The first m + 1 entries of ObjectiveCommanders (fewer when it is shorter, none when m < 0) with
// their distance from the target.
template <class F>
void ForNearestWaiting(const TScoredHex& target, int m, F f) {
  for (int i = 0; i <= m && i < ObjectiveCommanderCount; ++i) {
    TUnitRecord& u = Units[ObjectiveCommanders[i].Unit];
    f(u, HexDistance({target.X, target.Y}, {u.X, u.Y}));
  }
}

// Stage 6, steps 3 to 9: the commander's first pass. Its subordinates are planned with it; a
// subordinate whose own plan leads elsewhere leaves and acts later in the phase.
void FirstCommanderPass(int unit) {
  TUnitRecord& u = Units[unit];
  PlanAndMove(unit);

  bool left[MaxSubordinates] = {};
  for (int k = 0; k < SubordinateSlots(u); ++k) {
    const int slot = u.Subordinates[k];
    if (!IsUnitSlot(slot)) continue;
    TUnitRecord& s = Units[slot];
    Plan(slot);
    if (s.Posture <= kLastAttackingPosture && u.ActionPoints < s.ActionPoints &&
        (s.ObjectiveX != u.ObjectiveX || s.ObjectiveY != u.ObjectiveY) && !OnUnitHex(u, s.DestX, s.DestY)) {
      s.ActionPoints = s.OwnPoints;
      s.TurnStartPoints = s.ActionPoints;
      Plan(slot);
      if (OnUnitHex(u, s.DestX, s.DestY) || s.StayScore < s.MoveScore) {
        s.KeepWithCommander = 1;
      } else {
        s.ActionPoints = s.OwnPoints;
        s.TurnStartPoints = s.ActionPoints;
        s.KeepWithCommander = 0;
        s.Superior = -1;
        s.CanMove = 1;
        left[k] = true;
        if (ActingCommanderCount < ActingCommanderListSize) ActingCommanders[ActingCommanderCount++] = {slot, 0};
      }
    }
    if (!left[k]) MoveSubordinateTo(slot, u.X, u.Y);
  }

  // Those that left go from the list; the rest close up in their order.
  const int count = SubordinateSlots(u);
  int kept = 0;
  for (int k = 0; k < count; ++k)
    if (!left[k]) u.Subordinates[kept++] = u.Subordinates[k];
  std::fill(u.Subordinates + kept, u.Subordinates + count, -1);
  u.SubordinateCount -= count - kept;
  ForEachSubordinate(u, [&u](int s) { MoveSubordinateTo(s, u.X, u.Y); });

  RecoverMorale(unit);
  const bool calledOff = FirstAttackStep(unit);
  if (!calledOff && u.ActionPoints <= 0) StopCorps(unit);
}

// The end of a unit's turn: points banked for reinforcement readiness, then field fortification.
void EndTurn(int unit) {
  TUnitRecord& u = Units[unit];
  if (MayAct(u) && u.ActionPoints > 0) {
    if (u.ActionPoints >= kBankAllFrom) {
      u.ActionPoints -= kBankedRange;
      u.ReinforceRange = kBankedRange;
    } else {
      u.ReinforceRange = u.ActionPoints / 2;
      u.ActionPoints -= u.ReinforceRange;
    }
  }
  if (Alive(u) && OnMapHex(u.X, u.Y) && NoFortifiedCommanderAt(u.X, u.Y) && u.Fortified == 0 &&
      u.ActionPoints >= kFortifyCost) {
    u.Fortified = 1;
    u.ActionPoints -= kFortifyCost;
  }
}

}  // namespace

void SnapshotComputerUnits() {
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (!Alive(u) || !Own(u)) continue;
    UnitsBackup[i] = u;
    u.PhaseStartX = u.X;
    u.PhaseStartY = u.Y;
  }
}

void SetComputerPosture() {
  std::int64_t own = 0, enemy = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!Alive(u)) continue;
    const std::int64_t counted = IsInOrder(u) ? u.Strength : u.Strength / 2;
    (Own(u) ? own : enemy) += counted;
  }
  if (enemy == 0) return;
  const long double ratio = static_cast<long double>(own) / static_cast<long double>(enemy);
  std::int32_t posture;
  if (ratio > static_cast<long double>(CounterOffensiveRatio)) posture = kAttackPosture;
  else if (ComputerSide == 0) posture = kHoldPosture;
  else return;
  for (int i = 1; i <= MaxUnitSlot; ++i)
    if (Alive(Units[i]) && Own(Units[i])) Units[i].Posture = posture;
}

void ReorganiseStacks() {
  for (int Y = 0; Y < MapSize; ++Y)
    for (int X = 0; X < MapSize; ++X) {
      TUnitSlotList stack;
      FindUnitsAt(X, Y, stack);
      if (stack.Count == 0 || !Own(Units[stack.Items[0]])) continue;
      ReorganiseStack(stack);
    }
}

void AllocateStrategicTargets() {
  if (ComputerSide != 0) return;
  ScoreAITargets();
  ShareOutStrategicTargets();
}

void ShareOutStrategicTargets() {
  long double weights[AITargetListSize];
  long double total = 0;
  for (int k = 0; k < AITargetCount; ++k) {
    const double ratio = ForceRatioAround({AITargets[k].X, AITargets[k].Y}, ComputerSide);
    weights[k] = ratio == 0.0 ? kUnopposedTargetWeight : static_cast<long double>(ratio);
    total += weights[k];
  }
  std::int64_t n = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    if (!Alive(u) || !Own(u)) continue;
    ++n;
    u.AwaitingObjective = 1;
  }

  // The units found near their targets so far. It stands for both c1, which sizes the near shares,
  // and c2, which sizes the far ones: the two always count the same units.
  std::int64_t nearCount = 0;
  for (int k = 0; k < AITargetCount; ++k) {
    const TScoredHex& target = AITargets[k];
    BuildCommandersByDistance(ObjectiveCommanderCount, ObjectiveCommanders, target.X, target.Y);
    ForNearestWaiting(target, ShareOfTargets(weights[k], total, n), [&](TUnitRecord&, int distance) {
      if (distance <= kNearTarget) ++nearCount;
    });
    ForNearestWaiting(target, ShareOfTargets(weights[k], total, nearCount - 1), [&](TUnitRecord& u, int distance) {
      if (distance <= kNearTarget) Allocate(u, target);
    });
  }
  for (int k = 0; k < AITargetCount; ++k) {
    const TScoredHex& target = AITargets[k];
    BuildCommandersByDistance(ObjectiveCommanderCount, ObjectiveCommanders, target.X, target.Y);
    ForNearestWaiting(target, ShareOfTargets(weights[k], total, nearCount), [&](TUnitRecord& u, int distance) {
      if (distance > kFarTarget) Allocate(u, target);
    });
  }
}

void BuildCommanderList(std::int32_t& count, TCommanderEntry* list) {
  count = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!Own(u) || !Alive(u) || u.ActionPoints <= 0 || u.CanMove == 0) continue;
    std::int32_t key = WrapAdd(kNoEnemyKey, 2 * std::int64_t{u.ActionAllowance});
    for (int j = 1; j <= MaxUnitSlot; ++j) {
      const TUnitRecord& e = Units[j];
      if (!Alive(e) || e.Side != PlayerSide) continue;
      key = std::min(key, HexDistance({u.X, u.Y}, {e.X, e.Y}));
    }
    list[count++] = {i, key};
  }
  SortByKeyLastOfSmallest(list, count);
}

void BuildCommandersByDistance(std::int32_t& count, TCommanderEntry* list, int X, int Y) {
  count = 0;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!Own(u) || !Alive(u) || u.ActionPoints <= 0 || u.AwaitingObjective == 0) continue;
    list[count++] = {i, HexDistance({X, Y}, {u.X, u.Y})};
  }
  SortByKeyLastOfSmallest(list, count);
}

void SortStack(int count, const std::int32_t* stack, std::int32_t* keys, std::int32_t* counts, std::int32_t* sorted) {
  struct TEntry {
    std::int32_t Unit, Key, Count;
  };
  TEntry entries[MaxUnitSlot + 1];
  for (int i = 0; i < count; ++i) {
    const TUnitRecord& u = Units[stack[i]];
    entries[i] = {stack[i], WrapAdd(u.Leadership, u.ActionPoints), WrapSub(u.SubordinateCount, 1)};
  }
  SwapSelectionSortDescendingLastOfEqual(entries, static_cast<std::size_t>(std::max(count, 0)),
                                         [](const TEntry& e) { return e.Key; });
  for (int i = 0; i < count; ++i) {
    sorted[i] = entries[i].Unit;
    keys[i] = entries[i].Key;
    counts[i] = entries[i].Count;
  }
}

void ContinueCommanderTurn(int index) {
  if (index < 0 || index >= ActingCommanderCount) return;
  const int unit = ActingCommanders[index].Unit;
  if (!IsUnitSlot(unit)) return;
  TUnitRecord& u = Units[unit];

  bool acting = true;
  for (int pass = 0; acting; ++pass) {
    // Tested on every pass: a battle may have destroyed the unit or spent its last points. A unit
    // whose last points went in a pass of this loop ends it as one that cannot act any more.
    if (!MayAct(u) || pass >= kMaxPasses) break;
    if (Closing) {
      GameUi().CloseMainWindow();
      return;
    }
    if (u.ActionPoints <= 0) {
      if (pass > 0) StopCorps(unit);
      break;
    }

    RecoverMorale(unit);
    PlanAndMove(unit);
    u.Path.Assign({});
    ForEachSubordinate(u, [&u](int s) {
      MoveSubordinateTo(s, u.X, u.Y);
      Units[s].Path.Assign({});
    });

    ForCorps(unit, [](int s) { SetTarget(Units[s], ChooseAttackHex(s)); });
    if (u.TargetX == -1 && u.TargetY == -1) {
      SetCorpsTarget(unit, kNoHex);
      acting = false;
    }
    const TPoint hex = ChooseAttackHex(unit);
    SetCorpsTarget(unit, hex);
    if (IsNone(hex)) continue;

    std::int32_t supporters[kMaxSupporters];
    const int supporterCount = CallSupporters(unit, hex, supporters);
    if (AttackOdds(hex, PlayerSide) <= AttackThreshold()) {
      SetCorpsTarget(unit, kNoHex);
      SetCorpsTargets(supporters, supporterCount, kNoHex);
      acting = false;
      continue;
    }
    SetCorpsTargets(supporters, supporterCount, kNoHex);
    const double odds = AttackOdds(hex, PlayerSide);
    if (odds >= kCheapOdds && u.ActionPoints >= kCheapAttackCost) {
      u.ActionPoints -= kCheapAttackCost;
      Fight(hex, 0);
    } else if (odds < kCheapOdds && u.ActionPoints >= kFullBattleCost) {
      u.ActionPoints -= kFullBattleCost;
      Fight(hex, 1);
    } else {
      SetCorpsTarget(unit, kNoHex);
      acting = false;
    }
  }

  EndTurn(unit);
  ClearComputerTargets();
}

TPoint ChooseAttackHex(int unit) {
  TUnitRecord& u = Units[unit];
  SetTarget(u, kNoHex);
  TPoint result = kNoHex;
  if (!OnMapHex(u.X, u.Y)) return result;
  double best = -1.0;

  auto consider = [&](int d, bool (*candidate)(const TUnitRecord&, int, int)) {
    int nx = u.X, ny = u.Y;
    HexNeighbour(u.X, u.Y, d, nx, ny);
    if (!OnMapHex(nx, ny) || !candidate(u, nx, ny)) return;
    const char step = static_cast<char>('0' + d);
    bool onRoad = false;
    if (MoveCost(nx, ny, ZocProbeRow, std::string_view(&step, 1), onRoad) >= kImpassable) return;
    SetTarget(u, {nx, ny});
    const double odds = AttackOdds({nx, ny}, PlayerSide);
    if (odds > best) {
      best = odds;
      result = {nx, ny};
    }
    SetTarget(u, kNoHex);
  };
  auto enemyStack = [](const TUnitRecord&, int X, int Y) { return HexHeldAgainst(X, Y, ComputerSide); };
  auto enemyCity = [](const TUnitRecord& attacker, int X, int Y) {
    const int city = FindCityAt(X, Y);
    return city != -1 && Cities[city].Side != attacker.Side;
  };
  for (int d = 1; d <= 6; ++d) consider(d, enemyStack);
  for (int d = 1; d <= 6; ++d) consider(d, enemyCity);
  return result;
}

void SelectSupporters(TPoint target, int X, int Y, std::int32_t& count, std::int32_t* list) {
  struct TSupporter {
    std::int32_t Unit;
    double Odds;
  };
  TSupporter found[MaxUnitSlot + 1];
  count = 0;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    TUnitRecord& c = Units[i];
    if (!Alive(c) || !IsCommander(c) || c.TargetX != -1 || c.ActionPoints != c.TurnStartPoints || !Own(c) ||
        HexDistance({c.X, c.Y}, target) > kSupportDistance)
      continue;
    MoveRangeOwn(c.X, c.Y, c.ActionPoints, c.UnitType, 0);
    if (OnMapHex(X, Y) && !PathGrid[X][Y].empty()) {
      c.ArrivalPoints = ReachGrid[X][Y];
      SetCorpsTarget(i, target);
      const double o = AttackOdds(target, PlayerSide);
      if (o > kSupportMinOdds) found[count++] = {i, o};
      SetCorpsTarget(i, kNoHex);
    }
    ResetMoveGrids();
  }
  // Highest odds first; of equal odds the first one found.
  SwapSelectionSortDescending(found, static_cast<std::size_t>(count), [](const TSupporter& s) { return s.Odds; });
  for (int i = 0; i < count; ++i) list[i] = found[i].Unit;
}

void RunComputerPhase() {
  const TBusyScope busy;
  SnapshotComputerUnits();
  SetComputerPosture();
  BuildCommanderList(ActingCommanderCount, ActingCommanders);
  ReorganiseStacks();
  AllocateStrategicTargets();

  for (int g = 0; g < ActingCommanderCount; ++g) {
    if (Closing) {
      GameUi().CloseMainWindow();
      return;
    }
    const int unit = ActingCommanders[g].Unit;
    const TUnitRecord& u = Units[unit];
    if (MayAct(u) && u.ActionAllowance > 0) FirstCommanderPass(unit);
    ContinueCommanderTurn(g);
  }
}
