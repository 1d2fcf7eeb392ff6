#include "model/ScenarioRecord.h"

namespace {

bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

template <std::size_t N>
bool LengthFits(const ShortString<N>& s) { return s.Length <= N; }

bool UnitIsValid(const TUnitRecord& u) {
  // A unit on the map, or one that will arrive, is drawn and searched for at its hex.
  if ((u.OnMap != 0 || u.ArrivalTurn >= 0) && (!InRange(u.X, 0, MapSize - 1) || !InRange(u.Y, 0, MapSize - 1)))
    return false;
  if (!InRange(u.SubordinateCount, 0, MaxSubordinates)) return false;
  for (int k = 0; k < u.SubordinateCount; ++k)
    if (!InRange(u.Subordinates[k], 1, MaxUnitSlot)) return false;
  if (!InRange(u.Superior, -1, MaxUnitSlot)) return false;
  if (!InRange(u.Rank, 0, 2)) return false;
  if (!InRange(u.Side, 0, 1)) return false;
  return LengthFits(u.ArmyName) && LengthFits(u.CommanderName) && LengthFits(u.Path) &&
         LengthFits(u.MovedPicture) && LengthFits(u.ReadyPicture);
}

// The checks shared by both versions of the record.
template <class Record>
bool CommonPartIsValid(const Record& r) {
  if (!InRange(r.NextCityIndex, 1, CityStoreSize)) return false;
  if (!InRange(r.ActiveSide, 0, 1) || !InRange(r.PlayerSide, 0, 1) || !InRange(r.ComputerSide, 0, 1)) return false;
  if (!InRange(r.AirStatus, 0, 3)) return false;
  for (const auto& column : r.HexMap)
    for (const THexCell& cell : column)
      if (!InRange(cell.Terrain, 0, 13)) return false;
  for (int i = 0; i < CityStoreSize; ++i) {
    const TCityRecord& c = r.Cities[i];
    if (!LengthFits(c.Name)) return false;
    if (i >= 1 && i < r.NextCityIndex &&  // slot 0 is never a real city
        (!InRange(c.X, 0, MapSize - 1) || !InRange(c.Y, 0, MapSize - 1) || !InRange(c.Side, 0, 1)))
      return false;
  }
  for (int n = 1; n <= MaxUnitSlot; ++n)
    if (!UnitIsValid(r.Units[n])) return false;
  return true;
}

}  // namespace

bool ValidateScenario(const TScenarioRecord& record) {
  // The 256-byte strings cannot overflow: their length byte holds at most 255.
  return CommonPartIsValid(record);
}

bool ValidateScenario(const TPrevScenarioRecord& record) { return CommonPartIsValid(record); }
