/*
 * Keeps the scenario settings in step with the edits and combo boxes that show them. A picked or
 * loaded value goes out through SetEditText, which sets the text and then parses it back into the
 * variable for the edits that ChangeTarget lists; the change events store through the same
 * StoreEditValue. Edits outside that list only display, so their click handlers write the variable
 * themselves. Combo boxes bypass the text and store the item index directly.
 */
#include "editor/rules/Settings.h"

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Pickers.h"

namespace tessary {

namespace {

// The settings whose edit stores its text on every change, by edit number.
std::int32_t* ChangeTarget(int n) {
  switch (n) {
    case 1: return &ObjectiveHex.X;
    case 2: return &ObjectiveHex.Y;
    case 3: return &OutOfSupplyLoss;
    case 6: return &LastTurn;
    case 7: return &FrontLine;
    case 8: return &SupplySource[0].X;
    case 9: return &SupplySource[0].Y;
    case 10: return &SupplySource[1].X;
    case 11: return &SupplySource[1].Y;
    case 12: return &SupplyIgnoreTurns;
    // Edits 4, 5, 13 and 14 land here: their values are stored by the click handlers, not from the
    // text.
    default: return nullptr;
  }
}

void StoreEditValue(int n) {
  // Text that is not an integer, an emptied edit included, stores 0, the default fallback of
  // TextToInt.
  if (std::int32_t* target = ChangeTarget(n)) *target = TextToInt(Controls.Edit[n]);
}

// The picker of an integer setting: opened on the value shown, the choice stored and shown.
void PickSetting(int n, int max, std::int32_t& variable) {
  const std::optional<int> v = PickInt(max, TextToInt(Controls.Edit[n]));
  if (!v) return;
  // Needed for edit 5, which has no change target; for the others SetEditText stores the same
  // number again.
  variable = *v;
  SetEditText(n, IntText(*v));
  EditorUi().ControlsChanged();
}

void AskFactionName(int n, ShortString<255>& name) {
  const std::optional<std::string> text = AskText();
  if (!text) return;
  name.Assign(*text);  // cut to 255 bytes on a character boundary
  SetEditText(n, name.Str());
  EditorUi().ControlsChanged();
}

// The item index becomes the side number unconverted, so the order of the box's items decides
// which side is stored.
void ChooseSide(int box, int itemIndex, std::int32_t& variable) {
  variable = itemIndex;
  Controls.ComboIndex[box] = itemIndex;
}

}  // namespace

void SetEditText(int n, const std::string& text) {
  if (n < 1 || n > 16) return;
  Controls.Edit[n] = text;
  StoreEditValue(n);
}

// Settings with a change target make a round trip here: written as text, then parsed back into
// their own variable with the same value.
void ShowScenarioSettings() {
  SetEditText(1, IntText(ObjectiveHex.X));
  SetEditText(2, IntText(ObjectiveHex.Y));
  SetEditText(3, IntText(OutOfSupplyLoss));
  SetEditText(4, RealText(CounterOffensiveRatio));
  SetEditText(5, IntText(VictoryPointTarget));
  Controls.ComboIndex[1] = ActiveSide;
  Controls.ComboIndex[2] = PlayerSide;
  Controls.ComboIndex[3] = ComputerSide;
  SetEditText(6, IntText(LastTurn));
  SetEditText(7, IntText(FrontLine));
  SetEditText(12, IntText(SupplyIgnoreTurns));
  SetEditText(8, IntText(SupplySource[0].X));
  SetEditText(9, IntText(SupplySource[0].Y));
  SetEditText(10, IntText(SupplySource[1].X));
  SetEditText(11, IntText(SupplySource[1].Y));
  EditorUi().ControlsChanged();
}

void Edit1Click() { PickSetting(1, 29, ObjectiveHex.X); }
void Edit2Click() { PickSetting(2, 29, ObjectiveHex.Y); }
void Edit3Click() { PickSetting(3, 20, OutOfSupplyLoss); }
void Edit5Click() { PickSetting(5, 50, VictoryPointTarget); }
void Edit6Click() { PickSetting(6, 50, LastTurn); }
void Edit7Click() { PickSetting(7, 29, FrontLine); }
void Edit8Click() { PickSetting(8, 29, SupplySource[0].X); }
void Edit9Click() { PickSetting(9, 29, SupplySource[0].Y); }
void Edit10Click() { PickSetting(10, 29, SupplySource[1].X); }
void Edit11Click() { PickSetting(11, 29, SupplySource[1].Y); }
void Edit12Click() { PickSetting(12, 50, SupplyIgnoreTurns); }

void Edit4Click() {
  // Opens on the variable, not the edit's text, since TextToInt would turn "1.5" into 0. The list
  // runs from 0 to 3 in steps of 0.1.
  const std::optional<double> v = PickReal(3, CounterOffensiveRatio);
  if (!v) return;
  CounterOffensiveRatio = *v;
  SetEditText(4, RealText(*v));
  EditorUi().ControlsChanged();
}

// Edit 13 holds side 1's name and edit 14 side 0's, the reverse of the supply edits, where 8 and 9
// belong to side 0.
void Edit13Click() { AskFactionName(13, FactionNames[1]); }
void Edit14Click() { AskFactionName(14, FactionNames[0]); }

void Edit1Change() { StoreEditValue(1); }
void Edit2Change() { StoreEditValue(2); }
void Edit3Change() { StoreEditValue(3); }
void Edit6Change() { StoreEditValue(6); }
void Edit7Change() { StoreEditValue(7); }
void Edit8Change() { StoreEditValue(8); }
void Edit9Change() { StoreEditValue(9); }
void Edit10Change() { StoreEditValue(10); }
void Edit11Change() { StoreEditValue(11); }
void Edit12Change() { StoreEditValue(12); }

void ComboBox1Change(int itemIndex) { ChooseSide(1, itemIndex, ActiveSide); }
void ComboBox2Change(int itemIndex) { ChooseSide(2, itemIndex, PlayerSide); }
void ComboBox3Change(int itemIndex) { ChooseSide(3, itemIndex, ComputerSide); }

} // namespace tessary
