#pragma once
// The picker TForm5: a list of values that cannot be typed into and the button 決定. Each entry
// routine fills the list, opens it on the value that the cell or edit holds and returns the
// choice; closing the window by its close box is no choice.
#include <optional>
#include <string>
#include <vector>

#include "editor/windows/EditorDialog.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextControls.h"

namespace tessary {

class TForm5 : public TEditorDialog {
  Q_OBJECT
public:
  TForm5();
  ~TForm5() override;

  // The numbers 0..max ("0" only for a negative max), opened on item start (item 0 when start is
  // not in the list); the chosen item's index, which is the number.
  std::optional<int> PickInt(int max, int start);
  // The values 0, 0.1, ..., max (whole numbers without a point), opened on item startIndex; the
  // chosen item's index (the value is index / 10).
  std::optional<int> PickReal(int max, int startIndex);
  // "DEFENSE" or "OFFENSE", opened on start; the chosen text.
  std::optional<std::string> PickSide(const std::string& start);
  // "部隊", "中級司令部" or "上級司令部" (CP932), opened on start; the chosen text.
  std::optional<std::string> PickRank(const std::string& start);

  void Button1Click();

  plat::TComboBox* ComboBox1 = nullptr;
  plat::TButton* Button1 = nullptr;

  // 決定 was pressed during the current showing.
  bool Decided = false;

private:
  // Shows the items (CP932) opened on item start; the index chosen with 決定.
  std::optional<int> Pick(const std::vector<std::string>& items, int start);
  std::optional<std::string> PickText(const std::vector<std::string>& items, const std::string& start);
};

extern TForm5* Form5;

// The text of value k / 10 in the general decimal form: "0", "0.1", ..., "1", "1.1".
std::string TenthText(int k);

}  // namespace tessary
