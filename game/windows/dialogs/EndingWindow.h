#pragma once
// The ending window: the winner's half of the ending picture above a text box that types the
// winner's narration line by line. The victory check fills the picture and the caption, shows the
// window without waiting and types each line through ShowMessageLine.
#include <string>

#include "game/controls/CmprsImg.h"
#include "game/windows/controls/SerifBoxs.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm7 : public plat::TForm {
  Q_OBJECT
public:
  TForm7();

  plat::TImage* Image1 = nullptr;       // the ending picture, 790 x 417
  TSerifBox* SerifBox1 = nullptr;       // the narration, 50 characters by 8 lines
  TCompressedImage CompressedImage1;    // the text box's background, 793 x 150
  TCompressedImage CompressedImage2;    // holds no picture

  // Types text as the box's only line, without dispatching window messages while characters are
  // typed; returns once the reader has clicked past its last page.
  void ShowMessageLine(const std::string& text);

  // On every showing: the window's bottom-left corner on the main window's, the text box empty.
  void FormShow();
  // The text box's background and its white Mincho letters.
  void SerifBox1Paint();
  // A click on the text box releases its page wait.
  void SerifBox1Click();
};

extern TForm7* Form7;
