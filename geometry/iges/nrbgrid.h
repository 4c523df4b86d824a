// The evaluation drivers of NURBS surfaces over the kernels: the points of
// a tensor grid of parameters (one direction's spans and basis rows made
// once), moved along the normal when the surface described last is an
// offset surface, and one point moved by a given distance along its normal
// with the repair of a derivative that vanishes at a collapsed edge.
#pragma once

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/nrbkern.h"

namespace hx {

// The points of the q u-values us and the r v-values vs (each
// non-decreasing) of the surface whose first nk + nwp block words are at
// block (knots, weights, points), range its U0, U1, V0, V1: point (iu, iv)
// at (iv - 1) q + iu - 1 of X, Y, Z. a and b are basis rows of ku + 1 and
// kv + 1 words: b holds r rows when q >= 3, else a holds q rows, and the
// other one row. Values outside the range are extended from the end spans.
// While the surface described last (igesnrbget) is an offset surface the
// points are clamped to the range and moved by the offset distance along
// the normal (not where it vanishes), from the base surface's block built
// once into storage of its own; failed (points zero) when that block
// cannot be read.
[[nodiscard]] Status nrbsrfeval(const double* us, const double* vs, hxint q, hxint r, double* X, double* Y,
                                double* Z, const double* block, double* a, double* b, const Nrbsize& s,
                                const double range[4]);

// While the surface described last (igesnrbget) is an offset surface: its
// signed offset distance, D times the orientation sign (found at the first
// call or grid of that surface in a file, and kept in its record) over the
// base's range (U0, U1, V0, V1). Failed, d 0, for another surface or when
// the base's block cannot be read.
[[nodiscard]] Status nrboffdist(const double range[4], double& d);

// The point at (u, v) of a full evaluation block (nets built) moved by d
// along the unit normal; a u or v derivative that vanishes against the
// other is taken 1e-5 of the range inside. scratch holds nrbscratchwords.
void nrbevalnet(double u, double v, double d, double& x, double& y, double& z, const double* block,
                double* scratch, const Nrbsize& s, const double range[4]);

}  // namespace hx
