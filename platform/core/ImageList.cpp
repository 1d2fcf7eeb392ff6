/*
 * Keeps a growing set of equally sized pictures and paints them by index. Adding crops a picture
 * to the list's size and appends to four parallel vectors, which must stay equal in length because
 * one index reads them all. Drawing a masked image uses the row spans worked out when it was
 * added.
 */
#include "platform/core/ImageList.h"

#include <algorithm>

namespace plat {

namespace {

// Whatever the copy leaves untouched keeps the background, which for a masked image is the key and
// so transparent.
TBitmap TopLeftPart(const TBitmap& picture, int width, int height, TColor background) {
  TBitmap image(width, height, background);
  image.CopyRect(Rect(0, 0, width, height), picture, Rect(0, 0, width, height));
  return image;
}

} // namespace

int TImageList::AddMasked(const TBitmap& picture, TColor key) {
  // Pixels are compared by their low 24 bits, so a key with a high byte would never match.
  key &= 0x00FFFFFF;
  images_.push_back(TopLeftPart(picture, width_, height_, key));
  masked_.push_back(true);
  keys_.push_back(key);
  const TBitmap& image = images_.back();
  std::vector<TRowSpan> rows(static_cast<std::size_t>(image.Height()));
  for (int y = 0; y < image.Height(); ++y) {
    const TColor* p = image.Scanline(y);
    // With width 16 and opaque pixels in columns 3 to 9 this gives {3, 10}; a row all of key gives
    // {16, 16}.
    int first = 0, last = image.Width();
    while (first < last && (p[first] & 0x00FFFFFF) == key) ++first;
    while (last > first && (p[last - 1] & 0x00FFFFFF) == key) --last;
    rows[static_cast<std::size_t>(y)] = {first, last};
  }
  spans_.push_back(std::move(rows));
  return Count() - 1;
}

int TImageList::Add(const TBitmap& picture) {
  images_.push_back(TopLeftPart(picture, width_, height_, clWhite));
  masked_.push_back(false);
  keys_.push_back(0);
  // An empty entry keeps later indices aligned.
  spans_.emplace_back();
  return Count() - 1;
}

const TBitmap* TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &images_[static_cast<std::size_t>(index)];
}

void TImageList::Draw(TBitmap& dest, int x, int y, int index) const {
  const TBitmap* image = Image(index);
  if (!image) return;
  if (!masked_[static_cast<std::size_t>(index)]) {
    dest.Draw(x, y, *image);
    return;
  }
  const TColor key = keys_[static_cast<std::size_t>(index)];
  // Clip to the part of the image that lands inside dest.
  const long long x0 = std::max(0LL, -static_cast<long long>(x)), y0 = std::max(0LL, -static_cast<long long>(y));
  // At x = 95 on a 100-wide dest, a 16-wide image stops at column 5.
  const long long x1 = std::min<long long>(image->Width(), static_cast<long long>(dest.Width()) - x);
  const long long y1 = std::min<long long>(image->Height(), static_cast<long long>(dest.Height()) - y);
  dest.Changed();
  const std::vector<TRowSpan>& spans = spans_[static_cast<std::size_t>(index)];
  for (long long sy = y0; sy < y1; ++sy) {
    const TColor* s = image->Scanline(static_cast<int>(sy));
    TColor* d = dest.Scanline(static_cast<int>(sy + y));
    const TRowSpan& span = spans[static_cast<std::size_t>(sy)];
    // Key pixels can still lie between the margins, hence the test per pixel.
    const long long from = std::max<long long>(x0, span.First), to = std::min<long long>(x1, span.Last);
    for (long long sx = from; sx < to; ++sx)
      if ((s[sx] & 0x00FFFFFF) != key) d[sx + x] = s[sx] & 0x00FFFFFF;
  }
}

} // namespace plat
