#pragma once
// What the rules ask of the windows. The main window installs its implementation at start-up;
// tests install a scripted one. Without one every request does nothing.
#include <string>

class TGameUi {
public:
  virtual ~TGameUi() = default;
  // Rebuilds the commander list of the unit panel.
  virtual void FillCommanderList() {}
};

// The installed implementation (a do-nothing one until SetGameUi is called).
TGameUi& GameUi();
// Installs ui (nullptr restores the do-nothing one); the caller keeps ownership.
void SetGameUi(TGameUi* ui);
