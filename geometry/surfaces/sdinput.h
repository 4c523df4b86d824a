// What the surface constructors share to read their operands: a real, the
// failure with its message and the input-error report, one coordinate
// transformation with its distance along the normal, the sampling counts
// from the relative geometry tolerance, and the checks of 2D and 3D curve
// numbers with their messages.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

// The constructors' statuses that several of them share.
namespace sdst {
inline constexpr hxint ok = 0;
inline constexpr hxint failed = 1;
inline constexpr hxint ended = 2;
inline constexpr hxint refused = 3;
}  // namespace sdst

// A failure: the message, the input-error report, status.
hxint sdfail(hxint status, std::string_view text);
// One real at the prompt into v; false when the input ended (or the token
// was bad).
[[nodiscard]] bool sdreal(std::string_view prompt, double& v);
// One coordinate transformation: m by rows, t the translation, normal the
// distance of a "normal" operation (0 without one); false when the input
// ended.
[[nodiscard]] bool sdxform(double m[9], double t[3], double& normal);
// The same with the whole normal record: the distance, the "orpt" code and
// its point.
[[nodiscard]] bool sdxform(double m[9], double t[3], double normrec[5]);
// The 12 transformation words t1, t2, t3, a11 .. a33 of m and t: the
// placement as a grid record keeps it in its words 15-26.
void sdxfwords(const double m[9], const double t[3], double xf[12]);
// m and t of the 12 words that sdxfwords wrote.
void sdxfparts(const double xf[12], double m[9], double t[3]);
// The integer of a table count or degree read as a real, held to [-1,
// 10^9] so that the product of two stays an integer.
hxint sdtablecount(double v);
// The count max(least, int(c / g)) of the relative geometry tolerance g,
// at most geomcountmax (geomcount).
hxint sdcount(hxint least, double c);
// The points of 2D curve v (its integer part) after the checks of its
// number; status ok or refused.
hxint sdcurve2d(double v, Crv2dref& ref);

}  // namespace hx
