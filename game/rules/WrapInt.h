#pragma once
// The computer opponent's scores are 32-bit integers that wrap around on overflow. Sums and
// doublings go through unsigned arithmetic, so that no step relies on signed overflow; a term
// may be formed wider first, as only its value modulo 2^32 counts.
#include <cstdint>

// a + b, wrapped to 32 bits.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
// a - b, wrapped to 32 bits.
constexpr std::int32_t WrapSub(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// 2 a, wrapped to 32 bits.
constexpr std::int32_t WrapDouble(std::int32_t a) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * 2u);
}
