/*
 * Resets the game's global state and offers small builders for units, cities, roads and terrain on
 * top of it. A test first picks a reset: the bare one, the one with open ground and built-in
 * tables, or the one that runs the game's own initialisation. The builders then write directly
 * into HexMap, Units and Cities. They mostly set only the fields they are about and rely on the
 * reset for the others, so calling a reset after them discards their work.
 */
#include "support/GameState.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "game/ai/AiDestination.h"
#include "game/ai/AiTargets.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/rules/Busy.h"
#include "game/rules/GameUi.h"
#include "game/rules/MapQueries.h"
#include "game/rules/UnitsAtCheck.h"
#include "game/rules/Header.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/MoveRules.h"
#include "game/rules/Startup.h"
#include "game/rules/Supply.h"
#include "game/rules/Music.h"
#include "game/program/GameRoutines.h"
#include "model/HexGeometry.h"
#include "platform/core/Random.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Text.h"

namespace testsupport {

// Zero-fills plain data, replaces pictures by empty ones, reinstalls the game's routines and
// detaches the windows, music player and random source. The built-in tables end up zeroed too, so
// a test that needs them must fill them afterwards.
void ResetGameState() {
  std::memset(HexMap, 0, sizeof HexMap);
  std::memset(Units, 0, sizeof Units);
  std::memset(Cities, 0, sizeof Cities);
  NextCityIndex = 0;
  std::memset(ReachGrid, 0, sizeof ReachGrid);
  std::memset(NotReachable, 0, sizeof NotReachable);
  // The cells are strings, so each is cleared on its own; a memset would destroy their internals.
  for (auto& col : PathGrid)
    for (auto& s : col) s.clear();
  std::memset(SupplyGrid, 0, sizeof SupplyGrid);
  std::memset(HexMask, 0, sizeof HexMask);
  std::memset(SectorMask, 0, sizeof SectorMask);
  PlayerSide = ComputerSide = ActiveSide = Phase = Turn = StartTurn = LastTurn = 0;
  MovingUnit = SelectedUnit = 0;
  ObjectiveHex = {0, 0};
  VictoryPoints = VictoryPointTarget = FrontLine = OutOfSupplyLoss = 0;
  CounterOffensiveRatio = 0.0;
  SupplyIgnoreTurns = 0;
  SupplySource[0] = SupplySource[1] = {0, 0};
  std::memset(ReplacementPoints, 0, sizeof ReplacementPoints);
  std::memset(EndingTexts, 0, sizeof EndingTexts);
  AirStatus = 0;
  AirSupportFactor = 1.0;  // initialised data
  Reserved1 = Reserved2 = Reserved3 = 0;
  StartUnitCount[0] = StartUnitCount[1] = 0;
  std::memset(TerrainTable, 0, sizeof TerrainTable);
  std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  std::memset(ReplacementTable, 0, sizeof ReplacementTable);
  std::memset(CombatResultsTable, 0, sizeof CombatResultsTable);
  CRTLines.Clear();
  CaptionLines.Clear();
  Closing = FullBattle = 0;
  SavedPhase = 0;
  std::memset(&ScenarioBuffer, 0, sizeof ScenarioBuffer);
  ScrollX = ScrollY = 0;
  MinimapFrame = {0, 0};
  RedrawOnScroll = ReachHighlight = 0;
  MouseHex = {0, 0};
  UndoHex = {0, 0};
  ShowMoveCost = 0;
  std::memset(CommanderList, 0, sizeof CommanderList);
  CommanderListCount = 0;
  AnimPath.clear();
  AnimPos = AnimLength = AnimUnit = 0;
  AnimRunning = false;
  BusyDepth = 0;
  UnitsAtSnapshotCheck = false;
  UnitsAtSnapshotMismatches = 0;
  std::memset(AITargetCandidates, 0, sizeof AITargetCandidates);
  std::memset(AITargets, 0, sizeof AITargets);
  AITargetCandidateCount = AITargetCount = 0;
  std::memset(MoveCandidates, 0, sizeof MoveCandidates);
  std::memset(ObjectiveCandidates, 0, sizeof ObjectiveCandidates);
  MoveCandidateCount = ObjectiveCandidateCount = 0;

  // The battle's state.
  for (std::int32_t* list : {Attackers, IndependentAttackers, Defenders, Candidates})
    std::memset(list, 0, sizeof Attackers);
  AttackerCount = IndependentAttackerCount = AttackerLeader = AttackerSide = AttackerStrength = AttackerSteps = 0;
  RiverCrossing = 0;
  FirstDefender = DefenderCount = DefenderLeader = DefenderStrength = DefenderSteps = BattleCity = 0;
  AttackerLoss = DefenderLoss = 0;
  AttackerRetreated = CastleFell = 0;
  CandidateCount = ChosenCandidate = ReinforcementChoice = 0;

  // Every picture as a new, empty one: a full redraw then fills the whole of MapBitmap again.
  for (plat::TBitmap* picture : {&Image6, &Image7, &MapBitmap, &MinimapBitmap, &TileBitmap, &TitleBitmap,
                                 &ChipBitmap, &EndingBitmap, &UnitPictureBitmap, &MaskBitmap, &BattleMapBitmap,
                                 &BattleViewPicture, &AttackerPanelPicture, &DefenderPanelPicture})
    *picture = plat::TBitmap();
  for (plat::TImageList* list : {&ImageList1, &ImageList3, &ImageList7}) *list = plat::TImageList(60, 60);
  ImageList2 = plat::TImageList(AttackArrowSize, AttackArrowSize);
  ImageList4 = plat::TImageList(RetreatMarkSize, RetreatMarkSize);

  InstallGameRoutines();
  // Test windows are often locals of the test body, so the game must not keep pointers to them.
  SetGameUi(nullptr);
  SetBattleUi(nullptr);
  SetMusicPlayer(nullptr);
  plat::SetRandomSource({});
  // A fixed seed gives unscripted draws the same sequence in every test.
  plat::RandSeed(std::mt19937_64::default_seed);
  SideNames[0] = plat::EncodeCP932("Mord方");
  SideNames[1] = plat::EncodeCP932("Tarn方");
  SideNames[2] = plat::EncodeCP932("警察予備隊");
  SideNames[3] = plat::EncodeCP932("ソビエト義勇軍");
}

// The tables are filled after the reset because the reset zeroes them. The grids need their own
// clearing too: zero is not the empty value, since the supply tests read -1 as a hex that supply
// never reached and 0 as the last hex it did.
void ResetOpenGround() {
  ResetGameState();
  FillBuiltInTables();
  FillTerrain(1);
  NextCityIndex = 1;
  ActiveSide = 0;
  ClearSupplyGrid();
  ResetMoveGrids();
}

void ResetInitialisedState() {
  ResetGameState();
  InitialiseGameState();
  NextCityIndex = 1;
}

// Sets only presence, side, position and superior; steps, strength and the rest keep what the slot
// held. Coordinates are narrowed to 8 bits, so -1 would be stored as 255.
TUnitRecord& PlaceUnit(int slot, int side, int x, int y) {
  TUnitRecord& u = Units[slot];
  u.OnMap = 1;
  u.Side = static_cast<std::uint8_t>(side);
  u.X = static_cast<std::uint8_t>(x);
  u.Y = static_cast<std::uint8_t>(y);
  u.Superior = -1;
  return u;
}

// Appends to the commander's list: the first unit goes to index 0 and the count becomes 1. An
// earlier commander's list is not touched, so attach a unit once only.
void Attach(int unit, int commander) {
  TUnitRecord& c = Units[commander];
  c.Subordinates[c.SubordinateCount++] = unit;
  Units[unit].Superior = commander;
}

// After a zero fill, links of 0 would point at slot 0, hence -1 for none. SubordinateCount is not
// changed here, so it must already be 0 for the lists to be empty.
void ClearCommandTrees() {
  for (TUnitRecord& u : Units) {
    u.Superior = -1;
    u.TargetX = u.TargetY = -1;
    for (std::int32_t& s : u.Subordinates) s = -1;
  }
}

void FillTerrain(int terrain) {
  for (auto& column : HexMap)
    for (auto& hex : column) hex.Terrain = terrain;
}

// The hex itself keeps its terrain, and neighbours beyond the map edge are skipped. Directions in
// open are numbered 1 to 6.
void SurroundHex(int x, int y, int terrain, const std::vector<int>& open) {
  for (int d = 1; d <= 6; ++d) {
    if (std::find(open.begin(), open.end(), d) != open.end()) continue;
    int nx = x, ny = y;
    HexNeighbour(x, y, d, nx, ny);
    if (OnMapHex(nx, ny)) HexMap[nx][ny].Terrain = terrain;
  }
}

// Tries the six neighbours in turn; 0 means that the hexes are not adjacent, which includes a hex
// compared with itself.
int DirectionTo(TPoint from, TPoint to) {
  for (int d = 1; d <= 6; ++d) {
    int nx = from.X, ny = from.Y;
    HexNeighbour(from.X, from.Y, d, nx, ny);
    if (nx == to.X && ny == to.Y) return d;
  }
  return 0;
}

void Corridor(int row) {
  FillTerrain(5);
  for (int x = 0; x < MapSize; ++x) HexMap[x][row].Terrain = 1;
}

// Each digit from 1 to 6 is one step, and the road is marked on both hexes of it. From (5,10),
// "2222" first sets Road[1] on (5,10) and Road[4] on (6,10), and in the end returns (9,10).
// Nothing checks the map edge, so the whole path must lie on the map; an empty string only sets
// the terrain of the first hex.
TPoint LayRoad(int x, int y, std::string_view steps, int roadTerrain) {
  HexMap[x][y].Terrain = roadTerrain;
  for (char c : steps) {
    const int d = c - '0';
    int nx = x, ny = y;
    HexNeighbour(x, y, d, nx, ny);
    HexMap[x][y].Road[d - 1] = 1;
    HexMap[nx][ny].Road[Opposite(d) - 1] = 1;
    HexMap[nx][ny].Terrain = roadTerrain;
    x = nx;
    y = ny;
  }
  return {x, y};
}

TCityRecord& AddCity(int x, int y, int side, int terrain, const char* name) {
  // Slot 0 stays unused even straight after a bare reset, which leaves the index at 0.
  if (NextCityIndex < 1) NextCityIndex = 1;
  TCityRecord& city = Cities[NextCityIndex++];
  city.X = x;
  city.Y = y;
  city.Side = side;
  // Without a name the field keeps what the slot held, which is empty after a reset.
  if (name) city.Name.Assign(plat::EncodeCP932(name));
  HexMap[x][y].Terrain = terrain;
  return city;
}

// Floods run without the memo while this object lives. The destructor switches it on outright
// instead of restoring an earlier setting, so keep to one such object at a time.
TFloodsWithoutReplays::TFloodsWithoutReplays() { SetFloodMemo(false); }

TFloodsWithoutReplays::~TFloodsWithoutReplays() { SetFloodMemo(true); }

}  // namespace testsupport
