#pragma once
// CP932 (Shift-JIS) text. Inside the programs text is kept as raw CP932 bytes in std::string;
// it is decoded to UTF-8 only for display.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// True for a CP932 lead byte (0x81..0x9F, 0xE0..0xFC).
bool IsDBCSLeadByte(unsigned char b);

// CP932 bytes to UTF-8. Never fails: a lone lead byte, a lead byte followed by CR, LF or NUL,
// or an invalid pair each give U+FFFD and decoding goes on.
std::string DecodeCP932(std::string_view cp932);

// UTF-8 to CP932 bytes; characters without a CP932 form become '?'.
std::string EncodeCP932(std::string_view utf8);

// UTF-8 to CP932 bytes, refusing what CP932 cannot hold: nothing when a character has no CP932
// form or the text is not well-formed UTF-8. Nothing is substituted; the few characters that
// CP932 writes with the code of a look-alike (U+301C as 0x8160, U+00A5 as 0x5C) are held.
std::optional<std::string> EncodeCP932Strict(std::string_view utf8);

// Cuts a CP932 text to at most n bytes without leaving a lone lead byte at the end.
std::string_view CutCP932(std::string_view cp932, size_t n);

// UTF-8 text with its control characters written out, so that a file's name cannot break a line
// or command the terminal: C0 controls and DEL as "\x1b", C1 controls (U+0080..U+009F) as
// "\u0085". Everything else, backslashes included, stays as it is.
std::string EscapeControlBytes(std::string_view utf8);

// Writes one CP932 line to standard error, decoded for the terminal with its control characters
// escaped (EscapeControlBytes), with a line end.
void PrintErrorLine(std::string_view cp932);

} // namespace plat

// SJ("...") gives the CP932 bytes of a UTF-8 source literal, converted once per call site.
#define SJ(utf8) ([]() -> const std::string& { static const std::string s_ = ::plat::EncodeCP932(utf8); return s_; }())
