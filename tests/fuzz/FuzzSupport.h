#pragma once
// What the fuzz targets share beside the test kit's files (support/TestSupport.h): a failed
// property that keeps the input, and the promises every picture decoder makes.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/core/Bitmap.h"

namespace fuzzsupport {

// Prints what broke and aborts: libFuzzer then writes the input as a crash artifact.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::fflush(stderr);
  abort();
}

// Decodes the bytes with decode (DecodeBmp, DecodeJpeg) into bmp and checks what the decoders
// promise: a refused file leaves bmp as it was; a decoded picture is not empty and its pixels are
// plain 0x00RRGGBB values. Returns whether the picture was decoded.
template <class Decode>
bool DecodePicture(Decode decode, std::string_view bytes, plat::TBitmap& bmp) {
  bmp = plat::TBitmap(3, 2, plat::RGB(1, 2, 3));
  const plat::TBitmap before = bmp;
  if (!decode(bytes, bmp)) {
    if (!(bmp == before)) Fail("a refused file changed the bitmap");
    return false;
  }
  if (bmp.Width() <= 0 || bmp.Height() <= 0) Fail("a decoded picture is empty");
  const std::uint32_t* px = bmp.Bits();
  for (long long i = 0, n = 1LL * bmp.Width() * bmp.Height(); i < n; ++i)
    if (px[i] > 0xFFFFFF) Fail("a pixel has bits above 0x00RRGGBB");
  return true;
}

}  // namespace fuzzsupport
