// Fuzz target: arbitrary scenario files through the unpack, the way a new game reads them. Every
// input is cut or padded with zeros to the record's size; the current directory holds the
// pictures that the sample scenario names, so inputs derived from it reach the whole load.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "support/GameState.h"
#include "support/TestSupport.h"
#include "game/rules/Header.h"
#include "model/HexGeometry.h"
#include "game/rules/MapQueries.h"
#include "game/rules/ScenarioIO.h"
#include "game/rules/Startup.h"

namespace fs = std::filesystem;

namespace {

void WritePicture(const fs::path& file, int w, int h, plat::TColor key) {
  plat::TBitmap b(w, h, key);
  b.FillRect(plat::Rect(1, 1, w - 1, h - 1), plat::RGB(40, 80, 120));
  if (!b.SaveToFile(file)) fuzzsupport::Fail("cannot write a picture");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The current directory until the run ends.
  static const testsupport::TempCurrentDir temp("unpack_fuzz");
  const fs::path dir = temp.Path();
  fs::create_directories(dir / "image" / "units");
  plat::TBitmap mask(60, 60, plat::clWhite);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (IsHexMaskPixel(x, y)) mask.SetPixel(x, y, plat::clBlack);
  if (!mask.SaveToFile(dir / "image" / "mask.bmp")) fuzzsupport::Fail("cannot write the mask");
  // Small stand-ins keep each run quick; the loader takes any size.
  for (const char* side : {"s0", "s1"})
    for (const char* kind : {"inf", "art", "tank", "recon", "hq"}) {
      const std::string base = std::string(side) + "_" + kind;
      WritePicture(dir / "image" / "units" / (base + ".bmp"), 8, 8, plat::RGB(255, 0, 255));
      WritePicture(dir / "image" / "units" / (base + "_moved.bmp"), 8, 8, plat::RGB(0, 255, 0));
    }
  WritePicture(dir / "image" / "chips.bmp", 16, 4, plat::clWhite);
  WritePicture(dir / "image" / "ending.bmp", 16, 4, plat::clBlack);
  testsupport::ResetGameState();
  InitialiseGameState();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto staged = std::make_unique<TScenarioRecord>();
  std::memset(staged.get(), 0, sizeof *staged);
  std::memcpy(staged.get(), data, std::min(size, sizeof *staged));
  ScenarioBuffer = *staged;  // what the read leaves for the unpack
  if (!UnpackScenario()) return 0;
  // A loaded game reads only what the validity rules vouch for: unit slots 1..140 (the hex of
  // those on the map or on their way), their command tree, rank and side, and cities
  // 1..NextCityIndex-1. Slot 0 of either array is never a real unit or city and is not checked.
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord& u = Units[n];
    if (u.OnMap != 0 || u.ArrivalTurn >= 0) {
      const THexCell& cell = HexMap[u.X][u.Y];
      (void)TerrainTable[cell.Terrain].DefenceBonus;
      (void)FindCityAt(u.X, u.Y);
      TUnitSlotList list;
      FindUnitsAt(u.X, u.Y, list);
      FindCommandersAt(u.X, u.Y, list);
      for (int k = 0; k < list.Count; ++k) (void)Units[list.Items[k]].Side;
    }
    for (int k = 0; k < u.SubordinateCount; ++k) (void)Units[u.Subordinates[k]].Side;
    if (u.Superior >= 0) (void)Units[u.Superior].Side;
    (void)RankNames[u.Rank];
    (void)UnitTypeTable[u.UnitType].TerrainCosts[0];
    (void)SideNames[u.Side];
  }
  for (int i = 1; i < NextCityIndex; ++i) {
    const TCityRecord& c = Cities[i];
    (void)TerrainTable[HexMap[c.X][c.Y].Terrain].DefenceBonus;
    (void)FindCityAt(c.X, c.Y);
  }
  (void)AirStatusNames[AirStatus];
  PackScenario();
  return 0;
}
