#include "game/rules/MoveRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/HexGeometry.h"
#include "game/rules/MapQueries.h"

namespace {

// The direction of the last step of a path, 0 when there is none.
int LastDirection(std::string_view path) {
  if (path.empty()) return 0;
  const char c = path.back();
  return c >= '1' && c <= '6' ? c - '0' : 0;
}


// Price of a step in direction d (1..6) from `from` into `to`, priced with `costs`.
inline int StepPrice(const THexCell& from, const THexCell& to, int d, const std::int32_t* costs,
                     bool& onRoad) {
  if (from.Road[d - 1] == 1) {
    onRoad = true;
    return 1;
  }
  if (from.Terrain == 3) return costs[3];
  int price = costs[to.Terrain];
  if (from.River[d - 1] == 1 && !onRoad) ++price;
  return price;
}

// The zone-of-control probe: true when the probe row can enter `to` from `from` in direction d
// for less than 20.
inline bool ProbeEnters(const THexCell& from, const THexCell& to, int d) {
  bool onRoad = false;
  return StepPrice(from, to, d, UnitTypeTable[ZocProbeRow].TerrainCosts, onRoad) < 20;
}

// Enemy of the moving side: own floods move ActiveSide, the other floods the other side.
inline bool IsEnemySide(int side, bool own) { return own ? side != ActiveSide : side == ActiveSide; }

// The hex may not be entered: its first unit or its city belongs to the enemy.
bool HexBarred(int X, int Y, bool own) {
  TUnitSlotList units;
  FindUnitsAt(X, Y, units);
  if (units.Count > 0 && IsEnemySide(Units[units.Items[0]].Side, own)) return true;
  const int city = FindCityAt(X, Y);
  return city != -1 && IsEnemySide(Cities[city].Side, own);
}

// The hex holds an enemy city or any enemy unit.
bool EnemyPresent(int X, int Y, bool own) {
  const int city = FindCityAt(X, Y);
  if (city != -1 && IsEnemySide(Cities[city].Side, own)) return true;
  TUnitSlotList units;
  FindUnitsAt(X, Y, units);
  for (int k = 0; k < units.Count; ++k)
    if (IsEnemySide(Units[units.Items[k]].Side, own)) return true;
  return false;
}

bool ZocStop(int X, int Y, std::string_view path, int row, int MP, bool own) {
  bool onRoad = false;
  int c = MoveCost(X, Y, row, path, onRoad);
  c += RiverCrossingExtra(X, Y, row, path, onRoad);
  if (MP - c < 0) return false;
  for (int i = 1; i <= 6; ++i) {
    int NX = X, NY = Y;
    HexNeighbour(X, Y, i, NX, NY);
    if (!OnMapHex(NX, NY)) continue;
    if (!EnemyPresent(NX, NY, own)) continue;
    if (!ProbeEnters(HexMap[X][Y], HexMap[NX][NY], i)) continue;
    if (ReachGrid[X][Y] < MP - c) {
      NotReachable[X][Y] = 0;
      PathGrid[X][Y].assign(path);
      ReachGrid[X][Y] = MP - c;
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The flood engine.
//
// The recursion below is the plain depth-first flood: it visits the same hexes in the same order
// and applies the same tests, so it stores the same values and paths, ties included. What changes
// is the cost of a call. During one flood the units, cities, map and cost rows do not change, so
// everything that a step's tests read, except the reach values, is fixed per hex and entering
// direction and is tabulated once per flood:
//   - a hex that the flood may not enter (enemy first unit or enemy city) gets no price;
//   - whether a hex lies in the enemy's zone of control depends only on the hex (the probe prices
//     the step from the hex into its neighbour, whatever the path), so `stop` is the zone price
//     of the step (river extra twice), or never for a hex outside the zone;
//   - `enter` is the smaller of `stop` and the step price (river extra once; never on terrain 5).
// Only calls that provably change nothing are left out: a call that arrives with fewer points
// than `enter` fails the zone test and then the price or terrain test; below a hex left with
// fewer points than the cheapest `enter` of the flood no call can pass; and no call can pass in
// a hex further from the start than the points pay steps (the cells outside that box read as
// full). The caller makes the reach and price tests before the call. The entering direction and
// the row parity are template arguments, so the way back is skipped and the neighbours found
// without a test, and the last level before the points run out stores its hexes without calls.
// The path lives in one buffer that grows and shrinks with the recursion; a hex's path is copied
// out when the hex is written and turned into a string once, at the end.
//
// Cells: a 32 x 32 copy of the map with a border that no step enters, so a neighbour needs no
// bounds test. Step prices are never negative (every row of UnitTypeTable) and move points stay
// below INT_MAX, which stands for "never".

constexpr int kStride = 32;
constexpr int kCells = kStride * kStride;
constexpr int kNever = INT_MAX;
constexpr std::uint16_t kUnwritten = 0xFFFF;
constexpr int kShortPath = 32;  // paths up to this length use the engine with a fixed slab

constexpr int Cell(int x, int y) { return (y + 1) * kStride + (x + 1); }
constexpr int CellX(int cell) { return cell % kStride - 1; }
constexpr int CellY(int cell) { return cell / kStride - 1; }
constexpr int CellParity(int cell) { return (cell / kStride + 1) & 1; }  // 1 on odd map rows
// A step up or down a row changes the parity; east and west keep it.
constexpr int ParityAfter(int parity, int d) { return d == 2 || d == 5 ? parity : 1 - parity; }
// The direction not taken after entering in direction e; none for e outside 1..6.
constexpr int WayBack(int e) { return e >= 1 && e <= 6 ? Opposite(e) : 0; }

// Neighbour offsets by row parity, directions 1..6 (as HexNeighbour).
constexpr int kOffset[2][8] = {
    {0, -kStride, 1, kStride, kStride - 1, -1, -kStride - 1, 0},
    {0, -kStride + 1, 1, kStride + 1, kStride, -1, -kStride, 0},
};

// The most steps a flood with `points` can take: every step costs at least the cheapest of 1
// (a road) and the prices of the terrains on the map; with a price below 1 only the number of
// hexes bounds a path (a hex on the current path keeps more points than any later arrival brings).
int MostSteps(int row, int points) {
  const std::int32_t* costs = UnitTypeTable[row].TerrainCosts;
  int cheapest = 1;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      const int t = HexMap[x][y].Terrain;
      cheapest = t < 0 || t > 20 ? 0 : std::min(cheapest, static_cast<int>(costs[t]));
    }
  constexpr int hexes = MapSize * MapSize;
  return cheapest >= 1 ? std::clamp(points, 0, hexes) : hexes;
}

bool FloodMemoOn = true;
std::int64_t FloodMemoReplayCount = 0;

// From this many points a flood keeps and replays its runs.
constexpr int kMemoFloodPoints = 13;

// kWidth: bytes per stored path, a multiple of 16; 0 chooses it per flood. The recursion comes in
// two builds, M: with the memo of the runs below hexes with many points (kept and replayed, worth
// its upkeep in floods of many points only) and without it.
template <int kWidth>
class FloodEngine {
 public:
  // Tabulates one flood of the given side and cost row whose steps all lie within `steps` of
  // (cx, cy), for paths of at most maxPath characters, from a hex holding at most maxPoints.
  void Prepare(bool own, int row, int cx, int cy, int steps, int maxPath, int maxPoints);

  // The start-of-range penalty: 4 when a neighbour's first unit belongs to the enemy.
  int StartPenalty(int x, int y) const {
    const int c = Cell(x, y);
    for (int d = 1; d <= 6; ++d)
      if (unitBars_[c + kOffset[CellParity(c)][d]]) return 4;
    return 0;
  }

  char* Path() { return PathBuffer(); }

  // The flood calls from a hex that holds mp points, path[0..depth) being its path, into its
  // neighbours in direction order, skipping the way back from e (none for e outside 1..6).
  void Spread(int cell, int e, int mp, int depth) {
    if (mp < minEnter_) return;
    switch (e) {
      case 1: SpreadFrom<1>(cell, mp, depth); break;
      case 2: SpreadFrom<2>(cell, mp, depth); break;
      case 3: SpreadFrom<3>(cell, mp, depth); break;
      case 4: SpreadFrom<4>(cell, mp, depth); break;
      case 5: SpreadFrom<5>(cell, mp, depth); break;
      case 6: SpreadFrom<6>(cell, mp, depth); break;
      default: SpreadFrom<0>(cell, mp, depth); break;
    }
  }

  // Writes the reach values and the stored paths of the flood into the grids.
  void Commit();

 private:
  template <int E>
  void SpreadFrom(int cell, int mp, int depth) {
    if (memoFlood_) {
      if (CellParity(cell)) Children<E, 1, true>(cell, mp, depth);
      else Children<E, 0, true>(cell, mp, depth);
    } else {
      if (CellParity(cell)) Children<E, 1, false>(cell, mp, depth);
      else Children<E, 0, false>(cell, mp, depth);
    }
  }

  // A call into a hex of row parity P entered in direction E that passes the reach and price
  // tests (the caller made them).
  template <int E, int P, bool M>
  void Enter(int cell, int mp, int depth) {
    const int stopPrice = stop_[cell][E];
    if (mp >= stopPrice) [[unlikely]] {
      const int left = mp - stopPrice;
      if (reach_[cell] < left) Store<M>(cell, left, depth);
      return;
    }
    const int left = mp - enter_[cell][E];
    Store<M>(cell, left, depth);
    if (left < minEnter_) return;
    if (left < twiceMinEnter_) Leaves<E, P, M>(cell, left, depth);
    else if (M && left >= kMemoPoints) Replayed<E, P>(cell, left, depth);
    else Children<E, P, M>(cell, left, depth);
  }

  // The calls below a hex left with many points, answered from an earlier run of the same calls
  // when that run changed no reach value and no reach value within its reach changed since (the
  // calls read nothing else that changes during a flood, so they would make the same stores
  // again, under the new path).
  template <int E, int P>
  void Replayed(int cell, int mp, int depth) {
    if (changes_ >= kMostChanges) TurnMemoOff();  // before the change stamps could wrap round
    if (memoOff_) {  // the rest of the flood runs without the memo's upkeep
      Children<E, P, false>(cell, mp, depth);
      return;
    }
    if (mp >= memoPoints_) {
      Children<E, P, true>(cell, mp, depth);
      return;
    }
    const std::size_t key = MemoKey(cell, E, mp);
    if (memoGen_[key] != generation_) {
      // The first run from here is kept only once the same run comes again.
      memoGen_[key] = generation_;
      memoIndex_[key] = kNoRun;
      Children<E, P, true>(cell, mp, depth);
      return;
    }
    if (memoIndex_[key] != kNoRun) {
      const TMemo& memo = memos_[memoIndex_[key]];
      if (StillHolds(memo, cell)) {
        ++replays_;
        Replay(memo, depth);
        return;
      }
    }
    const std::uint32_t changesBefore = changes_;
    const std::size_t logBefore = logSize_;
    ++recording_;
    Children<E, P, true>(cell, mp, depth);
    --recording_;
    if (changes_ == changesBefore && !logBroken_) Record(key, mp, depth, logBefore);
    if (recording_ == 0) {
      logSize_ = 0;
      logBroken_ = memoOff_;
    }
  }

  // The calls into the neighbours D.. 6 of a hex of parity P entered in direction E.
  template <int E, int P, bool M, int D = 1>
  void Children(int cell, int mp, int depth) {
    if constexpr (D <= 6) {
      if constexpr (D != WayBack(E)) {
        const int next = cell + kOffset[P][D];
        if ((reach_[next] < mp) & (mp >= enter_[next][D])) {
          PathBuffer()[depth] = static_cast<char>('0' + D);
          Enter<D, ParityAfter(P, D), M>(next, mp, depth + 1);
        }
      }
      Children<E, P, M, D + 1>(cell, mp, depth);
    }
  }

  // As Children for a hex left with fewer points than two steps cost: no call can go further
  // than its own hex, so each one is at most a store.
  template <int E, int P, bool M, int D = 1>
  void Leaves(int cell, int mp, int depth) {
    if constexpr (D <= 6) {
      if constexpr (D != WayBack(E)) {
        const int next = cell + kOffset[P][D];
        const int reach = reach_[next];
        const int enterPrice = enter_[next][D];
        if ((reach < mp) & (mp >= enterPrice)) {
          const int stopPrice = stop_[next][D];
          const bool stop = mp >= stopPrice;
          const int left = mp - (stop ? stopPrice : enterPrice);
          if (!stop || reach < left) {
            PathBuffer()[depth] = static_cast<char>('0' + D);
            Store<M>(next, left, depth + 1);
          }
        }
      }
      Leaves<E, P, M, D + 1>(cell, mp, depth);
    }
  }

  template <bool M>
  [[gnu::always_inline]] void Store(int cell, int left, int depth) {
    if constexpr (M) {
      if (reach_[cell] != left) {
        lastChange_[cell] = ++changes_;
        if (left < reach_[cell]) lastFall_[cell] = lastFallTime_ = changes_;
        reach_[cell] = left;
      }
    } else {
      reach_[cell] = left;
    }
    pathLen_[cell] = static_cast<std::uint16_t>(depth);
    char* dst = SlabRow(cell);
    const char* src = PathBuffer();
    for (int k = 0; k < depth; k += 16) std::memcpy(dst + k, src + k, 16);
    if (M && recording_ > 0 && !logBroken_) Log(cell);
  }

  // The memo of the runs below hexes with many points.
  struct TMemo {
    std::uint32_t time;    // changes_ when the run ended (and began)
    int radius;            // in hexes: how far the run's calls can reach from its hex
    std::uint32_t first;   // its stores: writes_[first, last), their path ends from chars
    std::uint32_t last;
    std::size_t chars;
  };

  std::size_t MemoKey(int cell, int e, int mp) const {
    return (static_cast<std::size_t>(cell) * 7 + e) * memoPoints_ + mp;
  }

  void Log(int cell) {
    if (logSize_ < log_.size()) [[likely]] log_[logSize_++] = static_cast<std::uint16_t>(cell);
    else GrowLog(cell);
  }
  [[gnu::noinline]] void GrowLog(int cell) {
    if (log_.size() >= kLogLimit) {
      logBroken_ = true;
      return;
    }
    log_.resize(std::max<std::size_t>(4096, log_.size() * 2));
    log_[logSize_++] = static_cast<std::uint16_t>(cell);
  }

  // A recorded run makes the same calls and stores again when the cells it stored to hold the
  // values they held then and no other cell within its reach holds less than it did: a call into
  // a cell that it did not store to either failed its reach test, which a higher value fails
  // too, or stopped in the zone of control without storing, which it does with a higher value as
  // well (or fails its reach test); and a run that changed no value saw the same values
  // throughout.
  bool StillHolds(const TMemo& memo, int cell) const {
    for (std::uint32_t i = memo.first; i < memo.last; ++i)
      if (lastChange_[writes_[i] & 0xFFFF] > memo.time) return false;
    if (lastFallTime_ <= memo.time) return true;
    const int radius = memo.radius;
    const int x = CellX(cell), y = CellY(cell);
    const int xa = std::max(x0_, x - radius), xb = std::min(x1_, x + radius);
    const int ya = std::max(y0_, y - radius), yb = std::min(y1_, y + radius);
    for (int yy = ya; yy <= yb; ++yy) {
      const std::uint32_t* row = lastFall_ + Cell(0, yy);
      for (int xx = xa; xx <= xb; ++xx)
        if (row[xx] > memo.time) return false;
    }
    return true;
  }

  // Keeps the last store of every cell that the run from log_[logBefore] on made, by the part of
  // its path after the run's own hex.
  void Record(std::size_t key, int mp, int depth, std::size_t logBefore) {
    if (writes_.size() > kMemoWriteLimit || charCount_ > kMemoCharLimit) return;
    // On a map where the values keep changing the runs are seldom replayed: the memo is left off
    // for the rest of the flood once it has kept many runs and replayed few.
    if (++records_ >= kMemoTrial && replays_ * kMemoPayoff < records_) {
      TurnMemoOff();
      return;
    }
    if (++stamp_ == 0) {
      std::memset(seen_, 0, sizeof seen_);
      stamp_ = 1;
    }
    TMemo memo{changes_, minEnter_ >= 1 ? mp / minEnter_ : kStride, static_cast<std::uint32_t>(writes_.size()), 0,
               charCount_};
    for (std::size_t i = logBefore; i < logSize_; ++i) {
      const int c = log_[i];
      if (seen_[c] == stamp_) continue;
      seen_[c] = stamp_;
      const int length = pathLen_[c] - depth;
      writes_.push_back(static_cast<std::uint32_t>(c) | static_cast<std::uint32_t>(length) << 16);
      if (charCount_ + length + 16 > chars_.size()) chars_.resize(std::max<std::size_t>(1 << 16, 2 * (charCount_ + length + 16)));
      const char* from = SlabRow(c) + depth;
      char* to = chars_.data() + charCount_;
      for (int k = 0; k < length; k += 16) std::memcpy(to + k, from + k, 16);
      charCount_ += static_cast<std::size_t>(length);
    }
    memo.last = static_cast<std::uint32_t>(writes_.size());
    memoGen_[key] = generation_;
    memoIndex_[key] = static_cast<std::uint32_t>(memos_.size());
    memos_.push_back(memo);
  }

  void TurnMemoOff() {
    memoOff_ = true;
    logBroken_ = true;
  }

  // The stores of a recorded run again, under the path of the current recursion.
  void Replay(const TMemo& memo, int depth) {
    // Each path is put together behind the current one in the recursion's buffer, which has room
    // for the longest path and 16 bytes more, and copied out in whole 16-byte pieces as Store does.
    char* path = PathBuffer();
    const char* ends = chars_.data() + memo.chars;
    for (std::uint32_t i = memo.first; i < memo.last; ++i) {
      const int c = static_cast<int>(writes_[i] & 0xFFFF);
      const int length = static_cast<int>(writes_[i] >> 16);
      for (int k = 0; k < length; k += 16) std::memcpy(path + depth + k, ends + k, 16);
      ends += length;
      char* dst = SlabRow(c);
      for (int k = 0; k < depth + length; k += 16) std::memcpy(dst + k, path + k, 16);
      pathLen_[c] = static_cast<std::uint16_t>(depth + length);
      if (recording_ > 0 && !logBroken_) Log(c);
    }
  }

  char* PathBuffer() {
    if constexpr (kWidth > 0) return fixedPath_;
    else return path_.data();
  }
  char* SlabRow(int cell) {
    if constexpr (kWidth > 0) return fixedSlab_[cell];
    else return slab_.data() + static_cast<std::size_t>(cell) * width_;
  }

  // Prices of the step into a cell in direction d (element 0 and 7 unused).
  alignas(64) std::int32_t enter_[kCells][8];  // fewest points with which the step does anything
  alignas(64) std::int32_t stop_[kCells][8];   // zone-of-control price, kNever outside the zone
  alignas(64) std::int32_t reach_[kCells];
  std::uint16_t pathLen_[kCells];
  bool unitBars_[kCells];   // first unit belongs to the enemy
  bool unitEnemy_[kCells];  // some unit belongs to the enemy
  bool cityEnemy_[kCells];  // first city belongs to the enemy
  int minEnter_ = 1;
  int twiceMinEnter_ = 2;
  // The memo: reach changes counted and stamped per cell, the runs kept by hex, entering direction
  // and points (valid in the current generation), the stores of the open runs logged.
  static constexpr int kMemoPoints = 6;
  static constexpr int kMemoMostPoints = 128;
  static constexpr std::uint32_t kNoRun = 0xFFFFFFFF;
  static constexpr std::uint32_t kMemoTrial = 256;   // runs kept before the memo is judged
  static constexpr std::uint32_t kMemoPayoff = 8;    // at least one replay for this many runs kept
  static constexpr std::size_t kLogLimit = std::size_t{1} << 22;
  static constexpr std::size_t kMemoWriteLimit = std::size_t{1} << 22;
  static constexpr std::size_t kMemoCharLimit = std::size_t{1} << 25;
  static constexpr std::uint32_t kMostChanges = 0xF0000000;
  std::uint32_t lastChange_[kCells];
  std::uint32_t lastFall_[kCells];
  std::uint32_t changes_ = 0;
  std::uint32_t lastFallTime_ = 0;
  std::uint32_t seen_[kCells] = {};
  std::uint32_t stamp_ = 0;
  std::uint32_t generation_ = 0;
  int memoPoints_ = 0;
  std::vector<std::uint32_t> memoGen_;
  std::vector<std::uint32_t> memoIndex_;
  std::vector<TMemo> memos_;
  std::vector<std::uint32_t> writes_;
  std::vector<char> chars_;  // charCount_ used, 16 spare bytes behind them
  std::size_t charCount_ = 0;
  std::vector<std::uint16_t> log_;
  std::size_t logSize_ = 0;
  int recording_ = 0;
  bool logBroken_ = false;
  bool memoFlood_ = false;
  bool memoOff_ = false;
  std::uint32_t records_ = 0;
  std::uint32_t replays_ = 0;
  int x0_ = 0, x1_ = -1, y0_ = 0, y1_ = -1;  // the box
  // Paths: the buffer of the current recursion and one row per cell.
  alignas(16) char fixedPath_[kWidth > 0 ? kWidth + 16 : 1];
  // One spare row, so that a path end read in whole 16-byte pieces never leaves the slab.
  alignas(16) char fixedSlab_[kWidth > 0 ? kCells + 1 : 1][kWidth > 0 ? kWidth : 1];
  int width_ = kWidth;
  std::vector<char> path_;
  std::vector<char> slab_;
};

template <int kWidth>
void FloodEngine<kWidth>::Prepare(bool own, int row, int cx, int cy, int steps, int maxPath, int maxPoints) {
  const std::int32_t* costs = UnitTypeTable[row].TerrainCosts;
  const int r = std::min(steps, MapSize);
  x0_ = std::max(0, cx - r);
  x1_ = std::min(MapSize - 1, cx + r);
  y0_ = std::max(0, cy - r);
  y1_ = std::min(MapSize - 1, cy + r);
  if constexpr (kWidth == 0) {
    width_ = (maxPath + 15) / 16 * 16;
    if (slab_.size() < static_cast<std::size_t>(kCells + 1) * width_)
      slab_.resize(static_cast<std::size_t>(kCells + 1) * width_);
    if (path_.size() < static_cast<std::size_t>(width_) + 16) path_.resize(width_ + 16);
  }

  // Who stands where.
  std::memset(unitBars_, 0, sizeof unitBars_);
  std::memset(unitEnemy_, 0, sizeof unitEnemy_);
  std::memset(cityEnemy_, 0, sizeof cityEnemy_);
  bool occupied[kCells] = {};
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    const TUnitRecord& u = Units[i];
    if (!u.OnMap || u.X >= MapSize || u.Y >= MapSize) continue;
    const int c = Cell(u.X, u.Y);
    const bool enemy = IsEnemySide(u.Side, own);
    if (!occupied[c]) {
      occupied[c] = true;
      unitBars_[c] = enemy;
    }
    if (enemy) unitEnemy_[c] = true;
  }
  bool hasCity[kCells] = {};
  const int cityEnd = std::min<int>(NextCityIndex, CityStoreSize);
  for (int i = 1; i < cityEnd; ++i) {
    const TCityRecord& city = Cities[i];
    if (!OnMapHex(city.X, city.Y)) continue;
    const int c = Cell(city.X, city.Y);
    if (hasCity[c]) continue;
    hasCity[c] = true;
    cityEnemy_[c] = IsEnemySide(city.Side, own);
  }

  // Reach values: the grid inside the box, full elsewhere; prices inside the box.
  std::fill(std::begin(reach_), std::end(reach_), INT_MAX);
  minEnter_ = kNever;
  for (int y = y0_; y <= y1_; ++y)
    for (int x = x0_; x <= x1_; ++x) {
      const int c = Cell(x, y);
      reach_[c] = ReachGrid[x][y];
      pathLen_[c] = kUnwritten;
      const THexCell& hex = HexMap[x][y];
      const int parity = CellParity(c);

      bool zone = false;
      for (int i = 1; i <= 6 && !zone; ++i) {
        const int n = c + kOffset[parity][i];
        if (!OnMapHex(CellX(n), CellY(n))) continue;
        if ((cityEnemy_[n] || unitEnemy_[n]) && ProbeEnters(hex, HexMap[CellX(n)][CellY(n)], i))
          zone = true;
      }
      const bool barred = unitBars_[c] || cityEnemy_[c];

      for (int d = 0; d < 8; ++d) enter_[c][d] = stop_[c][d] = kNever;
      for (int d = 1; d <= 6; ++d) {
        const int from = c + kOffset[parity][Opposite(d)];
        if (barred || !OnMapHex(CellX(from), CellY(from))) continue;
        const THexCell& prev = HexMap[CellX(from)][CellY(from)];
        bool onRoad = false;
        const int pass = StepPrice(prev, hex, d, costs, onRoad);
        bool zocRoad = false;
        int zoc = StepPrice(prev, hex, d, costs, zocRoad);
        if (prev.River[d - 1] == 1 && !zocRoad) ++zoc;
        stop_[c][d] = zone ? zoc : kNever;
        enter_[c][d] = std::min(stop_[c][d], hex.Terrain == 5 ? kNever : pass);
        minEnter_ = std::min(minEnter_, enter_[c][d]);
      }
    }
  twiceMinEnter_ = minEnter_ > kNever / 2 ? kNever : 2 * minEnter_;

  // Only a flood of many points over ground that costs the same from every side nearly everywhere
  // keeps a memo: there its runs are replayed again and again, while where prices differ by side
  // the values keep changing and the memo seldom pays for its upkeep.
  memoFlood_ = false;
  if (FloodMemoOn && maxPoints >= kMemoFloodPoints) {
    int open = 0, even = 0;
    for (int y = y0_; y <= y1_; ++y)
      for (int x = x0_; x <= x1_; ++x) {
        const int c = Cell(x, y);
        if (unitBars_[c] || cityEnemy_[c]) continue;
        ++open;
        bool same = true;
        for (int d = 2; d <= 6; ++d) same &= enter_[c][d] == enter_[c][1] || enter_[c][d] == kNever || enter_[c][1] == kNever;
        even += same;
      }
    memoFlood_ = even * 10 >= open * 9;
  }

  // The memo starts empty for every flood that keeps one.
  records_ = replays_ = 0;
  if (memoFlood_) {
    std::memset(lastChange_, 0, sizeof lastChange_);
    std::memset(lastFall_, 0, sizeof lastFall_);
    changes_ = 0;
    lastFallTime_ = 0;
    memos_.clear();
    writes_.clear();
    charCount_ = 0;
    logSize_ = 0;
    recording_ = 0;
    logBroken_ = false;
    memoOff_ = false;
    if (++generation_ == 0) {
      std::fill(memoGen_.begin(), memoGen_.end(), 0);
      generation_ = 1;
    }
    if (const int wanted = std::clamp(maxPoints + 1, 0, kMemoMostPoints); memoPoints_ < wanted) {
      memoPoints_ = wanted;
      memoGen_.assign(static_cast<std::size_t>(kCells) * 7 * memoPoints_, 0);
      memoIndex_.assign(memoGen_.size(), 0);
    }
  }
}

template <int kWidth>
void FloodEngine<kWidth>::Commit() {
  FloodMemoReplayCount += replays_;
  for (int y = y0_; y <= y1_; ++y)
    for (int x = x0_; x <= x1_; ++x) {
      const int c = Cell(x, y);
      ReachGrid[x][y] = reach_[c];
      if (pathLen_[c] == kUnwritten) continue;
      NotReachable[x][y] = 0;
      PathGrid[x][y].assign(SlabRow(c), pathLen_[c]);
    }
}

template <int kWidth>
FloodEngine<kWidth>& Engine() {
  static FloodEngine<kWidth>* engine = new FloodEngine<kWidth>();
  return *engine;
}

// Runs `run` on the engine that holds paths of maxPath characters.
template <typename Run>
void WithEngine(int maxPath, Run run) {
  if (maxPath <= kShortPath) run(Engine<kShortPath>());
  else run(Engine<0>());
}

void Flood(int X, int Y, std::string_view path, int row, int e, int MP, bool own) {
  if (!OnMapHex(X, Y)) return;
  if (!(ReachGrid[X][Y] < MP)) return;
  if (HexBarred(X, Y, own)) return;
  if (ZocStop(X, Y, path, row, MP, own)) return;
  bool onRoad = false;
  const int left = MP - MoveCost(X, Y, row, path, onRoad);
  if (left < 0) return;
  if (HexMap[X][Y].Terrain == 5) return;
  ReachGrid[X][Y] = left;
  NotReachable[X][Y] = 0;
  PathGrid[X][Y].assign(path);

  const int steps = MostSteps(row, left);
  const int prefix = static_cast<int>(path.size());
  WithEngine(prefix + steps, [&](auto& f) {
    f.Prepare(own, row, X, Y, steps, prefix + steps, left);
    if (prefix > 0) std::memcpy(f.Path(), path.data(), path.size());
    f.Spread(Cell(X, Y), e, left, prefix);
    f.Commit();
  });
}

// Steps 2 to 4 of a range (the grids already reset or not, as the operation wants).
void Range(int X, int Y, int MP, int row, bool own) {
  const int steps = MostSteps(row, MP);
  WithEngine(steps, [&](auto& f) {
    f.Prepare(own, row, X, Y, steps, steps, MP);
    f.Spread(Cell(X, Y), 0, MP - f.StartPenalty(X, Y), 0);
    f.Commit();
  });
  NotReachable[X][Y] = 0;
  PathGrid[X][Y].assign(1, '0');
  ReachGrid[X][Y] = MP;
}

void ApplyPorts(int X, int Y, bool own) {
  if (HexMap[X][Y].Terrain != 12) return;
  const int city = FindCityAt(X, Y);
  if (city == -1 || IsEnemySide(Cities[city].Side, own)) return;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y)
      if (HexMap[x][y].Terrain == 12) {
        NotReachable[x][y] = 0;
        PathGrid[x][y].assign(1, '0');
      }
}

}  // namespace

void SetFloodMemo(bool on) { FloodMemoOn = on; }

std::int64_t FloodMemoReplays() { return FloodMemoReplayCount; }

void PrevHexOnPath(int X, int Y, std::string_view path, int& PX, int& PY) {
  PX = X;
  PY = Y;
  const int d = LastDirection(path);
  if (d != 0) HexNeighbour(X, Y, Opposite(d), PX, PY);
}

int MoveCost(int X, int Y, int row, std::string_view path, bool& OnRoad) {
  const int d = LastDirection(path);
  if (d == 0) return 0;
  int PX, PY;
  PrevHexOnPath(X, Y, path, PX, PY);
  return StepPrice(HexMap[PX][PY], HexMap[X][Y], d, UnitTypeTable[row].TerrainCosts, OnRoad);
}

int RiverCrossingExtra(int X, int Y, int /*row*/, std::string_view path, bool OnRoad) {
  const int d = LastDirection(path);
  if (d == 0) return 0;
  int PX, PY;
  PrevHexOnPath(X, Y, path, PX, PY);
  return HexMap[PX][PY].River[d - 1] == 1 && !OnRoad ? 1 : 0;
}

bool HasRoad(int X, int Y) {
  for (int d = 0; d < 6; ++d)
    if (HexMap[X][Y].Road[d] > 0) return true;
  return false;
}

int RoadSideCount(int X, int Y) {
  int n = 0;
  for (const std::int32_t flag : HexMap[X][Y].Road) n += flag > 0;
  return n;
}

void ResetMoveGrids() {
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      NotReachable[x][y] = 1;
      PathGrid[x][y].clear();
      ReachGrid[x][y] = -1;
    }
}

bool ZocStopOwn(int X, int Y, std::string_view path, int row, int /*carried*/, const int& MP) {
  return ZocStop(X, Y, path, row, MP, true);
}

bool ZocStopOther(int X, int Y, std::string_view path, int row, int /*carried*/, int MP) {
  return ZocStop(X, Y, path, row, MP, false);
}

void MoveFloodOwn(int X, int Y, std::string_view path, int row, int /*carried*/, int e, int MP) {
  Flood(X, Y, path, row, e, MP, true);
}

void MoveFloodOther(int X, int Y, std::string_view path, int row, int /*carried*/, int e, int MP) {
  Flood(X, Y, path, row, e, MP, false);
}

void MoveRangeOwn(int X, int Y, int MP, int /*carried*/, int row) {
  if (!OnMapHex(X, Y)) return;
  ResetMoveGrids();
  Range(X, Y, MP, row, true);
}

void MoveRangeOther(int X, int Y, int MP, int /*carried*/, int row) {
  if (!OnMapHex(X, Y)) return;
  ResetMoveGrids();
  Range(X, Y, MP, row, false);
}

void MoveRangeOwnWithPorts(int X, int Y, int MP, int /*carried*/, int row) {
  if (!OnMapHex(X, Y)) return;
  ResetMoveGrids();
  Range(X, Y, MP, row, true);
  ApplyPorts(X, Y, true);
}

void MoveRangeOtherWithPorts(int X, int Y, int MP, int /*carried*/, int row) {
  if (!OnMapHex(X, Y)) return;
  ResetMoveGrids();
  Range(X, Y, MP, row, false);
  ApplyPorts(X, Y, false);
}

void AddMoveRangeOwnWithPorts(int X, int Y, int MP, int /*carried*/, int row) {
  if (!OnMapHex(X, Y)) return;
  Range(X, Y, MP, row, true);
  ApplyPorts(X, Y, true);
}
