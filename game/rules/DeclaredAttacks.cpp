#include "game/rules/DeclaredAttacks.h"

#include <vector>

#include "game/rules/AttackOdds.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/SelectionSort.h"

namespace {

// Odds at and above which an attack is a single battle.
constexpr double kSingleBattleOdds = 3.0;

struct TDeclared {
  TPoint Hex;
  double Odds;
};

}  // namespace

void ResolveDeclaredBattles() {
  std::vector<TDeclared> list;
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      const int first = FirstUnitAt(x, y);
      bool computers;
      if (first != -1) {
        computers = Units[first].Side == ComputerSide;
      } else {
        const int city = FindCityAt(x, y);
        computers = city != -1 && Cities[city].Side == ComputerSide;
      }
      if (computers) list.push_back({{x, y}, AttackOdds({x, y}, ComputerSide)});
    }

  // Nothing changes while the list is sorted, so each hex's odds are computed once.
  SwapSelectionSortDescending(list, [](const TDeclared& d) { return d.Odds; });

  for (const TDeclared& d : list) {
    // Zero odds end the list; so does the main window's closing.
    if (d.Odds == 0.0 || Closing != 0) break;
    FullBattle = AttackOdds(d.Hex, ComputerSide) < kSingleBattleOdds ? 1 : 0;
    StartRoutines().FightBattle(d.Hex);
  }
}
