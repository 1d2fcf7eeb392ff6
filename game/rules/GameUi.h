#pragma once
// What the rules ask of the windows. The main window installs its implementation at start-up;
// tests install a scripted one. Without one every request does nothing.
#include <cstdint>
#include <functional>
#include <string>

class TGameUi {
public:
  virtual ~TGameUi() = default;
  // Rebuilds the commander list of the unit panel and shows its first row's unit.
  virtual void FillCommanderList() {}
  // Rebuilds the status line's text.
  virtual void UpdateStatusLine() {}

  // Map display.
  virtual void RedrawMap() {}
  virtual void RedrawAroundHex(int /*x*/, int /*y*/) {}
  // Redraws the overview map with its view frame at MinimapFrame.
  virtual void DrawMinimap() {}
  // Moves the scroll bars to these positions (their change handlers store them in ScrollX/ScrollY).
  virtual void SetScrollBarPositions(int /*horizontal*/, int /*vertical*/) {}

  // Move animation: calls step once a tick until it returns false, then returns. Without a
  // window the steps run at once.
  virtual void RunMoveAnimation(const std::function<bool()>& step);
  // Closes the main window (which ends the program).
  virtual void CloseMainWindow() {}

  // Modal message box: a notice with one button; a confirmation (true for OK); a choice between
  // two buttons of the given captions (true for the first). Texts are CP932; a CR breaks a line.
  virtual void ShowNotice(const std::string& /*caption*/, const std::string& /*text*/) {}
  virtual bool AskConfirm(const std::string& /*caption*/, const std::string& /*text*/) { return false; }
  virtual bool AskChoice(const std::string& /*caption*/, const std::string& /*text*/,
                         const std::string& /*first*/, const std::string& /*second*/) {
    return false;
  }
  // Modal amount dialog: the replenishment amount or the reinforcement-wait range. Starts at
  // amount, offers 0..max (with halve the bar counts double units); true and amount set on OK.
  enum class AmountDialog { Replenishment, ReinforcementWait };
  virtual bool AskAmount(AmountDialog /*which*/, const std::string& /*caption*/, const std::string& /*text*/,
                         int& /*amount*/, int /*max*/, bool /*halve*/) {
    return false;
  }
  // The scenario file dialog of a new game: the chosen file, or empty when cancelled.
  virtual std::string AskScenarioFile() { return {}; }
  // Switches the main window from the title picture to the game display: the title picture
  // hidden, the map view, the unit panel and the scroll bars shown (a new game or a load).
  virtual void ShowGameDisplay() {}
  // Closes the battle window.
  virtual void CloseBattleWindow() {}
  // The unit window: lists units[0 .. count-1] (commanders of one hex) and returns the chosen
  // unit slot, or -1 when cancelled or the choice belongs to the computer side. Its order
  // buttons write a pending order into Phase.
  virtual int SelectUnit(int /*count*/, const std::int32_t* /*units*/) { return -1; }
  // The ending window: shows the winner's half of the ending picture under the winner's side
  // name (not modal); types one line of narration and returns when the reader has clicked past
  // it; closes the window.
  virtual void ShowEndingWindow(int /*winner*/) {}
  virtual void ShowMessageLine(const std::string& /*text*/) {}
  virtual void CloseEndingWindow() {}
  // Enables the unit window's order buttons of one phase set (the rest disabled).
  enum class UnitButtons { Replenishment, Formation, Actions };
  virtual void SetUnitWindowButtons(UnitButtons /*set*/) {}
  // Opens the map's popup menu where the mouse is: (x, y) is the press position in the map
  // view's own pixels. Returns at once; the menu's commands run when chosen.
  virtual void ShowMapPopupMenu(int /*x*/, int /*y*/) {}
};

// The installed implementation (a do-nothing one until SetGameUi is called). Once Closing is set
// every question is refused at once (false, -1, an empty name) and nothing that waits for the
// player is shown; the rest still reaches the installed one.
TGameUi& GameUi();
// Installs ui (nullptr restores the do-nothing one); the caller keeps ownership.
void SetGameUi(TGameUi* ui);
