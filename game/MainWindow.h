#pragma once
// The game's main window: the map view, the overview map, the status line and the unit panel,
// the menus, and the start-up of the game state.
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm1 : public plat::TForm {
  Q_OBJECT
public:
  TForm1();
  ~TForm1() override;

  // False when start-up could not complete (the combat results table could not be read): the
  // program then ends without showing the window.
  bool StartedUp() const { return startedUp_; }

  // Start-up of the game state, in order.
  void FormCreate();
  // Releases the work pictures and lists and stops the music.
  void FormDestroy();
  // Copies the title picture onto Image3.
  void FormShow();

  // The title picture over the view and the unit panel until a game starts.
  plat::TImage* Image3 = nullptr;

private:
  bool startedUp_ = false;
};

extern TForm1* Form1;
