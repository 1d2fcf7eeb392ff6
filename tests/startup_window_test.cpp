// The game's main window at start-up, offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <QApplication>
#include <QTimer>

#include "game/windows/dialogs/NoticeDialog.h"

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"
#include "platform/core/Text.h"

namespace fs = std::filesystem;

namespace {

// Every test runs in its own temporary directory, with the game state zeroed before the form is
// constructed.
class StartupWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    // Made here because neither a file stream nor a bitmap save can be counted on to create a
    // missing folder.
    fs::create_directories(dir_ / "image");
    testsupport::ResetGameState();
  }
  testsupport::TempCurrentDir temp_;
  // Initialised from temp_, so it has to stay declared after it.
  const fs::path dir_ = temp_.Path();
};

TEST_F(StartupWindowTest, WaitsInPhaseZeroWithTheTitlePictureShown) {
  temp_.WriteCRT();
  // Binary mode keeps the \r\n as written; Caption() is expected to retain it while the window
  // title drops it.
  std::ofstream(dir_ / "default.txt", std::ios::binary) << SJ("コルヴァーン戦記") << "\r\n";
  plat::TBitmap title(1000, 1000, plat::RGB(10, 20, 30));
  // One odd pixel far from the corner shows that the picture appears unscaled and in place, which
  // a plain fill could not.
  title.SetPixel(856, 560, plat::RGB(200, 100, 50));
  ASSERT_TRUE(title.SaveToFile(dir_ / "image" / "Default.BMP")) << "found whatever the case";

  // The constructor itself runs the start-up, so files must be in place and stderr captured before
  // this line.
  TForm1 form;
  ASSERT_TRUE(form.StartedUp());
  EXPECT_EQ(Phase, phScenarioSelect);
  EXPECT_EQ(PlayerSide, 0);
  EXPECT_EQ(MovingUnit, 0);
  EXPECT_EQ(SelectedUnit, 0);
  EXPECT_EQ(form.Caption(), SJ("コルヴァーン戦記") + "\r\n");
  EXPECT_EQ(form.windowTitle().toStdString(), "コルヴァーン戦記");
  EXPECT_EQ(CombatResultsTable[13][6], 5);

  form.show();
  QApplication::processEvents();
  ASSERT_TRUE(form.Image3->isVisible());
  const plat::TBitmap& shown = form.Image3->Picture();
  EXPECT_EQ(shown.Pixel(0, 0), plat::RGB(10, 20, 30));
  EXPECT_EQ(shown.Pixel(856, 560), plat::RGB(200, 100, 50));

  // The hex mask comes from the window's own hex-shape picture.
  int inside = 0;
  // The reset zeroed the mask, so whatever sum is found here was put there by the start-up.
  for (auto& col : HexMask)
    for (int v : col) inside += v;
  EXPECT_EQ(inside, 2700);
}

TEST_F(StartupWindowTest, MissingCaptionAndTitleDoNotStopStartUp) {
  temp_.WriteCRT();
  testing::internal::CaptureStderr();
  TForm1 form;
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("default.txt：ファイルがありません\n"), std::string::npos) << said;
  EXPECT_NE(said.find("image\\default.bmp：ファイルがありません\n"), std::string::npos) << said;
  EXPECT_TRUE(form.StartedUp());
  EXPECT_EQ(form.Caption(), "");
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.Image3->Picture().Pixel(10, 10), plat::clWhite);
}

// Without WriteCRT the table is missing, and unlike a missing caption or title this makes
// StartedUp() false.
TEST_F(StartupWindowTest, NoCombatResultsTableEndsStartUp) {
  testing::internal::CaptureStderr();
  TForm1 form;
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(form.StartedUp());
  EXPECT_NE(said.find("CRT.txt：ファイルがありません\n"), std::string::npos) << said;
}

TEST_F(StartupWindowTest, ARefusedCombatResultsTableIsShownAndEndsTheProgramWithAFailure) {
  // Only the last number of the second row is out of range; -2147483648 still fits a 32-bit int,
  // so it is the limit of -9999 to 9999 that refuses it.
  std::ofstream(dir_ / "CRT.txt", std::ios::binary) << "0 0 0 0 1 1 1 2 2 3 3 4 4 5\r\n"
                                                    << "0 0 0 1 1 1 2 2 3 4 5 6 7 -2147483648\r\n";
  testing::internal::CaptureStderr();
  TForm1 form;
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string line = "CRT.txt：2行目の14番目の損害が範囲外です（-2147483648、使えるのは-9999から9999まで）";
  EXPECT_FALSE(form.StartedUp());
  EXPECT_NE(said.find(line + "\n"), std::string::npos) << said;
  // The refusal is held in CP932 and without the line end that stderr gets.
  EXPECT_EQ(plat::DecodeCP932(form.StartupRefusal()), line);

  // The notice the program shows before it ends.
  std::string caption, text;
  // Captures itself by reference so that it can reschedule itself: until the modal box is up it
  // tries again every 10 ms, then reads the texts before the click closes the box.
  std::function<void()> answer = [&] {
    auto* box = qobject_cast<TForm2*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(10, answer);
      return;
    }
    caption = box->windowTitle().toStdString();
    text = box->Label1->text().toStdString();
    box->Button1->click();
  };
  // Queued before the call below, which blocks in the box's own event loop until the button is
  // clicked.
  QTimer::singleShot(0, answer);
  EXPECT_EQ(form.ReportFailedStartup(), 1);
  EXPECT_EQ(caption, "エラー");
  EXPECT_EQ(text, line);
  EXPECT_EQ(Form2, nullptr) << "the box made for the notice is gone";
}

}  // namespace
