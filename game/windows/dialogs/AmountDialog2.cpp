/*
 * Builds the second amount dialog by giving TAmountForm another layout and keeping it on top.
 */
#include "game/windows/dialogs/AmountDialog2.h"

#include "platform/core/Text.h"

TForm9* Form9 = nullptr;

TForm9::TForm9()
    : TAmountForm(TLayout{236, 196, 225, 161, "amount_reinforce.jpg", SJ("最大援軍待機へクス"), SJ("援軍待機へクス"), 144}) {
  Form9 = this;
  SetCaption("Form9");
  SetStayOnTop(true);
}
