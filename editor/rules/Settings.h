#pragma once
// The settings tab: each value chosen with a picker and stored at once, and the tab filled again
// from the variables after a load.
#include <string>

namespace tessary {

// Sets the text of EditN (1..16) as code does: the edit's change handler runs, if it has one. The
// caller tells the windows (EditorUi().ControlsChanged()) once it is done.
void SetEditText(int n, const std::string& text);
// The variables into the settings tab (the faction names excepted), then ControlsChanged.
void ShowScenarioSettings();

// A click on an edit of the settings tab: its picker opens on the value shown; a choice is stored
// in the variable and shown in the edit; closing the picker without a choice changes nothing.
void Edit1Click();   // ObjectiveHex.X, 0..29
void Edit2Click();   // ObjectiveHex.Y, 0..29
void Edit3Click();   // OutOfSupplyLoss, 0..20
void Edit4Click();   // CounterOffensiveRatio, 0.0..3.0 in steps of 0.1
void Edit5Click();   // VictoryPointTarget, 0..50
void Edit6Click();   // LastTurn, 0..50
void Edit7Click();   // FrontLine, 0..29
void Edit8Click();   // SupplySource[0].X, 0..29
void Edit9Click();   // SupplySource[0].Y, 0..29
void Edit10Click();  // SupplySource[1].X, 0..29
void Edit11Click();  // SupplySource[1].Y, 0..29
void Edit12Click();  // SupplyIgnoreTurns, 0..50
void Edit13Click();  // FactionNames[1], a text of at most 255 bytes
void Edit14Click();  // FactionNames[0], a text of at most 255 bytes

// A change of an edit's text: its integer value (0 when it is none) into the variable.
void Edit1Change();
void Edit2Change();
void Edit3Change();
void Edit6Change();
void Edit7Change();
void Edit8Change();
void Edit9Change();
void Edit10Change();
void Edit11Change();
void Edit12Change();

// The author chose item itemIndex of a side box (0 DEFENSE, 1 OFFENSE): ActiveSide, PlayerSide,
// ComputerSide.
void ComboBox1Change(int itemIndex);
void ComboBox2Change(int itemIndex);
void ComboBox3Change(int itemIndex);

} // namespace tessary
