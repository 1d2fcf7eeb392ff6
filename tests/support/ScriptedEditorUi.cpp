/*
 * Stands in for the editor's windows: a request appends a text entry to the log and, where an
 * answer is due, takes it from the front of a queue. Constructing the object installs it as the
 * editor's UI, and destroying it takes it out again. The two creation dialogs share RunDialog,
 * which first lets the test act as the user and then reports how the dialog closed. Scroll
 * requests also write the editor's ScrollX and ScrollY, so rules that read those see the result.
 */
#include "support/ScriptedEditorUi.h"

#include <algorithm>

#include "editor/rules/Header.h"
#include "platform/core/Text.h"

namespace testsupport {
namespace {
// An empty script and a scripted nullopt give the same result, so a test can cancel one request
// and still answer a later one.
template <class T>
std::optional<T> TakeFront(std::deque<std::optional<T>>& script) {
  if (script.empty()) return std::nullopt;
  std::optional<T> front = script.front();
  script.pop_front();
  return front;
}
std::string U(const std::string& cp932) { return plat::DecodeCP932(cp932); }
}  // namespace

// log refers either to the object's own log or to a shared one, which must outlive this object.
// Either way the object is the current UI from here on.
TScriptedEditorUi::TScriptedEditorUi() : log(ownLog_) { tessary::SetEditorUi(this); }
TScriptedEditorUi::TScriptedEditorUi(TLog& shared) : log(shared) { tessary::SetEditorUi(this); }
TScriptedEditorUi::~TScriptedEditorUi() {
  // If another UI has been installed since, it stays in place.
  if (&tessary::EditorUi() == this) tessary::SetEditorUi(nullptr);
}

int TScriptedEditorUi::Count(const std::string& entry) const {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

std::optional<int> TScriptedEditorUi::PickInt(int max, int start) {
  log.push_back("pick int " + std::to_string(max) + "@" + std::to_string(start));
  return TakeFront(ints);
}
std::optional<int> TScriptedEditorUi::PickReal(int max, int startIndex) {
  log.push_back("pick real " + std::to_string(max) + "@" + std::to_string(startIndex));
  return TakeFront(reals);
}
std::optional<std::string> TScriptedEditorUi::PickSide(const std::string& start) {
  log.push_back("pick side " + U(start));
  return TakeFront(sides);
}
std::optional<std::string> TScriptedEditorUi::PickRank(const std::string& start) {
  log.push_back("pick rank " + U(start));
  return TakeFront(ranks);
}
std::optional<std::string> TScriptedEditorUi::AskText() {
  log.push_back("ask text");
  return TakeFront(texts);
}
std::optional<std::string> TScriptedEditorUi::AskTypedText() {
  // With no typed answers scripted, the base class handles the request. This override then logs
  // nothing itself, so the request is not entered twice.
  if (typedTexts.empty()) return TEditorUi::AskTypedText();
  log.push_back("ask text");
  return TakeFront(typedTexts);
}

void TScriptedEditorUi::ShowNotice(const std::string& caption, const std::string& text) {
  log.push_back("notice " + U(caption) + "|" + U(text));
}
void TScriptedEditorUi::ShowMessage(const std::string& text) { log.push_back("message " + U(text)); }

namespace {
bool RunDialog(TScriptedEditorUi& ui) {
  if (!ui.dialogPresses.empty()) {
    // Taken off the queue before it runs, so that a press which opens another dialog gets the next
    // press and not itself again.
    auto press = std::move(ui.dialogPresses.front());
    ui.dialogPresses.pop_front();
    if (press) press();
  }
  // Read after the press has run, so a press may still queue the decision for its own dialog. With
  // none queued the dialog counts as cancelled.
  if (ui.dialogDecisions.empty()) return false;
  const bool decided = ui.dialogDecisions.front();
  ui.dialogDecisions.pop_front();
  return decided;
}
}  // namespace

bool TScriptedEditorUi::ShowNewUnitDialog() {
  log.push_back("new unit dialog");
  return RunDialog(*this);
}
bool TScriptedEditorUi::ShowNewCityDialog() {
  log.push_back("new city dialog");
  return RunDialog(*this);
}
int TScriptedEditorUi::ChooseHQ(const std::vector<std::string>& names) {
  std::string entry = "choose hq ";
  for (std::size_t i = 0; i < names.size(); ++i) entry += (i ? "," : "") + U(names[i]);
  log.push_back(entry);
  // With no script, the answer is the same -1 as for CANCEL.
  if (hqChoices.empty()) return -1;
  const int row = hqChoices.front();
  hqChoices.pop_front();
  return row;
}
std::optional<std::string> TScriptedEditorUi::AskUnitPictureFile() {
  log.push_back("ask unit picture");
  // The four file requests draw on one queue, so answers must be queued in the order the rules
  // ask, whatever the kind of dialog.
  return TakeFront(files);
}
std::optional<std::string> TScriptedEditorUi::AskPictureFile() {
  log.push_back("ask picture");
  return TakeFront(files);
}
std::optional<std::string> TScriptedEditorUi::AskOpenScenarioFile() {
  log.push_back("ask open");
  return TakeFront(files);
}
std::optional<std::string> TScriptedEditorUi::AskSaveScenarioFile() {
  log.push_back("ask save");
  return TakeFront(files);
}
void TScriptedEditorUi::ShowPalette() { log.push_back("palette"); }
void TScriptedEditorUi::ShowRiverWindow() { log.push_back("river window"); }
void TScriptedEditorUi::ShowMapView() { log.push_back("map view"); }
void TScriptedEditorUi::ShowMinimap() { log.push_back("minimap"); }
void TScriptedEditorUi::SetScrollBarPositions(int horizontal, int vertical) {
  // The log holds the requested positions, not the clamped ones: with barXMax 1244, a request for
  // 1300 is logged as 1300 but stored as 1244.
  log.push_back("bars " + std::to_string(horizontal) + "," + std::to_string(vertical));
  barX = std::clamp(horizontal, 0, barXMax);
  barY = std::clamp(vertical, 0, barYMax);
  tessary::ScrollX = barX;
  tessary::ScrollY = barY;
}
void TScriptedEditorUi::DrawRubber(Rubber shape, int x1, int y1, int x2, int y2) {
  log.push_back(std::string("rubber ") + (shape == Rubber::Line ? "line " : "rectangle ") + std::to_string(x1) + "," +
                std::to_string(y1) + "-" + std::to_string(x2) + "," + std::to_string(y2));
}
void TScriptedEditorUi::ControlsChanged() { log.push_back("controls"); }
void TScriptedEditorUi::ShowEndingPicture() { log.push_back("ending picture"); }
void TScriptedEditorUi::ShowChipPicture() { log.push_back("chip picture"); }
void TScriptedEditorUi::ShowRiverPreview() { log.push_back("river preview"); }
void TScriptedEditorUi::CloseMainWindow() { log.push_back("close window"); }

}  // namespace testsupport
