/*
 * Moves ending text and pictures between the windows and the editor's state. Choosing a side fills
 * Controls.Memo from EndingTexts; an accepted memo change goes back the other way through
 * Memo1KeyPress. Both picture buttons share ChosenPicture, which loads into a copy, and they
 * replace the bitmap and the stored name only once it has returned a name.
 */
#include "editor/rules/Endings.h"

#include <optional>

#include "editor/rules/EditorUi.h"
#include "editor/rules/Header.h"
#include "editor/rules/Pickers.h"
#include "editor/rules/MapView.h"
#include "editor/rules/Units.h"
#include "platform/core/Text.h"

namespace tessary {
namespace {

constexpr int HalfWidth = 790, EndingHeight = 412;
constexpr int ChipStripWidth = 840, ChipHeight = 60;


// True when the bytes are CP932 text: every double-byte character whole and known.
bool IsCP932(const std::string& line) {
  return plat::DecodeCP932(line).find("\xEF\xBF\xBD") == std::string::npos;  // no U+FFFD
}

// The stored name of a picture chosen in OpenDialog3, loaded into picture; empty when refused.
std::optional<std::string> ChosenPicture(plat::TBitmap& picture, bool chooseSide0) {
  const std::optional<std::string> file = EditorUi().AskPictureFile();
  if (!file) return std::nullopt;
  std::string why;
  const std::string R = RelativePictureName(*file, &why);
  EditorUi().ShowMessage(R);
  // This precedes the name check, so a file refused below still leaves side 0 chosen and the memo
  // refilled with its lines. The starting value -1 is switched as well.
  if (chooseSide0 && Controls.EndingChoice != 0) {
    Controls.EndingChoice = 0;
    RadioGroup1Click();
  }
  if (R.empty()) {
    ShowErrorNotice(SJ("画像「") + plat::EncodeCP932(*file) + SJ("」は使えません（") + why + SJ("）"));
    return std::nullopt;
  }
  const std::string stored = PickStoredPicture(R, MaxPictureName, picture);
  if (stored.empty()) return std::nullopt;
  return stored;
}

} // namespace

// No choice yet (-1) counts as side 1.
int EndingSide() { return Controls.EndingChoice == 0 ? 0 : 1; }

void RadioGroup1Click() {
  const int s = EndingSide();
  Controls.Memo.clear();
  // Leaving out empty lines moves the later ones up: stored A, empty, B shows as A, B, and storing
  // that memo puts them at indexes 0 and 1.
  for (const auto& line : EndingTexts[s])
    if (!line.IsEmpty()) Controls.Memo.push_back(line.Str());
  EditorUi().ShowEndingPicture();
  EditorUi().ControlsChanged();
}

bool Memo1Change(const std::vector<std::string>& newLines, bool encodable) {
  // All checks run before Controls.Memo is touched, so a refusal leaves both the memo and the
  // stored text as they were.
  bool cp932 = encodable;
  for (const std::string& line : newLines) cp932 = cp932 && IsCP932(line);
  if (!cp932) {
    ShowErrorNotice(SJ("エンディングにはCP932で書けない文字は使えません。"));
    return false;
  }
  if (newLines.size() > static_cast<std::size_t>(EndingLines)) {
    ShowErrorNotice(SJ("エンディングは21行までです。"));
    return false;
  }
  // The limit counts bytes, not characters: 127 double-byte characters (254 bytes) pass, 128 (256
  // bytes) are refused.
  for (const std::string& line : newLines)
    if (line.size() > static_cast<std::size_t>(MaxEndingLineBytes)) {
      ShowErrorNotice(SJ("エンディングの1行は255バイトまでです。"));
      return false;
    }
  Controls.Memo = newLines;
  Memo1KeyPress();
  return true;
}

void Memo1KeyPress() {
  const int s = EndingSide();
  // Runs over all 21 lines, not just the memo's, so that text of a longer earlier memo does not
  // survive: with 3 memo lines, indexes 3 to 20 are emptied.
  for (int i = 0; i < EndingLines; ++i)
    EndingTexts[s][i].Assign(i < static_cast<int>(Controls.Memo.size()) ? std::string_view(Controls.Memo[i])
                                                                         : std::string_view());
}

void Memo1KeyDown() {}

void PaintBox2Paint(plat::TBitmap& paintBox) {
  const int left = EndingSide() == 0 ? 0 : HalfWidth;
  paintBox.CopyRect(plat::Rect(0, 0, HalfWidth, EndingHeight), EndingBitmap,
                    plat::Rect(left, 0, left + HalfWidth, EndingHeight));
}

void Button1Click() {
  plat::TBitmap picture = EndingBitmap;
  const std::optional<std::string> R = ChosenPicture(picture, true);
  if (!R) return;
  EndingBitmap = std::move(picture);
  EndingBitmap.Changed();
  Controls.Edit[15] = *R;
  EndingPictureName.Assign(*R);
  EditorUi().ShowEndingPicture();
  EditorUi().ControlsChanged();
}

void Button3Click() {
  for (int i = 0; i < EndingLines; ++i) EditorUi().ShowMessage(EndingTexts[0][i].Str());
}

void Button4Click() {
  plat::TBitmap picture = ChipBitmap;
  const std::optional<std::string> R = ChosenPicture(picture, false);
  if (!R) return;
  ChipBitmap = std::move(picture);
  ChipBitmap.Changed();
  if (Image6.Width() < ChipStripWidth || Image6.Height() < 105) Image6.SetSize(ChipStripWidth, 105);
  // The map is drawn from Image6, not from ChipBitmap, so this copy must come before RedrawMap. It
  // replaces only the strip's top 60 rows.
  Image6.CopyRect(plat::Rect(0, 0, ChipStripWidth, ChipHeight), ChipBitmap, plat::Rect(0, 0, ChipStripWidth, ChipHeight));
  EditorUi().ShowChipPicture();
  RedrawMap();
  Controls.Edit[16] = *R;
  ChipPictureName.Assign(*R);
  EditorUi().ControlsChanged();
}

void PaintBox3Paint(plat::TBitmap& paintBox) {
  paintBox.CopyRect(plat::Rect(0, 0, ChipStripWidth, ChipHeight), ChipBitmap, plat::Rect(0, 0, ChipStripWidth, ChipHeight));
}

} // namespace tessary
