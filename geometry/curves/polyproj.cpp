// Projection onto a polyline: see polyproj.h.
#include "geometry/curves/polyproj.h"

#include <cmath>

#include "core/vecops.h"

namespace hx {

namespace {

// The closest point of a polyline of npts points of dim coordinates.
template <int dim>
void project(double* p, const double* pts, hxint npts, hxint& seg, double& frac, double& dist,
             bool mayclose = true) {
  auto pt = [&](hxint k) { return pts + dim * (k - 1); };  // point k, from 1
  const double len = dim == 3 ? polylen3(pts, npts) : polylen2(pts, npts);
  // Written as a negation so that a length that is not a number also ends here. With no points at
  // all, p stays as it is and dist is 0.
  if (npts < 2 || !(len > 0.0)) {
    double d2 = 0.0;
    for (int c = 0; c < dim; ++c) {
      const double e = npts >= 1 ? pt(1)[c] - p[c] : 0.0;
      d2 += e * e;
      if (npts >= 1) p[c] = pt(1)[c];
    }
    seg = 1;
    frac = 0.0;
    dist = std::sqrt(d2);
    return;
  }
  double gap2 = 0.0;
  for (int c = 0; c < dim; ++c) {
    const double e = pt(npts)[c] - pt(1)[c];
    gap2 += e * e;
  }
  // For a length of 50, a gap of up to 0.05 closes the polyline and adds segment npts, from the
  // last point back to the first.
  const bool closed = mayclose && std::sqrt(gap2) <= 0.001 * len;
  const hxint nseg = closed ? npts : npts - 1;
  double best = -1.0, bestp[dim] = {};
  for (hxint s = 1; s <= nseg; ++s) {
    const double* a = pt(s);
    const double* b = pt(s == npts ? 1 : s + 1);
    double ab2 = 0.0, dot = 0.0;
    for (int c = 0; c < dim; ++c) {
      ab2 += (b[c] - a[c]) * (b[c] - a[c]);
      dot += (p[c] - a[c]) * (b[c] - a[c]);
    }
    // A segment of zero length has no direction; fraction 0 takes its start point and avoids
    // dividing by zero.
    double u = ab2 > 0.0 ? dot / ab2 : 0.0;
    // Clamping keeps the foot on the segment: a projection at 1.3 becomes the end point.
    u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
    double q[dim], d2 = 0.0;
    for (int c = 0; c < dim; ++c) {
      q[c] = a[c] + u * (b[c] - a[c]);
      d2 += (q[c] - p[c]) * (q[c] - p[c]);
    }
    // A negative best means nothing found yet. The strict comparison keeps the earlier segment on
    // a tie, so a point nearest a shared vertex normally gives fraction 1 of the segment before
    // it.
    if (best < 0.0 || d2 < best) {
      best = d2;
      seg = s;
      frac = u;
      for (int c = 0; c < dim; ++c) bestp[c] = q[c];
    }
  }
  // p is overwritten only now, because every segment must be measured from the original point.
  for (int c = 0; c < dim; ++c) p[c] = bestp[c];
  dist = std::sqrt(best);
}

}  // namespace

void projpolyline(double& x, double& y, double& z, const double* pts, hxint npts, hxint& seg,
                  double& frac, double& dist) {
  double p[3] = {x, y, z};
  project<3>(p, pts, npts, seg, frac, dist);
  x = p[0], y = p[1], z = p[2];
}

void projpolyline2d(double& x, double& y, const double* pts, hxint npts, hxint& seg, double& frac,
                    double& dist) {
  double p[2] = {x, y};
  project<2>(p, pts, npts, seg, frac, dist);
  x = p[0], y = p[1];
}

void polyclosest(double& x, double& z, const double* pts, hxint n, hxint& seg, double& t) {
  double p[2] = {x, z}, dist = 0.0;
  // Passing false stops nearly coinciding ends from adding a closing segment, so seg stays below n
  // for n of 2 or more.
  project<2>(p, pts, n, seg, t, dist, false);
  x = p[0], z = p[1];
}

}  // namespace hx
