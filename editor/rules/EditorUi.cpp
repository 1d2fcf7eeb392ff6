#include "editor/rules/EditorUi.h"

namespace tessary {
namespace {
TEditorUi quietUi;
TEditorUi* installed = &quietUi;
} // namespace

TEditorUi& EditorUi() { return *installed; }
void SetEditorUi(TEditorUi* ui) { installed = ui ? ui : &quietUi; }

} // namespace tessary
