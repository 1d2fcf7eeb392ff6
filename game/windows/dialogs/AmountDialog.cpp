/*
 * Runs a modal dialog in which a scroll bar picks a whole number. AskAmount loads the bar and the
 * labels, then blocks in ShowModal. Meanwhile a change of the bar goes through ScrollBar1Change
 * into Chosen, and a button stores its verdict in Accepted before closing. AskAmount then reads
 * both fields and writes the caller's amount only after OK.
 */
#include "game/windows/dialogs/AmountDialog.h"

#include <string>

#include "game/windows/Resources.h"
#include "platform/core/Jpeg.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"

TForm5* Form5 = nullptr;

TAmountForm::TAmountForm(const TLayout& layout) {
  // The background picture at (0, 0) fills the client area.
  SetFormSize(layout.Width, layout.Height, layout.ImageWidth, layout.ImageHeight);
  // The buttons close the window.
  SetNoBorderIcons();

  Image1 = new plat::TImage(Client(), 0, 0, layout.ImageWidth, layout.ImageHeight);
  plat::DecodeJpeg(GameResource(layout.Picture), Image1->Picture());
  Label1 = new plat::TLabel(Client(), 24, 8, "Label1");
  Label2 = new plat::TLabel(Client(), 24, 32, layout.TotalLabel);
  Label3 = new plat::TLabel(Client(), 24, 56, layout.AmountLabel);
  Label4 = new plat::TLabel(Client(), layout.ValueLeft, 32, "Label4");
  Label5 = new plat::TLabel(Client(), layout.ValueLeft, 56, "Label5");
  ScrollBar1 = new plat::TScrollBar(Client(), Qt::Horizontal, 24, 104, 193, 16);
  ScrollBar1->SetParams(0, 100, 1, 1);
  Button1 = new plat::TButton(Client(), 24, 128, 75, 25, "OK");
  Button2 = new plat::TButton(Client(), 144, 128, 75, 25, "Cancel");

  // Attached after SetParams, so setting the initial range above cannot run ScrollBar1Change.
  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm); };
}

bool TAmountForm::AskAmount(const std::string& caption, const std::string& text, int& amount, int max,
                            bool halve) {
  Chosen = amount;
  // Only OK pressed during this showing accepts.
  Accepted = false;
  SetCaption(caption);
  Label1->SetCaption(text);
  // Set while the bar still has the previous range; a change runs the handler with the previous
  // Halve.
  ScrollBar1->SetPosition(amount);
  Label5->SetCaption(std::to_string(amount));
  Halve = halve;
  // A negative max gives the bar an upper end of 0, while Label4 shows max as passed.
  ScrollBar1->setMaximum(max > 0 ? max : 0);
  Label4->SetCaption(std::to_string(max));
  ShowModal();
  if (!Accepted) return false;
  amount = Chosen;
  return true;
}

void TAmountForm::ScrollBar1Change() {
  const int position = ScrollBar1->Position();
  // Integer division drops the odd unit: with Halve, positions 6 and 7 both give 3.
  Chosen = Halve ? position / 2 : position;
  Label5->SetCaption(std::to_string(Chosen));
}

void TAmountForm::Button1Click() {
  Accepted = true;
  close();
}

void TAmountForm::Button2Click() {
  Accepted = false;
  close();
}

// The layout's string references need to last only for the base constructor, which hands the texts
// to the labels.
TForm5::TForm5()
    : TAmountForm(TLayout{245, 190, 233, 153, "amount_replenish.jpg", SJ("全補充ポイント"), SJ("部隊補充"), 112}) {
  Form5 = this;
  SetCaption("Form5");
}
