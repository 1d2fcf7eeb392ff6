#pragma once
// TCompressedImage: a picture control that keeps its bitmap compressed in the stored window
// description, as the binary property "CompressedData":
//
//   offset 0  4 bytes  N, signed little-endian: the length of the zlib stream
//   offset 4  N bytes  one zlib stream (default level) of: the filter stride F (one byte), then
//                      the graphic's saved form (for a bitmap, the whole Windows bitmap file)
//                      delta-filtered with stride F
//
// The filter stores every byte from F on as its difference (mod 256) to the byte F places
// before it; F is the bitmap's bytes per pixel (1 for pictures of fewer than 8 bits), 0 (no
// filter) above 4 bytes and for graphics that are not bitmaps. Smooth areas of a picture become
// runs of zeros, which deflate well.
//
// The codec is byte functions, used by the tool that makes the stored values and by the control
// that reads them back from the window resources. No Qt here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Bitmap.h"

namespace cmprs {

// The filter stride of a bitmap from the bits-per-pixel field of its saved form (the 16-bit
// value at offset 28, in the information header after the 14-byte file header): 1, 4 and 8 bits
// give 1, 16 bits 2, 24 bits 3, 32 bits 4, more 0. A saved form too short for its headers gives 0.
int BitmapFilterStride(std::string_view savedBitmap);

// The delta filter in place: from the last byte down to byte stride, b[i] -= b[i - stride], so
// that every difference is taken against the unfiltered byte. Stride 0 leaves the bytes as they are.
void DeltaFilter(std::span<std::uint8_t> bytes, int stride);
// Undoes it: from byte stride up, b[i] += b[i - stride]. Nothing when stride is 0 or when there
// are no more than stride bytes.
void DeltaUnfilter(std::span<std::uint8_t> bytes, int stride);

// The zlib stream of a graphic's saved form: the stride (BitmapFilterStride for a bitmap, 0 for
// any other graphic), then the filtered bytes, deflated at zlib's default level. Empty when zlib
// fails (out of memory).
std::string CompressGraphic(std::string_view saved, bool isBitmap);
// The saved form back from a zlib stream (bytes after the stream's end are not read). The
// inflated content may hold at most maxSaved bytes after the stride byte. False on a damaged,
// truncated or oversized stream or one without its stride byte, with the reason (CP932) in why.
bool DecompressGraphic(std::string_view zlibStream, std::string& saved, std::string* why = nullptr,
                       std::size_t maxSaved = plat::MaxPictureFileBytes);

// The stored value of "CompressedData" that frames a zlib stream: its length, then its bytes.
std::string WriteCompressedData(std::string_view zlibStream);
// The zlib stream of a stored value: nothing (nullopt) when its count is zero or less. False
// when the value is shorter than its count says, with the reason in why.
bool ReadCompressedData(std::string_view stored, std::optional<std::string>& zlibStream,
                        std::string* why = nullptr);

}  // namespace cmprs

// The control: its picture, read from a stored value. It is never shown (the windows that use it
// keep it hidden and draw its picture elsewhere), so it holds the picture only.
class TCompressedImage {
public:
  // The bitmap it shows; empty when it holds none.
  plat::TBitmap Picture;

  // Reads a stored value of "CompressedData" (the resource name names it in messages): inflates
  // it, undoes the filter and loads the bitmap into Picture. A value whose count is zero or less
  // leaves no picture. One that cannot be decoded leaves no picture either, and one line on
  // standard error names it and the reason; false then.
  bool ReadState(std::string_view stored, std::string_view name);
};
