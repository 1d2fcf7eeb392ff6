/*
 * Answers the rules' requests by passing each one to the form or platform dialog that serves it.
 * The small forms are reached through global pointers, which are tested before use because they
 * are null while the form does not exist. A dialog closed without an answer yields an empty
 * optional, or -1 for the HQ choice, so the caller can tell a cancel from a chosen value.
 */
#include "editor/windows/EditorWindows.h"

#include "editor/windows/ChipPalette.h"
#include "editor/windows/HQChooser.h"
#include "editor/windows/MainWindow.h"
#include "editor/windows/MessageBox.h"
#include "editor/windows/Picker.h"
#include "editor/windows/RiverWindow.h"
#include "editor/windows/TextEntry.h"
#include "platform/core/Text.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/MessageBox.h"

namespace tessary {

const std::string& ScenarioFileFilter() { return SJ("マップファイル(*.dat)|*.dat"); }

std::optional<int> TEditorWindows::PickInt(int max, int start) {
  if (!Form5) return std::nullopt;
  return Form5->PickInt(max, start);
}

std::optional<int> TEditorWindows::PickReal(int max, int startIndex) {
  if (!Form5) return std::nullopt;
  return Form5->PickReal(max, startIndex);
}

std::optional<std::string> TEditorWindows::PickSide(const std::string& start) {
  if (!Form5) return std::nullopt;
  return Form5->PickSide(start);
}

std::optional<std::string> TEditorWindows::PickRank(const std::string& start) {
  if (!Form5) return std::nullopt;
  return Form5->PickRank(start);
}

std::optional<std::string> TEditorWindows::AskText() {
  if (!Form6) return std::nullopt;
  return Form6->AskText();
}

std::optional<std::string> TEditorWindows::AskTypedText() {
  // AskText's result serves here only to tell whether the entry was accepted; the text itself is
  // read again from Edit1 to get it as UTF-8.
  if (!Form6 || !Form6->AskText()) return std::nullopt;
  const QByteArray typed = Form6->Edit1->text().toUtf8();
  return std::string(typed.constData(), static_cast<std::size_t>(typed.size()));
}

void TEditorWindows::ShowNotice(const std::string& caption, const std::string& text) {
  if (Form3) Form3->ShowNotice(caption, text);
}

void TEditorWindows::ShowMessage(const std::string& text) { plat::ShowMessage(text); }

int TEditorWindows::ChooseHQ(const std::vector<std::string>& names) {
  if (!Form7) return -1;
  return Form7->ChooseHQ(names);
}

namespace {
// Turns the path into a string but keeps a cancelled dialog distinct: no file stays an empty
// optional.
std::optional<std::string> Chosen(const std::optional<std::filesystem::path>& file) {
  if (!file) return std::nullopt;
  return file->string();
}
}  // namespace

std::optional<std::string> TEditorWindows::AskUnitPictureFile() {
  return Chosen(plat::ExecuteOpenDialog(Form1, std::string()));
}

std::optional<std::string> TEditorWindows::AskPictureFile() {
  return Chosen(plat::ExecuteOpenDialog(Form1, std::string()));
}

std::optional<std::string> TEditorWindows::AskOpenScenarioFile() {
  return Chosen(plat::ExecuteOpenDialog(Form1, ScenarioFileFilter()));
}

std::optional<std::string> TEditorWindows::AskSaveScenarioFile() {
  // A name typed without an extension is saved as a .dat file.
  return Chosen(plat::ExecuteSaveDialog(Form1, ScenarioFileFilter(), "dat"));
}

void TEditorWindows::ShowPalette() {
  if (!Form2) return;
  // The texts are brought up to date before the window appears; raise then brings forward a
  // palette that was already open behind others.
  Form2->ShowControls();
  Form2->ShowOnScreen();
  Form2->raise();
}

void TEditorWindows::ShowRiverWindow() {
  if (!Form4) return;
  Form4->ShowPreview();
  Form4->ShowOnScreen();
  Form4->raise();
}

// Refreshes the preview without opening or raising the window, unlike ShowRiverWindow.
void TEditorWindows::ShowRiverPreview() {
  if (Form4) Form4->ShowPreview();
}

void TEditorWindows::ControlsChanged() {
  if (Form2) Form2->ShowControls();
  MainWindowControlsChanged();
}

void TEditorWindows::ShowChipPicture() {
  if (Form2) Form2->ShowControls();
  ShowChipPictureOnMainWindow();
}

}  // namespace tessary
