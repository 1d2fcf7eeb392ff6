#pragma once
// Rounding of extended-precision values, halves to the even neighbour.
#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit x87 format");

namespace plat {

inline std::int64_t Round(long double v) {
  long double f = std::floor(v);
  long double diff = v - f;
  if (diff > 0.5L) return static_cast<std::int64_t>(f) + 1;
  if (diff < 0.5L) return static_cast<std::int64_t>(f);
  std::int64_t i = static_cast<std::int64_t>(f);
  return (i % 2 == 0) ? i : i + 1;
}

} // namespace plat
