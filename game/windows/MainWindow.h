#pragma once
// The game's main window: the map view, the overview map, the status line and the unit panel,
// the menus, and the start-up of the game state. It is the rules' display (TGameUi).
//
// Its methods are spread over the units of its parts:
//   MainWindow.cpp  construction, start-up and shutdown
//   MapView.cpp     the map view, the overview map, the scroll bars and the title picture
//   UnitPanel.cpp   the status line, the unit panel and the commander list
//   MainMenu.cpp    the menus, the file commands, the music and the dialogs the rules ask through
//   MoveAnimation.cpp  the timer that plays a unit's move one hex per tick
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/Records.h"
#include "game/rules/GameUi.h"
#include "platform/core/Bitmap.h"
#include "platform/core/MediaPlayer.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class QAction;
class QMenu;

class TForm1 : public plat::TForm, public TGameUi {
  Q_OBJECT
public:
  TForm1();
  ~TForm1() override;

  // False when start-up could not complete (the combat results table could not be read): the
  // program then ends without showing the window.
  bool StartedUp() const { return startedUp_; }
  // Why start-up could not complete: the refused file and the reason ("CRT.txt：…"), as standard
  // error had it; empty after a start-up that completed.
  const std::string& StartupRefusal() const { return startupRefusal_; }
  // A start-up that could not complete, told to the player: a notice (caption "エラー") with the
  // refusal, in the message box (made here when the program has none yet). Returns the program's
  // exit status, 1.
  int ReportFailedStartup();

  // ---- Start-up and shutdown (MainWindow.cpp) ----

  // Start-up of the game state, in order.
  void FormCreate();
  // Releases the work pictures and lists and stops the music.
  void FormDestroy();
  // Copies the title picture onto Image3.
  void FormShow();
  void FormResize() {}

  // ---- Map view (MapView.cpp) ----

  plat::TPaintBox* PaintBox1 = nullptr;    // the map view, 585 x 505
  plat::TImage* Image2 = nullptr;          // the overview map
  plat::TImage* Image3 = nullptr;          // the title picture over the view and the panel until a game starts
  plat::TScrollBar* ScrollBar1 = nullptr;  // horizontal: ScrollX
  plat::TScrollBar* ScrollBar2 = nullptr;  // vertical: ScrollY

  // The hex under the mouse as last stored by a mouse event, and the hex that carries the outline.
  TPoint HoverHex{0, 0};
  TPoint PrevHoverHex{0, 0};

  // Composes the map around the view and every unit stack, shows the view, redraws the overview.
  void RedrawMap() override;
  // Composes the cells and stacks around hex (X, Y) again and shows that part of the view.
  void RedrawAroundHex(int X, int Y) override;
  // Draws the outline of hex (X, Y) on the view (not on MapBitmap).
  void DrawHexOutline(int X, int Y, plat::TColor colour);
  // Composes the overview map and shows it.
  void DrawMinimap() override;
  // Hides and disables the title picture (a game has started).
  void HideTitlePicture();
  // Moves the scroll bars; their change handlers store the positions in ScrollX and ScrollY.
  void SetScrollBarPositions(int horizontal, int vertical) override;

  void PaintBox1Paint();
  void PaintBox1MouseMove(int x, int y);
  // A press of any button sets the hex a click acts on; the right button steps back by the
  // phase or opens the popup menu. A left click acts on that hex by the phase.
  void PaintBox1MouseDown(plat::TMouseButton button, int x, int y);
  void PaintBox1Click();
  void PaintBox1MouseUp(plat::TMouseButton button, int x, int y);
  // The popup menu at the mouse: (x, y) in the view's pixels.
  void ShowMapPopupMenu(int x, int y) override;
  void ScrollBar1Change();
  void ScrollBar2Change();
  void ScrollBar1KeyDown(int key);
  void ScrollBar2KeyDown(int key);
  void Image2MouseDown(plat::TMouseButton button, int x, int y);

  // ---- Status line and unit panel (UnitPanel.cpp) ----

  plat::TPanel* Panel1 = nullptr;      // the status line
  plat::TListBox* ListBox1 = nullptr;  // the commander list
  plat::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
               *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
               *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
               *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
               *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr,
               *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr,
               *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr;

  // Rebuilds the status line's text (phase 0 keeps it).
  void UpdateStatusLine() override;
  // Fills the unit panel's value labels from unit slot unit.
  void ShowUnitStatus(int unit);
  // Rebuilds the commander list from the corps on the map and shows its first row's unit.
  void FillCommanderList() override;
  // Shows the clicked row's unit and moves the view to it.
  void ListBox1Click();
  // The game layout: makes the unit panel's labels, the commander list and both scroll bars
  // visible and enabled (they stay hidden and disabled until a game starts).
  void ShowUnitPanelAndScrollBars();
  // The whole switch from the title picture to the game: the layout above, the title picture
  // hidden and the map view shown and enabled.
  void ShowGameDisplay() override;

  // ---- Move animation (MoveAnimation.cpp) ----

  // Steps the move animation, one hex per tick, while a move is played.
  plat::TTimer* Timer1 = nullptr;
  void Timer1Timer();
  // Enables Timer1 and waits in a nested loop until the animation has ended.
  void RunMoveAnimation(const std::function<bool()>& step) override;
  void CloseMainWindow() override;

  // ---- Menus, file commands, music and the dialogs (MainMenu.cpp) ----

  // The menu bar: ファイル (新規, セーブ and ロード with five slots each, 終了), フェイズ終了,
  // バージョン, 勝利条件 and the greyed 補給線確認; the map's popup menu.
  QMenu *K3 = nullptr, *N2 = nullptr, *N3 = nullptr, *N7 = nullptr;
  QAction *K5 = nullptr, *N11 = nullptr, *N21 = nullptr, *N31 = nullptr, *N41 = nullptr, *N51 = nullptr,
          *N12 = nullptr, *N22 = nullptr, *N32 = nullptr, *N42 = nullptr, *N52 = nullptr, *Exit2 = nullptr,
          *N1 = nullptr, *Help1 = nullptr, *N6 = nullptr, *N8 = nullptr, *N9 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction *N4 = nullptr, *N5 = nullptr;
  // The scenario file dialog of 新規: the chosen file or nothing (tests put their own here).
  std::function<std::optional<std::filesystem::path>()> OpenDialog1;
  // The music player (hidden) and the timer that repeats the piece.
  std::unique_ptr<plat::TMediaPlayer> MPlayer;
  plat::TTimer* Timer2 = nullptr;

  void K5Click();
  void N11Click();
  void N21Click();
  void N31Click();
  void N41Click();
  void N51Click();
  void N12Click();
  void N22Click();
  void N32Click();
  void N42Click();
  void N52Click();
  void Exit2Click();
  void N1Click();
  void N4Click();
  void Help1Click();
  void N6Click();
  // The window closes: the loops of a move and of the computer's phase end.
  void FormClose();
  void PlayMusic(const std::string& name);
  void StopMusic();
  void Timer2Timer();

  void ShowNotice(const std::string& caption, const std::string& text) override;
  bool AskConfirm(const std::string& caption, const std::string& text) override;
  bool AskChoice(const std::string& caption, const std::string& text, const std::string& first,
                 const std::string& second) override;
  bool AskAmount(AmountDialog which, const std::string& caption, const std::string& text, int& amount, int max,
                 bool halve) override;
  std::string AskScenarioFile() override;
  void CloseBattleWindow() override;
  // The unit window (TForm3) and its button sets.
  int SelectUnit(int count, const std::int32_t* units) override;
  void SetUnitWindowButtons(UnitButtons set) override;
  // The ending window (TForm7): the winner's half of the ending picture under the winner's name;
  // the narration typed line by line; the window closed.
  void ShowEndingWindow(int winner) override;
  void ShowMessageLine(const std::string& text) override;
  void CloseEndingWindow() override;

private:
  void CreateMenus();
  void CreateMusic();
  void ReleaseMusic();
  void CreateMapView();
  void CreateUnitPanel();
  void CreateMoveAnimation();
  bool startedUp_ = false;
  std::string startupRefusal_;
  std::function<bool()> animationStep_;  // the step of the move animation running
};

extern TForm1* Form1;
