// Curve constructions and point queries: see crvquery.h.
#include "geometry/curves/crvquery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/curves/circ3pt.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/polyproj.h"
#include "input/xform.h"

namespace hx {

namespace {

// Computes a circle, a bulge point and a point by length from plain coordinates and the stored
// polylines of 3D curves. The three functions do not call one another. arc3pt works on its
// arguments alone, while bulgepoint and crv3dpointat fetch a curve's points through crv3dpoints
// and index them from 1. bulgepoint also reads the shared orientation setting, so its result
// depends on what was set before the call.
constexpr double pi = 3.141592653589793;
constexpr double deg = 180.0 / pi;

}  // namespace

hxint arc3pt(const Vec3 p[3], Arc3& arc) {
  double nrm[3];
  for (int k = 0; k < 3; ++k) nrm[k] = norm2(p[k]);
  const Vec3 centroid = (1.0 / 3.0) * (p[0] + p[1] + p[2]);
  static constexpr int orders[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
  Vec3 e1, e2;
  bool found = false;
  // The base point changes until two edges from it are long enough and not parallel. The tests
  // compare squares, so 1e-10 means a relative length, or a sine of the angle between the edges,
  // of 1e-5.
  for (const auto& o : orders) {
    const int a = o[0], b = o[1], c = o[2];
    const Vec3 d = p[b] - p[a];
    const double dd = norm2(d);
    if (!(dd > 1e-10 * std::max(nrm[a], nrm[b]))) continue;
    const Vec3 e = p[c] - p[a];
    const double ee = norm2(e);
    if (!(ee > 1e-10 * std::max(nrm[a], nrm[c]))) continue;
    const Vec3 en = e - (dot(e, d) / dd) * d;
    const double enn = norm2(en);
    if (!(enn > 1e-10 * ee)) continue;
    e1 = (1.0 / std::sqrt(dd)) * d;
    e2 = (1.0 / std::sqrt(enn)) * en;
    found = true;
    break;
  }
  if (!found) return 1;
  double u[3], v[3];
  // The centroid lies in the points' plane, so nothing is lost in u and v, and they stay small
  // when the points are far from the origin.
  for (int k = 0; k < 3; ++k) {
    u[k] = dot(p[k] - centroid, e1);
    v[k] = dot(p[k] - centroid, e2);
  }
  double uc = 0.0, vc = 0.0;
  if (circ3pt2d(u[0], v[0], u[1], v[1], u[2], v[2], uc, vc) != 0) return 1;
  double a[3];
  for (int k = 0; k < 3; ++k) {
    const double du = u[k] - uc, dv = v[k] - vc;
    a[k] = du == 0.0 ? (dv > 0.0 ? 0.5 * pi : -0.5 * pi) : std::atan2(dv, du);
  }
  const double turn = 2.0 * pi;
  double end = a[2];
  // The end angle is unwrapped past the middle one: angles 0, 90, -90 degrees give an end of 270.
  if (a[1] > a[0]) {
    while (end < a[1]) end += turn;
  } else {
    while (end > a[1]) end -= turn;
  }
  // More than a full turn means the raw angles gave the wrong direction. For 170, -170, -90
  // degrees the first pass ends at -450; the second goes the other way to 270, passing 190, which
  // is -170.
  if (std::fabs(end - a[0]) > turn) {
    end = a[2];
    if (a[1] > a[0]) {
      while (end > a[1] - turn) end -= turn;
    } else {
      while (end < a[1] + turn) end += turn;
    }
  }
  const double r = std::hypot(u[0] - uc, v[0] - vc);
  arc.centre = centroid + uc * e1 + vc * e2;
  arc.axis1 = r * e1;
  arc.axis2 = r * e2;
  arc.a1 = a[0] * deg;
  arc.a3 = end * deg;
  return 0;
}

hxint bulgepoint(hxint c1, hxint c2, Vec3 p, double aspect, Vec3& out) {
  Vec3 q[2], t[2];
  double dist[2];
  const hxint cs[2] = {c1, c2};
  for (int k = 0; k < 2; ++k) {
    const std::vector<double> pts = crv3dpoints(cs[k]);
    const auto n = static_cast<hxint>(pts.size() / 3);
    hxint s = 1;
    double f = 0.0, d = 0.0;
    double x = p.x, y = p.y, z = p.z;
    projpolyline(x, y, z, pts.data(), n, s, f, d);
    q[k] = {x, y, z};
    dist[k] = d;
    auto P = [&](hxint j) {  // point j, from 1
      return Vec3{pts[static_cast<std::size_t>(3 * (j - 1))], pts[static_cast<std::size_t>(3 * (j - 1) + 1)],
                  pts[static_cast<std::size_t>(3 * (j - 1) + 2)]};
    };
    Vec3 tg{0.0, 0.0, 0.0};
    if (n >= 2) {
      const hxint sn = std::min(s, n - 1);
      // Close to a vertex the direction is averaged over the two segments that meet there, so it
      // does not jump as the projection crosses the vertex.
      if (f <= 0.05 && sn > 1) tg = 0.5 * (P(sn + 1) - P(sn - 1));
      else if (f >= 0.95 && sn < n - 1) tg = 0.5 * (P(sn + 2) - P(sn));
      else tg = P(sn + 1) - P(sn);
    }
    if (norm2(tg) > 0.0) tg = (1.0 / norm(tg)) * tg;
    t[k] = tg;
  }
  // Curves that run in opposite directions would cancel in the sum, so the difference is taken.
  Vec3 tm = dot(t[0], t[1]) < 0.0 ? t[0] - t[1] : t[0] + t[1];
  if (norm2(tm) > 0.0) tm = (1.0 / norm(tm)) * tm;
  const Vec3 dch = q[1] - q[0];
  const double dl2 = norm2(dch);
  if (dl2 == 0.0) return 1;
  const double dl = std::sqrt(dl2);
  const Vec3 nn = cross((1.0 / dl) * dch, tm);
  const Vec3 mid = 0.5 * (q[0] + q[1]);
  double sign = 1.0;
  const Orient& o = orient;
  if (o.code == 2) {
    sign = -1.0;
  } else if (o.code == 1 || o.code == -1) {
    const Vec3 ref{o.pt[0], o.pt[1], o.pt[2]};
    // Code 1 bulges towards the reference point, code -1 away from it.
    sign = dot(ref - mid, nn) * static_cast<double>(o.code) > 0.0 ? 1.0 : -1.0;
  }
  // The weight stays between 0 and 1 for a positive aspect: 0.5 gives 0.5, 1 gives 2/3.
  const double y = 2.0 / (1.0 / aspect + 2.0);
  const Vec3 nearp = dist[1] > dist[0] ? q[0] : q[1];
  out = (1.0 - y) * nearp + y * (mid + (sign * 0.5 * dl) * nn);
  return 0;
}

Vec3 crv3dpointat(hxint c, double t) {
  const std::vector<double> pts = crv3dpoints(c);
  const auto n = static_cast<hxint>(pts.size() / 3);
  auto P = [&](hxint j) {
    return Vec3{pts[static_cast<std::size_t>(3 * (j - 1))], pts[static_cast<std::size_t>(3 * (j - 1) + 1)],
                pts[static_cast<std::size_t>(3 * (j - 1) + 2)]};
  };
  if (n < 1) return {0.0, 0.0, 0.0};
  double total = 0.0;
  for (hxint k = 1; k < n; ++k) total += norm(P(k + 1) - P(k));
  if (!(total > 0.0)) return P(n);
  double e = 0.0;
  for (hxint k = 1; k < n; ++k) {
    const double len = norm(P(k + 1) - P(k));
    if (len == 0.0) continue;
    const double d = len / total;
    e = std::min(1.0, e + d);
    if (t <= e) {
      // With segments of length 1 and 3 and t = 0.5, the second segment has e = 1, d = 0.75 and c
      // = 2/3, a point one unit into it.
      const double c = (e - t) / d;
      return c * P(k) + (1.0 - c) * P(k + 1);
    }
  }
  // Reached when t lies above the summed fractions, which rounding can leave just under 1.
  return P(n);
}

}  // namespace hx
