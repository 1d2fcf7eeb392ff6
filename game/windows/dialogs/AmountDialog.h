#pragma once
// The amount dialogs: a scroll bar chooses an amount from 0 to a maximum over a background
// picture. TForm5 asks for the replenishment amount, TForm9 (AmountDialog2.h) for the
// reinforcement-wait range; both behave alike.
#include <string>
#include <string_view>

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TAmountForm : public plat::TForm {
  Q_OBJECT
public:
  // Starts at amount and offers 0..max; with halve the bar counts double units and the amount
  // is half the bar's position (truncated). True on OK, and amount is then the chosen one;
  // Cancel (or a close by other means) returns false and leaves amount unchanged.
  bool AskAmount(const std::string& caption, const std::string& text, int& amount, int max, bool halve);

  void ScrollBar1Change();
  void Button1Click();
  void Button2Click();

  plat::TImage* Image1 = nullptr;
  plat::TLabel* Label1 = nullptr;
  plat::TLabel* Label2 = nullptr;
  plat::TLabel* Label3 = nullptr;
  plat::TLabel* Label4 = nullptr;
  plat::TLabel* Label5 = nullptr;
  plat::TScrollBar* ScrollBar1 = nullptr;
  plat::TButton* Button1 = nullptr;
  plat::TButton* Button2 = nullptr;

  // The amount that OK returns; OK was pressed; the bar counts double units.
  int Chosen = 0;
  bool Accepted = false;
  bool Halve = false;

protected:
  struct TLayout {
    int Width, Height;
    int ImageWidth, ImageHeight;
    std::string_view Picture;  // resource name of the background JPEG
    const std::string& TotalLabel;
    const std::string& AmountLabel;
    int ValueLeft;             // left of Label4 and Label5
  };
  explicit TAmountForm(const TLayout& layout);
};

class TForm5 : public TAmountForm {
  Q_OBJECT
public:
  TForm5();
};

extern TForm5* Form5;
