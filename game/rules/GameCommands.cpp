#include "game/rules/GameCommands.h"

#include <memory>

#include "game/rules/Header.h"
#include "game/rules/Busy.h"
#include "game/rules/GameUi.h"
#include "game/rules/Music.h"
#include "game/rules/ScenarioIO.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/Startup.h"
#include "game/rules/TurnSequence.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace {

constexpr int kSlotCount = 5;

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// A file's name as a notice gives it (CP932).
std::string DisplayName(const std::filesystem::path& file) { return plat::EncodeCP932(file.filename().string()); }

// The notice of a file that could not be used: the sentence, then the file and the reason on a
// line of their own, which standard error repeats.
void FileNotice(const std::string& sentence, const std::string& cp932Name, const std::string& reason) {
  GameUi().ShowNotice(SJ("エラー"), FileNoticeText(sentence, cp932Name, reason));
}

// The notice of a refused game file, then the map drawn again.
void RefuseFile(const std::string& cp932Name, const TRefusal& why) {
  FileNotice(SJ("このファイルはセーブファイルではありません。"), cp932Name, why.Reason);
  GameUi().RedrawMap();
}

// What the steps before the unpack change, kept so that a refused unpack can put it back.
struct TPreUnpackState {
  TScenarioRecord Buffer;
  TUnitRecord Units[MaxUnitSlot + 1];
  std::int32_t StartTurn, LastTurn, Turn;
};

void Keep(TPreUnpackState& s) {
  s.Buffer = ScenarioBuffer;
  for (int i = 1; i <= MaxUnitSlot; ++i) s.Units[i] = Units[i];
  s.StartTurn = StartTurn;
  s.LastTurn = LastTurn;
  s.Turn = Turn;
}

void Restore(const TPreUnpackState& s) {
  ScenarioBuffer = s.Buffer;
  for (int i = 1; i <= MaxUnitSlot; ++i) Units[i] = s.Units[i];
  StartTurn = s.StartTurn;
  LastTurn = s.LastTurn;
  Turn = s.Turn;
}

// The human side's replenishment phase opens: the shared closing steps of both orders.
void OpenPlayerReplenishment() {
  Phase = phReorganization;
  ActiveSide = PlayerSide;
  GameUi().CloseBattleWindow();
  ReachHighlight = 0;
  GameUi().RedrawMap();
  GameUi().UpdateStatusLine();
  GameUi().SetUnitWindowButtons(TGameUi::UnitButtons::Replenishment);
}

// The human side plays side 1 and moves first.
void StartWithPlayer(bool newGame) {
  if (newGame) Turn = 1;
  TopUpPlayerReplacementPoints(PlayerSide);
  StartRoutines().PlaceReinforcements(PlayerSide);
  GameUi().FillCommanderList();
  GameUi().RedrawMap();
  OpenPlayerReplenishment();
  RedrawOnScroll = 1;
  ReachHighlight = 0;
  GameUi().RedrawMap();
  StartRoutines().RollActionPoints(PlayerSide);
}

// The computer side moves first: the attacks declared in the file, the human side's attrition,
// then the computer's whole turn, and the human side's turn opens.
void StartWithComputer() {
  for (int i = 0; i <= MaxUnitSlot; ++i)
    if (Units[i].OnMap == 1) Units[i].CanAttack = 1;
  GameUi().FillCommanderList();
  GameUi().RedrawMap();
  StartRoutines().ResolveDeclaredBattles();
  // The main window was closed during a battle: the program ends, no turn follows.
  if (Closing) return;
  // The human side's supply is traced with its own units as friends, whatever side the file
  // stored as the one playing.
  ActiveSide = PlayerSide;
  StartRoutines().ApplySupplyAttrition(PlayerSide);
  Phase = phEnemyMove;
  Turn += 1;
  StartRoutines().PlaceReinforcements(ComputerSide);
  StartRoutines().AllocateReplacementsAI();
  ActiveSide = ComputerSide;
  GameUi().UpdateStatusLine();
  StartRoutines().RollActionPoints(ComputerSide);
  StartRoutines().RunComputerPhase();
  if (Closing) return;
  GameUi().RedrawMap();
  TopUpPlayerReplacementPoints(PlayerSide);
  StartRoutines().PlaceReinforcements(PlayerSide);
  GameUi().FillCommanderList();
  GameUi().RedrawMap();
  OpenPlayerReplenishment();
  RedrawOnScroll = 1;
  StartRoutines().RollActionPoints(PlayerSide);
}

}  // namespace

std::string SaveSlotFileName(int slot) { return "Save" + std::to_string(slot) + ".dat"; }
std::string LoadSlotFileName(int slot) { return "save" + std::to_string(slot) + ".dat"; }

bool StartGameFromFile(const std::filesystem::path& file, bool newGame) {
  if (GameBusy()) return false;
  TBusyScope busy;

  auto staged = std::make_unique<TScenarioRecord>();
  if (TRefusal why = ReadScenarioFile(file, *staged); why.Refused()) {
    RefuseFile(DisplayName(file), why);
    return false;
  }
  auto kept = std::make_unique<TPreUnpackState>();
  Keep(*kept);
  ScenarioBuffer = *staged;
  ResetUnits();
  if (newGame) {
    StartTurn = 0;
    LastTurn = 25;
    Turn = 0;
  }
  if (TRefusal why; !UnpackScenario(&why)) {
    Restore(*kept);
    RefuseFile(DisplayName(file), why);
    return false;
  }
  kept.reset();
  staged.reset();

  SelectedUnit = -1;
  MovingUnit = -1;
  GameUi().ShowGameDisplay();
  Phase = phMoveUnitSelect;
  ReachHighlight = 0;
  GameUi().RedrawMap();
  // Without its music the program ends; nothing more is started.
  if (!PlayMusic(SJ("orvessa.mid"))) return true;
  StartRoutines().PlaceReinforcements(PlayerSide);
  StartRoutines().PlaceReinforcements(ComputerSide);
  if (PlayerSide == 1) StartWithPlayer(newGame);
  else StartWithComputer();
  return true;
}

void NewGameCommand() {
  if (GameBusy()) return;
  const std::string file = GameUi().AskScenarioFile();
  if (file.empty()) return;
  StartGameFromFile(file, true);
}

void LoadSlotCommand(int slot) {
  if (!ValidSlot(slot) || GameBusy()) return;
  plat::TFileError error;
  const auto start = [](const std::filesystem::path& path, plat::TFileError*) {
    StartGameFromFile(path, false);
    return true;
  };
  if (!plat::WithResolvedName("\\" + LoadSlotFileName(slot), error, start))
    RefuseFile(LoadSlotFileName(slot), {error.Reason()});
}

void SaveSlotCommand(int slot) {
  if (!ValidSlot(slot) || GameBusy()) return;
  if (Phase != phReorganization && Phase != phMoveUnitSelect && Phase != phFormation) {
    GameUi().ShowNotice(SJ("セーブフェイズエラー"), SJ("現在のフェイズを終了し") + "\r" + SJ("セーブしてください。"));
    return;
  }
  PackScenario();
  plat::TFileError error;
  std::string shown = SaveSlotFileName(slot);  // the resolved file's name once there is one
  const auto write = [&shown](const std::filesystem::path& path, plat::TFileError* e) {
    shown = DisplayName(path);
    return plat::WriteBlockAtomic(path, &ScenarioBuffer, sizeof(TScenarioRecord), e);
  };
  if (plat::WithResolvedName("\\" + SaveSlotFileName(slot), error, write)) return;
  // A read-only slot file is not replaced: it stays as it is.
  FileNotice(SJ("セーブできませんでした。"), shown, error.Reason());
}
