// Basic types shared by every subsystem.
#pragma once

#include <climits>
#include <cstdint>

namespace hx {

// Counts, indices and integer words of the work space are 8 bytes.
using hxint = std::int64_t;

// The longest line: command lines, journal records, message lines and file
// names hold at most linelen characters; a name field has one more place
// for its terminator.
inline constexpr hxint linelen = 256;

// 3.16e18: an empty box runs from +bigreal to -bigreal, a node whose x is
// bigreal or more is a placeholder, and -bigreal marks an unset real in
// records (unsetreal, core/numfield.h).
inline constexpr double bigreal = 3.16e18;
// 3.16e-18: the smallest size admitted where a size must not vanish (a
// length, a determinant or a radius compared with it).
inline constexpr double smallreal = 3.16e-18;

// Counts from outside (an operand, a field of a file) are checked before
// they size, index or bound anything; what they size is formed saturated,
// so that a count too large for anything reaches the refusal of what it
// sizes (the work space's, a table's bound) instead of wrapping around.
constexpr hxint satadd(hxint a, hxint b) {
  hxint s = 0;
  return __builtin_add_overflow(a, b, &s) ? (b < 0 ? INT64_MIN : INT64_MAX) : s;
}
constexpr hxint satsub(hxint a, hxint b) {
  hxint d = 0;
  return __builtin_sub_overflow(a, b, &d) ? (b > 0 ? INT64_MIN : INT64_MAX) : d;
}
constexpr hxint satmul(hxint a, hxint b) {
  hxint p = 0;
  return __builtin_mul_overflow(a, b, &p) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : p;
}
// A whole real as an integer, saturated at the 64-bit limits; NaN is 0.
constexpr hxint satint(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<hxint>(v);
}
// Whether v lies in lo..hi.
constexpr bool within(hxint v, hxint lo, hxint hi) { return v >= lo && v <= hi; }

// a / b rounded down (b > 0): the word counts of bit arrays, such as
// floordiv(b - 1, 64) + 1, take 0 words for b = 0 wherever they are formed.
constexpr hxint floordiv(hxint a, hxint b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace hx
