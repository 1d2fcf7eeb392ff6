/*
 * Plays a unit's stored path as a move on the map. SetUnitDestination copies the path from the
 * last range's grid, and ExecuteMove later loads it into the shared Anim variables and hands
 * AnimationStep to the UI as the tick. Each tick changes the unit's real position, so the steps
 * after the animation work from the hex it reached.
 */
#include "game/rules/MoveExecution.h"

#include "model/HexGeometry.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"

std::string AnimPath;
std::int32_t AnimPos = 0;
std::int32_t AnimLength = 0;
std::int32_t AnimUnit = 0;
bool AnimRunning = false;

// A hex off the map leaves the path empty; ExecuteMove then plays no step but still ends the
// fortification.
void SetUnitDestination(TUnitRecord& unit, int X, int Y) {
  unit.DestX = static_cast<std::uint8_t>(X);
  unit.DestY = static_cast<std::uint8_t>(Y);
  unit.Path.Assign(OnMapHex(X, Y) ? PathGrid[X][Y] : std::string());
}

// unitIndex must be the slot of unit: the ticks move Units[AnimUnit], while the rest reads unit.
void ExecuteMove(TUnitRecord& unit, int unitIndex, int /*destX*/, int /*destY*/) {
  const int x0 = unit.X;

  // Keeps five hexes before the unit in view: X 8 scrolls by 3 tiles, X 5 or less by none.
  int sx = unit.X > 5 ? (unit.X - 5) * HexTileSize : 0;
  int sy = unit.Y > 5 ? (unit.Y - 5) * HexRowHeight : 0;
  // The view never goes past the scroll bars' range.
  if (sx > MapScrollLimit) sx = MapScrollLimit;
  if (sy > MapScrollLimit) sy = MapScrollLimit;
  MinimapFrame = {sx / 8, sy / 5};
  ScrollX = sx;
  ScrollY = sy;

  RedrawOnScroll = 0;
  if (sx >= 1000 && sy >= 1000) GameUi().SetScrollBarPositions(0, 0);
  else GameUi().SetScrollBarPositions(sx, sy);
  RedrawOnScroll = 1;

  GameUi().RedrawMap();

  AnimLength = static_cast<std::int32_t>(unit.Path.View().size());
  AnimPath = unit.Path.Str();
  AnimUnit = unitIndex;
  AnimPos = 1;

  // A range stores "0" for its start hex; returning here keeps the fortification and leaves
  // subordinates where they are.
  if (AnimPath == "0") return;

  if (AnimLength > 0) {
    AnimRunning = true;
    GameUi().RunMoveAnimation(AnimationStep);
    AnimRunning = false;
  }

  unit.Fortified = 0;
  if (ActiveSide == PlayerSide) {
    ForEachSubordinate(unit, [&unit](int s) {
      Units[s].X = unit.X;
      Units[s].Y = unit.Y;
    });
  }
  if (Closing) GameUi().CloseMainWindow();
  if (unit.Side == ComputerSide && unit.X < x0) unit.Facing = TurnDirectionTwice(unit.Facing);
}

bool AnimationStep() {
  if (Closing) {
    AnimRunning = false;
    GameUi().CloseMainWindow();
    return false;
  }
  if (AnimPos < 1 || AnimPos > AnimLength) {
    AnimRunning = false;
    return false;
  }
  TUnitRecord& u = Units[AnimUnit];
  int d = AnimPath[static_cast<std::size_t>(AnimPos - 1)] - '0';
  int nx = u.X, ny = u.Y;
  HexNeighbour(u.X, u.Y, d, nx, ny);
  if (!OnMapHex(nx, ny)) {  // a path that would leave the map ends here
    AnimRunning = false;
    return false;
  }
  u.X = static_cast<std::uint8_t>(nx);
  u.Y = static_cast<std::uint8_t>(ny);
  if (d >= 1 && d <= 6) u.Facing = d;
  GameUi().RedrawAroundHex(u.X, u.Y);
  ++AnimPos;
  // The tick that plays the last digit already returns false, so a path of 3 digits takes 3 ticks.
  if (AnimPos > AnimLength) AnimRunning = false;
  return AnimRunning;
}

int TurnDirectionTwice(int d) {
  if (d < 1 || d > 6) return d;
  return d >= 5 ? d - 4 : d + 2;
}
