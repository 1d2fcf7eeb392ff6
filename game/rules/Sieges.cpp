#include "game/rules/Sieges.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/rules/StartRoutines.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "platform/core/Random.h"

namespace {

// The siege counter's rise, by the garrison's best rank + 1 (0: no garrison) and the die - 1.
constexpr std::int32_t kSiegeProgress[4][6] = {
    {0, 1, 1, 2, 2, 3},
    {0, 0, 1, 1, 2, 2},
    {0, 0, 0, 1, 1, 2},
    {0, 0, 0, 0, 1, 1},
};

int Die() { return plat::Random(6) + 1; }

// The balance moved by delta, held at the ends of the range a loaded game may have, so that every
// save of the game loads again.
void AddVictoryPoints(std::int32_t delta) {
  const std::int64_t sum = std::int64_t{VictoryPoints} + delta;
  VictoryPoints = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, -kMaxVictoryPoints, kMaxVictoryPoints));
}

}  // namespace

void ChangeCityOwner(int city) {
  TCityRecord& c = Cities[city];
  const int side = c.Side == 0 ? 1 : 0;
  c.Side = side;
  std::int32_t& terrain = HexMap[c.X][c.Y].Terrain;
  if (terrain < 8 || terrain > 13) return;
  terrain = (terrain & ~1) | side;
  if (side == 1) {
    if (terrain == 9) AddVictoryPoints(1);
    if (terrain == 11) AddVictoryPoints(2);
  } else {
    if (terrain == 8) AddVictoryPoints(-1);
    if (terrain == 10) AddVictoryPoints(-2);
  }
}

void UpdateCityOwnership() {
  for (int i = 1; i < NextCityIndex; ++i) {
    const int first = FirstUnitAt(Cities[i].X, Cities[i].Y);
    if (first != -1 && Units[first].Side != Cities[i].Side) ChangeCityOwner(i);
  }
}

void RollSiegeProgress(std::int32_t& counter, const std::int32_t* garrison, int count) {
  int rank = -1;
  for (int k = 0; k < count; ++k) rank = std::max(rank, static_cast<int>(Units[garrison[k]].Rank));
  rank = std::min(rank, 2);
  counter += kSiegeProgress[rank + 1][Die() - 1];
}

void CheckSieges(int side) {
  const int besiegers = side == 0 ? 0 : 1;
  const int defenders = 1 - besiegers;
  for (int i = 0; i < NextCityIndex; ++i) {
    TCityRecord& c = Cities[i];
    if (c.Name.IsEmpty() || c.Side == besiegers) continue;
    // Slot 0 is never checked on load: a city there off the map cannot be besieged.
    if (!OnMapHex(c.X, c.Y)) continue;
    TUnitSlotList garrison;
    FindSideUnitsAt(c.X, c.Y, defenders, garrison);
    int around = 0;
    for (int d = 1; d <= 6; ++d) {
      int nx = c.X, ny = c.Y;
      HexNeighbour(c.X, c.Y, d, nx, ny);
      if (nx < 0 || ny < 0) continue;
      TUnitSlotList there;
      FindSideUnitsAt(nx, ny, besiegers, there);
      around += there.Count;
    }
    if (around == 0) continue;
    if (garrison.Count > around) c.Morale = 0;
    if (garrison.Count < around) RollSiegeProgress(c.Morale, garrison.Items, garrison.Count);
    if (Die() < c.Morale) StartRoutines().SurrenderCastle(i, garrison.Count, garrison.Items);
  }
}
