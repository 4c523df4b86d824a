// The ruled and blended surfaces of 3D curves: see curvesurf.h.
//
// rule3d, crule3d: the two curves, relative to a centre (the middle of
// their boxes for rule3d, the origin for crule3d), densified and walked
// together; n points along each ruling, straight (rule3d) or in (radius,
// angle, z) about the z axis (crule3d, about one point per 1.25 degrees).
// blend3, blend4: the corners where neighbouring curves come closest, the
// sides trimmed to them in a closed loop, opposite sides resampled to
// matching counts (refined for a bounded cell aspect ratio and edge), the
// inside a Coons blend of the four sides. The blend record keeps its
// placement in words 15-26 as every grid record does (the translation, then
// the matrix by rows), so that "trsd" moves it with the net.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/curvesurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/coordsys.h"

namespace hx {

namespace {

// The box of 3D curve c from its descriptor: least and greatest corner.
void curvebox(hxint c, Vec3& lo, Vec3& hi) {
  const Crvbox bx = crv3dbox(c);
  const double* b = bx.v;
  lo = {b[0], b[2], b[4]};
  hi = {b[1], b[3], b[5]};
}

hxint curvepoints(hxint c) { return crv3dnpts(c); }

// The angle of (x, y) in degrees in (-90, 270]: the cylindrical form of a
// point about the z axis, without the local system.
Vec3 cylof(Vec3 p) {
  double x = p.x, y = p.y;
  tocyl(&x, &y, 1);
  return {x, y, p.z};
}

// The merged-stations walk without interpolation and without passing over
// zero-length segments, with the tolerance 0.01: the largest difference of
// the angles of the vertices the two curves stand at.
double anglespan(const Polyline& a, const Polyline& b) {
  const double La = polylen(a), Lb = polylen(b);
  std::size_t ia = 0, ib = 0;
  double ta = La > 0.0 ? 0.0 : 1.0, tb = Lb > 0.0 ? 0.0 : 1.0;
  if (!(La > 0.0)) ia = a.size() - 1;
  if (!(Lb > 0.0)) ib = b.size() - 1;
  double span = std::fabs(cylof(a[ia]).y - cylof(b[ib]).y);
  auto step = [](const Polyline& p, double L, std::size_t& i, double& t) {
    if (i + 1 >= p.size()) return;
    ++i;
    t = i + 1 == p.size() ? 1.0 : std::fmin(t + norm(p[i] - p[i - 1]) / L, 1.0);
  };
  while (ia + 1 < a.size() || ib + 1 < b.size()) {
    const bool enda = ia + 1 >= a.size(), endb = ib + 1 >= b.size();
    if (std::fabs(ta - tb) <= 0.01 && !enda && !endb) {
      step(a, La, ia, ta);
      step(b, Lb, ib, tb);
    } else if (ta == tb) {
      ia = a.size() - 1, ib = b.size() - 1;
      ta = tb = 1.0;
    } else if ((ta < tb && !enda) || endb) {
      step(a, La, ia, ta);
    } else {
      step(b, Lb, ib, tb);
    }
    span = std::fmax(span, std::fabs(cylof(a[ia]).y - cylof(b[ib]).y));
  }
  return span;
}

// A 3D curve number of the ruled surfaces read and checked: status ok,
// ended or refused.
hxint rulecurve(std::string_view prompt, double& v) {
  if (!sdreal(prompt, v)) return sdst::ended;
  const double a = std::trunc(std::fabs(v));
  if (!(a > 0.0)) return sdfail(sdst::refused, " error - 3D curve number must be positive");
  if (a > static_cast<double>(crv3dtab.crv3dcount))
    return sdfail(sdst::refused, " error - 3D curve number out of range");
  if (curvepoints(static_cast<hxint>(a)) < 1)
    return sdfail(sdst::refused, " error - 3D curve does not exist");
  return sdst::ok;
}

// Curve c is defined, with at least two points when it is the first of a
// blend and one otherwise.
bool blendcurveok(hxint c, bool first) {
  return c >= 1 && c <= crv3dtab.crv3dcount && curvepoints(c) >= (first ? 2 : 1);
}

// A 3D curve number of the blended surfaces read and checked (the first
// needs two points, the others one).
hxint blendcurve(std::string_view prompt, hxint& c, bool first) {
  double v = 0.0;
  if (!sdreal(prompt, v)) return sdst::ended;
  c = static_cast<hxint>(std::trunc(v));
  if (c < 1) return sdfail(sdst::refused, " error - curve definition number must be positive");
  if (c > crv3dtab.crv3dcount)
    return sdfail(sdst::refused,
                  " error - 3D curve number exceeds the number of defined 3D curves.");
  if (!blendcurveok(c, first))
    return sdfail(sdst::refused,
                  std::string(" error - 3D curve number ").append(fmti(c, 8)).append(" is not defined"));
  return sdst::ok;
}

// The closest points of two polylines: the point, its segment (from 1) and
// its position in the segment on each.
struct Closest {
  Vec3 xa, xb;
  hxint sa = 1, sb = 1;
  double ta = 0.0, tb = 0.0, dist = 0.0;
};

// The foot of p on the segment a-b: its position clamped to 0..1.
double footon(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  const double l2 = norm2(d);
  if (!(l2 > 0.0)) return 0.0;
  return std::clamp(dot(p - a, d) / l2, 0.0, 1.0);
}

Closest polyclosest3(const Polyline& a, const Polyline& b) {
  Closest best;
  double bd = 3.16e18;
  bool tried = false;
  auto consider = [&](hxint i, double ti, hxint k, double tk) {
    const Vec3 pa = a[i - 1] + ti * (a[i] - a[i - 1]);
    const Vec3 pb = b[k - 1] + tk * (b[k] - b[k - 1]);
    const double d = norm(pa - pb);
    if (d < bd) {
      bd = d;
      best = {pa, pb, i, k, ti, tk, d};
    }
  };
  for (std::size_t i = 1; i < a.size(); ++i) {
    const Vec3 a0 = a[i - 1], a1 = a[i];
    if (!(norm(a1 - a0) > 0.0)) continue;
    for (std::size_t k = 1; k < b.size(); ++k) {
      const Vec3 b0 = b[k - 1], b1 = b[k];
      if (!(norm(b1 - b0) > 0.0)) continue;
      tried = true;
      const hxint si = static_cast<hxint>(i), sk = static_cast<hxint>(k);
      consider(si, 0.0, sk, footon(a0, b0, b1));
      consider(si, 1.0, sk, footon(a1, b0, b1));
      consider(si, footon(b0, a0, a1), sk, 0.0);
      consider(si, footon(b1, a0, a1), sk, 1.0);
      // The mutual closest points of the two lines.
      const Vec3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
      const double A = dot(u, u), B = dot(u, v), C = dot(v, v), D = dot(u, w), E = dot(v, w);
      const double det = A * C - B * B;
      const double num = A * E - B * D;
      if (std::fabs(det) > 3.16e-18 * std::fabs(num)) {
        const double tb = num / det;
        if (tb >= 0.0 && tb <= 1.0) {
          const Vec3 pb = b0 + tb * v;
          const double ta = dot(pb - a0, u) / A;
          if (ta >= 0.0 && ta <= 1.0) consider(si, ta, sk, tb);
        }
      }
    }
  }
  if (tried) return best;
  // No segment of length: the closest pair of vertices.
  for (std::size_t g = 1; g <= a.size(); ++g)
    for (std::size_t h = 1; h <= b.size(); ++h) {
      const double d = norm(a[g - 1] - b[h - 1]);
      if (d < bd) {
        bd = d;
        best.xa = a[g - 1], best.xb = b[h - 1], best.dist = d;
        best.sa = g == 1 ? 1 : static_cast<hxint>(g - 1), best.ta = g == 1 ? 0.0 : 1.0;
        best.sb = h == 1 ? 1 : static_cast<hxint>(h - 1), best.tb = h == 1 ? 0.0 : 1.0;
      }
    }
  return best;
}

// The side of curve c from the corner at (sa, ta) to the one at (sb, tb).
Polyline side(const Polyline& c, Vec3 qa, hxint sa, double ta, Vec3 qb, hxint sb, double tb) {
  Polyline s{qa};
  if (sa < sb || (sa == sb && ta <= tb)) {
    const hxint last = tb == 0.0 ? sb - 1 : sb;
    for (hxint v = sa + 1; v <= last; ++v) s.push_back(c[static_cast<std::size_t>(v - 1)]);
  } else {
    const hxint first = ta == 0.0 ? sa - 1 : sa;
    for (hxint v = first; v >= sb + 1; --v) s.push_back(c[static_cast<std::size_t>(v - 1)]);
  }
  s.push_back(qb);
  return s;
}

// The side parameters (vb, vd) of point j (from 1) of nv along sides with
// the arc lengths sb, sd and lengths Lb, Ld.
void sideparams(const std::vector<double>& sb, double Lb, const std::vector<double>& sd, double Ld,
                std::vector<double>& vb, std::vector<double>& vd) {
  const std::size_t n = sb.size();
  vb.assign(n, 0.0);
  vd.assign(n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    if (j == 0) continue;
    if (j + 1 == n) {
      vb[j] = vd[j] = 1.0;
      continue;
    }
    if (!(Lb > 0.0) && !(Ld > 0.0)) {
      vb[j] = vd[j] = static_cast<double>(j) / static_cast<double>(n - 1);
    } else if (!(Ld > 0.0)) {
      vb[j] = vd[j] = std::fmin(sb[j] / Lb, 1.0);
    } else if (!(Lb > 0.0) || sb[j] >= Lb) {
      vb[j] = vd[j] = sd[j] / Ld;
    } else {
      vb[j] = sb[j] / Lb;
      vd[j] = sd[j] >= Ld ? vb[j] : sd[j] / Ld;
    }
  }
}

std::vector<double> arcs(const Polyline& p) {
  std::vector<double> s(p.size(), 0.0);
  for (std::size_t k = 1; k < p.size(); ++k) s[k] = s[k - 1] + norm(p[k] - p[k - 1]);
  return s;
}

// The Coons grid of the resampled sides a, c (nu points) and b, d (nv),
// each point moved by the matrix (rows) and the translation.
Gridpts coonsgrid(const Polyline& a, const Polyline& b, const Polyline& c, const Polyline& d,
                  const double m[9], Vec3 tr) {
  const hxint nu = static_cast<hxint>(a.size()), nv = static_cast<hxint>(b.size());
  std::vector<double> pa, pb, pc, pd;
  const double La = polyparam3(a, pa), Lb = polyparam3(b, pb), Lc = polyparam3(c, pc),
               Ld = polyparam3(d, pd);
  std::vector<double> vb, vd, ua, uc;
  sideparams(arcs(b), Lb, arcs(d), Ld, vb, vd);
  sideparams(arcs(a), La, arcs(c), Lc, ua, uc);
  Gridpts g(nu, nv);
  for (hxint j = 1; j <= nv; ++j)
    for (hxint i = 1; i <= nu; ++i) {
      const std::size_t I = static_cast<std::size_t>(i - 1), J = static_cast<std::size_t>(j - 1);
      const Vec3 Pa = polyatparam3(a, pa, ua[I]), Pc = polyatparam3(c, pc, uc[I]);
      const Vec3 Pb = polyatparam3(b, pb, vb[J]), Pd = polyatparam3(d, pd, vd[J]);
      const double e = 1.0 - (uc[I] - ua[I]) * (vd[J] - vb[J]);
      const double u = (ua[I] + (uc[I] - ua[I]) * vb[J]) / e;
      const double v = (vb[J] + ua[I] * (vd[J] - vb[J])) / e;
      const Vec3 p = u * Pb + (1 - u) * Pd + (1 - v) * (Pa - (1 - u) * a.front() - u * a.back()) +
                     v * (Pc - (1 - u) * c.front() - u * c.back());
      const Vec3 q{m[0] * p.x + m[1] * p.y + m[2] * p.z + tr.x,
                   m[3] * p.x + m[4] * p.y + m[5] * p.z + tr.y,
                   m[6] * p.x + m[7] * p.y + m[8] * p.z + tr.z};
      g.put(i, j, q.x, q.y, q.z);
    }
  return g;
}

// The stations of two opposite sides: the points of each.
void stationpts3(const Polyline& s1, const Polyline& s2, Polyline& a, Polyline& b) {
  a.clear();
  b.clear();
  for (const auto& [p, q] : stationwalk(s1, s2)) {
    a.push_back(p);
    b.push_back(q);
  }
}
hxint stationcount3(const Polyline& s1, const Polyline& s2) {
  return static_cast<hxint>(stationwalk(s1, s2).size());
}

// The blended grid of the curves (their numbers, in loop order on return),
// by the matrix m and the translation t.
Gridpts blendbuild(std::array<hxint, 4>& num, hxint count, const double m[9], const double t[3]) {
  // The centre of the curves' boxes; the curves less it.
  Vec3 lo{3.16e18, 3.16e18, 3.16e18}, hi{-3.16e18, -3.16e18, -3.16e18};
  for (hxint k = 0; k < count; ++k) {
    Vec3 a, b;
    curvebox(num[static_cast<std::size_t>(k)], a, b);
    lo = {std::fmin(lo.x, a.x), std::fmin(lo.y, a.y), std::fmin(lo.z, a.z)};
    hi = {std::fmax(hi.x, b.x), std::fmax(hi.y, b.y), std::fmax(hi.z, b.z)};
  }
  const Vec3 c = 0.5 * (lo + hi);
  std::array<Polyline, 4> cv;
  auto load = [&]() {
    for (hxint k = 0; k < count; ++k) {
      cv[static_cast<std::size_t>(k)] = crv3dpoly(num[static_cast<std::size_t>(k)]);
      for (Vec3& p : cv[static_cast<std::size_t>(k)]) p = p - c;
    }
  };
  load();
  auto pair = [&](int a, int b) { return polyclosest3(cv[static_cast<std::size_t>(a)], cv[static_cast<std::size_t>(b)]); };
  Closest c12 = pair(0, 1), c13 = pair(0, 2), c23 = pair(1, 2), c24, c14, c34;
  if (count == 4) {
    c24 = pair(1, 3), c14 = pair(0, 3), c34 = pair(2, 3);
    const double g1234 = c12.dist + c23.dist + c34.dist + c14.dist;
    const double g1243 = c12.dist + c24.dist + c34.dist + c13.dist;
    const double g1324 = c13.dist + c23.dist + c24.dist + c14.dist;
    const double mn = std::fmin(g1234, std::fmin(g1243, g1324));
    bool swapped = true;
    if (g1243 == mn) std::swap(num[2], num[3]);
    else if (g1324 == mn) std::swap(num[1], num[2]);
    else swapped = false;
    if (swapped) {
      load();
      c12 = pair(0, 1), c13 = pair(0, 2), c23 = pair(1, 2), c24 = pair(1, 3), c14 = pair(0, 3),
      c34 = pair(2, 3);
    }
  }
  auto mid = [](const Closest& q) { return 0.5 * (q.xa + q.xb); };
  const Vec3 Q12 = mid(c12), Q23 = mid(c23);
  Polyline S1, S2, S3, S4;
  S2 = side(cv[1], Q12, c12.sb, c12.tb, Q23, c23.sa, c23.ta);
  if (count == 4) {
    const Vec3 Q14 = mid(c14), Q34 = mid(c34);
    S1 = side(cv[0], Q14, c14.sa, c14.ta, Q12, c12.sa, c12.ta);
    S3 = side(cv[2], Q34, c34.sa, c34.ta, Q23, c23.sb, c23.tb);
    S4 = side(cv[3], Q14, c14.sb, c14.tb, Q34, c34.sb, c34.tb);
  } else {
    const Vec3 Q13 = mid(c13);
    S1 = side(cv[0], Q13, c13.sa, c13.ta, Q12, c12.sa, c12.ta);
    S3 = side(cv[2], Q13, c13.sb, c13.tb, Q23, c23.sb, c23.tb);
    S4 = {Q13, Q13};
  }
  const double L1 = polylen(S1), L2 = polylen(S2), L3 = polylen(S3), L4 = polylen(S4);
  const double A = geomset().sfasprat > 0.0 ? geomset().sfasprat : 3.0;
  const double E = geomset().sfmxpled;
  hxint nu = stationcount3(S1, S3), nv = stationcount3(S2, S4);
  const double U = L1 + L3, V = L2 + L4;
  auto refinepair = [](Polyline& s, double L, hxint n) {
    if (L > 0.0) s = polyrefine(s, L / static_cast<double>(n - 1));
  };
  const double dnu0 = static_cast<double>(nu), dnv0 = static_cast<double>(nv);
  if ((U / dnu0 > (A + 0.1) * V / dnv0 || (E > 0.0 && E < 0.5 * U / dnu0)) && dnv0 * U * 1e-10 < A * V) {
    hxint nn = std::min<hxint>(1000, static_cast<hxint>(std::round(dnv0 * U / (A * V))));
    if (E > 0.0) nn = std::max(nn, static_cast<hxint>(std::round(0.5 * U / E)));
    if (nn > nu) {
      refinepair(S1, L1, nn);
      refinepair(S3, L3, nn);
      nu = stationcount3(S1, S3);
    }
  }
  const double dnu = static_cast<double>(nu), dnv = static_cast<double>(nv);
  if ((V / dnv > (A + 0.1) * U / dnu || (E > 0.0 && E < 0.5 * V / dnv)) && dnu * V * 1e-10 < A * U) {
    hxint nn = std::min<hxint>(1000, static_cast<hxint>(std::round(dnu * V / (A * U))));
    if (E > 0.0) nn = std::max(nn, static_cast<hxint>(std::round(0.5 * V / E)));
    if (nn > nv) {
      refinepair(S2, L2, nn);
      refinepair(S4, L4, nn);
      nv = stationcount3(S2, S4);
    }
  }
  Polyline a, b, cc, d;
  stationpts3(S1, S3, a, cc);
  stationpts3(S2, S4, b, d);
  const Vec3 mc{m[0] * c.x + m[1] * c.y + m[2] * c.z, m[3] * c.x + m[4] * c.y + m[5] * c.z,
                m[6] * c.x + m[7] * c.y + m[8] * c.z};
  return coonsgrid(a, b, cc, d, m, Vec3{t[0], t[1], t[2]} + mc);
}

}  // namespace

hxint srfrule3d(hxint variant, hxint& offset, Srfentry& e) {
  double v1 = 0.0, v2 = 0.0;
  if (const hxint st = rulecurve(" first 3D curve definition number:", v1); st != sdst::ok) return st;
  if (const hxint st = rulecurve(" second 3D curve definition number:", v2); st != sdst::ok) return st;
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return sdst::ended;
  const hxint c1 = static_cast<hxint>(std::trunc(std::fabs(v1))),
              c2 = static_cast<hxint>(std::trunc(std::fabs(v2)));
  Vec3 c{};
  if (variant == 1) {
    Vec3 a1, b1, a2, b2;
    curvebox(c1, a1, b1);
    curvebox(c2, a2, b2);
    c = 0.5 * (Vec3{std::fmin(a1.x, a2.x), std::fmin(a1.y, a2.y), std::fmin(a1.z, a2.z)} +
               Vec3{std::fmax(b1.x, b2.x), std::fmax(b1.y, b2.y), std::fmax(b1.z, b2.z)});
  }
  Polyline A = crv3dpoly(c1), B = crv3dpoly(c2);
  const double L1 = polylen(A), L2 = polylen(B);
  const double P1 = static_cast<double>(A.size()), P2 = static_cast<double>(B.size());
  double h = 0.0;
  if (L1 > 0.0 && L2 > 0.0) h = 2.0 * std::fmin(L1 / (P1 - 1), L2 / (P2 - 1));
  else if (L1 > 0.0) h = 2.0 * L1 / (P1 - 1);
  else if (L2 > 0.0) h = 2.0 * L2 / (P2 - 1);
  else return sdfail(4, " error - arc length of one of the 3D curves must be positive");
  for (Vec3& p : A) p = p - c;
  for (Vec3& p : B) p = p - c;
  if (v1 < 0.0) std::reverse(A.begin(), A.end());
  if (v2 < 0.0) std::reverse(B.begin(), B.end());
  polydensify(A, h, std::max<hxint>(1, 200 / static_cast<hxint>(P1)));
  polydensify(B, h, std::max<hxint>(1, 200 / static_cast<hxint>(P2)));
  const double r = geomset().getol;
  hxint n = geomcount(0, 7.01 / r);
  if (variant == 2) n = std::max(n, geomcount(0, (anglespan(A, B) / 1.25 + 1.01) / r));
  if (n < 4) n = 3;
  const auto st = stationwalk(A, B);
  Gridpts g(n, static_cast<hxint>(st.size()));
  for (std::size_t j = 0; j < st.size(); ++j) {
    Vec3 pa = st[j].first, pb = st[j].second;
    if (variant == 2) {
      pa = cylof(pa);
      pb = cylof(pb);
      if (std::fabs(pa.y - pb.y) > 180.0) (pa.y > pb.y ? pa.y : pb.y) -= 360.0;
    }
    for (hxint i = 1; i <= n; ++i) {
      const double s = std::fmin(static_cast<double>(i - 1) / static_cast<double>(n - 1), 1.0);
      Vec3 q = (1 - s) * pa + s * pb + c;
      if (variant == 2) {
        double x = q.x, y = q.y, z = q.z;
        cyl2cartlocb(&x, &y, &z, 1);
        q = {x, y, z};
      }
      g.put(i, static_cast<hxint>(j + 1), q.x, q.y, q.z);
    }
  }
  double xf[12];
  sdxfwords(m, t, xf);
  Gridrec rec;
  if (gridstore(g, xf, true, 3, false, rec) != 0) return 1;
  for (double& p : e.p) p = 0.0;
  e.type = 22;
  offset = rec.off;
  return sdst::ok;
}

hxint srfblend(hxint count, hxint& offset, Srfentry& e) {
  static constexpr std::string_view prompts[4] = {
      " first 3D curve definition number:", " second 3D curve definition number:",
      " third 3D curve definition number:", " fourth 3D curve definition number:"};
  std::array<hxint, 4> num{0, 0, 0, 0};
  for (hxint k = 0; k < count; ++k)
    if (const hxint st = blendcurve(prompts[k], num[static_cast<std::size_t>(k)], k == 0); st != sdst::ok)
      return st;
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return sdst::ended;
  const Gridpts g = blendbuild(num, count, m, t);
  double xf[12];
  sdxfwords(m, t, xf);
  Gridrec rec;
  if (gridstore(g, xf, false, 3 + g.ni + g.nj, false, rec) != 0) return 1;
  for (double& p : e.p) p = 0.0;
  for (int k = 0; k < 4; ++k) e.p[16 + k] = static_cast<double>(num[static_cast<std::size_t>(k)]);
  e.type = 26;
  offset = rec.off;
  return sdst::ok;
}

bool srfnetbuild(hxint n, Gridpts& g) {
  if (srftype(n) != 26) return false;
  const hxint off = srfentryword(n, srfword::offset);
  if (off < 0 || walen(wa::surfaces) < off + gridw::header) return false;
  std::array<hxint, 4> num{0, 0, 0, 0};
  hxint count = 0;
  for (hxint k = 0; k < 4; ++k) {
    num[static_cast<std::size_t>(k)] = srfint(srfparm(n, 17 + k));
    if (num[static_cast<std::size_t>(k)] != 0) count = k + 1;
  }
  if (count < 3) return false;
  for (hxint k = 0; k < count; ++k) {
    if (!blendcurveok(num[static_cast<std::size_t>(k)], k == 0)) return false;
  }
  // The placement as srfblend keeps it and "trsd" moves it.
  double xf[12], m[9], t[3];
  for (hxint k = 0; k < 12; ++k) xf[k] = wareal(wa::surfaces, off + gridw::xform + k);
  sdxfparts(xf, m, t);
  Gridpts r = blendbuild(num, count, m, t);
  if (r.ni < 2 || r.nj < 2) return false;
  g = std::move(r);
  return true;
}

}  // namespace hx
