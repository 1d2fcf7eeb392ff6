// Fuzz target: arbitrary bytes as CP932 text (every name and text of a scenario is decoded this way
// for display) and as UTF-8 to encode.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/core/Text.h"

namespace {

// Well-formed UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t c;
    if (b < 0x80) { ++i; continue; }
    if (b >= 0xC2 && b <= 0xDF) { n = 1; c = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 2; c = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 3; c = b & 0x07; }
    else return false;
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    if ((n == 2 && c < 0x800) || (n == 3 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

// The text with each U+FFFD replaced by '?': what the encoder gives for a character with no
// CP932 form.
std::string WithQuestionMarks(const std::string& utf8) {
  static const std::string replacement = "\xEF\xBF\xBD";
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8.compare(i, replacement.size(), replacement) == 0) {
      out += '?';
      i += replacement.size();
    } else {
      out += utf8[i++];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = plat::DecodeCP932(bytes);
  if (!IsUtf8(text)) fuzzsupport::Fail("decoding gave malformed UTF-8");
  // Every character decoded encodes back to bytes that decode to the same character.
  const std::string back = plat::EncodeCP932(text);
  if (plat::DecodeCP932(back) != WithQuestionMarks(text)) fuzzsupport::Fail("decode, encode, decode changed the text");

  // The same bytes as UTF-8, however malformed, encode to CP932 that decodes cleanly.
  if (!IsUtf8(plat::DecodeCP932(plat::EncodeCP932(bytes)))) fuzzsupport::Fail("encoding gave undecodable bytes");

  // A cut keeps a prefix of at most n bytes, one byte short at most, that splits no character.
  for (std::size_t n : {std::size_t(0), size / 3, size / 2, size - (size > 0), size}) {
    const std::string_view cut = plat::CutCP932(bytes, n);
    if (cut.data() != bytes.data() || cut.size() > n || (n < size && cut.size() + 1 < n))
      fuzzsupport::Fail("a cut is not a prefix of at most n bytes and at least n - 1");
    if (!text.starts_with(plat::DecodeCP932(cut))) fuzzsupport::Fail("a cut split a character");
  }
  return 0;
}
