// The controls of platform/qt that form code builds windows from, offscreen: the string grid, the
// page control, the edit, the drop-down list, the memo, the radio group, nested menus, the plain
// message box and rubber lines on a paint box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

#include "platform/core/Text.h"
#include "platform/qt/Application.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/PageControl.h"
#include "platform/qt/StringGrid.h"
#include "platform/qt/TextControls.h"
#include "support/QtTestSupport.h"

namespace {

using plat::TStringGrid;

// Sends a press and then a release straight to w. sendEvent is synchronous, so the handlers have
// run when this returns and an expectation can follow at once. The key code drives navigation
// keys, while text is what a text control inserts: Return has to carry "\r" itself.
void Key(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// One press and release per UTF-16 unit, with key code 0 so that just the text counts. A character
// that needs two units, such as an emoji, would arrive in halves; those go through Commit.
void Type(QWidget* w, const QString& text) {
  for (QChar c : text) Key(w, 0, QString(c));
}

// Input-method text committed into w.
void Commit(QWidget* w, const QString& text) {
  // The event has no preedit text, just the committed string, and delivers it in one piece. "😀"
  // thus reaches the control whole and as one change.
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(w, &e);
}

// The point is in w's own coordinates. For the grid w has to be the viewport, since that is what
// CellRect measures in.
void Press(QWidget* w, QPoint at) {
  testsupport::SendMouse(w, QEvent::MouseButtonPress, at.x(), at.y(), Qt::LeftButton);
  testsupport::SendMouse(w, QEvent::MouseButtonRelease, at.x(), at.y(), Qt::LeftButton);
}

// Gives each test a fresh form that is already on screen. A Qt child is visible only when its
// parents are, so the isVisible check and the painting tests depend on the show() here. Derived
// fixtures call this SetUp before they create their control.
class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.SetClientSize(700, 500);
    form_.show();
  }
  // Qt needs its application object before the first widget is constructed. Members are
  // constructed in the order they are declared, so application_ has to stay above form_.
  struct TApplicationFirst {
    TApplicationFirst() { testsupport::TestApplication(); }
  } application_;
  plat::TForm form_;
};

// ---- String grid ----

struct TSelection {
  // Column before row, the order in which OnSelectCell passes them. The defaulted comparison lets
  // whole logs of questions be compared as vectors.
  int Col, Row;
  bool operator==(const TSelection&) const = default;
};

class GridTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // 20 columns and 146 rows, counting the fixed ones, in a space of 400 by 200 pixels: much more
    // than fits, so the scrolling tests have somewhere to go. The last cell is (19, 145).
    grid_ = new TStringGrid(form_.Client(), 0, 0, 400, 200, 20, 146);
    grid_->show();
    // Logs each question, also a refused one, and answers with allow_. asked_ therefore counts
    // questions, not moves. A test that sets its own OnSelectCell loses this log.
    grid_->OnSelectCell = [this](int c, int r, bool& can) {
      asked_.push_back({c, r});
      can = allow_;
    };
  }
  // Usable only for a cell in view: CellRect is empty for one that is scrolled away, and its
  // centre would then be no point of that cell.
  QPoint CentreOf(int c, int r) const { return grid_->CellRect(c, r).center(); }
  TStringGrid* grid_ = nullptr;
  std::vector<TSelection> asked_;
  bool allow_ = true;
};

TEST_F(GridTest, CellsAreCP932AndKeptThroughNewCounts) {
  EXPECT_EQ(grid_->FixedCols(), 1);
  EXPECT_EQ(grid_->FixedRows(), 1);
  EXPECT_EQ(grid_->DefaultColWidth(), 64);
  EXPECT_EQ(grid_->DefaultRowHeight(), 24);
  grid_->SetCells(6, 0, SJ("部隊名"));
  grid_->SetCells(0, 145, "144");
  // Columns run from 0 to 19, so this write is one past the end. It is dropped, and reading the
  // cell, like reading a negative column, gives an empty string.
  grid_->SetCells(20, 0, "outside");
  EXPECT_EQ(grid_->Cells(6, 0), SJ("部隊名"));
  EXPECT_EQ(grid_->Cells(0, 145), "144");
  EXPECT_EQ(grid_->Cells(20, 0), "");
  EXPECT_EQ(grid_->Cells(-1, 3), "");
  // Row 0 survives the cut to two rows while row 145 loses its text. Growing back to 146 rows must
  // give an empty row, not the old "144".
  grid_->SetRowCount(2);
  EXPECT_EQ(grid_->Cells(6, 0), SJ("部隊名"));
  EXPECT_EQ(grid_->Cells(0, 145), "");
  grid_->SetRowCount(146);
  EXPECT_EQ(grid_->Cells(0, 145), "") << "cells that went stay empty";
  // Each cell is followed by its grid line.
  EXPECT_EQ(grid_->CellRect(0, 0), QRect(0, 0, 64, 24));
  // A column takes 64 pixels plus a 1-pixel line, a row 24 plus 1. Column 2 thus starts at 2 * 65
  // = 130 and row 3 at 3 * 25 = 75.
  EXPECT_EQ(grid_->CellRect(2, 3), QRect(130, 75, 64, 24));
}

TEST_F(GridTest, AClickSelectsEveryTimeButNotOnAFixedCell) {
  EXPECT_EQ(grid_->Col(), 1);
  EXPECT_EQ(grid_->Row(), 1);
  Press(grid_->viewport(), CentreOf(3, 2));
  Press(grid_->viewport(), CentreOf(3, 2));  // the cell already selected asks again
  Press(grid_->viewport(), CentreOf(0, 4));  // row label
  Press(grid_->viewport(), CentreOf(4, 0));  // column title
  // Four clicks but two questions: the row label and the column title are fixed cells, so the
  // handler never hears of them and the selection does not move.
  EXPECT_EQ(asked_, (std::vector<TSelection>{{3, 2}, {3, 2}}));
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 2);
  // A refused cell keeps the selection where it was.
  allow_ = false;
  Press(grid_->viewport(), CentreOf(5, 5));
  EXPECT_EQ(asked_.back(), (TSelection{5, 5}));
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 2);
}

TEST_F(GridTest, KeysMoveTheSelectionAskingFirstAndStopAtTheFixedCells) {
  grid_->setFocus();
  // The rows form one walk: each key starts from the cell where the one before it ended, beginning
  // at (1, 1). Reordering them changes the expected cells. End goes to the last column, 19, and
  // Home to the first column that is not fixed, 1.
  const struct { int key; TSelection to; } moves[] = {
      {Qt::Key_Down, {1, 2}}, {Qt::Key_Right, {2, 2}}, {Qt::Key_Up, {2, 1}}, {Qt::Key_Left, {1, 1}},
      {Qt::Key_End, {19, 1}}, {Qt::Key_Home, {1, 1}},
  };
  for (const auto& m : moves) {
    asked_.clear();
    Key(grid_, m.key);
    EXPECT_EQ(asked_, (std::vector<TSelection>{m.to})) << m.key;
    EXPECT_EQ(TSelection(grid_->Col(), grid_->Row()), m.to) << m.key;
  }
  // At the edge of the fixed cells nothing is asked.
  asked_.clear();
  // The walk ended at (1, 1), so both keys point into the fixed row and column.
  Key(grid_, Qt::Key_Up);
  Key(grid_, Qt::Key_Left);
  EXPECT_TRUE(asked_.empty());
  // Down to the last row: the grid scrolls so that it shows whole.
  Key(grid_, Qt::Key_End, QString(), Qt::ControlModifier);
  EXPECT_EQ(TSelection(grid_->Col(), grid_->Row()), (TSelection{19, 145}));
  const QRect last = grid_->CellRect(19, 145);
  // Has to be asserted before the bottom edge is compared: an empty rectangle has its bottom at -1
  // and would pass the next check although the cell is not shown.
  ASSERT_FALSE(last.isEmpty());
  EXPECT_LE(last.bottom(), grid_->viewport()->height() - 1);
  EXPECT_FALSE(grid_->CellRect(0, 0).isEmpty()) << "the titles stay in view";
  EXPECT_FALSE(grid_->CellRect(0, 145).isEmpty()) << "the row labels stay in view";
  // A refused move stays.
  allow_ = false;
  Key(grid_, Qt::Key_Up);
  EXPECT_EQ(grid_->Row(), 145);
}

TEST_F(GridTest, ACellSelectedBeforeTheGridIsShownScrollsNothing) {
  TStringGrid hidden(form_.Client(), 0, 250, 400, 200, 20, 146);
  // Column 8 begins at 8 * 65 = 520, beyond the 400 pixels of the grid. Selecting it would call
  // for a scroll if the grid were on screen; set beforehand, it leaves the first unfixed column
  // and row in front.
  hidden.SetCurrentCell(8, 1);
  hidden.show();
  EXPECT_EQ(hidden.LeftCol(), 1);
  EXPECT_EQ(hidden.TopRow(), 1);
  EXPECT_EQ(hidden.Col(), 8);
}

TEST_F(GridTest, TypedKeysReachKeyPressButNoCell) {
  std::string pressed;
  grid_->OnKeyPress = [&](char& key) { pressed += key; };
  bool edited = false;
  grid_->OnSetEditText = [&](int, int, const std::string&) { edited = true; };
  grid_->SetCells(1, 1, "5");
  grid_->setFocus();
  Type(grid_, "a7");
  // Return reaches OnKeyPress as the character "\r", in the same way as a letter. None of the
  // three keys edits the cell or asks for a selection.
  Key(grid_, Qt::Key_Return, "\r");
  EXPECT_EQ(pressed, "a7\r");
  EXPECT_EQ(grid_->Cells(1, 1), "5");
  EXPECT_FALSE(edited);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(GridTest, TheWheelScrollsWithoutSelectingAndAClickBelowBringsTheRowIntoView) {
  // An angle of -120 is one notch of a wheel turned down. It moves the view three rows, from top
  // row 1 to 4, so that row 2 is no longer shown.
  QWheelEvent wheel(QPointF(100, 100), grid_->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid_->viewport(), &wheel);
  EXPECT_EQ(grid_->TopRow(), 4);
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(grid_->CellRect(1, 2).isEmpty());
  // The lowest row in view shows in part; clicking it scrolls it whole into view.
  int c = 0, r = 0;
  // c and r are taken before the click, while the view still stands as it is. The click has to ask
  // about the cell that was under the pointer then, not the one there after the grid has scrolled.
  ASSERT_TRUE(grid_->CellAt(QPoint(100, grid_->viewport()->height() - 2), c, r));
  Press(grid_->viewport(), QPoint(100, grid_->viewport()->height() - 2));
  EXPECT_EQ(asked_, (std::vector<TSelection>{{c, r}}));
  EXPECT_LE(grid_->CellRect(c, r).bottom(), grid_->viewport()->height() - 1);
}

TEST_F(GridTest, AHandlerThatOpensAModalWindowGetsItsAnswerIntoTheCell) {
  // As a picker does: the selection opens a modal window, whose answer the cell takes.
  plat::TForm picker;
  picker.SetClientSize(100, 50);
  grid_->OnSelectCell = [&](int c, int r, bool&) {
    // ShowModal blocks in an event loop of its own, so the answer must be queued before it is
    // called. The timer fires inside that loop, and a ModalResult other than zero ends it.
    QTimer::singleShot(0, &picker, [&] { picker.ModalResult = 1; });
    picker.ShowModal();
    // Runs while the grid is still in the middle of its mouse press, after a nested event loop.
    // The write has to hold, and the selection still has to move to row 3 once the handler
    // returns.
    grid_->SetCells(c, r, "29");
  };
  Press(grid_->viewport(), CentreOf(2, 3));
  EXPECT_EQ(grid_->Cells(2, 3), "29");
  EXPECT_EQ(grid_->Row(), 3);
}

// ---- Page control ----

TEST_F(ControlsTest, APageControlReportsOnlyTheUsersPageChanges) {
  plat::TPageControl pages(form_.Client(), 0, 0, 400, 300);
  // Captions count from 1 and page indexes from 0, so Pages(3) is "TabSheet4".
  for (int i = 1; i <= 6; ++i) pages.AddSheet("TabSheet" + std::to_string(i));
  pages.show();
  int changes = 0;
  pages.OnChange = [&] { ++changes; };
  EXPECT_EQ(pages.PageCount(), 6);
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(pages.Pages(3)->Caption(), "TabSheet4");
  EXPECT_EQ(pages.Pages(3)->PageIndex(), 3);
  // A change made by the program switches the page but does not call OnChange. The click on tab 4
  // below is the first one counted.
  pages.SetActivePageIndex(2);
  EXPECT_EQ(pages.ActivePage(), pages.Pages(2));
  EXPECT_TRUE(pages.Pages(2)->isVisible());
  EXPECT_EQ(changes, 0);
  QTabBar* tabs = pages.tabBar();
  Press(tabs, tabs->tabRect(4).center());
  EXPECT_EQ(pages.ActivePageIndex(), 4);
  EXPECT_EQ(changes, 1);
  // A control on a page lies at its page's client position.
  plat::TButton button(pages.Pages(4), 16, 320, 201, 25, "b");
  EXPECT_EQ(button.pos(), QPoint(16, 320));
}

// ---- Edit ----

TEST_F(ControlsTest, AnEditReportsEveryChangeAndClicks) {
  plat::TEdit edit(form_.Client(), 72, 32, 121, 21, "Edit1");
  edit.show();
  std::vector<std::string> seen;
  // Reads the text from inside the handler, so the log also shows that the control already holds
  // the new text when it reports.
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  int clicks = 0;
  edit.OnClick = [&] { ++clicks; };
  EXPECT_EQ(edit.Text(), "Edit1");
  edit.SetText("0");
  edit.SetText("0");  // the same text: no change
  edit.SetText(SJ("ドイツ軍"));
  edit.selectAll();
  Type(&edit, "ab");
  // The first typed letter replaces the selected text in a single change: the log goes straight to
  // "a", with no empty text in between. The repeated "0" has left no entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"0", SJ("ドイツ軍"), "a", "ab"}));
  EXPECT_EQ(edit.displayText(), "ab");
  // Input-method text arrives as CP932; a character CP932 cannot hold reads as '?'.
  Commit(&edit, "軍");
  EXPECT_EQ(edit.Text(), "ab" + SJ("軍"));
  EXPECT_EQ(edit.StrictText(), "ab" + SJ("軍"));
  // Text() alone cannot tell a real question mark from a character that was lost. StrictText()
  // can: it is empty as soon as one character has no CP932 form.
  Commit(&edit, "😀");
  EXPECT_EQ(edit.Text(), "ab" + SJ("軍") + "?");
  EXPECT_FALSE(edit.StrictText().has_value());
  // Read-only: a click still reaches the owner, typing changes nothing.
  edit.SetReadOnly(true);
  seen.clear();
  Type(&edit, "z");
  EXPECT_TRUE(seen.empty());
  Press(&edit, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(edit.ReadOnly());
}

// ---- Drop-down list ----

TEST_F(ControlsTest, ADropDownListCannotBeTypedIntoAndReportsOnlyTheUsersChoice) {
  plat::TComboBox box(form_.Client(), 72, 320, 145);
  box.show();
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  box.AddItem("DEFENSE");
  box.AddItem("OFFENSE");
  EXPECT_EQ(box.ItemIndex(), -1) << "adding items selects none";
  EXPECT_EQ(box.Text(), "");
  box.SetItemIndex(1);
  EXPECT_EQ(box.Text(), "OFFENSE");
  // An index past the two items is not ignored but clears the selection. The list is put back to 0
  // afterwards so that the Down key has an item to move to.
  box.SetItemIndex(5);
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetItemIndex(0);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(box.isEditable());
  box.setFocus();
  Key(&box, Qt::Key_Down);
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  Type(&box, "x");
  EXPECT_EQ(box.Text(), "OFFENSE");
  // Clearing takes the selected item away with the rest, yet it is the program's doing, so the
  // count of changes stays at 1.
  box.Clear();
  EXPECT_EQ(box.ItemCount(), 0);
  EXPECT_EQ(changes, 1);
}

// ---- Memo ----

class MemoTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    memo_ = new plat::TMemo(form_.Client(), 0, 416, 473, 89);
    memo_->show();
    memo_->setFocus();
    // An owner that keeps at most 3 lines of at most 4 bytes, all in CP932.
    memo_->OnCanChange = [this](const std::vector<std::string>& lines, bool encodable) {
      // The limit is in CP932 bytes, not characters: "防御" is two characters and already fills a
      // line of four. Returning false makes the memo take the change back.
      ++asked_;
      if (!encodable || lines.size() > 3) return false;
      for (const std::string& l : lines)
        if (l.size() > 4) return false;
      return true;
    };
    // stored_ is filled only from here. Comparing it with Lines() therefore shows whether the
    // owner's copy still agrees with the memo after a refusal.
    memo_->OnChange = [this] { stored_ = memo_->Lines(); };
  }
  plat::TMemo* memo_ = nullptr;
  std::vector<std::string> stored_;
  int asked_ = 0;
};

TEST_F(MemoTest, LinesFollowTheTextAndALastEmptyLineDoesNotCount) {
  EXPECT_EQ(memo_->LineCount(), 0);
  memo_->AddLine("a");
  memo_->AddLine(SJ("防御"));
  EXPECT_EQ(memo_->toPlainText(), "a\n防御");
  EXPECT_EQ(stored_, (std::vector<std::string>{"a", SJ("防御")})) << "a change by the program is reported too";
  EXPECT_EQ(asked_, 0) << "and not asked about";
  memo_->SetLine(0, "b");
  memo_->SetLine(5, "c");
  EXPECT_EQ(memo_->Lines(), (std::vector<std::string>{"b", SJ("防御")}));
  memo_->moveCursor(QTextCursor::End);
  // The text now ends in a line break, but the empty line after it is not counted: still two
  // lines.
  Key(memo_, Qt::Key_Return, "\r");
  EXPECT_EQ(memo_->LineCount(), 2);
  memo_->Clear();
  EXPECT_EQ(memo_->LineCount(), 0);
  EXPECT_EQ(memo_->Line(0), "");
}

TEST_F(MemoTest, WhatIsTypedIsStoredAsItChangesAndRefusedChangesAreUndone) {
  Type(memo_, "ab");
  EXPECT_EQ(stored_, (std::vector<std::string>{"ab"})) << "each key is stored at once";
  Commit(memo_, "部");
  EXPECT_EQ(stored_, (std::vector<std::string>{"ab" + SJ("部")})) << "input-method text is stored when committed";
  // A fifth byte, a character CP932 cannot hold: refused, the text and caret as they were.
  const int caret = memo_->textCursor().position();
  Type(memo_, "c");
  Commit(memo_, "😀");
  EXPECT_EQ(memo_->toPlainText(), "ab部");
  EXPECT_EQ(memo_->textCursor().position(), caret);
  EXPECT_EQ(stored_, (std::vector<std::string>{"ab" + SJ("部")}));
  // A fourth line is refused; a third is taken.
  for (const char* line : {"\r", "x", "\r", "y", "\r", "z"}) {
    // The third Return is accepted, because the empty last line does not count. It is "z" that
    // would make a fourth line and is undone. Had the Return been refused instead, "z" would have
    // landed behind "y" and given "yz".
    if (line[0] == '\r') Key(memo_, Qt::Key_Return, "\r");
    else Type(memo_, line);
  }
  EXPECT_EQ(stored_, (std::vector<std::string>{"ab" + SJ("部"), "x", "y"}));
  EXPECT_EQ(memo_->Lines(), stored_);
  // Joining two lines into one over the limit (Delete at the end of the first) is refused too.
  QTextCursor at = memo_->textCursor();
  // Positions count UTF-16 units, not bytes, so 3 is the end of "ab部". Delete there removes the
  // line break, and "ab部x" would have five bytes.
  at.setPosition(3);
  memo_->setTextCursor(at);
  Key(memo_, Qt::Key_Delete);
  EXPECT_EQ(memo_->Lines(), stored_);
  // A paste that would overflow its line is refused as well.
  QApplication::clipboard()->setText("12345");
  // The paste is tried only if the clipboard gives the text back, as not every platform plugin
  // need do so. Without this check, the test would depend on the machine's clipboard.
  if (QApplication::clipboard()->text() == "12345") {
    memo_->moveCursor(QTextCursor::End);
    Key(memo_, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(memo_->Lines(), stored_);
  }
}

TEST_F(MemoTest, ALineThatIsNotTypedKeepsItsBytesAlsoWhenTheyDoNotDecode) {
  // The literal is split before the "a" because a hex escape takes in all hex digits that follow
  // it.
  const std::string odd = std::string("\x81") + "\x20" "a";  // a lead byte before a blank
  memo_->SetLines({odd, "b"});
  memo_->moveCursor(QTextCursor::End);
  // Only the second line is edited. The first must come from its kept bytes: decoding it and
  // encoding it again would turn the lone lead byte into '?'.
  Type(memo_, "c");
  EXPECT_EQ(stored_, (std::vector<std::string>{odd, "bc"}));
}

TEST_F(MemoTest, KeyDownAndKeyPressCanDropAKey) {
  // The key code is passed by reference, and 0 means the key is dropped. Return then does not get
  // as far as OnKeyPress, which is why the list of keys below has no "\r".
  memo_->OnKeyDown = [](int& key) {
    if (key == Qt::Key_Return) key = 0;
  };
  memo_->OnKeyPress = [](std::string& key) {
    if (key == "q") key.clear();
  };
  std::vector<std::string> keys;
  // A copy, captured by value below: the wrapper replaces OnKeyPress and still has to call the
  // handler that was there. It logs before calling it, so "q" appears in the list although it is
  // then cleared and not inserted.
  auto press = memo_->OnKeyPress;
  memo_->OnKeyPress = [&, press](std::string& key) {
    keys.push_back(key);
    press(key);
  };
  Type(memo_, "aqb");
  Key(memo_, Qt::Key_Return, "\r");
  Type(memo_, "ｱ");
  EXPECT_EQ(memo_->toPlainText(), "abｱ");
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "q", "b", SJ("ｱ")}));
}

// ---- Radio group ----

TEST_F(ControlsTest, ARadioGroupReportsEveryChangeOfItsSelection) {
  plat::TRadioGroup group(form_.Client(), 480, 416, 281, 105, "RadioGroup1");
  group.SetColumns(2);
  group.SetItems({SJ("防御側エンディング"), SJ("攻撃側エンディング")});
  group.show();
  std::vector<int> clicks;
  group.OnClick = [&] { clicks.push_back(group.ItemIndex()); };
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(group.title(), "RadioGroup1");
  // Two columns: side by side, within the frame.
  QRadioButton* first = group.Button(0);
  QRadioButton* second = group.Button(1);
  EXPECT_EQ(first->y(), second->y());
  EXPECT_EQ(first->x(), 8);
  // The width less 10 is shared by the two columns: (281 - 10) / 2 = 135, so the second button
  // starts at 143.
  EXPECT_EQ(second->x(), 8 + (281 - 10) / 2);
  EXPECT_LE(second->geometry().right(), group.width());
  group.SetItemIndex(0);
  group.SetItemIndex(0);  // no change
  second->click();
  second->click();        // already selected
  first->click();
  group.SetItemIndex(-1);
  // Unlike the page control and the drop-down list, the group also reports changes made by the
  // program, here 0 and -1. Choosing what is already chosen adds nothing, from either side. Going
  // to -1 must uncheck the buttons too, not just change the index.
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, -1}));
  EXPECT_FALSE(first->isChecked());
  EXPECT_FALSE(second->isChecked());
}

// ---- Menus ----

TEST_F(ControlsTest, MenusNestToAnyDepth) {
  QMenuBar* bar = form_.MenuBar();
  std::vector<std::string> chosen;
  QMenu* file = plat::AddSubMenu(bar, SJ("ファイル"));
  QAction* save = plat::AddMenuItem(file, SJ("セーブ"), [&] { chosen.push_back("save"); });
  QMenu* roads = plat::AddSubMenu(bar, SJ("道路"));
  QMenu* deeper = plat::AddSubMenu(roads, "deeper");
  QAction* draw = plat::AddMenuItem(deeper, SJ("連続道路描画"), [&] { chosen.push_back("draw"); });
  QAction* map = plat::AddMenuItem(bar, SJ("マップ"), [&] { chosen.push_back("map"); });
  // An item without a handler can still be triggered and does nothing, so three names are logged
  // for four triggers.
  QAction* idle = plat::AddMenuItem(file, SJ("終了"), nullptr);
  ASSERT_NE(deeper, nullptr);
  EXPECT_EQ(bar->actions().size(), 3);
  EXPECT_EQ(roads->actions().first()->menu(), deeper);
  EXPECT_EQ(draw->text(), "連続道路描画");
  for (QAction* a : {save, draw, map, idle}) a->trigger();
  EXPECT_EQ(chosen, (std::vector<std::string>{"save", "draw", "map"}));
}

// ---- Message box ----

TEST_F(ControlsTest, AMessageBoxShowsItsTextAsItStandsWithOneOkButton) {
  // The global keeps a plain pointer to this test's form, which is destroyed with the fixture. It
  // is set back to null below so that no later test finds a dangling one.
  plat::Application.MainForm = &form_;
  std::string text;
  int buttons = 0;
  // ShowMessage does not return until its box is closed, so the click has to be queued first. The
  // timer then runs in the box's own event loop, reads the text and button count, and closes it.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = plat::ShownMessage();
    ASSERT_NE(box, nullptr);
    text = plat::FromQt(box->text());
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  plat::ShowMessage(SJ("<b>\\image\\ドイツ装甲.bmp</b>"));
  plat::Application.MainForm = nullptr;
  EXPECT_EQ(text, SJ("<b>\\image\\ドイツ装甲.bmp</b>"));
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(plat::ShownMessage(), nullptr);
}

// ---- Rubber lines on a paint box ----

TEST_F(ControlsTest, AnXorLineOnAPaintBoxShowsAtOnceAndGoesWhenDrawnAgain) {
  plat::TPaintBox box(form_.Client(), 0, 0, 200, 100);
  box.show();
  plat::TBitmap& canvas = box.Canvas();
  canvas.FillRect(plat::Rect(0, 0, 200, 100), plat::RGB(10, 200, 30));
  box.Invalidate();
  // Renders the widget as a user would see it and masks off the alpha byte, so the value can be
  // compared with a TColor.
  auto shownAt = [&](int x, int y) { return box.grab().toImage().pixel(x, y) & 0xFFFFFF; };
  const plat::TColor ground = shownAt(50, 50);
  // Sets the whole pen state on each call, so that two calls draw exactly the same pixels. That is
  // what lets the second undo the first.
  auto rubber = [&] {
    canvas.PenMode = plat::pmXor;
    canvas.PenWidth = 2;
    canvas.PenColor = plat::RGB(0, 0, 255);
    canvas.MoveTo(10, 50);
    canvas.LineTo(150, 50);
    box.Invalidate();
  };
  rubber();
  // Only the blue channel changes: 30 ^ 255 = 225, while red and green are combined with 0 and
  // stay at 10 and 200.
  EXPECT_EQ(canvas.Pixel(50, 50), plat::RGB(10, 200, 30) ^ plat::RGB(0, 0, 255));
  EXPECT_EQ(shownAt(50, 50), canvas.Pixel(50, 50));
  rubber();
  EXPECT_EQ(shownAt(50, 50), ground);
  // A pen two pixels wide also covers the row above the line, so row 49 has to be restored as well
  // as row 50.
  EXPECT_EQ(canvas.Pixel(50, 49), plat::RGB(10, 200, 30));
}

}  // namespace
