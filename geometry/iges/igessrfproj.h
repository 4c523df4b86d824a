// The adaptive sampling grid of an IGES surface or of a patch surface of the
// surface data: parameter lines are inserted where the surface leaves the
// chords between neighbouring lines, cell edges and aspect ratios are held
// when "sfmxpled" and "sfasprat" ask for it, elongated cells are subdivided
// at the end, and only the lines needed are returned with the points at
// their crossings; all of it inside one block of words that the caller
// gives.
#pragma once

#include <functional>
#include <span>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The point of IGES surface n at (u, v) moved by d along its normal: what
// the sampler asks of an IGES surface (mode 0); igessrfeval of the IGES
// tables when none is given.
using Igessrfpt = std::function<Vec3(hxint n, double d, double u, double v)>;

// The modes: an IGES surface; the first and last patch-surface mode (their
// data in array 46).
inline constexpr hxint igesgridiges = 0;
inline constexpr hxint igesgridpatch = 71;
inline constexpr hxint igesgridpatchlast = 86;

// The statuses.
inline constexpr hxint igesgridok = 0;
inline constexpr hxint igesgridroom = 1;   // the block or the point limit was too small
inline constexpr hxint igesgridorder = 2;  // lines not strictly increasing (grid returned)

// The grid block, nu u lines and nv v lines (words from 1): the u values,
// the v values, the x, y and z planes of the points (point (i, j) at
// nv (i - 1) + j of a plane, v fastest), the u line flags, the v line flags
// (integers in the words' bits). It needs one word more than
// 2 (nu + nv) + 3 nu nv.
inline hxint igesgridneed(hxint nu, hxint nv) { return 2 * (nu + nv) + 3 * nu * nv + 1; }
// The flags of a line.
inline constexpr hxint lineslot = 0;     // being inserted
inline constexpr hxint linekept = 1;     // settled
inline constexpr hxint linedone = 2;     // lines were just inserted around it
inline constexpr hxint linedropped = 3;  // tested, not needed
inline constexpr hxint linenew = 4;      // to be evaluated and tested
inline constexpr hxint linerefine = 5;   // to be refined around next; 5 + n: n lines after it
inline constexpr hxint linemarked = 6;   // dropped, taken back by the aspect pass
// The words a block may ever need: the refinement stops short of 100000
// points, and the final subdivision keeps below that too.
inline constexpr hxint igesgridwords = 400'000;

// The grid of a surface over [umin, umax] x [vmin, vmax] in the block w
// (its size the capacity): mode 0 the IGES surface number surface through
// eval, or igessrfeval when eval is empty (its point moved by d), modes 71 to 86 the patch surface whose data
// start at element surface of array 46 (points moved by d along Su x Sv);
// other modes evaluate nothing. tol: the deviation allowed of a point from
// its chord, relative to the diagonal of the points' box. nu, nv: the
// initial numbers of lines (odd, at least 3) in, the final ones out. The
// result: the kept u values, the kept v values and the planes of their
// points at the start of w. Status igesgridok; igesgridroom when the grid
// would not fit the block or would reach 100000 points (w then undefined);
// igesgridorder when the kept values are not strictly increasing.
[[nodiscard]] hxint igessrfproj(hxint mode, hxint surface, const Igessrfpt& eval, std::span<double> w, double d,
                                double umin, double umax, double vmin, double vmax, double tol, hxint& nv,
                                hxint& nu);

}  // namespace hx
