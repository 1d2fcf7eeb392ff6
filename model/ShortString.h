#pragma once
// Short strings of a fixed capacity inside the stored records: a length byte followed by up to
// N bytes of CP932 text. Assigning copies only the length byte and the text, so the bytes behind
// the text keep whatever they held: stored files carry them through unchanged.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include "platform/core/Text.h"

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  std::uint8_t Length;
  char Chars[N];

  static constexpr std::size_t Capacity = N;

  // The text: the first Length bytes (a stored length above the capacity reads as the capacity).
  std::string_view View() const { return std::string_view(Chars, Length <= N ? Length : N); }
  std::string Str() const { return std::string(View()); }
  bool IsEmpty() const { return Length == 0; }

  // Stores a CP932 text, cut to N bytes without leaving a lone lead byte at the end.
  void Assign(std::string_view text) {
    std::string_view cut = plat::CutCP932(text, N);
    Length = static_cast<std::uint8_t>(cut.size());
    if (!cut.empty()) std::memmove(Chars, cut.data(), cut.size());
  }
  ShortString& operator=(std::string_view text) { Assign(text); return *this; }
  // Copies another short string's length byte and text only.
  template <std::size_t M>
  void AssignFrom(const ShortString<M>& other) { Assign(other.View()); }
};
