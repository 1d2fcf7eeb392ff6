#pragma once
// The pickers as the rules use them: the picker TForm5 and the text entry TForm6 through the
// window interface, with the ranges and checks every caller needs. Each opens on the value the
// cell or edit holds; nothing (nullopt) means the dialog was closed without a choice, and the
// caller then changes nothing.
#include <optional>
#include <string>

namespace tessary {

// The numbers 0..max (a negative max offers 0 only), opened on start (item 0 when start is not in
// the list); the chosen number.
std::optional<int> PickInt(int max, int start);
// The values 0, 0.1, ..., max, opened on the item nearest start; the chosen item's index / 10.0.
std::optional<double> PickReal(int max, double start);
// "DEFENSE" or "OFFENSE", opened on start.
std::optional<std::string> PickSide(const std::string& start);
// "部隊", "中級司令部" or "上級司令部" (CP932), opened on start.
std::optional<std::string> PickRank(const std::string& start);
// A text typed into TForm6 (EditorUi().AskTypedText()), as CP932. A text with a character that
// CP932 cannot hold is refused with a notice, as if the dialog had been closed without a choice.
std::optional<std::string> AskText();

// The text of a picked number as the edits and cells show it: integers in decimal, reals in the
// general form with at most 15 significant digits (2.0 as "2", 0.5 as "0.5").
std::string IntText(long long v);
std::string RealText(double v);
// The integer value of a control's text, or fallback when the text is not an integer.
int TextToInt(const std::string& text, int fallback = 0);
// The side as the side columns show it: "DEFENSE" for side 0, "OFFENSE" for side 1; and back, 1
// for "OFFENSE" and 0 for any other text.
std::string SideCellText(int side);
int SideOfCellText(const std::string& text);
// The editor's error notice: the message box captioned "エラー".
void ShowErrorNotice(const std::string& text);

} // namespace tessary
