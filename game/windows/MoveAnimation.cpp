// The main window's move animation: Timer1 plays a stored path one hex per tick while the move
// waits in a nested message loop.
#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "platform/qt/MessageLoop.h"

namespace {
// One hex per display frame: fast enough to keep a move brisk, slow enough to be seen.
constexpr int kStepIntervalMs = 16;
}  // namespace

void TForm1::CreateMoveAnimation() {
  Timer1 = new plat::TTimer(this, kStepIntervalMs);
  Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm1::Timer1Timer() {
  if (!animationStep_ || !animationStep_()) Timer1->SetEnabled(false);
}

void TForm1::RunMoveAnimation(const std::function<bool()>& step) {
  animationStep_ = step;
  Timer1->SetEnabled(true);
  plat::WaitUntil([this] { return !Timer1->Enabled(); });
  // The wait also ends when the program is shutting down under it.
  Timer1->SetEnabled(false);
  animationStep_ = nullptr;
}

void TForm1::CloseMainWindow() { close(); }
