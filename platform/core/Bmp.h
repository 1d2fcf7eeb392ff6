#pragma once
// Windows bitmap file decoding and encoding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TBitmap;

// Decodes an uncompressed (or RLE) BMP of 1, 4, 8, 16, 24 or 32 bits, top-down or bottom-up. A
// picture larger than MaxPictureSide a side or MaxPicturePixels in all is refused from its header,
// before anything is decoded. False (out unchanged) on failure, with a short Japanese phrase
// (CP932) saying why in why.
bool DecodeBmp(std::string_view bytes, TBitmap& out, std::string* why = nullptr);
// Encodes as an uncompressed bottom-up 24-bit BMP.
std::vector<std::uint8_t> EncodeBmp24(const TBitmap& bmp);

} // namespace plat
