#include "model/ScenarioRecord.h"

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
    if (i == 0 || i >= r.NextCityIndex) continue;  // slot 0 is never a real city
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
