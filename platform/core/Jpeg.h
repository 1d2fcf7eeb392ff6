#pragma once
// JPEG decoding (baseline and progressive; greyscale, YCbCr, RGB, CMYK and YCCK).
#include <string_view>

namespace plat {

class TBitmap;

// Decodes a JPEG file's bytes into out (its size follows the picture). False, with out unchanged,
// when the bytes are not a JPEG that can be decoded, declare a picture larger than the limits of
// Bitmap.h, or hold more scans than any picture needs.
bool DecodeJpeg(std::string_view bytes, TBitmap& out);

} // namespace plat
