#pragma once
// Commands that wait in nested message loops (a battle, the computer's phase, the typed ending,
// a new game or a load) mark themselves busy while they run. The file commands refuse to start
// then, since they would replace the state under the running command.

class TBusyScope {
public:
  TBusyScope();
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;
};

// The number of busy scopes held now (scopes nest: a load inside a battle, and so on).
extern int BusyDepth;

// True while a scope is held, a move is being animated or the computer side plays (phase 15).
bool GameBusy();
