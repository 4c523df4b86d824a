// The NURBS grid and offset evaluation: see nrbgrid.h.
#include "geometry/iges/nrbgrid.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "geometry/curves/bspline.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igespage.h"

namespace hx {

namespace {

// The base surface of the current offset surface: its block and a basis
// scratch, kept apart from the curve evaluator's work array.
struct Offblock {
  std::vector<double> block, scratch;
};
Offblock& offblock() {
  static Offblock b;
  return b;
}

void cross(const Nrbpt& p, double n[3]) {
  n[0] = p.yu * p.zv - p.zu * p.yv;
  n[1] = p.zu * p.xv - p.xu * p.zv;
  n[2] = p.xu * p.yv - p.yu * p.xv;
}

// The base surface's block of the current offset surface, built once
// after each description (netstate 1); false when it cannot be read.
bool offsetbase() {
  Nrboffstate& o = geometry::nrboffstate;
  Offblock& ob = offblock();
  if (o.netstate == 1) return true;
  const Nrbsize& s = o.base.s;
  ob.block.assign(static_cast<std::size_t>(nrbblockwords(s)), 0.0);
  ob.scratch.assign(static_cast<std::size_t>(nrbscratchwords(s)), 0.0);
  const Nrbdesc& d = o.base;
  if (nrbpageread(ob.block, d.nk, d.nwp, d.rec[0], d.rec[1], d.rec[2], d.rec[3]) != Status::ok ||
      !nrbdataok(ob.block.data(), s))
    return false;
  nrbderivnet(ob.block.data(), s);
  o.netstate = 1;
  return true;
}

// The orientation sign of the current offset surface: found against its
// offset indicator at the middle of its base's range, once a file, and kept
// in its record.
double offsetsign(const double range[4]) {
  const Nrboffstate& o = nrboffstate;
  Offblock& ob = offblock();
  const hxint off = o.offpar;
  double sign = igesparreal(off, 20);
  if (sign != 0.0) return sign;
  const double u = std::clamp(0.5 * (igesparreal(off, 22) + igesparreal(off, 23)), range[0], range[1]);
  const double v = std::clamp(0.5 * (igesparreal(off, 24) + igesparreal(off, 25)), range[2], range[3]);
  hxint cu = -1, cv = -1;
  Nrbpt p;
  nrbevalblk(u, v, o.base.s, ob.block.data(), ob.scratch.data(), cu, cv, p);
  double n[3];
  cross(p, n);
  const double dot = n[0] * igesparreal(off, 14) + n[1] * igesparreal(off, 15) + n[2] * igesparreal(off, 16);
  sign = dot < 0.0 ? -1.0 : 1.0;
  igesparsetreal(off, 20, sign);
  return sign;
}

// The offset points: clamped, moved by sign D along the unit normal.
Status offsetgrid(const double* us, const double* vs, hxint q, hxint r, double* X, double* Y, double* Z,
                  const double range[4]) {
  if (!offsetbase()) return Status::failed;
  Offblock& ob = offblock();
  const Nrbsize& s = nrboffstate.base.s;
  const double sign = offsetsign(range), dist = igesparreal(nrboffstate.offpar, 17);
  for (hxint iv = 0; iv < r; ++iv)
    for (hxint iu = 0; iu < q; ++iu) {
      const double u = std::clamp(us[iu], range[0], range[1]), v = std::clamp(vs[iv], range[2], range[3]);
      hxint cu = -1, cv = -1;
      Nrbpt p;
      nrbevalblk(u, v, s, ob.block.data(), ob.scratch.data(), cu, cv, p);
      double n[3];
      cross(p, n);
      const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      const double f = len > 0.0 ? sign * dist / len : 0.0;
      const hxint k = iv * q + iu;
      X[k] = p.x + f * n[0], Y[k] = p.y + f * n[1], Z[k] = p.z + f * n[2];
    }
  return Status::ok;
}

}  // namespace

Status nrboffdist(const double range[4], double& d) {
  d = 0.0;
  if (nrboffstate.on != 1 || !offsetbase()) return Status::failed;
  d = offsetsign(range) * igesparreal(nrboffstate.offpar, 17);
  return Status::ok;
}

Status nrbsrfeval(const double* us, const double* vs, hxint q, hxint r, double* X, double* Y, double* Z,
                  const double* block, double* a, double* b, const Nrbsize& s, const double range[4]) {
  if (nrboffstate.on == 1) {
    if (offsetgrid(us, vs, q, r, X, Y, Z, range) == Status::ok) return Status::ok;
    std::fill(X, X + q * r, 0.0), std::fill(Y, Y + q * r, 0.0), std::fill(Z, Z + q * r, 0.0);
    return Status::failed;
  }
  const Nrbview view = nrbviewof(block, s);
  const hxint mu = s.nu + s.ku, mv = s.nv + s.kv;
  // The direction with more values is prepared: its spans and basis rows
  // once, the other's one at a time.
  const bool vfirst = q >= 3;
  const hxint np = vfirst ? r : q;
  static thread_local std::vector<hxint> spans;
  spans.resize(static_cast<std::size_t>(np));
  hxint span = -1;
  for (hxint j = 0; j < np; ++j) {
    if (vfirst) {
      span = nrbspan(view.tv, s.kv, s.nv, vs[j], span);
      bspbasis(b + j * (s.kv + 1), view.tv, vs[j], span, s.kv, mv);
    } else {
      span = nrbspan(view.tu, s.ku, s.nu, us[j], span);
      bspbasis(a + j * (s.ku + 1), view.tu, us[j], span, s.ku, mu);
    }
    spans[static_cast<std::size_t>(j)] = span;
  }
  span = -1;
  const hxint nl = vfirst ? q : r;
  for (hxint i = 0; i < nl; ++i) {
    if (vfirst) {
      span = nrbspan(view.tu, s.ku, s.nu, us[i], span);
      bspbasis(a, view.tu, us[i], span, s.ku, mu);
    } else {
      span = nrbspan(view.tv, s.kv, s.nv, vs[i], span);
      bspbasis(b, view.tv, vs[i], span, s.kv, mv);
    }
    for (hxint j = 0; j < np; ++j) {
      const hxint sj = spans[static_cast<std::size_t>(j)];
      const hxint iu = vfirst ? i : j, iv = vfirst ? j : i;
      const hxint k = iv * q + iu;
      if (vfirst) (void)nrbpoint(span, sj, view, s, a, b + j * (s.kv + 1), X[k], Y[k], Z[k]);
      else (void)nrbpoint(sj, span, view, s, a + j * (s.ku + 1), b, X[k], Y[k], Z[k]);
    }
  }
  return Status::ok;
}

void nrbevalnet(double u, double v, double d, double& x, double& y, double& z, const double* block,
                double* scratch, const Nrbsize& s, const double range[4]) {
  hxint cu = -1, cv = -1;
  Nrbpt p;
  nrbevalblk(u, v, s, block, scratch, cu, cv, p);
  x = p.x, y = p.y, z = p.z;
  const double su = p.xu * p.xu + p.yu * p.yu + p.zu * p.zu, sv = p.xv * p.xv + p.yv * p.yv + p.zv * p.zv;
  // A collapsed edge: the vanishing derivative taken a little inside.
  if (su <= 1e-20 * sv) {
    const double dv = 1e-5 * (range[3] - range[2]);
    Nrbpt q;
    nrbevalblk(u, v - dv >= range[2] ? v - dv : v + dv, s, block, scratch, cu, cv, q);
    p.xu = q.xu, p.yu = q.yu, p.zu = q.zu;
  }
  if (sv <= 1e-20 * su) {
    const double du = 1e-5 * (range[1] - range[0]);
    Nrbpt q;
    nrbevalblk(u - du >= range[0] ? u - du : u + du, v, s, block, scratch, cu, cv, q);
    p.xv = q.xv, p.yv = q.yv, p.zv = q.zv;
  }
  double n[3];
  cross(p, n);
  const double n2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
  if (n2 > 0.0) {
    const double f = d / std::sqrt(n2);
    x += f * n[0], y += f * n[1], z += f * n[2];
  }
}

}  // namespace hx
