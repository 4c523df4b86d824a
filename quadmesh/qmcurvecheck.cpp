// The check of a region's boundary curves for coincident points: see
// qmcurvecheck.h.
#include "quadmesh/qmcurvecheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "core/vecops.h"
#include "input/message.h"
#include "quadmesh/cut/cutline.h"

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


// A segment of a closed curve: its curve, its first point's index and its
// box along x.
struct Seg {
  std::size_t curve = 0;
  hxint k = 0;
  Vec3 a, b;
  double xlo = 0.0, xhi = 0.0;
};

// The first two segments of the closed curves (kinds 0 and 2) that come
// within tol of each other without sharing a point, swept along x; false
// when there are none. Neighbours on one curve share their point.
bool crossing(const std::vector<Qmcurve>& curves, const std::vector<std::vector<Vec3>>& laid, double tol, Seg& s1,
              Seg& s2) {
  std::vector<Seg> segs;
  for (std::size_t c = 0; c < laid.size(); ++c) {
    const hxint n = static_cast<hxint>(laid[c].size());
    if (curves[c].kind == 1 || n < 3) continue;
    for (hxint k = 0; k < n; ++k) {
      Seg g;
      g.curve = c, g.k = k, g.a = laid[c][at(k)], g.b = laid[c][at((k + 1) % n)];
      g.xlo = std::min(g.a.x, g.b.x) - tol, g.xhi = std::max(g.a.x, g.b.x) + tol;
      segs.push_back(g);
    }
  }
  std::sort(segs.begin(), segs.end(), [](const Seg& x, const Seg& y) { return x.xlo < y.xlo; });
  const auto neighbours = [&](const Seg& x, const Seg& y) {
    if (x.curve != y.curve) return false;
    const hxint n = static_cast<hxint>(laid[x.curve].size());
    return (x.k + 1) % n == y.k || (y.k + 1) % n == x.k;
  };
  for (std::size_t i = 0; i < segs.size(); ++i)
    for (std::size_t j = i + 1; j < segs.size() && segs[j].xlo <= segs[i].xhi; ++j) {
      const Seg &x = segs[i], &y = segs[j];
      if (neighbours(x, y)) continue;
      if (std::min(x.a.y, x.b.y) - tol > std::max(y.a.y, y.b.y) ||
          std::min(y.a.y, y.b.y) - tol > std::max(x.a.y, x.b.y) ||
          std::min(x.a.z, x.b.z) - tol > std::max(y.a.z, y.b.z) ||
          std::min(y.a.z, y.b.z) - tol > std::max(x.a.z, x.b.z))
        continue;
      if (segdist(x.a.x, x.a.y, x.a.z, x.b.x, x.b.y, x.b.z, y.a.x, y.a.y, y.a.z, y.b.x, y.b.y, y.b.z) > tol) continue;
      const bool xfirst = x.curve < y.curve || (x.curve == y.curve && x.k < y.k);
      s1 = xfirst ? x : y;
      s2 = xfirst ? y : x;
      return true;
    }
  return false;
}

}  // namespace

bool qmcurvesdistinct(const Qmpsurflist& list, const std::vector<Qmcurve>& curves) {
  std::vector<std::vector<Vec3>> laid(curves.size());
  std::vector<double> off;  // each point's distance from where it was laid
  Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  char line[200];
  // The extent of the curves as given: a point far out makes the surface
  // the mesher builds for them too coarse to lay the others on.
  Vec3 glo = lo, ghi = hi;
  for (const Qmcurve& c : curves)
    for (const Vec3& p : c.pts) {
      glo = {std::min(glo.x, p.x), std::min(glo.y, p.y), std::min(glo.z, p.z)};
      ghi = {std::max(ghi.x, p.x), std::max(ghi.y, p.y), std::max(ghi.z, p.z)};
    }
  for (std::size_t c = 0; c < curves.size(); ++c)
    for (const Vec3& given : curves[c].pts) {
      Vec3 p = given;
      hxint which = 0;
      Qmfoot f;
      if (!psurfnearest(list, p, which, f) && !list.empty()) {
        std::snprintf(line, sizeof line,
                      " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's region cannot be"
                      " put on its surface (the curves span %.3g)",
                      given.x, given.y, given.z, static_cast<long long>(c + 1), norm(ghi - glo));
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
        std::snprintf(line, sizeof line,
                      " error - point %.6g, %.6g, %.6g of boundary curve %lld of the quad mesher's region lies %.3g"
                      " off its surface, farther than the region is wide",
                      given.x, given.y, given.z, static_cast<long long>(c + 1), off[q - 1]);
        putmsgtext(line);
        return false;
      }
  const double tol = 1e-4 * diag;
  for (std::size_t c = 0; c < laid.size(); ++c) {
    const auto [a, b] = coincident(laid[c], lo, tol);
    if (a < 0) continue;
    const Vec3 q = curves[c].pts[at(b)];
    std::snprintf(line, sizeof line,
                  " error - two points of boundary curve %lld of the quad mesher's region coincide at %.6g, %.6g, %.6g",
                  static_cast<long long>(c + 1), q.x, q.y, q.z);
    putmsgtext(line);
    return false;
  }
  // Two segments that meet away from a shared point: a curve that crosses
  // or touches itself or another one bounds no region.
  Seg s1, s2;
  if (crossing(curves, laid, tol, s1, s2)) {
    const Vec3 q = curves[s1.curve].pts[at(s1.k)];
    if (s1.curve == s2.curve)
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
