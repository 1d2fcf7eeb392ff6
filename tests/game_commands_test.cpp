// The file commands: a new game and the load slots read a scenario record and start the first
// turn in one of two orders; the save slots write the record back.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/GameState.h"
#include "support/ScriptedUi.h"
#include "game/rules/Header.h"
#include "game/rules/Busy.h"
#include "game/rules/GameCommands.h"
#include "game/rules/GameUi.h"
#include "game/rules/MoveExecution.h"
#include "game/rules/Music.h"
#include "game/rules/Startup.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using Log = testsupport::TLog;

namespace {

// The windows, the music and the turn-start routines all log here, in the order of their calls.
Log g_log;

std::string T(int turn) { return " t" + std::to_string(turn); }

// The turn-start routines log their calls with the turn and the phase they see.
void InstallLoggingRoutines() {
  // The table is shared by the whole process and SetUp fills it again for each test, so a test may
  // replace a single routine afterwards without the next test seeing the change.
  TStartRoutines& r = StartRoutines();
  r.ResolveDeclaredBattles = [] { g_log.push_back("declared battles"); };
  r.ApplySupplyAttrition = [](int side) { g_log.push_back("attrition " + std::to_string(side)); };
  // Turn is a global that is read when the routine runs, not when it is installed. The suffix
  // therefore shows on which side of the turn change the call came.
  r.PlaceReinforcements = [](int side) { g_log.push_back("reinforcements " + std::to_string(side) + T(Turn)); };
  r.AllocateReplacementsAI = [] { g_log.push_back("replacements ai" + T(Turn)); };
  r.RollActionPoints = [](int side) { g_log.push_back("action points " + std::to_string(side)); };
  r.RunComputerPhase = [] {
    g_log.push_back("computer phase" + T(Turn) + " phase " + std::to_string(Phase) + " side " +
                    std::to_string(ActiveSide));
  };
}

// A record that unpacks: no cities, no pictures, every unit off the map.
std::unique_ptr<TScenarioRecord> Scenario(int playerSide, int turn) {
  // The fill also covers any padding between the fields, which matters because Write copies the
  // raw bytes of the object into the file.
  auto r = std::make_unique<TScenarioRecord>();
  std::memset(r.get(), 0, sizeof(TScenarioRecord));
  // Cities occupy the indices from 1 to NextCityIndex - 1, so 1 means none. A zero here would make
  // the unpack refuse the record.
  r->NextCityIndex = 1;
  r->PlayerSide = playerSide;
  r->ComputerSide = 1 - playerSide;
  r->ActiveSide = playerSide;
  r->Turn = turn;
  r->Phase = 12;  // an editor's tool; the game always starts in its own phase
  r->LastTurn = 25;
  // Zero is a valid unit number and a valid arrival turn, so the cleared record would give every
  // unit a superior and a place in the queue of arrivals. The value -1 stands for none in both
  // fields.
  for (auto& u : r->Units) {
    u.Superior = -1;
    u.ArrivalTurn = -1;
  }
  return r;
}

// Gives each test a fresh current directory, a start-up state and a user interface and music
// player that write to the shared log. The commands find the slot files through the current
// directory, so Write and dir_ refer to the same place the commands do.
class GameCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(dir_ / "image");
    ASSERT_TRUE(plat::TBitmap(60, 60).SaveToFile(dir_ / "image" / "mask.bmp"));
    testsupport::ResetGameState();
    InitialiseGameState();
    // Cleared after the start-up, so that a test's log begins with the first call made by its own
    // command.
    g_log.clear();
    SetGameUi(&ui_);
    SetMusicPlayer(&music_);
    InstallLoggingRoutines();
  }
  // The globals hold pointers to members of this fixture, which is destroyed right after this
  // call. They are set to null here so that nothing keeps pointing at them.
  void TearDown() override {
    testsupport::ResetGameState();
    SetMusicPlayer(nullptr);
    SetGameUi(nullptr);
  }
  // Writes the first size bytes of the record and returns the file's path. A size of 1000 cuts the
  // record short, while 144577 adds one filler byte behind it; the filler is not zero, so it
  // differs from the cleared parts of a record.
  fs::path Write(const std::string& name, const TScenarioRecord& r, std::size_t size = sizeof(TScenarioRecord)) {
    std::string bytes(reinterpret_cast<const char*>(&r), sizeof r);
    bytes.resize(size, '\x5A');
    return temp_.Write(name, bytes);
  }
  // A game under way: human side 0 in phase 3 of turn 4.
  void StartRunningGame() {
    // The file holds turn 3 because the start with the human on side 0 plays the computer's turn
    // first and moves on to turn 4.
    auto r = Scenario(0, 3);
    r->VictoryPoints = 11;
    r->Units[5].OnMap = 1;
    r->Units[5].X = 4;
    r->Units[5].Y = 6;
    r->Units[5].ArrivalTurn = 0;
    ui_.chosenFile = Write("running.dat", *r).string();
    NewGameCommand();
    ASSERT_EQ(Phase, phReorganization);
    // Set by hand to a phase that the start of a game does not leave behind. A command that
    // wrongly restarted the game would put phReorganization here and so show up in a TSnapshot.
    // Saving is also allowed in this phase.
    Phase = phMoveUnitSelect;
    g_log.clear();
  }

  testsupport::TScriptedUi ui_{g_log};
  testsupport::TFakePlayer music_{g_log};
  testsupport::TempCurrentDir temp_;
  // Initialised from temp_, so it must stay declared after it: members are built in the order of
  // their declaration.
  const fs::path dir_ = temp_.Path();
};

// What a refused file must leave exactly as it was.
struct TSnapshot {
  // The argument is not read. Constructing the object takes the copy, so it has to be built after
  // the game is running and before the command under test.
  explicit TSnapshot(bool) {
    std::memcpy(units, Units, sizeof units);
    std::memcpy(map, HexMap, sizeof map);
    buffer = std::make_unique<TScenarioRecord>(ScenarioBuffer);
    // Same compares this list by position, so a value added here must be added at the same place
    // there.
    values = {Phase, Turn, StartTurn, LastTurn, PlayerSide, ComputerSide, ActiveSide, VictoryPoints,
              SelectedUnit, MovingUnit, RedrawOnScroll, ReplacementPoints[0]};
  }
  // Compares the units, the map and the buffer byte by byte, so a change in a field that no test
  // names is noticed too.
  bool Same() const {
    const std::vector<int> now = {Phase, Turn, StartTurn, LastTurn, PlayerSide, ComputerSide, ActiveSide,
                                  VictoryPoints, SelectedUnit, MovingUnit, RedrawOnScroll, ReplacementPoints[0]};
    return now == values && std::memcmp(units, Units, sizeof units) == 0 &&
           std::memcmp(map, HexMap, sizeof map) == 0 &&
           std::memcmp(buffer.get(), &ScenarioBuffer, sizeof ScenarioBuffer) == 0;
  }
  TUnitRecord units[UnitStoreSize];
  THexCell map[MapSize][MapSize];
  std::unique_ptr<TScenarioRecord> buffer;
  std::vector<int> values;
};

// With the human on side 1 there is no declared battle, attrition or computer phase: the start
// goes straight to the human's own phases. Both sides are first placed with the file's turn 7, the
// human's side first, and then the human's side again with turn 1.
TEST_F(GameCommandsTest, NewGameWithTheHumanOnSide1StartsTurn1WithTheHumanPhases) {
  auto r = Scenario(1, 7);
  r->ReplacementPoints[1] = 45;
  ui_.chosenFile = Write("first.dat", *r).string();
  // Values the start has to overwrite; without them the checks below would also pass if the start
  // left these three variables alone.
  SelectedUnit = 3;
  MovingUnit = 4;
  RedrawOnScroll = 0;
  NewGameCommand();
  EXPECT_EQ(g_log, (Log{"ask file", "list" /* the unpack */, "display", "redraw", "open orvessa.mid", "play",
                        "reinforcements 1" + T(7), "reinforcements 0" + T(7), "reinforcements 1" + T(1), "list",
                        "redraw", "close battle", "redraw", "status", "buttons replenishment", "redraw",
                        "action points 1"}));
  EXPECT_EQ(Turn, 1) << "whatever the file holds";
  EXPECT_EQ(ReplacementPoints[1], 50) << "45 + 10 capped at 50";
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(ActiveSide, 1);
  EXPECT_EQ(RedrawOnScroll, 1);
  EXPECT_EQ(SelectedUnit, -1);
  EXPECT_EQ(MovingUnit, -1);
}

// The file's turn 1 lasts through the human side's attrition, then the turn becomes 2 before the
// computer's reinforcements. The human's reinforcements follow after the computer phase, still in
// turn 2. No "ask file" appears, because the slot number fixes the name.
TEST_F(GameCommandsTest, ALoadWithTheHumanOnSide0RunsTheComputerTurnFirst) {
  auto r = Scenario(0, 1);
  r->ReplacementPoints[0] = 48;
  r->Units[9].OnMap = 1;
  r->Units[9].X = 2;
  r->Units[9].Y = 3;
  r->Units[9].ArrivalTurn = 0;
  r->Units[10].ArrivalTurn = 5;  // not on the map yet
  Write("save3.dat", *r);
  ReplacementTable[0][1] = 7;  // the entry of turn 2
  ReplacementTable[0][0] = 1000;
  RedrawOnScroll = 0;
  LoadSlotCommand(3);
  EXPECT_EQ(g_log,
            (Log{"list", "display", "redraw", "open orvessa.mid", "play", "reinforcements 0" + T(1),
                 "reinforcements 1" + T(1), "list", "redraw", "declared battles", "attrition 0",
                 "reinforcements 1" + T(2), "replacements ai" + T(2), "status", "action points 1",
                 "computer phase" + T(2) + " phase 15 side 1", "redraw", "reinforcements 0" + T(2), "list",
                 "redraw", "close battle", "redraw", "status", "buttons replenishment", "action points 0"}));
  EXPECT_EQ(Turn, 2);
  EXPECT_EQ(ReplacementPoints[0], 50) << "48 + ReplacementTable[0][1] capped at 50";
  // Unit 9 stands on the map and may attack. Unit 10 is due in turn 5 and the logging routine
  // places nobody, so it is still off the map in turn 2.
  EXPECT_EQ(Units[9].CanAttack, 1);
  EXPECT_EQ(Units[10].CanAttack, 0);
  EXPECT_EQ(Phase, phReorganization);
  EXPECT_EQ(ActiveSide, 0);
  EXPECT_EQ(RedrawOnScroll, 1);
}

TEST_F(GameCommandsTest, TheHumanSideIsActiveForItsOwnAttritionWhateverTheFileStored) {
  auto r = Scenario(0, 1);
  // Contradicts PlayerSide on purpose. The replaced routine reads ActiveSide at the moment of the
  // call, since the later phases change it again and the final value would prove nothing.
  r->ActiveSide = 1;
  Write("save2.dat", *r);
  StartRoutines().ApplySupplyAttrition = [](int side) {
    g_log.push_back("attrition " + std::to_string(side) + " active " + std::to_string(ActiveSide));
  };
  LoadSlotCommand(2);
  EXPECT_EQ(ui_.Count("attrition 0 active 0"), 1);
}

// Unlike a new game, which sets the turn to 1, a load keeps the 6 of the file. It does not become
// 7 either, because no computer turn runs before the human on side 1.
TEST_F(GameCommandsTest, ALoadWithTheHumanOnSide1KeepsTheStoredTurn) {
  Write("save1.dat", *Scenario(1, 6));
  LoadSlotCommand(1);
  EXPECT_EQ(Turn, 6);
  EXPECT_EQ(Phase, phReorganization);
}

TEST_F(GameCommandsTest, OnlyAFileOfAtLeastTheRecordSizeLoads) {
  struct Case {
    std::uintmax_t size;
    bool loads;
  };
  const std::string refused = "notice エラー|このファイルはセーブファイルではありません。\rsave4.dat：";
  // One byte below the record's size, exactly that size and one above mark the limit. The last
  // size, 2147483648, is one more than a signed 32-bit number can hold.
  for (Case c : {Case{144575, false}, Case{144576, true}, Case{144577, true}, Case{0, false},
                 Case{std::uintmax_t(2) << 30, true}}) {
    SCOPED_TRACE(c.size);
    // Each round needs a new state: a load that succeeded leaves 77 points and phReorganization
    // behind, and the next refusal would then look like a load.
    testsupport::ResetGameState();
    InitialiseGameState();
    g_log.clear();
    SetGameUi(&ui_);
    SetMusicPlayer(&music_);
    InstallLoggingRoutines();
    auto r = Scenario(1, 2);
    // A marker that can reach VictoryPoints only through the unpack. The check below works in both
    // directions: 77 must appear when the file loads and must not when it is refused.
    r->VictoryPoints = 77;
    if (c.size > sizeof *r)  // sparse: only the record's bytes are read
      testsupport::MakeSparseFile(dir_ / "save4.dat", c.size,
                                  std::string(reinterpret_cast<const char*>(r.get()), sizeof *r));
    else
      Write("save4.dat", *r, c.size);
    LoadSlotCommand(4);
    EXPECT_EQ(VictoryPoints == 77, c.loads);
    EXPECT_EQ(Phase, c.loads ? phReorganization : phScenarioSelect);
    if (!c.loads) {
      EXPECT_EQ(g_log, (Log{refused + "ファイルが短すぎます（" + std::to_string(c.size) + "バイト、必要なのは144576バイト）",
                            "redraw"}));
    }
  }
}

TEST_F(GameCommandsTest, AnEmptySlotSaysThatItsFileDoesNotExist) {
  // The capture has to start before the command, as it only holds what is written between this
  // call and the matching Get.
  testing::internal::CaptureStderr();
  LoadSlotCommand(2);
  const std::string line = "save2.dat：ファイルがありません";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line + "\n") << "the same line, for the terminal";
  EXPECT_EQ(g_log, (Log{"notice エラー|このファイルはセーブファイルではありません。\r" + line, "redraw"}));
  EXPECT_EQ(Phase, phScenarioSelect);
}

TEST_F(GameCommandsTest, AFailedOrCancelledNewGameLeavesTheRunningGameUntouched) {
  StartRunningGame();
  const TSnapshot before(true);
  auto invalid = Scenario(0, 1);
  invalid->NextCityIndex = 0;  // refused by the unpack
  auto badPicture = Scenario(0, 1);
  // The rest of this record is valid, so the refusal comes from the picture alone and the game
  // must still be as it was.
  badPicture->Units[3].ReadyPicture.Assign("\\image\\none.bmp");
  struct Case {
    const char* name;
    std::string file;
    std::string reason;  // the notice's line; empty: no notice
  };
  // The files are written while this array is built, before the first command runs. Writing
  // folder.dat/inside makes folder.dat a directory, and parent_path then picks that directory as
  // the chosen file.
  const Case cases[] = {
      {"cancelled", "", ""},
      {"missing", (dir_ / "none.dat").string(), "none.dat：ファイルがありません"},
      {"short", Write("short.dat", *Scenario(0, 1), 1000).string(),
       "short.dat：ファイルが短すぎます（1000バイト、必要なのは144576バイト）"},
      {"a folder", Write("folder.dat/inside", *Scenario(0, 1)).parent_path().string(),
       "folder.dat：通常のファイルではありません（フォルダ）"},
      {"a FIFO", testsupport::MakeFifo(dir_ / "fifo.dat").string(), "fifo.dat：通常のファイルではありません（FIFO）"},
      {"a device", "/dev/zero", "zero：通常のファイルではありません（デバイス）"},
      {"refused record", Write("invalid.dat", *invalid).string(), "invalid.dat：次の都市番号(NextCityIndex)が範囲外です（0）"},
      {"missing picture", Write("picture.dat", *badPicture).string(),
       "picture.dat：画像「\\image\\none.bmp」を読み込めません（ファイルがありません）"},
  };
  const testsupport::TDeadline deadline(60);  // a read that waits on the FIFO fails the test
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_log.clear();
    ui_.chosenFile = c.file;
    NewGameCommand();
    // A cancelled dialog returns an empty name and ends the command there: no notice and no
    // redraw. Every other case shows one notice and then redraws.
    if (c.reason.empty())
      EXPECT_EQ(g_log, Log{"ask file"});
    else
      EXPECT_EQ(g_log, (Log{"ask file", "notice エラー|このファイルはセーブファイルではありません。\r" + c.reason, "redraw"}));
    // Checked inside the loop, so that a change is reported under the name of the case that caused
    // it.
    EXPECT_TRUE(before.Same());
  }
  EXPECT_EQ(music_.Mode(), plat::TMediaMode::Playing) << "the music goes on";
}

TEST_F(GameCommandsTest, ControlBytesOfARefusedFilesNameAreEscapedOnStandardError) {
  // A name that would end the line and recolour the terminal.
  const std::string name = "evil\x1b[31m\nline\x7f.dat";
  // Ten bytes are too few for a record, which brings the name into the message. The escape, the
  // line feed and the delete byte must come out as \x1b, \x0a and \x7f, while the Japanese text
  // passes unchanged.
  ui_.chosenFile = Write(name, *Scenario(0, 1), 10).string();
  testing::internal::CaptureStderr();
  NewGameCommand();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "evil\\x1b[31m\\x0aline\\x7f.dat：ファイルが短すぎます（10バイト、必要なのは144576バイト）\n");
  EXPECT_EQ(Phase, phScenarioSelect);
}

TEST_F(GameCommandsTest, SaveThenLoadFindsTheSlotWhateverTheCaseOfItsName) {
  StartRunningGame();
  // The existing file differs from the slot's usual name only in case. The save must replace this
  // one; a second file beside it would leave two candidates for the same slot.
  std::ofstream(dir_ / "SAVE2.DAT", std::ios::binary) << "an older save";
  VictoryPoints = 31;
  Turn = 9;
  SaveSlotCommand(2);
  EXPECT_TRUE(g_log.empty()) << "a successful save shows nothing";
  EXPECT_EQ(fs::file_size(dir_ / "SAVE2.DAT"), sizeof(TScenarioRecord));
  EXPECT_FALSE(fs::exists(dir_ / "Save2.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "save2.dat"));

  // Overwritten so that the values checked after the load can only come from the file.
  VictoryPoints = 0;
  Turn = 1;
  LoadSlotCommand(2);
  EXPECT_EQ(VictoryPoints, 31);
  // The file holds turn 9 and the human plays side 0, so the load runs the computer's turn and
  // arrives at 10.
  EXPECT_EQ(Turn, 10) << "the computer's turn ran first";
  EXPECT_EQ(Units[5].X, 4);
}

TEST_F(GameCommandsTest, SavingIsRefusedOutsideTheHumanPhasesAndWritesNothing) {
  StartRunningGame();
  for (int phase : {phMove, phCorpsSelected, phAttackSelect, phScenarioSelect}) {
    g_log.clear();
    Phase = phase;
    SaveSlotCommand(1);
    EXPECT_EQ(g_log, (Log{"notice セーブフェイズエラー|現在のフェイズを終了し\rセーブしてください。"})) << phase;
  }
  for (int phase : {phReorganization, phFormation, phMoveUnitSelect}) {
    // Removed in each round, so that the file found afterwards was written in this phase. On the
    // first round there is nothing to remove, which fs::remove accepts without an error.
    fs::remove(dir_ / "Save1.dat");
    Phase = phase;
    SaveSlotCommand(1);
    EXPECT_TRUE(fs::exists(dir_ / "Save1.dat")) << phase;
  }
  fs::remove(dir_ / "Save1.dat");
  g_log.clear();
  Phase = phEnemyMove;  // the computer is playing: nothing at all
  SaveSlotCommand(1);
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(fs::exists(dir_ / "Save1.dat"));
}

TEST_F(GameCommandsTest, AFailedSaveIsReportedAndTheOldSlotStays) {
  StartRunningGame();
  // Longer than the record's 144576 bytes and of one repeated letter, so that a slot which was
  // truncated or partly overwritten would differ from it.
  const std::string old(200000, 'o');
  std::ofstream(dir_ / "Save5.dat", std::ios::binary) << old;
  // A file-size limit below the record makes the write fail (also for root).
  std::signal(SIGXFSZ, SIG_IGN);
  // Exceeding the limit raises SIGXFSZ, which by default ends the process; with the signal ignored
  // the write returns an error instead.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered. A process without privileges can raise it again up to the hard
  // limit, but could not raise a lowered hard limit.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  SaveSlotCommand(5);
  // Put back before anything else is done, because the limit applies to every file this process
  // writes, not only to the slot.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(g_log, (Log{"notice エラー|セーブできませんでした。\rSave5.dat：ファイルの大きさの上限を超えます"}));
  std::ifstream in(dir_ / "Save5.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  EXPECT_FALSE(fs::exists(dir_ / plat::TemporaryNameFor("Save5.dat"))) << "no temporary left behind";
}

TEST_F(GameCommandsTest, AReadOnlySlotIsNotReplaced) {
  StartRunningGame();
  const std::string old = "an older save";
  std::ofstream(dir_ / "Save1.dat", std::ios::binary) << old;
  // No write permission bit: refused whoever plays, the super-user included.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(dir_ / "Save1.dat", readOnly);
  SaveSlotCommand(1);
  EXPECT_EQ(g_log, (Log{"notice エラー|セーブできませんでした。\rSave1.dat：読み取り専用のファイルです"}));
  std::ifstream in(dir_ / "Save1.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  EXPECT_EQ(fs::status(dir_ / "Save1.dat").permissions() & fs::perms::all, readOnly);
}

TEST_F(GameCommandsTest, ASaveTakesOverTheTemporaryOfAnInterruptedOne) {
  StartRunningGame();
  // The temporary name depends on the slot's name alone here, so the next save of slot 3 meets the
  // file an earlier one left. Appending to it would give 5000 + 144576 = 149576 bytes instead of
  // the record's size.
  const fs::path stale = dir_ / plat::TemporaryNameFor("Save3.dat");
  std::ofstream(stale, std::ios::binary) << std::string(5000, 'h');  // left by a killed save
  SaveSlotCommand(3);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(fs::file_size(dir_ / "Save3.dat"), sizeof(TScenarioRecord));
  EXPECT_FALSE(fs::exists(stale));
}

TEST_F(GameCommandsTest, FileCommandsDoNothingWhileACommandIsRunning) {
  StartRunningGame();
  // A record that would load, so the commands have no other ground to do nothing than the running
  // command.
  Write("save1.dat", *Scenario(1, 2));
  const TSnapshot before(true);
  // Tries all three commands and returns what they logged. It clears the log first, so a caller
  // that still needs the earlier entries must keep a copy.
  auto tryAll = [this] {
    g_log.clear();
    ui_.chosenFile = (dir_ / "save1.dat").string();
    NewGameCommand();
    LoadSlotCommand(1);
    SaveSlotCommand(1);
    return g_log;
  };
  {
    TBusyScope battle;
    EXPECT_EQ(tryAll(), Log{});
  }
  // A second, separate condition: the scope above has ended by now, so this flag alone has to stop
  // the commands.
  AnimRunning = true;
  EXPECT_EQ(tryAll(), Log{});
  AnimRunning = false;
  EXPECT_TRUE(before.Same());
  EXPECT_FALSE(fs::exists(dir_ / "Save1.dat"));

  // A load asked for from inside the computer's phase of a load is refused as well.
  Log inner;
  StartRoutines().RunComputerPhase = [&] {
    // tryAll empties the shared log in the middle of the outer load, so its entries are set aside
    // and put back.
    Log outer = g_log;
    inner = tryAll();
    g_log = outer;
  };
  Write("save2.dat", *Scenario(0, 3));
  LoadSlotCommand(2);
  EXPECT_EQ(inner, Log{});
  // The outer load ran to its end: 3 from save2.dat plus the computer's turn. The inner load of
  // save1.dat would have brought in turn 2.
  EXPECT_EQ(Turn, 4);
}

// The record is already unpacked and displayed when the music fails. The log then ends with the
// notice and the closing of the window, and none of the turn-start routines is called.
TEST_F(GameCommandsTest, WithoutItsMusicTheGameGoesNoFurther) {
  music_.openSucceeds = false;
  music_.failure = SJ("開けません");
  Write("save1.dat", *Scenario(0, 1));
  LoadSlotCommand(1);
  EXPECT_EQ(g_log, (Log{"list", "display", "redraw", "open orvessa.mid", "close",
                        "notice エラー|\\Midi\\orvessa.midがありません。\rMidi\\orvessa.mid：開けません",
                        "close window"}));
}

}  // namespace
