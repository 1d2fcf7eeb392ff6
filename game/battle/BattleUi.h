#pragma once
// What the battle rules ask of the battle window. The window installs itself when it is made;
// tests install a scripted one. Without one every request does nothing and every wait returns
// at once. The window is closed through TGameUi::CloseBattleWindow, as every caller of a battle
// does.
//
// The rules call the free functions below rather than the waits of the interface: they mark
// the game busy while the player is waited for, so that map clicks, 新規, loads and saves do
// nothing meanwhile.
#include <string>
#include <string_view>

// The value labels of the side panels: the attacker's on the left, the defender's on the right.
enum class TBattleLabel {
  Label2,   // attacker: side name
  Label5,   // attacker: total strength
  Label6,   // attacker: total steps
  Label15,  // attacker: terrain
  Label16,  // attacker: air factor (hidden)
  Label8,   // defender: side name
  Label11,  // defender: total strength
  Label12,  // defender: total steps
  Label19,  // defender: terrain bonus
  Label20,  // defender: air factor (hidden)
  Label22,  // defender: river factor
};

// The reinforcement controls of one panel: the attacker's ListBox1 with Button1 (援軍選択) and
// Button3 (援軍拒否), the defender's ListBox2 with Button2 and Button4.
enum class TBattlePanel { Attacker, Defender };

class TBattleUi {
public:
  virtual ~TBattleUi() = default;
  // Shows the battle window without waiting; placed on the main window each time it appears.
  virtual void ShowBattleWindow() {}
  // Shows the window, types text into its message line and returns once the player has clicked
  // the line, the window has been hidden or destroyed, or the program is closing.
  virtual void ShowBattleMessage(const std::string& /*text*/) {}
  // BattleViewPicture, AttackerPanelPicture or DefenderPanelPicture has been drawn into: the
  // window shows the pictures again.
  virtual void ShowBattlePictures() {}
  // Sets a value label's text (CP932).
  virtual void SetBattleLabel(TBattleLabel /*label*/, const std::string& /*text*/) {}
  // Enables or disables both buttons of a panel.
  virtual void EnableReinforcementButtons(TBattlePanel /*panel*/, bool /*enabled*/) {}
  // Empties a panel's list, appends a row (CP932), selects its first row.
  virtual void ClearCandidateRows(TBattlePanel /*panel*/) {}
  virtual void AddCandidateRow(TBattlePanel /*panel*/, const std::string& /*text*/) {}
  virtual void SelectFirstCandidateRow(TBattlePanel /*panel*/) {}
  // Handles the window's events until ReinforcementChoice is not 0 (a button set it), the window
  // has been hidden or destroyed, or the program is closing.
  virtual void WaitForReinforcementChoice() {}
};

// The installed window (a do-nothing one until SetBattleUi is called).
TBattleUi& BattleUi();
// Installs ui (nullptr restores the do-nothing one); the caller keeps ownership.
void SetBattleUi(TBattleUi* ui);

// Types a battle message and waits for the click on it, the game busy meanwhile; nothing once
// Closing is set.
void ShowBattleMessage(const std::string& text);
// Waits for the player's reinforcement choice, the game busy meanwhile. A wait that ends without
// a choice (the window closed, the program closing, no window) counts as a refusal:
// ReinforcementChoice is then 2, as it is at once, without a wait, once Closing is set.
void WaitForReinforcementChoice();

// The buttons of the reinforcement choice. 援軍選択 with row `row` of the list selected: the
// unit of that row is chosen (ReinforcementChoice 1, ChosenCandidate its slot); with no row
// selected (-1) or a row beyond the candidates nothing happens. 援軍拒否: ReinforcementChoice 2.
void ChooseReinforcement(int row);
void RefuseReinforcement();

// What the message line shows after revealCount bytes of text have been revealed: the first
// revealCount bytes (all once the count reaches the length) without a lead byte whose trail byte
// is still hidden, each carriage return shown as a space (the line is one line).
std::string MessageLineText(std::string_view text, int revealCount);
