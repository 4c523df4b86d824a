// The exact normal of "function" surfaces: see funcnormal.h.
#include "geometry/surfaces/funcnormal.h"

#include <algorithm>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/closest.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"
#include "input/formeval.h"

namespace hx {

// One cursor w, counted from the record's start, walks the expression part front to back. Each
// stretch is checked against the end of the surfaces array before it is read, and every false
// return comes before the first write to f, so a refused surface leaves the caller's f as it was.
bool funcsurfof(hxint n, Funcsurf& f) {
  if (srftype(n) != stype::function) return false;
  const hxint pos = srfentryword(n, srfword::offset);
  if (pos < 0 || pos + blockhead > walen(wa::surfaces)) return false;
  const Gridsizes g = gridsizesof(pos);
  // Two grid lines each way make at least one cell; funcnormal relies on this when it reads the
  // lines c and c + 1.
  if (g.ni < 2 || g.nj < 2) return false;
  // The expression part behind the bucket entries: the three program
  // lengths, the u and the v values, the operands, the operation codes.
  hxint w = g.entryw() + gridentries(pos);
  const hxint len = walen(wa::surfaces) - pos;
  if (w + 3 > len) return false;
  hxint c[3], sum = 0;
  for (int k = 0; k < 3; ++k) {
    c[k] = blkcount(pos, w + k);
    if (c[k] < 1 || c[k] > exprmaxops) return false;
    sum += c[k];
  }
  w += 3;
  // The last word needed is w + ni + nj + 2 * sum - 1, as each operation has an operand and a
  // code. With ni = 3, nj = 2 and lengths 2, 1, 1 that is 3 + 2 + 8 = 13 words, the last at w +
  // 12.
  if (w + g.ni + g.nj + 2 * sum - 1 > len) return false;
  f.u.resize(static_cast<std::size_t>(g.ni));
  f.v.resize(static_cast<std::size_t>(g.nj));
  for (double& a : f.u) a = blkreal(pos, w++);
  for (double& b : f.v) b = blkreal(pos, w++);
  for (int k = 0; k < 3; ++k) {
    f.fx[k].nops = c[k];
    for (hxint q = 0; q < c[k]; ++q) f.fx[k].consts[q] = blkreal(pos, w++);
  }
  // The operands of all three expressions come before the first operation code, so this must stay
  // a second loop after the operands' one.
  for (int k = 0; k < 3; ++k)
    for (hxint q = 0; q < c[k]; ++q) f.fx[k].ops[q] = srfint(blkreal(pos, w++));
  for (int k = 0; k < 12; ++k) f.xf[k] = blkreal(pos, gridw::xform + k);
  return true;
}

Vec3 frameapply(const Funcsurf& f, double u, double v) {
  double q[3];
  for (int k = 0; k < 3; ++k) exprevalvec2(u, v, f.fx[k].ops, f.fx[k].consts, f.fx[k].nops, q[k]);
  const double* a = f.xf + 3;
  return {a[0] * q[0] + a[1] * q[1] + a[2] * q[2] + f.xf[0], a[3] * q[0] + a[4] * q[1] + a[5] * q[2] + f.xf[1],
          a[6] * q[0] + a[7] * q[1] + a[8] * q[2] + f.xf[2]};
}

// u and v take every step as it is made, so they are changed on status 1 as well; pu, pv and nrm
// are written only after convergence.
hxint funcrefine(const Funcsurf& f, double& u, double& v, Vec3 pt, Vec3& pu, Vec3& pv, Vec3& nrm, double tol) {
  const double ulo = f.u.front(), uhi = f.u.back(), vlo = f.v.front(), vhi = f.v.back();
  const double du = 1e-10 * (uhi - ulo), dv = 1e-10 * (vhi - vlo);
  // The derivatives by differences: forward at the low end, backward at
  // the high end, central between.
  auto derivs = [&](double a, double b, Vec3 s, Vec3& su, Vec3& sv) {
    // s must be the point at (a, b), since the one-sided forms use it as one of their two samples.
    // Over u from 0 to 1 with a = 0 the samples are at 0 and 1e-10, so no expression is evaluated
    // outside its range.
    if (a - du <= ulo) su = (1.0 / du) * (frameapply(f, a + du, b) - s);
    else if (a + du >= uhi) su = (1.0 / du) * (s - frameapply(f, a - du, b));
    else su = (0.5 / du) * (frameapply(f, a + du, b) - frameapply(f, a - du, b));
    if (b - dv <= vlo) sv = (1.0 / dv) * (frameapply(f, a, b + dv) - s);
    else if (b + dv >= vhi) sv = (1.0 / dv) * (s - frameapply(f, a, b - dv));
    else sv = (0.5 / dv) * (frameapply(f, a, b + dv) - frameapply(f, a, b - dv));
  };
  Vec3 s = frameapply(f, u, v);
  bool done = false;
  for (int it = 1; !done; ++it) {
    Vec3 r = pt - s;
    // A point lying exactly on the surface leaves r zero, and both steps then become zero.
    if (norm2(r) > 0.0) r = unit(r);
    Vec3 su, sv;
    derivs(u, v, s, su, sv);
    const double a = norm2(su), b = norm2(sv);
    double stepu = 0.0, stepv = 0.0;
    // A parameter whose tangent is tiny against the other's, as at a collapsed edge, is held for
    // this pass, because dividing by its squared length could throw it across the range. Otherwise
    // su = (2, 0, 0) and r = (0.6, 0, 0.8) give a u step of 1.2 / 4 = 0.3.
    if (1e-24 * a > b) stepu = dot(su, r) / a;
    else if (1e-12 * b > a) stepv = dot(sv, r) / b;
    else stepu = dot(su, r) / a, stepv = dot(sv, r) / b;
    u = std::min(uhi, std::max(ulo, u + stepu));
    v = std::min(vhi, std::max(vlo, v + stepv));
    const Vec3 old = s;
    s = frameapply(f, u, v);
    const double q = norm2(old - s);
    if (it < 5) continue;
    if (stepu == 0.0 && stepv == 0.0) {
      if (q > tol) return 1;
      done = true;
    } else if (q <= tol) {
      done = true;
    } else if (it >= 60) {
      return 1;
    }
  }
  s = frameapply(f, u, v);
  derivs(u, v, s, pu, pv);
  nrm = cross(pu, pv);
  // Parallel or vanishing tangents leave nrm zero, still with status 0.
  if (norm2(nrm) > 0.0) nrm = unit(nrm);
  return 0;
}

hxint funcnormal(hxint n, Vec3 pt, Vec3& pu, Vec3& pv, Vec3& nrm) {
  Funcsurf f;
  if (!funcsurfof(n, f)) return 1;
  Vec3 q = pt;
  // The search gets the copy q, so pt stays for the refinement. Its cell is picked up from the
  // shared lastcell below, so no other search may come in between.
  const hxint st = surfclosest(q, n, nrm, bigreal);
  if (st != 0) return st;
  double lo[3], hi[3];
  if (!srfstoredbox(n, lo, hi)) return 1;
  const double diag2 = norm2(Vec3{hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  // The start parameters in the cell found: t along the first direction,
  // s along the second.
  const hxint ni = static_cast<hxint>(f.u.size()), nj = static_cast<hxint>(f.v.size());
  const auto c = static_cast<std::size_t>(std::clamp<hxint>(lastcell.col, 0, ni - 2));
  const auto r = static_cast<std::size_t>(std::clamp<hxint>(lastcell.row, 0, nj - 2));
  double u = (1.0 - lastcell.t) * f.u[c] + lastcell.t * f.u[c + 1];
  double v = (1.0 - lastcell.s) * f.v[r] + lastcell.s * f.v[r + 1];
  // The tolerance is a squared length like the movement that it is held against: a box of 3 by 4
  // by 0 has diag2 = 25, so a movement of 5e-6 still counts as converged.
  return funcrefine(f, u, v, pt, pu, pv, nrm, 1e-12 * diag2);
}

}  // namespace hx
