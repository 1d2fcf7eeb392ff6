// Hostile numbers in a scenario file: mutants of the sample scenario, one to four of its unit,
// city, hex, global or real fields set to extreme values. Each is either refused with a reason
// before anything of it is used, or played by the soak to its ending with no fault of the state.
// The set is fixed (a generator of its own with a fixed seed), so a failing mutant can be named
// and played again: build/tools/soak 1 1 1 <file>.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/ScenarioRecord.h"
#include "platform/core/Text.h"
#include "game/rules/Header.h"
#include "support/GameState.h"
#include "support/TestSupport.h"
#include "support/TurnHarness.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntValues[] = {kMin, kMax, -1, 1000000};
const double kRealValues[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -1.0, 1e6};

// One field of the record: where it lies, how wide it is, and what it is called.
struct TField {
  std::string name;
  std::size_t offset;
  enum class Kind { Int32, Byte, Real } kind;
};

#define CORVANE_UNIT_FIELD(f) {#f, offsetof(TUnitRecord, f), sizeof(TUnitRecord::f) == 1 ? TField::Kind::Byte : TField::Kind::Int32}
#define CORVANE_CITY_FIELD(f) {#f, offsetof(TCityRecord, f), TField::Kind::Int32}

// Every number of a unit slot, a city slot and a hex (offsets within the record).
const std::vector<TField>& UnitFields() {
  static const std::vector<TField> fields = {
      CORVANE_UNIT_FIELD(CombatModifier), CORVANE_UNIT_FIELD(Fortified), CORVANE_UNIT_FIELD(ArrivalPoints),
      CORVANE_UNIT_FIELD(TurnStartPoints), CORVANE_UNIT_FIELD(OwnPoints), CORVANE_UNIT_FIELD(StayScore),
      CORVANE_UNIT_FIELD(MoveScore), CORVANE_UNIT_FIELD(ReinforceRange), CORVANE_UNIT_FIELD(KeepWithCommander),
      {"AIObjective.X", offsetof(TUnitRecord, AIObjective) + offsetof(TScoredHex, X), TField::Kind::Int32},
      {"AIObjective.Y", offsetof(TUnitRecord, AIObjective) + offsetof(TScoredHex, Y), TField::Kind::Int32},
      {"AIObjective.Score", offsetof(TUnitRecord, AIObjective) + offsetof(TScoredHex, Score), TField::Kind::Int32},
      CORVANE_UNIT_FIELD(PhaseStartX), CORVANE_UNIT_FIELD(PhaseStartY), CORVANE_UNIT_FIELD(Facing),
      CORVANE_UNIT_FIELD(UnitSpare1), CORVANE_UNIT_FIELD(Superior),
      {"Subordinates[0]", offsetof(TUnitRecord, Subordinates), TField::Kind::Int32},
      {"Subordinates[1]", offsetof(TUnitRecord, Subordinates) + 4, TField::Kind::Int32},
      CORVANE_UNIT_FIELD(SubordinateCount), CORVANE_UNIT_FIELD(ActionAllowance), CORVANE_UNIT_FIELD(Leadership),
      CORVANE_UNIT_FIELD(Morale), CORVANE_UNIT_FIELD(Rank), CORVANE_UNIT_FIELD(CanAttack), CORVANE_UNIT_FIELD(Side),
      CORVANE_UNIT_FIELD(UnitSpare2), CORVANE_UNIT_FIELD(UnitSpare3), CORVANE_UNIT_FIELD(X), CORVANE_UNIT_FIELD(Y),
      CORVANE_UNIT_FIELD(DestX), CORVANE_UNIT_FIELD(DestY), CORVANE_UNIT_FIELD(UnitType),
      CORVANE_UNIT_FIELD(UnitSpare4), CORVANE_UNIT_FIELD(InOrder), CORVANE_UNIT_FIELD(MaxSteps),
      CORVANE_UNIT_FIELD(Steps), CORVANE_UNIT_FIELD(MaxStrength), CORVANE_UNIT_FIELD(Strength),
      CORVANE_UNIT_FIELD(ActionPoints), CORVANE_UNIT_FIELD(ActionPointsMax), CORVANE_UNIT_FIELD(OnMap),
      CORVANE_UNIT_FIELD(UnitSpare5), CORVANE_UNIT_FIELD(Supplied), CORVANE_UNIT_FIELD(CanMove),
      CORVANE_UNIT_FIELD(AwaitingObjective), CORVANE_UNIT_FIELD(UnitSpare6), CORVANE_UNIT_FIELD(ArrivalTurn),
      CORVANE_UNIT_FIELD(TargetX), CORVANE_UNIT_FIELD(TargetY), CORVANE_UNIT_FIELD(ObjectiveX),
      CORVANE_UNIT_FIELD(ObjectiveY), CORVANE_UNIT_FIELD(Posture), CORVANE_UNIT_FIELD(UnitSpare7),
      CORVANE_UNIT_FIELD(UnitSpare8), CORVANE_UNIT_FIELD(MovedIcon), CORVANE_UNIT_FIELD(ReadyIcon),
  };
  return fields;
}

const std::vector<TField>& CityFields() {
  static const std::vector<TField> fields = {
      CORVANE_CITY_FIELD(X),        CORVANE_CITY_FIELD(Y),        CORVANE_CITY_FIELD(Value),
      CORVANE_CITY_FIELD(Side),     CORVANE_CITY_FIELD(Durability), CORVANE_CITY_FIELD(Strength),
      CORVANE_CITY_FIELD(MaxDurability), CORVANE_CITY_FIELD(MaxStrength), CORVANE_CITY_FIELD(Morale),
  };
  return fields;
}

const std::vector<TField>& HexFields() {
  static const std::vector<TField> fields = {
      {"River[1]", offsetof(THexCell, River), TField::Kind::Int32},
      {"Road[2]", offsetof(THexCell, Road) + 4, TField::Kind::Int32},
      {"Terrain", offsetof(THexCell, Terrain), TField::Kind::Int32},
  };
  return fields;
}

#define CORVANE_GLOBAL(f) {#f, offsetof(TScenarioRecord, f), TField::Kind::Int32}
const std::vector<TField>& GlobalFields() {
  static const std::vector<TField> fields = {
      {"ObjectiveHex.X", offsetof(TScenarioRecord, ObjectiveHex), TField::Kind::Int32},
      {"ObjectiveHex.Y", offsetof(TScenarioRecord, ObjectiveHex) + 4, TField::Kind::Int32},
      {"ReplacementPoints[0]", offsetof(TScenarioRecord, ReplacementPoints), TField::Kind::Int32},
      {"ReplacementPoints[1]", offsetof(TScenarioRecord, ReplacementPoints) + 4, TField::Kind::Int32},
      {"ReplacementPoints[2]", offsetof(TScenarioRecord, ReplacementPoints) + 8, TField::Kind::Int32},
      CORVANE_GLOBAL(NextCityIndex), CORVANE_GLOBAL(ActiveSide), CORVANE_GLOBAL(PlayerSide),
      CORVANE_GLOBAL(ComputerSide), CORVANE_GLOBAL(Turn), CORVANE_GLOBAL(Reserved1), CORVANE_GLOBAL(Phase),
      CORVANE_GLOBAL(AirStatus), CORVANE_GLOBAL(Reserved2), CORVANE_GLOBAL(Reserved3),
      CORVANE_GLOBAL(VictoryPoints), CORVANE_GLOBAL(StartTurn), CORVANE_GLOBAL(LastTurn),
      CORVANE_GLOBAL(VictoryPointTarget), CORVANE_GLOBAL(FrontLine), CORVANE_GLOBAL(OutOfSupplyLoss),
      CORVANE_GLOBAL(StartUnitCount1), CORVANE_GLOBAL(StartUnitCount0), CORVANE_GLOBAL(SupplyIgnoreTurns),
      {"SupplySource1.X", offsetof(TScenarioRecord, SupplySource1), TField::Kind::Int32},
      {"SupplySource1.Y", offsetof(TScenarioRecord, SupplySource1) + 4, TField::Kind::Int32},
      {"SupplySource0.X", offsetof(TScenarioRecord, SupplySource0), TField::Kind::Int32},
      {"SupplySource0.Y", offsetof(TScenarioRecord, SupplySource0) + 4, TField::Kind::Int32},
      {"AirSupportFactor", offsetof(TScenarioRecord, AirSupportFactor), TField::Kind::Real},
      {"CounterOffensiveRatio", offsetof(TScenarioRecord, CounterOffensiveRatio), TField::Kind::Real},
  };
  return fields;
}

// The generator of the set: a 64-bit linear congruential one, so that the set never changes.
struct TDraw {
  std::uint64_t state;
  std::uint32_t Next(std::uint32_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((state >> 33) % n);
  }
};

// One changed field of a mutant.
struct TChange {
  std::string what;  // "Units[12].Steps = -2147483648"
  std::size_t offset;
  TField::Kind kind;
  std::int32_t intValue;
  double realValue;
};

// The changes of mutant n of the set: one to four fields, mostly of the units and cities that are
// in play, now and then of an empty slot.
std::vector<TChange> MutantChanges(int n) {
  TDraw draw{0x6b656c7661726eull + static_cast<std::uint64_t>(n) * 0x9e3779b97f4a7c15ull};
  std::vector<TChange> changes;
  const int count = 1 + static_cast<int>(draw.Next(4));
  for (int i = 0; i < count; ++i) {
    TChange c{};
    const std::uint32_t group = draw.Next(10);
    const TField* field;
    std::size_t base;
    std::string where;
    if (group < 5) {
      field = &UnitFields()[draw.Next(static_cast<std::uint32_t>(UnitFields().size()))];
      const int slot = draw.Next(8) == 0 ? 69 + static_cast<int>(draw.Next(72)) : 1 + static_cast<int>(draw.Next(68));
      base = offsetof(TScenarioRecord, Units) + sizeof(TUnitRecord) * slot;
      where = "Units[" + std::to_string(slot) + "].";
    } else if (group < 7) {
      field = &CityFields()[draw.Next(static_cast<std::uint32_t>(CityFields().size()))];
      const int slot = static_cast<int>(draw.Next(17));
      base = offsetof(TScenarioRecord, Cities) + sizeof(TCityRecord) * slot;
      where = "Cities[" + std::to_string(slot) + "].";
    } else if (group < 8) {
      field = &HexFields()[draw.Next(static_cast<std::uint32_t>(HexFields().size()))];
      const int x = static_cast<int>(draw.Next(MapSize)), y = static_cast<int>(draw.Next(MapSize));
      base = offsetof(TScenarioRecord, HexMap) + sizeof(THexCell) * (MapSize * x + y);
      where = "HexMap[" + std::to_string(x) + "][" + std::to_string(y) + "].";
    } else {
      field = &GlobalFields()[draw.Next(static_cast<std::uint32_t>(GlobalFields().size()))];
      base = 0;
    }
    c.offset = base + field->offset;
    c.kind = field->kind;
    if (c.kind == TField::Kind::Real) {
      c.realValue = kRealValues[draw.Next(std::size(kRealValues))];
      c.what = where + field->name + " = " + std::to_string(c.realValue);
    } else {
      c.intValue = kIntValues[draw.Next(std::size(kIntValues))];
      c.what = where + field->name + " = " + std::to_string(c.kind == TField::Kind::Byte ? c.intValue & 255 : c.intValue);
    }
    changes.push_back(c);
  }
  return changes;
}

void Apply(const TChange& c, TScenarioRecord& r) {
  auto* bytes = reinterpret_cast<unsigned char*>(&r) + c.offset;
  switch (c.kind) {
    case TField::Kind::Int32: std::memcpy(bytes, &c.intValue, 4); break;
    case TField::Kind::Byte: *bytes = static_cast<unsigned char>(c.intValue & 255); break;
    case TField::Kind::Real: std::memcpy(bytes, &c.realValue, 8); break;
  }
}

fs::path DataDir() { return fs::path(CORVANE_SOURCE_DIR) / "data"; }

// What is wrong with the command trees and the stacks of the file itself, as the soak's checks
// see them: the editor can write a unit listed by a former commander, or subordinates left behind
// by a moved commander, and a mutant of a link can do the same. A game of such a file keeps those
// faults; the soak then shows that it still ends, without a hang or a report of the sanitizers.
std::vector<std::string> FaultsOfTheFile(const TScenarioRecord& r) {
  testsupport::ResetGameState();
  std::memcpy(&Units[1], &r.Units[1], sizeof(TUnitRecord) * MaxUnitSlot);
  Turn = r.Turn;
  std::vector<std::string> faults = testsupport::StateFaults();
  for (int side : {0, 1})
    for (std::string& f : testsupport::SubordinateFaults(side)) faults.push_back(std::move(f));
  testsupport::ResetGameState();
  return faults;
}

// The set is played in shards, side by side.
constexpr int kMutants = 240;
constexpr int kShards = 12;

class ScenarioMutationTest : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    std::ifstream in(DataDir() / "shirasagi.dat", std::ios::binary);
    sample_ = std::make_unique<TScenarioRecord>();
    in.read(reinterpret_cast<char*>(sample_.get()), sizeof(TScenarioRecord));
    ASSERT_TRUE(in) << "the sample scenario";
    ASSERT_FALSE(CheckScenario(*sample_).Refused());
  }
  void TearDown() override { testsupport::ResetGameState(); }

  testsupport::TempCurrentDir temp_;
  std::unique_ptr<TScenarioRecord> sample_;
};

TEST_P(ScenarioMutationTest, EachMutantIsRefusedWithAReasonOrPlaysToItsEndingWithoutAFault) {
  int refused = 0, played = 0;
  for (int n = GetParam(); n < kMutants; n += kShards) {
    auto mutant = std::make_unique<TScenarioRecord>(*sample_);
    std::string what = "mutant " + std::to_string(n) + ":";
    for (const TChange& c : MutantChanges(n)) {
      Apply(c, *mutant);
      what += " " + c.what;
    }
    SCOPED_TRACE(what);
    const fs::path file = temp_.Path() / ("mutant" + std::to_string(n) + ".dat");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(mutant.get()), sizeof(TScenarioRecord));

    testsupport::TSoakOptions options;
    options.dataDir = DataDir();
    options.scenario = file;
    options.seed = 1000 + static_cast<std::uint64_t>(n);
    // A flood or a phase that runs away is a hang, not a slow game: a few seconds at most.
    const testsupport::TDeadline deadline(20);
    const testsupport::TSoakResult r = testsupport::PlaySampleGame(options);

    const TRefusal why = CheckScenario(*mutant);
    if (why.Refused()) {
      ++refused;
      EXPECT_FALSE(r.started);
      EXPECT_EQ(r.refusal, file.filename().string() + "：" + plat::DecodeCP932(why.Reason));
      continue;
    }
    ++played;
    EXPECT_TRUE(r.started) << r.refusal;
    EXPECT_TRUE(r.ended) << "turn " << r.finalTurn << " of " << r.lastTurn;
    if (!FaultsOfTheFile(*mutant).empty()) continue;
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, ScenarioMutationTest, testing::Range(0, kShards));

// The other end: every counted number of the units, cities and settings in play at the top of its
// range, the last turn as late as the editor allows. The game stays playable to its ending.
TEST_F(ScenarioMutationTest, EveryNumberAtTheTopOfItsRangePlaysToItsEnding) {
  auto top = std::make_unique<TScenarioRecord>(*sample_);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    TUnitRecord& u = top->Units[n];
    if (u.OnMap == 0 && u.ArrivalTurn < 0) continue;
    u.CombatModifier = kMaxCombatModifier;
    u.ActionAllowance = kMaxActionAllowance;
    u.ActionPoints = u.ActionPointsMax = kMaxActionPoints;
    u.Leadership = kMaxLeadership;
    u.Morale = kMaxMorale;
    u.MaxSteps = u.Steps = kMaxUnitSteps;
    u.MaxStrength = u.Strength = kMaxUnitStrength;
  }
  for (int i = 1; i < top->NextCityIndex; ++i) {
    TCityRecord& c = top->Cities[i];
    c.Durability = c.MaxDurability = kMaxCityDurability;
    c.Strength = c.MaxStrength = kMaxCityStrength;
    c.Morale = kMaxSiegeCounter;
  }
  top->LastTurn = kMaxLastTurn;
  top->VictoryPoints = kMaxVictoryPoints - 200;
  top->ReplacementPoints[0] = top->ReplacementPoints[1] = kMaxReplacementPoints;
  top->OutOfSupplyLoss = kMaxOutOfSupplyLoss;
  top->AirSupportFactor = kMaxAirSupportFactor;
  top->CounterOffensiveRatio = kMaxCounterOffensiveRatio;
  ASSERT_FALSE(CheckScenario(*top).Refused()) << plat::DecodeCP932(CheckScenario(*top).Reason);
  const fs::path file = temp_.Path() / "top.dat";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(top.get()), sizeof(TScenarioRecord));

  for (int side : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "human side " << side);
    testsupport::TSoakOptions options;
    options.dataDir = DataDir();
    options.scenario = file;
    options.playerSide = side;
    const testsupport::TDeadline deadline(60);
    const testsupport::TSoakResult r = testsupport::PlaySampleGame(options);
    ASSERT_TRUE(r.started) << r.refusal;
    EXPECT_TRUE(r.ended);
    EXPECT_GT(r.battles, 0);
    EXPECT_LE(std::abs(r.victoryPoints), kMaxVictoryPoints);
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
  }
}

// The ranges hold where it matters: the allowance that made one flood take half a minute, and the
// numbers whose sums overflowed, are refused by name.
TEST_F(ScenarioMutationTest, TheHangingAndOverflowingValuesAreRefusedByName) {
  const struct {
    std::function<void(TScenarioRecord&)> change;
    const char* reason;
  } cases[] = {
      {[](auto& r) { r.Units[1].ActionAllowance = 40; }, "ユニット1の行動力(ActionAllowance)が範囲外です（40）"},
      {[](auto& r) { r.Units[2].ActionPoints = 1000; }, "ユニット2の行動ポイント(ActionPoints)が範囲外です（1000）"},
      {[](auto& r) { r.VictoryPoints = kMax; }, "勝利得点(VictoryPoints)が範囲外です（2147483647）"},
      {[](auto& r) { r.Cities[3].Morale = kMax; }, "都市3の包囲の進み(Morale)が範囲外です（2147483647）"},
  };
  for (const auto& c : cases) {
    auto mutant = std::make_unique<TScenarioRecord>(*sample_);
    c.change(*mutant);
    EXPECT_EQ(plat::DecodeCP932(CheckScenario(*mutant).Reason), c.reason);
  }
}

}  // namespace
