// Our own pictures in data/: what a player must be able to tell apart on them.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Bitmap.h"
#include "support/SampleScenario.h"

namespace {

struct TMeanColour {
  double R = 0, G = 0, B = 0;
};

// The mean colour of a counter's body: the pixels that are not the key colour of its top-left
// corner, inside the counter's card (a band across the middle of the tile, right of the frame).
TMeanColour CounterBody(const std::string& name) {
  plat::TBitmap picture;
  EXPECT_TRUE(picture.LoadFromFile(testsupport::SampleDataDir() / "image" / "units" / name)) << name;
  TMeanColour mean;
  if (picture.Width() < 60 || picture.Height() < 60) return mean;
  const plat::TColor key = picture.Pixel(0, 0);
  int n = 0;
  for (int y = 24; y < 36; ++y)
    for (int x = 10; x < 16; ++x) {
      const plat::TColor c = picture.Pixel(x, y);
      if (c == key) continue;
      mean.R += plat::GetR(c);
      mean.G += plat::GetG(c);
      mean.B += plat::GetB(c);
      ++n;
    }
  if (n > 0) {
    mean.R /= n;
    mean.G /= n;
    mean.B /= n;
  }
  return mean;
}

TEST(UnitPictures, AMovedCounterKeepsItsSidesColourAndIsDarkerThanAReadyOne) {
  for (const char* kind : {"inf", "art", "tank", "recon", "hq"}) {
    SCOPED_TRACE(kind);
    const TMeanColour ready0 = CounterBody(std::string("s0_") + kind + ".bmp");
    const TMeanColour moved0 = CounterBody(std::string("s0_") + kind + "_moved.bmp");
    const TMeanColour ready1 = CounterBody(std::string("s1_") + kind + ".bmp");
    const TMeanColour moved1 = CounterBody(std::string("s1_") + kind + "_moved.bmp");
    // Side 0 is blue, side 1 red, ready or moved, by a clear margin.
    EXPECT_GT(moved0.B, moved0.R * 1.25);
    EXPECT_GT(moved1.R, moved1.B * 1.6);
    EXPECT_GT(ready0.B, ready0.R * 1.25);
    EXPECT_GT(ready1.R, ready1.B * 1.6);
    EXPECT_LT(moved0.B, ready0.B * 0.75);
    EXPECT_LT(moved1.R, ready1.R * 0.75);
  }
}

}  // namespace
