#include "model/ScenarioRecord.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"

namespace {

bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// Refusal texts: "<what>が範囲外です（<value>）", what being a field's Japanese name with its
// name in the record, behind the slot that holds it.
TRefusal OutOfRange(const std::string& what, std::int64_t value) {
  return {what + SJ("が範囲外です（") + std::to_string(value) + SJ("）")};
}
std::string UnitSlot(int n) { return SJ("ユニット") + std::to_string(n) + SJ("の"); }
std::string CitySlot(int n) { return SJ("都市") + std::to_string(n) + SJ("の"); }

// A real value: "nan", "inf", "1e+06", "3.5".
TRefusal OutOfRangeReal(const std::string& what, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return {what + SJ("が範囲外です（") + text + SJ("）")};
}

// A number the rules count with, its Japanese name with the record's, and its range.
struct TNumber {
  const char* utf8Name;
  std::int32_t value;
  std::int32_t lo, hi;
};

// The first number out of its range, named behind the slot that holds it.
template <std::size_t N>
TRefusal CheckNumbers(const std::string& slot, const TNumber (&numbers)[N]) {
  for (const TNumber& f : numbers)
    if (!InRange(f.value, f.lo, f.hi)) return OutOfRange(slot + plat::EncodeCP932(f.utf8Name), f.value);
  return {};
}

// A finite real within lo..hi (a NaN is in no range).
bool InRealRange(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

template <std::size_t N>
TRefusal CheckLength(const std::string& slot, const std::string& field, const ShortString<N>& s) {
  if (s.Length <= N) return {};
  return OutOfRange(slot + field + SJ("の長さ"), s.Length);
}

TRefusal CheckUnit(int n, const TUnitRecord& u) {
  const std::string slot = UnitSlot(n);
  // A unit on the map, or one that will arrive, is drawn and searched for at its hex.
  if (u.OnMap != 0 || u.ArrivalTurn >= 0) {
    if (!InRange(u.X, 0, MapSize - 1)) return OutOfRange(slot + SJ("位置(X)"), u.X);
    if (!InRange(u.Y, 0, MapSize - 1)) return OutOfRange(slot + SJ("位置(Y)"), u.Y);
  }
  if (!InRange(u.SubordinateCount, 0, MaxSubordinates))
    return OutOfRange(slot + SJ("配下の数(SubordinateCount)"), u.SubordinateCount);
  for (int k = 0; k < u.SubordinateCount; ++k)
    if (!InRange(u.Subordinates[k], 1, MaxUnitSlot))
      return OutOfRange(slot + SJ("配下(Subordinates[") + std::to_string(k) + "])", u.Subordinates[k]);
  if (!InRange(u.Superior, -1, MaxUnitSlot)) return OutOfRange(slot + SJ("所属(Superior)"), u.Superior);
  if (!InRange(u.Rank, 0, 2)) return OutOfRange(slot + SJ("階級(Rank)"), u.Rank);
  if (!InRange(u.Side, 0, 1)) return OutOfRange(slot + SJ("勢力(Side)"), u.Side);
  // The rows of the unit-type table that are filled.
  if (!InRange(u.UnitType, 0, 9)) return OutOfRange(slot + SJ("兵種(UnitType)"), u.UnitType);
  // The numbers the rules count with, each in the range that the editor and the rules give it.
  const TNumber numbers[] = {
      {"攻撃指揮(CombatModifier)", u.CombatModifier, 0, kMaxCombatModifier},
      {"行動力(ActionAllowance)", u.ActionAllowance, 0, kMaxActionAllowance},
      {"行動ポイント(ActionPoints)", u.ActionPoints, 0, kMaxActionPoints},
      {"行動ポイントの基準(ActionPointsMax)", u.ActionPointsMax, 0, kMaxActionPoints},
      {"ターン開始時の行動ポイント(TurnStartPoints)", u.TurnStartPoints, 0, kMaxActionPoints},
      {"自身の行動ポイント(OwnPoints)", u.OwnPoints, 0, kMaxActionPoints},
      {"到着時の行動ポイント(ArrivalPoints)", u.ArrivalPoints, 0, kMaxActionPoints},
      {"援軍待機の範囲(ReinforceRange)", u.ReinforceRange, 0, kMaxReinforceRange},
      {"編成値(Leadership)", u.Leadership, 0, kMaxLeadership},
      {"士気(Morale)", u.Morale, 0, kMaxMorale},
      {"最大ステップ(MaxSteps)", u.MaxSteps, 0, kMaxUnitSteps},
      {"ステップ(Steps)", u.Steps, kLowestUnitSteps, kMaxUnitSteps},
      {"最大戦闘力(MaxStrength)", u.MaxStrength, 0, kMaxUnitStrength},
      {"戦闘力(Strength)", u.Strength, 0, kMaxUnitStrength},
  };
  if (TRefusal f = CheckNumbers(slot, numbers); f.Refused()) return f;
  for (TRefusal r : {CheckLength(slot, SJ("部隊名(ArmyName)"), u.ArmyName),
                     CheckLength(slot, SJ("指揮官名(CommanderName)"), u.CommanderName),
                     CheckLength(slot, SJ("経路(Path)"), u.Path),
                     CheckLength(slot, SJ("移動後の画像名(MovedPicture)"), u.MovedPicture),
                     CheckLength(slot, SJ("画像名(ReadyPicture)"), u.ReadyPicture)})
    if (r.Refused()) return r;
  return {};
}

TRefusal CheckHex(const std::string& what, TPoint p) {
  if (!InRange(p.X, 0, MapSize - 1)) return OutOfRange(what + SJ("のX"), p.X);
  if (!InRange(p.Y, 0, MapSize - 1)) return OutOfRange(what + SJ("のY"), p.Y);
  return {};
}

// The checks shared by both versions of the record.
template <class Record>
TRefusal CheckCommonPart(const Record& r) {
  if (!InRange(r.NextCityIndex, 1, CityStoreSize))
    return OutOfRange(SJ("次の都市番号(NextCityIndex)"), r.NextCityIndex);
  if (!InRange(r.ActiveSide, 0, 1)) return OutOfRange(SJ("ターンプレイヤー(ActiveSide)"), r.ActiveSide);
  if (!InRange(r.PlayerSide, 0, 1)) return OutOfRange(SJ("自軍(PlayerSide)"), r.PlayerSide);
  if (!InRange(r.ComputerSide, 0, 1)) return OutOfRange(SJ("敵軍(ComputerSide)"), r.ComputerSide);
  if (!InRange(r.AirStatus, 0, 3)) return OutOfRange(SJ("航空状況(AirStatus)"), r.AirStatus);
  const TNumber numbers[] = {
      {"ターン(Turn)", r.Turn, 0, kMaxTurn},
      {"終了ターン(LastTurn)", r.LastTurn, 0, kMaxLastTurn},
      {"勝利得点(VictoryPoints)", r.VictoryPoints, -kMaxVictoryPoints, kMaxVictoryPoints},
      {"補充ポイント(ReplacementPoints[0])", r.ReplacementPoints[0], 0, kMaxReplacementPoints},
      {"補充ポイント(ReplacementPoints[1])", r.ReplacementPoints[1], 0, kMaxReplacementPoints},
      {"補給切れ時消耗(OutOfSupplyLoss)", r.OutOfSupplyLoss, 0, kMaxOutOfSupplyLoss},
  };
  if (TRefusal f = CheckNumbers("", numbers); f.Refused()) return f;
  if (!InRealRange(r.AirSupportFactor, 0.0, kMaxAirSupportFactor))
    return OutOfRangeReal(SJ("航空支援係数(AirSupportFactor)"), r.AirSupportFactor);
  if (!InRealRange(r.CounterOffensiveRatio, 0.0, kMaxCounterOffensiveRatio))
    return OutOfRangeReal(SJ("防御側反転攻勢値(CounterOffensiveRatio)"), r.CounterOffensiveRatio);
  // The supply floods start at these hexes.
  if (TRefusal f = CheckHex(SJ("補給源(SupplySource[0])"), r.SupplySource0); f.Refused()) return f;
  if (TRefusal f = CheckHex(SJ("補給源(SupplySource[1])"), r.SupplySource1); f.Refused()) return f;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (!InRange(r.HexMap[x][y].Terrain, 0, 13))
        return OutOfRange(SJ("ヘクス(") + std::to_string(x) + "," + std::to_string(y) + SJ(")の地形(Terrain)"),
                          r.HexMap[x][y].Terrain);
  for (int i = 0; i < CityStoreSize; ++i) {
    const TCityRecord& c = r.Cities[i];
    const std::string slot = CitySlot(i);
    if (TRefusal f = CheckLength(slot, SJ("名前(Name)"), c.Name); f.Refused()) return f;
    if (i >= r.NextCityIndex) continue;
    // Slot 0 is never a real city, but the sieges count on one that has a name.
    if (i == 0 && c.Name.Length == 0) continue;
    const TNumber numbers[] = {
        {"耐久力(Durability)", c.Durability, 0, kMaxCityDurability},
        {"最大耐久力(MaxDurability)", c.MaxDurability, 0, kMaxCityDurability},
        {"強さ(Strength)", c.Strength, 0, kMaxCityStrength},
        {"最大の強さ(MaxStrength)", c.MaxStrength, 0, kMaxCityStrength},
        {"包囲の進み(Morale)", c.Morale, 0, kMaxSiegeCounter},
    };
    if (TRefusal f = CheckNumbers(slot, numbers); f.Refused()) return f;
    if (i == 0) continue;  // no load uses its place and side
    if (!InRange(c.X, 0, MapSize - 1)) return OutOfRange(slot + SJ("位置(X)"), c.X);
    if (!InRange(c.Y, 0, MapSize - 1)) return OutOfRange(slot + SJ("位置(Y)"), c.Y);
    if (!InRange(c.Side, 0, 1)) return OutOfRange(slot + SJ("勢力(Side)"), c.Side);
  }
  for (int n = 1; n <= MaxUnitSlot; ++n)
    if (TRefusal f = CheckUnit(n, r.Units[n]); f.Refused()) return f;
  return {};
}

template <class Record>
TRefusal ReadRecord(const std::filesystem::path& file, Record& record) {
  plat::TFileError error;
  if (plat::ReadBlock(file, &record, sizeof record, &error)) return {};
  return {error.Reason()};
}

}  // namespace

// The 256-byte strings of the current version cannot overflow: their length byte holds at most 255.
TRefusal CheckScenario(const TScenarioRecord& record) { return CheckCommonPart(record); }
TRefusal CheckScenario(const TPrevScenarioRecord& record) { return CheckCommonPart(record); }

TRefusal ReadScenarioFile(const std::filesystem::path& file, TScenarioRecord& record) {
  return ReadRecord(file, record);
}
TRefusal ReadPrevScenarioFile(const std::filesystem::path& file, TPrevScenarioRecord& record) {
  return ReadRecord(file, record);
}
