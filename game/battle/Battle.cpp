#include "game/battle/Battle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/rules/AttackOdds.h"
#include "game/battle/BattleLosses.h"
#include "game/battle/BattleReinforcements.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleTotals.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/Busy.h"
#include "game/battle/FallenCommanders.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/battle/Retreat.h"
#include "game/rules/Sieges.h"
#include "platform/core/Random.h"
#include "platform/core/Round.h"
#include "platform/core/Text.h"

namespace {

// A field battle escalates while the attack is at most this many times the defence.
constexpr long double kEscalationRatio = 3.0L;
// The round numbers (from 0) of the battle's limits: a siege's fifth start ends it, a multi-round
// battle ends after its third round unless it escalated, an escalated one after its sixth.
constexpr int kLastSiegeRound = 3;
constexpr int kLastFullRound = 2;
constexpr int kLastEscalatedRound = 5;
// A siege ends after a round when two draws of this many faces agree.
constexpr int kSiegeEndFaces = 7;

constexpr TPoint kNoHex{-1, -1};

int Die() { return plat::Random(6) + 1; }

std::string CityName(int city) { return Cities[city].Name.Str(); }

std::string Number(std::int64_t n) { return std::to_string(n); }

std::int32_t Rounded(long double v) { return static_cast<std::int32_t>(plat::Round(v)); }

// The ratio of the round, which only escalation reads: the attack's multiple of the defence cut
// toward zero, or the defence's multiple of the attack as a negative value.
long double AttackRatio() {
  const long double a = AttackerStrength, d = DefenderStrength;
  if (DefenderStrength < AttackerStrength) return DefenderStrength != 0 ? std::trunc(a / d) : a;
  return AttackerStrength != 0 ? -(d / a) : 0.0L;
}

// The player's attackers are shown their shares, then asked whether they fall back; the
// computer's fall back by its rule or take their shares where they stand.
void AttackersTakeLosses(TPoint hex, bool escalated) {
  const std::vector<std::int32_t> shares = AttackerShares();
  if (AttackerSide == PlayerSide) {
    for (int i = 0; i < AttackerCount; ++i)
      if (shares[i] >= 1)
        ShowBattleMessage(Damage(Attackers[i], shares[i]));
    ResolveAttackerLossesInteractive(hex, escalated, shares.data());
    return;
  }
  const bool fallBack = (AttackerLoss >= AttackerSteps / 2 && Turn >= 6) || AllUnitsBroken(AttackerCount, Attackers);
  if (fallBack) {
    RetreatAttackersAutomatic(hex, escalated, shares.data());
    return;
  }
  for (int i = 0; i < AttackerCount; ++i) {
    if (shares[i] < 1) continue;
    const int unit = Attackers[i];
    Units[unit].Steps -= shares[i];
    ShowBattleMessage(Damage(unit, shares[i]));
    if (RollConfusion(unit)) ShowBattleMessage(UnitLabel(Units[unit]) + SJ("が混乱しました。"));
    SettleSteps(unit);
  }
}

// The message of a defender's loss of n steps.
std::string DefenderDamage(int unit, std::int64_t n) {
  return UnitLabel(Units[unit]) + SJ("が") + Number(n) + SJ("ポイントのダメージを受けました");
}

// The defenders' losses in list order, moving them first when they retreat. Each takes its part
// of the loss; in a field battle the last takes what the others left. Returns the sum of the parts
// the units took, the castle's part being the rest.
std::int64_t DefendersTakeLosses(bool siege, bool retreat, TPoint retreatHex) {
  std::int64_t sum = 0;
  for (int i = 0; i < DefenderCount; ++i) {
    const int unit = Defenders[i];
    if (retreat) SetUnitPosition(unit, retreatHex.X, retreatHex.Y);
    if (i + 1 < DefenderCount || siege) {
      const std::int32_t share = LossShare(Units[unit].Steps, DefenderSteps, DefenderLoss);
      sum += share;
      TakeLoss(unit, share, DefenderDamage(unit, share), !retreat);
    } else if (DefenderLoss > sum) {
      // The rest, with the confusion roll whether or not the defenders fall back.
      const std::int32_t rest = static_cast<std::int32_t>(DefenderLoss - sum);
      TakeLoss(unit, rest, DefenderDamage(unit, rest), true);
    } else {
      ShowBattleMessage(DefenderDamage(unit, 0));
    }
  }
  return sum;
}

// A castle falls only to a side that still has a unit in the battle: when the round's loss has
// destroyed the last attacker, nobody is there to take it.
bool AnAttackerRemains() {
  for (int i = 0; i < AttackerCount; ++i)
    if (Units[Attackers[i]].OnMap != 0) return true;
  return false;
}

// The castle takes the part of the loss its garrison did not; one worn down to nothing falls,
// restored, and the garrison still inside perishes. With no attacker left its walls stand at 0,
// still its owner's, and the garrison holds them.
void CastleTakesLoss(int city, std::int64_t garrisonPart) {
  TCityRecord& c = Cities[city];
  const std::int64_t n = DefenderLoss - garrisonPart;
  if (n > 0) {
    c.Durability -= static_cast<std::int32_t>(n);
    ShowBattleMessage(CityName(city) + SJ("が") + Number(n) + SJ("ポイントのダメージを受けました"));
  } else {
    ShowBattleMessage(CityName(city) + SJ("が0ポイントのダメージを受けました"));
  }
  if (c.Durability > 0) {
    c.Strength = c.MaxDurability != 0 ? Rounded(static_cast<long double>(c.Durability) / c.MaxDurability * c.MaxStrength) : 0;
    return;
  }
  if (!AnAttackerRemains()) {
    c.Durability = 0;
    c.Strength = 0;
    return;
  }
  c.Durability = c.MaxDurability;
  CaptureCastle(city);
  for (int i = 0; i < DefenderCount; ++i)
    if (Units[Defenders[i]].OnMap != 0) DestroyUnit(Defenders[i]);
}

// The defenders' outcome of a round.
struct TDefence {
  bool Retreat = false;  // the defenders fell back, or there are none on the hex
  bool Stay = false;     // they stood their ground
  TPoint StayHex = kNoHex;
};

// The side panels drawn afresh after units have moved, without arrows (the round's river
// crossing stays as it was).
void RefreshPanels(TPoint attackedHex, TPoint defendersHex) {
  ClearSidePanels();
  std::uint8_t across = 0;
  ComputeAttackerTotals(attackedHex, false, across);
  ComputeDefenderTotals(defendersHex);
  GameUi().RedrawMap();
}

// The one attacker still alive drawn to advance, with its corps, onto the hex.
void Advance(TPoint to) {
  std::vector<int> alive;
  for (int i = 0; i < IndependentAttackerCount; ++i)
    if (Units[IndependentAttackers[i]].OnMap != 0) alive.push_back(IndependentAttackers[i]);
  if (alive.empty() || !OnMapHex(to.X, to.Y)) return;
  const int unit = alive[static_cast<std::size_t>(plat::Random(static_cast<int>(alive.size())))];
  TUnitRecord& u = Units[unit];
  if (u.Superior != -1) return;
  SetUnitPosition(unit, to.X, to.Y);
  // Its subordinates go with it and keep their field fortification.
  ForEachSubordinate(u, [&u](int s) {
    Units[s].X = u.X;
    Units[s].Y = u.Y;
  });
}

void ClearAttackTargets() {
  for (int i = 0; i < AttackerCount; ++i) SetTarget(Units[Attackers[i]], {-1, -1});
}

}  // namespace

void FightBattle(TPoint hex) {
  if (!OnMapHex(hex.X, hex.Y)) return;
  TBusyScope busy;

  CastleFell = 0;
  bool escalated = false;
  ClearSidePanels();
  ComputeAttackerTotals(hex, true, RiverCrossing);
  ComputeDefenderTotals(hex);
  // Nobody attacks the hex any more (its attackers fell in an earlier battle).
  if (AttackerCount == 0) return;
  BattleUi().ShowBattleWindow();

  bool noDefender = false;
  TPoint retreatHex = kNoHex, firstRetreatHex = kNoHex;
  for (int round = 0;; ++round) {
    // The main window was closed while the player was waited for: the battle stops there.
    if (Closing != 0) break;
    // 1. The totals. Once every attacker has fallen the rounds still go on to the battle's end,
    // attacked with strength 0 by nobody: the attack keeps its side, the defenders still take the
    // table's losses, and nobody is there to advance or to take a castle.
    AttackerRetreated = 0;
    ComputeAttackerTotals(hex, true, RiverCrossing);
    ComputeDefenderTotals(hex);
    const int city = BattleCity;
    const bool siege = city != -1;

    // 2. The leaders' margin scales both sides.
    const long double leaders = (static_cast<long double>(AttackerLeader) - DefenderLeader + 10.0L) / 10.0L;
    AttackerStrength = Rounded(AttackerStrength * leaders);
    DefenderStrength = Rounded(DefenderStrength * leaders);

    // 3. A siege lasts four rounds at most; the player may break it off before each after the first.
    if (siege) {
      if (round > kLastSiegeRound) {
        ShowBattleMessage(CityName(city) + SJ("攻防戦終了"));
        break;
      }
      if (AttackerSide == PlayerSide && round >= 1 &&
          !GameUi().AskChoice(SJ("攻城戦続行"), SJ("攻城戦を続行しますか。"), SJ("続行"), SJ("中止"))) {
        ShowBattleMessage(CityName(city) + SJ("攻防戦終了"));
        break;
      }
    }

    // 4.
    ShowBattleMessage(SideName(AttackerSide) + (siege ? SJ("攻城戦第") : SJ("野戦第")) + Number(round + 1) +
                      SJ("ラウンド"));
    if (Closing != 0) break;

    // 5. The dice and the table: the attack's column gives the defenders' loss, the column of
    // what remains of the defence the attackers' loss.
    const long double ratio = AttackRatio();
    const int attackerDie = Die();
    const long double d = DefenderSteps >= 1 ? DefenderSteps : 1;
    DefenderLoss = CombatResultsTable[StrengthBracket(AttackerStrength)][Die()];
    const std::int32_t remaining = Rounded((d - DefenderLoss) / d * DefenderStrength);
    AttackerLoss = CombatResultsTable[StrengthBracket(remaining)][attackerDie];

    // 6. An even field battle escalates.
    if (!siege && FullBattle != 0 && DefenderLoss == AttackerLoss && ratio <= kEscalationRatio) {
      ShowBattleMessage(SJ("合戦がエスカレートしました。6ラウンドまで延長します。"));
      ShowBattleMessage(SJ("双方後退はできません"));
      escalated = true;
    }

    // 7 - 10. The attackers' losses.
    AttackerLoss = std::abs(AttackerLoss);
    AttackersTakeLosses(hex, escalated);
    if (Closing != 0) break;

    // 11. Whether the defenders fall back: the computer's rule for its units or its castle, then
    // the player's question for the player's. Each decision settles the outcome anew; the loss is
    // halved once, for the last.
    DefenderLoss = std::abs(DefenderLoss);
    TDefence defence;
    defence.Retreat = DefenderCount == 0;
    bool possible = false;
    if (DefenderCount > 0) {
      possible = FindRetreatPath(hex, Units[FirstDefender].Side, retreatHex, firstRetreatHex);
    } else {
      firstRetreatHex = retreatHex = hex;
    }
    if (escalated) possible = false;
    const TPoint routeHex = retreatHex;
    auto decides = [&](int side) {
      return (FirstDefender != -1 && Units[FirstDefender].Side == side) || (siege && Cities[city].Side == side);
    };
    int decision = -1;  // -1 none, 0 stay, 1 retreat
    if (decides(ComputerSide)) {
      noDefender = DefenderCount == 0;
      if (!noDefender) {
        const bool advised = DefenderShouldRetreat(hex, retreatHex);
        decision = possible && (advised || AllUnitsBroken(DefenderCount, Defenders)) ? 1 : 0;
      }
    }
    if (decides(PlayerSide)) {
      noDefender = DefenderCount == 0;
      if (!noDefender) {
        bool retreat = possible && GameUi().AskConfirm(SJ("後退判定"), Number(DefenderLoss) + SJ("ステップの損害") +
                                                                          " " + SJ("後退しますか？"));
        if (!retreat) retreat = possible && AllUnitsBroken(DefenderCount, Defenders);
        decision = retreat ? 1 : 0;
      }
    }
    if (decision == 1) {
      defence.Retreat = true;
      retreatHex = routeHex;
      DefenderLoss = Rounded(DefenderLoss * 0.5L);
    } else if (decision == 0) {
      defence.Stay = true;
      defence.StayHex = TPoint{Units[FirstDefender].X, Units[FirstDefender].Y};
      retreatHex = hex;
    }

    // 12 - 13. The defenders' losses, then the castle's.
    const std::int64_t garrisonPart = DefendersTakeLosses(siege, defence.Retreat, retreatHex);
    if (siege) {
      if (!defence.Retreat) CastleTakesLoss(city, garrisonPart);
      else if (AnAttackerRemains()) CaptureCastle(city);
    }

    if (Closing != 0) break;

    // 14. Defenders gone from the field leave it as a retreat does.
    bool gone;
    if (siege) {
      gone = DefenderCount == 0;
    } else {
      gone = true;
      for (int i = 0; i < DefenderCount; ++i)
        if (Units[Defenders[i]].OnMap == 1) gone = false;
    }
    if (gone) defence.Retreat = true;

    // 15. The attackers advance into the ground the defenders left, unless they fell back too.
    if ((defence.Retreat || CastleFell != 0) && AttackerRetreated == 0) {
      TPoint to = firstRetreatHex;
      if (defence.Stay) to = defence.StayHex;
      if (CastleFell != 0 && (noDefender || gone)) to = TPoint{Cities[city].X, Cities[city].Y};
      Advance(to);
      UpdateCityOwnership();
      RefreshPanels(hex, retreatHex);
      ShowBattleMessage(SJ("戦闘終了"));
      break;
    }

    // 16. The end of the round.
    if (!siege && round == 0 && FullBattle == 0) {
      ShowBattleMessage(SJ("戦闘終了"));
      break;
    }
    RefreshPanels(hex, retreatHex);
    RefreshBattleView(hex);
    if (AttackerRetreated != 0) {
      ShowBattleMessage(SJ("戦闘終了"));
      break;
    }
    if (round == kLastFullRound && FullBattle != 0 && !escalated) {
      ShowBattleMessage(SJ("合戦終了"));
      break;
    }
    if (siege) {
      const int a = plat::Random(kSiegeEndFaces);
      const int b = plat::Random(kSiegeEndFaces);
      if (a == b) {
        ShowBattleMessage(CityName(city) + SJ("攻防戦終了"));
        break;
      }
    }
    const double baseOdds = AttackOdds(hex, PlayerSide);
    if (round == kLastEscalatedRound) {
      ShowBattleMessage(SJ("合戦終了"));
      break;
    }
    if (FullBattle != 0) ReinforceBattle(hex, baseOdds);
  }

  // 17.
  ClearAttackTargets();
}
