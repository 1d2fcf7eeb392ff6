/*
 * Builds the battle window and serves as the display the battle rules draw on. The rules fill
 * labels, lists and pictures through the TBattleUi overrides, and the button clicks go back to
 * them as ChooseReinforcement or RefuseReinforcement. Two calls hold up their caller while events
 * keep running: ShowBattleMessage until MessageWaiting drops, and WaitForReinforcementChoice until
 * ReinforcementChoice is nonzero. Both also end when the window is hidden or destroyed or when
 * Closing is set, so a caller cannot take their return as proof that the player answered.
 */
#include "game/windows/BattleWindow.h"

#include <limits>
#include <QHideEvent>
#include <QPointer>

#include "game/windows/Resources.h"
#include "game/battle/BattleState.h"
#include "game/rules/Header.h"
#include "platform/core/Jpeg.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/MessageLoop.h"

// Set by the constructor and cleared by the destructor, so it is null while no battle window
// exists; users test it first.
TForm4* Form4 = nullptr;

namespace {
// The background picture at (0, 0) fills the client area.
constexpr int kClientWidth = 617, kClientHeight = 561;
// The window's font size, which the message line keeps in its own face.
constexpr int kFontPixels = 12;

// The panels' captions and their values.
const plat::TLabelSpec<TForm4> kLabels[] = {
    {&TForm4::Label1, 8, 8, "陣営"},              {&TForm4::Label2, 40, 8, "Label2"},
    {&TForm4::Label3, 8, 32, "総合戦闘力"},       {&TForm4::Label5, 88, 32, "Label5"},
    {&TForm4::Label4, 8, 56, "総合ステップ"},     {&TForm4::Label6, 88, 56, "Label6"},
    {&TForm4::Label13, 8, 80, "地形効果"},        {&TForm4::Label15, 88, 80, "Label15"},
    {&TForm4::Label14, 8, 104, "航空支援"},       {&TForm4::Label16, 88, 104, "Label16"},
    {&TForm4::Label7, 464, 0, "陣営"},            {&TForm4::Label8, 496, 0, "Label8"},
    {&TForm4::Label9, 464, 24, "総合戦闘力"},     {&TForm4::Label11, 544, 24, "Label11"},
    {&TForm4::Label10, 464, 48, "総合ステップ"},  {&TForm4::Label12, 544, 48, "Label12"},
    {&TForm4::Label17, 464, 72, "地形効果"},      {&TForm4::Label19, 544, 72, "Label19"},
    {&TForm4::Label21, 464, 96, "河川修正"},      {&TForm4::Label22, 544, 96, "Label22"},
    {&TForm4::Label18, 464, 120, "航空支援"},     {&TForm4::Label20, 544, 120, "Label20"},
};
}  // namespace

TForm4::TForm4() {
  Form4 = this;
  SetFormSize(630, 601, kClientWidth, kClientHeight);
  SetCaption(SJ("戦闘"));
  SetNoBorderIcons();
  // Above the main window while a battle is fought.
  SetStayOnTop(true);

  // Created first so that it lies at the bottom: Qt stacks later children of the same parent above
  // earlier ones.
  Image3 = new plat::TImage(Client(), 0, 0, kClientWidth, kClientHeight);
  plat::DecodeJpeg(GameResource("battle.jpg"), Image3->Picture());
  Image4 = new plat::TImage(Client(), 0, 104, 161, 361);
  Image4->SetSource(&AttackerPanelPicture);
  Image1 = new plat::TImage(Client(), 160, 104, 300, 360);
  Image1->SetSource(&BattleViewPicture);
  Image5 = new plat::TImage(Client(), 456, 104, 161, 377);
  Image5->SetSource(&DefenderPanelPicture);
  PaintBox1 = new plat::TPaintBox(Client(), 160, 464, 297, 89);
  PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
  PaintBox1->OnClick = [this] { PaintBox1Click(); };

  ListBox1 = new plat::TListBox(Client(), 0, 464, 161, 65);
  Button1 = new plat::TButton(Client(), 0, 536, 75, 25, SJ("援軍選択"));
  Button3 = new plat::TButton(Client(), 80, 536, 75, 25, SJ("援軍拒否"));
  ListBox2 = new plat::TListBox(Client(), 464, 480, 153, 49);
  Button2 = new plat::TButton(Client(), 464, 536, 75, 25, SJ("援軍選択"));
  Button4 = new plat::TButton(Client(), 544, 536, 75, 25, SJ("援軍拒否"));
  // No choice is open yet; EnableReinforcementButtons switches them on one side at a time.
  for (plat::TButton* button : {Button1, Button2, Button3, Button4}) button->setEnabled(false);
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };

  plat::CreateLabels(*this, Client(), kLabels);
  // Must follow CreateLabels, since the label pointers are null until then.
  for (plat::TLabel* hidden : {Label14, Label16, Label18, Label20}) hidden->hide();

  Timer1 = new plat::TTimer(this, 50);
  Timer1->OnTimer = [this] { Timer1Timer(); };

  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm, 20); };
  // Registered last, when every control that the overrides dereference exists.
  SetBattleUi(this);
}

TForm4::~TForm4() {
  // A message wait in progress ends.
  MessageWaiting = false;
  // Another display may have been registered since, and that one must stay. The cast is needed
  // because TBattleUi is the second base, so its address can differ from this.
  if (&BattleUi() == static_cast<TBattleUi*>(this)) SetBattleUi(nullptr);
  if (Form4 == this) Form4 = nullptr;
}

// Shows RevealCount bytes and then raises the count: after a reset the first tick asks for 0
// bytes, the second for 1, and a 6-byte message is complete on the seventh.
void TForm4::Timer1Timer() {
  ShownText = MessageLineText(MessageText, RevealCount);
  PaintBox1Paint();
  PaintBox1->Invalidate();
  // The count runs on past the message's end until the click, so it stops at the maximum instead
  // of overflowing.
  if (RevealCount < std::numeric_limits<std::int32_t>::max()) RevealCount += 1;
}

void TForm4::PaintBox1Paint() {
  plat::TBitmap& canvas = PaintBox1->Canvas();
  canvas.FillRect(plat::Rect(0, 0, canvas.Width(), canvas.Height()), plat::clBlack);
  plat::TBitmapPainter painter(canvas, plat::Rect(0, 0, canvas.Width(), canvas.Height()));
  painter->setFont(plat::VclFont(SJ("ＭＳ Ｐ明朝"), kFontPixels));
  painter->setPen(Qt::white);
  painter->drawText(QRect(0, 0, canvas.Width(), canvas.Height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    plat::ToQt(ShownText));
}

// Ends the wait even while the message is still being typed; the rest of it is then not revealed.
void TForm4::PaintBox1Click() { MessageWaiting = false; }

// Only the row index is passed on, not the side whose list it came from.
void TForm4::Button1Click() { ChooseReinforcement(ListBox1->ItemIndex()); }
void TForm4::Button2Click() { ChooseReinforcement(ListBox2->ItemIndex()); }
void TForm4::Button3Click() { RefuseReinforcement(); }
void TForm4::Button4Click() { RefuseReinforcement(); }

void TForm4::hideEvent(QHideEvent* event) {
  plat::TForm::hideEvent(event);
  // Hidden by the program (a close hides it too), not minimised by the window manager.
  if (!event->spontaneous()) MessageWaiting = false;
}

void TForm4::ShowBattleWindow() { show(); }

// Returns once the message is clicked away. The previous text stays on the line until the first
// tick replaces it, and the last text shown remains after the return.
void TForm4::ShowBattleMessage(const std::string& text) {
  MessageText = text;
  RevealCount = 0;
  // Set before the events run, as a click or a hide clears it.
  MessageWaiting = true;
  Timer1->SetEnabled(true);
  show();
  // The window may be destroyed while the player is waited for.
  const QPointer<TForm4> alive(this);
  // alive is tested first, because the other conditions may read members only while the window
  // exists.
  plat::WaitUntil([&] { return !alive || !MessageWaiting || Closing != 0; });
  // Timer1 belongs to the window and must not be touched after its destruction.
  if (!alive) return;
  Timer1->SetEnabled(false);
}

void TForm4::ShowBattlePictures() {
  for (plat::TImage* image : {Image1, Image4, Image5}) image->Invalidate();
}

// Only value labels can be addressed, not the fixed captions. Label16 and Label20 take their text
// although they are hidden.
void TForm4::SetBattleLabel(TBattleLabel label, const std::string& text) {
  plat::TLabel* target = nullptr;
  switch (label) {
    case TBattleLabel::Label2: target = Label2; break;
    case TBattleLabel::Label5: target = Label5; break;
    case TBattleLabel::Label6: target = Label6; break;
    case TBattleLabel::Label15: target = Label15; break;
    case TBattleLabel::Label16: target = Label16; break;
    case TBattleLabel::Label8: target = Label8; break;
    case TBattleLabel::Label11: target = Label11; break;
    case TBattleLabel::Label12: target = Label12; break;
    case TBattleLabel::Label19: target = Label19; break;
    case TBattleLabel::Label20: target = Label20; break;
    case TBattleLabel::Label22: target = Label22; break;
  }
  if (target) target->SetCaption(text);
}

// A side's choose and refuse buttons switch together: Button1 and Button3 for the attacker,
// Button2 and Button4 for the defender.
void TForm4::EnableReinforcementButtons(TBattlePanel panel, bool enabled) {
  const bool attacker = panel == TBattlePanel::Attacker;
  (attacker ? Button1 : Button2)->setEnabled(enabled);
  (attacker ? Button3 : Button4)->setEnabled(enabled);
}

void TForm4::ClearCandidateRows(TBattlePanel panel) { ListOf(panel)->Clear(); }
void TForm4::AddCandidateRow(TBattlePanel panel, const std::string& text) { ListOf(panel)->AddItem(text); }
void TForm4::SelectFirstCandidateRow(TBattlePanel panel) { ListOf(panel)->SetItemIndex(0); }

// Does not reset ReinforcementChoice: a value left from an earlier choice ends the wait at once,
// so it has to be 0 beforehand. The window must also be visible already, as a hidden one ends the
// wait too.
void TForm4::WaitForReinforcementChoice() {
  const QPointer<TForm4> alive(this);
  plat::WaitUntil([&] { return !alive || ReinforcementChoice != 0 || !isVisible() || Closing != 0; });
}
