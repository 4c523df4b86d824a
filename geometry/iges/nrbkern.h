// The evaluation kernels of NURBS surfaces (IGES 128): the layout of an
// evaluation block, the span rule, the point and first-derivative tensor
// sums, the derivative control nets and the single-point evaluator with its
// span caches. Nothing here allocates; every array belongs to the caller.
//
// One direction has the order k, n control points and the knots t(1) ..
// t(n + k). A polynomial surface takes its weights as 1 wherever they
// would enter, so equal weights of any value give the polynomial surface.
#pragma once

#include <array>
#include <cstddef>

#include "core/types.h"

namespace hx {

// The sizes of one surface: orders ku, kv (degree + 1), control point
// counts nu, nv, and the polynomial flag.
struct Nrbsize {
  hxint ku = 0, kv = 0, nu = 0, nv = 0;
  bool poly = false;
};

inline constexpr hxint nrbmaxorder = 199;

// Orders in 1 .. nrbmaxorder, at least as many control points as the
// order, and a block whose words fit a count.
bool nrbsizeok(const Nrbsize& s);
// The knots of both directions (nk), the control points (F = nu nv), the
// words of a block (nk + 10F, or nk + 12F for a rational surface) and of
// the basis scratch, 2 (ku + kv) + 4. For sizes that pass nrbsizeok.
hxint nrbknotcount(const Nrbsize& s);
hxint nrbpointcount(const Nrbsize& s);
hxint nrbblockwords(const Nrbsize& s);
hxint nrbscratchwords(const Nrbsize& s);

// The runs of an evaluation block, in its order: the u knots, the v knots
// (nk words together), the weights W(a, b) (u index fastest), the control
// points (x, y, z together, in the order of the weights), then the eight
// derivative nets of F words each (the weight nets of a rational surface
// only). The first nk + 4F words are the parameter sequence of the entity.
enum class Nrbnet : hxint { dxu, dxv, dyu, dyv, dzu, dzv, dwu, dwv };
hxint nrbnetoffset(const Nrbsize& s, Nrbnet net);

// The arrays of a block as the evaluator reads them: knots, weights,
// points and the derivative nets by their Nrbnet (the weight nets null for
// a polynomial surface, whose block ends before them).
struct Nrbview {
  const double* tu = nullptr;
  const double* tv = nullptr;
  const double* w = nullptr;
  const double* p = nullptr;
  std::array<const double*, 8> nets{};
  const double* net(Nrbnet n) const { return nets[static_cast<std::size_t>(n)]; }
};
Nrbview nrbviewof(const double* block, const Nrbsize& s);

// The knots of each direction non-decreasing over a parameter domain of
// non-zero length, and (rational) every weight positive: what the kernels
// assume of a block before its first evaluation.
bool nrbdataok(const double* block, const Nrbsize& s);

// The span of x in one direction, one rule for the point and both
// derivatives: a span of non-zero length among k .. n, so that only existing
// control points are read. A cached span is kept when it is one of them and
// holds x; below the first span the first is taken, at or past the end of
// the last the last (its polynomial extended: the very end of the range lies
// on the last span, and clamped knots give the boundary curve there).
hxint nrbspan(const double* t, hxint k, hxint n, double x, hxint cache);

// The point of the spans iu, iv with the basis rows bu (ku values) and bv
// (kv): x, y, z and the weight sum, which is returned (1 when polynomial).
double nrbpoint(hxint iu, hxint iv, const Nrbview& a, const Nrbsize& s, const double* bu,
                const double* bv, double& x, double& y, double& z);

// One first partial derivative: b1 (k1 values) and b2 (k2) the basis rows
// of the u and v directions, one of them an order lower, with that
// direction's derivative nets nx, ny, nz, nw; p the point and wsum its
// weight sum from nrbpoint (the quotient rule of a rational surface).
void nrbdersum(hxint iu, hxint iv, const double* b1, hxint k1, const double* b2, hxint k2,
               const double* nx, const double* ny, const double* nz, const double* nw,
               const Nrbsize& s, const double p[3], double wsum, double& dx, double& dy,
               double& dz);

// Fills the derivative nets of a block from its knots, weights and points:
// the differences of the weighted points (x w, y w, z w, and w itself for a
// rational surface) along each direction over their knot intervals, times
// the order less 1; the first row or column, and an entry over an interval
// of zero length, 0.
void nrbderivnet(double* block, const Nrbsize& s);

// A point and its two first partial derivatives, in this order.
struct Nrbpt {
  double x = 0, y = 0, z = 0, xu = 0, xv = 0, yu = 0, yv = 0, zu = 0, zv = 0;
};

// The point and first derivatives at (u, v); scratch holds
// nrbscratchwords(s) words, cu and cv the spans of the last evaluation of
// the same surface (-1: none) and get this one's. A parameter outside the
// knot range is not rejected: the end span's polynomial is extended.
void nrbeval(double u, double v, const Nrbsize& s, const Nrbview& a, double* scratch, hxint& cu,
             hxint& cv, Nrbpt& out);
// The same over an evaluation block filled by nrbderivnet.
void nrbevalblk(double u, double v, const Nrbsize& s, const double* block, double* scratch,
                hxint& cu, hxint& cv, Nrbpt& out);

}  // namespace hx
