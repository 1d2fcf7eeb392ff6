/*
 * Puts the rules' global tables and live state to their starting values and reads the combat
 * results from a text file. InitialiseGameState is the full reset: it clears the units, fills the
 * built-in tables and empties the move and supply grids, but leaves CombatResultsTable alone.
 * LoadCRT cuts each line with GetField, checks each number with ParseInt32 and works on a copy, so
 * a refused file changes nothing live.
 */
#include "game/rules/Startup.h"

#include <charconv>
#include <cstring>

#include "game/rules/MoveRules.h"
#include "game/rules/Supply.h"
#include "model/MapPictures.h"
#include "model/Refusal.h"
#include "model/ScenarioRecord.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace {

void SetTerrain(int code, const char* utf8Name, int bonus) {
  TerrainTable[code].Name.Assign(plat::EncodeCP932(utf8Name));
  TerrainTable[code].DefenceBonus = bonus;
}

// The costs fill TerrainCosts from terrain 0 upwards with no bound check, so a list must not be
// longer than the row.
void SetUnitType(int row, const char* utf8Name, std::initializer_list<int> costs) {
  UnitTypeTable[row].Name.Assign(plat::EncodeCP932(utf8Name));
  int t = 0;
  for (int c : costs) UnitTypeTable[row].TerrainCosts[t++] = c;
}

// The whole field must be one number. from_chars takes a minus but no plus, hence the skip by
// hand: "+5" gives 5, while "", "+-5", "5x" and a value beyond 32 bits fail.
bool ParseInt32(const std::string& field, std::int32_t& out) {
  const char* first = field.data();
  const char* last = field.data() + field.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;  // one sign only
  }
  if (first == last) return false;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

}  // namespace

void FillBuiltInTables() {
  for (int s = 0; s < 2; ++s)
    for (int t = 0; t < 30; ++t) ReplacementTable[s][t] = 10;
  ReplacementTable[1][1] = 20;
  for (int t = 0; t < 30; ++t) ReplacementTable[2][t] = 0;

  SetTerrain(0, "道路", 0);
  SetTerrain(1, "平地", 0);
  SetTerrain(2, "荒地", 10);
  SetTerrain(3, "山地", 50);
  SetTerrain(4, "砂漠", 20);
  SetTerrain(5, "浅瀬", 0);
  SetTerrain(6, "川", 80);
  SetTerrain(7, "海", 0);
  SetTerrain(8, "都市", 40);
  SetTerrain(9, "都市", 40);
  SetTerrain(10, "大都市", 50);
  SetTerrain(11, "大都市", 50);
  SetTerrain(12, "港湾都市", 60);
  SetTerrain(13, "港湾都市", 60);

  //                      0  1  2   3  4   5  6   7  8  9 10 11 12 13  14
  SetUnitType(0, "歩兵", {1, 1, 2, 20, 3, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(1, "砲兵", {1, 1, 2, 2, 4, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(2, "戦車", {1, 1, 4, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(3, "キャタピラ２", {1, 1, 3, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(4, "タイヤ１", {1, 1, 4, 4, 4, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(5, "タイヤ2", {1, 1, 3, 4, 5, 20, 6, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(6, "兵員", {1, 1, 2, 2, 2, 20, 2, 20, 1, 1, 1, 1, 1, 1, 20});
  SetUnitType(7, "索敵用", {1, 1, 2, 4, 1, 20, 4, 20, 1, 1, 1, 1, 1, 1, 20});
  // This row is also ZocProbeRow, so a price changed here changes zones of control: terrain 3, 5,
  // 7 and 14 cost 100, the rest 1.
  SetUnitType(8, "補給用", {1, 1, 1, 100, 1, 100, 1, 100, 1, 1, 1, 1, 1, 1, 100});
  SetUnitType(9, "補給用", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

void ResetUnits() {
  // Slot 0 is left out here; InitialiseGameState clears its map flag and links itself.
  for (int i = 1; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    u.OnMap = 0;
    u.X = 0;
    u.Y = 0;
    u.MaxSteps = 0;
    u.Steps = 0;
    u.MaxStrength = 0;
    u.Strength = 0;
    u.ActionPoints = 0;
    u.TargetX = -1;
    u.TargetY = -1;
    u.ObjectiveX = -1;
    u.ObjectiveY = -1;
    u.ArrivalTurn = -1;
  }
}

void InitialiseGameState() {
  VictoryPointTarget = 16;
  ObjectiveHex = {2, 5};
  OutOfSupplyLoss = 3;
  CounterOffensiveRatio = 1.0;
  for (int i = 0; i <= MaxUnitSlot; ++i) {
    TUnitRecord& u = Units[i];
    u.OnMap = 0;
    // Slots count from 0, so no link has to be -1; a 0 would name slot 0.
    u.Superior = -1;
    u.Fortified = 0;
    for (int k = 0; k < MaxSubordinates; ++k) u.Subordinates[k] = -1;
  }
  // Terrain 1 costs one point in unit rows 0 to 8 and gives no defence bonus.
  for (int x = 0; x < MapSize; ++x)
    for (int y = 0; y < MapSize; ++y) HexMap[x][y].Terrain = 1;
  PlayerSide = 0;
  ComputerSide = 0;
  ResetUnits();
  FillBuiltInTables();
  ResetMoveGrids();
  ClearSupplyGrid();
}

// Fields count from 0 and neighbouring separators are not merged: "3  5" cut at a space gives "3",
// "" and "5", and field 3 onwards is empty. An empty separator makes the whole line field 0.
std::string GetField(std::string_view line, std::string_view sep, int n) {
  std::string_view rest = line;
  std::string_view field;
  for (int i = 0; i <= n; ++i) {
    std::size_t at = sep.empty() ? std::string_view::npos : rest.find(sep);
    if (at == std::string_view::npos) {
      field = rest;
      rest = std::string_view();
    } else {
      field = rest.substr(0, at);
      rest = rest.substr(at + sep.size());
    }
  }
  return std::string(field);
}

bool LoadCRT(const std::string& fileName, std::string* why) {
  const auto refuse = [&](const std::string& reason) {
    const std::string line = RefusalLine(fileName, reason);
    plat::PrintErrorLine(line);
    if (why) *why = line;
    return false;
  };
  plat::TStringList lines;
  plat::TFileError error;
  const auto load = [&lines](const auto& path, auto* e) { return lines.LoadFromFile(path, e); };
  if (!plat::WithResolvedName(fileName, error, load)) return refuse(error.Reason());
  // The table has die rows 1..40; lines past the 40th have no row to go to.
  std::int32_t table[41][41];
  // Starting from the live table lets a file of fewer than 40 lines keep the old values in the
  // rows it does not reach.
  std::memcpy(table, CombatResultsTable, sizeof table);
  int usable = lines.Count() < 40 ? lines.Count() : 40;
  for (int l = 0; l < usable; ++l) {
    // Text after the 14th number is ignored, but a blank line or a doubled space among the 14
    // yields an empty field and refuses the file.
    for (int k = 0; k < 14; ++k) {
      std::int32_t v;
      if (!ParseInt32(GetField(lines.Strings[l], " ", k), v))
        return refuse(std::to_string(l + 1) + SJ("行目に一つの空白で区切った整数が14個ありません"));
      // The battle takes the size of a loss; one beyond every step on the map is no loss it can take.
      if (v < -kMaxCombatLoss || v > kMaxCombatLoss)
        return refuse(std::to_string(l + 1) + SJ("行目の") + std::to_string(k + 1) + SJ("番目の損害が範囲外です（") +
                      std::to_string(v) + SJ("、使えるのは") + std::to_string(-kMaxCombatLoss) + SJ("から") +
                      std::to_string(kMaxCombatLoss) + SJ("まで）"));
      // The column comes first and the die row second: the third number of the first line goes to
      // table[2][1].
      table[k][l + 1] = v;
    }
  }
  // Reached only when every usable line has passed, so the text and the table change together.
  CRTLines = std::move(lines);
  std::memcpy(CombatResultsTable, table, sizeof table);
  return true;
}

// InitialiseGameState does not build HexMask, so this needs its own call.
void BuildHexMask(const plat::TBitmap& hexShape) { BuildMaskGrid(hexShape, HexMask, 60, 60); }
