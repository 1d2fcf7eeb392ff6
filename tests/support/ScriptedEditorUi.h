#pragma once
// The editor's windows as its rules see them through TEditorUi: each request is written into a
// log (shared with other fakes if given) and answered from scripts the test fills. An empty script
// answers as a dialog closed without a choice. Qt-free.
//
// Log entries (texts decoded from CP932 to UTF-8):
//   pick int MAX@START, pick real MAX@START, pick side START, pick rank START, ask text,
//   notice CAPTION|TEXT, message TEXT, new unit dialog, new city dialog, choose hq NAME,NAME...,
//   ask unit picture, ask picture, ask open, ask save, palette, river window, map view, minimap,
//   bars H,V, rubber line|rectangle X1,Y1-X2,Y2, controls, ending picture, chip picture,
//   river preview, close window.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/rules/EditorUi.h"
#include "support/TestLog.h"

namespace testsupport {

class TScriptedEditorUi : public tessary::TEditorUi {
public:
  TScriptedEditorUi();
  explicit TScriptedEditorUi(TLog& shared);
  ~TScriptedEditorUi() override;
  TScriptedEditorUi(const TScriptedEditorUi&) = delete;
  TScriptedEditorUi& operator=(const TScriptedEditorUi&) = delete;

  // How many entries of the log equal entry.
  int Count(const std::string& entry) const;

  std::optional<int> PickInt(int max, int start) override;
  std::optional<int> PickReal(int max, int startIndex) override;
  std::optional<std::string> PickSide(const std::string& start) override;
  std::optional<std::string> PickRank(const std::string& start) override;
  std::optional<std::string> AskText() override;
  // From typedTexts while it has answers, else AskText's answer decoded.
  std::optional<std::string> AskTypedText() override;
  void ShowNotice(const std::string& caption, const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  // Runs the front of dialogPresses (the author's picks while the dialog is open), then answers
  // with the front of dialogDecisions (true: closed with 決定; empty: the close box).
  bool ShowNewUnitDialog() override;
  bool ShowNewCityDialog() override;
  int ChooseHQ(const std::vector<std::string>& names) override;
  std::optional<std::string> AskUnitPictureFile() override;
  std::optional<std::string> AskPictureFile() override;
  std::optional<std::string> AskOpenScenarioFile() override;
  std::optional<std::string> AskSaveScenarioFile() override;
  void ShowPalette() override;
  void ShowRiverWindow() override;
  void ShowMapView() override;
  void ShowMinimap() override;
  // As the window's scroll bars: positions kept within the bars' ranges are stored into ScrollX
  // and ScrollY.
  void SetScrollBarPositions(int horizontal, int vertical) override;
  void DrawRubber(Rubber shape, int x1, int y1, int x2, int y2) override;
  void ControlsChanged() override;
  void ShowEndingPicture() override;
  void ShowChipPicture() override;
  void ShowRiverPreview() override;
  void CloseMainWindow() override;

private:
  TLog ownLog_;

public:
  TLog& log;

  // Scripts, each request taking the front answer; nullopt (or an empty script): closed without
  // a choice.
  std::deque<std::optional<int>> ints;          // PickInt: the chosen index
  std::deque<std::optional<int>> reals;         // PickReal: the chosen index
  std::deque<std::optional<std::string>> sides;  // PickSide (CP932)
  std::deque<std::optional<std::string>> ranks;  // PickRank (CP932)
  std::deque<std::optional<std::string>> texts;  // AskText (CP932)
  std::deque<std::optional<std::string>> typedTexts;  // AskTypedText (UTF-8, as typed)
  std::deque<std::function<void()>> dialogPresses;
  std::deque<bool> dialogDecisions;
  std::deque<int> hqChoices;                     // ChooseHQ: a row, -1 for CANCEL
  std::deque<std::optional<std::string>> files;  // every file dialog, in order of asking
  // The scroll bars' ranges and positions.
  int barXMax = 1244, barYMax = 1000;
  int barX = 0, barY = 0;
};

}  // namespace testsupport
