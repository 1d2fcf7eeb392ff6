// The editor's windows at their sizes and places, every control inside its window and every label
// showing its text whole, offscreen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "editor/rules/Header.h"
#include "editor/rules/MapEditing.h"
#include "editor/rules/Startup.h"
#include "editor/windows/ChipPalette.h"
#include "editor/windows/EditorWindows.h"
#include "editor/windows/HQChooser.h"
#include "editor/windows/MessageBox.h"
#include "editor/windows/Picker.h"
#include "editor/windows/RiverWindow.h"
#include "editor/windows/TextEntry.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/QtTestSupport.h"

namespace {

using testsupport::LabelFaults;
using testsupport::MenuHeight;

class EditorWindowSizesTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    tessary::SetEditorUi(&windows_);
    tessary::FormCreate();
  }
  // Runs before the fixture's members are destroyed, so windows_ still exists during the reset.
  void TearDown() override { testsupport::ResetEditorState(); }

  testsupport::TStandInMainWindow main_;
  tessary::TEditorWindows windows_;
};

// The controls that lie outside the window's client area; empty when none does.
std::string ControlsOutside(const plat::TForm& form) {
  std::string faults;
  for (const QWidget* w : form.Client()->findChildren<QWidget*>()) {
    // Labels and plain containers are passed over; only buttons, combo boxes, line edits and lists
    // are measured.
    if (!qobject_cast<const QPushButton*>(w) && !qobject_cast<const QComboBox*>(w) &&
        !qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QListWidget*>(w))
      continue;
    // mapTo is needed because a control may sit in a nested widget, where its own x and y count
    // from that parent and not from the client area.
    if (!form.Client()->rect().contains(QRect(w->mapTo(form.Client(), QPoint(0, 0)), w->size())))
      faults += w->metaObject()->className() + std::string(" at ") + std::to_string(w->x()) + "," +
                std::to_string(w->y()) + "; ";
  }
  return faults;
}

// The designs' outer sizes with the client areas they give (Width - 12 by Height - 37), and where
// each window first appears (the HQ chooser has no place of its own: centred on the main window).
struct TWindowCase {
  const char* Name;
  std::function<std::unique_ptr<plat::TForm>()> Make;
  int Width, Height;
  int ClientWidth, ClientHeight;
  int Left, Top;  // Left -1: centred
};

// Returns a factory and not a form: kWindows is filled before main runs, while a QWidget may be
// built only once a QApplication exists.
template <class Form>
std::function<std::unique_ptr<plat::TForm>()> Maker() {
  return [] { return std::make_unique<Form>(); };
}

const TWindowCase kWindows[] = {
    // The palette is as wide as the whole chip strip, so that chips 12 and 13 can be picked.
    {"TForm2", Maker<tessary::TForm2>(), 852, 157, 840, 120, 202, 243},
    {"TForm3", Maker<tessary::TForm3>(), 269, 117, 257, 80, 200, 107},
    {"TForm4", Maker<tessary::TForm4>(), 249, 248, 237, 211, 220, 115},
    {"TForm5", Maker<tessary::TForm5>(), 356, 200, 344, 163, 361, 222},
    {"TForm6", Maker<tessary::TForm6>(), 205, 138, 193, 101, 387, 264},
    {"TForm7", Maker<tessary::TForm7>(), 397, 371, 385, 334, -1, -1},
};

TEST_F(EditorWindowSizesTest, EveryDialogHasItsClientSizeAndPlaceAndShowsEveryLabelWhole) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<plat::TForm> form = c.Make();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(MenuHeight(*form), 0);
    EXPECT_EQ(form->Client()->geometry(), QRect(0, 0, c.ClientWidth, c.ClientHeight));
    EXPECT_EQ(form->size(), QSize(c.ClientWidth, c.ClientHeight));
    // Equal minimum and maximum sizes mean that the author can't resize the dialog.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    if (c.Left >= 0) {
      EXPECT_EQ(form->pos(), QPoint(c.Left, c.Top));
    } else {
      // Frame rectangles, not client areas, are centred on each other. The halves are integer
      // divisions, so an odd difference rounds, and the expected value has to divide in the same
      // way.
      const QRect m = main_->frameGeometry();
      const QRect own = form->frameGeometry();
      EXPECT_EQ(own.topLeft(), QPoint(m.left() + (m.width() - own.width()) / 2, m.top() + (m.height() - own.height()) / 2));
    }
    EXPECT_EQ(LabelFaults(*form), "");
    EXPECT_EQ(ControlsOutside(*form), "");
    EXPECT_FALSE(form->testAttribute(Qt::WA_QuitOnClose)) << "only the main window ends the program";
    form->hide();
  }
}

// The table gives TForm5 the first place (361, 222); a second show must not put it back there.
TEST_F(EditorWindowSizesTest, ADialogMovedByTheAuthorOpensWhereItWasLeft) {
  tessary::TForm5 picker;
  picker.show();
  QApplication::processEvents();
  picker.move(500, 300);
  picker.hide();
  picker.show();
  QApplication::processEvents();
  EXPECT_EQ(picker.pos(), QPoint(500, 300));
}

TEST_F(EditorWindowSizesTest, TheMessageBoxGrowsWithItsTextAndShrinksBack) {
  tessary::TForm3 box;
  bool shown = false;
  // Queued before ShowNotice, because that call returns only after the button is clicked; the
  // checks run inside it, and the click at their end lets the test go on.
  QTimer::singleShot(0, &box, [&] {
    shown = true;
    EXPECT_EQ(LabelFaults(box), "");
    EXPECT_GT(box.ClientWidth(), 257);
    // QRect's bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // the label.
    EXPECT_GE(box.Button1->y(), box.Label1->geometry().bottom() + 1);
    EXPECT_LE(box.Button1->geometry().bottom() + 1, box.ClientHeight());
    // The button stays in the middle of the wider box.
    EXPECT_LE(std::abs(box.Button1->geometry().center().x() - box.ClientWidth() / 2), 4);
    box.Button1->click();
  });
  box.ShowNotice(SJ("エラー"), SJ("このファイルはマップファイルではありません。") + "\r" +
                                  SJ("map.dat: ファイルの大きさが 144,576 バイトに足りません（12 バイト）"));
  EXPECT_TRUE(shown);
  // The same box is used again with a short text, so a size kept from the long notice would show
  // up against the designed 257 x 80.
  QTimer::singleShot(0, &box, [&] { box.Button1->click(); });
  box.ShowNotice("Caption", "Text");
  EXPECT_EQ(QSize(box.ClientWidth(), box.ClientHeight()), QSize(257, 80));
  EXPECT_EQ(box.Button1->pos(), QPoint(88, 48));
}

TEST_F(EditorWindowSizesTest, ThePalettesChipNameShowsWholeForEveryChip) {
  tessary::TForm2 palette;
  palette.show();
  QApplication::processEvents();
  for (int chip = 0; chip < 14; ++chip) {
    // Clicks the middle of each 60-pixel chip: chip 0 at x = 30, chip 13 at 13 * 60 + 30 = 810,
    // still inside the client width of 840.
    palette.Image1MouseDown(chip * 60 + 30, 30);
    EXPECT_EQ(LabelFaults(palette), "") << "chip " << chip;
    EXPECT_LT(palette.Label2->geometry().right(), palette.ClientWidth());
  }
}

}  // namespace
