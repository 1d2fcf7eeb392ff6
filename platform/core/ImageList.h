#pragma once
// A list of images of one fixed size, drawn with a transparent key colour.
#include <vector>
#include "platform/core/Bitmap.h"

namespace plat {

class TImageList {
public:
  TImageList(int width = 16, int height = 16) : width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Clear() { images_.clear(); masked_.clear(); keys_.clear(); spans_.clear(); }

  // Appends the top-left Width x Height part of the picture; pixels of the key colour are
  // transparent when drawn. Returns the new index.
  int AddMasked(const TBitmap& picture, TColor key);
  // Appends without a transparent colour.
  int Add(const TBitmap& picture);

  // Draws image index at (x, y); an index without an image draws nothing.
  void Draw(TBitmap& dest, int x, int y, int index) const;
  const TBitmap* Image(int index) const;

private:
  int width_, height_;
  std::vector<TBitmap> images_;
  std::vector<bool> masked_;
  std::vector<TColor> keys_;
  // Per masked image and row, the columns First .. Last-1 that hold every opaque pixel of the
  // row (none when First == Last), so that drawing skips the transparent margins.
  struct TRowSpan {
    int First = 0, Last = 0;
  };
  std::vector<std::vector<TRowSpan>> spans_;
};

} // namespace plat
