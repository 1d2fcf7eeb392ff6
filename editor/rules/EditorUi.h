#pragma once
// What the editor's rules ask of its windows. The main window installs its implementation at
// start-up; tests install a scripted one. Without one every request does nothing and every
// dialog answers as if closed without a choice.
#include <optional>
#include <string>
#include <vector>

namespace tessary {

class TEditorUi {
public:
  virtual ~TEditorUi() = default;

  // The picker TForm5: a list of values that cannot be typed into, opened on item start (an
  // index; outside the list, on item 0). The chosen item's index, or nothing when the picker was
  // closed without a choice.
  virtual std::optional<int> PickInt(int /*max*/, int /*start*/) { return std::nullopt; }
  virtual std::optional<int> PickReal(int /*max*/, int /*startIndex*/) { return std::nullopt; }  // index; value = index / 10.0
  virtual std::optional<std::string> PickSide(const std::string& /*start*/) { return std::nullopt; }
  virtual std::optional<std::string> PickRank(const std::string& /*start*/) { return std::nullopt; }
  // The text entry TForm6 (CP932); its edit keeps the text between calls. Nothing when closed
  // without a choice.
  virtual std::optional<std::string> AskText() { return std::nullopt; }
  // The same text as typed (UTF-8), before any conversion, so that the rules can refuse what CP932
  // cannot hold; by default AskText's answer, decoded.
  virtual std::optional<std::string> AskTypedText();
  // The message box TForm3 and the plain message box.
  virtual void ShowNotice(const std::string& /*caption*/, const std::string& /*text*/) {}
  virtual void ShowMessage(const std::string& /*text*/) {}

  // The modal dialogs of a new unit (TForm8) and a new city (TForm9), showing
  // Controls.NewUnitGrid / NewCityGrid; true when closed with 決定, false by the close box.
  virtual bool ShowNewUnitDialog() { return false; }
  virtual bool ShowNewCityDialog() { return false; }
  // The HQ chooser TForm7: the chosen row of names, or -1 (CANCEL, close box).
  virtual int ChooseHQ(const std::vector<std::string>& /*names*/) { return -1; }

  // File dialogs: the chosen file's path (the local file system's own bytes), or nothing when
  // cancelled. OpenDialog2 (unit pictures), OpenDialog3 (ending and chip pictures), OpenDialog1
  // (load and import), SaveDialog1 (save).
  virtual std::optional<std::string> AskUnitPictureFile() { return std::nullopt; }
  virtual std::optional<std::string> AskPictureFile() { return std::nullopt; }
  virtual std::optional<std::string> AskOpenScenarioFile() { return std::nullopt; }
  virtual std::optional<std::string> AskSaveScenarioFile() { return std::nullopt; }

  // The tool windows: the chip palette TForm2 and the river window TForm4 (not modal).
  virtual void ShowPalette() {}
  virtual void ShowRiverWindow() {}

  // Display. PaintBox1 shows the view part of MapBitmap; Image2 the overview map.
  virtual void ShowMapView() {}
  virtual void ShowMinimap() {}
  // Moves the scroll bars (their change handlers store the positions back and redraw).
  virtual void SetScrollBarPositions(int /*horizontal*/, int /*vertical*/) {}
  // The rubber shape of a drag on PaintBox1, drawn with the XOR pen (drawing it again removes it).
  enum class Rubber { Line, Rectangle };
  virtual void DrawRubber(Rubber /*shape*/, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  // Controls' texts in Controls changed: the windows show them again.
  virtual void ControlsChanged() {}
  // The pictures shown from EndingBitmap (PaintBox2, its half by the ending chosen) and from
  // ChipBitmap (PaintBox3 and the palette's Image1) changed.
  virtual void ShowEndingPicture() {}
  virtual void ShowChipPicture() {}
  // The river window's preview of RiverSides.
  virtual void ShowRiverPreview() {}
  // Closes the main window (which ends the program).
  virtual void CloseMainWindow() {}
};

// The installed implementation (a do-nothing one until SetEditorUi is called).
TEditorUi& EditorUi();
// Installs ui (nullptr restores the do-nothing one); the caller keeps ownership.
void SetEditorUi(TEditorUi* ui);

} // namespace tessary
