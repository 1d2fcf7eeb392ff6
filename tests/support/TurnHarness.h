#pragma once
// Watching whole turns of the game: the faults that no phase may leave in the state, a check of
// every move the computer plays, battles recorded through the routine table, a record of the
// state after every phase, and a whole game of the sample scenario played to its ending with the
// human side only ending its phases. Qt-free.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Records.h"
#include "support/ScriptedUi.h"

namespace testsupport {

// Faults of the whole state, one line each (empty when there are none): a command tree whose
// count lies outside 0..21, whose counted entries are not unit slots naming the unit as their
// superior or name a unit twice, or a unit in play (on the map or still to arrive) with a
// superior that does not list it; a unit with negative ActionPoints.
std::vector<std::string> StateFaults();
// Units of the side with a declared attack target.
std::vector<std::string> TargetFaults(int side);
// Alive subordinates of the side that do not stand on their alive commander's hex.
std::vector<std::string> SubordinateFaults(int side);

// The move that unit is about to play (its Path, from its hex to DestX, DestY, the unit still on
// its start hex): empty when it is the path that the range flood gives for that hex from the
// unit's hex with the points its plan was made on (kept in ActionPointsMax), paid as the flood
// prices it, and no step leaves the map or enters a hex or city of the other side; else what is
// wrong. The movement grids are as they were afterwards.
std::string MoveFault(int unit);

// The game's state as bytes: every unit slot, city and hex, and the sides, turn, phase, points
// and settings that the rules change.
std::string StateBytes();

// A 64-bit FNV-1a digest, continued from seed.
std::uint64_t Digest(const std::string& bytes, std::uint64_t seed = 14695981039346656037ull);

// A battle as the recording FightBattle saw it when it was called.
struct TRecordedBattle {
  TPoint Hex;
  int FullBattle;
  double Odds;                    // AttackOdds(Hex, the defending side of the hex)
  std::vector<int> Attackers;     // alive units targeting Hex, slot order
  std::vector<int> AttackerPoints;  // their ActionPoints
  std::vector<int> Defenders;     // alive units on Hex
};

// Replaces FightBattle in the routine table while it lives (the old one comes back when it goes):
// each call is recorded, then settled by the outcome, each unit lost going through
// CheckCommanderKilled of the routine table. Every attacker's target is cleared at the end, as a
// battle does.
class TBattleRecorder {
public:
  enum class TOutcome {
    None,           // nothing changes
    DefendersFall,  // every unit on the hex is destroyed
    AttackerFalls,  // the first attacker is destroyed
    ByDraw,         // one draw of the generator: 0..2 as DefendersFall, 3..5 as AttackerFalls
  };
  explicit TBattleRecorder(TOutcome outcome = TOutcome::None);
  ~TBattleRecorder();
  TBattleRecorder(const TBattleRecorder&) = delete;
  TBattleRecorder& operator=(const TBattleRecorder&) = delete;

  TOutcome outcome;
  std::vector<TRecordedBattle> battles;
  // Runs inside every battle after it is recorded, as input that arrives while a battle waits.
  std::function<void()> during;

private:
  std::function<void(TPoint)> previous_;
};

// Watches the turns played while it lives: every computer move is checked (MoveFault) as its
// animation starts on the scripted tick, every computer phase is followed by the checks of
// StateFaults, TargetFaults and SubordinateFaults for the computer side (unless the phase ended
// because the program is closing), and every battle by StateFaults, SubordinateFaults of both
// sides and a check that no alive unit still targets the battle's hex. AfterPhase adds the checks
// and the state of a phase end to the record. The hooks it installs are removed when it goes.
class TTurnWatch {
public:
  // keepRecord: the record keeps every byte (else only its digest is kept).
  explicit TTurnWatch(TScriptedUi& ui, bool keepRecord = false);
  ~TTurnWatch();
  TTurnWatch(const TTurnWatch&) = delete;
  TTurnWatch& operator=(const TTurnWatch&) = delete;

  // The state after one of the game's phases: StateFaults are added to faults, the state and the
  // window log since the last call to the record; the window log is emptied.
  void AfterPhase(const std::string& label);

  std::vector<std::string> faults;
  std::string record;
  std::uint64_t digest = Digest({});
  int computerPhases = 0;
  int computerMoves = 0;
  int battles = 0;
  // The longest computer phase, in seconds of the steady clock (its checks not included).
  double slowestComputerPhase = 0;
  // The winner of an ending seen in the window log, -1 for none yet.
  int winner = -1;

private:
  void Fault(const std::string& where, const std::vector<std::string>& found);
  void Add(const std::string& bytes);

  TScriptedUi& ui_;
  bool keepRecord_;
  std::function<void()> previousPhase_;
  std::function<void(TPoint)> previousBattle_;
};

// One whole game of the sample scenario, or of any scenario file.
struct TSoakOptions {
  std::filesystem::path dataDir;  // the folder of shirasagi.dat, CRT.txt and the pictures
  std::filesystem::path scenario; // the file played (absolute, or in dataDir); empty: shirasagi.dat
  std::uint64_t seed = 1;
  int playerSide = 1;             // 1 as the scenario stores it; 0 switched in the loaded record
  int phaseLimit = 400;           // phase ends after which the game is given up
};

struct TSoakResult {
  bool started = false;           // the scenario loaded and the game began
  std::string refusal;            // why it did not: "<file>：<reason>" (UTF-8), when it did not
  bool ended = false;             // the ending was reached (phase 0)
  int winner = -1;
  bool byObjective = false;       // side 1's city stands on the objective
  int finalTurn = 0;
  int lastTurn = 0;
  int victoryPoints = 0;
  int phases = 0;                 // phase ends played by the human side
  int computerPhases = 0;
  int computerMoves = 0;
  int battles = 0;
  double slowestComputerPhase = 0;  // seconds
  std::uint64_t digest = 0;       // of the record of every phase
  std::vector<std::string> faults;
};

// Plays the scenario from 新規 to its ending: the generator seeded, the windows scripted
// (every wait returns at once, every question answered as cancelled), the music off, the battles
// those of the routine table, the human side ending each of its phases at once, and the checks of
// TTurnWatch after every phase. The game state is reset first and left as the game ended.
TSoakResult PlaySampleGame(const TSoakOptions& options);

}  // namespace testsupport
