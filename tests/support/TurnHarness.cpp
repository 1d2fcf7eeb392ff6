/*
 * Plays whole games without real windows and checks the rules' global state as they go.
 * PlaySampleGame loads a scenario, installs the scripted windows and ends phase after phase, while
 * TTurnWatch wraps the computer phase and the battle routine to collect faults and a running
 * digest of log and state. TBattleRecorder replaces the battle routine instead of wrapping it and
 * settles each battle by a simple rule. Both classes hook the table behind StartRoutines and put
 * back the entries they found, so they must be destroyed in the reverse order of their making.
 */
#include "support/TurnHarness.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>

#include "game/rules/AttackOdds.h"
#include "game/battle/BattleUi.h"
#include "game/rules/GameCommands.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "game/rules/TurnSequence.h"
#include "model/HexGeometry.h"
#include "platform/core/Random.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"
#include "support/GameState.h"
#include "support/TestSupport.h"

namespace testsupport {

namespace {

std::string Slot(int i) { return "unit " + std::to_string(i); }
std::string Hex(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
bool IsUnitSlot(int i) { return i >= 0 && i <= MaxUnitSlot; }

template <class T>
void AppendBytes(std::string& out, const T& value) {
  // The bytes go in as the machine stores them, so digests compare only between builds with the
  // same byte order and record layout.
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The movement grids, kept and put back around a flood of our own.
struct TSavedMoveGrids {
  std::int32_t reach[MapSize][MapSize];
  std::int32_t notReachable[31][31];
  std::string paths[31][31];
  TSavedMoveGrids() {
    // The integer grids can be copied as raw memory; the paths are strings and have to be assigned
    // one by one.
    std::memcpy(reach, ReachGrid, sizeof reach);
    std::memcpy(notReachable, NotReachable, sizeof notReachable);
    for (int x = 0; x < 31; ++x)
      for (int y = 0; y < 31; ++y) paths[x][y] = PathGrid[x][y];
  }
  ~TSavedMoveGrids() {
    std::memcpy(ReachGrid, reach, sizeof reach);
    std::memcpy(NotReachable, notReachable, sizeof notReachable);
    for (int x = 0; x < 31; ++x)
      for (int y = 0; y < 31; ++y) PathGrid[x][y] = paths[x][y];
  }
};

}  // namespace

// Checks the chain of command in both directions: each listed subordinate must name this unit as
// its superior, and each unit in play must be listed by the superior it names. An empty result
// means that both agree.
std::vector<std::string> StateFaults() {
  std::vector<std::string> faults;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.ActionPoints < 0) faults.push_back(Slot(i) + " has " + std::to_string(u.ActionPoints) + " action points");
    if (u.SubordinateCount < 0 || u.SubordinateCount > MaxSubordinates) {
      faults.push_back(Slot(i) + " counts " + std::to_string(u.SubordinateCount) + " subordinates");
      // A count out of range would send the loop below past the end of the list, so the rest of
      // this unit's checks are skipped.
      continue;
    }
    for (int k = 0; k < u.SubordinateCount; ++k) {
      const int s = u.Subordinates[k];
      // Slot 0 is valid as a unit but not as a subordinate, hence the lower bound of 1.
      if (s < 1 || s > MaxUnitSlot) {
        faults.push_back(Slot(i) + " lists " + std::to_string(s) + " at " + std::to_string(k));
        continue;
      }
      if (Units[s].Superior != i)
        faults.push_back(Slot(i) + " lists " + Slot(s) + " whose superior is " + std::to_string(Units[s].Superior));
      // Searches only the k entries before this one, so a repeat is reported where it recurs: the
      // list 4, 7, 4 gives one fault, at k = 2.
      if (std::find(u.Subordinates, u.Subordinates + k, s) != u.Subordinates + k)
        faults.push_back(Slot(i) + " lists " + Slot(s) + " twice");
    }
    // A unit killed for good keeps its superior; it plays no more.
    const bool inPlay = u.OnMap != 0 || u.ArrivalTurn > Turn;
    // -1 means no superior. A unit off the map still counts while its arrival lies ahead: on turn
    // 3 one due on turn 5 is checked, one due on turn 3 is not.
    if (u.Superior != -1 && inPlay) {
      if (!IsUnitSlot(u.Superior)) {
        faults.push_back(Slot(i) + " has the superior " + std::to_string(u.Superior));
        continue;
      }
      const TUnitRecord& p = Units[u.Superior];
      // The superior's own count may be out of range; that fault is reported under its own slot,
      // and here the clamp only keeps the search inside the list.
      const int n = std::clamp<int>(p.SubordinateCount, 0, MaxSubordinates);
      if (std::find(p.Subordinates, p.Subordinates + n, i) == p.Subordinates + n)
        faults.push_back(Slot(i) + " is not listed by its superior " + Slot(u.Superior));
    }
  }
  return faults;
}

// A unit has no target only when both coordinates are -1. Units off the map are checked as well.
std::vector<std::string> TargetFaults(int side) {
  std::vector<std::string> faults;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.Side == side && (u.TargetX != -1 || u.TargetY != -1))
      faults.push_back(Slot(i) + " still targets " + Hex(u.TargetX, u.TargetY));
  }
  return faults;
}

// A unit and its commander must share a hex while both are on the map. Units without a valid
// superior, or that are their own superior, are passed over.
std::vector<std::string> SubordinateFaults(int side) {
  std::vector<std::string> faults;
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& s = Units[i];
    if (s.OnMap == 0 || s.Side != side || !IsUnitSlot(s.Superior) || s.Superior == i) continue;
    const TUnitRecord& c = Units[s.Superior];
    if (c.OnMap == 0) continue;
    if (s.X != c.X || s.Y != c.Y)
      faults.push_back(Slot(i) + " at " + Hex(s.X, s.Y) + " away from its commander " + Slot(s.Superior) + " at " +
                       Hex(c.X, c.Y));
  }
  return faults;
}

// Checks a planned move while the unit still stands on its start hex but has already paid for the
// move. First the path is walked step by step, then the plan is compared with a fresh range flood.
// Returns the first fault found, or an empty string.
std::string MoveFault(int unit) {
  if (!IsUnitSlot(unit)) return "no unit " + std::to_string(unit);
  const TUnitRecord& u = Units[unit];
  const std::string path = u.Path.Str();
  const std::string what = Slot(unit) + " from " + Hex(u.X, u.Y) + " along \"" + path + "\"";
  if (!OnMapHex(u.X, u.Y) || !OnMapHex(u.DestX, u.DestY)) return what + ": off the map";
  if (u.ActionPoints < 0) return what + ": " + std::to_string(u.ActionPoints) + " points left";

  // The steps on their own: on the map, not into a hex or a city of the enemy.
  int x = u.X, y = u.Y;
  for (const char c : path) {
    int nx = x, ny = y;
    // Path holds one digit per step, so '3' means direction 3; digits outside 1 to 6 are refused
    // below.
    HexNeighbour(x, y, c - '0', nx, ny);
    if (c < '1' || c > '6' || !OnMapHex(nx, ny)) return what + ": a step off the map";
    // Only the first unit's side is looked at, which relies on a hex never holding units of both
    // sides.
    const int first = FirstUnitAt(nx, ny);
    if (first != -1 && Units[first].Side != u.Side) return what + ": a step into the enemy at " + Hex(nx, ny);
    const int city = FindCityAt(nx, ny);
    if (city != -1 && Cities[city].Side != u.Side) return what + ": a step into the enemy city at " + Hex(nx, ny);
    x = nx;
    y = ny;
  }
  if (x != u.DestX || y != u.DestY) return what + ": ends at " + Hex(x, y) + ", not at " + Hex(u.DestX, u.DestY);

  // The flood the plan was made on.
  const TSavedMoveGrids kept;
  // The flood starts from the full allowance, scaled up for slow units: 6 points give 6 * 1.5 = 9,
  // while 8 points stay 8. ActionPoints can't be used, since the move's cost is already taken from
  // it.
  const int points = u.ActionPointsMax;
  const long double factor = points <= 5 ? 2.0L : points <= 7 ? 1.5L : 1.0L;
  const int MP = static_cast<int>(plat::Round(static_cast<long double>(points) * factor));
  // Overwrites ReachGrid and PathGrid, which the game may still need; kept restores them on every
  // return below.
  MoveRangeOwn(u.X, u.Y, MP, u.UnitType, 0);
  if (PathGrid[x][y] != path) return what + ": the range gives \"" + PathGrid[x][y] + "\"";
  const int spent = points - u.ActionPoints;
  // ReachGrid holds the points left on arrival. With 6 points, MP is 9; if 5 are left at the
  // destination the price is 4, so the unit must now have 6 - 4 = 2 action points.
  if (spent != MP - ReachGrid[x][y])
    return what + ": paid " + std::to_string(spent) + ", the range prices " + std::to_string(MP - ReachGrid[x][y]);
  return {};
}

// Copies the records as raw memory, so two states match only if every byte does, including fields
// that no fault check reads.
std::string StateBytes() {
  std::string out;
  out.reserve(sizeof Units + sizeof Cities + sizeof HexMap + 64);
  out.append(reinterpret_cast<const char*>(Units), sizeof(TUnitRecord) * (MaxUnitSlot + 1));
  out.append(reinterpret_cast<const char*>(Cities), sizeof Cities);
  out.append(reinterpret_cast<const char*>(HexMap), sizeof HexMap);
  // The list needs a single element type, so the last two values are converted to 32 bits.
  // Changing the order or the set of values changes every digest.
  for (std::int32_t v : {PlayerSide, ComputerSide, ActiveSide, Phase, Turn, LastTurn, VictoryPoints, NextCityIndex,
                         ReplacementPoints[0], ReplacementPoints[1], std::int32_t{FullBattle}, std::int32_t{Closing}})
    AppendBytes(out, v);
  return out;
}

// Passing one result as the next seed gives the same digest as hashing the joined bytes, which
// lets TTurnWatch::Add work piece by piece. The multiplication wraps at 64 bits by design of
// unsigned arithmetic.
std::uint64_t Digest(const std::string& bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The installed routine captures this, so the recorder must stay alive and in place for as long as
// battles can be fought through it.
TBattleRecorder::TBattleRecorder(TOutcome settle) : outcome(settle), previous_(StartRoutines().FightBattle) {
  StartRoutines().FightBattle = [this](TPoint hex) {
    TRecordedBattle b{hex, FullBattle, 0.0, {}, {}, {}};
    TUnitSlotList defenders;
    FindUnitsAt(hex.X, hex.Y, defenders);
    b.Defenders.assign(defenders.Items, defenders.Items + defenders.Count);
    // Attackers are the units on the map that target the hex, in slot order. They are noted with
    // their points before anything is settled.
    for (int i = 1; i <= MaxUnitSlot; ++i) {
      const TUnitRecord& u = Units[i];
      if (u.OnMap == 0 || u.TargetX != hex.X || u.TargetY != hex.Y) continue;
      b.Attackers.push_back(i);
      b.AttackerPoints.push_back(u.ActionPoints);
    }
    // An empty hex has no unit to tell the defending side, so it is taken as the opposite of the
    // first attacker's: attackers of side 1 give 0. With no attackers either, it falls back to
    // PlayerSide.
    const int defendingSide = defenders.Count > 0 ? Units[defenders.Items[0]].Side
                              : b.Attackers.empty() ? PlayerSide
                                                    : 1 - Units[b.Attackers[0]].Side;
    b.Odds = AttackOdds(hex, defendingSide);
    // The record is stored before during runs, so the callback can already find this battle as the
    // last entry. outcome is read only afterwards, so a change made in the callback takes effect
    // at once.
    battles.push_back(b);
    if (during) during();
    TOutcome settle = outcome;
    // ByDraw takes one number from the shared generator, and a draw below 3 fells the defenders.
    // The other outcomes draw nothing, so choosing them shifts the later random numbers.
    if (settle == TOutcome::ByDraw) settle = plat::Random(6) < 3 ? TOutcome::DefendersFall : TOutcome::AttackerFalls;
    std::vector<int> lost;
    if (settle == TOutcome::DefendersFall) lost = b.Defenders;
    // Only the attacker with the lowest slot falls; with no attackers nobody is lost.
    if (settle == TOutcome::AttackerFalls && !b.Attackers.empty()) lost = {b.Attackers[0]};
    for (const int i : lost) {
      // The unit leaves the map first, so that CheckCommanderKilled already sees it gone.
      Units[i].OnMap = 0;
      StartRoutines().CheckCommanderKilled(i);
    }
    // Every recorded attacker gives up its target, the fallen one included; a target left standing
    // would count as a fault in TTurnWatch.
    for (const int i : b.Attackers) {
      Units[i].TargetX = -1;
      Units[i].TargetY = -1;
    }
  };
}

TBattleRecorder::~TBattleRecorder() { StartRoutines().FightBattle = previous_; }

// Keeps the routines it finds and calls them from its own. A TBattleRecorder made earlier
// therefore still settles the battles, and the checks here run on its result.
TTurnWatch::TTurnWatch(TScriptedUi& ui, bool keepRecord)
    : ui_(ui),
      keepRecord_(keepRecord),
      previousPhase_(StartRoutines().RunComputerPhase),
      previousBattle_(StartRoutines().FightBattle) {
  ui_.tick.atStart = [this] {
    // atStart fires for every animation; only moves by the computer's units in the enemy move
    // phase are counted and checked.
    if (Phase != phEnemyMove || !IsUnitSlot(AnimUnit) || Units[AnimUnit].Side != ComputerSide) return;
    ++computerMoves;
    if (std::string fault = MoveFault(AnimUnit); !fault.empty()) faults.push_back("move: " + fault);
  };
  StartRoutines().RunComputerPhase = [this] {
    const auto start = std::chrono::steady_clock::now();
    // Only the wrapped routine is timed, so the checks below don't add to slowestComputerPhase.
    previousPhase_();
    slowestComputerPhase = std::max(
        slowestComputerPhase, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++computerPhases;
    // A closing game can break off in the middle of a phase, where the state need not be
    // consistent.
    if (Closing) return;
    const std::string where = "after computer phase " + std::to_string(computerPhases) + " (turn " +
                              std::to_string(Turn) + ")";
    Fault(where, StateFaults());
    // By the end of its phase the computer's attacks must be over, so none of its units may keep a
    // target.
    Fault(where, TargetFaults(ComputerSide));
    Fault(where, SubordinateFaults(ComputerSide));
  };
  StartRoutines().FightBattle = [this](TPoint hex) {
    ++battles;
    previousBattle_(hex);
    const std::string where =
        "after battle " + std::to_string(battles) + " at " + Hex(hex.X, hex.Y) + " (turn " + std::to_string(Turn) + ")";
    Fault(where, StateFaults());
    // A battle can remove units and commanders of either side, so both are checked.
    Fault(where, SubordinateFaults(0));
    Fault(where, SubordinateFaults(1));
    for (int i = 0; i <= MaxUnitSlot; ++i)
      if (Units[i].OnMap != 0 && Units[i].TargetX == hex.X && Units[i].TargetY == hex.Y)
        faults.push_back(where + ": " + Slot(i) + " still targets the hex");
  };
}

TTurnWatch::~TTurnWatch() {
  // The callback is cleared, not put back to an earlier one, and ui_ must outlive the watch.
  ui_.tick.atStart = nullptr;
  StartRoutines().RunComputerPhase = previousPhase_;
  StartRoutines().FightBattle = previousBattle_;
}

void TTurnWatch::Fault(const std::string& where, const std::vector<std::string>& found) {
  for (const std::string& f : found) faults.push_back(where + ": " + f);
}

void TTurnWatch::Add(const std::string& bytes) {
  digest = Digest(bytes, digest);
  if (keepRecord_) record += bytes;
}

// Feeds the digest with the log entries, then the label, then the state. This order is part of the
// digest, so two runs compare only if both keep it.
void TTurnWatch::AfterPhase(const std::string& label) {
  Fault(label, StateFaults());
  for (const std::string& entry : ui_.log) {
    // "ending " is 7 characters long, so "ending 1" yields 1. The match is tied to the start of
    // the entry, so "close ending" is not taken for a result.
    if (entry.rfind("ending ", 0) == 0) winner = std::atoi(entry.c_str() + 7);
    Add(entry + "\n");
  }
  // Emptied so that the next call digests only what is new.
  ui_.log.clear();
  Add(label + "\n");
  Add(StateBytes());
}

TSoakResult PlaySampleGame(const TSoakOptions& options) {
  // The rules keep their state in globals, so whatever an earlier game in this process left has to
  // go first.
  ResetGameState();
  InitialiseGameState();
  TSoakResult result;
  // LoadCRT below is given a bare file name; the old directory comes back on every return.
  const TCurrentDir inData(options.dataDir);
  std::string why;
  if (!LoadCRT("CRT.txt", &why)) {
    result.refusal = plat::DecodeCP932(why);
    return result;
  }

  std::filesystem::path scenario =
      options.scenario.empty() ? options.dataDir / "shirasagi.dat" : options.dataDir / options.scenario;
  std::filesystem::path switched;
  if (options.playerSide != 1) {
    // The same scenario with the human on side 0, from a file of our own.
    auto record = std::make_unique<TScenarioRecord>();
    if (TRefusal read = ReadScenarioFile(scenario, *record); read.Refused()) {
      result.refusal = scenario.filename().string() + "：" + plat::DecodeCP932(read.Reason);
      return result;
    }
    record->PlayerSide = 0;
    record->ComputerSide = 1;
    record->ActiveSide = 0;
    switched = std::filesystem::temp_directory_path() /
               ("kelvarn-soak-" + std::to_string(getpid()) + "-" + std::to_string(options.seed) + ".dat");
    // The stream closes at the end of this block, so the file is complete before StartGameFromFile
    // reads it.
    std::ofstream out(switched, std::ios::binary);
    out.write(reinterpret_cast<const char*>(record.get()), sizeof(TScenarioRecord));
    if (!out) return result;
    scenario = switched;
  }

  TScriptedUi ui;
  // Shares ui's log, so map and battle entries keep their true order; ui must therefore be
  // declared first.
  TScriptedBattleUi battleUi(ui.log);
  SetGameUi(&ui);
  SetBattleUi(&battleUi);
  // Seeded before the start, so that every draw of the game follows from options.seed.
  plat::RandSeed(options.seed);
  {
    // Lives in a block of its own: its hooks are gone before the windows are uninstalled, and its
    // results must be copied out before the block ends.
    TTurnWatch watch(ui);
    result.started = StartGameFromFile(scenario, true);
    // The notice's last line names the file and the reason.
    if (!result.started)
      for (const std::string& entry : ui.log)
        if (entry.rfind("notice ", 0) == 0) result.refusal = entry.substr(entry.find_last_of("\r|") + 1);
    // Clears the log, so the refusal has to be picked out above. There a notice "A|B", CR, "C"
    // gives "C", the text after the last CR or bar.
    watch.AfterPhase("start");
    // A finished game returns to phScenarioSelect. One that never does stops after phaseLimit
    // phases, and ended then stays false.
    for (int n = 0; result.started && Phase != phScenarioSelect && n < options.phaseLimit; ++n) {
      EndPhase();
      ++result.phases;
      watch.AfterPhase("phase end " + std::to_string(result.phases) + " (turn " + std::to_string(Turn) + ")");
    }
    result.ended = result.started && Phase == phScenarioSelect;
    result.winner = watch.winner;
    result.computerPhases = watch.computerPhases;
    result.computerMoves = watch.computerMoves;
    result.battles = watch.battles;
    result.slowestComputerPhase = watch.slowestComputerPhase;
    result.digest = watch.digest;
    result.faults = watch.faults;
    if (ui.tick.ticks >= ui.tick.tickLimit) result.faults.push_back("an animation did not end");
    if (battleUi.messagesWhileIdle > 0) result.faults.push_back("battle messages while the game was not busy");
  }
  SetGameUi(nullptr);
  SetBattleUi(nullptr);
  if (!switched.empty()) std::filesystem::remove(switched);

  result.finalTurn = Turn;
  result.lastTurn = LastTurn;
  result.victoryPoints = VictoryPoints;
  // The objective may lie off the map, and this test keeps such coordinates from indexing HexMap.
  if (OnMapHex(ObjectiveHex.X, ObjectiveHex.Y)) {
    const std::int32_t terrain = HexMap[ObjectiveHex.X][ObjectiveHex.Y].Terrain;
    result.byObjective = terrain == 9 || terrain == 11;
  }
  return result;
}

}  // namespace testsupport
