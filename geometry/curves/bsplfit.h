// The B-spline fitting of the point-list editor: the nearest segment of a
// polyline, the ordering of scattered points along a curve, adaptive samples
// of a B-spline curve and the re-parameterisation of data onto it; the
// least-squares fit of one curve with its end points fixed (a truncated
// singular value decomposition, the directions the data leave open chosen
// for the least integral of the squared first derivative) and its error;
// and the fit of the four sides of a closed boundary, refined pairwise with
// mirrored knots until every side meets a tolerance. Points are (x, y, z)
// triples, knot vectors clamped on [0, 1].
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The fraction along the nearest segment of the polyline (count points) to
// p, with the squared distance and the segment (from 1); the first of
// equally near segments wins. Fewer than 2 points: 1e38, segment 1, 0.
double polynearseg(const double* poly, hxint count, Vec3 p, double& d2, hxint& seg);
// The same search, answering the parameter interpolated from par (one per
// point).
double polyprojparam(const double* par, const double* poly, hxint count, Vec3 p, double& d2,
                     hxint& seg);
// The length of a polyline, and the largest distance of its points from the
// origin.
double polylenmax(const double* poly, hxint count, double& maxnorm);

// The n points ordered along a curve by insertion into the polyline from the
// first to the last: out receives the ordered points (the working polyline
// of the last pass when some point could never be placed); returns their
// count; status 0 when every point was placed, else 1.
hxint ptorder(const double* pts, hxint n, std::vector<double>& out, hxint& status);

// A B-spline curve of order k: knots t(1..r), r - k control points.
struct Bspl {
  std::vector<double> t;
  std::vector<double> p;  // x, y, z per control point (r - k of them once fitted)
  hxint k = 4;
  hxint r() const { return static_cast<hxint>(t.size()); }
  hxint n() const { return r() - k; }
  hxint order() const { return k; }
  Vec3 at(double u) const;
};

// Adaptive samples of the curve, a middle point kept where it lies farther
// than tol from its chord (and half the interval is wider than 1e-5), in
// ascending order; at most limit samples.
void bsplrefine(const Bspl& c, double tol, std::vector<double>& par, std::vector<Vec3>& pts,
                hxint limit);
// The same for two curves on one knot vector, each with the relative
// tolerance times its control polygon's length; intervals of 5e-4 or less
// are not split.
void bsplrefinepair(const Bspl& a, const Bspl& b, double reltol, std::vector<double>& par,
                    std::vector<Vec3>& pa, std::vector<Vec3>& pb, hxint limit);
// The interior data points' parameters, by their nearest points on an
// adaptive sampling of the curve (tolerance 1e-4 of the data's length).
void bsplreparam(const Bspl& c, std::vector<double>& par, const std::vector<Vec3>& data, hxint limit);
// lo becomes the first of the sorted values at or above it, hi the last at or
// below it; with none between them the two are swapped.
void snapinterval(double& lo, double& hi, const double* vals, hxint count);

// The straight segment between the first and the last data point, exactly
// parameterised, as control points of the curve's knots (degree d).
void bsplchordinit(Bspl& c, hxint d, const std::vector<Vec3>& data);
// The least-squares correction of the interior control points to the data
// at their parameters; the directions whose singular values lie at or below
// cutoff times the largest are returned (interior control points, one
// vector each).
std::vector<std::vector<double>> bspllsq(Bspl& c, const std::vector<double>& par,
                                         const std::vector<Vec3>& data, double cutoff);
// Within the open directions, the control points moved to the least
// integral of the squared first derivative.
void bsplsmooth(Bspl& c, const std::vector<std::vector<double>>& dirs, double cutoff);
// The fit: straight start, least squares, smoothing of what is left open.
void bsplfit(Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data);
// The sum of the squared distances of the data from the curve fitted without
// smoothing.
double bsplfitresid(Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data);
// The root-mean-square error of the curve at the (interior) data, and the
// parameter to refine at: the weighted middle of the span of distinct knots
// with at least 2 points and the largest error; 0 (worst untouched) when no
// span has 2 points.
double bsplfiterr(const Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data,
                  double& worst);
// The best place of knot s (from 1) of the fitted curve between its
// neighbours, by the fit residual, the knot put back there.
void knotmoveopt(Bspl& c, hxint s, const std::vector<double>& par, const std::vector<Vec3>& data);

// The four sides of a closed boundary fitted with B-splines of degree d:
// points (each side beginning with the last point of the one before, side 1
// with q[0] points ...), parameters one list a side (interior values given,
// the ends set to 0 and 1), refined in the pairs 1-3 and 2-4 with mirrored
// knots until every side's error is at most tol. Status 0 with the four
// curves; 1 when the work size (words) is too small for a fit (the caller
// doubles it and calls again).
struct Bndfit {
  Bspl side[4];
  hxint status = 0;
  // The fitted-boundary record: the four knot counts, the knot vectors, the
  // control points with the shared corners stored once.
  std::vector<double> record() const;
};
Bndfit bndfit(const std::vector<Vec3>& pts, const hxint q[4], std::vector<double> par[4], double tol,
              hxint d, hxint worksize);
// The paired-sides switch: v 0 or 1 sets it; any other value reads it.
hxint bndfitpaired(hxint v);
// The joint error of two opposite sides: a's data in their parameters, b's
// mirrored (1 - s), over the spans of both sides' merged knots; which: 1 a,
// 2 b, 3 both sides have at least 2 points in the worst span (0 none).
double bsplfiterr2(const Bspl& a, const std::vector<double>& pa, const std::vector<Vec3>& da,
                   const Bspl& b, const std::vector<double>& pb, const std::vector<Vec3>& db,
                   double& worst, hxint& which);
// Work sizes of the editor: a finished record of knot counts r, and the
// first work of a fit of at most a..e knots a side.
hxint bndfitsize(const hxint r[4], hxint d);
hxint bndfitwork(const hxint q[4], hxint a, hxint b, hxint c, hxint e, hxint d);
hxint fitworkside(hxint a, hxint b);

// The per-run reset of the state of this file (registered at start-up by
// geometry/hooks).
void bsplfitreset();

}  // namespace hx
