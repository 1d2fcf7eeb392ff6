#pragma once
// The battle window: the attackers' panel on the left, the defenders' on the right, the local
// view of the hexes around the battle hex between them and the message line below it, in which
// each battle message is typed out byte by byte and waits for a click. Not modal; it stays on
// top while a battle is fought from inside the handler that started it. It is the battle rules'
// display (TBattleUi).
#include <cstdint>
#include <string>

#include "game/battle/BattleUi.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm4 : public plat::TForm, public TBattleUi {
  Q_OBJECT
public:
  TForm4();
  ~TForm4() override;

  plat::TImage* Image3 = nullptr;  // the background picture under the other controls
  plat::TImage* Image4 = nullptr;  // attackers' panel (AttackerPanelPicture)
  plat::TImage* Image1 = nullptr;  // the local view (BattleViewPicture)
  plat::TImage* Image5 = nullptr;  // defenders' panel (DefenderPanelPicture)
  plat::TPaintBox* PaintBox1 = nullptr;  // the message line
  plat::TListBox* ListBox1 = nullptr;    // the attackers' reinforcement choice
  plat::TButton* Button1 = nullptr;      // 援軍選択
  plat::TButton* Button3 = nullptr;      // 援軍拒否
  plat::TListBox* ListBox2 = nullptr;    // the defenders' reinforcement choice
  plat::TButton* Button2 = nullptr;
  plat::TButton* Button4 = nullptr;
  plat::TTimer* Timer1 = nullptr;        // reveals the message, one byte a tick

  // The panels' captions and values: the attackers' Label1 .. Label6, Label13 .. Label16; the
  // defenders' Label7 .. Label12, Label17 .. Label22. The air-support rows are hidden.
  plat::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
               *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
               *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
               *Label21 = nullptr, *Label22 = nullptr;

  // The message line: the part shown so far, the whole message, the wait for the click, the
  // number of bytes the next tick shows.
  std::string ShownText;
  std::string MessageText;
  bool MessageWaiting = false;
  std::int32_t RevealCount = 0;

  void Timer1Timer();
  void PaintBox1Paint();
  void PaintBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  // TBattleUi.
  void ShowBattleWindow() override;
  void ShowBattleMessage(const std::string& text) override;
  void ShowBattlePictures() override;
  void SetBattleLabel(TBattleLabel label, const std::string& text) override;
  void EnableReinforcementButtons(TBattlePanel panel, bool enabled) override;
  void ClearCandidateRows(TBattlePanel panel) override;
  void AddCandidateRow(TBattlePanel panel, const std::string& text) override;
  void SelectFirstCandidateRow(TBattlePanel panel) override;
  void WaitForReinforcementChoice() override;

protected:
  void hideEvent(QHideEvent* event) override;

private:
  plat::TListBox* ListOf(TBattlePanel panel) const { return panel == TBattlePanel::Attacker ? ListBox1 : ListBox2; }
};

extern TForm4* Form4;
