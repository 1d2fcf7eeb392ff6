/*
 * Turns clicks in the new-unit dialog and the main window's unit grid into unit records, and
 * writes those records back into the grid as text. A new unit goes from Form8ShowForHex through
 * the dialog's text cells into a TNewUnit, then AddUnit checks it and fills the slot, while a grid
 * click writes straight into the record. Both ways share the Units array, the pickers, the picture
 * loading and LinkToCommander, which keeps a unit's Superior and its commander's Subordinates list
 * in step. Checks that can refuse run before the writes they guard, so a refusal leaves the
 * records as they were. StartUnitCount is derived from OnMap and Side and has to be recounted
 * after either changes.
 */
#include "editor/rules/Units.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Pickers.h"
#include "editor/rules/Pictures.h"
#include "model/Corps.h"
#include "platform/core/Text.h"

namespace tessary {

// Kept beside the text of column 9 because a name need not be unique among units. It counts only
// while that cell holds text, see Form8ShowForHex.
int NewUnitHQ = -1;

namespace {

namespace fs = std::filesystem;

// Column numbers shared by the dialog and the unit grid.
enum : int {
  // Starts at 1 because column 0 holds the row labels. The order is that of the title arrays, so
  // moving an entry here means moving its title too.
  cSide = 1, cX, cY, cArrival, cArmy, cCommander, cAllowance, cRank, cHQ, cCombat, cLeadership, cMorale,
  cSteps, cStrength, cReady, cMoved
};

const std::string& RankName(int r) { return RankNames[r]; }

// A rank outside 0..2 is shown as its number instead of indexing past the three names. RankOf does
// not read such a text back: "7" becomes rank 0.
std::string RankText(int rank) { return rank >= 0 && rank <= 2 ? RankName(rank) : std::to_string(rank); }
int RankOf(const std::string& text) {
  for (int r = 0; r < 3; ++r)
    if (text == RankName(r)) return r;
  return 0;
}

// ArrivalTurn -1 is the mark of an empty slot, as ClearUnits writes it. A unit that arrives on
// turn 5 counts here although its OnMap is still 0.
bool IsUnit(int s) { return IsRealUnitSlot(s) && Units[s].ArrivalTurn >= 0; }

// Declared ahead of its definition because StrictCP932 below already calls it.
std::vector<std::size_t> Separators(std::string_view name);

// A name with "\" separators (UTF-8) as CP932, or nothing when a character has no CP932 form or
// becomes a separator of its own (U+00A5 is written as 0x5C).
std::optional<std::string> StrictCP932(std::string_view utf8) {
  std::optional<std::string> cp932 = plat::EncodeCP932Strict(utf8);
  // Both counts must agree, or the conversion has made a separator. "\a¥b" has one "\" in UTF-8,
  // but its CP932 form has two bytes that read as separators, so the name is refused.
  if (cp932 && Separators(*cp932).size() != static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\\')))
    return std::nullopt;
  return cp932;
}

// Byte positions of the separators of a CP932 name: every "\" that is not the second byte of a
// double-byte character.
std::vector<std::size_t> Separators(std::string_view name) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The second byte of a double-byte character may itself be 0x5C, as in 表 (0x95 0x5C), so it is
    // stepped over unread. A lead byte at the very end just ends the loop.
    if (plat::IsDBCSLeadByte(static_cast<unsigned char>(name[i]))) {
      ++i;
      continue;
    }
    if (name[i] == '\\') at.push_back(i);
  }
  return at;
}

// True when a component of the CP932 name between separators is "..".
bool LeavesBase(std::string_view name) {
  const std::vector<std::size_t> seps = Separators(name);
  std::size_t from = 0;
  // One pass more than there are separators, since n separators bound n + 1 components.
  // "\..\a.bmp" is taken apart into an empty text, ".." and "a.bmp", and the second one gives
  // true.
  for (std::size_t k = 0; k <= seps.size(); ++k) {
    const std::size_t to = k < seps.size() ? seps[k] : name.size();
    if (name.substr(from, to - from) == "..") return true;
    // After a separator in the last byte, from equals the size, which substr still accepts and
    // answers with an empty text.
    from = to + 1;
  }
  return false;
}

// The path from BaseDir to the file as "\a\b.bmp" (UTF-8), or nothing when it lies outside.
std::optional<std::string> PathFromBase(const fs::path& file) {
  // BaseDir is empty when FormCreate could not read the current folder. No file counts as inside
  // it then.
  if (BaseDir.empty()) return std::nullopt;
  std::error_code ec;
  auto inside = [](const fs::path& base, const fs::path& f) -> std::optional<std::string> {
    const fs::path rel = f.lexically_relative(base);
    // An empty result means the two paths have no relative form, and "." means the file is the
    // base folder itself. Neither gives a name.
    if (rel.empty() || rel == ".") return std::nullopt;
    std::string out;
    for (const fs::path& part : rel) {
      if (part == "..") return std::nullopt;
      if (part.empty() || part == ".") continue;
      out += "\\" + part.string();
    }
    if (out.empty()) return std::nullopt;
    return out;
  };
  fs::path base = fs::absolute(BaseDir, ec).lexically_normal();
  if (!base.has_filename()) base = base.parent_path();  // "/a/b/" is the folder b
  const fs::path f = fs::absolute(file, ec).lexically_normal();
  // The paths are compared as written first, so a file reached through a link below the base keeps
  // the folder names the author sees. Links are resolved only when that comparison finds the file
  // outside.
  if (auto r = inside(base, f)) return r;
  // The same folders reached through links.
  const fs::path cbase = fs::weakly_canonical(base, ec);
  if (ec) return std::nullopt;
  const fs::path cf = fs::weakly_canonical(f, ec);
  if (ec) return std::nullopt;
  return inside(cbase, cf);
}

void ShowMessageCut(const std::string& cp932, std::size_t bytes) {
  EditorUi().ShowMessage(std::string(plat::CutCP932(cp932, bytes)));
}

// Removes the unit from the counted list of slot hq.
void RemoveFromList(int hq, int unit) {
  // A unit without a commander has Superior -1, which ends here, so callers can pass Superior
  // unchecked.
  if (!IsUnitSlot(hq)) return;
  TUnitRecord& h = Units[hq];
  // The list is closed up in place: kept never passes k, so no entry is overwritten before it is
  // read. Taking 7 out of 5, 7, 9 leaves 5, 9, -1 and a count of 2. A unit listed twice loses both
  // entries.
  int n = SubordinateSlots(h), kept = 0;
  for (int k = 0; k < n; ++k)
    if (h.Subordinates[k] != unit) h.Subordinates[kept++] = h.Subordinates[k];
  for (int k = kept; k < n; ++k) h.Subordinates[k] = -1;
  h.SubordinateCount = kept;
}

// Indexes Units without a check, so hq must be a valid slot. CanCommand tests it first, and the
// loop in LinkToCommander stays within 1..140.
bool Listed(int hq, int unit) {
  const TUnitRecord& h = Units[hq];
  for (int k = 0; k < SubordinateSlots(h); ++k)
    if (h.Subordinates[k] == unit) return true;
  return false;
}

// Checks that slot hq can take the unit of the side as a subordinate; a notice says why not.
bool CanCommand(int hq, int side, int unit) {
  // This test has to come first, because the later ones read Units[hq]. Nothing is read from the
  // unit's own record, which lets AddUnit ask before the slot is filled.
  if (!IsUnit(hq) || hq == unit) {
    ShowErrorNotice(SJ("司令部がユニットではありません。"));
    return false;
  }
  if (Units[hq].Side != side) {
    ShowErrorNotice(SJ("他の陣営の司令部には編成できません。"));
    return false;
  }
  // A full commander still accepts a unit already on its list, since linking it again adds no
  // entry.
  if (!Listed(hq, unit) && SubordinateSlots(Units[hq]) >= MaxSubordinates) {
    ShowErrorNotice(SJ("この司令部の配下は21部隊で一杯です。"));
    return false;
  }
  return true;
}

// The chooser over the candidates' slots; the chosen line's slot or -1.
int Choose(const std::vector<int>& slots) {
  if (slots.empty()) return -1;
  std::vector<std::string> names;
  names.reserve(slots.size());
  for (int s : slots) names.push_back(Units[s].CommanderName.Str());
  // The answer is a row of the list, not a name, so candidates with equal names stay distinct. A
  // row outside the list counts as no choice.
  const int row = EditorUi().ChooseHQ(names);
  return row >= 0 && row < static_cast<int>(slots.size()) ? slots[row] : -1;
}

// A picture file chosen in OpenDialog2 for column 15 or 16: the message boxes of the pick, then
// the stored name when it loads into the picture, else empty.
std::string PickUnitPicture(int col, plat::TBitmap& into) {
  const std::optional<std::string> file = EditorUi().AskUnitPictureFile();
  if (!file) return {};
  // The CP932 form serves the messages only. RelativePictureName gets the path as chosen, because
  // it has to open out the folders and do its own strict conversion.
  const std::string cp932File = plat::EncodeCP932(*file);
  if (col == cReady) ShowMessageCut(cp932File, MaxPictureName);
  std::string why;
  const std::string R = RelativePictureName(*file, &why);
  EditorUi().ShowMessage(R);
  if (R.empty()) {
    ShowErrorNotice(SJ("画像「") + cp932File + SJ("」は使えません（") + why + SJ("）"));
    return {};
  }
  return PickStoredPicture(R, UnitPictureCapacity, into);
}

} // namespace

std::string RelativePictureName(std::string_view fileName, std::string* why) {
  // Every refusal leaves through here, so an empty result comes with its reason whenever the
  // caller passed why.
  auto refuse = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::string();
  };
  if (why) why->clear();
  std::string name;
  // A path of this file system (no "\" in it, or a "/") may lie inside BaseDir: then its path from there.
  const bool local = fileName.find('/') != std::string_view::npos || fileName.find('\\') == std::string_view::npos;
  // "C:\a\x.bmp" has "\" and no "/", so it is not looked up below BaseDir and goes to the else
  // branch. So does a local path that PathFromBase finds outside.
  if (std::optional<std::string> rel = local ? PathFromBase(fs::path(std::string(fileName))) : std::nullopt) {
    const std::optional<std::string> cp = StrictCP932(*rel);
    if (!cp) return refuse(SJ("CP932で書けない文字があります"));
    name = *cp;
  } else {
    // A path of this file system is taken as its folders stand, ".." resolved.
    std::string slashes(fileName);
    // Only a path with "/" is made absolute and normalized. One written with "\" alone keeps its
    // ".." components, which LeavesBase looks for in the finished name.
    if (fileName.find('/') != std::string_view::npos) {
      std::error_code ec;
      slashes = fs::absolute(fs::path(slashes), ec).lexically_normal().string();
    }
    std::replace(slashes.begin(), slashes.end(), '/', '\\');
    const std::optional<std::string> cp = StrictCP932(slashes);
    if (!cp) return refuse(SJ("CP932で書けない文字があります"));
    // The last folder and the file's name: from the second separator met from the end.
    const std::vector<std::size_t> seps = Separators(*cp);
    if (seps.size() < 2) return refuse(SJ("フォルダがありません"));
    // In "C:\a\image\x.bmp" the separators stand at 2, 4 and 10. The second from the end is 4, so
    // the name starts there and reads "\image\x.bmp".
    name = cp->substr(seps[seps.size() - 2]);
  }
  // Measured in CP932 bytes, where a double-byte character counts as two.
  if (name.size() > MaxPictureName) return refuse(SJ("名前が100バイトを超えます"));
  // "C:\a\..\x.bmp" shortens to "\..\x.bmp", which would point above BaseDir once joined to it.
  if (LeavesBase(name)) return refuse(SJ("基準フォルダの外を指しています"));
  return name;
}

std::string PickStoredPicture(const std::string& R, int capacity, plat::TBitmap& picture) {
  if (R.empty()) {
    ShowErrorNotice(SJ("画像の名前が空です。"));
    return {};
  }
  // The capacity can be tighter than the limit in RelativePictureName: a name of 60 bytes is made
  // there, but refused here for a unit, whose field holds 50.
  if (static_cast<int>(R.size()) > capacity) {
    ShowErrorNotice(SJ("画像の名前「") + R + SJ("」が") + IntText(capacity) + SJ("バイトを超えます。"));
    return {};
  }
  const TRefusal loaded = LoadStoredPicture(R, picture);
  if (loaded.Refused()) {
    ShowErrorNotice(loaded.Reason + SJ("。"));
    return {};
  }
  return R;
}

// ---- TForm8 -------------------------------------------------------------------------------------

void Form8FormShow() {
  TGridCells& g = Controls.NewUnitGrid;
  static const char* const titles[] = {"",   "攻勢防御", "X",        "Y",    "登場ターン", "所属軍",
                                       "部隊名", "行動ポイント", "階級", "編成時部隊名", "攻撃指揮", "編成値",
                                       "士気", "耐久力",   "攻撃力",   "移動前画像", "移動後画像"};
  // The titles start with an empty entry, so that the index is the column number itself.
  for (int c = 1; c <= cMoved; ++c) g.Cells(c, 0) = plat::EncodeCP932(titles[c]);
  // Columns 2 and 3 are left alone here: Form8ShowForHex has already written the clicked hex into
  // them.
  g.Cells(cSide, 1) = SideCellText(0);
  g.Cells(cArrival, 1) = "0";
  g.Cells(cArmy, 1) = SJ("ドイツ軍");
  g.Cells(cCommander, 1) = SJ("第二装甲集団");
  g.Cells(cAllowance, 1) = "10";
  g.Cells(cRank, 1) = RankName(0);
  g.Cells(cHQ, 1).clear();
  g.Cells(cCombat, 1) = "2";
  g.Cells(cLeadership, 1) = "0";
  g.Cells(cMorale, 1) = "5";
  g.Cells(cSteps, 1) = "10";
  g.Cells(cStrength, 1) = "5";
  g.Cells(cReady, 1) = SJ("\\image\\ドイツ装甲.bmp");
  g.Cells(cMoved, 1) = SJ("\\image\\ドイツ装甲移動後.bmp");
  // Goes with the emptied column 9. Without it the slot chosen for the previous unit would linger.
  NewUnitHQ = -1;
}

void Form8StringGrid1SelectCell(int ACol, int ARow) {
  // Row 0 holds the titles, and row 1 is the only one with values.
  if (ARow != 1) return;
  std::string& cell = Controls.NewUnitGrid.Cells(ACol, 1);
  TEditorUi& ui = EditorUi();
  auto pickInt = [&](int max) {
    // A cell that holds no number opens the picker with -1. Without a choice the text stays as it
    // is.
    if (const std::optional<int> v = PickInt(max, TextToInt(cell, -1))) cell = IntText(*v);
  };
  switch (ACol) {
    case cSide:
      if (const auto v = PickSide(cell)) {
        // The sides are compared rather than the texts, so picking the same side again keeps the
        // commander.
        if (SideOfCellText(*v) != SideOfCellText(cell)) {  // the commander chosen belongs to the other side now
          NewUnitHQ = -1;
          Controls.NewUnitGrid.Cells(cHQ, 1).clear();
        }
        cell = SideCellText(SideOfCellText(*v));
      }
      break;
    case cArrival: pickInt(LastTurn); break;
    case cArmy:
    case cCommander:
      // Cut to 40 bytes already in the dialog, so the cell shows the shortened text before the
      // unit is added.
      if (const auto v = AskText()) cell = std::string(plat::CutCP932(*v, 40));
      break;
    case cAllowance: pickInt(15); break;
    case cRank:
      if (const auto v = PickRank(cell)) cell = RankText(RankOf(*v));
      break;
    case cHQ: {
      const int S = ChooseHQUnit(SideOfCellText(Controls.NewUnitGrid.Cells(cSide, 1)));
      // Leaving the chooser without a choice takes the commander away. In the main grid the same
      // answer leaves the link as it was.
      if (S < 0) {
        NewUnitHQ = -1;
        cell.clear();
      } else if (SubordinateSlots(Units[S]) >= MaxSubordinates) {
        ShowErrorNotice(SJ("この司令部の配下は21部隊で一杯です。"));
      } else {
        NewUnitHQ = S;
        cell = Units[S].CommanderName.Str();
      }
      break;
    }
    case cCombat: pickInt(5); break;
    case cLeadership: pickInt(10); break;
    case cMorale: pickInt(10); break;
    case cSteps: pickInt(20); break;
    case cStrength: pickInt(20); break;
    case cReady:
    case cMoved: {
      plat::TBitmap trial;  // the dialog touches no unit and no icon
      if (const std::string R = PickUnitPicture(ACol, trial); !R.empty()) cell = R;
      break;
    }
    default: return;  // 2, 3: the clicked hex; 17..19: no picker
  }
  ui.ControlsChanged();
}

bool Form8ShowForHex(int X, int Y) {
  if (X < 0 || X >= MapSize || Y < 0 || Y >= MapSize) return false;  // a click off the map places nothing
  if (NextUnitIndex < 1 || NextUnitIndex > LastUnitSlot) {
    ShowErrorNotice(SJ("ユニットは140部隊までです。これ以上置けません。"));
    return false;
  }
  TGridCells& g = Controls.NewUnitGrid;
  // The hex is written before the dialog opens and read back from the cells afterwards. The other
  // columns get their defaults from the call that follows.
  g.Cells(cX, 1) = IntText(X);
  g.Cells(cY, 1) = IntText(Y);
  Form8FormShow();
  EditorUi().ControlsChanged();
  if (!EditorUi().ShowNewUnitDialog()) return false;

  TNewUnit u;
  u.SideText = g.Cells(cSide, 1);
  u.X = TextToInt(g.Cells(cX, 1));
  u.Y = TextToInt(g.Cells(cY, 1));
  u.ArrivalTurn = TextToInt(g.Cells(cArrival, 1));
  u.ArmyName = g.Cells(cArmy, 1);
  u.CommanderName = g.Cells(cCommander, 1);
  u.ActionAllowance = TextToInt(g.Cells(cAllowance, 1));
  u.Rank = RankOf(g.Cells(cRank, 1));
  // The cell decides whether there is a commander, and NewUnitHQ says which slot it is.
  u.HQ = g.Cells(cHQ, 1).empty() ? -1 : NewUnitHQ;
  u.CombatModifier = TextToInt(g.Cells(cCombat, 1));
  u.Leadership = TextToInt(g.Cells(cLeadership, 1));
  u.Morale = TextToInt(g.Cells(cMorale, 1));
  u.Steps = TextToInt(g.Cells(cSteps, 1));
  u.Strength = TextToInt(g.Cells(cStrength, 1));
  u.ReadyPicture = g.Cells(cReady, 1);
  u.MovedPicture = g.Cells(cMoved, 1);
  const int slot = NextUnitIndex;
  // A refused unit leaves NextUnitIndex where it was, so the next attempt uses the same slot.
  if (!AddUnit(slot, u)) return false;
  ShowUnitRow(slot);
  ++NextUnitIndex;
  // Has to follow AddUnit, which sets the OnMap and Side that are counted.
  RecountStartUnits();
  EditorUi().ControlsChanged();
  return true;
}

bool AddUnit(int Index, const TNewUnit& in) {
  if (!IsRealUnitSlot(Index)) {
    ShowErrorNotice(SJ("ユニットは140部隊までです。これ以上置けません。"));
    return false;
  }
  const int side = SideOfCellText(in.SideText);
  // Asked before anything is written, because the result of LinkToCommander further down is not
  // looked at.
  if (in.HQ >= 0 && !CanCommand(in.HQ, side, Index)) return false;
  // Both pictures first: a unit whose picture cannot be shown is not placed.
  const std::string ready(plat::CutCP932(in.ReadyPicture, 50)), moved(plat::CutCP932(in.MovedPicture, 50));
  // Both load into local bitmaps, so when the second one fails, UnitPictureBitmap and the image
  // list have not been touched by the first.
  plat::TBitmap readyPicture, movedPicture;
  for (auto [name, picture, which] : {std::tuple{&ready, &readyPicture, "移動前画像"},
                                      std::tuple{&moved, &movedPicture, "移動後画像"}}) {
    // A unit may go without a picture: an empty name is not loaded and gets no icon below.
    if (name->empty()) continue;
    const TRefusal loaded = LoadStoredPicture(*name, *picture);
    if (loaded.Refused()) {
      ShowErrorNotice(plat::EncodeCP932(which) + SJ("：") + loaded.Reason + SJ("。ユニットは置かれませんでした。"));
      return false;
    }
  }

  TUnitRecord& u = Units[Index];
  u.Side = static_cast<std::uint8_t>(side);
  u.X = static_cast<std::uint8_t>(in.X);
  u.Y = static_cast<std::uint8_t>(in.Y);
  u.ArrivalTurn = in.ArrivalTurn;
  u.ArmyName.Assign(in.ArmyName);
  u.CommanderName.Assign(in.CommanderName);
  u.ActionAllowance = in.ActionAllowance;
  u.Rank = in.Rank;
  u.CombatModifier = in.CombatModifier;
  u.Leadership = in.Leadership;
  u.Morale = in.Morale;
  u.MaxSteps = u.Steps = in.Steps;
  u.MaxStrength = u.Strength = in.Strength;
  u.ReadyPicture.Assign(ready);
  u.MovedPicture.Assign(moved);

  u.InOrder = 1;
  u.Fortified = 0;
  u.UnitType = 0;
  u.ActionPoints = 4;
  u.ActionPointsMax = 4;
  u.Supplied = 1;
  u.CanMove = 1;
  u.UnitSpare1 = 0;
  u.UnitSpare2 = 0;
  u.UnitSpare3 = 2;
  u.UnitSpare4 = 0;
  u.UnitSpare5 = 80;
  u.UnitSpare6 = 1;
  u.UnitSpare7 = 0;
  u.UnitSpare8 = 0;
  // Arrival turn 0 puts the unit on the map from the start. With 3 it waits with OnMap 0.
  u.OnMap = in.ArrivalTurn <= 0 ? 1 : 0;
  // For side 0 both fields keep what the slot already holds.
  if (side == 1) {
    u.Posture = 1;
    u.ReinforceRange = 3;
  }
  // Cleared before linking, because LinkToCommander takes the unit off the list of whatever
  // Superior names.
  u.Superior = -1;
  // Runs after Side is set, since the link compares the sides. It also replaces the clicked X and
  // Y with the commander's hex.
  if (in.HQ >= 0) LinkToCommander(Index, in.HQ);

  if (!ready.empty()) {
    // Nothing can refuse the unit any more at this point, so the image list only grows for a unit
    // that is really placed.
    UnitPictureBitmap = readyPicture;
    u.ReadyIcon = ImageList1.Add(UnitPictureBitmap);
  }
  if (!moved.empty()) {
    UnitPictureBitmap = movedPicture;
    u.MovedIcon = ImageList1.Add(UnitPictureBitmap);
  }
  return true;
}

int FindUnitByName(std::string_view Name) {
  for (int s = 1; s <= LastUnitSlot; ++s)
    if (IsUnit(s) && Units[s].CommanderName.View() == Name) return s;
  return -1;
}

// ---- TForm7 -------------------------------------------------------------------------------------

int ChooseHQUnit(int side) {
  // A commander still waiting with OnMap 0 is not offered here, while ChooseHQRow does not look at
  // OnMap.
  std::vector<int> slots;
  for (int s = 1; s <= LastUnitSlot; ++s)
    if (IsUnit(s) && Units[s].OnMap == 1 && Units[s].Rank > 0 && Units[s].Side == side) slots.push_back(s);
  return Choose(slots);
}

int ChooseHQRow(int Row) {
  std::vector<int> slots;
  if (!IsUnit(Row)) return -1;
  // Stops below the unit's own row, so a link made through the grid points to a lower slot. Row 5
  // can choose among slots 1..4, and row 1 has no candidate and gets -1.
  for (int s = 1; s < Row; ++s)
    if (IsUnit(s) && Units[s].Side == Units[Row].Side && (Units[s].Rank == 1 || Units[s].Rank == 2)) slots.push_back(s);
  return Choose(slots);
}

bool LinkToCommander(int unit, int hq) {
  // All refusals come before the first change, so a failed link leaves the old commander's list
  // intact.
  if (!IsRealUnitSlot(unit) || !CanCommand(hq, Units[unit].Side, unit)) return false;
  TUnitRecord& u = Units[unit];
  // Skipped when the commander stays the same, so the unit keeps its place in the list.
  if (u.Superior != hq) RemoveFromList(u.Superior, unit);
  // A list that names the unit without it being linked there (an older file) keeps one entry.
  for (int s = 1; s <= LastUnitSlot; ++s)
    if (s != hq && Listed(s, unit)) RemoveFromList(s, unit);
  TUnitRecord& h = Units[hq];
  if (!Listed(hq, unit)) {
    // n is the first free entry, and CanCommand has made sure it lies below MaxSubordinates. With
    // three subordinates the unit goes to index 3 and the count becomes 4.
    const int n = SubordinateSlots(h);
    h.Subordinates[n] = unit;
    h.SubordinateCount = n + 1;
  }
  u.Superior = hq;
  u.X = h.X;
  u.Y = h.Y;
  return true;
}

// ---- the unit grid ------------------------------------------------------------------------------

void ShowUnitRow(int s) {
  TGridCells& g = Controls.UnitGrid;
  if (s < 1 || s >= g.RowCount) return;
  // Cleared before the test for a unit, so that an emptied slot leaves no old text and a unit
  // without a commander has an empty column 9. Column 0 keeps its row label.
  for (int c = 1; c < g.ColCount; ++c) g.Cells(c, s).clear();
  if (!IsUnit(s)) return;
  const TUnitRecord& u = Units[s];
  g.Cells(cSide, s) = SideCellText(u.Side);
  g.Cells(cX, s) = IntText(u.X);
  g.Cells(cY, s) = IntText(u.Y);
  g.Cells(cArrival, s) = IntText(u.ArrivalTurn);
  g.Cells(cArmy, s) = u.ArmyName.Str();
  g.Cells(cCommander, s) = u.CommanderName.Str();
  g.Cells(cAllowance, s) = IntText(u.ActionAllowance);
  g.Cells(cRank, s) = RankText(u.Rank);
  // The name is read from the commander's record each time, so a renamed commander shows up here
  // only when this row is written again.
  if (IsUnitSlot(u.Superior)) g.Cells(cHQ, s) = Units[u.Superior].CommanderName.Str();
  g.Cells(cCombat, s) = IntText(u.CombatModifier);
  g.Cells(cLeadership, s) = IntText(u.Leadership);
  g.Cells(cMorale, s) = IntText(u.Morale);
  g.Cells(cSteps, s) = IntText(u.Steps);
  g.Cells(cStrength, s) = IntText(u.MaxStrength);
  g.Cells(cReady, s) = u.ReadyPicture.Str();
  g.Cells(cMoved, s) = u.MovedPicture.Str();
}

void Form1StringGrid1SelectCell(int ACol, int ARow) {
  if (ARow < 1 || ARow >= NextUnitIndex || !IsUnit(ARow)) return;
  TUnitRecord& u = Units[ARow];
  // The pickers start from the text on display. Choices go into the record, and the cell follows
  // when the rows are rewritten at the end.
  const std::string cell = Controls.UnitGrid.Cells(ACol, ARow);
  TEditorUi& ui = EditorUi();
  auto pickInt = [&](int max) { return PickInt(max, TextToInt(cell, -1)); };
  bool recount = false;
  switch (ACol) {
    case cSide:
      if (const auto v = PickSide(cell)) {
        u.Side = static_cast<std::uint8_t>(SideOfCellText(*v));
        recount = true;
      }
      break;
    case cX:
      if (const auto v = pickInt(29)) u.X = static_cast<std::uint8_t>(*v);
      break;
    case cY:
      if (const auto v = pickInt(29)) u.Y = static_cast<std::uint8_t>(*v);
      break;
    case cArrival:
      if (const auto v = pickInt(LastTurn)) {
        u.ArrivalTurn = *v;
        // The same rule as in AddUnit. OnMap has to move with the arrival turn, because
        // RecountStartUnits looks at OnMap alone.
        u.OnMap = *v <= 0 ? 1 : 0;
        recount = true;
      }
      break;
    case cArmy:
      if (const auto v = AskText()) u.ArmyName.Assign(*v);
      break;
    case cCommander:
      if (const auto v = AskText()) u.CommanderName.Assign(*v);
      break;
    case cAllowance:
      if (const auto v = pickInt(15)) u.ActionAllowance = *v;
      break;
    case cRank:
      if (const auto v = PickRank(cell)) u.Rank = RankOf(*v);
      break;
    case cHQ:
      // The link also moves the unit onto the commander's hex, so X and Y of this row can change
      // too.
      if (const int S = ChooseHQRow(ARow); S >= 0) LinkToCommander(ARow, S);
      break;
    case cCombat:
      if (const auto v = pickInt(5)) u.CombatModifier = *v;
      break;
    case cLeadership:
      if (const auto v = pickInt(10)) u.Leadership = *v;
      break;
    case cMorale:
      if (const auto v = pickInt(10)) u.Morale = *v;
      break;
    case cSteps:
      if (const auto v = pickInt(20)) u.MaxSteps = u.Steps = *v;
      break;
    case cStrength:
      if (const auto v = pickInt(20)) u.MaxStrength = u.Strength = *v;
      break;
    case cReady:
    case cMoved: {
      const std::string R = PickUnitPicture(ACol, UnitPictureBitmap);
      if (R.empty()) break;  // the old name and icon stay
      // Reached only once the picture has loaded, so the name and the icon index change together.
      const int icon = ImageList1.Add(UnitPictureBitmap);
      if (ACol == cReady) {
        u.ReadyPicture.Assign(R);
        u.ReadyIcon = icon;
      } else {
        u.MovedPicture.Assign(R);
        u.MovedIcon = icon;
      }
      break;
    }
    default: return;  // 17..19: no picker
  }
  // Waits until the switch is done, because the count reads the Side and OnMap just written.
  if (recount) RecountStartUnits();
  // Other rows show this unit too (as their commander's name): every row again.
  for (int s = 1; s < Controls.UnitGrid.RowCount; ++s) ShowUnitRow(s);
  ui.ControlsChanged();
}

void StringGrid1KeyPress() {}
void StringGrid1SetEditText() {}

int CountDefenseRows() {
  // Counts the texts in the grid, not the records, so the result depends on when the grid was last
  // filled.
  int count = 0;
  for (int r = 1; r <= LastUnitSlot; ++r)
    if (Controls.UnitGrid.Cells(cSide, r) == SideCellText(0)) ++count;
  EditorUi().ShowMessage(SJ("MAX_DEFENSE1 ") + IntText(count));
  return count;
}

void FillUnitGrid() {
  // Must stay ahead of the loop: it reports the grid as it was before this fill, and the loop
  // overwrites those texts.
  CountDefenseRows();
  for (int s = 1; s < Controls.UnitGrid.RowCount; ++s) ShowUnitRow(s);
  RecountStartUnits();
  EditorUi().ControlsChanged();
}

void RecountStartUnits() {
  // Counted afresh from zero, so calling it more than once does no harm. The test for Side <= 1
  // keeps the index within the two counters.
  StartUnitCount[0] = StartUnitCount[1] = 0;
  for (int s = 1; s <= LastUnitSlot; ++s)
    if (Units[s].OnMap == 1 && Units[s].Side <= 1) ++StartUnitCount[Units[s].Side];
}

} // namespace tessary
