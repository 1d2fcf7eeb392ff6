// The stored records, the strength rule, the start-up state and the combat results table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs a test inside a fresh temporary folder that becomes the current directory.
class InTempDir : public ::testing::Test {
protected:
  // The temporary folder is a member and therefore exists before SetUp runs, so relative names
  // such as CRT.txt already lead into it.
  void SetUp() override { testsupport::ResetGameState(); }
  testsupport::TempCurrentDir temp_;
};

TEST(ShortStringTest, AssignKeepsTheBytesBehindTheText) {
  ShortString<40> s;
  // A pattern that none of the texts contains, to tell the bytes Assign wrote from those it left
  // alone.
  std::memset(&s, 0xAB, sizeof s);
  s.Assign("abcdefg");
  s.Assign("xyz");
  EXPECT_EQ(s.Length, 3);
  EXPECT_EQ(std::string(s.Chars, 7), "xyzdefg");
  // Seven characters were the longest text, so the eighth byte was never written: Assign puts no
  // terminating zero behind the text.
  EXPECT_EQ(static_cast<unsigned char>(s.Chars[7]), 0xAB);
  EXPECT_EQ(s.Str(), "xyz");
}

TEST(ShortStringTest, LongTextIsCutWithoutLeavingALoneLeadByte) {
  ShortString<40> s{};
  s.Assign(std::string(45, 'a'));
  EXPECT_EQ(s.Length, 40);
  // 39 ASCII bytes then a two-byte character: it does not fit and is dropped whole.
  ShortString<40> t{};
  // 39 + 2 = 41 bytes. A plain cut at 40 would keep the first half of the character, so the length
  // falls back to 39.
  t.Assign(std::string(39, 'a') + SJ("表"));
  EXPECT_EQ(t.Length, 39);
  ShortString<4> u{};
  u.Assign(SJ("表ソ"));  // exactly four bytes, both trail bytes 0x5C
  EXPECT_EQ(u.Str(), SJ("表ソ"));
}

// 5/14 x 21 and 7/12 x 54 are 7.5 and 31.5 on paper, and rounding to even would give 8 and 32. The
// expected 7 and 31 come from dividing first: the ratio is rounded slightly down, and the product
// stays just below the half. Multiplying before dividing would change these results.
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
  // Values left over from an earlier game, which the start-up has to clear, next to two that it
  // must leave alone.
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
  // Slot 0 takes part in the reset of OnMap, Superior and the subordinates only; the other fields
  // are reset from slot 1 on.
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
      // Terrain 1 is the second row of the terrain table, the open plain without a defence bonus.
      EXPECT_EQ(HexMap[x][y].Terrain, 1);
      EXPECT_EQ(ReachGrid[x][y], -1);
      EXPECT_EQ(NotReachable[x][y], 1);
      EXPECT_EQ(SupplyGrid[x][y], -1);
    }
}

// The built-in tables as the game's design gives them.
struct TTerrainRow {
  const char* name;
  int defenceBonus;
};
// The index is the terrain number. The rows 8 and 9, 10 and 11, 12 and 13 are equal in name and
// bonus, so a name does not identify a terrain number.
const TTerrainRow kTerrainTable[14] = {
    {"道路", 0},  {"平地", 0},   {"荒地", 10},  {"山地", 50},   {"砂漠", 20},     {"浅瀬", 0},      {"川", 80},
    {"海", 0},    {"都市", 40},  {"都市", 40},  {"大都市", 50}, {"大都市", 50},   {"港湾都市", 60}, {"港湾都市", 60},
};

struct TUnitTypeRow {
  const char* name;
  // One entry more than the named terrains: terrain 14 has a cost for every unit type although its
  // name is empty.
  int costs[15];  // entering terrain 0..14
};
// The names are compared byte by byte after encoding, so the full-width digit in row 4 and the
// half-width one in row 5 must stay as they are. Rows 8 and 9 share a name but not their costs.
const TUnitTypeRow kUnitTypeTable[10] = {
    {"歩兵", {1, 1, 2, 20, 3, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"砲兵", {1, 1, 2, 2, 4, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"戦車", {1, 1, 4, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"キャタピラ２", {1, 1, 3, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"タイヤ１", {1, 1, 4, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"タイヤ2", {1, 1, 3, 4, 5, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"兵員", {1, 1, 2, 2, 2, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"索敵用", {1, 1, 2, 4, 1, 20, 4, 20, 1, 1, 1, 1, 1, 1, 20}},
    {"補給用", {1, 1, 1, 100, 1, 100, 1, 100, 1, 1, 1, 1, 1, 1, 100}},
    {"補給用", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

// Replacement points of each side by turn 1..30.
const int kReplacementTable[3][30] = {
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {10, 20, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {},
};

TEST(BuiltInTablesTest, EveryEntryIsTheDesignsAndTheRestStaysEmpty) {
  testsupport::ResetGameState();
  FillBuiltInTables();
  // The real tables are larger than the rows above. The loops run over the spare rows and columns
  // too and expect empty names and zeros there.
  for (int t = 0; t < 21; ++t) {
    const TTerrainRow want = t < 14 ? kTerrainTable[t] : TTerrainRow{"", 0};
    EXPECT_EQ(TerrainTable[t].Name.Str(), plat::EncodeCP932(want.name)) << "terrain " << t;
    EXPECT_EQ(TerrainTable[t].DefenceBonus, want.defenceBonus) << "terrain " << t;
  }
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(UnitTypeTable[row].Name.Str(), row < 10 ? plat::EncodeCP932(kUnitTypeTable[row].name) : "") << row;
    for (int t = 0; t < 21; ++t)
      EXPECT_EQ(UnitTypeTable[row].TerrainCosts[t], row < 10 && t < 15 ? kUnitTypeTable[row].costs[t] : 0)
          << "row " << row << " terrain " << t;
  }
  // Turn 1 is stored at index 0. The third row has no values of its own, so it expects zeros for
  // every turn.
  for (int side = 0; side < 3; ++side)
    for (int turn = 1; turn <= 30; ++turn)
      EXPECT_EQ(ReplacementTable[side][turn - 1], kReplacementTable[side][turn - 1]) << side << " turn " << turn;
}

// The combat results table of data/CRT.txt: step losses by die (rows) and strength bracket.
const int kCombatResults[6][14] = {
    {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5},
    {0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8},
    {0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 10},
    {0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 9, 10, 12},
    {0, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 11, 12, 14},
    {1, 1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 13, 15, 17},
};

TEST_F(InTempDir, TheCombatResultsTableOfTheDataFolderLoadsWhole) {
  fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "data" / "CRT.txt", temp_.Path() / "CRT.txt");
  ASSERT_TRUE(LoadCRT("CRT.txt"));
  // The loaded table is indexed by bracket and then die, the expected one by die - 1 and then
  // bracket. Bracket 13 with die 6 is therefore kCombatResults[5][13], a loss of 17; every cell
  // outside the 14 brackets and six dice must be zero.
  for (int column = 0; column < 41; ++column)
    for (int die = 0; die < 41; ++die)
      EXPECT_EQ(CombatResultsTable[column][die],
                column < 14 && die >= 1 && die <= 6 ? kCombatResults[die - 1][column] : 0)
          << "bracket " << column << " die " << die;
}

// Fields count from 0 and two separators in a row enclose an empty field. An index past the end
// also gives an empty text, so the result alone does not tell a missing field from an empty one.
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

// Fourteen consecutive numbers separated by single blanks: Line(21) runs from 21 to 34.
std::string Line(int first) {
  std::string s;
  for (int k = 0; k < 14; ++k) s += (k ? " " : "") + std::to_string(first + k);
  return s;
}

TEST_F(InTempDir, LoadCRTFillsRowsOneToSix) {
  std::string text;
  // Hundreds give the line and the rest the column, so each cell has its own value and a swapped
  // index shows. The last field of the sixth line is 513 and belongs in CombatResultsTable[13][6].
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
  // The line end behind the sixth line does not count as the start of a seventh.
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
    // LoadCRT writes only the rows the file has. Without this the second row of an earlier case
    // would still be there when the last case, with a single line, expects zeros.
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

TEST_F(InTempDir, LoadCRTRefusesBadFilesNamingTheFileAndTheReason) {
  struct Case {
    const char* what;
    // Called in the case's own round, after the previous CRT.txt has been removed, because all
    // cases use the same name.
    std::function<void()> make;
    std::string reason;  // the line on standard error, after "CRT.txt："
  };
  const Case cases[] = {
      {"missing file", [] {}, "ファイルがありません"},
      {"a short line", [&] { temp_.Write("CRT.txt", Line(1) + "\r\n1 2 3\r\n"); },
       "2行目に一つの空白で区切った整数が14個ありません"},
      {"not an integer", [&] { temp_.Write("CRT.txt", Line(1) + "\r\n1 2 3 4 5 x 7 8 9 10 11 12 13 14\r\n"); },
       "2行目に一つの空白で区切った整数が14個ありません"},
      {"a double blank makes an empty field", [&] { temp_.Write("CRT.txt", "1  2 3 4 5 6 7 8 9 10 11 12 13 14\r\n"); },
       "1行目に一つの空白で区切った整数が14個ありません"},
      {"two signs", [&] { temp_.Write("CRT.txt", "+-1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n"); },
       "1行目に一つの空白で区切った整数が14個ありません"},
      {"an empty line", [&] { temp_.Write("CRT.txt", Line(1) + "\r\n\r\n" + Line(1) + "\r\n"); },
       "2行目に一つの空白で区切った整数が14個ありません"},
      {"the smallest 32-bit value, whose size is no number", [&] {
         // The text is a proper integer, so the line passes the check of its fields and is refused
         // for its range, with the line and the position of the value.
         temp_.Write("CRT.txt", Line(1) + "\r\n1 2 3 4 -2147483648 6 7 8 9 10 11 12 13 14\r\n");
       }, "2行目の5番目の損害が範囲外です（-2147483648、使えるのは-9999から9999まで）"},
      {"a loss beyond every step", [&] { temp_.Write("CRT.txt", "1 2 3 4 5 6 7 8 9 10 11 12 13 10000\r\n"); },
       "1行目の14番目の損害が範囲外です（10000、使えるのは-9999から9999まで）"},
      {"a folder", [] { fs::create_directory("CRT.txt"); }, "通常のファイルではありません（フォルダ）"},
      {"a FIFO", [] { testsupport::MakeFifo("CRT.txt"); }, "通常のファイルではありません（FIFO）"},
      {"2 GB", [] { testsupport::MakeSparseFile("CRT.txt", std::uintmax_t(2) << 30, Line(1)); },
       "ファイルが大きすぎます（2147483648バイト、上限は1048576バイト）"},
  };
  const testsupport::TDeadline deadline(30);  // a read that waits on the FIFO fails the test
  for (const Case& c : cases) {
    std::error_code ec;
    // CRT.txt may be a folder from an earlier case, which remove_all also deletes.
    fs::remove_all("CRT.txt", ec);
    c.make();
    // This is where the fourth value of a second line goes. Several of the bad files hold a plain
    // 4 there, so a loader that filled the table before checking the whole line would replace the
    // 77.
    CombatResultsTable[3][2] = 77;
    std::string why;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadCRT("CRT.txt", &why)) << c.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "CRT.txt：" + c.reason + "\n") << c.what;
    // The reason reaches the caller in code page 932 and standard error as UTF-8, hence the
    // decoding before the comparison.
    EXPECT_EQ(plat::DecodeCP932(why), "CRT.txt：" + c.reason) << c.what;
    EXPECT_EQ(CombatResultsTable[3][2], 77) << c.what << ": the table stays as it was";
  }
  // Either sign up to the largest loss is a loss the battle takes.
  temp_.Write("CRT.txt", "-9999 9999 0 -1 5 6 7 8 9 10 11 12 13 14\r\n");
  EXPECT_TRUE(LoadCRT("CRT.txt"));
  EXPECT_EQ(CombatResultsTable[0][1], -9999);
  EXPECT_EQ(CombatResultsTable[1][1], 9999);
}

TEST_F(InTempDir, LoadCRTIgnoresLinesPastTheFortieth) {
  std::string text;
  for (int l = 0; l < 40; ++l) text += Line(l) + "\r\n";
  // Within the first forty lines this text would make the load fail, so its acceptance shows that
  // the line is not checked at all.
  text += "not a table line\r\n";
  temp_.Write("CRT.txt", text);
  ASSERT_TRUE(LoadCRT("CRT.txt"));
  // The fortieth line is Line(39) and fills die 40, the last index of the table: 39 in the first
  // bracket and 39 + 13 = 52 in the last.
  EXPECT_EQ(CombatResultsTable[0][40], 39);
  EXPECT_EQ(CombatResultsTable[13][40], 52);
}

// The hex shape as the window's design gives it, row by row: black from column First to Last.
struct TShapeRows {
  int FromRow, ToRow, First, Last;
};
// The shape is symmetrical: row y has the same columns as row 59 - y, for example 1 to 58 in rows
// 14 and 45. Both ends of each range belong to the shape.
constexpr TShapeRows kHexShapeRows[] = {
    {0, 0, 29, 30}, {1, 1, 27, 32}, {2, 2, 25, 34}, {3, 3, 23, 36}, {4, 4, 21, 38},
    {5, 5, 19, 40}, {6, 6, 17, 42}, {7, 7, 15, 44}, {8, 8, 13, 46}, {9, 9, 11, 48},
    {10, 10, 9, 50}, {11, 11, 7, 52}, {12, 12, 5, 54}, {13, 13, 3, 56}, {14, 14, 1, 58},
    {15, 44, 0, 59}, {45, 45, 1, 58}, {46, 46, 3, 56}, {47, 47, 5, 54}, {48, 48, 7, 52},
    {49, 49, 9, 50}, {50, 50, 11, 48}, {51, 51, 13, 46}, {52, 52, 15, 44}, {53, 53, 17, 42},
    {54, 54, 19, 40}, {55, 55, 21, 38}, {56, 56, 23, 36}, {57, 57, 25, 34}, {58, 58, 27, 32},
    {59, 59, 29, 30},
};

// The row ranges do not overlap, so the first match decides. A row outside 0 to 59 matches none
// and is outside the shape.
bool InHexShape(int x, int y) {
  for (const TShapeRows& r : kHexShapeRows)
    if (y >= r.FromRow && y <= r.ToRow) return x >= r.First && x <= r.Last;
  return false;
}

TEST(HexMaskTest, ThePictureTheMaskAndTheShapeTestAreTheRowTable) {
  plat::TBitmap shape;
  ASSERT_TRUE(shape.LoadFromFile(fs::path(CORVANE_SOURCE_DIR) / "model" / "resources" / "hexmask.bmp"));
  ASSERT_EQ(shape.Width(), 60);
  ASSERT_EQ(shape.Height(), 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(shape.Pixel(x, y), InHexShape(x, y) ? plat::clBlack : plat::clWhite) << x << "," << y;

  testsupport::ResetGameState();
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 60; ++y) HexMask[x][y] = 7;  // what an earlier mask left
  BuildHexMask(shape);
  // The mask has one row and one column more than the picture; those at index 60 must be zero.
  for (int x = 0; x < 61; ++x)
    for (int y = 0; y < 61; ++y) ASSERT_EQ(HexMask[x][y], InHexShape(x, y) ? 1 : 0) << x << "," << y;

  // Also asks for points up to three pixels outside the picture on each side, where the answer
  // must be no.
  for (int y = -3; y < 63; ++y)
    for (int x = -3; x < 63; ++x) ASSERT_EQ(IsHexMaskPixel(x, y), InHexShape(x, y)) << x << "," << y;
}

}  // namespace
