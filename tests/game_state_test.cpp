// The stored records, the strength rule, the start-up state and the combat results table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs a test inside a fresh temporary folder that becomes the current directory.
class InTempDir : public ::testing::Test {
protected:
  void SetUp() override { testsupport::ResetGameState(); }
  testsupport::TempCurrentDir temp_;
};

TEST(ShortStringTest, AssignKeepsTheBytesBehindTheText) {
  ShortString<40> s;
  std::memset(&s, 0xAB, sizeof s);
  s.Assign("abcdefg");
  s.Assign("xyz");
  EXPECT_EQ(s.Length, 3);
  EXPECT_EQ(std::string(s.Chars, 7), "xyzdefg");
  EXPECT_EQ(static_cast<unsigned char>(s.Chars[7]), 0xAB);
  EXPECT_EQ(s.Str(), "xyz");
}

TEST(ShortStringTest, LongTextIsCutWithoutLeavingALoneLeadByte) {
  ShortString<40> s{};
  s.Assign(std::string(45, 'a'));
  EXPECT_EQ(s.Length, 40);
  // 39 ASCII bytes then a two-byte character: it does not fit and is dropped whole.
  ShortString<40> t{};
  t.Assign(std::string(39, 'a') + SJ("表"));
  EXPECT_EQ(t.Length, 39);
  ShortString<4> u{};
  u.Assign(SJ("表ソ"));  // exactly four bytes, both trail bytes 0x5C
  EXPECT_EQ(u.Str(), SJ("表ソ"));
}

TEST(StrengthRuleTest, RoundsHalvesToEvenInExtendedPrecision) {
  struct Case { int steps, maxSteps, maxStrength, expected; };
  const Case cases[] = {
      {5, 8, 4, 2},    // 2.5
      {7, 8, 4, 4},    // 3.5
      {7, 10, 45, 32}, // 31.5 exactly only in extended precision
      {5, 14, 21, 7},
      {7, 12, 54, 31},
      {0, 10, 30, 0},
      {10, 10, 30, 30},
      {3, 0, 30, 0},   // no steps to scale by
  };
  for (const Case& c : cases) {
    TUnitRecord u{};
    u.Steps = c.steps;
    u.MaxSteps = c.maxSteps;
    u.MaxStrength = c.maxStrength;
    RecomputeStrength(u);
    EXPECT_EQ(u.Strength, c.expected) << c.steps << "/" << c.maxSteps << " x " << c.maxStrength;
  }
}

TEST(StartupStateTest, InitialValues) {
  testsupport::ResetGameState();
  Units[3].Steps = 9;
  Units[3].ArrivalTurn = 4;
  Units[0].ArrivalTurn = 7;
  Units[5].CommanderName.Assign("keep");
  InitialiseGameState();
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_EQ(ComputerSide, 0);
  EXPECT_EQ(VictoryPointTarget, 16);
  EXPECT_EQ(ObjectiveHex.X, 2);
  EXPECT_EQ(ObjectiveHex.Y, 5);
  EXPECT_EQ(OutOfSupplyLoss, 3);
  EXPECT_EQ(CounterOffensiveRatio, 1.0);
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    EXPECT_EQ(Units[i].OnMap, 0);
    EXPECT_EQ(Units[i].Superior, -1);
    for (int k = 0; k < MaxSubordinates; ++k) EXPECT_EQ(Units[i].Subordinates[k], -1);
    if (i >= 1) {
      EXPECT_EQ(Units[i].ArrivalTurn, -1);
      EXPECT_EQ(Units[i].TargetX, -1);
      EXPECT_EQ(Units[i].ObjectiveY, -1);
      EXPECT_EQ(Units[i].Steps, 0);
    }
  }
  EXPECT_EQ(Units[0].ArrivalTurn, 7) << "slot 0 is left alone by the unit reset";
  EXPECT_EQ(Units[5].CommanderName.Str(), "keep") << "fields the reset does not name stay";
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) {
      EXPECT_EQ(HexMap[x][y].Terrain, 1);
      EXPECT_EQ(ReachGrid[x][y], -1);
      EXPECT_EQ(NotReachable[x][y], 1);
    }
}

TEST(BuiltInTablesTest, Values) {
  FillBuiltInTables();
  for (int s = 0; s < 3; ++s)
    for (int t = 0; t < 30; ++t) {
      int expected = s == 2 ? 0 : (s == 1 && t == 1 ? 20 : 10);
      EXPECT_EQ(ReplacementTable[s][t], expected) << s << "," << t;
    }
  EXPECT_EQ(TerrainTable[3].Name.Str(), SJ("山地"));
  EXPECT_EQ(TerrainTable[6].DefenceBonus, 80);
  EXPECT_EQ(TerrainTable[13].Name.Str(), SJ("港湾都市"));
  EXPECT_EQ(TerrainTable[13].DefenceBonus, 60);
  EXPECT_TRUE(TerrainTable[14].Name.IsEmpty());
  EXPECT_EQ(UnitTypeTable[3].Name.Str(), SJ("キャタピラ２"));
  EXPECT_EQ(UnitTypeTable[5].Name.Str(), SJ("タイヤ2"));
  EXPECT_EQ(UnitTypeTable[2].TerrainCosts[6], 6);
  EXPECT_EQ(UnitTypeTable[8].TerrainCosts[3], 100);
  EXPECT_EQ(UnitTypeTable[8].TerrainCosts[14], 100);
  EXPECT_EQ(UnitTypeTable[9].TerrainCosts[0], 100);
  EXPECT_EQ(UnitTypeTable[0].TerrainCosts[15], 0);
  EXPECT_TRUE(UnitTypeTable[10].Name.IsEmpty());
}

TEST(GetFieldTest, Fields) {
  struct Case { const char* line; const char* sep; int n; const char* expected; };
  const Case cases[] = {
      {"1 2 3", " ", 0, "1"},
      {"1 2 3", " ", 2, "3"},
      {"1 2 3", " ", 3, ""},
      {"1  3", " ", 1, ""},
      {"1  3", " ", 2, "3"},
      {"abc", " ", 0, "abc"},
      {"", " ", 0, ""},
      {"a--b--c", "--", 1, "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetField(c.line, c.sep, c.n), c.expected) << c.line << " #" << c.n;
}

std::string Line(int first) {
  std::string s;
  for (int k = 0; k < 14; ++k) s += (k ? " " : "") + std::to_string(first + k);
  return s;
}

TEST_F(InTempDir, LoadCRTFillsRowsOneToSix) {
  std::string text;
  for (int l = 0; l < 6; ++l) text += Line(l * 100) + "\r\n";
  temp_.Write("CRT.txt", text);
  ASSERT_TRUE(LoadCRT("CRT.txt"));
  for (int l = 0; l < 6; ++l)
    for (int k = 0; k < 14; ++k) EXPECT_EQ(CombatResultsTable[k][l + 1], l * 100 + k);
  for (int k = 0; k < 41; ++k) {
    EXPECT_EQ(CombatResultsTable[k][0], 0);
    EXPECT_EQ(CombatResultsTable[k][7], 0);
  }
  EXPECT_EQ(CombatResultsTable[14][1], 0);
  EXPECT_EQ(CRTLines.Count(), 6);
}

TEST_F(InTempDir, LoadCRTLineEndingsAndExtraFields) {
  struct Case { std::string text; int lines; };
  const Case cases[] = {
      {Line(1) + "\n" + Line(21) + "\n", 2},
      {Line(1) + "\r" + Line(21) + "\r", 2},
      {Line(1) + "\r\n" + Line(21), 2},
      {Line(1) + " 99\r\n", 1},  // a 15th field is ignored
  };
  for (const Case& c : cases) {
    std::memset(CombatResultsTable, 0, sizeof CombatResultsTable);
    temp_.Write("CRT.txt", c.text);
    ASSERT_TRUE(LoadCRT("CRT.txt"));
    EXPECT_EQ(CombatResultsTable[0][1], 1);
    EXPECT_EQ(CombatResultsTable[13][1], 14);
    if (c.lines == 2) {
      EXPECT_EQ(CombatResultsTable[13][2], 34);
    }
    EXPECT_EQ(CombatResultsTable[0][c.lines + 1], 0);
  }
}

TEST_F(InTempDir, LoadCRTRefusesBadFiles) {
  EXPECT_FALSE(LoadCRT("CRT.txt")) << "missing file";
  const std::string bad[] = {
      Line(1) + "\r\n1 2 3\r\n",                      // a short line
      Line(1) + "\r\n1 2 3 4 5 x 7 8 9 10 11 12 13 14\r\n",  // not an integer
      "1  2 3 4 5 6 7 8 9 10 11 12 13 14\r\n",        // a double blank makes an empty field
      "+-1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n",       // two signs
      Line(1) + "\r\n\r\n" + Line(1) + "\r\n",        // an empty line
  };
  for (const std::string& text : bad) {
    temp_.Write("CRT.txt", text);
    EXPECT_FALSE(LoadCRT("CRT.txt")) << text;
  }
}

TEST_F(InTempDir, LoadCRTIgnoresLinesPastTheFortieth) {
  std::string text;
  for (int l = 0; l < 40; ++l) text += Line(l) + "\r\n";
  text += "not a table line\r\n";
  temp_.Write("CRT.txt", text);
  ASSERT_TRUE(LoadCRT("CRT.txt"));
  EXPECT_EQ(CombatResultsTable[0][40], 39);
  EXPECT_EQ(CombatResultsTable[13][40], 52);
}

TEST(HexMaskTest, BuiltFromTheHexShapePicture) {
  plat::TBitmap shape(60, 60, plat::clWhite);
  for (int y = 0; y < 60; ++y) {
    int r = y < 15 ? y : (y < 45 ? -1 : 59 - y);
    int from = r < 0 ? 0 : 29 - 2 * r, to = r < 0 ? 59 : 30 + 2 * r;
    for (int x = from; x <= to; ++x) shape.SetPixel(x, y, plat::clBlack);
  }
  BuildHexMask(shape);
  int inside = 0;
  for (int x = 0; x < 61; ++x)
    for (int y = 0; y < 61; ++y) inside += HexMask[x][y];
  EXPECT_EQ(inside, 2700);
  EXPECT_EQ(HexMask[0][15], 1);
  EXPECT_EQ(HexMask[59][44], 1);
  EXPECT_EQ(HexMask[0][14], 0);
  EXPECT_EQ(HexMask[28][0], 0);
  EXPECT_EQ(HexMask[31][59], 0);
  EXPECT_EQ(HexMask[29][0], 1);
  EXPECT_EQ(HexMask[30][59], 1);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      EXPECT_EQ(HexMask[x][y], HexMask[x][59 - y]);
      EXPECT_EQ(HexMask[x][y], HexMask[59 - x][y]);
    }
  for (int k = 0; k < 61; ++k) EXPECT_EQ(HexMask[60][k] + HexMask[k][60], 0);
}

}  // namespace
