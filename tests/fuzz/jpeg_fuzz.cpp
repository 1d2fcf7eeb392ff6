// Fuzz target: arbitrary bytes through the JPEG decoder (libjpeg), the way the windows' background
// pictures are read.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::TBitmap bmp;
  fuzzsupport::DecodePicture(plat::DecodeJpeg, {reinterpret_cast<const char*>(data), size}, bmp);
  return 0;
}
