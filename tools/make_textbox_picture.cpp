// make_textbox_picture: draws the background of the ending window's text box, a 793 x 150
// picture of 256 colours (black inside (7, 7)-(784, 141), a light grey frame 7 pixels wide
// around it, white on its top row and left column, dark grey on its bottom row and right
// column), and writes the stored value of the compressed picture control that holds it:
//   make_textbox_picture <folder>
// writes <folder>/ending_textbox.cmp. Run by hand; its output is committed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/controls/CmprsImg.h"

namespace {

constexpr int kWidth = 793, kHeight = 150;
// Palette entries of the picture; the other entries of its 256 are black.
enum : unsigned char { kBlack = 0, kDarkGrey = 1, kLightGrey = 2, kWhite = 3 };

unsigned char PixelAt(int x, int y) {
  if (x == kWidth - 1 || y == kHeight - 1) return kDarkGrey;
  if (x == 0 || y == 0) return kWhite;
  if (x >= 7 && x <= 784 && y >= 7 && y <= 141) return kBlack;
  return kLightGrey;
}

void Put(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 255);
}

// The picture as a Windows bitmap file: 8 bits a pixel, bottom-up rows padded to 4 bytes.
std::string BitmapFile() {
  const int stride = (kWidth + 3) / 4 * 4;
  const unsigned pixelsAt = 14 + 40 + 256 * 4;
  const unsigned imageSize = static_cast<unsigned>(stride * kHeight);
  std::string out = "BM";
  Put(out, pixelsAt + imageSize, 4);
  Put(out, 0, 4);
  Put(out, pixelsAt, 4);
  Put(out, 40, 4);
  Put(out, kWidth, 4);
  Put(out, kHeight, 4);
  Put(out, 1, 2);   // planes
  Put(out, 8, 2);   // bits per pixel
  Put(out, 0, 4);   // no compression
  Put(out, imageSize, 4);
  Put(out, 0, 4);   // resolution unknown
  Put(out, 0, 4);
  Put(out, 256, 4);  // colours used
  Put(out, 0, 4);
  const unsigned palette[4] = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};
  for (int i = 0; i < 256; ++i) Put(out, i < 4 ? palette[i] : 0, 4);  // blue, green, red, 0
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) out += static_cast<char>(PixelAt(x, y));
    out.append(static_cast<std::size_t>(stride - kWidth), '\0');
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_textbox_picture <folder>\n");
    return 2;
  }
  const std::string saved = BitmapFile();
  const std::string stream = cmprs::CompressGraphic(saved, true);
  if (stream.empty()) {
    std::fprintf(stderr, "make_textbox_picture: zlib failed\n");
    return 1;
  }
  const std::string stored = cmprs::WriteCompressedData(stream);

  // What the control reads back is the picture drawn.
  TCompressedImage check;
  if (!check.ReadState(stored, "ending_textbox.cmp") || check.Picture.Width() != kWidth ||
      check.Picture.Height() != kHeight) {
    std::fprintf(stderr, "make_textbox_picture: the stored value does not read back\n");
    return 1;
  }

  const std::filesystem::path file = std::filesystem::path(argv[1]) / "ending_textbox.cmp";
  std::ofstream out(file, std::ios::binary);
  out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "make_textbox_picture: cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("%s: %zu bytes with the filter byte, a zlib stream of %zu bytes\n", file.c_str(), saved.size() + 1,
              stream.size());
  return 0;
}
