// The derived words of IGES curve records, computed once while a file is
// read so that the evaluators need no case analysis: the head of a curve
// record, a circular arc's angles and radius, a conic's canonical form,
// the chord-length parameters of copious data, the transformation of a
// chain of transformation entities and a composite member's parameter
// length.
#pragma once

#include <span>

#include "core/types.h"
#include "geometry/iges/igesdir.h"

namespace hx {

// The head of a new record at offset paroff: the next kind number of k in
// P[1] (none for Igeskind::count; igesnewpln and igesnewsrf for a plane and
// another surface), the identity in P[2..13]; igescrvhead
// and igescoshead for a curve and a curve on a surface (142).
void igesrechead(hxint paroff, Igeskind k);
void igescrvhead(hxint paroff);
void igescoshead(hxint paroff);
// A circular arc (100) from P[14..20] = ZT, centre, start, end: P[21]
// the start angle in [0, 2 pi), P[22] the counterclockwise sweep (2 pi for
// a closed arc), P[23] the radius.
void igesarcprep(hxint paroff);
// The conic kinds in P[14]: 1 ellipse, 2 and -2 hyperbolas opening along x
// and y, 3 and -3 parabolas in x and y, 0 none.
inline constexpr hxint conicnone = 0, conicellipse = 1, conichyperx = 2, conichypery = -2, conicparabx = 3,
                       conicparaby = -3;
// A conic arc (104) from P[16..26] = A B C D E F ZT X1 Y1 X2 Y2, rewritten
// into its canonical frame: P[14] its kind, P[16..21] A', phi, C' and D',
// E', F or J, K, L, P[23..26] the end points in that frame, P[27] the
// start parameter, P[28] the range, P[29..31] the direction sign and the
// semi-axes.
void igesconicprep(hxint paroff);
// The normalised chord-length parameters of n points (x, y, z each): 0
// first, 1 last.
void igeschordpar(hxint n, std::span<const double> pts, std::span<double> params);
// target := other x target for two 3 x 4 transformations by rows (R11 R12
// R13 T1, R21 ...): rotation R' R, translation R' T + T'.
void igesxfcompose(std::span<double, 12> target, std::span<const double, 12> other);
// The parameter length of a composite curve's member of a type, from its
// record; len is left as it was for a type without one.
void igesmemberlen(hxint paroff, hxint type, double& len);
// n values divided by the divisor in place.
void igesscale(std::span<double> values, double divisor);

}  // namespace hx
