// B-spline curve kernels: the basis values of one parameter, evaluation at a
// list of parameters (all, or those a selector marks), knot insertion for
// contiguous and strided control points, the sampling of two curves on one
// knot vector and the basis matrix of a parameter list.
//
// A curve of n control points on the knots t(1..r), non-decreasing, has the
// order k = r - n (degree k - 1). Control points of dimension m lie one after
// another (point j at words (j - 1) m + 1 .. j m), in the strided form s
// points apart. A first weight of exactly 0 marks a polynomial curve (the
// weights are then not read). Knot differences of exactly 0 contribute 0,
// never a division.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The shared kernels of every B-spline evaluator (curves, surfaces, IGES
// curves and NURBS surfaces): t holds the knots t(1) .. t(m) as t[0] ..
// t[m - 1], k is the order (degree + 1).

// The span of x between the knot indices lo and hi by bisection: the
// largest index below hi whose knot does not exceed x (a knot equal to x
// moves right); lo for x below t(lo), hi - 1 at or past t(hi), lo when
// hi - lo < 2.
hxint knotspan(const double* t, hxint lo, hxint hi, double x);

// The k non-zero basis functions of order k at x in the span i (t(i) <
// t(i + 1)) of the m knots, in divided-difference form: b[c - 1] =
// N(i - k + c, k)(x), c = 1 .. k, and b[k] cleared, so b holds k + 1 words.
// x is not clamped: outside the span its polynomial piece is extended.
void bspbasis(double* b, const double* t, double x, hxint i, hxint k, hxint m);

// The knot span of u: k when u <= t(1), n when u >= t(r), else the s in
// k..n with t(s) <= u < t(s + 1) (by bisection).
hxint bsplspan(const double* t, hxint r, hxint n, double u);

// The n basis values of u at the given stride in vals (zeroed first; the k
// non-zero ones at positions span - k + 1 .. span), made rational with the
// weights w when w(1) is not 0; returns the span.
hxint bsplbasis(const double* t, hxint r, const double* w, hxint n, double u, hxint stride,
                double* vals);

// The points (m values each, m 1 to 3) of the curve at the count parameters,
// non-decreasing (the span only moves forward), into out one after another.
void bspleval(const double* t, hxint r, const double* w, const double* p, hxint m, hxint n,
              const double* par, hxint count, double* out);
// The same for three lists x, y, z (3-D control points), evaluating only the
// parameters whose sel entry equals selvalue (all when selvalue is 0); the
// other entries of the lists are left as they are.
void bsplevalsel(const double* t, hxint r, const double* p, const double* w, hxint n,
                 const char* sel, char selvalue, const double* par, double* x, double* y, double* z,
                 hxint count);

// Boehm's insertion of the knot u: the knots and the control points (m values
// each) grow by one; status 1 (nothing changed) unless t(1) < u < t(r).
[[nodiscard]] hxint bsplknotins(std::vector<double>& t, hxint& r, std::vector<double>& p, hxint m,
                                hxint& n, double u);
// The same with the control points s points apart in p (one row or column of
// a control net), which has room for the grown row.
[[nodiscard]] hxint bsplknotinss(std::vector<double>& t, hxint& r, double* p, hxint m, hxint& n,
                                 hxint s, double u);

// count parameters from t(1) in equal steps, the last exactly 1, and the
// points of the two polynomial curves a and b (3-D) there.
void bsplsamplepair(const double* t, hxint r, const double* a, const double* b, hxint n,
                    double* par, double* pa, double* pb, hxint count);

// The basis matrix: row i (of count) holds the n basis values at parameter
// i, column-major with the leading dimension count + e.
void bsplbasismat(const double* t, hxint r, const double* w, hxint n, const double* par,
                  hxint count, hxint e, double* mat);

}  // namespace hx
