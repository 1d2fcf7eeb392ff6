/*
 * Lets the player pick a unit of a hex and give it an order. SelectUnit fills the rows inherited
 * from TUnitRows, mirrors them in ListBox1 and blocks in ShowModal. Clicks meanwhile refresh the
 * labels, and an order button or a double click ends the showing through Leave; ChosenUnit then
 * turns the selected row into the result. List index r and RowUnits[r] must name the same unit
 * throughout, so attaching and detaching have to change both.
 */
#include "game/windows/dialogs/UnitWindow.h"

#include <algorithm>

#include "game/windows/Resources.h"
#include "game/rules/Header.h"
#include "platform/core/Jpeg.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"

TForm3* Form3 = nullptr;

namespace {

// The window as designed: its outer size and the background picture that fills its client area.
constexpr int kFormWidth = 507, kFormHeight = 276, kPictureWidth = 497, kPictureHeight = 241;
constexpr int kIconSize = 50;

// Ties each label member to its place and caption. An empty caption marks a value label, filled
// when a unit is shown; the "/" entries are fixed separators, so Label11, Label12 and Label13 read
// together as current/maximum strength.
const plat::TLabelSpec<TForm3> kLabels[] = {
    {&TForm3::Label1, 88, 0, "所属軍"},        {&TForm3::Label9, 136, 0, ""},
    {&TForm3::Label2, 88, 16, "武将名"},       {&TForm3::Label10, 136, 16, ""},
    {&TForm3::Label3, 88, 32, "戦闘修正"},     {&TForm3::Label34, 144, 32, ""},
    {&TForm3::Label4, 88, 48, "選択モード"},   {&TForm3::Label38, 144, 48, ""},
    {&TForm3::Label5, 0, 72, "戦闘力/最大戦闘力"},
    {&TForm3::Label11, 133, 72, ""},           {&TForm3::Label12, 164, 72, "/"},
    {&TForm3::Label13, 173, 72, ""},
    {&TForm3::Label6, 0, 96, "ステップ/最大ステップ"},
    {&TForm3::Label14, 133, 96, ""},           {&TForm3::Label15, 164, 96, "/"},
    {&TForm3::Label16, 173, 96, ""},
    {&TForm3::Label8, 0, 120, "行動ポイント"}, {&TForm3::Label18, 64, 120, ""},
    {&TForm3::Label17, 80, 120, "/"},          {&TForm3::Label19, 88, 120, ""},
    {&TForm3::Label21, 104, 120, "/"},         {&TForm3::Label20, 112, 120, ""},
    {&TForm3::Label25, 128, 120, "士気"},      {&TForm3::Label26, 176, 120, ""},
    {&TForm3::Label29, 0, 144, "采配"},        {&TForm3::Label30, 56, 144, ""},
    {&TForm3::Label31, 128, 144, "階級"},      {&TForm3::Label32, 176, 144, ""},
    {&TForm3::Label33, 0, 168, "補給状態"},    {&TForm3::Label7, 56, 168, ""},
    {&TForm3::Label35, 120, 168, "行動状態"},  {&TForm3::Label22, 176, 168, ""},
    {&TForm3::Label37, 0, 192, "野戦築城"},    {&TForm3::Label36, 56, 192, ""},
    {&TForm3::Label39, 120, 192, "部隊状態"},  {&TForm3::Label24, 176, 192, ""},
    {&TForm3::Label40, 0, 216, "援軍待機"},    {&TForm3::Label42, 56, 216, ""},
    {&TForm3::Label27, 232, 8, "軍団武将"},    {&TForm3::Label28, 368, 8, "配下武将"},
};

}  // namespace

TForm3::TForm3() {
  Form3 = this;
  SetFormSize(kFormWidth, kFormHeight, kPictureWidth, kPictureHeight);
  SetCaption(SJ("ユニット情報"));
  // The buttons and a double click on the commander list close the window.
  SetNoBorderIcons();
  SetStayOnTop(true);

  Image2 = new plat::TImage(Client(), 0, 0, kPictureWidth, kPictureHeight);
  plat::DecodeJpeg(GameResource("unit_window.jpg"), Image2->Picture());
  Image1 = new plat::TImage(Client(), 8, 0, kIconSize, kIconSize);
  // DrawIcon paints straight into this picture, so its canvas is prepared here, before the first
  // showing.
  Image1->EnsureCanvas();
  plat::CreateLabels(*this, Client(), kLabels);

  ListBox1 = new plat::TListBox(Client(), 233, 24, 128, 81);
  ListBox2 = new plat::TListBox(Client(), 368, 24, 121, 81);
  Button1 = new plat::TButton(Client(), 232, 112, 81, 25, SJ("移動"));
  Button3 = new plat::TButton(Client(), 320, 112, 81, 25, SJ("戦闘　合戦"));
  Button6 = new plat::TButton(Client(), 408, 112, 75, 25, SJ("回復"));
  Button7 = new plat::TButton(Client(), 232, 144, 81, 25, SJ("行動終了"));
  Button10 = new plat::TButton(Client(), 320, 144, 75, 25, SJ("援軍待機"));
  Button9 = new plat::TButton(Client(), 408, 144, 75, 25, SJ("野戦築城"));
  Button4 = new plat::TButton(Client(), 232, 176, 81, 25, SJ("独立"));
  Button5 = new plat::TButton(Client(), 320, 176, 81, 25, SJ("編成"));
  Button2 = new plat::TButton(Client(), 408, 176, 73, 25, "Cancel");
  Button8 = new plat::TButton(Client(), 232, 208, 81, 25, SJ("補充"));

  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  Button6->OnClick = [this] { Button6Click(); };
  Button7->OnClick = [this] { Button7Click(); };
  Button8->OnClick = [this] { Button8Click(); };
  Button9->OnClick = [this] { Button9Click(); };
  Button10->OnClick = [this] { Button10Click(); };
  ListBox1->OnClick = [this] { ListBox1Click(); };
  ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
  ListBox2->OnClick = [this] { ListBox2Click(); };

  // Refuses a close until Leave has set leaving_; SelectUnit clears the flag before each showing.
  OnCloseQuery = [this] { return leaving_; };
  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm); };
}

TForm3::~TForm3() {
  // Clears the global only while it still points here, so destroying one window leaves the
  // registration of another intact.
  if (Form3 == this) Form3 = nullptr;
}

int TForm3::SelectUnit(int count, const std::int32_t* units) {
  DrawIcon(-1);
  Open(count, units);
  // Without rows the window is not opened, and the caller gets the same -1 as for a cancelled
  // choice.
  if (RowCount == 0) return -1;
  ListBox1->Clear();
  // Rows are added in RowUnits order, because the click handlers use a list index directly as a
  // row number.
  for (int r = 0; r < RowCount; ++r) ListBox1->AddItem(UnitRowText(RowUnits[r]));
  ListBox1->SetItemIndex(0);
  ShowUnitInfo(RowUnits[0]);
  leaving_ = false;
  ShowModal();
  // Read before the list is cleared, since the selected index would be lost with its items.
  const int chosen = ChosenUnit(ListBox1->ItemIndex());
  ListBox1->Clear();
  return chosen;
}

void TForm3::DrawIcon(int unit) {
  plat::TBitmap& icon = Image1->Picture();
  // Painting white first removes the previous unit's icon; for -1 or a slot above MaxUnitSlot the
  // square simply stays white.
  icon.FillRect(plat::Rect(0, 0, kIconSize, kIconSize), plat::clWhite);
  if (unit >= 0 && unit <= MaxUnitSlot) ImageList1.Draw(icon, 0, 0, Units[unit].ReadyIcon);
  Image1->Invalidate();
}

void TForm3::ShowSharedValues(const TUnitStatusTexts& s) {
  Label9->SetCaption(s.ArmyName);
  Label10->SetCaption(s.CommanderName);
  Label34->SetCaption(s.CombatModifier);
  Label11->SetCaption(s.Strength);
  Label13->SetCaption(s.MaxStrength);
  Label14->SetCaption(s.Steps);
  Label16->SetCaption(s.MaxSteps);
  Label18->SetCaption(s.ActionPoints);
  Label19->SetCaption(s.TurnStartPoints);
  Label20->SetCaption(s.ActionAllowance);
  Label30->SetCaption(s.Leadership);
  Label32->SetCaption(s.Rank);
  Label7->SetCaption(s.SupplyState);
  Label22->SetCaption(s.MoveState);
  Label24->SetCaption(s.OrderState);
  Label42->SetCaption(s.ReinforceRange);
}

void TForm3::ShowUnitInfo(int unit) {
  if (unit < 0 || unit > MaxUnitSlot) return;
  DrawIcon(unit);
  const TUnitStatusTexts s = CommanderInfoTexts(unit);
  ShowSharedValues(s);
  Label26->SetCaption(s.Morale);
  Label36->SetCaption(s.FortifyState);
  Label38->SetCaption(s.SelectMode);
  ListBox2->Clear();
  // The list was just emptied, so an earlier subordinate choice no longer refers to a line. This
  // also holds when the return below leaves the list empty.
  SubIndex = -1;
  if (!SubordinatesVisible(unit)) return;
  const int row = RowOf(unit);
  // Keeps j inside the row's MaxSubordinates entries whatever the unit's count says; a count of
  // -1, for instance, lists nobody.
  const int count = std::clamp(Units[unit].SubordinateCount, 0, MaxSubordinates);
  for (int j = 0; j < count; ++j) ListBox2->AddItem(UnitRowText(RowSubordinates[row][j]));
}

void TForm3::ShowSubordinateInfo(int unit) {
  if (unit < 0 || unit > MaxUnitSlot) return;
  DrawIcon(unit);
  ShowSharedValues(SubordinateInfoTexts(unit));
}

void TForm3::SetButtons(TGameUi::UnitButtons set) {
  using B = TGameUi::UnitButtons;
  // Every group is set on each call, so choosing one set switches the others off: Actions enables
  // these six and disables Button4, Button5 and Button8. A value matching none of the three sets
  // disables all nine.
  for (plat::TButton* order : {Button1, Button3, Button6, Button7, Button9, Button10})
    order->setEnabled(set == B::Actions);
  for (plat::TButton* reorg : {Button4, Button5}) reorg->setEnabled(set == B::Formation);
  Button8->setEnabled(set == B::Replenishment);
}

void TForm3::Leave() {
  // Must precede close(), whose close query returns this flag; in the other order the window would
  // refuse to close.
  leaving_ = true;
  close();
}

// The order buttons only leave their order in Phase; the map click that opened the window
// carries it out.
void TForm3::LeaveWithOrder(int order) {
  Phase = order;
  Leave();
}

void TForm3::Button1Click() { LeaveWithOrder(phMove); }
void TForm3::Button3Click() { LeaveWithOrder(phAttackSelect); }
void TForm3::Button6Click() { LeaveWithOrder(phRecoverOrder); }
void TForm3::Button9Click() { LeaveWithOrder(phFortifyOrder); }
void TForm3::Button10Click() { LeaveWithOrder(phReinforceWaitOrder); }

void TForm3::Button7Click() {
  // Outside the corps-selected phase the window stays open.
  if (EndCorpsActions()) Leave();
}

// Leaves Phase as it is; the caller only receives the unit that ChosenUnit makes of the selection.
void TForm3::Button8Click() { Leave(); }

void TForm3::Button2Click() {
  Cancelled = true;
  Leave();
}

// First step of attaching: the window stays open, and while ReorgMode is set the next click on
// ListBox1 picks the commander to attach to.
void TForm3::Button5Click() { BeginAttach(ListBox1->ItemIndex()); }

void TForm3::Button4Click() {
  // Taken before Detach changes the rows, so the same commander can be shown again afterwards with
  // its shortened subordinate list.
  const int corps = UnitOfRow(ListBox1->ItemIndex());
  if (!Detach(ListBox1->ItemIndex())) return;
  // The detached unit is the last row, so appending its text keeps the list in step: when RowCount
  // grows from 3 to 4, the new item 3 shows RowUnits[3].
  ListBox1->AddItem(UnitRowText(RowUnits[RowCount - 1]));
  ShowUnitInfo(corps);
}

void TForm3::ListBox1Click() {
  const int row = ListBox1->ItemIndex();
  if (!ReorgMode) {
    ShowUnitInfo(UnitOfRow(row));
    return;
  }
  // Copied before AttachTo, which works on the same reorganisation state; the index is still
  // needed to delete the attached commander's line. If AttachTo refuses, the list stays unchanged.
  const int attached = ReorgPos;
  if (!AttachTo(row)) return;
  ListBox1->DeleteItem(attached);
  // The first row is shown, whatever row is selected.
  ShowUnitInfo(UnitOfRow(0));
}

void TForm3::ListBox1DblClick() { Leave(); }

void TForm3::ListBox2Click() {
  const int line = ListBox2->ItemIndex();
  if (line < 0) return;
  // Remembers the chosen line beyond this click; ShowUnitInfo resets it to -1 as soon as a
  // commander is shown again.
  SubIndex = line;
  ShowSubordinateInfo(SubordinateOfRow(ListBox1->ItemIndex(), SubIndex));
}
