// The scenario file between the two programs: a file the editor saves starts a new game, and a
// game's save opens in the editor. The editor's state lives in namespace tessary, so both
// programs' rules link into this one test beside each other.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/ScenarioFile.h"
#include "game/rules/GameCommands.h"
#include "game/rules/StartRoutines.h"
#include "game/rules/GameUi.h"
#include "game/rules/Header.h"
#include "game/rules/Music.h"
#include "game/rules/Startup.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/GameState.h"
#include "support/SampleScenario.h"
#include "support/ScriptedEditorUi.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The turn start's rules do nothing here: only what the file carries is looked at.
void QuietStartRoutines() {
  TStartRoutines& r = StartRoutines();
  r.ResolveDeclaredBattles = [] {};
  r.ApplySupplyAttrition = [](int) {};
  r.PlaceReinforcements = [](int) {};
  r.AllocateReplacementsAI = [] {};
  r.RollActionPoints = [](int) {};
  r.RunComputerPhase = [] {};
}

// A unit record without the fields that a load rebuilds (the icons) or a game's start changes.
TUnitRecord Comparable(TUnitRecord u) {
  u.ReadyIcon = u.MovedIcon = 0;
  return u;
}

class EditorGameFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    tessary::SetEditorUi(&editorUi_);
    tessary::BaseDir = testsupport::SampleDataDir().string();
    testsupport::ResetGameState();
    InitialiseGameState();
    SetGameUi(&gameUi_);
    SetMusicPlayer(&music_);
    QuietStartRoutines();
  }
  void TearDown() override {
    testsupport::ResetEditorState();
    testsupport::ResetGameState();
    SetMusicPlayer(nullptr);
    SetGameUi(nullptr);
  }

  testsupport::TScriptedEditorUi editorUi_;
  testsupport::TScriptedUi gameUi_;
  testsupport::TFakePlayer music_;
  testsupport::TempCurrentDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_F(EditorGameFilesTest, AFileTheEditorSavesStartsANewGame) {
  ASSERT_TRUE(tessary::LoadScenarioFile(testsupport::SampleDataDir() / "shirasagi.dat"));
  tessary::VictoryPointTarget = 27;
  tessary::FactionNames[1].Assign(SJ("青鷺軍"));
  tessary::HexMap[4][5].Terrain = 6;
  tessary::EditMode = tessary::emTerrain;
  ASSERT_TRUE(tessary::SaveScenarioFile(dir_ / "edited.dat"));

  {
    const testsupport::TCurrentDir inData(testsupport::SampleDataDir());  // the game's pictures
    ASSERT_TRUE(StartGameFromFile(dir_ / "edited.dat", true));
  }
  EXPECT_EQ(Phase, phReorganization) << "the editor's tool is no phase of the game";
  EXPECT_EQ(VictoryPointTarget, 27);
  EXPECT_EQ(SideNames[1], SJ("青鷺軍"));
  EXPECT_EQ(HexMap[4][5].Terrain, 6);
  EXPECT_EQ(NextCityIndex, tessary::NextCityIndex);
  EXPECT_EQ(std::memcmp(Cities, tessary::Cities, sizeof Cities), 0);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord game = Comparable(Units[n]), editor = Comparable(tessary::Units[n]);
    ASSERT_EQ(std::memcmp(&game, &editor, sizeof game), 0) << n;
  }
  EXPECT_EQ(std::memcmp(EndingTexts, tessary::EndingTexts, sizeof EndingTexts), 0);
}

TEST_F(EditorGameFilesTest, AGameSaveOpensInTheEditor) {
  ASSERT_TRUE(testsupport::LoadSampleScenario());
  Phase = phMoveUnitSelect;
  Turn = 4;
  VictoryPoints = -12;
  ReplacementPoints[1] = 30;
  Units[3].Steps = 1;
  {
    const testsupport::TCurrentDir inTemp(dir_);
    SaveSlotCommand(1);
  }
  ASSERT_TRUE(fs::exists(dir_ / "Save1.dat"));

  editorUi_.files.push_back((dir_ / "Save1.dat").string());
  tessary::K6Click();
  for (const std::string& entry : editorUi_.log) EXPECT_NE(entry.rfind("notice", 0), 0u) << entry;
  EXPECT_EQ(tessary::EditMode, 3) << "a game's phase, which is no tool";
  EXPECT_EQ(editorUi_.Count("palette") + editorUi_.Count("river window"), 0);
  EXPECT_EQ(tessary::Turn, 4);
  EXPECT_EQ(tessary::VictoryPoints, -12) << "carried";
  EXPECT_EQ(tessary::ReplacementPoints[1], 30) << "carried";
  EXPECT_EQ(tessary::Units[3].Steps, 1);
  EXPECT_EQ(std::memcmp(tessary::HexMap, HexMap, sizeof HexMap), 0);
  EXPECT_EQ(tessary::VictoryPointTarget, VictoryPointTarget);
  EXPECT_EQ(tessary::FactionNames[0].Str(), SideNames[0]);
  for (int n = 1; n <= MaxUnitSlot; ++n) {
    const TUnitRecord game = Comparable(Units[n]), editor = Comparable(tessary::Units[n]);
    ASSERT_EQ(std::memcmp(&game, &editor, sizeof game), 0) << n;
  }
  // Saved again by the editor, the game's own fields come back as the game wrote them.
  ASSERT_TRUE(tessary::SaveScenarioFile(dir_ / "again.dat"));
  auto saved = std::make_unique<TScenarioRecord>();
  ASSERT_FALSE(ReadScenarioFile(dir_ / "again.dat", *saved).Refused());
  EXPECT_EQ(saved->Phase, phMoveUnitSelect);
  EXPECT_EQ(saved->Turn, 4);
  EXPECT_EQ(saved->StartTurn, StartTurn);
  EXPECT_EQ(saved->VictoryPoints, -12);
}

}  // namespace
