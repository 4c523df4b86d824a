// The exact refinement of the projection: see refine.h.
//
// One damped Newton iteration serves every member: evaluate the surface and
// its parameter derivatives, solve [Su | Sv | N] (du, dv, dn) = P - S,
// limit and clamp the step, repeat until the step is below the tolerance.
// At an edge collapsed to a pole the tangent system is singular: there the
// point is driven along the edge's one useful derivative, and restarted
// from a random parameter along the pole when that leads nowhere. The
// restarts draw from a generator of their own, seeded afresh at every
// call, so that the same input always gives the same point.
#include "geometry/projection/refine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/linsolve.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/nrbgrid.h"
#include "geometry/projection/patchsrf.h"
#include "geometry/projection/quadclosest.h"
#include "input/coordsys.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

namespace {

// drand48's generator, seeded as srand48 seeds it.
class Rng48 {
 public:
  explicit Rng48(std::uint32_t seed) : e_((std::uint64_t{seed} << 16) | 0x330E) {}
  double next() {
    return static_cast<double>(e_()) / 281474976710656.0;  // 2^48
  }

 private:
  std::linear_congruential_engine<std::uint64_t, 0x5DEECE66Dull, 0xB, 1ull << 48> e_;
};

constexpr std::uint32_t restartseed = 35277;

struct Member {
  double ulo = 0, uhi = 1, vlo = 0, vhi = 1;
  double capu = 0.01, capv = 0.01;            // step limits
  double probeu0 = 0.01, probeu1 = 0.99;      // probes at collapsed edges
  double probev0 = 0.01, probev1 = 0.99;
  hxint collmask = 0;
  bool offsetfirst = true;   // d applied to S at evaluation (else along N after the solve)
  bool clampstart = false;   // (u, v) clamped into the box at each iteration
  bool hermfinal = false;    // hermite's final normal and offset rule
  hxint equalstatus = 1;     // singular with |Su| = |Sv|
};

template <class Eval>
hxint newton(const Member& m, Eval&& eval, double& u, double& v, Vec3& p, Vec3& nrm, double tol,
             hxint maxiter, double d) {
  Rng48 rng(restartseed);
  const Vec3 target = p;
  Vec3 s, su, sv, slast;
  auto moved = [&](double uu, double vv, Vec3& ss, Vec3& du, Vec3& dv) {
    eval(uu, vv, ss, du, dv);
    if (d != 0.0 && m.offsetfirst) {
      const Vec3 nn = cross(du, dv);
      if (norm2(nn) > 0.0) ss = ss + d * unit(nn);
    }
  };
  hxint restarts = 0;
  double du = 0.0, dv = 0.0;
  for (hxint it = 0;;) {
    if (m.clampstart) {
      u = std::clamp(u, m.ulo, m.uhi);
      v = std::clamp(v, m.vlo, m.vhi);
    }
    moved(u, v, s, su, sv);
    slast = s;
    Vec3 w = target - s;
    const double lu = norm(su), lv = norm(sv);
    bool restart = false;
    int special = 0;  // the collapsed-edge case, 1..4 (u = 0, u = 1, v = 0, v = 1)
    if ((m.collmask & 1) && u <= m.ulo) special = 1;
    else if ((m.collmask & 2) && u >= m.uhi) special = 2;
    else if ((m.collmask & 4) && v <= m.vlo) special = 3;
    else if ((m.collmask & 8) && v >= m.vhi) special = 4;
    if (special != 0) {
      // Along the one derivative that does not vanish at the pole (probed
      // just inside the edge when it is too short there), and only towards
      // the target.
      const bool alongu = special <= 2, atlow = special == 1 || special == 3;
      Vec3 ss = s, du1 = su, dv1 = sv;
      const double lk = alongu ? lu : lv, lo = alongu ? lv : lu;
      if (lk <= 0.01 * lo) {
        const double probe = special == 1 ? m.probeu0 : special == 2 ? m.probeu1
                             : special == 3 ? m.probev0 : m.probev1;
        if (alongu) moved(probe, v, ss, du1, dv1);
        else moved(u, probe, ss, du1, dv1);
        w = target - ss;
      }
      const Vec3 dk = alongu ? du1 : dv1;
      const double mm = dot(dk, w), l1 = norm(dk), cap = alongu ? m.capu : m.capv;
      if (atlow ? (mm < 0.0 || l1 <= 1e-10 * mm) : (mm > 0.0 || l1 <= -1e-10 * mm)) {
        restart = true;
      } else {
        const double step = atlow ? std::min(cap, mm / l1) : std::max(-cap, mm / l1);
        du = alongu ? step : 0.0;
        dv = alongu ? 0.0 : step;
      }
    }
    if (restart) {
      ++restarts;
      const double rho = rng.next();
      // Along the pole: a random parameter of the other direction.
      if (special <= 2)
        du = 0.0, dv = m.vlo + rho * (m.vhi - m.vlo) - v;
      else
        du = m.ulo + rho * (m.uhi - m.ulo) - u, dv = 0.0;
      if (restarts >= 30) {
        nrm = unit(target - s);
        p = s;
        return 0;
      }
    } else if (special == 0) {
      const Vec3 nh = unit(cross(su, sv));
      if (d != 0.0 && !m.offsetfirst) {
        s = s + d * nh;
        slast = s;
        w = target - s;
      }
      // [Su | Sv | N] by columns.
      const double a[9] = {su.x, su.y, su.z, sv.x, sv.y, sv.z, nh.x, nh.y, nh.z};
      double inv[9];
      if (inv3x3b(a, inv) != 0) {
        if (lu > lv) du = dot(w, su) / lu, dv = 0.0;
        else if (lv > lu) du = 0.0, dv = dot(w, sv) / lv;
        else return m.equalstatus;
      } else {
        du = inv[0] * w.x + inv[3] * w.y + inv[6] * w.z;
        dv = inv[1] * w.x + inv[4] * w.y + inv[7] * w.z;
        du = std::clamp(du, -m.capu, m.capu);
        dv = std::clamp(dv, -m.capv, m.capv);
      }
    }
    if (u + du < m.ulo) du = m.ulo - u;
    if (u + du > m.uhi) du = m.uhi - u;
    if (v + dv < m.vlo) dv = m.vlo - v;
    if (v + dv > m.vhi) dv = m.vhi - v;
    u += du;
    v += dv;
    ++it;
    if (!(du * du + dv * dv > tol * tol && it < maxiter)) break;
  }
  eval(u, v, s, su, sv);
  const bool onpole = ((m.collmask & 1) && u <= m.ulo) || ((m.collmask & 2) && u >= m.uhi) ||
                      ((m.collmask & 4) && v <= m.vlo) || ((m.collmask & 8) && v >= m.vhi);
  const Vec3 nn = cross(su, sv);
  if (m.hermfinal) {
    p = s;
    if (norm2(nn) > 0.0) {
      nrm = unit(nn);
      if (d != 0.0) p = p + d * nrm;
    }
    if (onpole) nrm = unit(p - slast);
    return 0;
  }
  if (m.offsetfirst) {
    nrm = onpole ? unit(s - slast) : unit(nn);
    p = d != 0.0 ? s + d * nrm : s;
  } else {
    nrm = unit(nn);
    p = d != 0.0 ? s + d * nrm : s;
  }
  return 0;
}

// The basis functions of order k (degree k - 1) and their derivatives at t
// in the span [t(j), t(j+1)] of the knots.
void basis(const std::vector<double>& t, hxint k, hxint j, double x, double* n, double* dn) {
  const hxint p = k - 1;
  double left[32], right[32], ndu[32][32];
  ndu[0][0] = 1.0;
  for (hxint r = 1; r <= p; ++r) {
    left[r] = x - t[static_cast<std::size_t>(j + 1 - r)];
    right[r] = t[static_cast<std::size_t>(j + r)] - x;
    double saved = 0.0;
    for (hxint q = 0; q < r; ++q) {
      ndu[r][q] = right[q + 1] + left[r - q];
      const double tmp = ndu[r][q] != 0.0 ? ndu[q][r - 1] / ndu[r][q] : 0.0;
      ndu[q][r] = saved + right[q + 1] * tmp;
      saved = left[r - q] * tmp;
    }
    ndu[r][r] = saved;
  }
  for (hxint q = 0; q <= p; ++q) n[q] = ndu[q][p];
  for (hxint q = 0; q <= p; ++q) {
    double dd = 0.0;
    if (p >= 1) {
      if (q >= 1 && ndu[p][q - 1] != 0.0) dd += ndu[q - 1][p - 1] / ndu[p][q - 1];
      if (q <= p - 1 && ndu[p][q] != 0.0) dd -= ndu[q][p - 1] / ndu[p][q];
      dd *= static_cast<double>(p);
    }
    dn[q] = dd;
  }
}

// The span j (0-based knot index) with t(j) <= x < t(j+1), the last non-empty
// one for x at the end.
hxint span(const std::vector<double>& t, hxint k, hxint c, double x) {
  const hxint lo = k - 1, hi = c;  // valid spans lo .. hi - 1
  if (x >= t[static_cast<std::size_t>(hi)]) {
    hxint j = hi - 1;
    while (j > lo && t[static_cast<std::size_t>(j)] == t[static_cast<std::size_t>(j + 1)]) --j;
    return j;
  }
  if (x <= t[static_cast<std::size_t>(lo)]) return lo;
  hxint a = lo, b = hi;
  while (b - a > 1) {
    const hxint mid = (a + b) / 2;
    if (x < t[static_cast<std::size_t>(mid)]) b = mid;
    else a = mid;
  }
  return a;
}

}  // namespace

void Nurbsdef::eval(double u, double v, Vec3& s, Vec3& su, Vec3& sv) const {
  s = su = sv = {};
  if (ku < 1 || kv < 1 || ku > 30 || kv > 30 || cu < ku || cv < kv) return;
  const hxint ju = span(uknot, ku, cu, u), jv = span(vknot, kv, cv, v);
  double nu[32], dnu[32], nv[32], dnv[32];
  basis(uknot, ku, ju, u, nu, dnu);
  basis(vknot, kv, jv, v, nv, dnv);
  Vec3 a, au, av;
  double w = 0.0, wu = 0.0, wv = 0.0;
  for (hxint b = 0; b < kv; ++b)
    for (hxint c = 0; c < ku; ++c) {
      const hxint i = ju - ku + 1 + c, j = jv - kv + 1 + b;
      const std::size_t k = static_cast<std::size_t>(i + cu * j);
      const double wt = rational ? weight[k] : 1.0;
      const Vec3 q{ctl[3 * k], ctl[3 * k + 1], ctl[3 * k + 2]};
      const double f = nu[c] * nv[b], fu = dnu[c] * nv[b], fv = nu[c] * dnv[b];
      a = a + (f * wt) * q;
      au = au + (fu * wt) * q;
      av = av + (fv * wt) * q;
      w += f * wt, wu += fu * wt, wv += fv * wt;
    }
  if (w == 0.0) return;
  s = (1.0 / w) * a;
  su = (1.0 / w) * (au - wu * s);
  sv = (1.0 / w) * (av - wv * s);
}

bool nurbsdefof(hxint pos, Nurbsdef& def, double& offset) {
  if (pos < 0 || pos + 7 > walen(wa::surfaces)) return false;
  auto r = [pos](hxint w) { return wareal(wa::surfaces, pos + w); };
  auto i = [&](hxint w) { return static_cast<hxint>(r(w) + 0.5); };
  def.ku = i(1), def.kv = i(2), def.cu = i(3), def.cv = i(4);
  def.rational = r(5) == 0.0;
  offset = r(7);
  if (def.ku < 1 || def.kv < 1 || def.cu < def.ku || def.cv < def.kv || def.ku > 30 || def.kv > 30)
    return false;
  const hxint nku = def.cu + def.ku, nkv = def.cv + def.kv, nc = def.cu * def.cv;
  const hxint len = 7 + nku + nkv + nc + 3 * nc + 4;
  if (pos + len > walen(wa::surfaces)) return false;
  hxint w = 8;
  def.uknot.resize(static_cast<std::size_t>(nku));
  def.vknot.resize(static_cast<std::size_t>(nkv));
  def.weight.resize(static_cast<std::size_t>(nc));
  def.ctl.resize(static_cast<std::size_t>(3 * nc));
  for (auto& x : def.uknot) x = r(w++);
  for (auto& x : def.vknot) x = r(w++);
  for (auto& x : def.weight) x = r(w++);
  for (auto& x : def.ctl) x = r(w++);
  def.umin = r(w), def.umax = r(w + 1), def.vmin = r(w + 2), def.vmax = r(w + 3);
  return true;
}

hxint splrefine(const Nurbsdef& def, double& u, double& v, Vec3& p, Vec3& n, double tol,
                hxint maxiter, double d) {
  Member m;
  m.ulo = def.umin, m.uhi = def.umax, m.vlo = def.vmin, m.vhi = def.vmax;
  m.capu = 0.01 * (def.umax - def.umin);
  m.capv = 0.01 * (def.vmax - def.vmin);
  m.offsetfirst = false;
  m.clampstart = true;
  m.equalstatus = 0;
  return newton(m, [&](double a, double b, Vec3& s, Vec3& su, Vec3& sv) { def.eval(a, b, s, su, sv); },
                u, v, p, n, tol, maxiter, d);
}

void hermpatcheval(const Hermdata& h, double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
  (void)patchsrfat(h.first, u, v, s, su, sv);
}

hxint hermrefine(const Hermdata& h, double& u, double& v, Vec3& p, Vec3& n, double tol,
                 hxint maxiter, hxint collmask, double d) {
  auto r = [&](hxint k) { return wareal(wa::surfaces, h.first + k - 1); };
  const hxint nu = static_cast<hxint>(r(1) + 0.5), nv = static_cast<hxint>(r(2) + 0.5);
  if (nu < 2 || nv < 2) return 1;
  const double ru = r(2 + nu) - r(3), rv = r(2 + nu + nv) - r(3 + nu);
  if (!(ru > 0.0) || !(rv > 0.0)) return 1;
  Member m;
  m.capu = 0.2 / ru, m.capv = 0.2 / rv;
  m.probeu0 = 0.01 / ru, m.probeu1 = 1.0 - 0.01 / ru;
  m.probev0 = 0.01 / rv, m.probev1 = 1.0 - 0.01 / rv;
  m.collmask = collmask;
  m.hermfinal = true;
  return newton(m, [&](double a, double b, Vec3& s, Vec3& su, Vec3& sv) { hermpatcheval(h, a, b, s, su, sv); },
                u, v, p, n, tol, maxiter, d);
}

hxint nurbsrefine(hxint srf, double& u, double& v, Vec3& p, Vec3& n, double tol, hxint maxiter,
                  double d) {
  const Igesnurbs* g = igesnurbsof(srf);
  if (g == nullptr) return 1;
  // Into the surface's own IGES frame: P' = R^-1 (P - t).
  double inv[9];
  const double rot[9] = {g->rot[0], g->rot[1], g->rot[2], g->rot[3], g->rot[4],
                         g->rot[5], g->rot[6], g->rot[7], g->rot[8]};
  if (inv3x3(rot, inv) != 0) return 1;
  auto apply = [](const double* a, Vec3 x) {  // a by columns
    return Vec3{a[0] * x.x + a[3] * x.y + a[6] * x.z, a[1] * x.x + a[4] * x.y + a[7] * x.z,
                a[2] * x.x + a[5] * x.y + a[8] * x.z};
  };
  const Vec3 t{g->trans[0], g->trans[1], g->trans[2]};
  Vec3 q = apply(inv, p - t), nn;
  Member m;
  m.ulo = g->def.umin, m.uhi = g->def.umax, m.vlo = g->def.vmin, m.vhi = g->def.vmax;
  m.capu = 0.01 * (m.uhi - m.ulo);
  m.capv = 0.01 * (m.vhi - m.vlo);
  m.offsetfirst = false;
  m.clampstart = true;
  // An offset surface: the base surface moved by its signed distance, the
  // point at last by the net evaluator, which repairs a normal that
  // vanishes at a collapsed edge.
  const double dd = d + g->offdist;
  const hxint st = newton(
      m, [&](double a, double b, Vec3& s, Vec3& su, Vec3& sv) { g->def.eval(a, b, s, su, sv); }, u,
      v, q, nn, tol, maxiter, dd);
  if (st != 0) return st;
  if (g->offset) {
    const Nrbsize sz{g->def.ku, g->def.kv, g->def.cu, g->def.cv, !g->def.rational};
    const double range[4] = {m.ulo, m.uhi, m.vlo, m.vhi};
    std::vector<double> scratch(static_cast<std::size_t>(nrbscratchwords(sz)));
    nrbevalnet(u, v, dd, q.x, q.y, q.z, g->netblock.data(), scratch.data(), sz, range);
  }
  p = apply(g->rot, q) + t;
  n = apply(g->rot, nn);
  return 0;
}

hxint igesrefine(hxint srf, double& u, double& v, Vec3& p, Vec3& n, double tol, hxint maxiter,
                 double d, hxint collmask) {
  const Igessurf* g = igessurfof(srf);
  if (g == nullptr || !g->eval) return 1;
  Member m;
  m.collmask = collmask;
  return newton(m, [&](double a, double b, Vec3& s, Vec3& su, Vec3& sv) { g->eval(a, b, s, su, sv); },
                u, v, p, n, tol, maxiter, d);
}

hxint partfaceproj(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, Vec3& p, Vec3& n) {
  const hxint h = idxtab.nodestep < 1 ? 1 : idxtab.nodestep;
  const hxint d1 = lastfulli(), d2 = lastfullj();
  const bool cyl = partcoordkind() == 2;
  auto node = [&](hxint i, hxint j, hxint k) {
    const hxint w = i + d1 * ((j - 1) + d2 * (k - 1));
    Vec3 q{wareal(wa::xcoord, w), wareal(wa::ycoord, w), wareal(wa::zcoord, w)};
    if (cyl) {
      // Radius, angle in degrees, z: to Cartesian in the part's system.
      double x[1] = {q.x}, y[1] = {q.y}, z[1] = {q.z};
      cyl2cartloc(x, y, z, 1);
      q = {x[0], y[0], z[0]};
    }
    return q;
  };
  double best = bigreal;
  Vec3 bestp, bestn;
  hxint bi = 0, bj = 0, bk = 0;
  auto quad = [&](hxint ci, hxint cj, hxint ck, const Vec3 c[4]) {
    Vec3 nn;
    double s = 0.0, t = 0.0;
    (void)quadclosest(c, p, nn, s, t);
    const Vec3 q = quadpoint(c, s, t);
    const double dd = norm2(q - p);
    if (dd < best) best = dd, bestp = q, bestn = nn, bi = ci, bj = cj, bk = ck;
  };
  if (i1 == i2) {
    for (hxint j = j1; j < j2; j += h)
      for (hxint k = k1; k < k2; k += h) {
        const Vec3 c[4] = {node(i1, j, k), node(i1, j + h, k), node(i1, j + h, k + h), node(i1, j, k + h)};
        quad(i1, j, k, c);
      }
  } else if (j1 == j2) {
    for (hxint i = i1; i < i2; i += h)
      for (hxint k = k1; k < k2; k += h) {
        const Vec3 c[4] = {node(i, j1, k), node(i, j1, k + h), node(i + h, j1, k + h), node(i + h, j1, k)};
        quad(i, j1, k, c);
      }
  } else if (k1 == k2) {
    for (hxint i = i1; i < i2; i += h)
      for (hxint j = j1; j < j2; j += h) {
        const Vec3 c[4] = {node(i, j, k1), node(i + h, j, k1), node(i + h, j + h, k1), node(i, j + h, k1)};
        quad(i, j, k1, c);
      }
  }
  if (!(best < bigreal)) return 1;
  p = bestp;
  n = bestn;
  parmset(parm::projdrv3, bi);
  parmset(parm::projdrv1, bj);
  parmset(parm::projdrv2, bk);
  return 0;
}

}  // namespace hx
