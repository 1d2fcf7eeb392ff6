// Fuzz target: arbitrary bytes as a Windows bitmap file, the way every picture the game names is
// read. A decoded picture also survives the game's own encoding unchanged.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Bmp.h"

namespace {

// Round trips are checked up to this size; larger pictures are only decoded.
constexpr long long kRoundTripPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::TBitmap bmp;
  const auto decode = [](std::string_view b, plat::TBitmap& out) { return plat::DecodeBmp(b, out); };
  if (!fuzzsupport::DecodePicture(decode, {reinterpret_cast<const char*>(data), size}, bmp)) return 0;
  if (1LL * bmp.Width() * bmp.Height() > kRoundTripPixels) return 0;
  const auto encoded = plat::EncodeBmp24(bmp);
  plat::TBitmap again;
  if (!plat::DecodeBmp({reinterpret_cast<const char*>(encoded.data()), encoded.size()}, again))
    fuzzsupport::Fail("an encoded picture does not decode");
  if (!(again == bmp)) fuzzsupport::Fail("an encoded picture decodes to other pixels");
  return 0;
}
