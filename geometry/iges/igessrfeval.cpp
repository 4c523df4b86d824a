// IGES surface evaluation: see igessrfeval.h.
#include "geometry/iges/igessrfeval.h"

#include <array>
#include <cmath>

#include "geometry/curves/bspline.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igessrffind.h"

namespace hx {

namespace {

Igesdirstate& st() { return geometry::igesdirstate; }
double R(hxint off, hxint k) { return igesparreal(off, k); }
hxint I(hxint off, hxint k) { return igesparint(off, k); }

constexpr char overwritten[] = "IGES surface (overwritten data?)";

using V3 = std::array<double, 3>;

// A point with its two partial derivatives in the definition space.
struct Sd {
  V3 p{}, su{}, sv{};
};

// Curve entity e at t, point and (der) derivative, by the curve evaluators
// on it made current.
bool curveat(hxint e, double t, bool der, V3& p, V3& d) {
  const hxint num = igescurvent(e);
  d = {0, 0, 0};
  if (der) return igescurvder(-num, t, p[0], p[1], p[2], d[0], d[1], d[2]) == Status::ok;
  return igescurveval(-num, t, p[0], p[1], p[2]) == Status::ok;
}

bool ruled(hxint off, double u, double v, bool der, Sd& r) {
  const bool flip = I(off, 16) == 1;
  V3 f1, d1, f2, d2;
  if (!curveat(I(off, 14), u, der, f1, d1) || !curveat(I(off, 15), flip ? 1.0 - u : u, der, f2, d2)) return false;
  for (int c = 0; c < 3; ++c) {
    r.p[c] = (1.0 - v) * f1[c] + v * f2[c];
    r.su[c] = (1.0 - v) * d1[c] + v * (flip ? -d2[c] : d2[c]);
    r.sv[c] = f2[c] - f1[c];
  }
  return true;
}

V3 vcross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double vdot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool revolution(hxint off, double u, double v, bool der, Sd& r) {
  V3 f, df;
  if (!curveat(I(off, 15), u, der, f, df)) return false;
  V3 k{R(off, 18), R(off, 19), R(off, 20)};
  const V3 a{R(off, 21), R(off, 22), R(off, 23)};
  const double len = std::sqrt(vdot(k, k)), sa = R(off, 16), ta = R(off, 17);
  // An axis of no length turns nothing.
  const double theta = len > 0.0 ? sa + v * (ta - sa) : 0.0;
  if (len > 0.0)
    for (double& c : k) c /= len;
  const double c = std::cos(theta), s = std::sin(theta);
  // R x = cos x + (1 - cos) k (k . x) + sin k x x.
  const auto turn = [&](const V3& x) {
    const V3 kx = vcross(k, x);
    const double kd = vdot(k, x);
    return V3{c * x[0] + (1.0 - c) * k[0] * kd + s * kx[0], c * x[1] + (1.0 - c) * k[1] * kd + s * kx[1],
              c * x[2] + (1.0 - c) * k[2] * kd + s * kx[2]};
  };
  const V3 q = turn({f[0] - a[0], f[1] - a[1], f[2] - a[2]});
  for (int j = 0; j < 3; ++j) r.p[j] = a[j] + q[j];
  r.su = turn(df);
  // The radial part of S - A turned a quarter about the axis.
  const double qk = vdot(q, k);
  const V3 radial{q[0] - qk * k[0], q[1] - qk * k[1], q[2] - qk * k[2]};
  const V3 sv = vcross(k, radial);
  for (int j = 0; j < 3; ++j) r.sv[j] = (ta - sa) * sv[j];
  return true;
}

bool tabulated(hxint off, double u, bool der, double v, Sd& r) {
  V3 f, df;
  if (!curveat(I(off, 14), u, der, f, df)) return false;
  for (int c = 0; c < 3; ++c) {
    const double g = R(off, 19 + c);
    r.p[c] = f[c] + v * g;
    r.su[c] = df[c];
    r.sv[c] = g;
  }
  return true;
}

// The segment and local parameter of a normalised parameter over the
// break points tb[0 .. m]: the last segment at its end for exactly 1.
void segmentof(const double* tb, hxint m, double u, hxint& i, double& s) {
  if (u == 1.0) {
    i = m, s = tb[m] - tb[m - 1];
    return;
  }
  const double x = tb[0] + u * (tb[m] - tb[0]);
  i = knotspan(tb, 1, m + 1, x);
  s = x - tb[i - 1];
}

bool patches(hxint off, double u, double v, Sd& r) {
  const hxint m = I(off, 16), n = I(off, 17);
  if (m < 1 || n < 1 || satadd(satadd(19 + m, n), satmul(48, satmul(m, n))) > I(off, igespw::length) - 2)
    return false;
  hxint i = 0, j = 0;
  double s = 0.0, t = 0.0;
  const double* tu = igesrecrun(off, 18, m + 1);
  const double hu = tu[m] - tu[0];
  segmentof(tu, m, u, i, s);
  const double* tv = igesrecrun(off, 19 + m, n + 1);
  const double hv = tv[n] - tv[0];
  segmentof(tv, n, v, j, t);
  const hxint at = 20 + m + n + 48 * ((i - 1) * n + j - 1);
  const double sp[4] = {1, s, s * s, s * s * s}, tp[4] = {1, t, t * t, t * t * t};
  const double dsp[4] = {0, 1, 2 * s, 3 * s * s}, dtp[4] = {0, 1, 2 * t, 3 * t * t};
  for (int c = 0; c < 3; ++c) {
    double x = 0, xs = 0, xt = 0;
    for (int b = 0; b < 4; ++b)
      for (int a = 0; a < 4; ++a) {
        const double k = R(off, at + 16 * c + a + 4 * b);
        x += k * sp[a] * tp[b];
        xs += k * dsp[a] * tp[b];
        xt += k * sp[a] * dtp[b];
      }
    r.p[static_cast<std::size_t>(c)] = x;
    r.su[static_cast<std::size_t>(c)] = xs * hu;
    r.sv[static_cast<std::size_t>(c)] = xt * hv;
  }
  return true;
}

// The record at off of a type at (u, v) in its definition space; false for
// a type without a rule or a curve that could not be evaluated.
bool evaltype(hxint off, hxint type, double u, double v, bool der, Sd& r) {
  if (off < 0) return false;
  switch (type) {
    case 114: return patches(off, u, v, r);
    case 118: return ruled(off, u, v, der, r);
    case 120: return revolution(off, u, v, der, r);
    case 122: return tabulated(off, u, der, v, r);
    default: return false;
  }
}

void setcache(hxint n, hxint pos, hxint type) {
  Igesdirstate& s = st();
  s.srfnum = n, s.srfpos = pos, s.srftype = type;
}

// The base point and normal of an offset surface's base, the cache on the
// base: the point transformed, N = Su x Sv.
bool basenormal(double u, double v, V3& p, V3& nrm) {
  Nrbpt b;
  if (igessrfder(-1, u, v, b) != Status::ok) return false;
  p = {b.x, b.y, b.z};
  nrm = vcross({b.xu, b.yu, b.zu}, {b.xv, b.yv, b.zv});
  return true;
}

bool offset(hxint pos, double d, double u, double v, V3& p) {
  double sign = 0, dist = 0, mu = 0, mv = 0;
  std::array<double, 3> nv{};
  nrbmidparam(pos, sign, dist, mu, mv, nv);
  V3 q, nrm;
  if (sign == 0.0) {
    // Once: the side of the base's normal that the offset indicator names.
    if (!basenormal(mu, mv, q, nrm)) return false;
    sign = vdot(nrm, {nv[0], nv[1], nv[2]}) < 0.0 ? -1.0 : 1.0;
    igesparsetint(pos, 20, sign < 0.0 ? -1 : 1);
  }
  if (!basenormal(u, v, q, nrm)) return false;
  const double by = d != 0.0 ? d : dist, len = std::sqrt(vdot(nrm, nrm));
  for (int c = 0; c < 3; ++c) p[c] = len > 0.0 ? q[c] + sign * by / len * nrm[c] : q[c];
  return true;
}

}  // namespace

Status igessrfder(hxint n, double u, double v, Nrbpt& out) {
  out = Nrbpt{};
  hxint pos = igesdirstate.srfpos, type = igesdirstate.srftype, dir = 0;
  if (n > 0) {
    igessetsrf(n);
    if (igessrffind(n, pos, type, dir) != Status::ok) return Status::failed;
  }
  Sd r;
  const bool ok = evaltype(pos, type, u, v, true, r);
  setcache(n, pos, type);
  if (!ok) {
    igesnotfound(n, overwritten);
    return Status::failed;
  }
  std::array<double, 12> m;
  igesrecxf(pos, m);
  igesxfpt(m, r.p[0], r.p[1], r.p[2]);
  igesxfdir(m, r.su[0], r.su[1], r.su[2]);
  igesxfdir(m, r.sv[0], r.sv[1], r.sv[2]);
  out = {r.p[0], r.p[1], r.p[2], r.su[0], r.sv[0], r.su[1], r.sv[1], r.su[2], r.sv[2]};
  return Status::ok;
}

Status igessrfeval(hxint n, double d, double u, double v, double& x, double& y, double& z) {
  x = y = z = 0.0;
  igessetsrf(n);
  hxint pos = -1, type = 0, dir = 0;
  if (igessrffind(n, pos, type, dir) != Status::ok) return Status::failed;
  V3 p{};
  bool ok = true;
  if (type == 140) {
    ok = offset(pos, d, u, v, p);
  } else if (d != 0.0) {
    Nrbpt b;
    ok = igessrfder(n, u, v, b) == Status::ok;
    const V3 nrm = vcross({b.xu, b.yu, b.zu}, {b.xv, b.yv, b.zv});
    const double len = std::sqrt(vdot(nrm, nrm));
    p = {b.x, b.y, b.z};
    if (ok && len > 0.0)
      for (int c = 0; c < 3; ++c) p[c] += d / len * nrm[c];
  } else {
    Sd r;
    ok = evaltype(pos, type, u, v, false, r);
    if (!ok) igesnotfound(n, overwritten);
    p = r.p;
  }
  setcache(n, pos, type);
  if (!ok) return Status::failed;
  x = p[0], y = p[1], z = p[2];
  return Status::ok;
}

}  // namespace hx
