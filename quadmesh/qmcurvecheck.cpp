// The check of a region's boundary curves for coincident points: see
// qmcurvecheck.h.
#include "quadmesh/qmcurvecheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "core/vecops.h"
#include "input/message.h"
#include "quadmesh/cut/cutline.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The points of one curve in cells of the tolerance; a coincident pair lies
// in neighbouring cells. Returns the first pair (a < b) within tol, or
// (-1, -1).
std::pair<hxint, hxint> coincident(const std::vector<Vec3>& p, Vec3 lo, double tol) {
  const auto cell = [&](double c, double o) {
    return static_cast<std::int64_t>(std::floor((c - o) / tol));
  };
  // 21 bits a side: cells further apart than that are never neighbours
  // unless they wrap, and a wrapped neighbour is only compared, never
  // trusted.
  const auto key = [](std::int64_t i, std::int64_t j, std::int64_t k) {
    const auto w = [](std::int64_t a) { return static_cast<std::uint64_t>(a) & 0x1fffffu; };
    return w(i) << 42 | w(j) << 21 | w(k);
  };
  std::unordered_map<std::uint64_t, std::vector<hxint>> cells;
  std::pair<hxint, hxint> found{-1, -1};
  for (hxint b = 0; b < static_cast<hxint>(p.size()); ++b) {
    const Vec3 q = p[at(b)];
    const std::int64_t i = cell(q.x, lo.x), j = cell(q.y, lo.y), k = cell(q.z, lo.z);
    for (std::int64_t a0 = i - 1; a0 <= i + 1; ++a0)
      for (std::int64_t b0 = j - 1; b0 <= j + 1; ++b0)
        for (std::int64_t c0 = k - 1; c0 <= k + 1; ++c0) {
          const auto it = cells.find(key(a0, b0, c0));
          if (it == cells.end()) continue;
          for (const hxint a : it->second)
            if (norm(p[at(a)] - q) <= tol && (found.first < 0 || std::make_pair(a, b) < found)) found = {a, b};
        }
    if (found.first >= 0) return found;
    cells[key(i, j, k)].push_back(b);
  }
  return found;
}


// A piece of a closed curve's image on the surface: its curve, the curve's
// segment it lies on, its ends and its box along the sweep axis.
struct Seg {
  std::size_t curve = 0;
  hxint k = 0;
  Vec3 a, b;
  double lo = 0.0, hi = 0.0;
};

double along(Vec3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The distance of two pieces as the surface between them sees it: both
// projected onto the tangent plane at the foot of the shorter one's
// midpoint, so that the sag of each chord below a curved surface does not
// part two images that meet there.
double surfdist(const Qmpsurflist& list, const Seg& x, const Seg& y) {
  const Seg& s = norm2(x.b - x.a) <= norm2(y.b - y.a) ? x : y;
  Vec3 o = 0.5 * (s.a + s.b);
  hxint which = 0;
  Qmfoot f;
  if (!psurfnearest(list, o, which, f) || !(norm2(f.n) > 0.0))
    return segdist(x.a.x, x.a.y, x.a.z, x.b.x, x.b.y, x.b.z, y.a.x, y.a.y, y.a.z, y.b.x, y.b.y, y.b.z);
  const Vec3 n = unit(f.n);
  const auto flat = [&](Vec3 p) { return p - dot(p - o, n) * n; };
  const Vec3 xa = flat(x.a), xb = flat(x.b), ya = flat(y.a), yb = flat(y.b);
  return segdist(xa.x, xa.y, xa.z, xb.x, xb.y, xb.z, ya.x, ya.y, ya.z, yb.x, yb.y, yb.z);
}

// The first two pieces of the closed curves' images (kinds 0 and 2, and
// the outline of any kind, which the cut closes) that
// come within tol of each other on the surface, but for pieces of one
// segment and for the parts of neighbouring segments of a curve within a
// hundred times tol of the point they share; swept along the longest side of the box. False when there are
// none. Each curve's image is its laid chords split as the cut splits the
// outline (cutlinerefine); a curve whose image would grow past the cut's
// own bound is taken as its chords.
bool crossing(const Qmpsurflist& list, const std::vector<Qmcurve>& curves, const std::vector<std::vector<Vec3>>& laid,
              Vec3 lo, Vec3 hi, double tol, Seg& s1, Seg& s2, hxint& corner) {
  const Vec3 ext = hi - lo;
  const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : ext.y >= ext.z ? 1 : 2;
  // Chords that pass within this of each other in space are looked at on
  // the surface: the cut's refinement leaves each within about tol of it.
  const double reach = 3.0 * tol;
  std::vector<Seg> segs;
  std::vector<Vec3> line;
  std::vector<hxint> from;
  for (std::size_t c = 0; c < laid.size(); ++c) {
    const hxint n = static_cast<hxint>(laid[c].size());
    // The cut closes the outline whatever its kind.
    if ((c > 0 && curves[c].kind == 1) || n < 3) continue;
    if (!cutlinerefine(list, laid[c], tol, at(64 * n + 10000), line, &from)) {
      line = laid[c];
      from.resize(line.size());
      std::iota(from.begin(), from.end(), hxint{0});
    }
    const std::size_t m = line.size();
    for (std::size_t i = 0; i < m; ++i) {
      Seg g;
      g.curve = c, g.k = from[i], g.a = line[i], g.b = line[(i + 1) % m];
      g.lo = std::min(along(g.a, axis), along(g.b, axis)) - reach;
      g.hi = std::max(along(g.a, axis), along(g.b, axis)) + reach;
      segs.push_back(g);
    }
  }
  std::sort(segs.begin(), segs.end(), [](const Seg& x, const Seg& y) { return x.lo < y.lo; });
  // Neighbouring segments come within tol of each other about the point
  // they share, as far out as tol over the corner's angle; beyond spread of
  // it they run back along each other (a corner sharper than about half a
  // degree, narrower than the cut can follow).
  const double spread = 100.0 * tol;
  const auto sharedpoint = [&](const Seg& x, const Seg& y, hxint& k) {
    if (x.curve != y.curve) return false;
    const hxint n = static_cast<hxint>(laid[x.curve].size());
    if ((x.k + 1) % n == y.k)
      k = y.k;
    else if ((y.k + 1) % n == x.k)
      k = x.k;
    else
      return false;
    return true;
  };
  // The part of piece g beyond spread of p: false when all of it lies
  // within.
  const auto beyond = [&](const Seg& g, Vec3 p, Seg& out) {
    out = g;
    const bool ain = norm(g.a - p) < spread, bin = norm(g.b - p) < spread;
    if (ain && bin) return false;
    if (!ain && !bin) return true;
    const Vec3 o = ain ? g.b : g.a, d = (ain ? g.a : g.b) - o, w = o - p;
    const double dd = norm2(d), wd = dot(w, d);
    const double t = (-wd - std::sqrt(std::max(0.0, wd * wd - dd * (norm2(w) - spread * spread)))) / dd;
    out.a = o, out.b = o + std::clamp(t, 0.0, 1.0) * d;
    return true;
  };
  const auto apart = [&](double a1, double b1, double a2, double b2) {
    return std::min(a1, b1) - reach > std::max(a2, b2) || std::min(a2, b2) - reach > std::max(a1, b1);
  };
  bool found = false;
  for (std::size_t i = 0; i < segs.size(); ++i)
    for (std::size_t j = i + 1; j < segs.size() && segs[j].lo <= segs[i].hi; ++j) {
      const Seg &x = segs[i], &y = segs[j];
      if (x.curve == y.curve && x.k == y.k) continue;
      Seg cx = x, cy = y;
      hxint shared = -1;
      const bool neighbours = sharedpoint(x, y, shared);
      if (neighbours) {
        const Vec3 p = laid[x.curve][at(shared)];
        if (!(beyond(x, p, cx) && beyond(y, p, cy))) continue;
      }
      if (apart(x.a.x, x.b.x, y.a.x, y.b.x) || apart(x.a.y, x.b.y, y.a.y, y.b.y) ||
          apart(x.a.z, x.b.z, y.a.z, y.b.z))
        continue;
      if (segdist(x.a.x, x.a.y, x.a.z, x.b.x, x.b.y, x.b.z, y.a.x, y.a.y, y.a.z, y.b.x, y.b.y, y.b.z) > reach) continue;
      if (surfdist(list, cx, cy) > tol) continue;
      // The first pair in the curves' own order is the one reported.
      const bool xfirst = x.curve < y.curve || (x.curve == y.curve && x.k < y.k);
      const Seg &f1 = xfirst ? x : y, &f2 = xfirst ? y : x;
      if (!found || std::make_pair(f1.curve, f1.k) < std::make_pair(s1.curve, s1.k) ||
          (f1.curve == s1.curve && f1.k == s1.k && std::make_pair(f2.curve, f2.k) < std::make_pair(s2.curve, s2.k)))
        s1 = f1, s2 = f2, corner = neighbours ? shared : -1, found = true;
    }
  return found;
}

}  // namespace

bool qmcurvesdistinct(const Qmpsurflist& list, const std::vector<Qmcurve>& curves) {
  std::vector<std::vector<Vec3>> laid(curves.size());
  std::vector<double> off;  // each point's distance from where it was laid
  Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  char line[320];
  // The extent of the curves as given: a point far out makes the surface
  // the mesher builds for them too coarse to lay the others on.
  Vec3 glo = lo, ghi = hi;
  for (const Qmcurve& c : curves)
    for (const Vec3& p : c.pts) {
      glo = {std::min(glo.x, p.x), std::min(glo.y, p.y), std::min(glo.z, p.z)};
      ghi = {std::max(ghi.x, p.x), std::max(ghi.y, p.y), std::max(ghi.z, p.z)};
    }
  // The messages name points and lengths in space, not in the region's
  // frame.
  const Qmframe& frame = qmregion.frame;
  for (std::size_t c = 0; c < curves.size(); ++c)
    for (const Vec3& given : curves[c].pts) {
      Vec3 p = given;
      hxint which = 0;
      Qmfoot f;
      if (!psurfnearest(list, p, which, f) && !list.empty()) {
        const Vec3 w = frame.world(given);
        std::snprintf(line, sizeof line,
                      " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's region cannot be"
                      " put on its surface (the curves span %.3g)",
                      w.x, w.y, w.z, static_cast<long long>(c + 1), frame.scale * norm(ghi - glo));
        putmsgtext(line);
        return false;
      }
      laid[c].push_back(p);
      off.push_back(norm(p - given));
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  const double diag = norm(hi - lo);
  // All in one place, or no place: the cut says so and cuts nothing.
  if (!(diag > 0.0) || !std::isfinite(diag)) return true;
  // A point farther off the surface than the laid curves are wide lands
  // where it makes the curves meaningless (on a curved surface where they
  // may cross unseen).
  std::size_t q = 0;
  for (std::size_t c = 0; c < curves.size(); ++c)
    for (const Vec3& given : curves[c].pts)
      if (off[q++] > diag) {
        const Vec3 w = frame.world(given);
        // A point on the program surface lies beyond the polygons laid
        // under the outline, and a later curve's point there outside the
        // outline.
        Vec3 foot{}, m{};
        if (!list.empty() && list.front().id >= 1) qmsrfprojnorm(given, list.front().id, foot, m);
        const bool beyond = norm2(m) > 0.0 && norm(foot - given) <= 1e-6 * diag;
        const char* text = !beyond ? " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's"
                                     " region lies %.3g off its surface, farther than the region is wide"
                           : c == 0 ? " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's"
                                      " region lies %.3g beyond the polygons laid under it"
                                    : " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's"
                                      " region lies outside its outline, %.3g beyond the polygons laid under it";
        std::snprintf(line, sizeof line, text, w.x, w.y, w.z, static_cast<long long>(c + 1), frame.scale * off[q - 1]);
        putmsgtext(line);
        return false;
      }
  const double tol = 1e-4 * diag;
  for (std::size_t c = 0; c < laid.size(); ++c) {
    const auto [a, b] = coincident(laid[c], lo, tol);
    if (a < 0) continue;
    const Vec3 q = frame.world(curves[c].pts[at(b)]);
    std::snprintf(line, sizeof line,
                  " error - two points of boundary curve %lld of the quad mesher's region coincide at %.6g, %.6g, %.6g"
                  " (they lie within %.3g, the cut's tolerance)",
                  static_cast<long long>(c + 1), q.x, q.y, q.z, frame.scale * tol);
    putmsgtext(line);
    return false;
  }
  // An outline of two points runs back along itself: it bounds no region,
  // and the cut that lays it on the surface wants three points or more.
  if (!curves.empty() && curves[0].kind != 1 && curves[0].pts.size() == 2) {
    const Vec3 q = frame.world(curves[0].pts[0]);
    std::snprintf(line, sizeof line,
                  " error - boundary curve 1 of the quad mesher's region crosses or touches itself after its"
                  " point %.6g, %.6g, %.6g",
                  q.x, q.y, q.z);
    putmsgtext(line);
    return false;
  }
  // Two segments that meet away from a shared point: a curve that crosses
  // or touches itself or another one bounds no region. Two sides of one
  // corner that come that near beyond it run back along each other: the
  // corner is sharper than the cut can follow.
  Seg s1, s2;
  hxint corner = -1;
  if (crossing(list, curves, laid, lo, hi, tol, s1, s2, corner)) {
    const Vec3 q = frame.world(curves[s1.curve].pts[at(corner >= 0 ? corner : s1.k)]);
    if (corner >= 0)
      std::snprintf(line, sizeof line,
                    " error - boundary curve %lld of the quad mesher's region turns back along itself at its point"
                    " %.6g, %.6g, %.6g: its two sides there come within %.3g (the cut's tolerance) of each other,"
                    " a corner sharper than the cut can follow",
                    static_cast<long long>(s1.curve + 1), q.x, q.y, q.z, frame.scale * tol);
    else if (s1.curve == s2.curve)
      std::snprintf(line, sizeof line,
                    " error - boundary curve %lld of the quad mesher's region crosses or touches itself after its"
                    " point %.6g, %.6g, %.6g",
                    static_cast<long long>(s1.curve + 1), q.x, q.y, q.z);
    else
      std::snprintf(line, sizeof line,
                    " error - boundary curves %lld and %lld of the quad mesher's region cross or touch after the"
                    " point %.6g, %.6g, %.6g of the first",
                    static_cast<long long>(s1.curve + 1), static_cast<long long>(s2.curve + 1), q.x, q.y, q.z);
    putmsgtext(line);
    return false;
  }
  return true;
}

}  // namespace hx
