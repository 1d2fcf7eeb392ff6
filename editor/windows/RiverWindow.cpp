/*
 * Builds the river window from a table and repaints its preview. One loop creates the buttons,
 * stores each in its TForm4 member and attaches a rules function as its handler. The preview reads
 * Form4Image1, so a change to that picture shows after ShowPreview.
 */
#include "editor/windows/RiverWindow.h"

#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "platform/core/Text.h"

namespace tessary {

TForm4* Form4 = nullptr;

namespace {
constexpr int kFormWidth = 249, kFormHeight = 248, kLeft = 220, kTop = 115;

// The buttons of the design: member, caption, place, height, and the handler that it runs.
struct TRiverButton {
  // A pointer to member lets the table name the field that receives the button before any window
  // exists.
  plat::TButton* TForm4::*Member;
  const char* Caption;
  int Left, Top, Height;
  void (*Click)();
};

// Buttons 1 to 6 run clockwise from the upper right around the preview, and each clear button sits
// 24 pixels below its side's button: side 2 at top 56, its clear button at 80.
const TRiverButton kButtons[] = {
    {&TForm4::Button1, "1", 120, 0, 17, Form4Button1Click},
    {&TForm4::Button2, "2", 136, 56, 17, Form4Button2Click},
    {&TForm4::Button3, "3", 120, 112, 17, Form4Button3Click},
    {&TForm4::Button4, "4", 16, 112, 17, Form4Button4Click},
    {&TForm4::Button5, "5", 0, 56, 17, Form4Button5Click},
    {&TForm4::Button6, "6", 16, 0, 17, Form4Button6Click},
    {&TForm4::Button7, "川全消去", 64, 168, 25, Form4Button7Click},
    {&TForm4::Button8, "消去", 120, 24, 17, Form4Button8Click},
    {&TForm4::Button9, "消去", 136, 80, 17, Form4Button9Click},
    {&TForm4::Button10, "消去", 120, 136, 17, Form4Button10Click},
    {&TForm4::Button11, "消去", 16, 136, 17, Form4Button11Click},
    {&TForm4::Button12, "消去", 0, 80, 17, Form4Button12Click},
    {&TForm4::Button13, "消去", 16, 24, 17, Form4Button13Click},
};
}  // namespace

TForm4::TForm4() : TEditorDialog(kFormWidth, kFormHeight, "Form4", kLeft, kTop) {
  Form4 = this;
  SetStayOnTop(true);
  Image1 = new plat::TImage(Client(), 88, 48, 32, 32);
  Image1->SetSource(&Form4Image1);
  for (const TRiverButton& b : kButtons) {
    auto* button = new plat::TButton(Client(), b.Left, b.Top, 75, b.Height, plat::EncodeCP932(b.Caption));
    button->OnClick = b.Click;
    this->*b.Member = button;
  }
}

TForm4::~TForm4() {
  if (Form4 == this) Form4 = nullptr;
}

// Only requests a repaint; the image keeps the source pointer set in the constructor.
void TForm4::ShowPreview() { Image1->Invalidate(); }

}  // namespace tessary
