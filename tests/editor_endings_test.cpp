// The editor's endings memo and the ending and chip pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "editor/rules/Endings.h"
#include "editor/rules/Header.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/ScriptedEditorUi.h"
#include "support/TestSupport.h"

using namespace tessary;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Drives the editor's ending and chip handlers directly, without a window. Input goes in through
// globals (EndingTexts, Controls, BaseDir) and through the scripted window's queue of file names.
// Results are read back from the same globals, from the bitmaps and from the window's log of
// notices and messages. As that state is global, each test starts from a reset and two white
// pictures: the ending picture holds two halves of 790 by 412 side by side, one for each side.
class EditorEndings : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::ResetEditorState();
    ui = std::make_unique<testsupport::TScriptedEditorUi>();
    BaseDir = dir.Path().string();
    EndingBitmap = plat::TBitmap(1580, 412, plat::clWhite);
    ChipBitmap = plat::TBitmap(840, 60, plat::clWhite);
    Controls.EndingChoice = 0;
  }
  // Keeps the empty slots too, so the result has one entry per slot, and "nothing stored" compares
  // equal to Lines(21).
  Lines Stored(int side) const {
    Lines out;
    for (const auto& line : EndingTexts[side]) out.push_back(line.Str());
    return out;
  }
  testsupport::TempCurrentDir dir;
  std::unique_ptr<testsupport::TScriptedEditorUi> ui;
};

TEST_F(EditorEndings, TheMemoShowsTheFilledLinesAndStoresWhatIsTypedAsItChanges) {
  EndingTexts[1][0] = "a";
  EndingTexts[1][1] = SJ("いろ");
  // Slot 2 stays empty on purpose: the memo leaves the gap out, so "d" sits in slot 3 but on the
  // memo's third row.
  EndingTexts[1][3] = "d";
  Controls.EndingChoice = 1;
  RadioGroup1Click();
  EXPECT_EQ(Controls.Memo, (Lines{"a", SJ("いろ"), "d"}));
  EXPECT_EQ(Stored(1)[3], "d");  // choosing an ending stores nothing
  // The first change stores the lines as the memo holds them, one per line.
  ASSERT_TRUE(Memo1Change({"a", SJ("いろは"), "d"}));
  // The first change closes the gap: "d" moves from slot 3 to slot 2, and slot 3 must end up empty
  // rather than keep a second "d".
  Lines expected(21);
  expected[0] = "a";
  expected[1] = SJ("いろは");
  expected[2] = "d";
  EXPECT_EQ(Stored(1), expected);
  EXPECT_EQ(Controls.Memo, (Lines{"a", SJ("いろは"), "d"}));
  EXPECT_EQ(Stored(0), Lines(21));
  // A repaint does not write the memo.
  plat::TBitmap paintBox(790, 412);
  // Text that no slot holds, so a paint that refilled the memo from EndingTexts would show.
  Controls.Memo = {"shown"};
  PaintBox2Paint(paintBox);
  EXPECT_EQ(Controls.Memo, Lines{"shown"});
  Memo1KeyDown();
}

TEST_F(EditorEndings, TheMemoRefusesA22ndLineALongLineAndWhatCP932CannotHold) {
  // 21 lines is the most that is accepted. It fills each slot, so the refused cases below have
  // something to overwrite.
  ASSERT_TRUE(Memo1Change(Lines(21, "x")));
  const Lines before = Stored(0);
  struct Case {
    const char* what;
    Lines lines;
    // Passed on as the second argument of Memo1Change. The line "?" is valid in itself, so that
    // case is refused for this flag alone.
    bool encodable;
    const char* notice;
  } cases[] = {
      {"22 lines", Lines(22, "x"), true, "notice エラー|エンディングは21行までです。"},
      {"256 bytes", {std::string(256, 'b')}, true, "notice エラー|エンディングの1行は255バイトまでです。"},
      {"128 double-byte characters", {[] {
         // The limit counts bytes, not characters: 128 characters of two bytes each in CP932 make
         // 256, one too many.
         std::string s;
         for (int i = 0; i < 128; ++i) s += SJ("字");
         return s;
       }()},
       true, "notice エラー|エンディングの1行は255バイトまでです。"},
      {"not encodable", {"?"}, false, "notice エラー|エンディングにはCP932で書けない文字は使えません。"},
      {"a lone lead byte", {"ab\x81"}, true, "notice エラー|エンディングにはCP932で書けない文字は使えません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui->log.clear();
    EXPECT_FALSE(Memo1Change(c.lines, c.encodable));
    EXPECT_EQ(ui->log, testsupport::TLog{c.notice});
    EXPECT_EQ(Stored(0), before);
    EXPECT_EQ(Controls.Memo, Lines(21, "x"));
  }
  // 255 bytes are kept whole.
  std::string full(253, 'c');
  // 253 + 2 = 255, the longest line allowed, ending in a double-byte character that a cut one byte
  // earlier would split.
  full += SJ("字");
  ASSERT_TRUE(Memo1Change({full}));
  EXPECT_EQ(Stored(0)[0], full);
  EXPECT_EQ(Stored(0)[1], "");
}

TEST_F(EditorEndings, PaintBox2ShowsTheChosenSidesHalf) {
  EndingBitmap.FillRect(plat::Rect(790, 0, 1580, 412), plat::RGB(0, 0, 200));
  plat::TBitmap paintBox(790, 412);
  PaintBox2Paint(paintBox);
  EXPECT_EQ(paintBox.Pixel(789, 411), plat::clWhite);
  Controls.EndingChoice = 1;
  PaintBox2Paint(paintBox);
  // Column 0 of the box now shows column 790 of the picture, the first one of side 1's half.
  EXPECT_EQ(paintBox.Pixel(0, 0), plat::RGB(0, 0, 200));
  EXPECT_EQ(paintBox.Pixel(789, 411), plat::RGB(0, 0, 200));
}

TEST_F(EditorEndings, Button3ShowsSide0sTwentyOneLines) {
  EndingTexts[0][2] = "c";
  // The other side is chosen to show that the button does not follow the choice.
  Controls.EndingChoice = 1;
  Button3Click();
  ASSERT_EQ(ui->log.size(), 21u);
  EXPECT_EQ(ui->log[0], "message ");
  EXPECT_EQ(ui->log[2], "message c");
}

TEST_F(EditorEndings, PicturePicksLoadTheStoredNameAndKeepTheOldOneOnAFailure) {
  fs::create_directories(dir.Path() / "image");
  ASSERT_TRUE(plat::TBitmap(1580, 412, plat::RGB(0, 90, 0)).SaveToFile(dir.Path() / "image" / "ending.bmp"));
  plat::TBitmap chips(840, 60, plat::RGB(0, 0, 70));
  // Only the last 60 columns differ, so a copy that stops short of the full width is noticed.
  chips.FillRect(plat::Rect(780, 0, 840, 60), plat::RGB(70, 0, 0));
  ASSERT_TRUE(chips.SaveToFile(dir.Path() / "image" / "chips.bmp"));

  Controls.EndingChoice = 1;
  // Each queued name answers one file dialog.
  ui->files.push_back(dir.Path().string() + "/image/ending.bmp");
  Button1Click();
  EXPECT_EQ(EndingPictureName.Str(), "\\image\\ending.bmp");
  EXPECT_EQ(Controls.Edit[15], "\\image\\ending.bmp");
  // Picking a picture also puts the choice back to side 0, although side 1 was set above.
  EXPECT_EQ(Controls.EndingChoice, 0);
  EXPECT_EQ(EndingBitmap.Pixel(1000, 100), plat::RGB(0, 90, 0));
  EXPECT_EQ(ui->log.front(), "ask picture");
  EXPECT_EQ(ui->log[1], "message \\image\\ending.bmp");

  struct Case {
    std::string file;
  } failing[] = {{dir.Path().string() + "/image/missing.bmp"}, {"C:\\top.bmp"}};
  for (const Case& c : failing) {
    SCOPED_TRACE(c.file);
    // Cleared for each case, so the two notices counted below are one from each button.
    ui->log.clear();
    ui->files.push_back(c.file);
    Button1Click();
    ui->files.push_back(c.file);
    Button4Click();
    EXPECT_EQ(EndingPictureName.Str(), "\\image\\ending.bmp");
    EXPECT_EQ(Controls.Edit[15], "\\image\\ending.bmp");
    EXPECT_EQ(ChipPictureName.Str(), "");
    EXPECT_EQ(ui->Count("chip picture"), 0);
    EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(), [](const std::string& e) { return e.rfind("notice", 0) == 0; }),
              2);
  }

  ui->log.clear();
  ui->files.push_back(dir.Path().string() + "/image/chips.bmp");
  Button4Click();
  EXPECT_EQ(ChipPictureName.Str(), "\\image\\chips.bmp");
  EXPECT_EQ(Controls.Edit[16], "\\image\\chips.bmp");
  EXPECT_EQ(Image6.Pixel(839, 59), plat::RGB(70, 0, 0));
  EXPECT_EQ(Image6.Pixel(0, 0), plat::RGB(0, 0, 70));
  EXPECT_EQ(ui->Count("chip picture"), 1);
  // The chip view repaints from the loaded picture.
  plat::TBitmap paintBox(857, 105);
  PaintBox3Paint(paintBox);
  EXPECT_EQ(paintBox.Pixel(839, 0), plat::RGB(70, 0, 0));
}

} // namespace
