/*
 * Keeps a picture as rows of 0x00RRGGBB values in one vector and draws on it with fills, pen lines
 * and clipped block copies; it also loads and saves BMP files through the helpers of BlockFile and
 * Bmp. The methods rely on pixels_ holding exactly width_ * height_ entries, so those three
 * members must change together. Scanline and Bits expose the same vector, and writes through them
 * take no new version, so their user calls Changed() afterwards, as DecodeBmp does. MoveTo and
 * LineTo share the pen position, which carries over from one line to the next.
 */
#include "platform/core/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/BlockFile.h"
#include "platform/core/Bmp.h"

namespace plat {

namespace {

constexpr TColor kColourBits = 0x00FFFFFF;

std::atomic<std::uint64_t> g_nextVersion{1};

template <typename Op>
void CombineRows(TColor* dst, std::size_t dstStride, const TColor* src, std::size_t srcStride, int w, int h, Op op) {
  for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride) {
    TColor* d = dst;
    const TColor* s = src;
    // The mask keeps a top byte written through Bits() from spreading, since operator== compares
    // whole values.
    for (int x = 0; x < w; ++x) d[x] = op(s[x], d[x]) & kColourBits;
  }
}

} // namespace

// Relaxed order is enough: the atomic addition alone keeps the values unique across threads, and
// no other data is published through the counter.
std::uint64_t TBitmap::NewVersion() { return g_nextVersion.fetch_add(1, std::memory_order_relaxed); }

TBitmap::TBitmap(TBitmap&& other) noexcept
    : PenColor(other.PenColor), PenWidth(other.PenWidth), PenMode(other.PenMode), width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)),
      penX_(other.penX_), penY_(other.penY_), version_(other.version_) {
  // Size and pixels are emptied together to keep them consistent. The source then needs a new
  // version, because this object has taken over the old one along with the pixels.
  other.width_ = other.height_ = 0;
  other.pixels_.clear();
  other.Changed();
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  // Without this test a self-move would go on to clear its own pixels.
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  penX_ = other.penX_;
  penY_ = other.penY_;
  PenColor = other.PenColor;
  PenWidth = other.PenWidth;
  PenMode = other.PenMode;
  version_ = other.version_;
  other.width_ = other.height_ = 0;
  other.pixels_.clear();
  other.Changed();
  return *this;
}

// width_ and height_ are declared before pixels_, so they are already clamped when the vector's
// size is computed from them; a negative side gives an empty bitmap.
TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill & kColourBits) {}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // An unchanged size keeps both pixels and version, so nothing is reset to white here.
  if (width == width_ && height == height_) return;
  std::vector<TColor> next(static_cast<std::size_t>(width) * height, clWhite);
  const int keepW = std::min(width, width_), keepH = std::min(height, height_);
  // Rows are copied one by one because their length differs between the buffers: going from 4 to 6
  // wide, row 1 moves from index 4 to index 6.
  for (int y = 0; y < keepH; ++y)
    std::copy_n(pixels_.data() + static_cast<std::size_t>(y) * width_, keepW,
                next.data() + static_cast<std::size_t>(y) * width);
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
  Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c & kColourBits;
  Changed();
}

void TBitmap::FillRect(const TRect& r, TColor c) {
  const int l = std::max(r.Left, 0), t = std::max(r.Top, 0);
  const int rr = std::min(r.Right, width_), b = std::min(r.Bottom, height_);
  // Renewed even when clipping leaves nothing to fill, so a new version means that pixels may have
  // changed.
  Changed();
  if (l >= rr || t >= b) return;
  c &= kColourBits;
  for (int y = t; y < b; ++y) std::fill(Scanline(y) + l, Scanline(y) + rr, c);
}

void TBitmap::LineTo(int x, int y) {
  // Bresenham from the pen position; the end point itself is not drawn.
  const TColor c = PenColor & kColourBits;
  const int w = std::max(PenWidth, 1);
  std::vector<std::size_t> covered;  // the pixels of a wide line, each taken once
  // Points outside the bitmap are dropped one by one instead of clipping the line first, so its
  // visible part keeps the same steps.
  auto plot = [&](long long px, long long py) {
    if (w == 1) {
      if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
      TColor& d = pixels_[static_cast<std::size_t>(py) * width_ + px];
      d = PenMode == pmXor ? (d ^ c) & kColourBits : c;
      return;
    }
    for (long long sy = py - w / 2; sy < py - w / 2 + w; ++sy)
      for (long long sx = px - w / 2; sx < px - w / 2 + w; ++sx)
        if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_)
          covered.push_back(static_cast<std::size_t>(sy) * width_ + static_cast<std::size_t>(sx));
  };
  long long cx = penX_, cy = penY_;
  // dy is kept negative, so err weighs both directions in one number. From (0,0) to (3,1), dx = 3,
  // dy = -1 and err = 2, and the loop plots (0,0), (1,0) and (2,1).
  const long long dx = std::llabs(static_cast<long long>(x) - cx), dy = -std::llabs(static_cast<long long>(y) - cy);
  const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
  long long err = dx + dy;
  while (cx != x || cy != y) {
    plot(cx, cy);
    const long long e2 = 2 * err;
    if (e2 >= dy) { err += dy; cx += sx; }
    if (e2 <= dx) { err += dx; cy += sy; }
  }
  if (!covered.empty()) {
    // Neighbouring squares overlap: at width 3, one step to the right shares 6 of 9 pixels, and a
    // second XOR would undo the first. Sorting brings the repeats together for unique.
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    for (std::size_t i : covered) pixels_[i] = PenMode == pmXor ? (pixels_[i] ^ c) & kColourBits : c;
  }
  // The end becomes the next start, so the corner left out here is the first point of the
  // following line.
  penX_ = x;
  penY_ = y;
  Changed();
}

void TBitmap::CopyRect(const TRect& dst, const TBitmap& source, const TRect& src, RasterOp op) {
  Changed();
  long long w = std::min<long long>(static_cast<long long>(dst.Right) - dst.Left, static_cast<long long>(src.Right) - src.Left);
  long long h = std::min<long long>(static_cast<long long>(dst.Bottom) - dst.Top, static_cast<long long>(src.Bottom) - src.Top);
  long long sx = src.Left, sy = src.Top, dx = dst.Left, dy = dst.Top;
  // Clip so that only pixels inside both bitmaps take part, keeping source and dest aligned.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  // Both origins shift by the same amount: dx = -3, sx = 0 and w = 10 become dx = 0, sx = 3 and w
  // = 7.
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  // Both origins are now at least 0, so only the right and bottom edges remain. The result is zero
  // or negative when nothing overlaps.
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;

  const TColor* s = source.pixels_.data() + sy * source.width_ + sx;
  std::size_t srcStride = static_cast<std::size_t>(source.width_);
  std::vector<TColor> copy;
  // Within one bitmap the rectangles may overlap, and writing could destroy source pixels before
  // they are read. The block is therefore copied out first, with its own width as the stride.
  if (&source == this) {
    copy.resize(static_cast<std::size_t>(w) * h);
    for (long long y = 0; y < h; ++y) std::copy_n(s + y * srcStride, w, copy.data() + y * w);
    s = copy.data();
    srcStride = static_cast<std::size_t>(w);
  }
  TColor* d = pixels_.data() + dy * width_ + dx;
  const std::size_t dstStride = static_cast<std::size_t>(width_);
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  switch (op) {
    case RasterOp::SrcCopy: CombineRows(d, dstStride, s, srcStride, iw, ih, [](TColor a, TColor) { return a; }); break;
    case RasterOp::SrcErase: CombineRows(d, dstStride, s, srcStride, iw, ih, [](TColor a, TColor b) { return a & ~b; }); break;
    case RasterOp::SrcInvert: CombineRows(d, dstStride, s, srcStride, iw, ih, [](TColor a, TColor b) { return a ^ b; }); break;
    case RasterOp::SrcAnd: CombineRows(d, dstStride, s, srcStride, iw, ih, [](TColor a, TColor b) { return a & b; }); break;
    case RasterOp::SrcPaint: CombineRows(d, dstStride, s, srcStride, iw, ih, [](TColor a, TColor b) { return a | b; }); break;
  }
}

bool TBitmap::LoadFromFile(const std::filesystem::path& file, TFileError* error) {
  std::string bytes;
  // ReadWholeFile fills error itself; only a decoding failure has to be turned into one below.
  if (!ReadWholeFile(file, bytes, MaxPictureFileBytes, error)) return false;
  std::string why;
  if (DecodeBmp(bytes, *this, &why)) return true;
  if (error) {
    *error = TFileError(TFileError::Kind::Invalid);
    error->Detail = why;
  }
  return false;
}

bool TBitmap::SaveToFile(const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(*this);
  return WriteBlockAtomic(file, bytes.data(), bytes.size());
}

} // namespace plat
