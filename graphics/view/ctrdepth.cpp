// The depth under the picture centre: see ctrdepth.h.
#include "graphics/view/ctrdepth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/surfaces/surftable.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/wireframe.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Projected faces reach the depth range through one funnel: the walks over part faces,
// display-list records and surface pictures collect four corners each and pass them to tryquad,
// where candidate rejects by bounding box and zcfacet takes the depth from quadcentredepth.
// Corners must come in order round the face, since the interpolation relies on which ones are
// neighbours. The walks with a tolerance widen the caller's range, so several can share one
// Zrange, while zrpartfmask keeps its own range and returns a number.
constexpr double tiny = 3.16e-18;
constexpr double unset = 3.16e18;

double tolerance(double factor, double zoom) { return viewstate.scale > 0.0 ? factor * zoom : unset; }

// The centre straddled by x and y; within t of the reference when one is
// given.
bool candidate(const double* x, const double* y, const double* z, int n, const double* ref,
               double t) {
  // This is a bounding-box test, with the borders included: a slanted quadrilateral can pass it
  // and still not cover the centre, which quadcentredepth then settles.
  const auto [xl, xh] = std::minmax_element(x, x + n);
  const auto [yl, yh] = std::minmax_element(y, y + n);
  if (!(*xh >= 0.5 && *xl <= 0.5 && *yh >= 0.5 && *yl <= 0.5)) return false;
  if (ref == nullptr) return true;
  const auto [zl, zh] = std::minmax_element(z, z + n);
  // The face's box must meet the cube of half-side t round the reference in all three directions;
  // its corners need not lie inside the cube.
  return *xh >= ref[0] - t && *xl <= ref[0] + t && *yh >= ref[1] - t && *yl <= ref[1] + t &&
         *zh >= ref[2] - t && *zl <= ref[2] + t;
}

void tryquad(const double* x, const double* y, const double* z, const double* ref, double t,
             Zrange& r) {
  if (candidate(x, y, z, 4, ref, t)) zcfacet(x, y, z, r);
}

}  // namespace

bool quadcentredepth(const double xin[4], const double yin[4], const double zin[4],
                     double& depth) {
  // Corner 1 the lowest (on equal y the leftmost), then 2 and 4 ordered.
  int first = 0;
  for (int k = 1; k < 4; ++k)
    if (yin[k] < yin[first] || (yin[k] == yin[first] && xin[k] < xin[first])) first = k;
  double x[5], y[5], z[5];  // 1-based
  // Rotating the corners keeps the neighbours together, and so does the exchange of 2 and 4 below,
  // which only reverses the way round.
  for (int k = 0; k < 4; ++k) {
    x[k + 1] = xin[(first + k) % 4];
    y[k + 1] = yin[(first + k) % 4];
    z[k + 1] = zin[(first + k) % 4];
  }
  if (y[2] > y[4] || (y[2] == y[4] && x[2] > x[4])) {
    std::swap(x[2], x[4]);
    std::swap(y[2], y[4]);
    std::swap(z[2], z[4]);
  }
  // The x at which an edge meets the line y = 0.5; a level edge has no single crossing, so its
  // first corner stands in and the division is avoided.
  auto cross = [&](int a, int b) {
    const double dy = y[b] - y[a], dx = x[b] - x[a];
    if (std::fabs(dy) <= tiny || std::fabs(dx) < tiny * std::fabs(dy)) return x[a];
    return x[a] + (0.5 - y[a]) * dx / dy;
  };
  // Edges by their first corner: 1 (1-2), 2 (2-3), 3 (3-4), 4 (4-1).
  int e1 = 1, e2 = 4;
  // With corner 1 lowest and y[2] <= y[4], these tests pick the two edges that the line y = 0.5
  // cuts, provided the y range straddles 0.5, as candidate has checked for tryquad. Heights 0.2,
  // 0.4, 0.8, 0.6 for corners 1 to 4 give edges 2 and 4.
  if (y[3] < 0.5) {
    e1 = 3;
    e2 = 4;
  } else if (y[4] < 0.5) {
    e1 = 2;
    e2 = 3;
  } else if (y[2] < 0.5) {
    e1 = 2;
    e2 = 4;
  }
  auto ends = [](int e) { return std::pair<int, int>{e, e % 4 + 1}; };
  double xl = cross(ends(e1).first, ends(e1).second), xr = cross(ends(e2).first, ends(e2).second);
  int el = e1, er = e2;
  if (xl > xr) {
    // A crossover within round-off counts as one point; a real one exchanges the edges along with
    // their x values, so that el and er still name the edges xl and xr came from.
    if (xl - xr <= 1.110223e-16 * std::max(std::fabs(xl), std::fabs(xr))) {
      xl = xr = 0.5 * (xl + xr);
    } else {
      std::swap(xl, xr);
      std::swap(el, er);
    }
  }
  if (xl > 0.5 || xr < 0.5) return false;
  // Places a crossing in the unit square where corners 1, 2, 3, 4 sit at (s, t) = (0,0), (0,1),
  // (1,1), (1,0).
  auto unit = [&](int e, double& s, double& t) {
    const auto [a, b] = ends(e);
    const double dy = y[b] - y[a];
    const bool flat = std::fabs(dy) <= tiny;
    switch (e) {
      case 1: s = 0.0; t = flat ? 0.0 : (0.5 - y[1]) / (y[2] - y[1]); break;
      case 2: s = flat ? 0.0 : (0.5 - y[2]) / (y[3] - y[2]); t = 1.0; break;
      case 3: s = 1.0; t = flat ? 0.0 : (y[4] - 0.5) / (y[4] - y[3]); break;
      default: s = flat ? 0.0 : (y[1] - 0.5) / (y[1] - y[4]); t = 0.0; break;
    }
  };
  double sl = 0.0, tl = 0.0, sr = 0.0, tr = 0.0;
  unit(el, sl, tl);
  unit(er, sr, tr);
  // The nearer crossing weighs more: xl = 0.4 and xr = 0.8 give the left one 0.75. Crossings that
  // coincide share equally.
  const double w = xr - xl > tiny ? (xr - 0.5) / (xr - xl) : 0.5;
  const double s = w * sl + (1.0 - w) * sr, t = w * tl + (1.0 - w) * tr;
  // Bilinear blend of the corner depths. A square from (0,0) to (1,1) with depths 1, 2, 3, 4 round
  // it gets s = t = 0.5 and so depth 2.5.
  depth = (1.0 - t) * ((1.0 - s) * z[1] + s * z[4]) + t * ((1.0 - s) * z[2] + s * z[3]);
  return true;
}

void zcfacet(const double x[4], const double y[4], const double z[4], Zrange& r) {
  double d = 0.0;
  if (!quadcentredepth(x, y, z, d)) return;
  r.lo = std::min(r.lo, d);
  if (!(d > farmark)) r.hi = std::max(r.hi, d);
}

double zrpartfmask(Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps,
                   hxint facestride) {
  const hxint I = idxtab.nred[0], J = idxtab.nred[1];
  Zrange r;
  presentfaces([&](int d, const hxint* rr, const hxint*, const hxint*) {
    const hxint i = rr[0], j = rr[1], k = rr[2];
    const hxint bit = facebit(d, i, j, k);
    if (bfget1(facemaps + d * facestride, bit) != 0) return;
    // a and c are the two directions in the face; q steps through (0,0), (1,0), (1,1), (0,1) along
    // them, which is the round-the-face order the interpolation needs.
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    double px[4], py[4], pz[4];
    for (int q = 0; q < 4; ++q) {
      hxint p[3] = {i, j, k};
      p[a] += (q == 1 || q == 2) ? 1 : 0;
      p[c] += q >= 2 ? 1 : 0;
      // The arrays hold one value per reduced position, numbered from 1 with i fastest, so the
      // strides are the reduced counts, not the grid's full sizes.
      const hxint at = p[0] + I * ((p[1] - 1) + J * (p[2] - 1));
      px[q] = x(at);
      py[q] = y(at);
      pz[q] = z(at);
    }
    tryquad(px, py, pz, nullptr, unset, r);
  });
  return r.empty() ? -unset : std::min(farmark, 0.5 * (r.lo + r.hi));
}

void zrpartfaces2(const Partgrid& g, Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps,
                  hxint facestride, const double ref[3], double zoom, Zrange& r) {
  const hxint s = std::max<hxint>(g.step, 1);
  const double t = tolerance(0.7, zoom);
  presentfaces([&](int d, const hxint* rr, const hxint* lo, const hxint* hi) {
    const hxint i = rr[0], j = rr[1], k = rr[2];
    const hxint bit = facebit(d, i, j, k);
    if (bfget1(facemaps + d * facestride, bit) != 0) return;
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    // Only whole steps are taken: bounds 1 and 5 with step 2 give cells starting at 1 and 3.
    for (hxint u = lo[a]; u + s <= hi[a]; u += s)
      for (hxint v = lo[c]; v + s <= hi[c]; v += s) {
        double px[4], py[4], pz[4];
        static constexpr int du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
        for (int q = 0; q < 4; ++q) {
          hxint p[3];
          p[d] = lo[d];
          p[a] = u + s * du[q];
          p[c] = v + s * dv[q];
          const hxint at = p[0] + g.n1 * ((p[1] - 1) + g.n2 * (p[2] - 1));
          px[q] = x(at);
          py[q] = y(at);
          pz[q] = z(at);
        }
        tryquad(px, py, pz, ref, t, r);
      }
  });
}

void zrmesh(const Shownnodes& s, const Projpts& p, const double ref[3], double zoom, Zrange& r) {
  if (s.rec6 == nullptr) return;
  const double t = tolerance(0.7, zoom);
  for (hxint k = 0; k < s.end2; ++k) {
    const std::int64_t* rec = s.rec6 + 6 * k;
    if (!matshown(rec6mat(rec[4])) || !partshown(rec6part(rec[4]))) continue;
    double px[4], py[4], pz[4];
    bool all = true;
    // The loop stops at the first node without a projected point, and the whole record is then
    // skipped.
    for (int q = 0; q < 4 && all; ++q) all = p.at(rec[q], px[q], py[q], pz[q]);
    if (all) tryquad(px, py, pz, ref, t, r);
  }
}

void zrsurfaces(const double ref[3], double zoom, double angle, Zrange& r) {
  const double t = tolerance(0.5, zoom);
  for (hxint n = 1; n <= nsurf; ++n) {
    if (srftype(n) < 1 || srfentryword(n, srfword::display) != 1 ||
        srfentryword(n, srfword::offset) < 0)
      continue;
    double lo[3], hi[3];
    if (!srfstoredbox(n, lo, hi)) continue;
    double bx[8], by[8], bz[8];
    for (int c = 0; c < 8; ++c)
      projpoint(bx[c], by[c], bz[c], (c & 1) != 0 ? hi[0] : lo[0], (c & 2) != 0 ? hi[1] : lo[1],
                (c & 4) != 0 ? hi[2] : lo[2], angle, zoom);
    // The projected corners of the stored box decide first, so a surface far from the centre is
    // dropped before its picture is fetched and its points projected.
    if (!candidate(bx, by, bz, 8, ref, t)) continue;
    Srfpic pic;
    if (!srfpicture(n, pic)) continue;
    const hxint np = static_cast<hxint>(pic.x.size());
    std::vector<double> px(np), py(np), pz(np);
    // Points are projected once and shared, as the quads refer to them by index from 0.
    for (hxint q = 0; q < np; ++q) projpoint(px[q], py[q], pz[q], pic.x[q], pic.y[q], pic.z[q], angle, zoom);
    for (const auto& quad : pic.quads) {
      double qx[4], qy[4], qz[4];
      for (int c = 0; c < 4; ++c) {
        qx[c] = px[quad[c]];
        qy[c] = py[quad[c]];
        qz[c] = pz[quad[c]];
      }
      tryquad(qx, qy, qz, ref, t, r);
    }
  }
}

}  // namespace hx
