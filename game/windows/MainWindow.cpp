#include "game/windows/MainWindow.h"

#include <memory>

#include "game/rules/Header.h"
#include "game/windows/Resources.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/rules/Startup.h"
#include "model/MapPictures.h"
#include "model/Refusal.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Bmp.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"

TForm1* Form1 = nullptr;

namespace {
// The window's design gives no outer size: the client area holds the status line, the map view
// with its scroll bars, the overview map and the unit panel (the title picture reaches 857 x 585,
// the panel's last line 588), below the menu bar.
constexpr int kClientWidth = 866;
constexpr int kClientHeight = 600;

// A file of the start-up named relative to the current directory (CP932 "\name") loaded by
// load(path, error); one that cannot be loaded leaves its target as it is and is reported with
// its name and the reason on standard error.
template <class Load>
void LoadStartupFile(const std::string& cp932Name, Load load) {
  plat::TFileError error;
  if (plat::WithResolvedName(cp932Name, error, load)) return;
  plat::PrintErrorLine(RefusalLine(cp932Name.substr(1), error.Reason()));
}
}  // namespace

TForm1::TForm1() {
  Form1 = this;
  plat::Application.MainForm = this;
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption("Form1");
  move(58, 105);

  CreateMapView();
  CreateUnitPanel();
  CreateMoveAnimation();
  // The title picture lies over the view and the panel.
  Image3 = new plat::TImage(Client(), 0, 24, 857, 561);
  Image3->raise();

  CreateMenus();
  CreateMusic();

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  SetGameUi(this);
  FormCreate();
}

TForm1::~TForm1() {
  if (startedUp_) FormDestroy();
  ReleaseMusic();
  if (&GameUi() == static_cast<TGameUi*>(this)) SetGameUi(nullptr);
  if (Form1 == this) Form1 = nullptr;
  if (plat::Application.MainForm == this) plat::Application.MainForm = nullptr;
}

void TForm1::FormCreate() {
  // 1.
  Closing = 0;
  CRTLines.Clear();
  ScrollX = 0;
  ScrollY = 0;
  // 2. Every die roll of the game comes from this one generator.
  plat::Randomize();
  // 3.
  VictoryPointTarget = 16;
  // 4. A missing caption file gives an empty caption.
  CaptionLines.Clear();
  LoadStartupFile("\\default.txt",
                  [](const auto& path, auto* error) { return CaptionLines.LoadFromFile(path, error); });
  SetCaption(CaptionLines.Text());
  // 5. The work pictures; a missing title picture leaves the title blank.
  MapBitmap = plat::TBitmap(2000, 2000);
  MinimapBitmap = plat::TBitmap(500, 500);
  ChipBitmap = plat::TBitmap(840, 60);
  TitleBitmap = plat::TBitmap(1000, 1000);
  LoadStartupFile("\\image\\default.bmp",
                  [](const auto& path, auto* error) { return TitleBitmap.LoadFromFile(path, error); });
  EndingBitmap = plat::TBitmap(1580, 412);
  TileBitmap = plat::TBitmap(61, 61);
  UnitPictureBitmap = plat::TBitmap(60, 60);
  MaskBitmap = plat::TBitmap(60, 60);
  // 6. to 11.
  InitialiseGameState();
  // 12. Without a combat results table the game cannot run.
  startupRefusal_.clear();
  if (!LoadCRT("CRT.txt", &startupRefusal_)) return;
  // 13. The hex mask from the hex-shape picture of the window's design.
  LoadHexShape(Image7);
  BuildHexMask(Image7);
  // 14.
  Phase = phScenarioSelect;
  startedUp_ = true;
}

int TForm1::ReportFailedStartup() {
  std::unique_ptr<TForm2> made;
  if (!Form2) made = std::make_unique<TForm2>();
  Form2->ShowNotice(SJ("エラー"), startupRefusal_);
  if (made) Form2 = nullptr;
  return 1;
}

void TForm1::FormDestroy() {
  MapBitmap = plat::TBitmap();
  MinimapBitmap = plat::TBitmap();
  TileBitmap = plat::TBitmap();
  UnitPictureBitmap = plat::TBitmap();
  CRTLines.Clear();
  EndingBitmap = plat::TBitmap();
  ChipBitmap = plat::TBitmap();
  TitleBitmap = plat::TBitmap();
  CaptionLines.Clear();
  ReleaseMusic();
}

void TForm1::FormShow() {
  Image3->EnsureCanvas();
  Image3->Picture().CopyRect(plat::Rect(0, 0, 900, 900), TitleBitmap, plat::Rect(0, 0, 900, 900));
  Image3->Invalidate();
}
