// The evaluation blocks of up to 50 NURBS surfaces kept in work array 81
// (knots, weights and points from the paging files, then the derivative
// nets), with their directory and the use history of evicted surfaces in
// work array 80. The least valuable block goes when a 51st is needed.
#pragma once

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

// Words of array 80: the head, then 50 entries of 17 words, then the
// history, 3 words a surface.
namespace nrbcw {
inline constexpr hxint clock = 1, used = 2, hist = 3, top = 4;
inline constexpr hxint entries = 50, entrywords = 17, first = 5;
inline constexpr hxint histfirst = first + entries * entrywords, histwords = 3;  // 855
// Words of an entry, from its first.
inline constexpr hxint num = 0, start = 1, size = 2, scratch = 3, nwp = 4, nk = 5, ku = 6, kv = 7, nu = 8,
                       nv = 9, poly = 10, u0 = 11, u1 = 12, v0 = 13, v1 = 14, last = 15, uses = 16;
constexpr hxint entry(hxint k) { return first + entrywords * (k - 1); }
constexpr hxint history(hxint j) { return histfirst + histwords * (j - 1); }
}  // namespace nrbcw

// A held surface: its sizes and range and its block's start in array 81.
struct Nrbheld {
  Nrbsize s;
  hxint nwp = 0, nk = 0, start = 0;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

// Makes sure NURBS surface n has its block in array 81 and describes it.
// Failed (h as new) when n cannot be described or its data not read; the
// cache then holds what it held.
[[nodiscard]] Status nrbcacheget(hxint n, Nrbheld& h);
// The point and first derivatives of held surface n at (u, v) held to its
// range; code 4 (u at or below U0) or 8 (at or above U1), plus 1 (v at or
// below V0) or 2 (at or above V1). Failed (out zero, code 0) when n is not
// held.
[[nodiscard]] Status nrbcacheeval(double u, double v, hxint n, Nrbpt& out, hxint& code);
// Arrays 80 and 81 sized for the NURBS surfaces loaded and the registered
// block sizes, in one growth.
void igesnrbsize();
// The use statistics back to a fresh start; the blocks stay.
void igesreset();

}  // namespace hx
