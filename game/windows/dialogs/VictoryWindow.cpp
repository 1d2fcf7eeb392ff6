/*
 * Shows both sides' victory conditions in a modal window. The constructor creates eight labels
 * with placeholder texts; ShowVictoryConditions rewrites them all from the game's global values on
 * every call, so changed values appear at the next showing.
 */
#include "game/windows/dialogs/VictoryWindow.h"

#include <string>

#include "game/rules/Header.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Fonts.h"

TForm10* Form10 = nullptr;

namespace {

std::string Num(std::int32_t n) { return std::to_string(n); }

// The supply rule of a side, on two lines.
std::string SupplyText(const TPoint& source) {
  // The CR splits the text inside one label, which is why Label7 has 72 pixels down to Label4
  // where single lines have 40.
  return SJ("へクス(") + Num(source.X) + "," + Num(source.Y) + SJ(")から道路沿いに２へクスまで敵ZOCに") + "\r" +
         SJ("邪魔されないへクスが補給下");
}

}  // namespace

TForm10::TForm10() {
  Form10 = this;
  SetFormSize(678, 461);
  SetCaption(SJ("勝利条件"));

  const QFont font = plat::VclFont(SJ("ＭＳ Ｐゴシック"), 24);
  auto label = [&](int top, const char* caption) {
    auto* l = new plat::TLabel(Client(), 24, top);
    l->setFont(font);
    l->SetCaption(caption);
    return l;
  };
  // The numbering does not follow the order on screen: Label6 and Label7 stand between Label3 and
  // Label4.
  Label1 = label(16, "Label1");
  Label2 = label(64, "Label2");
  Label3 = label(104, "Label3");
  Label6 = label(144, "Label6");
  Label7 = label(184, "Label7");
  Label4 = label(256, "Label4");
  Label5 = label(312, "Label5");
  Label8 = label(360, "Label8");

  OnShow = [this] { PlaceCentredOn(plat::Application.MainForm); };
}

void TForm10::ShowVictoryConditions() {
  Label1->SetCaption(SideNames[1] + SJ("勝利条件"));
  Label2->SetCaption(SJ("へクス(") + Num(ObjectiveHex.X) + "," + Num(ObjectiveHex.Y) + SJ(")を占領すれば完全勝利"));
  Label3->SetCaption(Num(LastTurn) + SJ("ターンまでに勝利得点") + Num(VictoryPointTarget) +
                     SJ("点を獲得すれば限定的勝利"));
  Label6->SetCaption(SideNames[1] + SJ("は") + Num(SupplyIgnoreTurns) + SJ("ターンまで常に補給下"));
  Label7->SetCaption(SupplyText(SupplySource[1]));
  Label4->SetCaption(SideNames[0] + SJ("勝利条件"));
  // Side 0 has no target of its own; it wins by preventing the conditions listed above for side 1.
  Label5->SetCaption(SJ("上記") + SideNames[1] + SJ("勝利条件を阻止すれば勝利"));
  Label8->SetCaption(SupplyText(SupplySource[0]));
  ShowModal();
}
