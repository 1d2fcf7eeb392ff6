/*
 * Keeps one pointer to the current window interface; it starts at a do-nothing object and returns
 * there on nullptr, so it is never null.
 */
#include "editor/rules/EditorUi.h"

#include "platform/core/Text.h"

namespace tessary {
namespace {
TEditorUi quietUi;
TEditorUi* installed = &quietUi;
} // namespace

std::optional<std::string> TEditorUi::AskTypedText() {
  std::optional<std::string> text = AskText();
  if (text) *text = plat::DecodeCP932(*text);
  return text;
}

TEditorUi& EditorUi() { return *installed; }
void SetEditorUi(TEditorUi* ui) { installed = ui ? ui : &quietUi; }

} // namespace tessary
