#pragma once
// Units: the new-unit dialog TForm8, the HQ chooser TForm7, the unit grid of the main window,
// command links and unit pictures.
//
// Every text here is CP932. The unit grid (Controls.UnitGrid, row r = slot r) and the dialog's
// grid (Controls.NewUnitGrid, row 1) use the columns 1..16 below; the unit grid always shows the
// stored values of the slots that hold a unit and nothing in its other rows.
//   1 攻勢防御 (side)  2 X  3 Y  4 登場ターン  5 所属軍  6 部隊名  7 行動ポイント  8 階級
//   9 編成時部隊名 (the HQ's name)  10 攻撃指揮  11 編成値  12 士気  13 耐久力  14 攻撃力
//   15 移動前画像  16 移動後画像
#include <string>
#include <string_view>
#include "platform/core/Bitmap.h"

namespace tessary {

// The last slot a unit can take: the scenario file carries slots 0..140 and slot 0 is never a unit.
constexpr int LastUnitSlot = 140;
// The longest stored picture name the editor makes.
constexpr int MaxPictureName = 100;
// The bytes a unit's picture name holds.
constexpr int UnitPictureCapacity = 50;

// What the new-unit dialog hands to AddUnit: the values of its columns, read from row 1.
struct TNewUnit {
  std::string SideText;       // 1: "OFFENSE" is side 1, anything else side 0
  int X = 0, Y = 0;           // 2, 3
  int ArrivalTurn = 0;        // 4
  std::string ArmyName;       // 5
  std::string CommanderName;  // 6
  int ActionAllowance = 0;    // 7
  int Rank = 0;               // 8, as its number
  int HQ = -1;                // 9: the slot of the commander chosen, -1 for none
  int CombatModifier = 0;     // 10
  int Leadership = 0;         // 11
  int Morale = 0;             // 12
  int Steps = 0;              // 13: MaxSteps and Steps
  int Strength = 0;           // 14: MaxStrength and Strength
  std::string ReadyPicture;   // 15
  std::string MovedPicture;   // 16
};

// The slot of the commander chosen in the open new-unit dialog (column 9), -1 for none.
extern int NewUnitHQ;

// TForm8's showing: the column titles into row 0 and the defaults into row 1 of columns 1 and
// 4..16 (column 9 empty, no commander), so every new unit starts from the defaults. Called by
// Form8ShowForHex before the dialog is shown; the window does not call it again.
void Form8FormShow();
// A cell of the dialog's row 1 selected (by click or key) while the dialog is open: the column's
// picker opens on the cell's value, and a choice replaces the cell's text. Columns 2 and 3 (the
// clicked hex) have no picker. Column 9 offers the commanders on the map of the dialog's own side;
// a side changed in column 1 drops the commander chosen. Picture columns take a chosen file only
// when it loads (see PickUnitPicture).
void Form8StringGrid1SelectCell(int ACol, int ARow);
// The new-unit dialog for hex (X, Y) (the unit-placement click; a hex off the map does nothing). Past slot 140 a notice refuses
// the unit and no dialog opens. The unit is added only when the dialog is closed with 決定
// (EditorUi().ShowNewUnitDialog() true; the window routes cell selections to
// Form8StringGrid1SelectCell meanwhile); then its grid row shows it, NextUnitIndex grows and
// StartUnitCount is recounted. True when a unit was added. The map is not redrawn here.
bool Form8ShowForHex(int X, int Y);

// Fills slot Index with the unit: the columns' fields, the constant start values, OnMap from the
// arrival turn, side 1's posture and reinforcement range, the link to the commander in slot
// unit.HQ (the unit then stands on its hex) and the icons of both pictures. Both pictures are
// loaded before anything is written: when one fails, a notice names it and nothing changes.
// Refused with a notice as well: a slot outside 1..140, a commander that is no unit, is of the
// other side or already has 21 subordinates. True when the unit was added.
bool AddUnit(int Index, const TNewUnit& unit);

// The slot of the first unit of slots 1..140 (ArrivalTurn 0 or more) whose CommanderName equals
// the name byte for byte, or -1 when none does.
int FindUnitByName(std::string_view Name);

// TForm7 for the new-unit dialog: the commanders (Rank above 0) of the side on the map (OnMap 1),
// slots 1..140 in order. The chosen line's slot, or -1 (CANCEL, the close box, or no candidate,
// when the window is not shown).
int ChooseHQUnit(int side);
// TForm7 for the unit grid's row Row: the commanders of the unit's own side in the rows above it.
// The chosen line's slot, or -1.
int ChooseHQRow(int Row);

// Links slot unit to the commander in slot hq: off its previous commander's list, onto hq's (once),
// Superior := hq and the unit onto hq's hex. A commander with 21 subordinates takes no more: a
// notice, and nothing changes. True when linked.
bool LinkToCommander(int unit, int hq);

// The stored picture name of a chosen picture file (a path of the local file system). The path
// becomes CP932 with "\" separators. A file inside BaseDir is named by its path from BaseDir
// ("\image\units\a.bmp"); another file by its last folder and its name ("C:\a\image\x.bmp" gives
// "\image\x.bmp"). Empty when no name can be made: fewer than two separators, a name CP932 cannot
// write, a name longer than 100 bytes, or one that would leave BaseDir; why (when given) then says
// which (CP932).
std::string RelativePictureName(std::string_view fileName, std::string* why = nullptr);

// The check of every picture pick: the stored name R (from RelativePictureName) is kept only when
// it is not empty, fits the field's capacity and BaseDir + R loads into picture. Otherwise a
// notice says why, picture is unchanged and the result is empty (the caller keeps the old name).
std::string PickStoredPicture(const std::string& R, int capacity, plat::TBitmap& picture);

// The unit grid of the main window (StringGrid1). A selected cell of a row that holds a unit
// (1 .. NextUnitIndex-1, ArrivalTurn 0 or more) opens the column's picker on the cell's value; a
// choice is written into the slot at once and the row shows the stored values again. Column 9
// links the unit to the chosen commander; 15 and 16 take a picture file with its icon. A side or
// an arrival turn changed recounts StartUnitCount.
void Form1StringGrid1SelectCell(int ACol, int ARow);
// Bound and doing nothing: the grid's cells cannot be typed into.
void StringGrid1KeyPress();
void StringGrid1SetEditText();

// Slot s's row of the unit grid from its record (a slot without a unit: an empty row).
void ShowUnitRow(int s);
// After a load: the rows 1..140 of the grid that show DEFENSE counted (the grid before the fill) in
// a message box, every slot 1..140 with ArrivalTurn 0 or more listed, every other row cleared,
// StartUnitCount recounted.
void FillUnitGrid();
// The unit-grid rows 1..140 whose column 1 reads "DEFENSE", shown in a message box
// "MAX_DEFENSE1 <count>"; returns the count.
int CountDefenseRows();
// StartUnitCount[side] := the units of slots 1..140 with OnMap 1 of that side.
void RecountStartUnits();

} // namespace tessary
