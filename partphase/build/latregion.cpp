// Where a lattice's region lies on its surface: see latregion.h.
#include "partphase/build/latregion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/vecops.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/projcurve.h"

namespace hx {

namespace {

using Planepts = std::vector<std::array<double, 2>>;

// The turns of a closed polyline of the plane (its last point repeating
// its first) round the origin; on is set when it passes within tol of it.
hxint turnsround(const Planepts& q, double tol, bool& on) {
  on = false;
  hxint wind = 0;
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const auto& a = q[i];
    const auto& b = q[i + 1];
    const double dx = b[0] - a[0], dy = b[1] - a[1], len2 = dx * dx + dy * dy;
    const double t = len2 > 0.0 ? std::clamp(-(a[0] * dx + a[1] * dy) / len2, 0.0, 1.0) : 0.0;
    if (!(std::hypot(a[0] + t * dx, a[1] + t * dy) > tol)) {
      on = true;
      return 0;
    }
    const double side = a[0] * b[1] - b[0] * a[1];  // > 0: the origin left of a -> b
    if (a[1] <= 0.0) {
      if (b[1] > 0.0 && side > 0.0) ++wind;
    } else if (b[1] <= 0.0 && side < 0.0) {
      --wind;
    }
  }
  return wind;
}

// A cylinder's axis (a point and its unit direction) and radius; ok false
// when its entry gives no axis or no radius.
struct Cylaxis {
  Vec3 origin, axis;
  double radius = 0.0;
  bool ok = false;
};

Cylaxis cylaxis(hxint surface) {
  Cylaxis c;
  if (srftype(surface) != stype::cylinder) return c;
  const Srfentry e = srfentryof(surface);
  const Vec3 a{e.p[3], e.p[4], e.p[5]};
  c.origin = e.origin();
  c.radius = std::fabs(e.p[6]);
  c.ok = norm(a) > 0.0 && c.radius > 0.0 && std::isfinite(c.radius);
  if (c.ok) c.axis = unit(a);
  return c;
}

// Where b lies on the surface: its foot, or b itself where it has none.
Vec3 footof(const Vec3& b, hxint surface) {
  Vec3 f, nb;
  srfprojnorm(b, surface, f, nb);
  return norm(nb) > 0.0 ? f : b;
}

// The boundary's feet unrolled from the cylinder onto the plane of its arc
// round the axis and its height along it: the angle measured from the
// radial direction e1, turned on from point to point by less than half a
// turn each, times the radius, and the height above the height h0; closed
// by the first point again. turns: the whole turns the closed boundary
// makes round the axis. False where a foot lies on the axis.
bool unrolled(const LatticeParams& p, const Cylaxis& c, Vec3 e1, double h0, Planepts& q, hxint& turns) {
  const Vec3 e2 = cross(c.axis, e1);
  q.clear();
  q.reserve(p.boundary.size() + 1);
  double angle = 0.0, prev = 0.0;
  bool first = true;
  const auto add = [&](const Vec3& b) {
    const Vec3 d = footof(b, p.surface) - c.origin;
    const double h = dot(d, c.axis);
    const Vec3 w = d - h * c.axis;
    if (!(norm(w) > 0.0)) return false;
    const double th = std::atan2(dot(w, e2), dot(w, e1));
    if (first) {
      angle = th;
    } else {
      double step = th - prev;
      if (step > std::numbers::pi) step -= 2.0 * std::numbers::pi;
      if (step <= -std::numbers::pi) step += 2.0 * std::numbers::pi;
      angle += step;
    }
    first = false;
    prev = th;
    q.push_back({c.radius * angle, h - h0});
    return true;
  };
  for (const Vec3& b : p.boundary)
    if (!add(b)) return false;
  if (p.boundary.empty() || !add(p.boundary.front())) return false;
  const double start = q.front()[0] / c.radius, end = q.back()[0] / c.radius;
  turns = std::lround((end - start) / (2.0 * std::numbers::pi));
  return true;
}

// The radial unit direction of point x about the axis; false on the axis.
bool radial(const Cylaxis& c, const Vec3& x, Vec3& e1) {
  const Vec3 d = x - c.origin;
  const Vec3 w = d - dot(d, c.axis) * c.axis;
  if (!(norm(w) > 0.0)) return false;
  e1 = unit(w);
  return true;
}

// On a cylinder: the boundary unrolled from the centre's foot o, the
// centre standing at every whole turn of the arc from it; taken as given
// where the boundary winds round the axis (refused by its own test) or runs
// over too many turns for its copies to be tried.
bool cylcentrewithin(const LatticeParams& p, const Cylaxis& c, const Vec3& o, double reach) {
  Vec3 e1;
  if (!radial(c, o, e1)) return true;
  Planepts q;
  hxint turns = 0;
  if (!unrolled(p, c, e1, dot(o - c.origin, c.axis), q, turns) || turns != 0) return true;
  double lo = q.front()[0], hi = lo;
  for (const auto& x : q) {
    lo = std::min(lo, x[0]);
    hi = std::max(hi, x[0]);
  }
  const double round = 2.0 * std::numbers::pi * c.radius;
  const double first = std::floor(lo / round), last = std::ceil(hi / round);
  if (!(last - first <= 16.0)) return true;
  const double tol = 1e-12 * reach;
  for (double m = first; m <= last; m += 1.0) {
    Planepts s = q;
    for (auto& x : s) x[0] -= m * round;
    bool on = false;
    const hxint wind = turnsround(s, tol, on);
    if (on) return false;
    if (wind != 0) return true;
  }
  return false;
}

}  // namespace

// A plane's points are taken to the plane; a sphere's to the plane that
// touches it at the centre, seen from the point opposite (the region is the
// side of the boundary that holds the centre, not that point); a
// cylinder's unrolled from the centre.
bool centrewithin(const LatticeParams& p, double reach) {
  const hxint kind = srftype(p.surface);
  if (kind != stype::plane && kind != stype::sphere && kind != stype::cylinder) return true;
  Vec3 o, nc;
  srfprojnorm(p.centre, p.surface, o, nc);
  if (!(norm(nc) > 0.0)) return true;  // said by the generator
  if (kind == stype::cylinder) {
    const Cylaxis c = cylaxis(p.surface);
    return !c.ok || cylcentrewithin(p, c, o, reach);
  }
  nc = unit(nc);
  const Vec3 axis = std::fabs(nc.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = unit(cross(nc, axis)), v = cross(nc, u);
  Vec3 sc;
  double sr = 0.0;
  if (kind == stype::sphere) {
    const Srfentry e = srfentryof(p.surface);
    sc = e.origin();
    sr = std::fabs(e.p[3]);
    // A sphere placed otherwise than its entry says is taken as given.
    if (!(sr > 0.0) || !(std::fabs(norm(o - sc) - sr) <= 1e-6 * sr)) return true;
    nc = unit(o - sc);
  }
  Planepts q;
  q.reserve(p.boundary.size() + 1);
  for (const Vec3& b : p.boundary) {
    Vec3 f, nb;
    srfprojnorm(b, p.surface, f, nb);
    double k = 1.0;
    if (kind == stype::sphere) {
      // The point opposite the centre goes to infinity: a boundary through
      // it is taken as given.
      const double h = dot(f - sc, nc) + sr;
      if (!(h > 1e-9 * sr)) return true;
      k = 2.0 * sr / h;
    }
    q.push_back({k * dot(f - o, u), k * dot(f - o, v)});
  }
  q.push_back(q.front());
  // Nearer a segment than this, the centre lies on the boundary.
  bool on = false;
  const hxint wind = turnsround(q, 1e-12 * reach, on);
  return !on && wind != 0;
}

bool windsroundcylinder(const LatticeParams& p) {
  const Cylaxis c = cylaxis(p.surface);
  Vec3 e1;
  if (!c.ok || p.boundary.empty() || !radial(c, footof(p.boundary.front(), p.surface), e1)) return false;
  Planepts q;
  hxint turns = 0;
  return unrolled(p, c, e1, 0.0, q, turns) && turns != 0;
}

Latspan latspan(const LatticeParams& p) {
  Latspan s;
  const Cylaxis c = cylaxis(p.surface);
  if (!c.ok || p.boundary.empty()) return s;
  s.origin = c.origin;
  s.axis = c.axis;
  s.lo = s.hi = dot(footof(p.boundary.front(), p.surface) - c.origin, c.axis);
  for (const Vec3& b : p.boundary) {
    const double h = dot(footof(b, p.surface) - c.origin, c.axis);
    s.lo = std::fmin(s.lo, h);
    s.hi = std::fmax(s.hi, h);
  }
  // The rounding of a node that lies on the boundary's highest or lowest
  // point keeps it within.
  const double margin = 1e-9 * (s.hi - s.lo) + 1e-9 * std::fabs(p.edge);
  s.lo -= margin;
  s.hi += margin;
  s.bounded = std::isfinite(s.lo) && std::isfinite(s.hi);
  return s;
}

bool Latspan::beyond(const Vec3& q) const {
  if (!bounded) return false;
  const double h = dot(q - origin, axis);
  return !(h >= lo && h <= hi);
}

}  // namespace hx
