#include "game/windows/dialogs/EndingWindow.h"

#include "game/windows/Resources.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

TForm7* Form7 = nullptr;

namespace {
// The text box's background among the window resources, as its control stores it.
constexpr const char* kTextBoxPicture = "ending_textbox.cmp";
}  // namespace

TForm7::TForm7() {
  Form7 = this;
  // The ending picture at (0, 0) fills the client area's width, the text box below it reaches
  // down to 566.
  SetFormSize(798, 600, 790, 566);
  SetCaption("Form7");
  SetNoBorderIcons();
  // Above the main window.
  SetStayOnTop(true);

  Image1 = new plat::TImage(Client(), 0, 0, 790, 417);
  SerifBox1 = new TSerifBox(Client(), 0, 416, 790, 150);
  SerifBox1->TextWidth = 15;
  SerifBox1->TextHeight = 15;
  SerifBox1->HorizontalSpace = 16;
  SerifBox1->VerticalSpace = 10;
  SerifBox1->AutoStop = false;
  SerifBox1->OnClick = [this] { SerifBox1Click(); };
  SerifBox1->OnPaint = [this] { SerifBox1Paint(); };

  CompressedImage1.ReadState(GameResource(kTextBoxPicture), kTextBoxPicture);

  OnShow = [this] { FormShow(); };
}

void TForm7::ShowMessageLine(const std::string& text) {
  SerifBox1->Lines.Clear();
  SerifBox1->Lines.Add(text);
  SerifBox1->Flow(false);
}

void TForm7::FormShow() {
  PlaceOnBottomLeftOf(plat::Application.MainForm);
  SerifBox1->Clear();
}

void TForm7::SerifBox1Paint() {
  SerifBox1->CanvasFont = plat::VclFont(SJ("ＭＳ Ｐ明朝"), 12);
  SerifBox1->CanvasFontColor = plat::clWhite;
  SerifBox1->Canvas().Draw(0, 0, CompressedImage1.Picture);
}

void TForm7::SerifBox1Click() { SerifBox1->PageChange(); }
