// JPEG decoding of the windows' background pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/core/Bitmap.h"
#include "platform/core/Jpeg.h"

namespace {

// A JPEG of w x h pixels in the given colour space, each pixel from colour(x, y) as RGB (grey:
// the red value; CMYK: stored inverted, as Adobe writes it); scans, when given, is its scan script.
template <class F>
std::string Encode(int w, int h, J_COLOR_SPACE space, F colour, bool progressive = false,
                   const std::vector<jpeg_scan_info>* scans = nullptr) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
  c.in_color_space = space;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  if (scans) {
    c.scan_info = scans->data();
    c.num_scans = static_cast<int>(scans->size());
  }
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * c.input_components);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      plat::TColor col = colour(x, y);
      unsigned char* p = row.data() + static_cast<size_t>(x) * c.input_components;
      if (space == JCS_GRAYSCALE) {
        p[0] = plat::GetR(col);
      } else if (space == JCS_CMYK) {
        p[0] = plat::GetR(col);  // 255 - cyan with no black ink
        p[1] = plat::GetG(col);
        p[2] = plat::GetB(col);
        p[3] = 255;
      } else {
        p[0] = plat::GetR(col);
        p[1] = plat::GetG(col);
        p[2] = plat::GetB(col);
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string out(reinterpret_cast<char*>(mem), size);
  std::free(mem);
  return out;
}

// Four flat quadrants, so that block artefacts stay small away from the edges.
plat::TColor Quadrant(int x, int y) {
  static const plat::TColor c[4] = {plat::RGB(200, 30, 30), plat::RGB(30, 200, 30), plat::RGB(30, 30, 200),
                                    plat::RGB(240, 240, 240)};
  return c[(x >= 16 ? 1 : 0) + (y >= 16 ? 2 : 0)];
}

void ExpectNear(plat::TColor got, plat::TColor want, int tolerance, int x, int y) {
  EXPECT_NEAR(plat::GetR(got), plat::GetR(want), tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(plat::GetG(got), plat::GetG(want), tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(plat::GetB(got), plat::GetB(want), tolerance) << "at " << x << "," << y;
}

TEST(JpegTest, DecodesColourGreyCmykAndProgressivePictures) {
  struct Case {
    const char* name;
    J_COLOR_SPACE space;
    bool progressive;
  };
  for (Case c : {Case{"rgb", JCS_RGB, false}, Case{"progressive", JCS_RGB, true}, Case{"cmyk", JCS_CMYK, false}}) {
    SCOPED_TRACE(c.name);
    plat::TBitmap bmp;
    ASSERT_TRUE(plat::DecodeJpeg(Encode(32, 32, c.space, Quadrant, c.progressive), bmp));
    ASSERT_EQ(bmp.Width(), 32);
    ASSERT_EQ(bmp.Height(), 32);
    for (int y : {4, 27})
      for (int x : {4, 27}) ExpectNear(bmp.Pixel(x, y), Quadrant(x, y), 12, x, y);
  }
  plat::TBitmap grey;
  ASSERT_TRUE(plat::DecodeJpeg(Encode(17, 9, JCS_GRAYSCALE, [](int, int) { return plat::RGB(90, 90, 90); }), grey));
  EXPECT_EQ(grey.Width(), 17);
  EXPECT_EQ(grey.Height(), 9);
  ExpectNear(grey.Pixel(16, 8), plat::RGB(90, 90, 90), 3, 16, 8);
}

// The scan script of a progressive grey picture in which every AC coefficient has scans of its
// own, its bits sent from bit `bits` down one scan at a time: 1 + 63 (bits + 1) scans.
std::vector<jpeg_scan_info> CoefficientScans(int bits) {
  std::vector<jpeg_scan_info> scans;
  auto add = [&](int ss, int se, int ah, int al) {
    jpeg_scan_info s{};
    s.comps_in_scan = 1;
    s.component_index[0] = 0;
    s.Ss = ss;
    s.Se = se;
    s.Ah = ah;
    s.Al = al;
    scans.push_back(s);
  };
  add(0, 0, 0, 0);
  for (int k = 1; k < 64; ++k) {
    add(k, k, 0, bits);
    for (int b = bits; b > 0; --b) add(k, k, b, b - 1);
  }
  return scans;
}

TEST(JpegTest, RefusesMoreScansThanAPictureNeeds) {
  const auto grey = [](int x, int y) { return plat::RGB(x * 16, x * 16, y * 16); };
  for (int bits : {2, 4}) {
    const auto scans = CoefficientScans(bits);
    SCOPED_TRACE(scans.size());
    plat::TBitmap bmp(3, 2, plat::RGB(7, 7, 7));
    const bool fewEnough = scans.size() <= 256;
    EXPECT_EQ(plat::DecodeJpeg(Encode(16, 16, JCS_GRAYSCALE, grey, false, &scans), bmp), fewEnough);
    EXPECT_EQ(bmp.Width(), fewEnough ? 16 : 3);
  }
}

TEST(JpegTest, RefusesAPictureLargerThanTheLimits) {
  const struct { int w, h; bool ok; } cases[] = {{4097, 8, false}, {4096, 8, true}, {2049, 1024, false}, {2048, 1024, true}};
  for (const auto& c : cases) {
    plat::TBitmap bmp(3, 2);
    EXPECT_EQ(plat::DecodeJpeg(Encode(c.w, c.h, JCS_GRAYSCALE, [](int, int) { return plat::clWhite; }), bmp), c.ok)
        << c.w << "x" << c.h;
    EXPECT_EQ(bmp.Width(), c.ok ? c.w : 3);
  }
}

TEST(JpegTest, RefusesWhatIsNoJpegAndLeavesTheBitmap) {
  const std::string good = Encode(8, 8, JCS_RGB, [](int, int) { return plat::RGB(1, 2, 3); });
  std::string badMarker = good;
  badMarker[1] = 0x00;  // no start-of-image marker
  for (const std::string& bytes : {std::string(), std::string("\xFF\xD8"), std::string("BM not a jpeg at all"),
                                   badMarker, good.substr(0, 20)}) {
    plat::TBitmap bmp(3, 2, plat::RGB(7, 7, 7));
    EXPECT_FALSE(plat::DecodeJpeg(bytes, bmp)) << bytes.size() << " bytes";
    EXPECT_EQ(bmp.Width(), 3);
    EXPECT_EQ(bmp.Pixel(0, 0), plat::RGB(7, 7, 7));
  }
}

TEST(JpegTest, ACutOffPictureDecodesWithWhatIsThere) {
  const std::string good = Encode(64, 64, JCS_RGB, [](int x, int y) {
    return y < 16 ? Quadrant(x, y) : plat::RGB(x * 37 % 256, y * 53 % 256, (x * y) % 256);
  });
  const std::size_t scan = good.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  plat::TBitmap bmp;
  // The headers and part of the scan: libjpeg fills in the missing rest, the decode goes on.
  ASSERT_TRUE(plat::DecodeJpeg(good.substr(0, scan + (good.size() - scan) / 2), bmp));
  EXPECT_EQ(bmp.Width(), 64);
  ExpectNear(bmp.Pixel(4, 4), Quadrant(4, 4), 12, 4, 4);
}

}  // namespace
