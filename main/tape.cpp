// The tape curves of lattice parts: see tape.h.
#include "main/tape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/srfsrfcurve.h"
#include "geometry/facets/planepolyx.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "quadmesh/srfplaneproj.h"

namespace hx {

namespace {

// Room of the traced point lists.
constexpr hxint tracecap = 1000;

Vec3 surfacenormal(Vec3 r, hxint s) {
  Vec3 q, nrm;
  srfprojnorm(r, s, q, nrm);
  return nrm;
}

Vec3 onsurface(Vec3 r, hxint s) {
  Vec3 q, nrm;
  srfprojnorm(r, s, q, nrm);
  return q;
}

// The rounding tolerance of points near a and b: row points that lie on
// the bounding curve (the first row's ends do, and so do points carried
// along a straight piece of it) lie there only up to rounding.
double roundtol(Vec3 a, Vec3 b) { return 1e-11 * (maxabs(a) + maxabs(b)); }

bool samepoint(Vec3 a, Vec3 b) { return norm(a - b) <= roundtol(a, b); }

// The crossing x of the bounding curve nearest f on the way from f along g,
// in the plane that holds g and the normal nrm. The search starts a
// rounding tolerance behind f when a crossing at f itself is wanted
// (withf), else a tolerance ahead of it. False when the curve is not met,
// or g has no direction.
bool crossalong(Vec3 f, Vec3 g, Vec3 nrm, bool withf, const double* cp, hxint cn, Vec3& x) {
  x = f + g;
  if (samepoint(f, x)) return false;
  const Vec3 step = roundtol(f, x) * unit(g);
  hxint st = 0;
  planepolyx(withf ? f - step : f + step, unit(cross(nrm, g)), x, cp, cn, st);
  return st == 0;
}

// The direction out of the row at its end point e (the first or the last,
// inward +1 or -1): from the nearest point of the row that is not the same
// point; zero when the row is one point.
Vec3 outward(const std::vector<Vec3>& row, std::size_t e, int inward) {
  const auto n = static_cast<std::ptrdiff_t>(row.size());
  for (auto j = static_cast<std::ptrdiff_t>(e) + inward; j >= 0 && j < n; j += inward)
    if (!samepoint(row[static_cast<std::size_t>(j)], row[e]))
      return row[e] - row[static_cast<std::size_t>(j)];
  return {};
}

// True when R lies within the rounding tolerance of the bounding curve.
bool oncurve(Vec3 R, double tol, const double* cp, hxint cn) {
  for (hxint j = 1; j < cn; ++j) {
    const double* q = cp + 3 * (j - 1);
    const Vec3 a{q[0], q[1], q[2]}, b{q[3], q[4], q[5]};
    const Vec3 d = b - a;
    const double l2 = norm2(d);
    const double t = l2 > 0.0 ? std::clamp(dot(R - a, d) / l2, 0.0, 1.0) : 0.0;
    if (norm2(R - (a + t * d)) <= tol * tol) return true;
  }
  return false;
}

// Inside test of a row point R: the bounding curve is met beyond R on the
// way from P to R. A point on the bounding curve counts as inside, to
// either side of it by rounding.
bool rowinside(Vec3 P, Vec3 V, Vec3 R, const double* cp, hxint cn) {
  if (oncurve(R, roundtol(R, P), cp, cn)) return true;
  Vec3 x;
  if (!crossalong(P, R - P, V, false, cp, cn, x)) return false;
  return norm2(x - P) > norm2(R - P);
}

// The end point of a row that ends inside at f, g pointing out of the row:
// the bounding curve met from f on (f itself when it is met there, or not).
Vec3 extendto(Vec3 f, Vec3 g, hxint s, const double* cp, hxint cn) {
  Vec3 x;
  return crossalong(f, g, surfacenormal(f, s), true, cp, cn, x) ? x : f;
}

// The end point of a row that leaves the bounding curve after its inside
// point f, g pointing to the outside neighbour: the first crossing after f
// (f itself when there is none).
Vec3 cutat(Vec3 f, Vec3 g, hxint s, const double* cp, hxint cn) {
  Vec3 x;
  return crossalong(f, g, surfacenormal(f, s), false, cp, cn, x) ? x : f;
}

// The row direction at point i, made perpendicular to the normal: the
// chord between the points at arc length reach before and after i (arc
// lengths of the row in arc), one-sided at the ends. Points closer than
// that are passed over: the rows keep the old end points as inner points,
// packed as densely as the bounding curve moves from row to row, and the
// rounding noise of such close neighbours, turned into the direction,
// would shift them along the row until they fold back. False when the
// whole row is one point.
bool rowdirection(const std::vector<Vec3>& row, const std::vector<double>& arc, std::size_t i,
                  double reach, Vec3 nrm, Vec3& dir) {
  const auto before = std::upper_bound(arc.begin(), arc.end(), arc[i] - reach);
  const auto after = std::lower_bound(arc.begin(), arc.end(), arc[i] + reach);
  const std::size_t lo =
      before == arc.begin() ? 0 : static_cast<std::size_t>(before - arc.begin()) - 1;
  const std::size_t hi = std::min(row.size() - 1, static_cast<std::size_t>(after - arc.begin()));
  if (samepoint(row[lo], row[hi])) return false;
  const Vec3 d = row[hi] - row[lo];
  dir = unit(d - dot(d, nrm) * nrm);
  return norm2(dir) > 0.0;
}

// The point at arc length w along the polyline from its first point,
// carried on along the last segment when the polyline is shorter.
Vec3 alongby(const std::vector<double>& x, const std::vector<double>& y,
             const std::vector<double>& z, hxint n, double w) {
  double left = w;
  Vec3 a{x[0], y[0], z[0]};
  for (hxint j = 1; j < n; ++j) {
    const auto u = static_cast<std::size_t>(j);
    const Vec3 b{x[u], y[u], z[u]};
    const double len = norm(b - a);
    if (len >= left || j == n - 1) return len > 0.0 ? a + (left / len) * (b - a) : b;
    left -= len;
    a = b;
  }
  return a;
}

// The point halfway along the row. The inside test looks from there; a
// first row of two points (as on a plane) would otherwise look from its end
// on the bounding curve, where the crossing it stands on is found or missed
// by rounding.
Vec3 midway(const std::vector<Vec3>& row) {
  double len = 0.0;
  for (std::size_t j = 1; j < row.size(); ++j) len += norm(row[j] - row[j - 1]);
  double left = 0.5 * len;
  for (std::size_t j = 1; j < row.size(); ++j) {
    const double l = norm(row[j] - row[j - 1]);
    if (l >= left && l > 0.0) return row[j - 1] + (left / l) * (row[j] - row[j - 1]);
    left -= l;
  }
  return row.front();
}

// The lists that the tracing fills, with room for tracecap points.
struct Tracelists {
  std::vector<double> x = std::vector<double>(tracecap), y = x, z = x;
  void put(hxint j, Vec3 v) {
    const auto u = static_cast<std::size_t>(j);
    x[u] = v.x, y[u] = v.y, z[u] = v.z;
  }
};

// The next row of the sweep: every point of the row moved by w across it on
// surface s, on the side of normal x direction (side 1) or of direction x
// normal (side -1). The plane through each point across the row is the
// temporary surface t. False when the row has no direction or the surface
// cannot be traced.
bool nextrow(const std::vector<Vec3>& row, int side, hxint s, hxint t, double w, Tracelists& tl,
             std::vector<Vec3>& next) {
  next.clear();
  std::vector<double> arc(row.size(), 0.0);
  for (std::size_t i = 1; i < row.size(); ++i) arc[i] = arc[i - 1] + norm(row[i] - row[i - 1]);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Vec3 r = row[i];
    const Vec3 nrm = surfacenormal(r, s);
    Vec3 dir;
    if (!rowdirection(row, arc, i, 0.05 * w, nrm, dir)) return false;
    const Vec3 across = side > 0 ? cross(nrm, dir) : cross(dir, nrm);
    srfsetplane(t, r, dir);
    Vec3 far;
    srfplaneproj(r, nrm, across, 1.2 * w, s, far);
    hxint n = 2, st = 0;
    tl.put(0, r);
    tl.put(1, far);
    srfsrfcurve(s, t, tl.x.data(), tl.y.data(), tl.z.data(), n, tracecap, st);
    if (st == srfcurveirregular) {
      // The rough line from r to the far point stands in for the trace.
      n = 2;
      tl.put(0, r);
      tl.put(1, far);
    } else if (st != srfcurvemade) {
      return false;
    }
    next.push_back(onsurface(alongby(tl.x, tl.y, tl.z, n, w), s));
  }
  return true;
}

// Removes the temporary surface however the call ends.
struct Tempsurface {
  hxint number;
  Tempsurface() : number(nsurf + 1) { srfgrow(number); }
  ~Tempsurface() { srfdroplast(); }
  Tempsurface(const Tempsurface&) = delete;
  Tempsurface& operator=(const Tempsurface&) = delete;
};

}  // namespace

void crvstore(hxint k, std::span<const Vec3> pts, hxint& pos) {
  const hxint at = walen(wa::c3ddata);
  pos = crv3dcreate(k, pts) ? at : -1;
}

void taperow(Vec3 P, Vec3 V, hxint s, std::vector<Vec3>& row, const double* cp, hxint cn) {
  const std::size_t n = row.size();
  if (n == 0) return;
  if (n == 1) {
    // A single point has no neighbour to extend the row from: it stays
    // when it is inside.
    if (!rowinside(P, V, row[0], cp, cn)) row.clear();
    return;
  }
  const bool firstin = rowinside(P, V, row[0], cp, cn);
  const bool lastin = rowinside(P, V, row[n - 1], cp, cn);
  std::size_t v = 0;  // the first inside point, 0 when there is none
  if (!firstin) {
    for (std::size_t i = 1; i + 1 < n && v == 0; ++i)
      if (rowinside(P, V, row[i], cp, cn)) v = i;
    if (v == 0 && lastin) v = n - 1;
  }

  // The start: extended from an inside first point, else cut back to the
  // first inside point. An end point that comes out as the row's end point
  // itself is not added: such repeats would pile up where the row ends run
  // along the bounding curve, and their rounding noise would turn the
  // directions of later rows. known: a point that is inside.
  std::size_t known = 0;
  if (firstin) {
    const Vec3 x = extendto(row[0], outward(row, 0, 1), s, cp, cn);
    if (!samepoint(x, row[0])) {
      row.insert(row.begin(), x);
      known = 1;
    }
  } else if (v == 0) {
    row.clear();
    return;
  } else {
    const Vec3 x = cutat(row[v], row[v - 1] - row[v], s, cp, cn);
    const bool keep = !samepoint(x, row[v]);
    if (keep) row[v - 1] = x;
    row.erase(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(keep ? v - 1 : v));
    known = keep ? 1 : 0;
  }

  // The end likewise; the search for the last inside point stops at the
  // known one.
  const std::size_t m = row.size();
  if (lastin) {
    const Vec3 x = extendto(row[m - 1], outward(row, m - 1, -1), s, cp, cn);
    if (!samepoint(x, row[m - 1])) row.push_back(x);
    return;
  }
  std::size_t last = known;
  for (std::size_t j = m - 2; j > known; --j) {
    if (rowinside(P, V, row[j], cp, cn)) {
      last = j;
      break;
    }
  }
  const Vec3 x = cutat(row[last], row[last + 1] - row[last], s, cp, cn);
  const bool keep = !samepoint(x, row[last]);
  if (keep) row[last + 1] = x;
  row.resize(keep ? last + 2 : last + 1);
}

void tapecurves(hxint s, hxint c, Vec3 p, Vec3 n, double w, hxint k, hxint& st) {
  st = tapenocut;
  if (k < 1 || !(w > 0.0)) return;
  const std::vector<double> cp = crv3dpoints(c);
  const auto cn = static_cast<hxint>(cp.size() / 3);

  // The cut: the first crossing A of the bounding curve with the plane, and
  // the next crossing B more than 0.1 w from A. A segment lying in the
  // plane has no single crossing and is passed over.
  Vec3 a, b;
  bool havea = false, haveb = false;
  for (hxint j = 1; j < cn && !haveb; ++j) {
    const double* q = cp.data() + 3 * (j - 1);
    const Vec3 q1{q[0], q[1], q[2]}, q2{q[3], q[4], q[5]};
    const double e = dot(q1 - p, n), f = dot(q2 - p, n);
    if (e == 0.0 && f == 0.0) continue;
    if (!(e == 0.0 || f == 0.0 || (e < 0.0) != (f < 0.0))) continue;
    const double t = e / (e - f);
    const Vec3 x = (1.0 - t) * q1 + t * q2;
    if (!havea) {
      a = x;
      havea = true;
    } else if (norm(x - a) > 0.1 * w) {
      b = x;
      haveb = true;
    }
  }
  if (!haveb) return;
  st = tapenotraced;
  if (srftype(s) < 1) {
    putmsgtext(" error - surface does not exist");
    return;
  }

  const Tempsurface temp;
  srfsetplane(temp.number, p, n);
  Tracelists tl;
  hxint m = 2, tst = 0;
  tl.put(0, a);
  tl.put(1, b);
  srfsrfcurve(s, temp.number, tl.x.data(), tl.y.data(), tl.z.data(), m, tracecap, tst);
  if (tst == srfcurveirregular) {
    m = 2;
    tl.put(0, a);
    tl.put(1, b);
  } else if (tst != srfcurvemade) {
    if (tst == srfcurvenosurface) putmsgtext(" error - surface does not exist");
    return;
  }
  std::vector<Vec3> first;
  for (hxint j = 0; j < m; ++j) {
    const auto u = static_cast<std::size_t>(j);
    first.push_back({tl.x[u], tl.y[u], tl.z[u]});
  }
  hxint pos = 0;
  crvstore(k, first, pos);
  st = tapelaid;

  const Vec3 P = midway(first);
  const Vec3 V = surfacenormal(P, s);
  hxint curve = k + 1;
  std::vector<Vec3> row, next;
  for (int side : {1, -1}) {
    row = first;
    for (hxint r = 0; r < tapemaxrows; ++r) {
      if (!nextrow(row, side, s, temp.number, w, tl, next)) break;
      taperow(P, V, s, next, cp.data(), cn);
      if (next.empty()) break;
      crvstore(curve++, next, pos);
      row.swap(next);
    }
  }
}

}  // namespace hx
