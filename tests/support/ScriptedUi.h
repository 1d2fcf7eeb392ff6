#pragma once
// The tests' stand-ins for the windows and the music player: each writes every request it gets
// into a log and answers from scripts the test fills. Qt-free, so that rule tests and fuzz
// targets can use them.
//
// Log entries (texts decoded from CP932 to UTF-8):
//   list, status, redraw, around X,Y, minimap, bars H,V quiet|redraw, animate, close window,
//   notice CAPTION|TEXT, confirm CAPTION|TEXT, choice CAPTION|TEXT|FIRST|SECOND,
//   amount replenishment|reinforcement CAPTION|TEXT AMOUNT/MAX[ halve], ask file, display,
//   close battle, buttons replenishment|formation|actions, units SLOT,SLOT..., popup X,Y,
//   ending WINNER, message TEXT, close ending;
//   the battle window: battle show, battle message TEXT, battle buttons attacker|defender on|off,
//   battle clear attacker|defender, battle row attacker|defender TEXT, battle select
//   attacker|defender, battle wait;
//   the player: open FILE-NAME, play, stop, close.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/TestLog.h"
#include "game/battle/BattleUi.h"
#include "game/rules/GameUi.h"
#include "platform/core/MediaPlayer.h"

namespace testsupport {


// The animation timer of a test: calls the step once a tick until it returns false.
class TScriptedTick {
public:
  void Run(const std::function<bool()>& step);

  // Ticks run so far, the one whose step ended the animation included.
  int ticks = 0;
  // Closing is set before the tick that follows this many ticks, as when the main window is
  // closed during a move; -1: never.
  int closeAfterTicks = -1;
  // A step that never ends is given up after this many ticks, so that the test fails on its
  // results instead of hanging.
  int tickLimit = 100000;
  // Runs before every tick, as input that arrives while the animation plays.
  std::function<void()> beforeTick;
  // Animations run so far, the one running included.
  int animations = 0;
  // Runs once as each animation starts, before its first tick (the unit still on its start hex).
  std::function<void()> atStart;
};

// The windows, as the rules see them through TGameUi. Installed with SetGameUi; it uninstalls
// itself when it goes. An empty script answers as a cancelled dialog does.
class TScriptedUi : public TGameUi {
public:
  // Logs into a log of its own, or into one shared with other fakes.
  TScriptedUi();
  explicit TScriptedUi(TLog& shared);
  ~TScriptedUi() override;
  TScriptedUi(const TScriptedUi&) = delete;
  TScriptedUi& operator=(const TScriptedUi&) = delete;

  // The unit window's answer to the next request for a unit: the front of chosenUnits, or -1
  // (cancelled) when the script is empty.
  int TakeChosenUnit();

  // How many entries of the log equal entry.
  int Count(const std::string& entry) const;

  void FillCommanderList() override;
  void UpdateStatusLine() override;
  void RedrawMap() override;
  void RedrawAroundHex(int x, int y) override;
  void DrawMinimap() override;
  // As the window's scroll bars: a position (kept within their range) that differs from the bar's
  // is stored into ScrollX or ScrollY, and the map is redrawn while RedrawOnScroll is set.
  void SetScrollBarPositions(int horizontal, int vertical) override;
  // Runs the step on tick.
  void RunMoveAnimation(const std::function<bool()>& step) override;
  void CloseMainWindow() override;
  void ShowNotice(const std::string& caption, const std::string& text) override;
  bool AskConfirm(const std::string& caption, const std::string& text) override;
  bool AskChoice(const std::string& caption, const std::string& text, const std::string& first,
                 const std::string& second) override;
  bool AskAmount(AmountDialog which, const std::string& caption, const std::string& text, int& amount, int max,
                 bool halve) override;
  std::string AskScenarioFile() override;
  void ShowGameDisplay() override;
  void CloseBattleWindow() override;
  void SetUnitWindowButtons(UnitButtons set) override;
  // The unit window on the listed units: runs the front of unitWindowPresses, as the player's
  // press of a button while the window is open, then answers with TakeChosenUnit.
  int SelectUnit(int count, const std::int32_t* units) override;
  void ShowMapPopupMenu(int x, int y) override;
  void ShowEndingWindow(int winner) override;
  // Returns at once, as when the reader clicks past the line.
  void ShowMessageLine(const std::string& text) override;
  void CloseEndingWindow() override;

private:
  TLog ownLog_;

public:
  TLog& log;

  // Scripts, each request taking the front answer.
  std::deque<bool> confirms;               // AskConfirm: true for OK
  std::deque<bool> choices;                // AskChoice: true for the first button
  std::deque<std::optional<int>> amounts;  // AskAmount: the amount on OK, nullopt for cancel
  std::deque<int> chosenUnits;             // the unit window: a unit slot, -1 for cancel
  // What a button of the unit window does before the window closes (an order button writes its
  // order into Phase); an empty script or an empty function: no button but the closing one.
  std::deque<std::function<void()>> unitWindowPresses;
  // The file the scenario file dialog answers every time with; empty: cancelled.
  std::string chosenFile;

  TScriptedTick tick;
  // The scroll bars' positions.
  int barX = 0, barY = 0;
};

// The battle window, as the battle rules see it through TBattleUi. Installed with SetBattleUi;
// it uninstalls itself when it goes. Every wait returns at once: a message as if clicked, the
// reinforcement choice with the front answer of its script.
class TScriptedBattleUi : public TBattleUi {
public:
  TScriptedBattleUi();
  explicit TScriptedBattleUi(TLog& shared);
  ~TScriptedBattleUi() override;
  TScriptedBattleUi(const TScriptedBattleUi&) = delete;
  TScriptedBattleUi& operator=(const TScriptedBattleUi&) = delete;

  // The messages logged so far, in order (UTF-8).
  std::vector<std::string> Messages() const;

  void ShowBattleWindow() override;
  void ShowBattleMessage(const std::string& text) override;
  void ShowBattlePictures() override;
  void SetBattleLabel(TBattleLabel label, const std::string& text) override;
  void EnableReinforcementButtons(TBattlePanel panel, bool enabled) override;
  void ClearCandidateRows(TBattlePanel panel) override;
  void AddCandidateRow(TBattlePanel panel, const std::string& text) override;
  void SelectFirstCandidateRow(TBattlePanel panel) override;
  // Answers with the front of reinforcementAnswers: a row number, as 援軍選択 with that row
  // selected, or -1, as 援軍拒否. An empty script gives no answer, as a window closed meanwhile.
  void WaitForReinforcementChoice() override;

private:
  TLog ownLog_;

public:
  TLog& log;
  // The value labels' texts as last set (CP932).
  std::map<TBattleLabel, std::string> labels;
  // Per panel (TBattlePanel as index): both buttons enabled.
  bool buttonsEnabled[2] = {false, false};
  // How often the pictures were shown again.
  int pictureShows = 0;
  // Messages that arrived while the game was not busy (the rules' waits make it busy).
  int messagesWhileIdle = 0;
  // Messages shown so far; Closing is set while the message of this number (from 1) waits, as
  // when the main window is closed then; -1: never.
  int messages = 0;
  int closeAtMessage = -1;
  std::deque<int> reinforcementAnswers;
};

// The text (UTF-8) of a log entry of the battle window's message ("battle message TEXT"); nullopt
// for every other entry.
std::optional<std::string> BattleMessageText(const std::string& entry);

// The music player: records its calls and plays nothing. Installed with SetMusicPlayer; it
// uninstalls itself when it goes.
class TFakePlayer : public plat::TMediaPlayer {
public:
  TFakePlayer();
  explicit TFakePlayer(TLog& shared);
  ~TFakePlayer() override;
  TFakePlayer(const TFakePlayer&) = delete;
  TFakePlayer& operator=(const TFakePlayer&) = delete;

  // Opens when openSucceeds (the mode becomes Stopped), else the player stays closed and
  // OpenFailure is failure.
  bool Open() override;
  // Plays an open file (the mode becomes Playing); false when none is open.
  bool Play() override;
  void Stop() override;
  void Close() override;
  plat::TMediaMode Mode() override { return mode; }

private:
  TLog ownLog_;

public:
  TLog& log;
  bool openSucceeds = true;
  std::string failure;  // the reason a failed Open gives
  // Set by the calls; a test sets it to stand for a piece that has played to its end (Stopped).
  plat::TMediaMode mode = plat::TMediaMode::Closed;
};

}  // namespace testsupport
