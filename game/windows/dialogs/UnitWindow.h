#pragma once
// The unit window: lists the commanders of a hex, shows the selected one's values and the names
// of its subordinates, and offers the orders. It hands back the chosen unit; an order button
// leaves its order in Phase for the map click that opened the window. In the formation phase it
// also attaches a commander under another (編成) and detaches a subordinate (独立).
#include <cstdint>

#include "game/rules/GameUi.h"
#include "game/rules/StatusLine.h"
#include "game/rules/UnitWindowRules.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"

class TForm3 : public plat::TForm, public TUnitRows {
  Q_OBJECT
public:
  TForm3();
  ~TForm3() override;

  // Shows units[0 .. count-1] (the commanders of a hex) modally and returns the chosen unit
  // slot: -1 when cancelled or when the unit belongs to the computer side. In the replenishment
  // phase a commander with subordinates may hand back its selected subordinate instead.
  int SelectUnit(int count, const std::int32_t* units);
  // The picture, every value label and the subordinate list for a commander row's unit.
  void ShowUnitInfo(int unit);
  // The picture and the labels of a subordinate; morale, fortification, the selection mode and
  // the subordinate list keep the commander's.
  void ShowSubordinateInfo(int unit);
  // Enables the order buttons of one phase set; Cancel stays enabled.
  void SetButtons(TGameUi::UnitButtons set);

  void Button1Click();   // 移動
  void Button3Click();   // 戦闘　合戦
  void Button6Click();   // 回復
  void Button9Click();   // 野戦築城
  void Button10Click();  // 援軍待機
  void Button7Click();   // 行動終了
  void Button8Click();   // 補充
  void Button2Click();   // Cancel
  void Button5Click();   // 編成
  void Button4Click();   // 独立
  void ListBox1Click();
  void ListBox1DblClick();
  void ListBox2Click();

  plat::TImage* Image2 = nullptr;  // the background picture
  plat::TImage* Image1 = nullptr;  // the unit's ready icon
  plat::TListBox* ListBox1 = nullptr;  // the commander rows
  plat::TListBox* ListBox2 = nullptr;  // the subordinates' names
  plat::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr;
  // Value labels.
  plat::TLabel *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label13 = nullptr,
               *Label14 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
               *Label22 = nullptr, *Label24 = nullptr, *Label26 = nullptr, *Label30 = nullptr, *Label32 = nullptr,
               *Label34 = nullptr, *Label36 = nullptr, *Label38 = nullptr, *Label42 = nullptr;
  // Fixed captions.
  plat::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label8 = nullptr, *Label12 = nullptr, *Label15 = nullptr, *Label17 = nullptr,
               *Label21 = nullptr, *Label25 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr,
               *Label31 = nullptr, *Label33 = nullptr, *Label35 = nullptr, *Label37 = nullptr, *Label39 = nullptr,
               *Label40 = nullptr;

private:
  // Fills Image1 white and draws the unit's ready icon (-1: no unit, white only).
  void DrawIcon(int unit);
  // The labels both views fill.
  void ShowSharedValues(const TUnitStatusTexts& s);
  // Closes the window through one of its ways out; any other close is refused.
  void Leave();
  void LeaveWithOrder(int order);
  bool leaving_ = false;
};

extern TForm3* Form3;
