/*
 * Builds the form behind Form6; its caption goes through SJ, being Japanese text.
 */
#include "game/dialogs/VersionWindow.h"

#include "platform/core/Text.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() {
  Form6 = this;
  SetClientSize(485, 308);
  SetCaption(SJ("バージョン"));
}
