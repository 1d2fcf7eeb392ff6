#pragma once
// The message box: a notice with one button, a confirmation and a choice between two buttons.
#include <string>

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm2 : public plat::TForm {
  Q_OBJECT
public:
  TForm2();

  // The text with one button (OK at the middle).
  void ShowNotice(const std::string& caption, const std::string& text);
  // OK and Cancel: true for OK.
  bool AskConfirm(const std::string& caption, const std::string& text);
  // Two buttons of the given captions: true for the first. The buttons read "OK" and "Cancel"
  // afterwards.
  bool AskChoice(const std::string& caption, const std::string& text, const std::string& firstCaption,
                 const std::string& secondCaption);

  void Button1Click();
  void Button2Click();

  plat::TLabel* Label1 = nullptr;
  plat::TButton* Button1 = nullptr;
  plat::TButton* Button2 = nullptr;

  // The first button answered; a button was pressed during the current showing.
  bool Result = false;
  bool Answered = false;

private:
  void SetMessage(const std::string& caption, const std::string& text);
  // Sizes the box to its text.
  void FitToMessage();
  void ShowForAnswer();
};

extern TForm2* Form2;
