#pragma once
// The editor's windows answering what its rules ask of them (TEditorUi). The program installs one
// at start-up, before it creates the forms; a request whose window does not exist (yet) does
// nothing and a dialog answers as if closed without a choice.
//
// The requests are answered in two files: the small dialogs here (EditorWindows.cpp), the main
// window and the new-unit and new-city dialogs in MainWindowUi.cpp.
#include <optional>
#include <string>
#include <vector>

#include "editor/rules/EditorUi.h"

namespace tessary {

class TEditorWindows : public TEditorUi {
public:
  // ---- The small dialogs (EditorWindows.cpp) ----
  // The picker TForm5.
  std::optional<int> PickInt(int max, int start) override;
  std::optional<int> PickReal(int max, int startIndex) override;
  std::optional<std::string> PickSide(const std::string& start) override;
  std::optional<std::string> PickRank(const std::string& start) override;
  // The text entry TForm6: as CP932, or as typed (UTF-8).
  std::optional<std::string> AskText() override;
  std::optional<std::string> AskTypedText() override;
  // The message box TForm3 and the plain message box.
  void ShowNotice(const std::string& caption, const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  // The HQ chooser TForm7.
  int ChooseHQ(const std::vector<std::string>& names) override;
  // OpenDialog2, OpenDialog3 (no filter), OpenDialog1 and SaveDialog1 ("マップファイル(*.dat)|*.dat").
  std::optional<std::string> AskUnitPictureFile() override;
  std::optional<std::string> AskPictureFile() override;
  std::optional<std::string> AskOpenScenarioFile() override;
  std::optional<std::string> AskSaveScenarioFile() override;
  // The chip palette TForm2 and the river window TForm4.
  void ShowPalette() override;
  void ShowRiverWindow() override;
  void ShowRiverPreview() override;
  // The palette's caption and chip name, then the main window's controls.
  void ControlsChanged() override;
  // The palette's strip, then the main window's chip picture.
  void ShowChipPicture() override;

  // ---- The main window TForm1 and the dialogs TForm8 and TForm9 (MainWindowUi.cpp) ----
  bool ShowNewUnitDialog() override;
  bool ShowNewCityDialog() override;
  void ShowMapView() override;
  void ShowMinimap() override;
  void SetScrollBarPositions(int horizontal, int vertical) override;
  void DrawRubber(Rubber shape, int x1, int y1, int x2, int y2) override;
  void ShowEndingPicture() override;
  void CloseMainWindow() override;

protected:
  // The main window's share of ControlsChanged and ShowChipPicture (MainWindowUi.cpp): the grids,
  // edits, combo boxes, radio group, memo and caption from Controls; PaintBox3 from ChipBitmap.
  virtual void MainWindowControlsChanged();
  virtual void ShowChipPictureOnMainWindow();
};

// The filter of OpenDialog1 and SaveDialog1 (CP932).
const std::string& ScenarioFileFilter();

}  // namespace tessary
