/*
 * Turns the bytes of a BMP file into a TBitmap and back, without touching the disk. DecodeBmp
 * first runs ParseHeader, which checks sizes and formats and fills a Header; the run-length or the
 * uncompressed decoder then relies on those checks and writes into a separate vector. Only a
 * complete decode reaches the caller's bitmap, while a refusal travels as a Fault that Describe
 * turns into text. EncodeBmp24 writes one fixed form, 24 bits a pixel with a 40-byte header and
 * bottom-up rows, which the decoder also reads.
 */
#include "platform/core/Bmp.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "platform/core/Bitmap.h"
#include "platform/core/Text.h"

namespace plat {

namespace {
constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;

// Bounds-checked little-endian reads from the file bytes.
class Reader {
public:
  explicit Reader(std::string_view b) : b_(b) {}
  std::size_t size() const { return b_.size(); }
  // Compares n with what is left after off instead of adding the two, so a huge offset taken from
  // a file cannot wrap round.
  bool Has(std::uint64_t off, std::uint64_t n) const { return off <= b_.size() && n <= b_.size() - off; }
  // The getters do not check the offset themselves; the caller must have covered the bytes with
  // Has first.
  std::uint8_t U8(std::size_t off) const { return static_cast<std::uint8_t>(b_[off]); }
  std::uint16_t U16(std::size_t off) const { return static_cast<std::uint16_t>(U8(off) | (U8(off + 1) << 8)); }
  std::uint32_t U32(std::size_t off) const {
    return std::uint32_t(U8(off)) | (std::uint32_t(U8(off + 1)) << 8) | (std::uint32_t(U8(off + 2)) << 16) |
           (std::uint32_t(U8(off + 3)) << 24);
  }
  std::int32_t S32(std::size_t off) const { return static_cast<std::int32_t>(U32(off)); }
  const std::uint8_t* Ptr(std::size_t off) const { return reinterpret_cast<const std::uint8_t*>(b_.data()) + off; }

private:
  std::string_view b_;
};

// One colour channel given by a bit mask, widened to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;

  // shift is the position of the lowest set bit and bits the span from there to the highest:
  // 0x07E0 gives shift 5 and bits 6. A zero mask returns early, as the search for a set bit would
  // find none.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    // The test bits < 32 stops a full 32-bit mask before a shift by 32, which is undefined in C++.
    std::uint32_t v = m >> shift;
    while (bits < 32 && (v >> bits)) ++bits;
  }
  std::uint32_t Get(std::uint32_t pixel) const {
    if (!bits) return 0;
    std::uint32_t v = (pixel & mask) >> shift;
    // Wide channels keep their top 8 bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
    if (bits >= 8) return (v >> (bits - 8)) & 255;
    // Repeat the bits downwards so that the largest value becomes 255.
    std::uint32_t r = v << (8 - bits);
    // With five bits, 16 becomes 128 and then 128 | 4 = 132, while 31 becomes 248 | 7 = 255.
    // Narrower channels need more rounds, so filled doubles: a single set bit goes 128, 192, 240,
    // 255.
    for (int filled = bits; filled < 8; filled *= 2) r |= r >> filled;
    return r & 255;
  }
};

struct Header {
  std::int64_t width = 0, height = 0;  // height > 0 once parsed; topDown tells the row order
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = BI_RGB;
  std::uint32_t sizeImage = 0;
  std::uint32_t masks[3] = {0, 0, 0};
  // Entries the file does not supply stay 0, so a pixel index beyond the stored colours gives
  // black.
  std::array<TColor, 256> palette{};
};

// Why a file was refused.
enum class Fault { None, NotBmp, Unsupported, TooLarge, Truncated };

// Fills h and dataOffset step by step, testing with Has before it reads. After a fault h may be
// only partly filled, and it is fit for decoding only when the result is None.
Fault ParseHeader(const Reader& r, Header& h, std::uint64_t& dataOffset) {
  // 18 bytes cover the 14-byte file header and the size field of the next header, whose value
  // selects the layout below.
  if (!r.Has(0, 18) || r.U8(0) != 'B' || r.U8(1) != 'M') return Fault::NotBmp;
  dataOffset = r.U32(10);
  const std::uint32_t hsize = r.U32(14);
  std::uint64_t paletteOffset = 14ull + hsize;
  int paletteEntrySize = 4;
  std::uint64_t colours = 0;

  if (hsize == 12) {  // BITMAPCOREHEADER
    if (!r.Has(14, 12)) return Fault::Truncated;
    h.width = r.U16(18);
    h.height = r.U16(20);
    h.bpp = r.U16(24);
    // Stricter than the common check further down, which would let 16 and 32 bits through.
    if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 24) return Fault::Unsupported;
    paletteEntrySize = 3;
  } else if (hsize == 40 || hsize == 52 || hsize == 56 || hsize == 108 || hsize == 124) {
    if (!r.Has(14, hsize)) return Fault::Truncated;
    h.width = r.S32(18);
    const std::int32_t height = r.S32(22);
    if (height == INT32_MIN) return Fault::Unsupported;
    // A negative height marks rows stored from top to bottom: -200 gives topDown and a height of
    // 200.
    h.topDown = height < 0;
    h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    h.bpp = r.U16(28);
    h.compression = r.U32(30);
    h.sizeImage = r.U32(34);
    colours = r.U32(46);
    if (h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS) {
      // Offset 54 serves both layouts: it is the first byte after a 40-byte header (14 + 40) and
      // the place of the mask fields inside the longer ones.
      std::size_t maskOffset = 54;
      if (hsize == 40) {  // the masks follow the header
        const std::uint32_t n = h.compression == BI_ALPHABITFIELDS ? 16 : 12;
        if (!r.Has(maskOffset, n)) return Fault::Truncated;
        paletteOffset += n;
      }
      for (int i = 0; i < 3; ++i) h.masks[i] = r.U32(maskOffset + 4 * i);
    }
  } else {
    return Fault::NotBmp;
  }

  if (h.width <= 0 || h.height <= 0) return Fault::Unsupported;
  // Refused from the header, before any pixel is decoded: a few bytes of run-length data can
  // declare millions of pixels.
  if (h.width > MaxPictureSide || h.height > MaxPictureSide ||
      static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height) > MaxPicturePixels)
    return Fault::TooLarge;

  switch (h.compression) {
    case BI_RGB:
      if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
        return Fault::Unsupported;
      // Setting the standard masks here lets the decoder treat pixels with and without stored
      // masks alike.
      if (h.bpp == 16) { h.masks[0] = 0x7C00; h.masks[1] = 0x03E0; h.masks[2] = 0x001F; }
      if (h.bpp == 32) { h.masks[0] = 0xFF0000; h.masks[1] = 0x00FF00; h.masks[2] = 0x0000FF; }
      break;
    case BI_RLE8: if (h.bpp != 8) return Fault::Unsupported; break;
    case BI_RLE4: if (h.bpp != 4) return Fault::Unsupported; break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      if (h.bpp != 16 && h.bpp != 32) return Fault::Unsupported;
      // Bits above the 16-bit pixel would widen the channel: 0xFFFFF800 spans 21 bits, and Get
      // would return the top 8 of them, which are 0 for every pixel. Cut to 0xF800 it spans 5.
      if (h.bpp == 16) for (std::uint32_t& m : h.masks) m &= 0xFFFF;
      break;
    default: return Fault::Unsupported;
  }

  if (h.bpp <= 8) {
    const std::uint64_t maxColours = 1ull << h.bpp;
    // A count of 0 stands for the full palette and a larger one is cut to it, so the loop below
    // stays within the 256 entries of h.palette.
    if (colours == 0 || colours > maxColours) colours = maxColours;
    if (!r.Has(paletteOffset, colours * paletteEntrySize)) return Fault::Truncated;
    for (std::uint64_t i = 0; i < colours; ++i) {
      const std::size_t o = static_cast<std::size_t>(paletteOffset + i * paletteEntrySize);
      // The file stores blue, green, red; the last byte of a 4-byte entry is ignored.
      h.palette[i] = RGB(r.U8(o + 2), r.U8(o + 1), r.U8(o));
    }
  }
  // Only the start of the pixels is checked here. How many bytes must follow depends on the
  // format, so the decoders test that.
  return dataOffset <= r.size() ? Fault::None : Fault::Truncated;
}

bool DecodeUncompressed(const Reader& r, const Header& h, std::uint64_t offset, std::vector<TColor>& px) {
  const std::uint64_t w = h.width, ht = h.height;
  const std::uint64_t rowBits = w * h.bpp;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
  // bytes.
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  // The padding of the last row may be missing; the pixels themselves must all be there.
  if (!r.Has(offset, stride * (ht - 1) + (rowBits + 7) / 8)) return false;
  // Allocated after the length check, so a truncated file costs no pixel memory.
  px.resize(static_cast<std::size_t>(w * ht));
  const Channel ch[3] = {Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2])};
  for (std::uint64_t fileRow = 0; fileRow < ht; ++fileRow) {
    const std::uint8_t* s = r.Ptr(static_cast<std::size_t>(offset + fileRow * stride));
    // Bottom-up files hold the last row first: with 3 rows, file row 0 goes to y = 2.
    const std::uint64_t y = h.topDown ? fileRow : ht - 1 - fileRow;
    TColor* d = px.data() + y * w;
    switch (h.bpp) {
      case 1:
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 7 - 2
        // = 5.
        for (std::uint64_t x = 0; x < w; ++x) d[x] = h.palette[(s[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        // An even x takes the high half of the byte, an odd x the low half.
        for (std::uint64_t x = 0; x < w; ++x) d[x] = h.palette[(s[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
      case 8:
        for (std::uint64_t x = 0; x < w; ++x) d[x] = h.palette[s[x]];
        break;
      case 16:
        for (std::uint64_t x = 0; x < w; ++x) {
          const std::uint32_t v = s[2 * x] | (std::uint32_t(s[2 * x + 1]) << 8);
          d[x] = (ch[0].Get(v) << 16) | (ch[1].Get(v) << 8) | ch[2].Get(v);
        }
        break;
      case 24:
        for (std::uint64_t x = 0; x < w; ++x) d[x] = RGB(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
        break;
      case 32:
        for (std::uint64_t x = 0; x < w; ++x) {
          const std::uint8_t* p = s + 4 * x;
          const std::uint32_t v = p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
          // Bits outside the three masks, such as an alpha byte, are dropped.
          d[x] = (ch[0].Get(v) << 16) | (ch[1].Get(v) << 8) | ch[2].Get(v);
        }
        break;
    }
  }
  return true;
}

// Follows two-byte commands that move a cursor (x, y) over the picture. It ends at an end mark,
// below the last row or where the data stops, and gives false when a command is cut off.
bool DecodeRle(const Reader& r, const Header& h, std::uint64_t offset, std::vector<TColor>& px) {
  const bool rle4 = h.compression == BI_RLE4;
  std::uint64_t end = r.size();
  // The declared size can shorten the data but not extend it past the file; 0 leaves the file's
  // end as the limit.
  if (h.sizeImage != 0 && offset + h.sizeImage < end) end = offset + h.sizeImage;
  const std::int64_t w = h.width, ht = h.height;
  px.assign(static_cast<std::size_t>(w * ht), h.palette[0]);  // skipped pixels keep colour 0
  std::int64_t x = 0, y = 0;  // y counts rows in file order
  auto put = [&](unsigned index) {
    // Pixels past the right edge are dropped while x keeps counting, so an overlong run does not
    // spill into the next row.
    if (x < w && y < ht) {
      const std::int64_t row = h.topDown ? y : ht - 1 - y;
      px[static_cast<std::size_t>(row * w + x)] = h.palette[index];
    }
    ++x;
  };
  std::uint64_t p = offset;
  while (y < ht) {
    if (p + 2 > end) return p == end;  // data ended at a command boundary without an end mark
    const unsigned count = r.U8(p), value = r.U8(p + 1);
    p += 2;
    if (count > 0) {  // a run of count pixels
      // In the 4-bit form the two halves of value alternate: count 5 with value 0x12 gives 1, 2,
      // 1, 2, 1.
      for (unsigned i = 0; i < count; ++i) put(rle4 ? ((i & 1) ? value & 15 : value >> 4) : value);
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return true;
    } else if (value == 2) {  // move right and down
      if (p + 2 > end) return false;
      x += r.U8(p);
      // A move below the last row ends the loop, and the picture counts as complete.
      y += r.U8(p + 1);
      p += 2;
    } else {  // value literal pixels, padded to a 16-bit boundary
      // Five 4-bit pixels take (5 + 1) / 2 = 3 bytes, padded to 4. The padding must be present
      // too, and p has to skip it to stay on a command boundary.
      const std::uint64_t bytes = rle4 ? (value + 1) / 2 : value;
      const std::uint64_t padded = (bytes + 1) & ~std::uint64_t(1);
      if (p + padded > end) return false;
      for (unsigned i = 0; i < value; ++i) {
        const std::uint8_t b = r.U8(static_cast<std::size_t>(p + (rle4 ? i / 2 : i)));
        put(rle4 ? ((i & 1) ? b & 15 : b >> 4) : b);
      }
      p += padded;
    }
  }
  return true;
}

std::string Describe(Fault fault, const Header& h) {
  switch (fault) {
    case Fault::None: break;
    case Fault::NotBmp: return SJ("BMP画像ではありません");
    case Fault::Unsupported: return SJ("この形式のBMP画像は読めません");
    case Fault::TooLarge:
      // The sizes are meaningful here because ParseHeader reports this fault only after reading
      // both and finding them positive.
      return SJ("画像が大きすぎます（") + std::to_string(h.width) + SJ("×") + std::to_string(h.height) +
             SJ("ピクセル、上限は一辺") + std::to_string(MaxPictureSide) + SJ("・全体") +
             std::to_string(MaxPicturePixels) + SJ("ピクセル）");
    case Fault::Truncated: return SJ("画像のデータが欠けています");
  }
  return {};
}

} // namespace

// The decoders fill px and not out, so a failure halfway leaves the caller's bitmap as it was. why
// is written only on failure.
bool DecodeBmp(std::string_view bytes, TBitmap& out, std::string* why) {
  const Reader r(bytes);
  Header h;
  std::uint64_t offset = 0;
  Fault fault = ParseHeader(r, h, offset);
  std::vector<TColor> px;
  if (fault == Fault::None) {
    const bool ok = (h.compression == BI_RLE8 || h.compression == BI_RLE4) ? DecodeRle(r, h, offset, px)
                                                                            : DecodeUncompressed(r, h, offset, px);
    if (!ok) fault = Fault::Truncated;
  }
  if (fault != Fault::None) {
    if (why) *why = Describe(fault, h);
    return false;
  }
  out.SetSize(static_cast<int>(h.width), static_cast<int>(h.height));
  std::copy(px.begin(), px.end(), out.Bits());
  // Needed after writing through Bits(): SetSize takes no new version when the size stays the
  // same, and otherwise took one before these pixels were in place.
  out.Changed();
  return true;
}

std::vector<std::uint8_t> EncodeBmp24(const TBitmap& bmp) {
  const std::uint32_t w = static_cast<std::uint32_t>(bmp.Width()), h = static_cast<std::uint32_t>(bmp.Height());
  // Rounds the row up to a multiple of 4: 5 pixels give (15 + 3) & ~3 = 16 bytes.
  const std::uint32_t stride = (w * 3 + 3) & ~3u;
  const std::uint32_t imageSize = stride * h, offset = 14 + 40;
  // Zero filling supplies the row padding and the header fields not set below. A 5 x 2 bitmap
  // takes 54 + 32 = 86 bytes, an empty one just the 54 of the headers.
  std::vector<std::uint8_t> out(offset + static_cast<std::size_t>(imageSize), 0);
  auto put16 = [&](std::size_t o, std::uint32_t v) { out[o] = v & 255; out[o + 1] = (v >> 8) & 255; };
  auto put32 = [&](std::size_t o, std::uint32_t v) { put16(o, v & 0xFFFF); put16(o + 2, v >> 16); };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, offset + imageSize);
  put32(10, offset);
  put32(14, 40);
  put32(18, w);
  // Written as a positive height, which declares bottom-up rows and so must match the row order of
  // the loop below.
  put32(22, h);
  put16(26, 1);
  put16(28, 24);
  put32(30, BI_RGB);
  put32(34, imageSize);
  put32(38, 3780);  // 96 dpi
  put32(42, 3780);
  for (std::uint32_t y = 0; y < h; ++y) {
    const TColor* s = bmp.Scanline(static_cast<int>(h - 1 - y));
    std::uint8_t* d = out.data() + offset + static_cast<std::size_t>(y) * stride;
    for (std::uint32_t x = 0; x < w; ++x) {
      d[3 * x] = static_cast<std::uint8_t>(GetB(s[x]));
      d[3 * x + 1] = static_cast<std::uint8_t>(GetG(s[x]));
      d[3 * x + 2] = static_cast<std::uint8_t>(GetR(s[x]));
    }
  }
  return out;
}

} // namespace plat
