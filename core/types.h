// Basic types shared by every subsystem.
#pragma once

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

// a / b rounded down (b > 0): the word counts of bit arrays, such as
// floordiv(b - 1, 64) + 1, take 0 words for b = 0 wherever they are formed.
constexpr hxint floordiv(hxint a, hxint b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace hx
