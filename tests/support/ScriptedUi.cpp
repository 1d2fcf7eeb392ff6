/*
 * Stands in for the game's main window, its battle window, its animation timer and its music
 * player, so that rules run without any of them. Calls are mostly written to a log as text,
 * decoded from CP932, and questions are answered from queues the test fills. When a queue is empty
 * the answer is a refusal, no choice or -1, so nothing blocks. Animations run as a plain loop in
 * TScriptedTick, and both that loop and the battle messages can set Closing at a chosen count to
 * imitate the player closing the game midway. Unlike their destructors, which uninstall the object
 * if it is still current, the constructors do not touch the installed UI or player.
 */
#include "support/ScriptedUi.h"

#include <algorithm>

#include "game/rules/Busy.h"
#include "game/rules/Header.h"
#include "game/rules/Music.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"

namespace testsupport {

namespace {

std::string Texts(const std::string& caption, const std::string& text) {
  return plat::DecodeCP932(caption) + "|" + plat::DecodeCP932(text);
}

// whenEmpty is returned without changing the script, so an exhausted script keeps giving the same
// default.
template <class T>
T TakeFront(std::deque<T>& script, T whenEmpty) {
  if (script.empty()) return whenEmpty;
  T answer = script.front();
  script.pop_front();
  return answer;
}

}  // namespace

// Calls step until it returns false or the tick limit is reached. ticks is not reset here, so
// closeAfterTicks and tickLimit count across successive animations.
void TScriptedTick::Run(const std::function<bool()>& step) {
  ++animations;
  if (atStart) atStart();
  for (;;) {
    // Tested before the limit, so Closing is set even when both numbers are equal. With
    // closeAfterTicks 3, it is set after three steps and before a fourth. The loop does not end by
    // itself on Closing; the step has to react to it.
    if (ticks == closeAfterTicks) Closing = 1;
    if (ticks >= tickLimit) return;
    if (beforeTick) beforeTick();
    ++ticks;
    if (!step()) return;
  }
}

TScriptedUi::TScriptedUi() : log(ownLog_) {}
TScriptedUi::TScriptedUi(TLog& shared) : log(shared) {}

TScriptedUi::~TScriptedUi() {
  // Clears the global only if it still points here, so a UI installed later is not removed.
  if (&GameUi() == this) SetGameUi(nullptr);
}

int TScriptedUi::TakeChosenUnit() { return TakeFront(chosenUnits, -1); }

int TScriptedUi::Count(const std::string& entry) const {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

void TScriptedUi::FillCommanderList() { log.push_back("list"); }
void TScriptedUi::UpdateStatusLine() { log.push_back("status"); }
void TScriptedUi::RedrawMap() { log.push_back("redraw"); }

void TScriptedUi::RedrawAroundHex(int x, int y) {
  log.push_back("around " + std::to_string(x) + "," + std::to_string(y));
}

void TScriptedUi::DrawMinimap() { log.push_back("minimap"); }

void TScriptedUi::SetScrollBarPositions(int horizontal, int vertical) {
  // Logs the request before clamping, together with whether scrolling would redraw at that moment.
  log.push_back("bars " + std::to_string(horizontal) + "," + std::to_string(vertical) +
                (RedrawOnScroll ? " redraw" : " quiet"));
  horizontal = std::clamp(horizontal, 0, MapScrollLimit);
  vertical = std::clamp(vertical, 0, MapScrollLimit);
  // Each bar acts only when its own position changes. Going from 0,0 to 10,20 with RedrawOnScroll
  // set therefore logs two redraws, and during the first ScrollY still has its old value.
  // Repeating the same position logs only the bars entry.
  if (horizontal != barX) {
    ScrollX = barX = horizontal;
    if (RedrawOnScroll) RedrawMap();
  }
  if (vertical != barY) {
    ScrollY = barY = vertical;
    if (RedrawOnScroll) RedrawMap();
  }
}

void TScriptedUi::RunMoveAnimation(const std::function<bool()>& step) {
  log.push_back("animate");
  tick.Run(step);
}

void TScriptedUi::CloseMainWindow() { log.push_back("close window"); }

void TScriptedUi::ShowNotice(const std::string& caption, const std::string& text) {
  log.push_back("notice " + Texts(caption, text));
}

bool TScriptedUi::AskConfirm(const std::string& caption, const std::string& text) {
  log.push_back("confirm " + Texts(caption, text));
  return TakeFront(confirms, false);
}

bool TScriptedUi::AskChoice(const std::string& caption, const std::string& text, const std::string& first,
                            const std::string& second) {
  log.push_back("choice " + Texts(caption, text) + "|" + plat::DecodeCP932(first) + "|" + plat::DecodeCP932(second));
  return TakeFront(choices, false);
}

bool TScriptedUi::AskAmount(AmountDialog which, const std::string& caption, const std::string& text, int& amount,
                            int max, bool halve) {
  // Logged before amount is overwritten, so the entry shows the value the dialog was opened with,
  // for example 3/10 for amount 3 and max 10.
  log.push_back(std::string("amount ") + (which == AmountDialog::Replenishment ? "replenishment " : "reinforcement ") +
                Texts(caption, text) + " " + std::to_string(amount) + "/" + std::to_string(max) +
                (halve ? " halve" : ""));
  const std::optional<int> answer = TakeFront(amounts, std::optional<int>());
  // A refusal leaves the caller's amount unchanged. A scripted answer is passed on as it is,
  // without being checked against max.
  if (!answer) return false;
  amount = *answer;
  return true;
}

std::string TScriptedUi::AskScenarioFile() {
  log.push_back("ask file");
  // Not a queue: each request gets the same file until the test changes it.
  return chosenFile;
}

void TScriptedUi::ShowGameDisplay() { log.push_back("display"); }
void TScriptedUi::CloseBattleWindow() { log.push_back("close battle"); }

void TScriptedUi::SetUnitWindowButtons(UnitButtons set) {
  const char* name = set == UnitButtons::Replenishment ? "replenishment"
                     : set == UnitButtons::Formation   ? "formation"
                                                       : "actions";
  log.push_back(std::string("buttons ") + name);
}

int TScriptedUi::SelectUnit(int count, const std::int32_t* units) {
  std::string entry = "units ";
  for (int i = 0; i < count; ++i) entry += (i ? "," : "") + std::to_string(units[i]);
  log.push_back(entry);
  // The press runs before the chosen unit is taken, so it may queue the unit that this same call
  // returns.
  const std::function<void()> press = TakeFront(unitWindowPresses, std::function<void()>());
  if (press) press();
  return TakeChosenUnit();
}

void TScriptedUi::ShowMapPopupMenu(int x, int y) {
  log.push_back("popup " + std::to_string(x) + "," + std::to_string(y));
}

void TScriptedUi::ShowEndingWindow(int winner) { log.push_back("ending " + std::to_string(winner)); }
void TScriptedUi::ShowMessageLine(const std::string& text) { log.push_back("message " + plat::DecodeCP932(text)); }
void TScriptedUi::CloseEndingWindow() { log.push_back("close ending"); }

namespace {
const char* PanelName(TBattlePanel panel) { return panel == TBattlePanel::Attacker ? "attacker" : "defender"; }
int PanelIndex(TBattlePanel panel) { return panel == TBattlePanel::Attacker ? 0 : 1; }
// Shared by the code that writes battle messages and the code that finds them again, so the two
// cannot drift apart.
const std::string kMessageEntry = "battle message ";
}  // namespace

TScriptedBattleUi::TScriptedBattleUi() : log(ownLog_) {}
TScriptedBattleUi::TScriptedBattleUi(TLog& shared) : log(shared) {}

TScriptedBattleUi::~TScriptedBattleUi() {
  if (&BattleUi() == this) SetBattleUi(nullptr);
}

std::optional<std::string> BattleMessageText(const std::string& entry) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (entry.rfind(kMessageEntry, 0) != 0) return std::nullopt;
  return entry.substr(kMessageEntry.size());
}

std::vector<std::string> TScriptedBattleUi::Messages() const {
  std::vector<std::string> messages;
  for (const std::string& entry : log)
    if (std::optional<std::string> text = BattleMessageText(entry)) messages.push_back(*text);
  return messages;
}

void TScriptedBattleUi::ShowBattleWindow() { log.push_back("battle show"); }

void TScriptedBattleUi::ShowBattleMessage(const std::string& text) {
  log.push_back(kMessageEntry + plat::DecodeCP932(text));
  // Counts messages shown while the game was not marked busy, so a test can check that the battle
  // holds the busy state.
  if (!GameBusy()) ++messagesWhileIdle;
  // Equality makes this fire once, at the chosen message, and not again for later ones.
  if (++messages == closeAtMessage) Closing = 1;
}

// Counted instead of logged, so picture updates do not appear between the log entries a test
// compares.
void TScriptedBattleUi::ShowBattlePictures() { ++pictureShows; }

// Keeps only the latest text of each label, in the encoding it was passed in, not decoded as the
// log entries are.
void TScriptedBattleUi::SetBattleLabel(TBattleLabel label, const std::string& text) { labels[label] = text; }

void TScriptedBattleUi::EnableReinforcementButtons(TBattlePanel panel, bool enabled) {
  log.push_back(std::string("battle buttons ") + PanelName(panel) + (enabled ? " on" : " off"));
  buttonsEnabled[PanelIndex(panel)] = enabled;
}

void TScriptedBattleUi::ClearCandidateRows(TBattlePanel panel) {
  log.push_back(std::string("battle clear ") + PanelName(panel));
}

void TScriptedBattleUi::AddCandidateRow(TBattlePanel panel, const std::string& text) {
  log.push_back(std::string("battle row ") + PanelName(panel) + " " + plat::DecodeCP932(text));
}

void TScriptedBattleUi::SelectFirstCandidateRow(TBattlePanel panel) {
  log.push_back(std::string("battle select ") + PanelName(panel));
}

void TScriptedBattleUi::WaitForReinforcementChoice() {
  log.push_back("battle wait");
  // Returns without choosing or refusing, which leaves the reinforcement question open.
  if (reinforcementAnswers.empty()) return;
  const int answer = reinforcementAnswers.front();
  reinforcementAnswers.pop_front();
  // An answer of 0 or more is passed on as the choice; a negative one refuses. The answer leaves
  // the queue first, because either call may lead to another wait.
  if (answer >= 0) ChooseReinforcement(answer);
  else RefuseReinforcement();
}

TFakePlayer::TFakePlayer() : log(ownLog_) {}
TFakePlayer::TFakePlayer(TLog& shared) : log(shared) {}

TFakePlayer::~TFakePlayer() {
  if (MusicPlayer() == this) SetMusicPlayer(nullptr);
}

bool TFakePlayer::Open() {
  // Only the file name is logged, so entries do not depend on the folder.
  log.push_back("open " + FileName.filename().string());
  mode = openSucceeds ? plat::TMediaMode::Stopped : plat::TMediaMode::Closed;
  // Set on failure only; a later successful open does not clear it here.
  if (!openSucceeds) OpenFailure = failure;
  return openSucceeds;
}

bool TFakePlayer::Play() {
  log.push_back("play");
  // Playing needs a successful Open first, yet the attempt is logged either way.
  if (mode == plat::TMediaMode::Closed) return false;
  mode = plat::TMediaMode::Playing;
  return true;
}

void TFakePlayer::Stop() {
  log.push_back("stop");
  // Stopping a closed player must not make it look open, so only Playing changes to Stopped.
  if (mode == plat::TMediaMode::Playing) mode = plat::TMediaMode::Stopped;
}

void TFakePlayer::Close() {
  log.push_back("close");
  mode = plat::TMediaMode::Closed;
}

}  // namespace testsupport
