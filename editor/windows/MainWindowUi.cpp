// What the editor's rules ask of the main window TForm1 and of the new-unit and new-city dialogs
// TForm8 and TForm9. Without the window a request does nothing and a dialog answers as closed by
// its close box.
#include "editor/windows/EditorWindows.h"

#include "editor/windows/MainWindow.h"
#include "editor/windows/NewCityDialog.h"
#include "editor/windows/NewUnitDialog.h"

namespace tessary {

bool TEditorWindows::ShowNewUnitDialog() { return Form8 && Form8->Execute(); }

bool TEditorWindows::ShowNewCityDialog() { return Form9 && Form9->Execute(); }

void TEditorWindows::ShowMapView() {
  if (Form1) Form1->ShowMapView();
}

void TEditorWindows::ShowMinimap() {
  if (Form1) Form1->ShowMinimap();
}

void TEditorWindows::SetScrollBarPositions(int horizontal, int vertical) {
  if (Form1) Form1->SetScrollBarPositions(horizontal, vertical);
}

void TEditorWindows::DrawRubber(Rubber shape, int x1, int y1, int x2, int y2) {
  if (Form1) Form1->DrawRubber(shape == Rubber::Rectangle, x1, y1, x2, y2);
}

void TEditorWindows::ShowEndingPicture() {
  if (Form1) Form1->ShowEndingPicture();
}

// 終了: the main window closes, which ends the program.
void TEditorWindows::CloseMainWindow() {
  if (Form1) Form1->close();
}

void TEditorWindows::MainWindowControlsChanged() {
  if (Form1) {
    Form1->ShowControls();
    return;
  }
  if (Form8) Form8->ShowGrid();
  if (Form9) Form9->ShowGrid();
}

void TEditorWindows::ShowChipPictureOnMainWindow() {
  if (Form1) Form1->ShowChipPicture();
}

}  // namespace tessary
