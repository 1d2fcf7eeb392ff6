// The editor's map view on the sample scenario: a full redraw with the sample's units and cities,
// and one drag of the road tool (press, one move with its rubber line, release drawing the road
// and redrawing).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Pictures.h"
#include "editor/rules/Startup.h"
#include "model/HexGeometry.h"
#include "model/TileDrawing.h"
#include "platform/core/BlockFile.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"

namespace fs = std::filesystem;
using namespace tessary;

namespace {

// The editor started in data/ with the sample's map, units, cities and pictures put straight into
// its state from the record, once per process.
void StartWithSample() {
  static bool started = false;
  if (started) return;
  started = true;
  testsupport::ResetEditorState();
  static testsupport::TScriptedEditorUi ui;
  const fs::path data = fs::path(CORVANE_SOURCE_DIR) / "data";
  fs::current_path(data);
  FormCreate();
  FormShow();
  if (!plat::ReadBlock(data / "shirasagi.dat", &ScenarioBuffer, sizeof ScenarioBuffer)) {
    std::fprintf(stderr, "editor_map_bench: data/shirasagi.dat is missing\n");
    std::exit(1);
  }
  std::memcpy(Units, ScenarioBuffer.Units, sizeof ScenarioBuffer.Units);
  std::memcpy(Cities, ScenarioBuffer.Cities, sizeof Cities);
  std::memcpy(HexMap, ScenarioBuffer.HexMap, sizeof HexMap);
  NextCityIndex = ScenarioBuffer.NextCityIndex;
  if (!ScenarioBuffer.ChipPictureName.IsEmpty() &&
      !LoadStoredPicture(ScenarioBuffer.ChipPictureName.View(), ChipBitmap).Refused())
    Image6.CopyRect(plat::Rect(0, 0, 840, 60), ChipBitmap, plat::Rect(0, 0, 840, 60));
  for (int n = 0; n <= MaxUnitSlot; ++n) {
    TUnitRecord& u = Units[n];
    if (!u.ReadyPicture.IsEmpty() && !LoadStoredPicture(u.ReadyPicture.View(), UnitPictureBitmap).Refused())
      u.ReadyIcon = ImageList1.Add(UnitPictureBitmap);
    if (!u.MovedPicture.IsEmpty() && !LoadStoredPicture(u.MovedPicture.View(), UnitPictureBitmap).Refused())
      u.MovedIcon = ImageList1.Add(UnitPictureBitmap);
  }
  ScrollX = 600;  // a view in the middle of the map, where the most cells are composed
  ScrollY = 440;
}

// What the window does with a redraw: the view's part of MapBitmap copied to PaintBox1.
plat::TBitmap& PaintBox() {
  static plat::TBitmap view(585, 505);
  return view;
}
void ShowView() {
  CopyViewRect(PaintBox(), 0, 0, MapBitmap, plat::Rect(ScrollX, ScrollY, ScrollX + MapCopyWidth, ScrollY + MapCopyHeight));
}

void BM_EditorRedrawMap(benchmark::State& state) {
  StartWithSample();
  for (auto _ : state) {
    RedrawMap();
    ShowView();
  }
  int units = 0;
  for (int n = 1; n <= MaxUnitSlot; ++n) units += Units[n].ArrivalTurn >= 0;
  state.counters["units"] = units;
  state.counters["cities"] = NextCityIndex - 1;
  state.counters["icons"] = ImageList1.Count();
}
BENCHMARK(BM_EditorRedrawMap)->Unit(benchmark::kMillisecond);

// A south-west road line of four rows drawn by one drag, which redraws the map at its release.
void BM_EditorRoadDrag(benchmark::State& state) {
  StartWithSample();
  EditMode = emRoadDraw;
  auto centre = [](int X, int Y) {
    int px, py;
    HexToPixel(X, Y, px, py);
    return TPoint{px + 30 - ScrollX, py + 30 - ScrollY};
  };
  const TPoint from = centre(14, 12), to = centre(12, 16);
  for (auto _ : state) {
    PaintBox1MouseDown(TMouseButton::Left, from.X, from.Y);
    PaintBox1MouseMove(to.X, to.Y);
    PaintBox1MouseUp(TMouseButton::Left, to.X, to.Y);
    ShowView();
  }
  EditMode = emNone;
}
BENCHMARK(BM_EditorRoadDrag)->Unit(benchmark::kMillisecond);

}  // namespace
