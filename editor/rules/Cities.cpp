/*
 * Keeps the city records, the texts of the two grids and the owner bit of the map's city chips in
 * step. A new city lives only as text in row 1 of the dialog's grid until the dialog is accepted;
 * then AddCity turns it into a record. Edits in the main grid go the other way round: the record
 * changes first and ShowCityRow writes the row from it. Both paths depend on cities filling the
 * slots from 1 up to NextCityIndex - 1 without gaps.
 */
#include "editor/rules/Cities.h"

#include <algorithm>
#include <optional>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Pickers.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"

namespace tessary {
namespace {

enum : int { cSide = 1, cName, cX, cY, cDurability, cStrength, cValue };

bool IsCityChip(int t) { return t >= 8 && t <= 13; }
// One past the last city slot, not the number of cities. The clamp keeps loops inside the store
// whatever NextCityIndex holds: 0 gives 1 (no city), 60 gives 51 (slots 1 to 50).
int CityCount() { return std::clamp(NextCityIndex, 1, LastCitySlot + 1); }
bool IsCity(int r) { return r >= 1 && r < CityCount(); }

// The first city on the hex other than slot except, else -1.
int OtherCityAt(int X, int Y, int except) {
  for (int r = 1; r < CityCount(); ++r)
    if (r != except && Cities[r].X == X && Cities[r].Y == Y) return r;
  return -1;
}

const std::string& CityOnCityText() { return SJ("このヘックスにはすでに都市があります。"); }

} // namespace

void ApplyOwnerBit(int X, int Y, int side) {
  if (!OnMapHex(X, Y)) return;
  std::int32_t& t = HexMap[X][Y].Terrain;
  // The chips pair up as 8/9, 10/11 and 12/13, so changing the lowest bit never leaves the city
  // range: 10 with side 1 becomes 11, and 11 with side 0 becomes 10.
  if (IsCityChip(t)) t = (t & ~1) | (side == 1 ? 1 : 0);
}

// Leaves the X and Y cells of row 1 alone, so Form9ShowForHex can fill them before calling this.
void Form9FormShow() {
  TGridCells& g = Controls.NewCityGrid;
  static const char* const titles[] = {"", "自軍敵軍", "都市名", "X", "Y", "耐久力", "攻撃力", "価値"};
  for (int c = 1; c <= cValue; ++c) g.Cells(c, 0) = plat::EncodeCP932(titles[c]);
  g.Cells(cSide, 1) = SideCellText(0);
  g.Cells(cName, 1) = SJ("ベルリン");
  g.Cells(cDurability, 1) = "10";
  g.Cells(cStrength, 1) = "10";
  g.Cells(cValue, 1) = "50";
}

void Form9StringGrid2SelectCell(int ACol, int ARow) {
  if (ARow != 1) return;
  std::string& cell = Controls.NewCityGrid.Cells(ACol, 1);
  TEditorUi& ui = EditorUi();
  auto pickInt = [&](int max) {
    if (const std::optional<int> v = PickInt(max, TextToInt(cell, -1))) cell = IntText(*v);
  };
  switch (ACol) {
    case cSide:
      if (const auto v = PickSide(cell)) cell = SideCellText(SideOfCellText(*v));
      break;
    case cName:
      if (const auto v = AskText()) cell = std::string(plat::CutCP932(*v, 20));
      break;
    case cX:
    case cY: pickInt(MapSize - 1); break;
    case cDurability:
    case cStrength: pickInt(20); break;
    case cValue: pickInt(100); break;
    default: return;
  }
  ui.ControlsChanged();
}

bool Form9ShowForHex(int X, int Y) {
  // NextCityIndex below 1 is tested by itself because CityCount would raise it to 1, while the new
  // city takes NextCityIndex unclamped as its slot.
  if (CityCount() > LastCitySlot || NextCityIndex < 1) {
    ShowErrorNotice(SJ("都市は50までです。これ以上置けません。"));
    return false;
  }
  TGridCells& g = Controls.NewCityGrid;
  g.Cells(cX, 1) = IntText(X);
  g.Cells(cY, 1) = IntText(Y);
  Form9FormShow();
  EditorUi().ControlsChanged();
  if (!EditorUi().ShowNewCityDialog()) return false;
  if (g.Cells(cName, 1).empty()) return false;
  // The position is read back from the grid, since it may have been changed in the dialog. An
  // off-map position skips the occupancy test and is refused by AddCity.
  const int cx = TextToInt(g.Cells(cX, 1), -1), cy = TextToInt(g.Cells(cY, 1), -1);
  if (OnMapHex(cx, cy) && OtherCityAt(cx, cy, -1) != -1) {
    ShowErrorNotice(CityOnCityText());
    return false;
  }
  // Kept because AddCity raises NextCityIndex, and the new record is still needed afterwards.
  const int slot = NextCityIndex;
  if (!AddCity(slot, g.Cells(cName, 1), g.Cells(cSide, 1), cx, cy, TextToInt(g.Cells(cDurability, 1)),
               TextToInt(g.Cells(cStrength, 1)), TextToInt(g.Cells(cValue, 1))))
    return false;
  // The chip painted goes to the city's own hex, with the city's owner bit.
  if (IsCityChip(SelectedChip)) {
    // This overwrites the terrain that AddCity has already given its owner bit, so the bit is set
    // again: chip 8 for a city of side 1 ends as 9.
    HexMap[cx][cy].Terrain = SelectedChip;
    ApplyOwnerBit(cx, cy, Cities[slot].Side);
  }
  ShowCityRow(slot);
  EditorUi().ControlsChanged();
  return true;
}

bool AddCity(int Index, const std::string& Name, const std::string& SideText, int X, int Y, int Durability,
             int Strength, int Value) {
  if (Index < 1 || Index > LastCitySlot) {
    ShowErrorNotice(SJ("都市は50までです。これ以上置けません。"));
    return false;
  }
  if (!OnMapHex(X, Y)) {
    ShowErrorNotice(SJ("都市の位置が地図の外です。"));
    return false;
  }
  // Both refusals come before this point, so a failed call changes neither the record, the map nor
  // NextCityIndex.
  TCityRecord& c = Cities[Index];
  c.Side = SideOfCellText(SideText);
  c.Name.Assign(Name);
  c.X = X;
  c.Y = Y;
  c.Value = Value;
  c.Durability = c.MaxDurability = Durability;
  c.Strength = c.MaxStrength = Strength;
  ApplyOwnerBit(X, Y, c.Side);
  ++NextCityIndex;
  return true;
}

void ShowCityRow(int r) {
  TGridCells& g = Controls.CityGrid;
  if (r < 1 || r >= g.RowCount) return;
  // Cleared before the city test, so a row whose slot holds no city ends up empty. Row 0 with the
  // titles is never reached.
  for (int c = 1; c < g.ColCount; ++c) g.Cells(c, r).clear();
  if (!IsCity(r)) return;
  const TCityRecord& c = Cities[r];
  g.Cells(cSide, r) = SideCellText(c.Side);
  g.Cells(cName, r) = c.Name.Str();
  g.Cells(cX, r) = IntText(c.X);
  g.Cells(cY, r) = IntText(c.Y);
  g.Cells(cDurability, r) = IntText(c.Durability);
  g.Cells(cStrength, r) = IntText(c.Strength);
  g.Cells(cValue, r) = IntText(c.Value);
}

void Form1StringGrid2SelectCell(int ACol, int ARow) {
  if (!IsCity(ARow)) return;
  TCityRecord& c = Cities[ARow];
  const std::string cell = Controls.CityGrid.Cells(ACol, ARow);
  TEditorUi& ui = EditorUi();
  auto pickInt = [&](int max) { return PickInt(max, TextToInt(cell, -1)); };
  switch (ACol) {
    case cSide:
      if (const auto v = PickSide(cell)) {
        c.Side = SideOfCellText(*v);
        ApplyOwnerBit(c.X, c.Y, c.Side);
      }
      break;
    case cName:
      if (const auto v = AskText()) c.Name.Assign(*v);
      break;
    case cX:
    case cY:
      if (const auto v = pickInt(MapSize - 1)) {
        // One coordinate comes from the choice and the other from the record. The city's own slot
        // is left out of the search, so choosing its present position again is not refused.
        const int nx = ACol == cX ? *v : c.X, ny = ACol == cY ? *v : c.Y;
        if (OtherCityAt(nx, ny, ARow) != -1)
          ShowErrorNotice(CityOnCityText());
        else
          (ACol == cX ? c.X : c.Y) = *v;
      }
      break;
    case cDurability:
      // Current and maximum value are set together, so an edited city stands at full durability;
      // strength works the same way.
      if (const auto v = pickInt(20)) c.Durability = c.MaxDurability = *v;
      break;
    case cStrength:
      if (const auto v = pickInt(20)) c.Strength = c.MaxStrength = *v;
      break;
    case cValue:
      if (const auto v = pickInt(100)) c.Value = *v;
      break;
    default: return;
  }
  // Also reached after a cancelled or refused choice, where it rewrites the row from the unchanged
  // record.
  ShowCityRow(ARow);
  ui.ControlsChanged();
}

void FillCityGrid() {
  // ShowCityRow does not notify the window itself, so one ControlsChanged after the loop covers
  // the whole grid.
  for (int r = 1; r < Controls.CityGrid.RowCount; ++r) ShowCityRow(r);
  EditorUi().ControlsChanged();
}

} // namespace tessary
