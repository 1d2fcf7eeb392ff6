// The message box, the amount dialogs and the version window, answered through the real windows
// offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

#include "game/windows/dialogs/AmountDialog.h"
#include "game/windows/dialogs/AmountDialog2.h"
#include "game/windows/dialogs/NoticeDialog.h"
#include "game/windows/dialogs/VersionWindow.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "support/QtTestSupport.h"

namespace {

// Runs act once the modal window that the next call shows is up.
void WhileShown(std::function<void()> act) { QTimer::singleShot(0, &testsupport::TestApplication(), std::move(act)); }

// Gives a widget's text in the std::string form the program's own strings use, so it can be
// compared with SJ(...) values. Checks that call toStdString() compare UTF-8 with plain literals
// instead.
std::string Text(const QString& s) { return plat::FromQt(s); }

class DialogsTest : public ::testing::Test {
protected:
  // Lives for the whole test and so outlasts the forms, which are locals of the test bodies. The
  // position checks measure against its frame.
  testsupport::TStandInMainWindow main_;
};

TEST_F(DialogsTest, ANoticeHasOneButtonAndItsCloseBoxWaitsForIt) {
  TForm2 box;
  bool stayedOpen = false;
  // Queued before the box is shown, because ShowNotice does not return until the box is gone. The
  // zero timer fires inside that modal loop, so the checks see the open box.
  WhileShown([&] {
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Button1->pos(), QPoint(80, 48));
    EXPECT_FALSE(box.Button2->isVisible());
    EXPECT_FALSE(box.Button2->isEnabled());
    EXPECT_EQ(box.windowTitle().toStdString(), "セーブフェイズエラー");
    // The text goes in with a CR between its halves and is read back from the label with a line
    // feed there.
    EXPECT_EQ(box.Label1->text().toStdString(), "現在のフェイズを終了し\nセーブしてください。");
    EXPECT_GE(box.Label1->height(), 2 * QFontMetrics(box.Label1->font()).height()) << "the CR gives a second line";
    box.close();  // the close box, no button pressed yet
    stayedOpen = box.isVisible();
    // This click is what lets ShowNotice return; without it the modal loop would keep the test
    // waiting.
    box.Button1->click();
  });
  box.ShowNotice(SJ("セーブフェイズエラー"), SJ("現在のフェイズを終了し") + "\r" + SJ("セーブしてください。"));
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(box.Answered);
  // Centred on the main window, halves truncated.
  const QRect m = main_->frameGeometry();
  // Frame sizes are used, so borders and title bar count. With a main window 401 wide and a box
  // 200 wide the offset is 201 / 2 = 100.
  EXPECT_EQ(box.x(), m.left() + (m.width() - box.frameGeometry().width()) / 2);
  EXPECT_EQ(box.y(), m.top() + (m.height() - box.frameGeometry().height()) / 2);
}

TEST_F(DialogsTest, AConfirmationAnswersTrueForOkAndFalseForCancel) {
  TForm2 box;
  WhileShown([&] {
    // With two buttons the first one stands at x 16; a notice has it at x 80.
    EXPECT_EQ(box.Button1->pos(), QPoint(16, 48));
    EXPECT_TRUE(box.Button2->isVisible());
    // A fresh box has this caption. Once AskChoice has run on the box, a confirmation shows
    // another one, which the next test checks.
    EXPECT_EQ(box.Button2->text().toStdString(), "Cansel") << "until the first choice";
    box.Button1->click();
  });
  EXPECT_TRUE(box.AskConfirm("Caption", "Attack?"));
  WhileShown([&] { box.Button2->click(); });
  EXPECT_FALSE(box.AskConfirm("Caption", "Attack?"));
}

TEST_F(DialogsTest, AChoiceShowsItsCaptionsAndPutsOkAndCancelBack) {
  TForm2 box;
  WhileShown([&] {
    EXPECT_EQ(box.Button1->text().toStdString(), "続行");
    EXPECT_EQ(box.Button2->text().toStdString(), "中止");
    box.Button2->click();
  });
  EXPECT_FALSE(box.AskChoice("Siege", "Go on?", SJ("続行"), SJ("中止")));
  // The same box is used again on purpose: the captions of the choice must not survive into a
  // later confirmation.
  WhileShown([&] {
    EXPECT_EQ(box.Button1->text().toStdString(), "OK");
    EXPECT_EQ(box.Button2->text().toStdString(), "Cancel");
    box.Button1->click();
  });
  EXPECT_TRUE(box.AskConfirm("Caption", "Text"));
}

// A key sent to the widget that has the keyboard focus in the box.
void PressKey(plat::TForm& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Without a focused child the box itself gets the key.
  QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
  QKeyEvent press(QEvent::KeyPress, key, modifiers), release(QEvent::KeyRelease, key, modifiers);
  // sendEvent delivers before it returns, so a caller can look at the box's visibility right after
  // PressKey. The release is sent as well because a push button answers Space only when the key
  // comes up.
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

TEST_F(DialogsTest, TheKeyboardAnswersThroughTheFocusedButtonAndEscapeDoesNotClose) {
  TForm2 box;
  bool stayedOpen = false;
  WhileShown([&] {
    EXPECT_EQ(box.focusWidget(), box.Button1) << "the first button has the focus when the box opens";
    PressKey(box, Qt::Key_Escape);
    stayedOpen = box.isVisible();
    PressKey(box, Qt::Key_Return);
    // The click after the comma belongs to the if as well. It ends the modal loop when the key did
    // not, so a failure is reported instead of a test that hangs.
    if (box.isVisible()) ADD_FAILURE() << "Return left the box open", box.Button1->click();
  });
  box.ShowNotice("Caption", "Text");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(box.Answered);

  WhileShown([&] {
    // Focus goes to the second button so that a false answer proves that Enter pressed the focused
    // button and not simply the first one.
    box.Button2->setFocus();
    PressKey(box, Qt::Key_Enter, Qt::KeypadModifier);
    if (box.isVisible()) ADD_FAILURE() << "Enter left the box open", box.Button1->click();
  });
  EXPECT_FALSE(box.AskConfirm("Caption", "Attack?"));
  // Answered is true after a refusal too. It tells a pressed Cancel from a showing that ended with
  // no button, where AskConfirm also returns false.
  EXPECT_TRUE(box.Answered);
  WhileShown([&] {
    box.Button1->setFocus();
    PressKey(box, Qt::Key_Space);
    // The fallback presses the button with the opposite answer, so the check after the call fails
    // too.
    if (box.isVisible()) ADD_FAILURE() << "Space left the box open", box.Button2->click();
  });
  EXPECT_TRUE(box.AskConfirm("Caption", "Attack?"));
}

TEST_F(DialogsTest, AnAnswerCountsOnlyForItsOwnShowing) {
  TForm2 box;
  WhileShown([&] { box.Button1->click(); });
  // Leaves a true answer behind, the value that the next showing must not hand out again.
  ASSERT_TRUE(box.AskConfirm("Caption", "Text"));
  // The next showing ends without a button (the window is taken away).
  WhileShown([&] { box.hide(); });
  EXPECT_FALSE(box.AskConfirm("Caption", "Text"));
  EXPECT_FALSE(box.Answered);
}

// Both amount dialogs run the same routine.
template <class Form>
void CheckAmountDialog(const char* name) {
  SCOPED_TRACE(name);
  Form form;
  // Halve: the bar counts points, the amount is steps.
  int amount = 0;
  WhileShown([&] {
    // The maximum is shown in points even when the amount is halved: 10 here, not 5.
    EXPECT_EQ(Text(form.Label4->text()), "10");
    EXPECT_EQ(Text(form.Label5->text()), "0");
    form.ScrollBar1->SetPosition(7);
    // 7 points give 7 / 2 = 3 steps, the odd point dropped. With the last argument false the
    // position is the amount itself, as in the Cancel case below.
    EXPECT_EQ(form.Chosen, 3);
    EXPECT_EQ(Text(form.Label5->text()), "3");
    form.Button1->click();
  });
  EXPECT_TRUE(form.AskAmount("Caption", "Text", amount, 10, true));
  EXPECT_EQ(amount, 3);

  // Max 0: the bar cannot move and OK returns 0.
  amount = 0;
  WhileShown([&] {
    form.ScrollBar1->SetPosition(5);
    // With a maximum of 0 the range is 0 to 0, so the 5 is held back to 0.
    EXPECT_EQ(form.ScrollBar1->Position(), 0);
    form.Button1->click();
  });
  EXPECT_TRUE(form.AskAmount("Caption", "Text", amount, 0, false));
  EXPECT_EQ(amount, 0);

  // Cancel leaves the amount as it was.
  amount = 2;
  WhileShown([&] {
    form.ScrollBar1->SetPosition(3);
    EXPECT_EQ(form.Chosen, 3);
    form.Button2->click();
  });
  // Chosen already stood at 3 when Cancel was pressed, yet the caller's variable keeps its 2: only
  // OK writes it back.
  EXPECT_FALSE(form.AskAmount("Caption", "Text", amount, 3, false));
  EXPECT_EQ(amount, 2);

  // An OK of an earlier showing is not carried into the next one.
  WhileShown([&] { form.Button1->click(); });
  ASSERT_TRUE(form.AskAmount("Caption", "Text", amount, 3, false));
  // Unlike the message box, these forms let close() end the showing with no button pressed, and
  // that has to count as a refusal.
  WhileShown([&] { form.close(); });
  EXPECT_FALSE(form.AskAmount("Caption", "Text", amount, 3, false));
}

TEST_F(DialogsTest, TheAmountDialogsChooseAnAmountWithTheirBar) {
  CheckAmountDialog<TForm5>("TForm5");
  CheckAmountDialog<TForm9>("TForm9");
}

TEST_F(DialogsTest, TheAmountDialogsShowTheirOwnBackgroundsAndTexts) {
  TForm5 five;
  TForm9 nine;
  // The routine is shared but the pictures are not; the differing sizes show that each form loaded
  // its own.
  EXPECT_EQ(five.Image1->Picture().Width(), 233);
  EXPECT_EQ(five.Image1->Picture().Height(), 153);
  EXPECT_EQ(nine.Image1->Picture().Width(), 225);
  EXPECT_EQ(nine.Image1->Picture().Height(), 161);
  EXPECT_EQ(Text(five.Label2->text()), SJ("全補充ポイント"));
  EXPECT_EQ(Text(nine.Label3->text()), SJ("援軍待機へクス"));
  EXPECT_EQ(nine.Label4->x(), 144);
  EXPECT_FALSE(five.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(nine.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The background under the text and the values (from (16, 4) to 8 pixels short of the right edge,
// down to y 70) is a quiet ground: no emblem and no strong line crosses it.
template <class Form>
int TextGroundContrast() {
  Form form;
  const plat::TBitmap& picture = form.Image1->Picture();
  // Both start at the opposite end of the range, so the first pixel sets them both.
  int lowest = 255, highest = 0;
  // For the picture 225 wide, x runs from 16 to 216 and y from 4 to 69.
  for (int y = 4; y < 70; ++y)
    for (int x = 16; x < picture.Width() - 8; ++x) {
      const plat::TColor c = picture.Pixel(x, y);
      // The weights add up to 100, so the result stays within 0 to 255. Red 200, green 100, blue
      // 50 give (6000 + 5900 + 550) / 100 = 124.
      const int luma = (30 * plat::GetR(c) + 59 * plat::GetG(c) + 11 * plat::GetB(c)) / 100;
      lowest = std::min(lowest, luma);
      highest = std::max(highest, luma);
    }
  return highest - lowest;
}

TEST_F(DialogsTest, TheAmountDialogsBackgroundsLeaveTheirTextClear) {
  // The limit is on the gap between the darkest and the lightest pixel, so even one stray pixel
  // can break it.
  EXPECT_LE(TextGroundContrast<TForm5>(), 24);
  EXPECT_LE(TextGroundContrast<TForm9>(), 24);
}

TEST_F(DialogsTest, TheAmountDialogsBarShowsItsThumbAsARaisedButton) {
  TForm9 form;
  int amount = 1;
  WhileShown([&] {
    plat::TScrollBar& bar = *form.ScrollBar1;
    const QRect thumb = bar.ThumbRect();
    ASSERT_GE(thumb.width(), 4);
    const QImage shown = bar.grab().toImage();
    // The colours come from the bar's own palette, so the check holds under whatever palette is in
    // force.
    const QRgb shadow = bar.palette().color(QPalette::Shadow).rgb(), light = bar.palette().color(QPalette::Light).rgb();
    const int midY = thumb.center().y();
    // QRect's right() and bottom() are the last column and row inside the rectangle, so these
    // pixels are the thumb's own edge.
    EXPECT_EQ(shown.pixel(thumb.right(), midY), shadow) << "its right edge";
    EXPECT_EQ(shown.pixel(thumb.center().x(), thumb.bottom()), shadow) << "its bottom edge";
    // Light on the left with shadow on the right and below makes the thumb look raised; swapped,
    // it would look pressed in.
    EXPECT_EQ(shown.pixel(thumb.left(), midY), light) << "its left edge";
    form.Button2->click();
  });
  form.AskAmount("Caption", "Text", amount, 3, false);
}

TEST_F(DialogsTest, TheVersionWindowIsModelessAndItsCloseBoxClosesIt) {
  TForm6 version;
  // No WhileShown is needed, since show() runs no modal loop and the checks can simply follow it.
  version.show();  // returns at once
  EXPECT_TRUE(version.isVisible());
  EXPECT_EQ(version.windowTitle().toStdString(), "バージョン");
  EXPECT_EQ(Text(version.Version->text()), SJ("Version　0.15"));
  const QRect m = main_->frameGeometry();
  // Centred like the message box but 20 pixels lower: a window 300 high over a main window 600
  // high starts 150 + 20 = 170 below its top.
  EXPECT_EQ(version.y(), m.top() + (m.height() - version.frameGeometry().height()) / 2 + 20);
  // The credits of game design, music and ending pictures name the project's team.
  int teamCredits = 0;
  // The lines are found by position, so a credit that is moved drops out of the count and the
  // check for 3 fails.
  for (plat::TLabel* line : version.CreditLines)
    if (line->pos() == QPoint(96, 112) || line->pos() == QPoint(96, 128) || line->pos() == QPoint(136, 184)) {
      EXPECT_NE(line->text().indexOf("Corvane 開発チーム"), -1) << line->text().toStdString();
      ++teamCredits;
    }
  EXPECT_EQ(teamCredits, 3);
  version.close();
  EXPECT_FALSE(version.isVisible());
}

}  // namespace
