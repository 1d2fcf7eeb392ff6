/*
 * Packs a picture into a length-prefixed zlib stream and gets it back. CompressGraphic puts the
 * stride byte in front, filters the rest and deflates; WriteCompressedData adds the length.
 * ReadState runs the other way: ReadCompressedData strips the length, DecompressGraphic inflates
 * and unfilters, and the bitmap decoder takes the result. Failures travel as false plus a reason
 * in why, which ReadState prints.
 */
#include "game/controls/CmprsImg.h"

#include <zlib.h>

#include <cstring>

#include "model/Refusal.h"
#include "platform/core/Bmp.h"
#include "platform/core/Text.h"

namespace cmprs {

namespace {
constexpr std::size_t kFileHeaderSize = 14, kInfoHeaderSize = 40, kBitCountOffset = 28;
// Inflation reads the stream in blocks of this many bytes.
constexpr std::size_t kBlock = 4096;

// The pointer is good until the string is next resized, so the inflate loop asks for it again
// after each resize.
std::uint8_t* Bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }

// Returns false so that callers can report and leave in one statement; a null why drops the
// reason.
bool Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

std::string TooLarge(std::size_t maxSaved) {
  return SJ("展開した大きさが上限（") + std::to_string(maxSaved) + SJ("バイト）を超えます");
}
}  // namespace

int BitmapFilterStride(std::string_view savedBitmap) {
  if (savedBitmap.size() < kFileHeaderSize + kInfoHeaderSize) return 0;
  const auto lo = static_cast<std::uint8_t>(savedBitmap[kBitCountOffset]);
  const auto hi = static_cast<std::uint8_t>(savedBitmap[kBitCountOffset + 1]);
  // Whole division turns 1 and 4 bits into 0, which the next line raises to 1; 24 bits give 3.
  const int stride = (lo | hi << 8) / 8;
  if (stride == 0) return 1;
  return stride <= 4 ? stride : 0;
}

void DeltaFilter(std::span<std::uint8_t> bytes, int stride) {
  if (stride <= 0) return;
  const auto f = static_cast<std::size_t>(stride);
  // The test sees i before the decrement, so the last byte changed is the one at f, and a span of
  // f bytes or fewer is left alone. With stride 1, 10 12 15 becomes 10 2 3.
  for (std::size_t i = bytes.size(); i-- > f;) bytes[i] = static_cast<std::uint8_t>(bytes[i] - bytes[i - f]);
}

void DeltaUnfilter(std::span<std::uint8_t> bytes, int stride) {
  if (stride <= 0 || bytes.size() <= static_cast<std::size_t>(stride)) return;
  const auto f = static_cast<std::size_t>(stride);
  // Runs upwards because each sum needs the byte before it already restored: 10 2 3 becomes 10, 10
  // + 2 = 12, 12 + 3 = 15.
  for (std::size_t i = f; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] + bytes[i - f]);
}

std::string CompressGraphic(std::string_view saved, bool isBitmap) {
  const int stride = isBitmap ? BitmapFilterStride(saved) : 0;
  std::string content(1, static_cast<char>(stride));
  content.append(saved);
  // The + 1 keeps the stride byte out of the filter, since the reader needs it before it can
  // unfilter.
  DeltaFilter(std::span(Bytes(content) + 1, saved.size()), stride);

  // Holds the buffer's capacity going in and the stream's real length coming out, to which the
  // buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string stream(size, '\0');
  // Level and parameters of zlib's defaults (deflateInit), as compress2 uses them.
  if (compress2(Bytes(stream), &size, reinterpret_cast<const Bytef*>(content.data()),
                static_cast<uLong>(content.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  stream.resize(size);
  return stream;
}

bool DecompressGraphic(std::string_view zlibStream, std::string& saved, std::string* why, std::size_t maxSaved) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return Fail(why, SJ("圧縮データを展開できません（メモリ不足）"));
  z.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(zlibStream.data()));
  z.avail_in = static_cast<uInt>(zlibStream.size());
  // The stride byte and the saved form, block by block; never more than the limit and one block.
  std::string content;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    // The 1 allows for the stride byte. Checking before each block stops a small stream from
    // inflating without bound.
    if (content.size() > maxSaved + 1) {
      inflateEnd(&z);
      return Fail(why, TooLarge(maxSaved));
    }
    const std::size_t at = content.size();
    content.resize(at + kBlock);
    z.next_out = Bytes(content) + at;
    z.avail_out = static_cast<uInt>(kBlock);
    rc = inflate(&z, Z_NO_FLUSH);
    // Cuts off the part of the block that inflate did not fill, so the size is again the count of
    // real bytes.
    content.resize(content.size() - z.avail_out);
    // No progress with the input used up means that the stream ended early; other errors are
    // reported as damage.
    if (rc == Z_BUF_ERROR && z.avail_in == 0) {
      inflateEnd(&z);
      return Fail(why, SJ("圧縮データが途中で切れています"));
    }
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // The text is copied before inflateEnd releases the stream's state.
      const std::string message = z.msg ? z.msg : "zlib " + std::to_string(rc);
      inflateEnd(&z);
      return Fail(why, SJ("圧縮データが壊れています（") + message + SJ("）"));
    }
  }
  inflateEnd(&z);
  // The last block may have passed the limit and ended the loop in the same round.
  if (content.size() > maxSaved + 1) return Fail(why, TooLarge(maxSaved));
  if (content.empty()) return Fail(why, SJ("圧縮データが空です"));

  const int stride = static_cast<std::uint8_t>(content[0]);
  // Skips the stride byte. Content of that byte alone gives an empty saved form, and still true.
  saved.assign(content, 1);
  DeltaUnfilter(std::span(Bytes(saved), saved.size()), stride);
  return true;
}

std::string WriteCompressedData(std::string_view zlibStream) {
  const auto n = static_cast<std::uint32_t>(zlibStream.size());
  std::string stored(4, '\0');
  // Lowest byte first: a length of 300 is stored as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) stored[i] = static_cast<char>(n >> (8 * i));
  stored.append(zlibStream);
  return stored;
}

bool ReadCompressedData(std::string_view stored, std::optional<std::string>& zlibStream, std::string* why) {
  zlibStream.reset();
  if (stored.size() < 4) return Fail(why, SJ("圧縮データの長さがありません"));
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<std::uint8_t>(stored[i])) << (8 * i);
  // Read as signed, so four bytes of 255 give -1 and count as no picture, which is a success
  // without a stream.
  const auto count = static_cast<std::int32_t>(n);
  if (count <= 0) return true;
  if (static_cast<std::size_t>(count) > stored.size() - 4)
    return Fail(why, SJ("圧縮データが途中で切れています（") + std::to_string(count) + SJ("バイトのうち") +
                         std::to_string(stored.size() - 4) + SJ("バイト）"));
  // Bytes beyond the count are ignored.
  zlibStream.emplace(stored.substr(4, static_cast<std::size_t>(count)));
  return true;
}

}  // namespace cmprs

bool TCompressedImage::ReadState(std::string_view stored, std::string_view name) {
  // Cleared first, so no earlier picture outlives a failed or empty read; the new one is moved in
  // after both decoding steps succeed.
  Picture = plat::TBitmap();
  std::optional<std::string> stream;
  std::string why;
  if (cmprs::ReadCompressedData(stored, stream, &why)) {
    if (!stream) return true;
    std::string saved;
    plat::TBitmap bitmap;
    if (cmprs::DecompressGraphic(*stream, saved, &why) && plat::DecodeBmp(saved, bitmap, &why)) {
      Picture = std::move(bitmap);
      return true;
    }
  }
  plat::PrintErrorLine(RefusalLine(name, why));
  return false;
}
