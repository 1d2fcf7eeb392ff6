#include "game/windows/dialogs/NoticeDialog.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"

TForm2* Form2 = nullptr;

namespace {
// The box as designed: its outer size and the top of its buttons; the text keeps at least this
// much room above the buttons.
constexpr int kFormWidth = 292, kFormHeight = 114, kButtonsTop = 48, kTextGap = 8;
}  // namespace

TForm2::TForm2() {
  Form2 = this;
  SetFormSize(kFormWidth, kFormHeight);
  SetCaption("Form2");
  SetStayOnTop(true);

  Label1 = new plat::TLabel(Client(), 16, 8, "Label1");
  Button1 = new plat::TButton(Client(), 16, 48, 75, 25, "OK");
  Button2 = new plat::TButton(Client(), 200, 48, 75, 25, "Cansel");
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };

  // Only a button answers the box: its close box does nothing until one was pressed.
  OnCloseQuery = [this] { return Answered; };
  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm); };
}

void TForm2::SetMessage(const std::string& caption, const std::string& text) {
  // A CR in the text breaks the line; the label grows with its lines.
  Label1->SetCaption(text);
  SetCaption(caption);
  FitToMessage();
}

void TForm2::FitToMessage() {
  // Wider for a long line (the text's margin on both sides), taller with the buttons lower for
  // more lines than the design's room holds.
  const int textRight = 2 * Label1->x() + Label1->width();
  const int extraWidth = std::max(0, textRight - (kFormWidth - plat::FrameWidth));
  const int buttonsTop = std::max(kButtonsTop, Label1->y() + Label1->height() + kTextGap);
  SetFormSize(kFormWidth + extraWidth, kFormHeight + buttonsTop - kButtonsTop);
  Button1->move(Button1->x(), buttonsTop);
  Button2->move(Button2->x(), buttonsTop);
}

void TForm2::ShowForAnswer() {
  Answered = false;
  // An answer counts only for the showing in which it was given.
  Result = false;
  ShowModal();
}

void TForm2::ShowNotice(const std::string& caption, const std::string& text) {
  Button1->move(80, 48);
  Button2->hide();
  Button2->setEnabled(false);
  SetMessage(caption, text);
  ShowForAnswer();
}

bool TForm2::AskConfirm(const std::string& caption, const std::string& text) {
  Button1->move(16, 48);
  Button2->setEnabled(true);
  Button2->show();
  SetMessage(caption, text);
  ShowForAnswer();
  return Result;
}

bool TForm2::AskChoice(const std::string& caption, const std::string& text, const std::string& firstCaption,
                       const std::string& secondCaption) {
  Button1->move(16, 48);
  Button2->setEnabled(true);
  Button2->show();
  SetMessage(caption, text);
  Button1->SetCaption(firstCaption);
  Button2->SetCaption(secondCaption);
  ShowForAnswer();
  const bool answer = Result;
  Button1->SetCaption("OK");
  Button2->SetCaption("Cancel");
  return answer;
}

void TForm2::Button1Click() {
  Answered = true;
  Result = true;
  close();
}

void TForm2::Button2Click() {
  Answered = true;
  Result = false;
  close();
}
