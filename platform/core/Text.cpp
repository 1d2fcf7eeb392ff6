/*
 * Converts between CP932 bytes and UTF-8 and makes text printable on a terminal. Decoding looks
 * characters up in tables that iconv fills on first use, so malformed input yields U+FFFD instead
 * of an error. Encoding runs iconv on the text itself; the strict and the lenient form share one
 * loop and differ in what they do with a character that cannot be converted. Error lines are
 * decoded first and escaped afterwards, because the escaping works on UTF-8.
 */
#include "platform/core/Text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace plat {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// 0x7F falls between the two ranges and cannot be a trail byte.
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Writes one code point as one to four bytes: U+3042 takes the third branch and gives E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Owns one iconv descriptor; copying is deleted because two owners would close it twice.
struct IconvHandle {
  iconv_t cd;
  IconvHandle(const char* to, const char* from) : cd(iconv_open(to, from)) {
    // Throwing from the constructor means the destructor does not run, so iconv_close never gets
    // the -1.
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv_open failed: ") + from + " -> " + to);
  }
  ~IconvHandle() { iconv_close(cd); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
};

// The code point of one CP932 character (1 or 2 bytes), or 0 when it has none.
char32_t ConvertOne(iconv_t cd, const unsigned char* bytes, std::size_t n) {
  // Resets the conversion state, so that a character that failed before cannot affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[2] = {static_cast<char>(bytes[0]), n > 1 ? static_cast<char>(bytes[1]) : '\0'};
  unsigned char out[16];
  char* inp = in;
  char* outp = reinterpret_cast<char*>(out);
  std::size_t inLeft = n, outLeft = sizeof out;
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return 0;
  if (sizeof out - outLeft != 4) return 0;  // exactly one code point
  // UTF-32LE puts the lowest byte first, and the shifts read it the same way on any machine.
  return char32_t(out[0]) | (char32_t(out[1]) << 8) | (char32_t(out[2]) << 16) | (char32_t(out[3]) << 24);
}

// Decoding tables built once from iconv: every single byte and every lead/trail pair.
struct DecodeTables {
  std::array<char32_t, 256> single{};           // 0 = no single-byte character (except for byte 0)
  std::vector<char32_t> pairs;                  // [lead][trail], 0 = invalid pair

  // A pair is stored at lead * 256 + trail; slots whose bytes cannot form a pair keep their 0.
  DecodeTables() : pairs(256 * 256, 0) {
    IconvHandle h("UTF-32LE", "CP932");
    for (int b = 0; b < 256; ++b) {
      unsigned char c = static_cast<unsigned char>(b);
      if (IsDBCSLeadByte(c)) continue;
      // DecodeCP932 copies bytes below 0x80 itself, so the 0 stored for byte 0 does not turn into
      // U+FFFD.
      single[b] = b == 0 ? 0 : ConvertOne(h.cd, &c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsDBCSLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
        unsigned char p[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
        pairs[lead * 256 + trail] = ConvertOne(h.cd, p, 2);
      }
    }
  }
};

const DecodeTables& Tables() {
  // Built on the first decode, and just once even when several threads arrive together.
  static const DecodeTables t;
  return t;
}

// The length announced by a first byte. A stray continuation byte counts as 1, so the caller still
// moves forward.
std::size_t Utf8SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

} // namespace

bool IsDBCSLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string DecodeCP932(std::string_view cp932) {
  const DecodeTables& t = Tables();
  std::string out;
  // A two-byte character mostly becomes three UTF-8 bytes; half-width katakana grow from one to
  // three, and the string then reallocates.
  out.reserve(cp932.size() * 3 / 2);
  std::size_t i = 0;
  while (i < cp932.size()) {
    unsigned char b = static_cast<unsigned char>(cp932[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (!IsDBCSLeadByte(b)) {
      char32_t c = t.single[b];
      AppendUtf8(out, c ? c : kReplacement);
      ++i;
    } else if (i + 1 < cp932.size() && IsTrailByte(static_cast<unsigned char>(cp932[i + 1]))) {
      char32_t c = t.pairs[b * 256 + static_cast<unsigned char>(cp932[i + 1])];
      AppendUtf8(out, c ? c : kReplacement);
      i += 2;
    } else {
      // A lead byte at the end or before a byte that cannot follow it (CR, LF, NUL, ...):
      // the lead byte alone is replaced and the next byte is decoded on its own.
      AppendUtf8(out, kReplacement);
      ++i;
    }
  }
  return out;
}

namespace {

// UTF-8 to CP932. A character without a CP932 form (or ill-formed or cut-off UTF-8) becomes one '?'
// when substitute is set, else the whole text is refused.
std::optional<std::string> ConvertToCP932(std::string_view utf8, bool substitute) {
  // One descriptor per thread, since a descriptor carries state that simultaneous calls would
  // disturb.
  thread_local IconvHandle h("CP932", "UTF-8");
  // An earlier call on this thread may have returned in the middle of its text; this clears what
  // it left.
  iconv(h.cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  std::vector<char> buf(utf8.size() * 2 + 16);
  char* inp = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* outp = buf.data();
    std::size_t outLeft = buf.size();
    const std::size_t r = iconv(h.cd, &inp, &inLeft, &outp, &outLeft);
    // Kept on failure too: inp has already moved past the input these bytes came from.
    out.append(buf.data(), buf.size() - outLeft);
    if (r != static_cast<std::size_t>(-1)) break;
    // The buffer was full; the next round goes on from inp with the buffer empty again.
    if (errno == E2BIG) continue;
    // EILSEQ (no CP932 form, or ill-formed UTF-8) or EINVAL (a sequence cut at the end).
    if (!substitute) return std::nullopt;
    out += '?';
    // Steps over the bad character as a whole, so a three-byte character gives one '?' and not
    // three. Skipping stops at the first byte that is no continuation byte, so an ASCII letter
    // after a cut sequence is still converted.
    std::size_t len = std::min(inLeft, Utf8SequenceLength(static_cast<unsigned char>(*inp)));
    std::size_t skip = 1;
    while (skip < len && (static_cast<unsigned char>(inp[skip]) & 0xC0) == 0x80) ++skip;
    inp += skip;
    inLeft -= skip;
    iconv(h.cd, nullptr, nullptr, nullptr, nullptr);
  }
  if (substitute) return out;
  // The state's closing bytes (none for CP932, but the call ends the conversion properly).
  char* outp = buf.data();
  std::size_t outLeft = buf.size();
  if (iconv(h.cd, nullptr, nullptr, &outp, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  out.append(buf.data(), buf.size() - outLeft);
  return out;
}

}  // namespace

// With substitute set the function has no path that returns nullopt, so the result can be
// dereferenced.
std::string EncodeCP932(std::string_view utf8) { return *ConvertToCP932(utf8, true); }

std::optional<std::string> EncodeCP932Strict(std::string_view utf8) { return ConvertToCP932(utf8, false); }

// Walks from the start because lead and trail ranges overlap and a byte alone does not tell which
// it is. Two double-byte characters cut at n = 3 leave 2 bytes.
std::string_view CutCP932(std::string_view cp932, size_t n) {
  if (n >= cp932.size()) return cp932;
  std::size_t i = 0;
  while (i < n) {
    std::size_t len = IsDBCSLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    if (i + len > n) break;
    i += len;
  }
  return cp932.substr(0, i);
}

std::string EscapeControlBytes(std::string_view utf8) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // U+0080..U+009F are C2 80..C2 9F in UTF-8, so the second byte alone supplies both hex
      // digits.
      const auto d = static_cast<unsigned char>(utf8[++i]);
      out += "\\u00";
      out += kHex[d >> 4];
      out += kHex[d & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void PrintErrorLine(std::string_view cp932) {
  // The line end is added after the escaping, which would otherwise turn it into "\x0a".
  const std::string line = EscapeControlBytes(DecodeCP932(cp932)) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace plat
