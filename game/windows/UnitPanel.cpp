// The main window's status line Panel1, the unit panel's labels and the commander list ListBox1.
#include <string>

#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "game/rules/StatusLine.h"

namespace {

// The unit panel's labels; the strength and step values before their "/" are right-aligned.
const plat::TLabelSpec<TForm1> kPanelLabels[] = {
    {&TForm1::Label33, 608, 288, "選択モード"},        {&TForm1::Label34, 672, 288, ""},
    {&TForm1::Label2, 608, 312, "所属軍"},             {&TForm1::Label9, 656, 312, ""},
    {&TForm1::Label3, 608, 336, "武将名"},             {&TForm1::Label10, 656, 336, ""},
    {&TForm1::Label4, 608, 360, "戦闘力/最大戦闘力"},  {&TForm1::Label11, 701, 360, "", 39},
    {&TForm1::Label12, 749, 360, "/"},                 {&TForm1::Label13, 765, 360, ""},
    {&TForm1::Label5, 608, 384, "ステップ/最大ステップ"}, {&TForm1::Label14, 701, 384, "", 39},
    {&TForm1::Label15, 749, 384, "/"},                 {&TForm1::Label16, 765, 384, ""},
    {&TForm1::Label17, 608, 408, "行動ポイント"},      {&TForm1::Label18, 680, 408, ""},
    {&TForm1::Label19, 704, 408, "/"},                 {&TForm1::Label35, 720, 408, ""},
    {&TForm1::Label36, 736, 408, "/"},                 {&TForm1::Label20, 752, 408, ""},
    {&TForm1::Label1, 608, 432, "士気"},               {&TForm1::Label8, 656, 432, ""},
    {&TForm1::Label29, 704, 432, "戦闘修正"},          {&TForm1::Label30, 760, 432, ""},
    {&TForm1::Label25, 608, 456, "采配"},              {&TForm1::Label26, 656, 456, ""},
    {&TForm1::Label27, 704, 456, "階級"},              {&TForm1::Label28, 736, 456, ""},
    {&TForm1::Label21, 608, 480, "行動状態"},          {&TForm1::Label22, 680, 480, ""},
    {&TForm1::Label6, 608, 504, "補給状態"},           {&TForm1::Label7, 680, 504, ""},
    {&TForm1::Label23, 608, 528, "部隊状態"},          {&TForm1::Label24, 680, 528, ""},
    {&TForm1::Label31, 608, 552, "野戦築城"},          {&TForm1::Label32, 680, 552, ""},
    {&TForm1::Label37, 608, 576, "援軍待機"},          {&TForm1::Label38, 680, 576, ""},
};

// Shows and enables the unit panel's labels, or hides and disables them.
void SetPanelLabelsOn(TForm1& form, bool on) {
  // Walks the same table that CreateLabels builds from, so a label added to kPanelLabels is
  // created, shown and hidden with the rest. The members are dereferenced here, so the labels must
  // exist before the first call.
  for (const auto& l : kPanelLabels) {
    (form.*l.Member)->setVisible(on);
    (form.*l.Member)->setEnabled(on);
  }
}

}  // namespace

void TForm1::CreateUnitPanel() {
  // Unlike the list and the labels below, the status line is not hidden here, so it does not
  // depend on ShowUnitPanelAndScrollBars.
  Panel1 = new plat::TPanel(Client(), 0, 0, 860, 25);

  ListBox1 = new plat::TListBox(Client(), 608, 240, 177, 49, 12);
  // Whole rows only: the list ends above the 選択モード line.
  ListBox1->SetIntegralHeight();
  ListBox1->OnClick = [this] { ListBox1Click(); };
  ListBox1->setVisible(false);
  ListBox1->setEnabled(false);

  plat::CreateLabels(*this, Client(), kPanelLabels);
  SetPanelLabelsOn(*this, false);
}

// Undoes the hiding done at creation, for the unit panel and for the scroll bars of the map view.
// Both CreateUnitPanel and CreateMapView must have run before it.
void TForm1::ShowUnitPanelAndScrollBars() {
  SetPanelLabelsOn(*this, true);
  ListBox1->setVisible(true);
  ListBox1->setEnabled(true);
  for (plat::TScrollBar* bar : {ScrollBar1, ScrollBar2}) {
    bar->setVisible(true);
    bar->setEnabled(true);
  }
}

// The order matters for the focus: Qt gives none to a disabled widget, and the bars are enabled
// only by ShowUnitPanelAndScrollBars, so setFocus comes last.
void TForm1::ShowGameDisplay() {
  ShowUnitPanelAndScrollBars();
  HideTitlePicture();
  PaintBox1->setEnabled(true);
  PaintBox1->setVisible(true);
  // The map's keys go through the scroll bars' key handlers: the horizontal bar takes the keys
  // without a click on it first.
  ScrollBar1->setFocus();
}

void TForm1::UpdateStatusLine() {
  std::string text;
  // When StatusLineText returns false the caption is left alone, so the line keeps its previous
  // text and does not go blank.
  if (StatusLineText(HoverHex, text)) Panel1->SetCaption(text);
}

// Fills the value labels from one set of texts fetched up front. The headings and the "/"
// separators keep the captions given in kPanelLabels.
void TForm1::ShowUnitStatus(int unit) {
  const TUnitStatusTexts s = UnitStatusTexts(unit);
  Label34->SetCaption(s.SelectMode);
  Label9->SetCaption(s.ArmyName);
  Label10->SetCaption(s.CommanderName);
  Label11->SetCaption(s.Strength);
  Label13->SetCaption(s.MaxStrength);
  Label14->SetCaption(s.Steps);
  Label16->SetCaption(s.MaxSteps);
  // Three values share this row, with Label19 and Label36 as the "/" between them: current points,
  // points at the start of the turn, then the allowance, as in 4 / 6 / 8.
  Label18->SetCaption(s.ActionPoints);
  Label35->SetCaption(s.TurnStartPoints);
  Label20->SetCaption(s.ActionAllowance);
  Label8->SetCaption(s.Morale);
  Label30->SetCaption(s.CombatModifier);
  Label26->SetCaption(s.Leadership);
  Label28->SetCaption(s.Rank);
  Label22->SetCaption(s.MoveState);
  Label7->SetCaption(s.SupplyState);
  Label24->SetCaption(s.OrderState);
  Label32->SetCaption(s.FortifyState);
  Label38->SetCaption(s.ReinforceRange);
}

void TForm1::FillCommanderList() {
  const std::vector<std::string> rows = BuildCommanderList();
  // Cleared first, so that a refill replaces the old rows and does not add to them. The rows must
  // stay in the order of CommanderList, because ListBox1Click uses the row number as an index into
  // it.
  ListBox1->Clear();
  for (const std::string& row : rows) ListBox1->AddItem(row);
  // Without a corps on the map, entry 0 keeps the slot it held before.
  ShowUnitStatus(CommanderList[0]);
}

void TForm1::ListBox1Click() {
  const int row = ListBox1->ItemIndex();
  // A click may leave no row selected, which gives a negative index. The upper bound keeps the
  // lookup within the filled entries: with a count of 5, rows 0 to 4 pass and 5 returns.
  if (row < 0 || row >= CommanderListCount) return;
  const int unit = CommanderList[row];
  ShowUnitStatus(unit);
  // From here it works like a click on the overview map: both offsets and the frame are stored
  // first, then the bars are moved to match, and DrawMinimap comes last so that it is composed
  // with the new frame.
  const TViewJump jump = CommanderViewJump(unit);
  ScrollX = jump.ScrollX;
  ScrollY = jump.ScrollY;
  MinimapFrame = jump.Frame;
  ScrollBar1->SetPosition(ScrollX);
  ScrollBar2->SetPosition(ScrollY);
  DrawMinimap();
}
