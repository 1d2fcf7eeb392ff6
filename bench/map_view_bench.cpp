// The map view's redraws on the sample scenario, in the main window shown offscreen: a full
// redraw (compose, copy to the view, overview map) and the redraw around one hex that every step
// of the move animation makes; the composing parts alone beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <QApplication>

#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "game/rules/MapDrawing.h"
#include "support/SampleScenario.h"

namespace fs = std::filesystem;

namespace {

// The window and the application live until the process ends.
TForm1* Window() {
  static TForm1* form = nullptr;
  if (form) return form;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "map_view_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  fs::current_path(testsupport::SampleDataDir());
  form = new TForm1();
  if (!form->StartedUp() || !testsupport::LoadSampleScenario()) {
    std::fprintf(stderr, "map_view_bench: the window or the sample scenario data/shirasagi.dat is missing\n");
    std::exit(1);
  }
  form->ShowUnitPanelAndScrollBars();
  form->HideTitlePicture();
  Phase = phReorganization;
  ActiveSide = PlayerSide;
  RedrawOnScroll = 1;
  form->show();
  QApplication::processEvents();
  return form;
}

// A view in the middle of the map, where the most cells are composed.
void CentreView() {
  ScrollX = 600;
  ScrollY = 440;
}

void BM_RedrawMap(benchmark::State& state) {
  TForm1* form = Window();
  CentreView();
  ReachHighlight = static_cast<std::uint8_t>(state.range(0));
  for (auto _ : state) form->RedrawMap();
  ReachHighlight = 0;
}
BENCHMARK(BM_RedrawMap)->Arg(0)->Arg(1)->ArgName("highlight")->Unit(benchmark::kMillisecond);

// One step of the move animation: a corps commander steps to the next hex and back, and the
// map is redrawn around the hex it stands on.
void BM_RedrawAroundHex(benchmark::State& state) {
  TForm1* form = Window();
  CentreView();
  int unit = 1;
  while (unit <= MaxUnitSlot && !(Units[unit].OnMap && Units[unit].Superior == -1)) ++unit;
  const int x = Units[unit].X, y = Units[unit].Y;
  const int nx = x > 0 ? x - 1 : x + 1;
  ScrollX = std::clamp((x - 4) * 60, 0, MapScrollLimit);
  ScrollY = std::clamp((y - 4) * 44, 0, MapScrollLimit);
  form->RedrawMap();
  bool there = false;
  for (auto _ : state) {
    there = !there;
    Units[unit].X = static_cast<std::uint8_t>(there ? nx : x);
    form->RedrawAroundHex(Units[unit].X, y);
  }
  Units[unit].X = static_cast<std::uint8_t>(x);
}
BENCHMARK(BM_RedrawAroundHex)->Unit(benchmark::kMillisecond);

void BM_ComposeMapPicture(benchmark::State& state) {
  Window();
  CentreView();
  for (auto _ : state) ComposeMapPicture();
}
BENCHMARK(BM_ComposeMapPicture)->Unit(benchmark::kMillisecond);

void BM_ComposeMinimap(benchmark::State& state) {
  Window();
  for (auto _ : state) ComposeMinimap();
}
BENCHMARK(BM_ComposeMinimap)->Unit(benchmark::kMillisecond);

}  // namespace
