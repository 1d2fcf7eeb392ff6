// The battle window offscreen: its layout and placement, the message typed one byte a tick and
// the wait that ends on a click, a hide, a close, its destruction or the program closing; the
// reinforcement buttons; the pictures it shows; the attack arrows of the main window; the sample
// scenario's unit messages, which fit the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

#include "game/windows/MainWindow.h"
#include "game/windows/BattleWindow.h"
#include "game/battle/BattleLosses.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUi.h"
#include "game/battle/BattleView.h"
#include "game/rules/Busy.h"
#include "game/rules/Header.h"
#include "model/ScenarioRecord.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"
#include "support/GameState.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace {

// Runs act once the wait that the next call starts is running.
void DuringTheWait(std::function<void()> act) {
  QTimer::singleShot(0, &testsupport::TestApplication(), std::move(act));
}

// A left click at (10, 10) of the widget, handled at once.
void Click(QWidget* widget) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    testsupport::SendMouse(widget, type, 10, 10, Qt::LeftButton);
}

// The colour a control shows at (x, y).
plat::TColor Shown(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y) & 0xFFFFFFu; }

// The rightmost column of the message line with a pixel that is not black, -1 for none.
int RightmostInk(TForm4& form) {
  const plat::TBitmap& canvas = form.PaintBox1->Canvas();
  int rightmost = -1;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = rightmost + 1; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != plat::clBlack) rightmost = x;
  return rightmost;
}

bool LineShowsText(TForm4& form) { return RightmostInk(form) >= 0; }

class BattleWindowTest : public ::testing::Test {
protected:
  void SetUp() override { testsupport::ResetGameState(); }
  void TearDown() override { testsupport::ResetGameState(); }
  testsupport::TStandInMainWindow main_;
  // A test that hangs in a wait fails instead.
  testsupport::TDeadline deadline_{30};
};

TEST_F(BattleWindowTest, TheWindowStaysOnTopWithoutBorderIconsAndSitsBelowTheMainWindowsCentre) {
  TForm4 form;
  EXPECT_EQ(&BattleUi(), static_cast<TBattleUi*>(&form));
  EXPECT_EQ(form.windowTitle().toStdString(), "戦闘");
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form.Timer1->Interval(), 50);
  EXPECT_FALSE(form.Timer1->Enabled());
  EXPECT_EQ(form.Image3->Picture().Width(), 617) << "the background decoded";
  EXPECT_EQ(form.Image3->Picture().Height(), 561);
  struct Control {
    const char* name;
    QWidget* widget;
    QRect place;
  };
  const Control controls[] = {
      {"Image4", form.Image4, QRect(0, 104, 161, 361)},   {"Image1", form.Image1, QRect(160, 104, 300, 360)},
      {"Image5", form.Image5, QRect(456, 104, 161, 377)}, {"PaintBox1", form.PaintBox1, QRect(160, 464, 297, 89)},
      {"ListBox1", form.ListBox1, QRect(0, 464, 161, 65)}, {"Button1", form.Button1, QRect(0, 536, 75, 25)},
      {"Button3", form.Button3, QRect(80, 536, 75, 25)},  {"ListBox2", form.ListBox2, QRect(464, 480, 153, 49)},
      {"Button2", form.Button2, QRect(464, 536, 75, 25)}, {"Button4", form.Button4, QRect(544, 536, 75, 25)},
  };
  for (const Control& c : controls) EXPECT_EQ(c.widget->geometry(), c.place) << c.name;
  for (plat::TButton* b : {form.Button1, form.Button2, form.Button3, form.Button4}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(plat::FromQt(form.Button1->text()), SJ("援軍選択"));
  EXPECT_EQ(plat::FromQt(form.Button4->text()), SJ("援軍拒否"));
  EXPECT_FALSE(form.Label16->isVisibleTo(&form)) << "the air factor is hidden";
  EXPECT_TRUE(form.Label22->isVisibleTo(&form));

  form.ShowBattleWindow();
  QApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
  const QRect m = main_->frameGeometry();
  const QRect own = form.frameGeometry();
  EXPECT_EQ(own.left(), m.left() + (m.width() - own.width()) / 2);
  EXPECT_EQ(own.top(), m.top() + (m.height() - own.height()) / 2 + 20);
  // Placed again each time it appears.
  form.hide();
  main_->move(158, 205);
  form.ShowBattleWindow();
  QApplication::processEvents();
  EXPECT_EQ(form.frameGeometry().left(), main_->frameGeometry().left() + (m.width() - own.width()) / 2);
}

TEST_F(BattleWindowTest, AMessageAppearsOneByteATickAfterAnEmptyFirstTick) {
  TForm4 form;
  form.Timer1->SetInterval(3600 * 1000);  // the test ticks by hand
  std::string afterFirst, afterTenth, afterEleventh;
  bool blankFirst = false, timerOn = false;
  DuringTheWait([&] {
    timerOn = form.Timer1->Enabled();
    form.Timer1Timer();
    afterFirst = form.ShownText;
    blankFirst = !LineShowsText(form);
    for (int tick = 2; tick <= 10; ++tick) form.Timer1Timer();
    afterTenth = form.ShownText;
    form.Timer1Timer();
    afterEleventh = form.ShownText;
    Click(form.PaintBox1);
  });
  form.ShowBattleMessage("abcdefghij");
  EXPECT_TRUE(timerOn);
  EXPECT_EQ(afterFirst, "");
  EXPECT_TRUE(blankFirst);
  EXPECT_EQ(afterTenth, "abcdefghi");
  EXPECT_EQ(afterEleventh, "abcdefghij");
  EXPECT_TRUE(LineShowsText(form));
  EXPECT_FALSE(form.Timer1->Enabled()) << "the timer runs only while a message waits";
  EXPECT_FALSE(form.MessageWaiting);

  // A click at the fourth tick ends the wait with the text cut off; a double-byte character
  // shows only with its second byte.
  DuringTheWait([&] {
    for (int tick = 1; tick <= 4; ++tick) form.Timer1Timer();
    Click(form.PaintBox1);
  });
  form.ShowBattleMessage("abcdefghij");
  EXPECT_EQ(form.ShownText, "abc");
  DuringTheWait([&] {
    for (int tick = 1; tick <= 4; ++tick) form.Timer1Timer();
    Click(form.PaintBox1);
  });
  form.ShowBattleMessage("a" + SJ("表示"));
  EXPECT_EQ(form.ShownText, "a" + SJ("表"));
}

TEST_F(BattleWindowTest, TheLongestFixedMessageFitsTheLineInItsProportionalMincho) {
  // A monospaced Mincho at 12 pixels would run it past the line's 297 pixels.
  TForm4 form;
  form.Timer1->SetInterval(3600 * 1000);
  const std::string text = SJ("合戦がエスカレートしました。6ラウンドまで延長します。");
  int rightmost = -1;
  DuringTheWait([&] {
    for (std::size_t tick = 0; tick <= text.size(); ++tick) form.Timer1Timer();
    rightmost = RightmostInk(form);
    Click(form.PaintBox1);
  });
  form.ShowBattleMessage(text);
  ASSERT_EQ(form.ShownText, text);
  EXPECT_GT(rightmost, 200);
  EXPECT_LT(rightmost, form.PaintBox1->Canvas().Width() - 8) << "room to spare at the line's end";
}

TEST_F(BattleWindowTest, EveryUnitMessageOfTheSampleScenarioFitsTheLine) {
  // The unit messages of a battle with two-digit numbers, for every unit of the sample; the
  // widest of them must show whole in the line's Mincho.
  auto file = std::make_unique<TScenarioRecord>();
  ASSERT_FALSE(ReadScenarioFile(std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / "shirasagi.dat", *file).Refused());
  std::vector<std::string> messages;
  for (const TUnitRecord& u : file->Units) {
    if (u.CommanderName.IsEmpty()) continue;
    const std::string label = UnitLabel(u);
    for (const char* tail : {"が99ポイントのダメージを受けました", "が後退し99のダメージ", "に99のダメージ",
                             "指揮下の軍勢が混乱しました", "が混乱しました。", "が全滅しました"})
      messages.push_back(label + plat::EncodeCP932(tail));
    messages.push_back(u.CommanderName.Str() + SJ("指揮下の軍勢が") + "\r" + SJ("援軍として到着しました"));
  }
  ASSERT_GT(messages.size(), 100u);
  const QFontMetrics metrics(plat::VclFont(SJ("ＭＳ Ｐ明朝"), 12));
  auto width = [&](const std::string& m) { return metrics.horizontalAdvance(plat::ToQt(MessageLineText(m, 1 << 20))); };
  const std::string widest =
      *std::max_element(messages.begin(), messages.end(), [&](auto& a, auto& b) { return width(a) < width(b); });

  TForm4 form;
  ASSERT_LE(width(widest), form.PaintBox1->Canvas().Width()) << plat::DecodeCP932(widest);
  form.Timer1->SetInterval(3600 * 1000);
  int rightmost = -1;
  DuringTheWait([&] {
    for (std::size_t tick = 0; tick <= widest.size(); ++tick) form.Timer1Timer();
    rightmost = RightmostInk(form);
    Click(form.PaintBox1);
  });
  form.ShowBattleMessage(widest);
  ASSERT_EQ(form.ShownText, MessageLineText(widest, 1 << 20));
  // The line paints in the font measured: its last character ends where the measure says.
  EXPECT_GT(rightmost, width(widest) - 12);
  EXPECT_LT(rightmost, width(widest));
}

TEST_F(BattleWindowTest, TheMessageWaitEndsOnAClickAHideACloseTheProgramClosingOrTheWindowGoing) {
  struct Ender {
    const char* name;
    std::function<void(TForm4*&)> act;
  };
  const Ender enders[] = {
      {"click", [](TForm4*& f) { Click(f->PaintBox1); }},
      {"hide", [](TForm4*& f) { f->hide(); }},
      {"close", [](TForm4*& f) { f->close(); }},
      {"closing", [](TForm4*&) { Closing = 1; }},
      {"destroy", [](TForm4*& f) { delete f; f = nullptr; }},
  };
  for (const Ender& e : enders) {
    SCOPED_TRACE(e.name);
    Closing = 0;
    TForm4* form = new TForm4();
    bool busy = false, waiting = false;
    DuringTheWait([&] {
      busy = GameBusy();
      waiting = form->MessageWaiting;
      e.act(form);
    });
    ShowBattleMessage(SJ("戦闘終了"));  // returns
    EXPECT_TRUE(busy) << "map clicks, 新規, loads and saves do nothing meanwhile";
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(GameBusy());
    if (form) {
      EXPECT_FALSE(form->Timer1->Enabled());
      delete form;
    } else {
      EXPECT_EQ(Form4, nullptr);
      EXPECT_NE(&BattleUi(), nullptr);
    }
    // No window installed any more: a message returns at once.
    ShowBattleMessage(SJ("戦闘終了"));
  }
  Closing = 0;
}

TEST_F(BattleWindowTest, TheReinforcementButtonsChooseTheSelectedRowOrRefuseAndAClosedWindowRefuses) {
  TForm4 form;
  form.show();
  CandidateCount = 2;
  Candidates[0] = 31;
  Candidates[1] = 32;
  form.ClearCandidateRows(TBattlePanel::Attacker);
  form.AddCandidateRow(TBattlePanel::Attacker, SJ("村井"));
  form.AddCandidateRow(TBattlePanel::Attacker, SJ("柴田"));
  form.SelectFirstCandidateRow(TBattlePanel::Attacker);
  form.EnableReinforcementButtons(TBattlePanel::Attacker, true);
  EXPECT_TRUE(form.Button1->isEnabled());
  EXPECT_TRUE(form.Button3->isEnabled());
  EXPECT_FALSE(form.Button2->isEnabled());
  EXPECT_FALSE(form.Button4->isEnabled());
  EXPECT_EQ(form.ListBox1->ItemIndex(), 0);

  ReinforcementChoice = 0;
  DuringTheWait([&] {
    form.ListBox1->setCurrentRow(1);
    form.Button1->click();
  });
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 1);
  EXPECT_EQ(ChosenCandidate, 32);

  // The defender's list with no row selected: 援軍選択 does nothing, 援軍拒否 refuses.
  form.EnableReinforcementButtons(TBattlePanel::Defender, true);
  form.ClearCandidateRows(TBattlePanel::Defender);
  form.AddCandidateRow(TBattlePanel::Defender, SJ("村井"));
  ReinforcementChoice = 0;
  int afterChoose = -1;
  DuringTheWait([&] {
    form.Button2->click();
    afterChoose = ReinforcementChoice;
    form.Button4->click();
  });
  WaitForReinforcementChoice();
  EXPECT_EQ(afterChoose, 0);
  EXPECT_EQ(ReinforcementChoice, 2);

  ReinforcementChoice = 0;
  DuringTheWait([&] { form.close(); });
  WaitForReinforcementChoice();
  EXPECT_EQ(ReinforcementChoice, 2) << "a closed window refuses";
}

TEST_F(BattleWindowTest, TheWindowShowsTheBattlesPicturesAndTheMainWindowClosesIt) {
  testsupport::TempCurrentDir temp;
  temp.WriteCRT();
  TForm1 main;
  ASSERT_TRUE(main.StartedUp());
  TForm4 form;
  form.show();
  ClearSidePanels();
  RenderBattleMap(5, 5);
  QApplication::processEvents();
  EXPECT_EQ(Shown(form.Image4, 100, 300), plat::RGB(128, 128, 128));
  EXPECT_EQ(Shown(form.Image5, 100, 370), plat::RGB(128, 128, 128));
  EXPECT_EQ(Shown(form.Image1, 150, 180), plat::clBlack);

  // The main window's battle marks: six red attack arrows of 38 x 38 and six green retreat marks
  // of 22 x 22, their corners transparent.
  struct Marks {
    const plat::TImageList& list;
    int size;
    bool red;
  };
  for (const Marks& m : {Marks{ImageList2, 38, true}, Marks{ImageList4, 22, false}}) {
    ASSERT_EQ(m.list.Count(), 6);
    ASSERT_EQ(m.list.Width(), m.size);
    for (int d = 0; d < 6; ++d) {
      SCOPED_TRACE(std::to_string(m.size) + " image " + std::to_string(d));
      const plat::TColor ground = plat::RGB(0, 0, 90);
      plat::TBitmap picture(m.size, m.size, ground);
      m.list.Draw(picture, 0, 0, d);
      EXPECT_EQ(picture.Pixel(0, 0), ground);
      EXPECT_EQ(picture.Pixel(m.size - 1, m.size - 1), ground);
      int coloured = 0;
      for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x) {
          const plat::TColor c = picture.Pixel(x, y);
          const int main = m.red ? plat::GetR(c) : plat::GetG(c), other = m.red ? plat::GetG(c) : plat::GetR(c);
          coloured += main > other + 40 && main > plat::GetB(c) + 40 ? 1 : 0;
        }
      EXPECT_GT(coloured, 20);
    }
  }

  bool waiting = false;
  DuringTheWait([&] {
    waiting = form.MessageWaiting;
    main.CloseBattleWindow();
  });
  form.ShowBattleMessage(SJ("合戦終了"));
  EXPECT_TRUE(waiting);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
