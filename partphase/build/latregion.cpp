// Where a lattice's region lies on its surface: see latregion.h.
#include "partphase/build/latregion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/projcurve.h"

namespace hx {

namespace {

using Planepts = std::vector<std::array<double, 2>>;

constexpr double turn = 2.0 * std::numbers::pi;

// The key of cell (i, j, k), each from -1 to some two million.
std::uint64_t cellkey(std::int64_t i, std::int64_t j, std::int64_t k) {
  const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v + 2) & 0x1fffff; };
  return (u(i) << 42) | (u(j) << 21) | u(k);
}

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

// Where b lies on the surface: its foot, or b itself where it has none.
Vec3 footof(const Vec3& b, hxint surface) {
  Vec3 f, nb;
  srfprojnorm(b, surface, f, nb);
  return norm(nb) > 0.0 ? f : b;
}

// An angle taken into (-pi, pi].
double wrapped(double a) {
  a = std::remainder(a, turn);
  return a <= -std::numbers::pi ? a + turn : a;
}

// Two unit vectors across the unit vector a.
void across(const Vec3& a, Vec3& e1, Vec3& e2) {
  const Vec3 c = std::fabs(a.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  e1 = unit(cross(a, c));
  e2 = cross(a, e1);
}

// The radial unit direction of x - origin across the unit axis; false on
// the axis.
bool radial(const Vec3& origin, const Vec3& axis, const Vec3& x, Vec3& e1) {
  const Vec3 d = x - origin;
  const Vec3 w = d - dot(d, axis) * axis;
  if (!(norm(w) > 0.0)) return false;
  e1 = unit(w);
  return true;
}

// The unit normal at x of the sphere or the ellipsoid of revolution of the
// chart (a sphere's is radial); false at its centre.
bool normalof(const Latchart& c, const Vec3& x, Vec3& n) {
  const Vec3 d = x - c.origin;
  const double h = dot(d, c.axis);
  const Vec3 g = (h / (c.ra * c.ra)) * c.axis + (1.0 / (c.rb * c.rb)) * (d - h * c.axis);
  if (!(norm(g) > 0.0) || !std::isfinite(norm(g))) return false;
  n = unit(g);
  return true;
}

// The profile of a surface of revolution of a 2D curve (its frame set):
// its points, their arc, the centre's arc and the end on the axis, if any,
// nearer it; false when the curve has no length or the centre no arc.
bool profileframe(Latchart& c, const Srfentry& e, const Vec3& o) {
  const Crv2dref ref = crv2dref(srfint(e.p[6]));
  if (ref.count < 2) return false;
  c.map = Latchart::Map::profile;
  const auto n = static_cast<std::size_t>(ref.count);
  c.prof.resize(2 * n);
  c.arc.assign(n, 0.0);
  double extent = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    c.prof[2 * i] = wareal(wa::c2ddef, ref.pos + 2 * static_cast<hxint>(i));
    c.prof[2 * i + 1] = wareal(wa::c2ddef, ref.pos + 2 * static_cast<hxint>(i) + 1);
    extent = std::fmax(extent, std::fmax(std::fabs(c.prof[2 * i]), std::fabs(c.prof[2 * i + 1])));
    if (i > 0)
      c.arc[i] = c.arc[i - 1] + std::hypot(c.prof[2 * i] - c.prof[2 * i - 2], c.prof[2 * i + 1] - c.prof[2 * i - 1]);
  }
  if (!(c.arc.back() > 0.0) || !std::isfinite(c.arc.back() + extent)) return false;
  // The arc of the centre: the map's zero, and what picks the pole.
  double u = 0.0;
  c.spole = -1.0;
  if (!c.image(o, u, c.sc)) return false;
  const bool atfirst = std::fabs(c.prof[0]) <= 1e-9 * extent;
  const bool atlast = std::fabs(c.prof[2 * n - 2]) <= 1e-9 * extent;
  if (atfirst || atlast) {
    const bool first = atfirst && (!atlast || c.sc <= c.arc.back() - c.sc);
    c.spole = first ? 0.0 : c.arc.back();
    // The profile meets the axis more than 30 degrees off the radial: a
    // point of the surface without a normal, as a cone's apex.
    const std::size_t a = first ? 0 : n - 1, b = first ? 1 : n - 2;
    const double dr = c.prof[2 * b] - c.prof[2 * a], dt = c.prof[2 * b + 1] - c.prof[2 * a + 1];
    c.apex = std::fabs(dt) > std::tan(std::numbers::pi / 6.0) * std::fabs(dr);
    return true;
  }
  // Unrolled as a cylinder's, the angle scaled by the centre's radius.
  const Vec3 w = (o - c.origin) - c.hc * c.axis;
  c.rc = norm(w) > 1e-9 * extent ? norm(w) : extent;
  c.pu = turn * c.rc;
  return true;
}

// The frame of the chart of surface `surface` about the centre's foot o;
// false (no map) on the other surfaces, or where the entry gives no axis,
// radius or frame.
bool chartframe(Latchart& c, hxint surface, const Vec3& o, const Vec3& first) {
  const hxint kind = srftype(surface);
  if (kind != stype::sphere && kind != stype::ellipsoid && kind != stype::cone && kind != stype::cylinder &&
      kind != stype::torus && kind != stype::rev2d)
    return false;
  const Srfentry e = srfentryof(surface);
  c.origin = e.origin();
  if (kind == stype::sphere) {
    c.ra = c.rb = std::fabs(e.p[3]);
    c.axis = Vec3{0, 0, 1};
    // A sphere placed otherwise than its entry says is taken as given.
    if (!(c.ra > 0.0) || !std::isfinite(c.ra) || !(std::fabs(norm(o - c.origin) - c.ra) <= 1e-6 * c.ra))
      return false;
  } else {
    const Vec3 a{e.p[3], e.p[4], e.p[5]};
    if (!(norm(a) > 0.0) || !std::isfinite(norm(a))) return false;
    c.axis = unit(a);
  }
  if (kind == stype::sphere || kind == stype::ellipsoid) {
    if (kind == stype::ellipsoid) {
      c.rb = e.p[6];
      c.ra = e.p[7];
      if (!(c.ra > 0.0 && c.rb > 0.0) || !std::isfinite(c.ra * c.rb)) return false;
    }
    c.map = Latchart::Map::normals;
    // The frame across the centre's normal: the images lie in its plane.
    if (!normalof(c, o, c.nc)) return false;
    across(c.nc, c.e1, c.e2);
    return true;
  }
  if (kind == stype::cone) {
    c.map = Latchart::Map::nappe;
    const double h = dot(o - c.origin, c.axis);
    if (!(h != 0.0) || !std::isfinite(h)) return false;
    c.side = h > 0.0 ? 1.0 : -1.0;
    across(c.axis, c.e1, c.e2);
    return true;
  }
  c.map = Latchart::Map::angles;
  if (!radial(c.origin, c.axis, o, c.e1) && !radial(c.origin, c.axis, first, c.e1)) return false;
  c.e2 = cross(c.axis, c.e1);
  const Vec3 d = o - c.origin;
  c.hc = dot(d, c.axis);
  if (kind == stype::rev2d) return profileframe(c, e, o);
  if (kind == stype::cylinder) {
    c.rc = std::fabs(e.p[6]);
    c.pu = turn * c.rc;
    return c.rc > 0.0 && std::isfinite(c.pu);
  }
  c.rc = e.p[6];
  c.h0 = e.p[7];
  c.rt = e.p[8];
  if (!(c.rc > 0.0 && c.rt > 0.0) || !std::isfinite(c.rc * c.rt * c.h0)) return false;
  const Vec3 w = d - c.hc * c.axis;
  c.phic = std::atan2(c.hc - c.h0, norm(w) - c.rc);
  c.pu = turn * c.rc;
  c.pv = turn * c.rt;
  return true;
}

// The cells the boundary's segments (x, y, z interleaved) pass through,
// each of an edge a tenth over the margin and sampled a tenth of a cell
// apart, so that a segment within the margin of a point is listed in a cell
// next to the point's. False when the boundary spans too many cells.
bool nearcells(Latchart& c, const std::vector<double>& pts) {
  const std::size_t n = pts.size() / 3;
  if (n == 0) return false;
  Vec3 lo{pts[0], pts[1], pts[2]}, hi = lo;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 a{pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]};
    lo = Vec3{std::fmin(lo.x, a.x), std::fmin(lo.y, a.y), std::fmin(lo.z, a.z)};
    hi = Vec3{std::fmax(hi.x, a.x), std::fmax(hi.y, a.y), std::fmax(hi.z, a.z)};
  }
  c.lo = lo;
  c.cell = 1.1 * c.margin;
  const Vec3 ext = hi - lo;
  double length = 0.0;
  for (std::size_t i = 0; i + 1 < n; ++i)
    length += norm(Vec3{pts[3 * i + 3], pts[3 * i + 4], pts[3 * i + 5]} - Vec3{pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
  // A boundary of cells past a few million is taken as given.
  if (!(10.0 * length / c.cell + static_cast<double>(n) <= 2e6)) return false;
  const double e[3] = {ext.x, ext.y, ext.z};
  for (int a = 0; a < 3; ++a) {
    const double d = std::floor(e[a] / c.cell) + 1.0;
    if (!(d < 2e6)) return false;
    c.dims[static_cast<std::size_t>(a)] = static_cast<std::int64_t>(d);
  }
  c.seg.clear();
  for (std::size_t i = 0; i < n; ++i) c.seg.push_back({pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vec3 a = c.seg[i], b = c.seg[i + 1];
    const auto steps = static_cast<std::int64_t>(std::ceil(10.0 * norm(b - a) / c.cell));
    for (std::int64_t s = 0; s <= steps; ++s) {
      const Vec3 x = a + (steps > 0 ? static_cast<double>(s) / static_cast<double>(steps) : 0.0) * (b - a);
      c.near.push_back({cellkey(static_cast<std::int64_t>(std::floor((x.x - lo.x) / c.cell)),
                                static_cast<std::int64_t>(std::floor((x.y - lo.y) / c.cell)),
                                static_cast<std::int64_t>(std::floor((x.z - lo.z) / c.cell))),
                        static_cast<std::uint32_t>(i)});
    }
  }
  std::sort(c.near.begin(), c.near.end());
  c.near.erase(std::unique(c.near.begin(), c.near.end()), c.near.end());
  return true;
}

}  // namespace

void Windpoly::build() {
  first.clear();
  segs.clear();
  if (q.size() < 2) return;
  ulo = uhi = q.front()[0];
  vlo = vhi = q.front()[1];
  for (const auto& x : q) {
    ulo = std::fmin(ulo, x[0]);
    uhi = std::fmax(uhi, x[0]);
    vlo = std::fmin(vlo, x[1]);
    vhi = std::fmax(vhi, x[1]);
  }
  const std::size_t m = q.size() - 1;
  // About two segments a strip; fewer strips where the segments run
  // across many of them, so that the table stays within some ten entries
  // a segment.
  std::size_t n = std::clamp<std::size_t>(m / 2, 1, 4096);
  const auto range = [&](std::size_t i, hxint& k0, hxint& k1) {
    const double a = std::fmin(q[i][1], q[i + 1][1]), b = std::fmax(q[i][1], q[i + 1][1]);
    const double top = static_cast<double>(n - 1);
    k0 = static_cast<hxint>(std::clamp(std::floor((a - vlo) / strip), 0.0, top));
    k1 = static_cast<hxint>(std::clamp(std::floor((b - vlo) / strip), 0.0, top));
  };
  for (;;) {
    strip = (vhi - vlo) / static_cast<double>(n);
    if (!(strip > 0.0) || !std::isfinite(strip)) {
      n = 1;
      strip = 1.0;
    }
    std::size_t total = 0;
    for (std::size_t i = 0; i < m; ++i) {
      hxint k0 = 0, k1 = 0;
      range(i, k0, k1);
      total += static_cast<std::size_t>(k1 - k0 + 1);
    }
    if (n == 1 || total <= 10 * m + 64) break;
    n /= 4;
  }
  first.assign(n + 1, 0);
  for (std::size_t i = 0; i < m; ++i) {
    hxint k0 = 0, k1 = 0;
    range(i, k0, k1);
    for (hxint k = k0; k <= k1; ++k) ++first[static_cast<std::size_t>(k) + 1];
  }
  for (std::size_t k = 0; k < n; ++k) first[k + 1] += first[k];
  segs.assign(static_cast<std::size_t>(first[n]), 0);
  std::vector<hxint> fill(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < m; ++i) {
    hxint k0 = 0, k1 = 0;
    range(i, k0, k1);
    for (hxint k = k0; k <= k1; ++k) segs[static_cast<std::size_t>(fill[static_cast<std::size_t>(k)]++)] = static_cast<hxint>(i);
  }
}

hxint Windpoly::turns(double u, double v) const {
  if (first.empty() || !(u >= ulo && u <= uhi && v >= vlo && v <= vhi)) return 0;
  const std::size_t n = first.size() - 1;
  const auto k = static_cast<std::size_t>(std::clamp(std::floor((v - vlo) / strip), 0.0, static_cast<double>(n - 1)));
  hxint wind = 0;
  for (hxint s = first[k]; s < first[k + 1]; ++s) {
    const auto& a = q[static_cast<std::size_t>(segs[static_cast<std::size_t>(s)])];
    const auto& b = q[static_cast<std::size_t>(segs[static_cast<std::size_t>(s)]) + 1];
    const double side = (a[0] - u) * (b[1] - v) - (b[0] - u) * (a[1] - v);  // > 0: (u, v) left of a -> b
    if (a[1] <= v) {
      if (b[1] > v && side > 0.0) ++wind;
    } else if (b[1] <= v && side < 0.0) {
      --wind;
    }
  }
  return wind;
}

bool Latchart::image(const Vec3& x, double& u, double& v, bool whole) const {
  const Vec3 d = x - origin;
  switch (map) {
    case Map::none: return false;
    case Map::normals: {
      Vec3 n;
      if (!normalof(*this, x, n)) return false;
      const double c = dot(n, nc);
      // The point whose normal is opposite the centre's goes to infinity.
      // A lattice's point is mapped on the half that faces the centre
      // alone: past it the lattice's lines meet the surface again.
      if (!(c > (whole ? -1.0 + 1e-9 : 0.0))) return false;
      u = 2.0 * dot(n, e1) / (1.0 + c);
      v = 2.0 * dot(n, e2) / (1.0 + c);
      return true;
    }
    case Map::nappe: {
      if (!(dot(d, axis) * side > 0.0)) return false;
      u = dot(d, e1);
      v = dot(d, e2);
      return std::isfinite(u) && std::isfinite(v);
    }
    case Map::profile: {
      // A point on the axis (a pole of the profile) is taken a hair off it,
      // where the profile's projection finds it.
      Vec3 f = d, nrm;
      if (!(norm(d - dot(d, axis) * axis) > 0.0)) f = d + (1e-9 * (norm(d) + arc.back())) * e1;
      hxint sd = 1, seg = 1;
      double t = 0.0;
      if (revproject(f, axis, Realarr(prof.data()), static_cast<hxint>(arc.size()), nrm, sd, seg, t) > 0) return false;
      const auto k = static_cast<std::size_t>(std::clamp<hxint>(seg, 1, static_cast<hxint>(arc.size()) - 1));
      const double s = arc[k - 1] + t * (arc[k] - arc[k - 1]);
      // The angle of the point's foot: its profile or the mirror of it.
      Vec3 w = f - dot(f, axis) * axis;
      if (!(norm(w) > 0.0)) w = d - dot(d, axis) * axis;
      const double th = std::atan2(dot(w, e2), dot(w, e1));
      if (spole >= 0.0) {
        u = std::fabs(s - spole) * std::cos(th);
        v = std::fabs(s - spole) * std::sin(th);
      } else if (pu > 0.0) {
        u = rc * th;
        v = s - sc;
      } else {
        // The frame's own call, before the map is chosen: the arc alone.
        u = 0.0;
        v = s;
      }
      return std::isfinite(u) && std::isfinite(v);
    }
    case Map::angles: {
      const double h = dot(d, axis);
      const Vec3 w = d - h * axis;
      if (!(norm(w) > 0.0) || !std::isfinite(norm(w))) return false;
      u = rc * std::atan2(dot(w, e2), dot(w, e1));
      v = pv > 0.0 ? rt * wrapped(std::atan2(h - h0, norm(w) - rc) - phic) : h - hc;
      return true;
    }
  }
  return false;
}

namespace {

// The turns of the image w round (u, v) on the copy of it, at the periods
// pu and pv (0: none), that holds the point; 0 outside every copy.
hxint turnsof(const Windpoly& poly, double pu, double pv, double u, double v) {
  if (poly.first.empty()) return 0;
  const double du = pu > 0.0 ? pu : 1.0, dv = pv > 0.0 ? pv : 1.0;
  const double u0 = pu > 0.0 ? std::ceil((poly.ulo - u) / pu) : 0.0;
  const double u1 = pu > 0.0 ? std::floor((poly.uhi - u) / pu) : 0.0;
  const double v0 = pv > 0.0 ? std::ceil((poly.vlo - v) / pv) : 0.0;
  const double v1 = pv > 0.0 ? std::floor((poly.vhi - v) / pv) : 0.0;
  // The copies were bounded when the map was made; a point whose angles
  // lie far out is in none.
  if (!(u1 - u0 <= 32.0 && v1 - v0 <= 32.0 && std::fabs(u0) < 1e6 && std::fabs(v0) < 1e6)) return 0;
  for (double i = u0; i <= u1; i += 1.0)
    for (double j = v0; j <= v1; j += 1.0)
      if (const hxint t = poly.turns(u + i * du, v + j * dv); t != 0) return t;
  return 0;
}

// The least distance squared from (u, v) to the segments of the closed
// polyline q.
double clearance2(const Planepts& q, double u, double v) {
  double d2 = 3.16e18;
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const double ax = q[i][0] - u, ay = q[i][1] - v;
    const double dx = q[i + 1][0] - q[i][0], dy = q[i + 1][1] - q[i][1], len2 = dx * dx + dy * dy;
    const double t = len2 > 0.0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0.0;
    d2 = std::fmin(d2, (ax + t * dx) * (ax + t * dx) + (ay + t * dy) * (ay + t * dy));
  }
  return d2;
}

// The most points the image of the boundary's feet is sampled at.
constexpr double finecap = 262144.0;

// The image of the feet of the boundary's chords, each cut into pieces of
// an eighth of the edge at most (64 a chord at most, fewer over a long
// boundary, that it stay within finecap points), each point taken on from
// the one before it by less than half a turn of each angle, as the image
// of the points is; false where a point has no image (a chord through a
// cylinder's axis or past the half of a sphere that faces the centre).
bool finefeet(Latchart& c, const LatticeParams& p) {
  const std::size_t n = p.boundary.size();
  std::vector<double> pieces(n, 1.0);
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double len = norm(p.boundary[(i + 1) % n] - p.boundary[i]);
    pieces[i] = std::clamp(std::ceil(8.0 * len / std::fabs(p.edge)), 1.0, 64.0);
    if (!std::isfinite(pieces[i])) pieces[i] = 64.0;
    total += pieces[i];
  }
  const double scale = total > finecap ? finecap / total : 1.0;
  Planepts& q = c.fine.q;
  q.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 a = p.boundary[i], b = p.boundary[(i + 1) % n];
    const auto k = static_cast<std::size_t>(std::fmax(1.0, std::floor(pieces[i] * scale)));
    for (std::size_t j = 0; j < k; ++j) {
      const double t = static_cast<double>(j) / static_cast<double>(k);
      double u = 0.0, v = 0.0;
      if (!c.image(footof(a + t * (b - a), p.surface), u, v)) return false;
      if (!q.empty()) {
        if (c.pu > 0.0) u = q.back()[0] + c.pu / turn * wrapped((u - q.back()[0]) * turn / c.pu);
        if (c.pv > 0.0) v = q.back()[1] + c.pv / turn * wrapped((v - q.back()[1]) * turn / c.pv);
      }
      q.push_back({u, v});
    }
  }
  if (q.size() < 3) return false;
  // Closed where it started: the feet make no whole turn the points do not.
  const double du = c.pu > 0.0 ? q.back()[0] - q.front()[0] : 0.0, dv = c.pv > 0.0 ? q.back()[1] - q.front()[1] : 0.0;
  if ((c.pu > 0.0 && std::lround(du / c.pu) != 0) || (c.pv > 0.0 && std::lround(dv / c.pv) != 0)) return false;
  q.push_back(q.front());
  c.fine.build();
  return true;
}

}  // namespace

hxint Latchart::turnsat(double u, double v) const { return turnsof(poly, pu, pv, u, v); }

bool Latchart::outside(const Vec3& q) const {
  if (!exact) return false;
  double u = 0.0, v = 0.0;
  if (!image(q, u, v)) return true;
  if ((u - cu) * (u - cu) + (v - cv) * (v - cv) < fineinner2) return false;
  return turnsof(fine, pu, pv, u, v) == 0;
}

bool Latchart::beyond(const Vec3& q) const {
  if (!bounded) return false;
  double u = 0.0, v = 0.0;
  const bool mapped = image(q, u, v);
  // Most nodes lie well inside, nearer the centre's image than the image
  // of the boundary comes to it.
  if (mapped && (u - cu) * (u - cu) + (v - cv) * (v - cv) < inner2) return false;
  // Near the boundary its chords and their images part: the crossings
  // decide there. A point within the margin of the boundary lies in a cell
  // next to one that the boundary passes through.
  const double x[3] = {(q.x - lo.x) / cell, (q.y - lo.y) / cell, (q.z - lo.z) / cell};
  std::int64_t k[3];
  bool inbox = true;
  for (int a = 0; a < 3; ++a) {
    inbox = inbox && x[a] >= -1.0 && x[a] < static_cast<double>(dims[static_cast<std::size_t>(a)]) + 1.0;
    k[a] = inbox ? static_cast<std::int64_t>(std::floor(x[a])) : 0;
  }
  if (inbox)
    for (std::int64_t i = k[0] - 1; i <= k[0] + 1; ++i)
      for (std::int64_t j = k[1] - 1; j <= k[1] + 1; ++j)
        for (std::int64_t l = k[2] - 1; l <= k[2] + 1; ++l)
          for (auto it = std::lower_bound(near.begin(), near.end(), std::pair{cellkey(i, j, l), std::uint32_t{0}});
               it != near.end() && it->first == cellkey(i, j, l); ++it) {
            const Vec3& a = seg[it->second];
            const Vec3 d = seg[it->second + 1] - a;
            const double len2 = dot(d, d);
            const double t = len2 > 0.0 ? std::clamp(dot(q - a, d) / len2, 0.0, 1.0) : 0.0;
            if (!(norm(q - (a + t * d)) > margin)) return false;
          }
  return !mapped || turnsat(u, v) == 0;
}

Latchart latchart(const LatticeParams& p, bool feet) {
  Latchart c;
  if (p.boundary.empty()) return c;
  // About the centre's foot; the turns of a boundary round a surface are
  // counted all the same from its first point where the centre has none.
  Vec3 o, nc;
  const Vec3 first = footof(p.boundary.front(), p.surface);
  srfprojnorm(p.centre, p.surface, o, nc);
  const hxint kind = srftype(p.surface);
  if (!(norm(nc) > 0.0)) {
    if (kind != stype::cylinder && kind != stype::torus) return c;
    o = first;
  }
  if (!chartframe(c, p.surface, o, first)) {
    c.map = Latchart::Map::none;
    return c;
  }
  // The boundary's image, each point taken on from the one before it by
  // less than half a turn of each angle, closed by its first point again;
  // the whole turns it makes are what it has moved on by then.
  Planepts& q = c.poly.q;
  q.reserve(p.boundary.size() + 1);
  std::vector<double> pts;
  pts.reserve(3 * (p.boundary.size() + 1));
  double longest = 0.0;
  for (std::size_t i = 0; i <= p.boundary.size(); ++i) {
    const Vec3& b = p.boundary[i % p.boundary.size()];
    pts.insert(pts.end(), {b.x, b.y, b.z});
    if (i > 0) longest = std::fmax(longest, norm(b - p.boundary[i - 1]));
    double u = 0.0, v = 0.0;
    const Vec3 f = footof(b, p.surface);
    if (!c.image(f, u, v, true)) {
      c.unmapped = true;
      continue;
    }
    c.mapped = true;
    if (c.map == Latchart::Map::normals && !c.image(f, u, v)) c.past = true;
    if (!q.empty()) {
      if (c.pu > 0.0) u = q.back()[0] + c.pu / turn * wrapped((u - q.back()[0]) * turn / c.pu);
      if (c.pv > 0.0) v = q.back()[1] + c.pv / turn * wrapped((v - q.back()[1]) * turn / c.pv);
    }
    q.push_back({u, v});
  }
  if (c.unmapped || q.size() < 4) return c;
  if (c.pu > 0.0) c.turnsu = std::lround((q.back()[0] - q.front()[0]) / c.pu);
  if (c.pv > 0.0) c.turnsv = std::lround((q.back()[1] - q.front()[1]) / c.pv);
  if (c.turnsu != 0 || c.turnsv != 0) return c;
  q.back() = q.front();
  c.poly.build();
  // The copies of the image that a point may fall in: a boundary that
  // runs over more turns than can be tried is taken as given.
  if (!(std::isfinite(c.poly.uhi - c.poly.ulo) && std::isfinite(c.poly.vhi - c.poly.vlo))) return c;
  if (c.pu > 0.0 && !((c.poly.uhi - c.poly.ulo) / c.pu <= 16.0)) return c;
  if (c.pv > 0.0 && !((c.poly.vhi - c.poly.vlo) / c.pv <= 16.0)) return c;
  c.margin = 0.5 * std::fmax(std::fabs(p.edge), longest);
  c.bounded = std::isfinite(c.margin) && c.margin > 0.0 && !c.past && nearcells(c, pts);
  // The disc about the centre's image that the boundary's image keeps
  // clear of, when the centre lies inside (a hundredth taken off it for
  // the rounding).
  if (c.bounded && c.image(o, c.cu, c.cv) && c.turnsat(c.cu, c.cv) != 0) c.inner2 = 0.98 * clearance2(q, c.cu, c.cv);
  // The region of the feet, for the nodes that no crossing bounds: the
  // chords' feet are where the rows cross the boundary, and near a long
  // chord the points' image, and a margin about the chords, would take in
  // nodes far beyond them (on a cylinder a chord of 67 degrees lies 1.7
  // under a radius of 10, the margin half its length).
  if (feet && c.bounded && finefeet(c, p)) {
    c.exact = c.image(o, c.cu, c.cv) && turnsof(c.fine, c.pu, c.pv, c.cu, c.cv) != 0;
    if (c.exact) c.fineinner2 = 0.98 * clearance2(c.fine.q, c.cu, c.cv);
  }
  return c;
}

// A plane's points are taken to the plane; on the mapped surfaces the
// centre's foot is seen in the boundary's map.
bool centrewithin(const LatticeParams& p, double reach) {
  const hxint kind = srftype(p.surface);
  Vec3 o, nc;
  srfprojnorm(p.centre, p.surface, o, nc);
  if (!(norm(nc) > 0.0)) return true;  // said by the generator
  // Nearer a segment than this, the centre lies on the boundary: for a
  // quadrilateral lattice, nearer than twice the share of an edge within
  // which its points lie on it (a crossing there is the centre's point, the
  // centre's first edge would have no length, and its row and column would
  // meet the boundary at one point, which the centre, where the growth
  // starts, cannot be moved onto).
  double tol = std::fmax(1e-12 * reach, p.type == 2 ? 2.0 * latsnapof(p.edge, reach) : 0.0);
  Planepts q;
  if (kind == stype::plane) {
    Vec3 u, v;
    across(unit(nc), u, v);
    q.reserve(p.boundary.size() + 1);
    for (const Vec3& b : p.boundary) {
      const Vec3 f = footof(b, p.surface);
      q.push_back({dot(f - o, u), dot(f - o, v)});
    }
    q.push_back(q.front());
  } else {
    const Latchart c = latchart(p);
    // Taken as given where the boundary has no map (refused by its own
    // test when that is why).
    double u = 0.0, v = 0.0;
    if (c.poly.first.empty() || !c.image(o, u, v, true)) return true;
    // The map of the normals shrinks the distances by the radius.
    if (c.map == Latchart::Map::normals) tol /= std::fmax(c.ra, c.rb);
    const double du = c.pu > 0.0 ? c.pu : 1.0, dv = c.pv > 0.0 ? c.pv : 1.0;
    const double u0 = c.pu > 0.0 ? std::floor((c.poly.ulo - u) / c.pu) : 0.0;
    const double u1 = c.pu > 0.0 ? std::ceil((c.poly.uhi - u) / c.pu) : 0.0;
    const double v0 = c.pv > 0.0 ? std::floor((c.poly.vlo - v) / c.pv) : 0.0;
    const double v1 = c.pv > 0.0 ? std::ceil((c.poly.vhi - v) / c.pv) : 0.0;
    if (!(u1 - u0 <= 18.0 && v1 - v0 <= 18.0)) return true;
    // The centre at every whole turn of the image's copies.
    for (double i = u0; i <= u1; i += 1.0)
      for (double j = v0; j <= v1; j += 1.0) {
        Planepts s = c.poly.q;
        for (auto& x : s) {
          x[0] -= u + i * du;
          x[1] -= v + j * dv;
        }
        bool on = false;
        const hxint wind = turnsround(s, tol, on);
        if (on) return false;
        if (wind != 0) return true;
      }
    return false;
  }
  bool on = false;
  const hxint wind = turnsround(q, tol, on);
  return !on && wind != 0;
}

bool windsroundcylinder(const LatticeParams& p) {
  if (srftype(p.surface) != stype::cylinder) return false;
  const Latchart c = latchart(p);
  return c.turnsu != 0;
}

const char* latregionrefusal(const LatticeParams& p, double reach) {
  const hxint kind = srftype(p.surface);
  if (kind == stype::cylinder || kind == stype::torus || kind == stype::cone || kind == stype::sphere ||
      kind == stype::ellipsoid || kind == stype::rev2d) {
    const Latchart c = latchart(p);
    if (c.map == Latchart::Map::profile && c.spole < 0.0 && c.turnsu != 0)
      return " error - lattice boundary curve winds round the surface of revolution and bounds no region";
    if (c.map == Latchart::Map::profile && c.apex && !c.unmapped && !c.poly.first.empty() &&
        c.poly.turns(0.0, 0.0) != 0)
      return " error - lattice boundary curve winds round the apex of the surface of revolution";
    if (kind == stype::cylinder && c.turnsu != 0)
      return " error - lattice boundary curve winds round the cylinder and bounds no region";
    if (kind == stype::torus && (c.turnsu != 0 || c.turnsv != 0))
      return " error - lattice boundary curve winds round the torus and bounds no region";
    // A boundary wholly on the other nappe leaves the centre outside.
    if (kind == stype::cone && c.map == Latchart::Map::nappe && c.mapped &&
        (c.unmapped || (!c.poly.first.empty() && c.poly.turns(0.0, 0.0) != 0)))
      return " error - lattice boundary curve meets or winds round the apex of the cone";
    if (kind == stype::cone && c.map == Latchart::Map::nappe && !c.mapped)
      return " error - lattice centre must lie inside the boundary";
    if (!centrewithin(p, reach)) return " error - lattice centre must lie inside the boundary";
    if (c.map == Latchart::Map::normals && (c.unmapped || c.past))
      return " error - lattice boundary curve reaches past the half of the surface that faces the centre";
    return nullptr;
  }
  if (!centrewithin(p, reach)) return " error - lattice centre must lie inside the boundary";
  return nullptr;
}

Latspan latspan(const LatticeParams& p) {
  Latspan s;
  if (srftype(p.surface) != stype::cylinder || p.boundary.empty()) return s;
  const Srfentry e = srfentryof(p.surface);
  const Vec3 a{e.p[3], e.p[4], e.p[5]};
  if (!(norm(a) > 0.0) || !(std::fabs(e.p[6]) > 0.0) || !std::isfinite(e.p[6])) return s;
  s.origin = e.origin();
  s.axis = unit(a);
  s.lo = s.hi = dot(footof(p.boundary.front(), p.surface) - s.origin, s.axis);
  for (const Vec3& b : p.boundary) {
    const double h = dot(footof(b, p.surface) - s.origin, s.axis);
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
