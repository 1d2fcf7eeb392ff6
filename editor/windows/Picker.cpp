/*
 * Offers a list of strings in a modal combo box and returns what was chosen. The public entry
 * routines build their lists and go through Pick, directly or by way of PickText, which turns the
 * index back into its string. Decided separates the button from the close box.
 */
#include "editor/windows/Picker.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Text.h"

namespace tessary {

TForm5* Form5 = nullptr;

namespace {
constexpr int kFormWidth = 356, kFormHeight = 200, kLeft = 361, kTop = 222;
}  // namespace

std::string TenthText(int k) {
  char text[32];
  // Fifteen significant digits hide the binary error of a tenth, and %g drops trailing zeros: k =
  // 10 gives "1", k = 11 gives "1.1".
  std::snprintf(text, sizeof text, "%.15g", static_cast<double>(static_cast<long double>(k) / 10.0L));
  return text;
}

TForm5::TForm5() : TEditorDialog(kFormWidth, kFormHeight, "Form5", kLeft, kTop) {
  Form5 = this;
  ComboBox1 = new plat::TComboBox(Client(), 72, 32, 145);
  Button1 = new plat::TButton(Client(), 104, 80, 75, 25, SJ("決定"));
  Button1->OnClick = [this] { Button1Click(); };
}

TForm5::~TForm5() {
  if (Form5 == this) Form5 = nullptr;
}

std::optional<int> TForm5::Pick(const std::vector<std::string>& items, int start) {
  ComboBox1->Clear();
  for (const std::string& item : items) ComboBox1->AddItem(item);
  ComboBox1->SetItemIndex(start >= 0 && start < ComboBox1->ItemCount() ? start : 0);
  Decided = false;
  ShowModalAboveTools();
  // A combo box without a selection also counts as no choice, so callers never index with a
  // negative number.
  if (!Decided || ComboBox1->ItemIndex() < 0) return std::nullopt;
  return ComboBox1->ItemIndex();
}

std::optional<std::string> TForm5::PickText(const std::vector<std::string>& items, const std::string& start) {
  // Matches whole strings byte for byte, so start must be in the same encoding as the items.
  const auto at = std::find(items.begin(), items.end(), start);
  const std::optional<int> index = Pick(items, at == items.end() ? 0 : static_cast<int>(at - items.begin()));
  if (!index) return std::nullopt;
  return items[static_cast<std::size_t>(*index)];
}

std::optional<int> TForm5::PickInt(int max, int start) {
  std::vector<std::string> items;
  for (int k = 0; k <= std::max(max, 0); ++k) items.push_back(std::to_string(k));
  return Pick(items, start);
}

std::optional<int> TForm5::PickReal(int max, int startIndex) {
  std::vector<std::string> items;
  // With max = 2, k runs from 0 to 20, and a startIndex of 15 opens on "1.5".
  for (int k = 0; k <= std::max(max, 0) * 10; ++k) items.push_back(TenthText(k));
  return Pick(items, startIndex);
}

std::optional<std::string> TForm5::PickSide(const std::string& start) {
  return PickText({"DEFENSE", "OFFENSE"}, start);
}

std::optional<std::string> TForm5::PickRank(const std::string& start) {
  return PickText({SJ("部隊"), SJ("中級司令部"), SJ("上級司令部")}, start);
}

void TForm5::Button1Click() {
  Decided = true;
  close();
}

}  // namespace tessary
