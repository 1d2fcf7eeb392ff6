// The unit window offscreen, driven by clicks on its lists and buttons, with scripted notices and
// choices: what it lists and shows, the unit it hands back, its order buttons and button sets,
// 編成 and 独立; and the map clicks of the main window reaching it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "game/windows/MainWindow.h"
#include "game/windows/dialogs/UnitWindow.h"
#include "game/rules/Header.h"
#include "game/rules/MapQueries.h"
#include "game/rules/ScenarioIO.h"
#include "model/HexGeometry.h"
#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "support/GameState.h"
#include "support/QtTestSupport.h"
#include "support/SampleScenario.h"
#include "support/ScriptedUi.h"
#include "support/TestSupport.h"

using Log = testsupport::TLog;
using Lines = std::vector<std::string>;

namespace {

// Events of the button at a point of a widget, handled at once.
void Send(QWidget* w, std::initializer_list<QEvent::Type> types, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  // The events go out one by one in the order listed, all at the same point, which is in the
  // widget's own coordinates.
  for (QEvent::Type type : types) testsupport::SendMouse(w, type, at.x(), at.y(), button);
}

// The player's click on a row of a list: a press and a release on it.
void ClickRow(plat::TListBox* list, int row) {
  // A failed ASSERT returns from this helper alone, so the calling test carries on without the
  // click having been made.
  ASSERT_LT(row, list->count());
  // Qt's item views take their mouse events on the viewport, and visualItemRect answers in
  // viewport coordinates, so both must refer to that widget rather than to the list itself.
  Send(list->viewport(), {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
       list->visualItemRect(list->item(row)).center());
}

// Plays the order Qt delivers for a real double click: press, release, double click, release. The
// first half therefore selects the row before the double click arrives on it.
void DoubleClickRow(plat::TListBox* list, int row) {
  ClickRow(list, row);
  Send(list->viewport(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
       list->visualItemRect(list->item(row)).center());
}

// The list holds CP932 text while the literals in the tests are UTF-8, so rows are decoded before
// they are compared.
Lines Rows(const plat::TListBox* list) {
  Lines rows;
  for (int r = 0; r < list->count(); ++r) rows.push_back(plat::DecodeCP932(list->ItemText(r)));
  return rows;
}

std::string Text(const plat::TLabel* label) { return plat::DecodeCP932(label->Caption()); }

// Fixture for the window on its own: SetUp clears the global game state and builds a fresh TForm3,
// the tests place units with Put and Under, and Show runs the window. Notices, choices and redraws
// end up in log_, which lets a test check both that something was reported and that nothing was.
class UnitWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetGameState();
    testsupport::ClearCommandTrees();
    // The player is side 1 and on turn, the computer side 0. The tests place units by these
    // variables and start with no unit selected.
    PlayerSide = ActiveSide = 1;
    ComputerSide = 0;
    Phase = phMoveUnitSelect;
    SelectedUnit = MovingUnit = -1;
    SetGameUi(&ui_);
    form_ = std::make_unique<TForm3>();
    form_->SetButtons(TGameUi::UnitButtons::Actions);
  }
  void TearDown() override {
    // The window goes before the globals are reset, so it never outlives the state its test set
    // up.
    form_.reset();
    testsupport::ResetGameState();
  }

  // A unit of side on hex (x, y), named "軍<slot>" and "将<slot>", in order, supplied and able to act.
  static TUnitRecord& Put(int slot, int side, int x, int y, int rank = 0, int leadership = 5) {
    // Returns the record in Units itself, not a copy, so a test can alter fields afterwards and
    // later read what the window wrote to them. Rank 0 and leadership 5 are the defaults the
    // attach tests build on.
    TUnitRecord& u = testsupport::PlaceUnit(slot, side, x, y);
    u.Rank = rank;
    u.Leadership = leadership;
    u.InOrder = u.Supplied = u.CanMove = 1;
    u.ArmyName.Assign(plat::EncodeCP932("軍" + std::to_string(slot)));
    u.CommanderName.Assign(plat::EncodeCP932("将" + std::to_string(slot)));
    return u;
  }
  // Subordinates under a commander, on its hex.
  static void Under(int commander, const std::vector<int>& subordinates) {
    // The commander must already be placed, because its side and hex are copied to the
    // subordinates. They are attached in the order given, which is also their row order in
    // ListBox2.
    TUnitRecord& c = Units[commander];
    for (int s : subordinates) {
      Put(s, c.Side, c.X, c.Y);
      testsupport::Attach(s, commander);
    }
  }

  // Shows the window on the units and plays act while it is open; act closes it. The window's
  // answer.
  int Show(const std::vector<std::int32_t>& units, std::function<void()> act) {
    // SelectUnit blocks until the window closes, so act has to be queued beforehand; the zero
    // timer fires once the window's event loop runs. The flag catches a SelectUnit that returns
    // without ever running that loop.
    bool ran = false;
    QTimer::singleShot(0, form_.get(), [&] {
      ran = true;
      act();
      // Without this way out, an act that forgets to close the window would hang the run in the
      // modal loop instead of failing.
      if (form_->isVisible()) {
        ADD_FAILURE() << "the window is still open";
        form_->Button2Click();
      }
    });
    const int chosen = form_->SelectUnit(static_cast<int>(units.size()), units.data());
    EXPECT_TRUE(ran);
    return chosen;
  }

  // Must be declared before ui_, which is constructed with it.
  Log log_;
  testsupport::TScriptedUi ui_{log_};
  testsupport::TStandInMainWindow main_;
  std::unique_ptr<TForm3> form_;
};

TEST_F(UnitWindowTest, TheComputerSidesCorpsAreShownButNeverChosen) {
  Put(4, ComputerSide, 5, 5);
  Put(5, PlayerSide, 9, 9);
  // The order button writes its order all the same.
  EXPECT_EQ(Show({4}, [&] {
              EXPECT_EQ(Rows(form_->ListBox1), Lines{"軍4 将4"});
              EXPECT_EQ(Text(form_->Label10), "将4");
              form_->Button1->click();
            }),
            -1);
  // Phase changed although the answer was -1: the button writes its order before or regardless of
  // the check on the unit's side.
  EXPECT_EQ(Phase, phMove);
  EXPECT_EQ(Show({4}, [&] { DoubleClickRow(form_->ListBox1, 0); }), -1);
  // The order button above left phMove behind, so the phase is put back to let the Cancel check
  // show that Cancel leaves it alone.
  Phase = phMoveUnitSelect;
  EXPECT_EQ(Show({5}, [&] { form_->Button2->click(); }), -1) << "Cancel";
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_TRUE(form_->Cancelled);
  EXPECT_EQ(form_->ListBox1->count(), 0) << "the rows go when the window returns";
  // The same double click that gave -1 for the computer's unit 4 hands back unit 5, so the side of
  // the unit makes the difference.
  EXPECT_EQ(Show({5}, [&] { DoubleClickRow(form_->ListBox1, 0); }), 5);
  EXPECT_EQ(log_, Log{});
}

TEST_F(UnitWindowTest, TheOrderButtonsLeaveTheirOrderInPhase) {
  Put(5, PlayerSide, 9, 9);
  // Pairs a button, as a pointer to a member of TForm3, with the phase its click must leave. The
  // pointer is applied to form_ inside the loop.
  struct TCase {
    plat::TButton* TForm3::*Button;
    int Order;
  } cases[] = {{&TForm3::Button1, phMove},         {&TForm3::Button3, phAttackSelect},
               {&TForm3::Button6, phRecoverOrder}, {&TForm3::Button9, phFortifyOrder},
               {&TForm3::Button10, phReinforceWaitOrder}};
  for (const TCase& c : cases) {
    // Reset for each button, so an order left by the previous case cannot make the next one pass.
    Phase = phMoveUnitSelect;
    EXPECT_EQ(Show({5}, [&] { ((*form_).*c.Button)->click(); }), 5);
    EXPECT_EQ(Phase, c.Order);
  }
}

TEST_F(UnitWindowTest, TheReplenishmentQuestionAsksWhichUnitIsMeant) {
  Phase = phReorganization;
  form_->SetButtons(TGameUi::UnitButtons::Replenishment);
  // Unit 3 has no subordinates and unit 4 has two. Row 0 is selected when the window opens, so a
  // click on Button8 without choosing a row concerns unit 3.
  Put(3, PlayerSide, 5, 5);
  Put(4, PlayerSide, 5, 5);
  Under(4, {20, 21});
  const std::string question = "choice 再編成選択|軍団武将か配下武将か選択して下さい。|独立武将|配下武将";
  // A commander without subordinates is handed back without the question.
  EXPECT_EQ(Show({3, 4}, [&] { form_->Button8->click(); }), 3);
  EXPECT_EQ(log_, Log{});
  struct TCase {
    const char* Name;
    bool First;     // the answer
    int Clicked;    // the subordinate line clicked, -1 none
    int Expected;
  } cases[] = {
      {"独立武将", true, 1, 4},
      {"配下武将 with a subordinate clicked", false, 1, 21},
      {"配下武将 with none clicked", false, -1, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    log_.clear();
    ui_.choices = {c.First};
    EXPECT_EQ(Show({3, 4},
                   [&] {
                     ClickRow(form_->ListBox1, 1);
                     if (c.Clicked >= 0) ClickRow(form_->ListBox2, c.Clicked);
                     form_->Button8->click();
                   }),
              c.Expected);
    EXPECT_EQ(log_, Log{question});
  }
}

TEST_F(UnitWindowTest, TheLabelsShowTheCommanderOrTheSubordinate) {
  TUnitRecord& c = Put(4, PlayerSide, 5, 5, 2, 3);
  c.InOrder = 2;  // confused (anything but 1): half its strength, halves to even
  // Half of 5 is 2.5, which rounds to the even 2 expected in Label11; rounding up would show 3.
  c.Strength = 5;
  c.MaxStrength = 12;
  c.Steps = 3;
  c.MaxSteps = 6;
  c.CanMove = 0;  // the window shows the points as they stand
  c.ActionPoints = 6;
  c.TurnStartPoints = 7;
  c.ActionAllowance = 9;
  c.Morale = 4;
  c.CombatModifier = 2;
  c.Fortified = 1;
  c.ReinforceRange = 2;
  c.ReadyIcon = 0;
  Under(4, {20, 21});
  TUnitRecord& s = Units[21];
  // Half of 7 is 3.5, which rounds to the even 4. Halving again for the confusion would give 1.75
  // and show 2, so the value tells the two rules apart.
  s.Strength = 7;
  s.Supplied = 0;   // out of supply: half its strength
  s.InOrder = 2;    // confused, which the subordinate view does not halve for
  s.ReadyIcon = 1;  // no such icon
  s.Morale = 1;
  Put(8, PlayerSide, 5, 5);
  // A unit other than the one shown, so Label38 proves that it names the selected unit and not the
  // window's row.
  SelectedUnit = 8;
  // Adds a plain red picture for icon 0. The mask colour, magenta, does not occur in it, so no
  // pixel turns transparent and the red can be looked for in Image1.
  ImageList1.AddMasked(plat::TBitmap(60, 60, plat::RGB(200, 0, 0)), plat::RGB(255, 0, 255));
  Show({4}, [&] {
    const TForm3& f = *form_;
    EXPECT_EQ(Text(f.Label9), "軍4");
    EXPECT_EQ(Text(f.Label11), "2");
    EXPECT_EQ(Text(f.Label13), "12");
    EXPECT_EQ(Text(f.Label14) + "/" + Text(f.Label16), "3/6");
    EXPECT_EQ(Text(f.Label18) + "/" + Text(f.Label19) + "/" + Text(f.Label20), "6/7/9");
    EXPECT_EQ(Text(f.Label26), "4");
    EXPECT_EQ(Text(f.Label34), "2");
    EXPECT_EQ(Text(f.Label30), "3");
    EXPECT_EQ(Text(f.Label32), "上級司令部");
    EXPECT_EQ(Text(f.Label7) + Text(f.Label22) + Text(f.Label36) + Text(f.Label24), "補給中移動不可完了混乱状態");
    EXPECT_EQ(Text(f.Label42), "2");
    EXPECT_EQ(Text(f.Label38), "将8\rユニット選択中");
    EXPECT_EQ(Rows(f.ListBox2), (Lines{"軍20 将20", "軍21 将21"}));
    EXPECT_EQ(form_->Image1->Picture().Pixel(25, 25), plat::RGB(200, 0, 0));
    ClickRow(form_->ListBox2, 1);
    EXPECT_EQ(form_->SubIndex, 1);
    EXPECT_EQ(Text(f.Label10), "将21");
    EXPECT_EQ(Text(f.Label11), "4");
    EXPECT_EQ(Text(f.Label7) + Text(f.Label24), "補給切れ混乱状態");
    // ReadyIcon 1 has no picture in the list, and Image1 must go white rather than keep the
    // commander's red.
    EXPECT_EQ(form_->Image1->Picture().Pixel(25, 25), plat::clWhite);
    // Morale, fortification, the selection mode and the list stay the commander's.
    EXPECT_EQ(Text(f.Label26), "4");
    EXPECT_EQ(Text(f.Label36), "完了");
    EXPECT_EQ(Text(f.Label38), "将8\rユニット選択中");
    EXPECT_EQ(f.ListBox2->count(), 2);
    form_->Button2->click();
  });
  SelectedUnit = -1;
  Show({8}, [&] {
    EXPECT_EQ(Text(form_->Label38), "ユニット未選択");
    form_->Button2->click();
  });
}

TEST_F(UnitWindowTest, AComputerCorpsShowsItsSubordinatesOnlyWithAPlayerUnitWithinTwoHexes) {
  Put(4, ComputerSide, 10, 10);
  Under(4, {20});
  // Hexes are measured from the computer corps at (10, 10): (12, 10) is two away and counts, (13,
  // 10) is three away and does not, and (11, 10) is adjacent but its unit is off the map.
  struct TCase {
    TPoint Player;
    bool OnMap;
    bool Listed;
  } cases[] = {{{12, 10}, true, true}, {{13, 10}, true, false}, {{11, 10}, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Player.X);
    // Slot 30 is reused in each round, so the player never has a second unit nearby. OnMap is set
    // after Put, which places the unit first.
    Put(30, PlayerSide, c.Player.X, c.Player.Y).OnMap = c.OnMap;
    Show({4}, [&] {
      EXPECT_EQ(form_->ListBox2->count(), c.Listed ? 1 : 0);
      form_->Button2->click();
    });
  }
}

TEST_F(UnitWindowTest, AttachingNeedsLeadershipRankRoomAndAUnitThatMayAct) {
  Phase = phFormation;
  form_->SetButtons(TGameUi::UnitButtons::Formation);
  const std::string kLeadership = "notice 統率力エラー|統率するユニットが多すぎます。";
  const std::string kRank = "notice 階級エラー|階級差がありません。";
  // One attempt to attach unit 5 to the unit in TargetRow. The limit is one above the leadership:
  // with leadership 3, a fourth subordinate is accepted and a fifth refused. At 21 subordinates
  // the list is full, and even leadership 50 does not help.
  struct TCase {
    const char* Name;
    int Leadership, Subordinates, TargetRank;
    bool Acted;        // the attached unit has acted
    int TargetRow;     // the row clicked after 編成
    std::string Notice;
  } cases[] = {
      {"a fourth under leadership 3", 3, 3, 1, false, 1, ""},
      {"a fifth under leadership 3", 3, 4, 1, false, 1, kLeadership},
      {"a full list", 50, 21, 1, false, 1, kLeadership},
      {"equal rank", 5, 0, 0, false, 1, kRank},
      {"the unit itself", 5, 0, 1, false, 0, kRank},
      {"a unit that has acted", 5, 0, 1, true, 1, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::memset(Units, 0, sizeof Units);
    // Zeroed memory would leave Superior at 0, which is not the "no superior" value; that is -1.
    for (auto& u : Units) u.Superior = -1;
    TUnitRecord& s = Put(5, PlayerSide, 5, 5, 0);
    s.CanMove = c.Acted ? 0 : 1;
    TUnitRecord& t = Put(6, PlayerSide, 5, 5, c.TargetRank, c.Leadership);
    t.ActionPoints = 7;
    std::vector<int> subordinates;
    for (int k = 0; k < c.Subordinates; ++k) subordinates.push_back(40 + k);
    Under(6, subordinates);
    log_.clear();
    // A unit that has acted is turned away without a notice, so an empty Notice alone does not
    // mean that the attach succeeds.
    const bool attaches = c.Notice.empty() && !c.Acted;
    Show({5, 6}, [&] {
      form_->Button5->click();  // 編成 with row 0 selected
      // 編成 only arms the mode; the next click on ListBox1 names the new commander. For a unit that
      // has acted the mode stays off, and that click is an ordinary selection.
      EXPECT_EQ(form_->ReorgMode, !c.Acted);
      ClickRow(form_->ListBox1, c.TargetRow);
      // The mode ends with that one click, whether the attach was accepted or refused.
      EXPECT_FALSE(form_->ReorgMode);
      EXPECT_EQ(Rows(form_->ListBox1), attaches ? Lines{"軍6 将6"} : (Lines{"軍5 将5", "軍6 将6"}));
      EXPECT_EQ(form_->RowCount, attaches ? 1 : 2);
      if (attaches) {
        // The attached unit has left ListBox1, so unit 6 is now the first row and its list
        // includes the newcomer.
        EXPECT_EQ(form_->ListBox2->count(), c.Subordinates + 1);
      }
      form_->Button2->click();
    });
    EXPECT_EQ(log_, c.Notice.empty() ? Log{} : Log{c.Notice});
    EXPECT_EQ(s.Superior, attaches ? 6 : -1);
    EXPECT_EQ(t.SubordinateCount, c.Subordinates + (attaches ? 1 : 0));
    if (attaches) {
      // The new subordinate goes to the end of the list, at the index that equalled the old count.
      EXPECT_EQ(t.Subordinates[c.Subordinates], 5);
      // The attached unit takes over the commander's 7 points, both as its current points and as
      // those from the start of the turn.
      EXPECT_EQ(s.ActionPoints, 7);
      EXPECT_EQ(s.TurnStartPoints, 7);
    }
  }
}

TEST_F(UnitWindowTest, AfterAnAttachTheFirstRowIsShownWhateverRowIsSelected) {
  Phase = phFormation;
  form_->SetButtons(TGameUi::UnitButtons::Formation);
  Put(4, PlayerSide, 5, 5, 2);
  Under(4, {20});
  Put(5, PlayerSide, 5, 5, 0);
  Put(6, PlayerSide, 5, 5, 1);
  Under(6, {21, 22});
  Show({4, 5, 6}, [&] {
    ClickRow(form_->ListBox1, 1);
    form_->Button5->click();
    ClickRow(form_->ListBox1, 2);
    // Unit 5 has left its row and unit 6 has moved up from row 2 to row 1, which is why the later
    // checks look for it there.
    EXPECT_EQ(Rows(form_->ListBox1), (Lines{"軍4 将4", "軍6 将6"}));
    EXPECT_EQ(form_->ListBox1->ItemIndex(), 1) << "the target stays selected";
    EXPECT_EQ(form_->RowUnits[1], 6);
    EXPECT_EQ(form_->RowSubordinates[1][2], 5);
    // The row arrays close up as well, and the freed entry is marked -1.
    EXPECT_EQ(form_->RowUnits[2], -1);
    EXPECT_EQ(Text(form_->Label10), "将4");
    EXPECT_EQ(Rows(form_->ListBox2), Lines{"軍20 将20"});
    // The target row's list, now with the attached unit, once it is clicked.
    ClickRow(form_->ListBox1, 1);
    EXPECT_EQ(Rows(form_->ListBox2), (Lines{"軍21 将21", "軍22 将22", "軍5 将5"}));
    form_->Button2->click();
  });
  // The changes stay after Cancel.
  EXPECT_EQ(Units[5].Superior, 6);
}

TEST_F(UnitWindowTest, DetachingFromTheMiddleOfAListAddsARowWithItsOwnSubordinates) {
  Phase = phFormation;
  form_->SetButtons(TGameUi::UnitButtons::Formation);
  Put(4, PlayerSide, 5, 5, 2);
  Under(4, {20, 21, 22});
  Under(21, {30});  // a subordinate of a subordinate stays with it
  // OwnPoints and ActionPoints differ on purpose: after the detach the unit must have its own 8
  // points, not the 3 it had under the commander.
  Units[21].OwnPoints = 8;
  Units[21].ActionPoints = 3;
  EXPECT_EQ(Show({4}, [&] {
              // No subordinate clicked: nothing.
              form_->Button4->click();
              EXPECT_EQ(form_->RowCount, 1);
              ClickRow(form_->ListBox2, 1);
              form_->Button4->click();
              EXPECT_EQ(Rows(form_->ListBox1), (Lines{"軍4 将4", "軍21 将21"}));
              EXPECT_EQ(Rows(form_->ListBox2), (Lines{"軍20 将20", "軍22 将22"}));
              // The clicked line is forgotten after the detach, so a second click on 独立 would not
              // take the unit that moved up into its place.
              EXPECT_EQ(form_->SubIndex, -1);
              EXPECT_EQ(form_->RowSubordinates[0][1], 22);
              EXPECT_EQ(form_->RowSubordinates[0][2], -1);
              ClickRow(form_->ListBox1, 1);
              EXPECT_EQ(Rows(form_->ListBox2), Lines{"軍30 将30"});
              DoubleClickRow(form_->ListBox1, 1);
            }),
            21);
  const TUnitRecord& m = Units[4];
  EXPECT_EQ(m.SubordinateCount, 2);
  // Unit 22 moves into the gap left by 21 and the vacated end is refilled with -1, leaving no hole
  // in the middle.
  EXPECT_EQ(std::vector<int>(m.Subordinates, m.Subordinates + 4), (std::vector<int>{20, 22, -1, -1}));
  EXPECT_EQ(Units[21].Superior, -1);
  EXPECT_EQ(Units[21].ActionPoints, 8);
  EXPECT_EQ(Units[21].TurnStartPoints, 8);
  EXPECT_EQ(Units[30].Superior, 21);
}

TEST_F(UnitWindowTest, DetachingDoesNothingForAUnitThatHasActedOrWhileEveryRowIsTaken) {
  Phase = phFormation;
  form_->SetButtons(TGameUi::UnitButtons::Formation);
  // 22 corps on one hex: the window holds the first 21.
  std::vector<std::int32_t> corps;
  for (int slot = 1; slot <= 22; ++slot) {
    Put(slot, PlayerSide, 5, 5);
    corps.push_back(slot);
  }
  Under(1, {40, 41});
  // Gives two separate reasons for refusal: unit 40 has acted, while unit 41 may act but finds no
  // free row for itself.
  Units[40].CanMove = 0;
  Show(corps, [&] {
    EXPECT_EQ(form_->ListBox1->count(), 21);
    ClickRow(form_->ListBox2, 0);
    form_->Button4->click();
    ClickRow(form_->ListBox2, 1);
    form_->Button4->click();
    EXPECT_EQ(form_->ListBox1->count(), 21);
    form_->Button2->click();
  });
  EXPECT_EQ(Units[1].SubordinateCount, 2);
  EXPECT_EQ(Units[41].Superior, 1);
  // With a row free the unit that may act is detached.
  corps.resize(20);
  Show(corps, [&] {
    ClickRow(form_->ListBox2, 1);
    form_->Button4->click();
    EXPECT_EQ(form_->ListBox1->count(), 21);
    form_->Button2->click();
  });
  EXPECT_EQ(Units[41].Superior, -1);
}

TEST_F(UnitWindowTest, EndingTheActionsWorksOnlyForTheSelectedCorps) {
  Put(4, PlayerSide, 5, 5);
  Under(4, {20, 21});
  Put(5, PlayerSide, 5, 5);
  Phase = phMoveUnitSelect;
  // The selected corps is 4 while the window is opened on 5, which separates the unit whose
  // actions end from the unit handed back.
  SelectedUnit = 4;
  EXPECT_EQ(Show({5}, [&] {
              form_->Button7->click();
              EXPECT_TRUE(form_->isVisible()) << "outside phase 7 the window stays open";
              form_->Button2->click();
            }),
            -1);
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_EQ(Units[4].CanMove, 1);
  EXPECT_EQ(log_, Log{});
  // In phase 7 it ends the selected corps' actions, whichever row is shown.
  Phase = phCorpsSelected;
  EXPECT_EQ(Show({5}, [&] { form_->Button7->click(); }), 5);
  // Ending the actions also drops the selection and returns the phase to choosing a unit to move.
  EXPECT_EQ(Phase, phMoveUnitSelect);
  EXPECT_EQ(SelectedUnit, -1);
  for (int slot : {4, 20, 21}) EXPECT_EQ(Units[slot].CanMove, 0) << slot;
  // Unit 5 was the row shown and the answer, yet it keeps its ability to act.
  EXPECT_EQ(Units[5].CanMove, 1);
  EXPECT_EQ(log_, Log{"redraw"});
}

TEST_F(UnitWindowTest, EachPhaseSetEnablesItsButtonsAndCancelAlways) {
  using B = TGameUi::UnitButtons;
  TForm3& f = *form_;
  // The order of this vector fixes the digits in the strings below: six action buttons, then 独立,
  // 編成, 補充 and Cancel.
  const std::vector<plat::TButton*> buttons{f.Button1, f.Button3, f.Button6, f.Button7, f.Button10,
                                            f.Button9, f.Button4, f.Button5, f.Button8, f.Button2};
  auto enabled = [&] {
    std::string s;
    for (plat::TButton* b : buttons) s += b->isEnabled() ? '1' : '0';
    return s;
  };
  // The fixture had already chosen the Actions set, so this step also proves that a new set
  // switches off the buttons of the one before.
  f.SetButtons(B::Replenishment);
  EXPECT_EQ(enabled(), "0000000011");
  f.SetButtons(B::Formation);
  EXPECT_EQ(enabled(), "0000001101");
  f.SetButtons(B::Actions);
  EXPECT_EQ(enabled(), "1111110001");
}

TEST_F(UnitWindowTest, EveryControlSitsAtItsPlace) {
  TForm3& f = *form_;
  struct TCase {
    QWidget* Control;
    QRect Place;
    const char* Caption;
  } cases[] = {
      {f.Image2, {0, 0, 497, 241}, ""},          {f.Image1, {8, 0, 50, 50}, ""},
      {f.ListBox1, {233, 24, 128, 81}, ""},      {f.ListBox2, {368, 24, 121, 81}, ""},
      {f.Button1, {232, 112, 81, 25}, "移動"},   {f.Button3, {320, 112, 81, 25}, "戦闘　合戦"},
      {f.Button6, {408, 112, 75, 25}, "回復"},   {f.Button7, {232, 144, 81, 25}, "行動終了"},
      {f.Button10, {320, 144, 75, 25}, "援軍待機"}, {f.Button9, {408, 144, 75, 25}, "野戦築城"},
      {f.Button4, {232, 176, 81, 25}, "独立"},   {f.Button5, {320, 176, 81, 25}, "編成"},
      {f.Button2, {408, 176, 73, 25}, "Cancel"}, {f.Button8, {232, 208, 81, 25}, "補充"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    EXPECT_EQ(c.Control->geometry(), c.Place);
    // The pictures and lists are not push buttons, so the cast gives null and their empty caption
    // is not compared.
    if (auto* button = qobject_cast<QPushButton*>(c.Control)) {
      EXPECT_EQ(button->text().toStdString(), c.Caption);
    }
  }
  EXPECT_EQ(f.windowTitle().toStdString(), "ユニット情報");
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint) << "no border icons";
  // Shown modally, centred on the main window; its close box does not close it.
  Put(5, PlayerSide, 9, 9);
  Show({5}, [&] {
    EXPECT_TRUE(f.isModal());
    const QRect m = main_->frameGeometry();
    // x() and y() of a Qt window include its frame, so the centring is worked out with frame sizes
    // on both windows.
    EXPECT_EQ(f.x(), m.left() + (m.width() - f.frameGeometry().width()) / 2);
    EXPECT_EQ(f.y(), m.top() + (m.height() - f.frameGeometry().height()) / 2);
    // The close request must be ignored, because the window is meant to end through its buttons or
    // a double click; Button2 then closes it.
    f.close();
    EXPECT_TRUE(f.isVisible());
    f.Button2->click();
  });
}

// ---- The main window's map clicks ----

class MapClickTest : public ::testing::Test {
protected:
  // Order matters here: Qt needs an application object before any widget, and the current
  // directory must be the sample data before the main window starts up. A failed ASSERT skips the
  // test body, but TearDown still runs and copes with the empty pointers.
  void SetUp() override {
    testsupport::TestApplication();
    inData_.emplace(testsupport::SampleDataDir());
    testsupport::ResetGameState();
    main_ = std::make_unique<TForm1>();
    ASSERT_TRUE(main_->StartedUp());
    unitWindow_ = std::make_unique<TForm3>();
    ASSERT_TRUE(testsupport::LoadSampleScenario());
    main_->ShowGameDisplay();
    main_->show();
    // Set after the scenario is loaded, so the test begins from these values whatever the scenario
    // contains.
    RedrawOnScroll = 1;
    SelectedUnit = MovingUnit = -1;
    ActiveSide = PlayerSide;
    Phase = phMoveUnitSelect;
    main_->SetUnitWindowButtons(TGameUi::UnitButtons::Actions);
  }
  void TearDown() override {
    // Undoes SetUp in reverse; the working directory is restored last, when no window is left.
    unitWindow_.reset();
    main_.reset();
    testsupport::ResetGameState();
    inData_.reset();
  }

  // A press and release of a button at the middle of the hex in the map view.
  void ClickHex(TPoint hex, Qt::MouseButton button = Qt::LeftButton) {
    int px, py;
    // HexToPixel gives a position on the whole map, and subtracting the scroll offset turns it
    // into one in the view. A hex at map x 240 with ScrollX 120 is clicked at 240 + 30 - 120 =
    // 150.
    HexToPixel(hex.X, hex.Y, px, py);
    Send(main_->PaintBox1, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
         QPoint(px + 30 - ScrollX, py + 30 - ScrollY), button);
  }

  std::optional<testsupport::TCurrentDir> inData_;
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm3> unitWindow_;
};

TEST_F(MapClickTest, AClickOnACorpsOpensTheUnitWindowAndItsMoveIsPlayedAndKept) {
  // A corps of the player's with points to move, inside the first view.
  int corps = -1;
  // Takes the first unit that is on the map, on the player's side, under no superior and within
  // the first view.
  for (int i = 1; i <= MaxUnitSlot && corps == -1; ++i) {
    const TUnitRecord& u = Units[i];
    if (u.OnMap && u.Side == PlayerSide && u.Superior == -1 && u.X >= 1 && u.X <= 7 && u.Y >= 1 && u.Y <= 9) corps = i;
  }
  if (corps == -1) {
    // Bring one into view.
    for (int i = 1; i <= MaxUnitSlot && corps == -1; ++i)
      if (Units[i].OnMap && Units[i].Side == PlayerSide && Units[i].Superior == -1) corps = i;
    ASSERT_NE(corps, -1);
    // Puts the corps four columns from the left edge, at 60 pixels a column: X 20 scrolls to 960,
    // while X 2 would give -120 and is clamped to 0.
    ScrollX = std::clamp((Units[corps].X - 4) * 60, 0, MapScrollLimit);
    ScrollY = std::clamp((Units[corps].Y - 4) * 44, 0, MapScrollLimit);
    main_->SetScrollBarPositions(ScrollX, ScrollY);
  }
  TUnitRecord& u = Units[corps];
  // The scenario may hold a corps that cannot move, so the ability and the points are forced.
  u.CanMove = 1;
  u.ActionPoints = 12;
  // Copied now, because u is a reference and its position changes with the move.
  const TPoint start{u.X, u.Y};
  bool shown = false;
  // Queued before the click, since ClickHex does not return while the unit window is open. Button1
  // then gives the move order and closes it.
  QTimer::singleShot(0, unitWindow_.get(), [&] {
    shown = unitWindow_->isVisible();
    unitWindow_->Button1->click();
  });
  ClickHex(start);
  ASSERT_TRUE(shown);
  ASSERT_EQ(Phase, phMove);
  EXPECT_EQ(SelectedUnit, corps);
  // A reachable neighbour.
  TPoint dest{-1, -1};
  for (int d = 1; d <= 6 && dest.X == -1; ++d) {
    int nx, ny;
    HexNeighbour(start.X, start.Y, d, nx, ny);
    // Accepts a neighbour that is on the map, marked reachable and reached by a path of a single
    // step.
    if (OnMapHex(nx, ny) && NotReachable[nx][ny] == 0 && PathGrid[nx][ny].size() == 1) dest = {nx, ny};
  }
  ASSERT_NE(dest.X, -1);
  // Points remaining on arrival, noted before the move so they can be compared with the unit's
  // points once the move is kept.
  const int left = ReachGrid[dest.X][dest.Y];
  // The first click moves the corps and waits for confirmation; the second click on the same hex
  // keeps the move.
  ClickHex(dest);
  ASSERT_EQ(Phase, phMoveConfirm);
  EXPECT_EQ(u.X, dest.X);
  EXPECT_EQ(u.Y, dest.Y);
  ClickHex(dest);
  EXPECT_EQ(Phase, phCorpsSelected);
  EXPECT_EQ(u.ActionPoints, left);
  EXPECT_EQ(ReachHighlight, 0);
}

TEST_F(MapClickTest, TheRightButtonOpensThePopupMenuWhereTheMouseIs) {
  // A phase with a corps selected; the right click must open the menu without changing it.
  Phase = phCorpsSelected;
  ClickHex({3, 3}, Qt::RightButton);
  ASSERT_TRUE(main_->PopupMenu1->isVisible());
  int px, py;
  HexToPixel(3, 3, px, py);
  // The same point as in ClickHex, converted to screen coordinates, because a popup menu's
  // position is given on the screen.
  const QPoint mouse = main_->PaintBox1->mapToGlobal(QPoint(px + 30 - ScrollX, py + 30 - ScrollY));
  EXPECT_EQ(main_->PopupMenu1->pos(), mouse);
  // Closed here so that the menu is not still open when TearDown destroys the main window.
  main_->PopupMenu1->hide();
  EXPECT_EQ(Phase, phCorpsSelected);
}

}  // namespace
