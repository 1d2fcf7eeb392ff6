/*
 * Wraps the dialogs of EditorUi() so that callers get either a value inside the offered range or
 * nullopt. Each picker first replaces an unusable start value with a default item, then opens the
 * dialog, then checks the answer, so one outside the list counts as no choice. The remaining text
 * functions convert between values and the strings shown in edits and cells.
 */
#include "editor/rules/Pickers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "editor/rules/EditorUi.h"
#include "model/Corps.h"
#include "platform/core/Text.h"

namespace tessary {


std::optional<int> PickInt(int max, int start) {
  if (max < 0) max = 0;
  if (start < 0 || start > max) start = 0;
  std::optional<int> index = EditorUi().PickInt(max, start);
  if (index && (*index < 0 || *index > max)) return std::nullopt;
  return index;
}

std::optional<double> PickReal(int max, double start) {
  if (max < 0) max = 0;
  const int items = max * 10;
  // llround has no defined result for NaN or infinity, so those open on item 0. A start of 1.25
  // gives 12.5, which rounds away from zero to item 13, and choosing that item returns 1.3.
  long long startIndex = std::isfinite(start) ? std::llround(start * 10.0) : 0;
  if (startIndex < 0 || startIndex > items) startIndex = 0;
  const std::optional<int> index = EditorUi().PickReal(max, static_cast<int>(startIndex));
  if (!index || *index < 0 || *index > items) return std::nullopt;
  return static_cast<double>(static_cast<long double>(*index) / 10.0L);
}

std::optional<std::string> PickSide(const std::string& start) {
  std::optional<std::string> side = EditorUi().PickSide(start == "OFFENSE" ? start : std::string("DEFENSE"));
  if (side && *side != "DEFENSE" && *side != "OFFENSE") return std::nullopt;
  return side;
}

std::optional<std::string> PickRank(const std::string& start) {
  const bool known = start == RankNames[0] || start == RankNames[1] || start == RankNames[2];
  std::optional<std::string> rank = EditorUi().PickRank(known ? start : RankNames[0]);
  if (rank && *rank != RankNames[0] && *rank != RankNames[1] && *rank != RankNames[2]) return std::nullopt;
  return rank;
}

std::optional<std::string> AskText() {
  const std::optional<std::string> typed = EditorUi().AskTypedText();
  if (!typed) return std::nullopt;
  std::optional<std::string> text = plat::EncodeCP932Strict(*typed);
  if (!text) ShowErrorNotice(SJ("Shift-JISで表せない文字は使えません。"));
  return text;
}

std::string IntText(long long v) { return std::to_string(v); }

std::string RealText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

int TextToInt(const std::string& text, int fallback) {
  int v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, v);
  // The whole text must be consumed: "12a" stops at the a and an overflowing number sets ec, so
  // both give fallback, as do an empty text and a lone "+".
  return ec == std::errc() && end == last && first != last ? v : fallback;
}

std::string SideCellText(int side) { return side == 1 ? "OFFENSE" : "DEFENSE"; }
int SideOfCellText(const std::string& text) { return text == "OFFENSE" ? 1 : 0; }

void ShowErrorNotice(const std::string& text) { EditorUi().ShowNotice(SJ("エラー"), text); }

} // namespace tessary
