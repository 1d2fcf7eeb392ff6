// Fuzz target: arbitrary scenario files through the editor's unpack of both versions. Every input
// is cut or padded with zeros to the current record's size and unpacked from ScenarioBuffer; its
// first 132,800 bytes are then unpacked again as a file of the previous version. The base folder
// holds the pictures that the sample scenario names, so inputs derived from it reach the whole
// load; other names fail and get blank icons.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "editor/rules/Header.h"
#include "editor/rules/ScenarioFile.h"
#include "model/HexGeometry.h"
#include "support/EditorState.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace tessary;

namespace {

void WritePicture(const fs::path& file, int w, int h, plat::TColor key) {
  plat::TBitmap b(w, h, key);
  b.FillRect(plat::Rect(1, 1, w - 1, h - 1), plat::RGB(40, 80, 120));
  if (!b.SaveToFile(file)) fuzzsupport::Fail("cannot write a picture");
}

fs::path g_base;

// What the editor's views and grids read after a load: the hexes of the units it shows and of
// the cities, their terrain chips, and the icons of the unit slots.
void ReadWhatTheEditorShows() {
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord& u = Units[n];
    if (u.ArrivalTurn >= 0) {
      const THexCell& cell = HexMap[u.X][u.Y];
      if (cell.Terrain < 0 || cell.Terrain > 13) fuzzsupport::Fail("a unit stands on an unknown chip");
    }
    if (u.Superior >= 0) (void)Units[u.Superior].CommanderName.View();
    for (int k = 0; k < u.SubordinateCount; ++k) (void)Units[u.Subordinates[k]].Side;
    if (!u.ReadyPicture.IsEmpty() && ImageList1.Image(u.ReadyIcon) == nullptr)
      fuzzsupport::Fail("a named picture has no icon");
    if (!u.MovedPicture.IsEmpty() && ImageList1.Image(u.MovedIcon) == nullptr)
      fuzzsupport::Fail("a named picture has no icon");
  }
  for (int i = 1; i < NextCityIndex; ++i) (void)HexMap[Cities[i].X][Cities[i].Y].Terrain;
  if (NextUnitIndex < 1 || NextUnitIndex > MaxUnitSlot + 1) fuzzsupport::Fail("the next unit slot is out of range");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::TempCurrentDir temp("editor_unpack_fuzz");
  g_base = temp.Path();
  fs::create_directories(g_base / "image" / "units");
  // Small stand-ins keep each run quick; the loader takes any size.
  for (const char* side : {"s0", "s1"})
    for (const char* kind : {"inf", "art", "tank", "recon", "hq"}) {
      const std::string base = std::string(side) + "_" + kind;
      WritePicture(g_base / "image" / "units" / (base + ".bmp"), 8, 8, plat::RGB(255, 0, 255));
      WritePicture(g_base / "image" / "units" / (base + "_moved.bmp"), 8, 8, plat::RGB(0, 255, 0));
    }
  WritePicture(g_base / "image" / "chips.bmp", 16, 4, plat::clWhite);
  WritePicture(g_base / "image" / "ending.bmp", 16, 4, plat::clBlack);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testsupport::ResetEditorState();
  BaseDir = g_base.string();
  std::memcpy(&ScenarioBuffer, data, std::min(size, sizeof ScenarioBuffer));
  const std::string before(reinterpret_cast<const char*>(&ScenarioBuffer), sizeof ScenarioBuffer);
  if (UnpackScenario()) {
    ReadWhatTheEditorShows();
    PackScenario();
  } else if (std::memcmp(before.data(), &ScenarioBuffer, sizeof ScenarioBuffer) != 0 || NextUnitIndex != 1 ||
             ImageList1.Count() != 0) {
    fuzzsupport::Fail("a refused record changed the editor");
  }

  testsupport::ResetEditorState();
  BaseDir = g_base.string();
  std::memcpy(&PrevScenarioBuffer, data, std::min(size, sizeof PrevScenarioBuffer));
  const std::string beforePrev(reinterpret_cast<const char*>(&PrevScenarioBuffer), sizeof PrevScenarioBuffer);
  if (UnpackOldScenario()) {
    ReadWhatTheEditorShows();
    PackScenario();
  } else if (std::memcmp(beforePrev.data(), &PrevScenarioBuffer, sizeof PrevScenarioBuffer) != 0 ||
             NextUnitIndex != 1 || ImageList1.Count() != 0) {
    fuzzsupport::Fail("a refused record of the previous version changed the editor");
  }
  return 0;
}
