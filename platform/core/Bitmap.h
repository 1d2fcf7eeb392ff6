#pragma once
// 32-bit RGB pixel buffers with the GDI raster operations the programs use.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace plat {

struct TFileError;

// The largest picture the programs decode: at most 4096 pixels a side and 2,097,152 pixels in
// all (8 MB decoded), twice the largest picture the game shows (the 1000 x 1000 title picture).
constexpr int MaxPictureSide = 4096;
constexpr std::uint64_t MaxPicturePixels = std::uint64_t(2) << 20;
// The largest picture file read: 4 bytes a pixel (no stored form of a picture needs more) at the
// pixel limit, with room for the headers, masks, a palette and a gap before the pixels.
constexpr std::size_t MaxPictureFileBytes = 4 * MaxPicturePixels + 64 * 1024;

// A colour as 0x00RRGGBB (the layout of a Qt RGB32 pixel, alpha ignored).
using TColor = std::uint32_t;
constexpr TColor RGB(int r, int g, int b) {
  return (TColor(r & 255) << 16) | (TColor(g & 255) << 8) | TColor(b & 255);
}
constexpr int GetR(TColor c) { return (c >> 16) & 255; }
constexpr int GetG(TColor c) { return (c >> 8) & 255; }
constexpr int GetB(TColor c) { return c & 255; }
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF;

// Rectangle with right and bottom exclusive, as GDI's.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

// How a pen combines with what it draws on: pmCopy sets the pixels to the pen's colour, pmXor
// combines them with it (dest := pen XOR dest), so the same line drawn twice leaves the pixels as
// they were: a rubber line is removed by drawing it again.
enum TPenMode { pmCopy, pmXor };

enum class RasterOp {
  SrcCopy,    // dest := source
  SrcErase,   // dest := source AND NOT dest
  SrcInvert,  // dest := source XOR dest
  SrcAnd,     // dest := source AND dest
  SrcPaint,   // dest := source OR dest
};

class TBitmap {
public:
  TBitmap() = default;
  TBitmap(int width, int height, TColor fill = clWhite);
  TBitmap(const TBitmap&) = default;
  TBitmap& operator=(const TBitmap&) = default;
  // The source is left empty (0 x 0), as a picture of its own.
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizes, keeping the pixels that still fit; new pixels are white.
  void SetSize(int width, int height);
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Out-of-range reads give black; out-of-range writes are ignored.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  TColor* Scanline(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const TColor* Scanline(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }

  // Fills r (clipped to the bitmap), right and bottom exclusive.
  void FillRect(const TRect& r, TColor c);

  // Pen drawing as GDI does it: a line from the pen position to (x, y) without its end pixel.
  // A pen of width w > 1 covers, at each point (px, py) of that line, the w x w square from
  // (px - w / 2, py - w / 2); each pixel of one line is drawn once, also where the squares
  // overlap, so an XOR line drawn twice leaves nothing behind. Widths below 1 draw as 1.
  TColor PenColor = clBlack;
  int PenWidth = 1;
  TPenMode PenMode = pmCopy;
  void MoveTo(int x, int y) { penX_ = x; penY_ = y; }
  void LineTo(int x, int y);

  // Copies source rectangle src onto dest rectangle dst (same size; the copy uses the smaller of
  // the two sizes), combining with op. Parts of either rectangle outside its bitmap are clipped.
  void CopyRect(const TRect& dst, const TBitmap& source, const TRect& src, RasterOp op = RasterOp::SrcCopy);
  // Draw at (x, y) the whole source.
  void Draw(int x, int y, const TBitmap& source) {
    CopyRect(Rect(x, y, x + source.Width(), y + source.Height()), source, Rect(0, 0, source.Width(), source.Height()));
  }

  // Loads a Windows bitmap file of at most MaxPictureFileBytes; the size follows the file. False
  // (bitmap unchanged) on failure, with the reason in error.
  bool LoadFromFile(const std::filesystem::path& file, TFileError* error = nullptr);
  // Writes a 24-bit Windows bitmap file.
  bool SaveToFile(const std::filesystem::path& file) const;

  // Renewed on every change through this interface, so views can tell when to refresh. Every
  // new picture and every change takes a value that no picture of the process had before, so two
  // equal versions always mean equal pixels (a copy keeps the version of its source), also when a
  // replaced picture reuses the old one's memory.
  std::uint64_t Version() const { return version_; }
  void Changed() { version_ = NewVersion(); }

  bool operator==(const TBitmap& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }

private:
  int width_ = 0, height_ = 0;
  std::vector<TColor> pixels_;
  int penX_ = 0, penY_ = 0;
  static std::uint64_t NewVersion();
  std::uint64_t version_ = NewVersion();
};

} // namespace plat
