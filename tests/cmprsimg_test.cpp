// The compressed picture control's stored values: the filter stride of a bitmap, the delta filter,
// byte-exact round trips, damaged values, and the text box background of the window resources.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/controls/CmprsImg.h"
#include "platform/core/Bmp.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A bitmap file's saved form of bits per pixel with the given payload after its headers: what
// the codec reads of it is the bits-per-pixel field.
std::string SavedBitmap(int bits, std::string_view payload) {
  std::string saved(54, '\0');
  saved[0] = 'B';
  saved[1] = 'M';
  saved[14] = 40;
  saved[28] = static_cast<char>(bits & 255);
  saved[29] = static_cast<char>(bits >> 8);
  saved.append(payload);
  return saved;
}

// A payload of smooth gradients with some noise, as pictures have.
std::string Payload(std::size_t size) {
  std::string p(size, '\0');
  unsigned seed = 7;
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    p[i] = static_cast<char>((i / 7 + ((seed >> 16) % 5 == 0 ? seed >> 24 : 0)) & 255);
  }
  return p;
}

// The inflated content of a zlib stream (the stride byte first).
std::string Inflate(const std::string& stream) {
  std::string out(1 << 22, '\0');
  uLongf size = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                       stream.size()),
            Z_OK);
  out.resize(size);
  return out;
}

std::string Deflate(std::string_view content) {
  uLongf size = compressBound(content.size());
  std::string out(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
                     content.size()),
            Z_OK);
  out.resize(size);
  return out;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CompressedImageTest, TheStrideIsTheBitmapsBytesPerPixel) {
  const struct {
    int bits, stride;
  } cases[] = {{1, 1}, {4, 1}, {8, 1}, {16, 2}, {24, 3}, {32, 4}, {0, 1}, {40, 0}, {48, 0}, {0x100 + 24, 0}};
  for (const auto& c : cases) EXPECT_EQ(cmprs::BitmapFilterStride(SavedBitmap(c.bits, "")), c.stride) << c.bits;
  // A saved form without its two headers is not filtered.
  EXPECT_EQ(cmprs::BitmapFilterStride(SavedBitmap(24, "").substr(0, 53)), 0);
}

TEST(CompressedImageTest, TheDeltaFilterTakesEveryDifferenceAgainstTheUnfilteredByte) {
  const struct {
    Bytes plain;
    int stride;
    Bytes filtered;
  } cases[] = {
      {{10, 20, 15, 255, 0}, 1, {10, 10, 251, 240, 1}},
      {{10, 20, 15, 255, 0}, 3, {10, 20, 15, 245, 236}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 4, {1, 2, 3, 4, 4, 4, 4, 4}},
      {{200, 100, 50, 25}, 2, {200, 100, 106, 181}},
      {{9, 9, 9}, 0, {9, 9, 9}},
      {{9, 8, 7}, 3, {9, 8, 7}},  // no byte has one stride before it
      {{}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stride);
    Bytes b = c.plain;
    cmprs::DeltaFilter(b, c.stride);
    EXPECT_EQ(b, c.filtered);
    cmprs::DeltaUnfilter(b, c.stride);
    EXPECT_EQ(b, c.plain);
  }
}

TEST(CompressedImageTest, EveryBitmapDepthComesBackByteForByte) {
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bits);
    const std::string saved = SavedBitmap(bits, Payload(5000));
    const std::string stream = cmprs::CompressGraphic(saved, true);
    const std::string stored = cmprs::WriteCompressedData(stream);
    // Framed by its length, a zlib stream at the default level, of the stride and the filtered bytes.
    ASSERT_EQ(stored.size(), stream.size() + 4);
    EXPECT_EQ(stored.substr(0, 4), std::string({char(stream.size() & 255), char(stream.size() >> 8 & 255), 0, 0}));
    EXPECT_EQ(stream.substr(0, 2), "\x78\x9c");
    const std::string content = Inflate(stream);
    const int stride = cmprs::BitmapFilterStride(saved);
    ASSERT_EQ(content.size(), saved.size() + 1);
    EXPECT_EQ(content[0], stride);
    Bytes filtered(saved.begin(), saved.end());
    cmprs::DeltaFilter(filtered, stride);
    EXPECT_EQ(content.substr(1), std::string(filtered.begin(), filtered.end()));

    std::optional<std::string> read;
    std::string back;
    ASSERT_TRUE(cmprs::ReadCompressedData(stored, read));
    ASSERT_TRUE(read);
    ASSERT_TRUE(cmprs::DecompressGraphic(*read, back));
    EXPECT_EQ(back, saved);
    EXPECT_EQ(cmprs::WriteCompressedData(cmprs::CompressGraphic(back, true)), stored);
  }
  // Any other graphic is stored unfiltered.
  const std::string icon = SavedBitmap(24, Payload(300));
  const std::string content = Inflate(cmprs::CompressGraphic(icon, false));
  EXPECT_EQ(content, std::string(1, '\0') + icon);
}

TEST(CompressedImageTest, AContentOfNoMoreThanTheStrideIsLoadedUnfiltered) {
  std::string saved;
  ASSERT_TRUE(cmprs::DecompressGraphic(Deflate("\x03" "ab"), saved));
  EXPECT_EQ(saved, "ab");
  ASSERT_TRUE(cmprs::DecompressGraphic(Deflate("\x03" "abc"), saved));
  EXPECT_EQ(saved, "abc");
  ASSERT_TRUE(cmprs::DecompressGraphic(Deflate("\x03" "abcd"), saved));
  EXPECT_EQ(saved, std::string("abc") + char('a' + 'd'));
}

TEST(CompressedImageTest, DamagedValuesAreRefusedWithTheirReason) {
  const std::string good = cmprs::CompressGraphic(SavedBitmap(8, Payload(20000)), true);
  std::string badSum = good;
  badSum.back() ^= 1;
  std::string badData = good;
  badData[good.size() / 2] ^= 0x55;
  const struct {
    const char* what;
    std::string stream;
  } streams[] = {
      {"not zlib", "this is not a zlib stream"},
      {"checksum", badSum},
      {"damaged data", badData},
      {"cut short", good.substr(0, good.size() / 2)},
      {"no stride byte", Deflate("")},
      {"empty", ""},
  };
  for (const auto& c : streams) {
    SCOPED_TRACE(c.what);
    std::string saved, why;
    EXPECT_FALSE(cmprs::DecompressGraphic(c.stream, saved, &why));
    EXPECT_NE(why, "");
  }
  // More than the limit is refused before it is all inflated.
  std::string saved, why;
  EXPECT_FALSE(cmprs::DecompressGraphic(Deflate(std::string(100000, '\0')), saved, &why, 10000));
  EXPECT_NE(why, "");
  EXPECT_TRUE(cmprs::DecompressGraphic(Deflate(std::string(10001, '\0')), saved, &why, 10000));

  // The frame: a count beyond the bytes stored, or no count at all.
  std::optional<std::string> stream;
  why.clear();
  std::string stored = cmprs::WriteCompressedData(good);
  EXPECT_FALSE(cmprs::ReadCompressedData(stored.substr(0, stored.size() - 1), stream, &why));
  EXPECT_NE(why, "");
  EXPECT_FALSE(cmprs::ReadCompressedData("\x01\x00", stream, &why));
  // A count of zero or less holds no picture; bytes after the count's end are not read.
  EXPECT_TRUE(cmprs::ReadCompressedData(std::string("\0\0\0\0xyz", 7), stream));
  EXPECT_FALSE(stream);
  EXPECT_TRUE(cmprs::ReadCompressedData("\xff\xff\xff\xff" "xyz", stream));
  EXPECT_FALSE(stream);
  EXPECT_TRUE(cmprs::ReadCompressedData(stored + "tail", stream));
  EXPECT_EQ(stream, good);
}

TEST(CompressedImageTest, AValueThatCannotBeDecodedShowsNothingAndSaysSoOnce) {
  const struct {
    const char* what;
    std::string stored;
  } cases[] = {
      {"damaged stream", cmprs::WriteCompressedData("garbage")},
      {"not a bitmap", cmprs::WriteCompressedData(cmprs::CompressGraphic(SavedBitmap(8, "x"), true))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TCompressedImage image;
    image.Picture = plat::TBitmap(4, 4);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(image.ReadState(c.stored, "back.cmp"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(image.Picture.Empty());
    EXPECT_EQ(err.rfind("back.cmp", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // No stored picture: none shown, nothing said.
  TCompressedImage image;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(image.ReadState(std::string(4, '\0'), "back.cmp"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(image.Picture.Empty());
}

TEST(CompressedImageTest, TheTextBoxBackgroundIsStoredAsDrawn) {
  const std::string stored = ReadFile(std::filesystem::path(CORVANE_SOURCE_DIR) / "game/resources/ending_textbox.cmp");
  std::optional<std::string> stream;
  std::string saved;
  ASSERT_TRUE(cmprs::ReadCompressedData(stored, stream));
  ASSERT_TRUE(stream);
  ASSERT_TRUE(cmprs::DecompressGraphic(*stream, saved));
  // A 256-colour bitmap file, 120,479 bytes with the stride byte; written again, the same bytes.
  EXPECT_EQ(saved.size() + 1, 120479u);
  EXPECT_EQ(cmprs::BitmapFilterStride(saved), 1);
  EXPECT_EQ(Inflate(*stream)[0], 1);
  EXPECT_EQ(cmprs::WriteCompressedData(cmprs::CompressGraphic(saved, true)), stored);

  TCompressedImage image;
  ASSERT_TRUE(image.ReadState(stored, "ending_textbox.cmp"));
  const plat::TBitmap& p = image.Picture;
  ASSERT_EQ(p.Width(), 793);
  ASSERT_EQ(p.Height(), 150);
  const plat::TColor black = plat::clBlack, white = plat::clWhite, light = plat::RGB(192, 192, 192),
                     dark = plat::RGB(128, 128, 128);
  const struct {
    int x, y;
    plat::TColor colour;
  } pixels[] = {{7, 7, black},       {784, 141, black}, {400, 70, black},  {6, 7, light},   {7, 6, light},
                {785, 141, light},   {784, 142, light}, {1, 1, light},     {791, 148, light}, {0, 5, white},
                {5, 0, white},       {792, 5, dark},    {5, 149, dark},    {792, 149, dark}};
  for (const auto& px : pixels) EXPECT_EQ(p.Pixel(px.x, px.y), px.colour) << px.x << "," << px.y;
}

}  // namespace
