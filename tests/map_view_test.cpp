// The main window's map view, overview map, scroll bars, status line and unit panel, offscreen,
// on the sample scenario of the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "support/GameState.h"
#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "model/HexGeometry.h"
#include "game/rules/MapDrawing.h"
#include "game/rules/MapQueries.h"
#include "game/rules/ScenarioIO.h"
#include "platform/core/Text.h"
#include "support/QtTestSupport.h"

namespace fs = std::filesystem;
using plat::TColor;

namespace {

// CORVANE_SOURCE_DIR has to be defined by the build, so the tests find the data folder wherever
// they are started.
const fs::path kDataDir = fs::path(CORVANE_SOURCE_DIR) / "data";
const fs::path kSampleScenario = kDataDir / "shirasagi.dat";

// QImage::pixel returns 0xAARRGGBB, and the mask drops the alpha byte so that the value can be
// compared with a TColor: opaque white, 0xFFFFFFFF, becomes 0x00FFFFFF.
TColor PixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFFu; }

using testsupport::SendMouse;

// Delivers a press with no release after it. sendEvent runs the handlers before it returns and
// does not take ownership, so the event can live on the stack and the caller can check the result
// at once.
void SendKey(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Each test gets a new window over reset global state, with the data folder as working directory.
// The fixture neither shows the window nor loads a game; tests that need a drawn map call
// StartSample first.
class MapViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::TestApplication();
    old_ = fs::current_path();
    fs::current_path(kDataDir);
    testsupport::ResetGameState();
    form_ = std::make_unique<TForm1>();
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so old_ must
    // already be set by this point.
    ASSERT_TRUE(form_->StartedUp());
  }
  void TearDown() override {
    // The window goes before the state is reset, so its destructor still finds the state the test
    // left.
    form_.reset();
    testsupport::ResetGameState();
    fs::current_path(old_);
  }

  // What new game does to the display around unpacking the sample: the game layout, the
  // replenishment phase of the player, the map drawn.
  void StartSample() {
    std::ifstream in(kSampleScenario, std::ios::binary);
    ASSERT_TRUE(in) << "the sample scenario " << kSampleScenario << " is missing";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is copied as raw bytes over a global, so a shorter file would make memcpy read past
    // the string and a longer one would be cut off.
    ASSERT_EQ(bytes.size(), sizeof ScenarioBuffer);
    std::memcpy(&ScenarioBuffer, bytes.data(), sizeof ScenarioBuffer);
    form_->ShowUnitPanelAndScrollBars();
    ASSERT_TRUE(UnpackScenario());
    form_->HideTitlePicture();
    Phase = phReorganization;
    ActiveSide = PlayerSide;
    // With ReachHighlight at 1 the movement range in NotReachable is shown on the map, which would
    // disturb the pixel comparisons.
    ReachHighlight = 0;
    // Lets a later change of a scroll bar redraw the view. Tests that only want to store new
    // offsets set it back to 0 after this call.
    RedrawOnScroll = 1;
    form_->show();
    form_->RedrawMap();
    form_->UpdateStatusLine();
  }

  // A hex inside the first view with no unit within two hexes, passing pick.
  template <class Pick>
  TPoint FindQuietHex(Pick pick) {
    // Searches row by row and returns the first match. The bounds keep the whole 60 pixel square
    // of a hex inside the view at scroll 0: row 9 ends at 9 * 44 + 60 = 456, below the view height
    // of 505.
    for (int y = 1; y <= 9; ++y)
      for (int x = 1; x <= 8; ++x) {
        bool quiet = true;
        for (int u = 1; u <= MaxUnitSlot; ++u)
          if (Units[u].OnMap && HexDistance({x, y}, {Units[u].X, Units[u].Y}) <= 2) quiet = false;
        if (quiet && pick(x, y)) return {x, y};
      }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with hex
    // (0, 0).
    ADD_FAILURE() << "the sample has no such hex in the first view";
    return {0, 0};
  }

  // A tile pixel inside the hex where image of list is opaque and none of the other overlay
  // images drawn on the hex is.
  static bool FindOverlayPixel(const plat::TImageList& list, int image, const THexCell& cell, bool roads,
                               int& tx, int& ty) {
    const plat::TBitmap* own = list.Image(image);
    // The corner pixel of an overlay image gives its transparent colour. Pixels equal to it let
    // the terrain through and cannot identify the image.
    const TColor key = own->Pixel(0, 0);
    for (ty = 5; ty < 55; ++ty)
      for (tx = 5; tx < 55; ++tx) {
        if (!IsHexMaskPixel(tx, ty) || own->Pixel(tx, ty) == key) continue;
        bool alone = true;
        for (int d = 1; d <= 6; ++d) {
          const plat::TBitmap* river = ImageList3.Image(d - 1);
          const plat::TBitmap* road = ImageList7.Image(d - 1);
          // Comparing pointers with own keeps the image from ruling itself out. The same image is
          // reached again here when d comes to its own direction.
          if (cell.River[d - 1] == 1 && river != own && river->Pixel(tx, ty) != river->Pixel(0, 0)) alone = false;
          // Callers pass roads as false for a city hex, so a road stored there does not disqualify
          // a pixel.
          if (roads && cell.Road[d - 1] == 1 && road != own && road->Pixel(tx, ty) != road->Pixel(0, 0)) alone = false;
        }
        if (alone) return true;
      }
    // Both loops have run out here and left tx and ty at 55, so the outputs mean something only
    // when the result is true.
    return false;
  }

  // The view pixel of tile pixel (tx, ty) of hex h, on the canvas and on the widget's picture.
  void ExpectViewPixel(TPoint h, int tx, int ty, TColor expected, const QImage& shown, const char* what) {
    int px, py;
    HexToPixel(h.X, h.Y, px, py);
    // Subtracting the scroll offsets turns map pixels into view pixels: with ScrollX at 120, map
    // column 180 is view column 60.
    const int vx = px - ScrollX + tx, vy = py - ScrollY + ty;
    EXPECT_EQ(form_->PaintBox1->Canvas().Pixel(vx, vy), expected) << what << " at hex " << h.X << "," << h.Y;
    // The picture in shown must have been grabbed after the last redraw, or this check and the one
    // on the canvas look at different states.
    EXPECT_EQ(PixelOf(shown, vx, vy), expected) << what << " shown, at hex " << h.X << "," << h.Y;
  }

  std::unique_ptr<TForm1> form_;
  fs::path old_;
};

TEST_F(MapViewTest, ControlsSitAtTheirPlacesAndWaitHiddenUnderTheTitleUntilAGameStarts) {
  TForm1& f = *form_;
  EXPECT_EQ(f.PaintBox1->geometry(), QRect(0, 24, 585, 505));
  EXPECT_EQ(f.Image2->geometry(), QRect(600, 24, 257, 217));
  EXPECT_EQ(f.Image3->geometry(), QRect(0, 24, 857, 561));
  EXPECT_EQ(f.ScrollBar1->geometry(), QRect(0, 528, 585, 17));
  EXPECT_EQ(f.ScrollBar2->geometry(), QRect(584, 24, 17, 505));
  EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 860, 25));
  EXPECT_EQ(f.ListBox1->geometry().topLeft(), QPoint(608, 240));  // its height: window_sizes_test
  // QRect counts its right edge as left + width - 1, so 739 is the label's last pixel column.
  // Checking the right corner leaves the width open.
  EXPECT_EQ(f.Label11->geometry().topRight(), QPoint(739, 360));
  EXPECT_EQ(f.Label38->pos(), QPoint(680, 576));
  EXPECT_EQ(f.Label4->Caption(), SJ("戦闘力/最大戦闘力"));
  for (plat::TScrollBar* bar : {f.ScrollBar1, f.ScrollBar2}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1400);
    EXPECT_EQ(bar->singleStep(), 60);
    EXPECT_EQ(bar->pageStep(), 120);
    // isHidden is used because the window is not shown in this test. isVisible would be false for
    // every child of an unshown window, whether or not the child itself was hidden.
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(bar->isEnabled());
  }
  EXPECT_TRUE(f.ListBox1->isHidden());
  EXPECT_TRUE(f.Label33->isHidden());
  EXPECT_FALSE(f.Label1->isEnabled());
  EXPECT_FALSE(f.Image3->isHidden());
  // The rules reach the window through GameUi(), and this checks that building the form has made
  // it the current one.
  EXPECT_EQ(&GameUi(), static_cast<TGameUi*>(&f));
  // One river image and one road image for each of the six directions. Direction d, counted from
  // 1, uses image d - 1.
  EXPECT_EQ(ImageList3.Count(), 6);
  EXPECT_EQ(ImageList7.Count(), 6);

  // The same two calls, in the same order, that StartSample makes around unpacking.
  f.ShowUnitPanelAndScrollBars();
  f.HideTitlePicture();
  EXPECT_TRUE(f.Image3->isHidden());
  EXPECT_FALSE(f.Image3->isEnabled());
  EXPECT_FALSE(f.ScrollBar1->isHidden());
  EXPECT_TRUE(f.ScrollBar2->isEnabled());
  EXPECT_FALSE(f.ListBox1->isHidden());
  EXPECT_FALSE(f.Label38->isHidden());
  EXPECT_TRUE(f.Label38->isEnabled());
}

TEST_F(MapViewTest, SampleIsDrawnWithCityChipRoadRiverAndUnitIconWhereTheyBelong) {
  StartSample();
  const QImage shown = form_->PaintBox1->grab().toImage();
  // A grab is scaled by the screen's pixel ratio. The exact size proves that one image pixel is
  // one view pixel, which the coordinates below rely on.
  ASSERT_EQ(shown.size(), QSize(585, 505));

  // FindCityAt gives -1 where there is no city, so the hex needs both a terrain of 8 or more and a
  // city entry.
  const TPoint city = FindQuietHex([](int x, int y) { return HexMap[x][y].Terrain >= 8 && FindCityAt(x, y) != -1; });
  {
    // Walks down column 30 from the centre until no river image of the hex is opaque at that
    // pixel. Roads are not looked at, in line with the city cases below.
    int tx = 30, ty = 30;
    // A centre pixel no river of the hex covers.
    while (ty < 50) {
      bool covered = false;
      for (int d = 1; d <= 6; ++d)
        if (HexMap[city.X][city.Y].River[d - 1] == 1 &&
            ImageList3.Image(d - 1)->Pixel(tx, ty) != ImageList3.Image(d - 1)->Pixel(0, 0))
          covered = true;
      if (!covered) break;
      ++ty;
    }
    const int t = HexMap[city.X][city.Y].Terrain;
    // Image6 holds the terrain chips side by side, 60 pixels each, so terrain 8 at tx 30 is read
    // from column 8 * 60 + 30 = 510.
    ExpectViewPixel(city, tx, ty, Image6.Pixel(t * 60 + tx, ty), shown, "city chip");
  }

  // A road alone is not enough: the hex is accepted only if some road image has a pixel that no
  // other overlay covers, since only such a pixel shows which image was drawn.
  const TPoint road = FindQuietHex([](int x, int y) {
    int tx, ty;
    for (int d = 1; d <= 6; ++d)
      if (HexMap[x][y].Road[d - 1] == 1 && FindCityAt(x, y) == -1 &&
          FindOverlayPixel(ImageList7, d - 1, HexMap[x][y], true, tx, ty))
        return true;
    return false;
  });
  // The predicate only said that a suitable direction exists, so the search runs again to get the
  // direction and its pixel. The first hit is checked and ends the loop.
  for (int d = 1; d <= 6; ++d) {
    int tx, ty;
    if (HexMap[road.X][road.Y].Road[d - 1] != 1 || !FindOverlayPixel(ImageList7, d - 1, HexMap[road.X][road.Y], true, tx, ty))
      continue;
    ExpectViewPixel(road, tx, ty, ImageList7.Image(d - 1)->Pixel(tx, ty), shown, "road");
    break;
  }

  // Unlike the road search this one also accepts city hexes, and there it leaves the road images
  // out of the overlap test.
  const TPoint river = FindQuietHex([](int x, int y) {
    int tx, ty;
    for (int d = 1; d <= 6; ++d)
      if (HexMap[x][y].River[d - 1] == 1 && FindOverlayPixel(ImageList3, d - 1, HexMap[x][y], FindCityAt(x, y) == -1, tx, ty))
        return true;
    return false;
  });
  // Must use the same roads argument as the predicate above, or it could reject the direction for
  // which the hex was chosen.
  for (int d = 1; d <= 6; ++d) {
    int tx, ty;
    if (HexMap[river.X][river.Y].River[d - 1] != 1 ||
        !FindOverlayPixel(ImageList3, d - 1, HexMap[river.X][river.Y], FindCityAt(river.X, river.Y) == -1, tx, ty))
      continue;
    ExpectViewPixel(river, tx, ty, ImageList3.Image(d - 1)->Pixel(tx, ty), shown, "river");
    break;
  }

  // The top icon of a stack in the first view.
  bool checked = false;
  // The flag ends all four loops at the first opaque icon pixel. A stack whose icon is transparent
  // throughout the middle 20 by 20 block is passed over for the next one.
  for (int y = 0; y <= 9 && !checked; ++y)
    for (int x = 0; x <= 8 && !checked; ++x) {
      TUnitSlotList list;
      FindUnitsAt(x, y, list);
      if (list.Count == 0) continue;
      // Entry 0 of the list is the unit whose icon stands for the whole stack, and StackIcon also
      // needs the side that is looking.
      const plat::TBitmap* icon = ImageList1.Image(StackIcon(Units[list.Items[0]], PlayerSide));
      ASSERT_NE(icon, nullptr);
      const TColor key = icon->Pixel(0, 0);
      for (int ty = 20; ty < 40 && !checked; ++ty)
        for (int tx = 20; tx < 40 && !checked; ++tx)
          if (icon->Pixel(tx, ty) != key) {
            ExpectViewPixel({x, y}, tx, ty, icon->Pixel(tx, ty), shown, "unit icon");
            checked = true;
          }
    }
  EXPECT_TRUE(checked) << "no unit in the first view";

  // The overview map with its frame, the status line and the first corps in the panel.
  EXPECT_EQ(form_->Image2->Picture().Pixel(0, 0), plat::clWhite) << "the frame at (0, 0)";
  // The frame spans 80 by 88 pixels from its corner, so at the start (80, 88) is its opposite
  // corner.
  EXPECT_EQ(form_->Image2->Picture().Pixel(80, 88), plat::clWhite);
  EXPECT_NE(form_->Panel1->Caption().find(SJ("ターン ")), std::string::npos);
  // Fatal, because CommanderList[0] is read below and means nothing for an empty list.
  ASSERT_GT(CommanderListCount, 0);
  EXPECT_EQ(form_->ListBox1->count(), CommanderListCount);
  EXPECT_EQ(form_->Label10->Caption(), Units[CommanderList[0]].CommanderName.Str());

  // For looking at: CORVANE_SCREENSHOT=<file>.png saves the window, and beside it the window with
  // the movement range of the first corps shown and a hex outlined.
  if (const char* png = std::getenv("CORVANE_SCREENSHOT")) {
    form_->grab().save(png);
    const TUnitRecord& corps = Units[CommanderList[0]];
    // Fills the range grid by hand, where 0 means reachable: all hexes within distance 3, with no
    // regard to terrain cost.
    for (int x = 0; x < MapSize; ++x)
      for (int y = 0; y < MapSize; ++y) NotReachable[x][y] = HexDistance({x, y}, {corps.X, corps.Y}) <= 3 ? 0 : 1;
    ReachHighlight = 1;
    form_->RedrawMap();
    int px, py;
    HexToPixel(corps.X + 1, corps.Y, px, py);
    // Calls the handler directly with view coordinates. The offset of 30 aims at the middle of the
    // 60 pixel hex square.
    form_->PaintBox1MouseMove(px - ScrollX + 30, py - ScrollY + 30);
    // Rendering repaints the view from the state, and the outline lives on the canvas only.
    const QImage view = plat::AsQImage(form_->PaintBox1->Canvas()).copy();
    QImage window(form_->size(), QImage::Format_RGB32);
    form_->render(&window);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is saved.
    QPainter(&window).drawImage(form_->PaintBox1->pos() + form_->Client()->pos(), view);
    window.save(QString::fromStdString(std::string(png) + "-range.png"));
  }
}

TEST_F(MapViewTest, HoverOutlinesTheHexAndRestoresTheOldSquareWhenTheHexChanges) {
  StartSample();
  QWidget* view = form_->PaintBox1;
  SendMouse(view, QEvent::MouseMove, 3 * 60 + 30, 3 * 44 + 30 + 0, Qt::NoButton);  // hex (2, 3): odd row
  // The expected hex comes from ScreenToHex rather than from fixed numbers, so the test holds the
  // handler to the same conversion.
  int col, row;
  ScreenToHex(3 * 60 + 30, 3 * 44 + 30, col, row);
  EXPECT_EQ(MouseHex.X, col);
  EXPECT_EQ(MouseHex.Y, row);
  EXPECT_EQ(form_->HoverHex.X, col);
  EXPECT_EQ(form_->PrevHoverHex.Y, row);
  int px, py;
  HexToPixel(col, row, px, py);
  // A reference, not a copy: after the second mouse move it shows the new contents of the canvas.
  const plat::TBitmap& canvas = form_->PaintBox1->Canvas();
  // Map coordinates are used on the canvas without subtracting the scroll, which is right only
  // while both offsets are 0, as after StartSample.
  EXPECT_EQ(canvas.Pixel(px + 59, py + 20), plat::clWhite);
  EXPECT_EQ(canvas.Pixel(px, py + 30), plat::clWhite);
  EXPECT_EQ(canvas.Pixel(px + 30, py), plat::clWhite);
  EXPECT_NE(canvas.Pixel(px + 30, py + 59), plat::clWhite) << "the last line ends before its end pixel";
  // The zero in front is part of the literal, so this works for one-digit hexes only: column 2
  // gives X:02.
  const std::string xy = " X:0" + std::to_string(col) + "  Y:0" + std::to_string(row) + "      ";
  EXPECT_NE(form_->Panel1->Caption().find(xy), std::string::npos) << plat::DecodeCP932(form_->Panel1->Caption());

  SendMouse(view, QEvent::MouseMove, 8 * 60 + 30, 6 * 44 + 30, Qt::NoButton);
  // The outline is gone if the old square equals MapBitmap again, the drawn map that never carries
  // the outline.
  EXPECT_EQ(canvas.Pixel(px + 59, py + 20), MapBitmap.Pixel(px + 59, py + 20));
  EXPECT_EQ(canvas.Pixel(px, py + 30), MapBitmap.Pixel(px, py + 30));
  EXPECT_EQ(form_->PrevHoverHex.X, form_->HoverHex.X);
  EXPECT_NE(form_->HoverHex.X, col);
}

TEST_F(MapViewTest, APaintOfTheViewRecomposesItFromTheState) {
  StartSample();
  int px, py;
  HexToPixel(4, 4, px, py);
  HexMap[4][4].Terrain = 7;
  // Makes sure that the canvas still shows the old terrain. Without this the final check could
  // pass with no repaint at all.
  ASSERT_NE(form_->PaintBox1->Canvas().Pixel(px + 30, py + 30), Image6.Pixel(7 * 60 + 30, 30));
  form_->PaintBox1->update();  // as when the window system uncovers the view
  // update() only queues a paint event, and processEvents delivers it before the canvas is read.
  QApplication::processEvents();
  EXPECT_EQ(form_->PaintBox1->Canvas().Pixel(px + 30, py + 30), Image6.Pixel(7 * 60 + 30, 30));
}

TEST_F(MapViewTest, ADoubleClickOnTheViewGivesOneClick) {
  int clicks = 0;
  form_->PaintBox1->OnClick = [&clicks] { ++clicks; };
  QWidget* view = form_->PaintBox1;
  // Qt reports a double click as press, release, double click, release. The second release must
  // not count, so four events give one click.
  SendMouse(view, QEvent::MouseButtonPress, 50, 50, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, 50, 50, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonDblClick, 50, 50, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, 50, 50, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  SendMouse(view, QEvent::MouseButtonPress, 50, 50, Qt::LeftButton);
  // Column 700 is beyond the view's width of 585.
  SendMouse(view, QEvent::MouseButtonRelease, 700, 50, Qt::LeftButton);
  EXPECT_EQ(clicks, 1) << "released outside the view";
  SendMouse(view, QEvent::MouseButtonPress, 50, 50, Qt::RightButton);
  SendMouse(view, QEvent::MouseButtonRelease, 50, 50, Qt::RightButton);
  EXPECT_EQ(clicks, 1) << "the right button gives no click";
}

TEST_F(MapViewTest, TheRedrawAroundAHexCopiesItsSquareToTheViewWithoutTheOddRowShift) {
  StartSample();
  // With redrawing off, the two bar moves only set the offsets to (120, 88), and what is on the
  // canvas afterwards comes from RedrawAroundHex alone.
  RedrawOnScroll = 0;
  form_->ScrollBar1->SetPosition(120);
  form_->ScrollBar2->SetPosition(88);
  plat::TBitmap& canvas = form_->PaintBox1->Canvas();
  // A marker colour over the whole canvas shows which pixels the redraw touched.
  const TColor mark = plat::RGB(1, 2, 3);
  canvas.FillRect(plat::Rect(0, 0, canvas.Width(), canvas.Height()), mark);
  // Hex (6, 7), an odd row: the square (6 * 60 - 180, 7 * 44 - 180) to (540, 488) of the map, at
  // (60, 40) to (420, 400) on the view.
  form_->RedrawAroundHex(6, 7);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const bool inside = x >= 60 && x < 420 && y >= 40 && y < 400;
      // Inside the square, view pixel (60, 40) must equal map pixel (180, 128). ASSERT stops at
      // the first mismatch instead of reporting up to 585 * 505 of them.
      ASSERT_EQ(canvas.Pixel(x, y), inside ? MapBitmap.Pixel(x + 120, y + 88) : mark) << x << "," << y;
    }
}

TEST_F(MapViewTest, ScrollBarsMoveTheViewAndRedrawOnlyWhileRedrawOnScrollIsSet) {
  StartSample();
  plat::TBitmap& canvas = form_->PaintBox1->Canvas();
  RedrawOnScroll = 0;
  // A real copy this time, since it has to keep the pixels from before the bars move.
  const plat::TBitmap before = canvas;
  form_->ScrollBar1->SetPosition(120);
  form_->ScrollBar2->SetPosition(88);
  EXPECT_EQ(ScrollX, 120);
  EXPECT_EQ(ScrollY, 88);
  EXPECT_EQ(canvas, before) << "stored without redrawing";

  RedrawOnScroll = 1;
  form_->ScrollBar1->SetPosition(240);
  EXPECT_EQ(ScrollX, 240);
  // The offsets are now (240, 88), so view pixel (10, 10) is map pixel (250, 98). The next line
  // checks the view's last pixel in the same way.
  EXPECT_EQ(canvas.Pixel(10, 10), MapBitmap.Pixel(250, 98));
  EXPECT_EQ(canvas.Pixel(584, 504), MapBitmap.Pixel(240 + 584, 88 + 504));
  EXPECT_EQ(PixelOf(form_->PaintBox1->grab().toImage(), 300, 300), MapBitmap.Pixel(540, 388));
}

TEST_F(MapViewTest, ScrollBarKeyRedrawsAtThePositionBeforeTheBarMoves) {
  StartSample();
  // Keeps the bar's own change from redrawing, so a redraw seen below can only come from the key
  // handler.
  RedrawOnScroll = 0;
  form_->ScrollBar1->SetPosition(600);
  // Paints over the map, so a map pixel that differs from this colour afterwards proves that the
  // map was drawn anew.
  MapBitmap.FillRect(plat::Rect(0, 0, 2000, 2000), plat::RGB(1, 2, 3));
  SendKey(form_->ScrollBar1, Qt::Key_Right);
  // One single step of 60 from 600.
  EXPECT_EQ(form_->ScrollBar1->Position(), 660);
  EXPECT_EQ(ScrollX, 660) << "the change after the key stores the new position";
  // The key's redraw ran at 600: the view shows the map from column 600.
  EXPECT_EQ(form_->PaintBox1->Canvas().Pixel(0, 300), MapBitmap.Pixel(600, 300));
  EXPECT_NE(MapBitmap.Pixel(700, 300), plat::RGB(1, 2, 3)) << "the key redrew the map";

  // One page step of 120 from 0, on the vertical bar.
  SendKey(form_->ScrollBar2, Qt::Key_PageDown);
  EXPECT_EQ(ScrollY, 120);
  EXPECT_EQ(form_->ScrollBar2->Position(), 120);
}

TEST_F(MapViewTest, MinimapClickMovesFrameViewAndBarsWithinTheBarsRange) {
  StartSample();
  SendMouse(form_->Image2, QEvent::MouseButtonPress, 100, 40, Qt::LeftButton);
  // The frame starts 32 pixels left of and above the click: 100 - 32 = 68 and 40 - 32 = 8. At 8
  // overview pixels per hex that is column 8 and row 1, so the offsets are 8 * 60 = 480 and 1 * 44
  // = 44.
  EXPECT_EQ(ScrollX, 480);
  EXPECT_EQ(ScrollY, 44);
  EXPECT_EQ(MinimapFrame.X, 68);
  EXPECT_EQ(MinimapFrame.Y, 8);
  EXPECT_EQ(form_->ScrollBar1->Position(), 480);
  EXPECT_EQ(form_->ScrollBar2->Position(), 44);
  EXPECT_EQ(form_->PaintBox1->Canvas().Pixel(5, 5), MapBitmap.Pixel(485, 49)) << "the bars' change redrew the view";
  EXPECT_EQ(form_->Image2->Picture().Pixel(68 + 40, 8), plat::clWhite) << "the frame moved";

  // The right button works as well. 250 - 32 = 218 gives column 27, whose 27 * 60 = 1620 is cut to
  // 1400, while 210 - 32 = 178 gives row 22 and 22 * 44 = 968. The frame itself stays at 218.
  SendMouse(form_->Image2, QEvent::MouseButtonPress, 250, 210, Qt::RightButton);
  EXPECT_EQ(ScrollX, 1400) << "column 27 lies beyond the bars' range";
  EXPECT_EQ(ScrollY, 968);
  EXPECT_EQ(form_->ScrollBar1->Position(), 1400);
  EXPECT_EQ(MinimapFrame.X, 218);
  EXPECT_EQ(MinimapFrame.Y, 178);

  // The hex under the mouse follows the view.
  int col, row;
  ScreenToHex(30, 30, col, row);
  // The view pixel is offset by the scroll first: (30 + 1400) / 60 is 23 in whole numbers, the
  // same as 1400 / 60.
  EXPECT_EQ(col, 1400 / 60);

  // A click near the corner puts the frame at its clamp, (0, 0), and draws it there.
  SendMouse(form_->Image2, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
  EXPECT_EQ(MinimapFrame.X, 0);
  EXPECT_EQ(MinimapFrame.Y, 0);
  EXPECT_EQ(ScrollX, 0);
  EXPECT_EQ(ScrollY, 0);
  const plat::TBitmap& overview = form_->Image2->Picture();
  // The four corners and the middle of each side. The points one pixel further in, checked next,
  // show that the frame is a single pixel wide and not filled.
  for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {80, 0}, {80, 44}, {80, 88}, {40, 88}, {0, 88}, {0, 44}})
    EXPECT_EQ(overview.Pixel(x, y), plat::clWhite) << "frame at " << x << "," << y;
  for (auto [x, y] : {std::pair{40, 1}, {79, 44}, {40, 87}, {1, 44}})
    EXPECT_NE(overview.Pixel(x, y), plat::clWhite) << "inside the frame at " << x << "," << y;
  // The axes are clamped separately: 20 - 32 falls below 0 and becomes 0, while 200 - 32 = 168 is
  // kept.
  SendMouse(form_->Image2, QEvent::MouseButtonPress, 20, 200, Qt::LeftButton);
  EXPECT_EQ(MinimapFrame.X, 0);
  EXPECT_EQ(MinimapFrame.Y, 168);
  EXPECT_EQ(overview.Pixel(0, 168), plat::clWhite);
  EXPECT_EQ(overview.Pixel(80, 168), plat::clWhite);
}

TEST_F(MapViewTest, CommanderListShowsTheCorpsAndAClickMovesTheViewToIt) {
  StartSample();
  // Rows 1 and 2 are used below, so the sample has to supply at least three corps.
  ASSERT_GE(CommanderListCount, 3);
  for (int r = 0; r < CommanderListCount; ++r) {
    const TUnitRecord& u = Units[CommanderList[r]];
    EXPECT_EQ(form_->ListBox1->ItemText(r), u.ArmyName.Str() + " " + u.CommanderName.Str());
  }
  // Click on the second row.
  QWidget* rows = form_->ListBox1->viewport();
  const QRect second = form_->ListBox1->visualItemRect(form_->ListBox1->item(1));
  SendMouse(rows, QEvent::MouseButtonPress, second.center().x(), second.center().y(), Qt::LeftButton);
  SendMouse(rows, QEvent::MouseButtonRelease, second.center().x(), second.center().y(), Qt::LeftButton);
  ASSERT_EQ(form_->ListBox1->ItemIndex(), 1);
  const TUnitRecord& u = Units[CommanderList[1]];
  EXPECT_EQ(form_->Label10->Caption(), u.CommanderName.Str());
  EXPECT_EQ(form_->Label9->Caption(), u.ArmyName.Str());
  // The view is placed so that the corps lies four columns and four rows in. X = 10 gives 360, X =
  // 2 would give -120 and becomes 0, and X = 29 would give 1500 and becomes 1400.
  EXPECT_EQ(ScrollX, std::clamp((u.X - 4) * 60, 0, 1400));
  EXPECT_EQ(ScrollY, std::clamp((u.Y - 4) * 44, 0, 1400));
  // Cut off at 0 only, with no upper limit like that of the bars: X = 29 gives 200.
  EXPECT_EQ(MinimapFrame.X, std::max((u.X - 4) * 8, 0));
  EXPECT_EQ(form_->ScrollBar1->Position(), ScrollX);
  EXPECT_EQ(form_->ScrollBar2->Position(), ScrollY);

  // A key that moves the selection shows that row's corps as well.
  SendKey(form_->ListBox1, Qt::Key_Down);
  ASSERT_EQ(form_->ListBox1->ItemIndex(), 2);
  EXPECT_EQ(form_->Label10->Caption(), Units[CommanderList[2]].CommanderName.Str());

  // Without a corps on the map the list empties and the panel keeps showing entry 0's slot.
  const int kept = CommanderList[0];
  // Slot 0 is included, so no record at all is left on the map.
  for (int s = 0; s <= MaxUnitSlot; ++s) Units[s].OnMap = 0;
  form_->FillCommanderList();
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_EQ(CommanderList[0], kept);
  EXPECT_EQ(form_->Label10->Caption(), Units[kept].CommanderName.Str());
  form_->ListBox1Click();  // no row: nothing happens
}

TEST_F(MapViewTest, UnitPanelShowsTheValuesOfTheUnit) {
  StartSample();
  TUnitRecord& u = Units[CommanderList[0]];
  u.InOrder = 0;
  // With InOrder at 0, strength 7 is shown as 4, while the maximum of 9 is shown unchanged.
  u.Strength = 7;
  u.MaxStrength = 9;
  u.CanMove = 0;
  u.ActionPoints = 5;
  // Set before ShowUnitStatus, because the panel marks the unit as selected when its slot equals
  // SelectedUnit.
  SelectedUnit = CommanderList[0];
  form_->ShowUnitStatus(CommanderList[0]);
  EXPECT_EQ(form_->Label11->Caption(), "4");
  EXPECT_EQ(form_->Label13->Caption(), "9");
  EXPECT_EQ(form_->Label18->Caption(), "0");
  EXPECT_EQ(form_->Label22->Caption(), SJ("移動不可"));
  EXPECT_EQ(form_->Label24->Caption(), SJ("混乱状態"));
  EXPECT_EQ(form_->Label34->Caption(), SJ("ユニット選択中"));
  EXPECT_EQ(form_->Label28->Caption(), RankNames[u.Rank]);
}

}  // namespace
