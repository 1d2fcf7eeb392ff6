#include "editor/windows/ChipPalette.h"

#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "platform/core/Text.h"

namespace tessary {

TForm2* Form2 = nullptr;

namespace {
// The design's window, widened so that the strip shows whole: its client area is the strip's width.
constexpr int kFormWidth = PaletteStripWidth + plat::FrameWidth, kFormHeight = 157;
constexpr int kLeft = 202, kTop = 243;
}  // namespace

TForm2::TForm2() : TEditorDialog(kFormWidth, kFormHeight, "Form2", kLeft, kTop) {
  Form2 = this;
  SetStayOnTop(true);
  Label1 = new plat::TLabel(Client(), 0, 16, SJ("選択地形"));
  Label2 = new plat::TLabel(Client(), 88, 16);
  Image1 = new plat::TImage(Client(), 0, 56, PaletteStripWidth, 65);
  // The strip the map is drawn from: the built-in plain one until a chip picture is chosen or
  // loaded, so the palette always offers what the map will paint.
  Image1->SetSource(&Image6);
  Image1->OnMouseDown = [this](plat::TMouseButton, int x, int y) { Image1MouseDown(x, y); };
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::Image1MouseDown(int x, int y) {
  Form2Image1MouseDown(x, y);
  ShowControls();
}

void TForm2::ShowControls() {
  if (!Controls.PaletteCaption.empty() && Controls.PaletteCaption != Caption()) SetCaption(Controls.PaletteCaption);
  if (Controls.PaletteChipName != Label2->Caption()) Label2->SetCaption(Controls.PaletteChipName);
  Image1->Invalidate();
}

}  // namespace tessary
