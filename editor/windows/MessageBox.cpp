#include "editor/windows/MessageBox.h"

#include <algorithm>

namespace tessary {

TForm3* Form3 = nullptr;

namespace {
// The design: outer size, place, and the OK button's place; the text keeps at least kTextGap
// pixels above the button.
constexpr int kFormWidth = 269, kFormHeight = 117, kLeft = 200, kTop = 107;
constexpr int kButtonLeft = 88, kButtonTop = 48, kTextGap = 8;
}  // namespace

TForm3::TForm3() : TEditorDialog(kFormWidth, kFormHeight, "Form3", kLeft, kTop) {
  Form3 = this;
  SetStayOnTop(true);
  Label1 = new plat::TLabel(Client(), 16, 8, "Label1");
  Button1 = new plat::TButton(Client(), kButtonLeft, kButtonTop, 75, 25, "OK");
  Button1->OnClick = [this] { Button1Click(); };
}

TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

void TForm3::FitToMessage() {
  // Wider for a long line (the text's margin on both sides) with the button kept in the middle,
  // taller with the button lower for more lines than the design holds.
  const int textRight = 2 * Label1->x() + Label1->width();
  const int extraWidth = std::max(0, textRight - (kFormWidth - plat::FrameWidth));
  const int buttonTop = std::max(kButtonTop, Label1->y() + Label1->height() + kTextGap);
  SetFormSize(kFormWidth + extraWidth, kFormHeight + buttonTop - kButtonTop);
  Button1->move(kButtonLeft + extraWidth / 2, buttonTop);
}

void TForm3::ShowNotice(const std::string& caption, const std::string& text) {
  Label1->SetCaption(text);
  SetCaption(caption);
  FitToMessage();
  ShowModal();
}

void TForm3::Button1Click() { close(); }

}  // namespace tessary
