// NURBS surface evaluation kernels: see nrbkern.h.
#include "geometry/iges/nrbkern.h"

#include <algorithm>
#include <cstdint>

#include "geometry/curves/bspline.h"

namespace hx {

namespace {

// Word (a, b) of a net, both from 1, u index fastest.
inline hxint netidx(hxint a, hxint b, hxint nu) { return a - 1 + nu * (b - 1); }

// One direction's derivative nets: entry j of the run (stride apart,
// count of them in a line, over lines lines `lstride` apart) is the
// difference to the entry before it over the knot interval t(j + k - 1) -
// t(j), times k - 1.
void diffnet(const double* t, hxint k, hxint count, hxint stride, hxint lines, hxint lstride,
             const double* w, const double* p, bool poly, double* dx, double* dy, double* dz,
             double* dw) {
  for (hxint l = 0; l < lines; ++l) {
    const hxint base = l * lstride;
    dx[base] = dy[base] = dz[base] = 0.0;
    if (!poly) dw[base] = 0.0;
    for (hxint j = 2; j <= count; ++j) {
      const hxint c = base + (j - 1) * stride, b = c - stride;
      const double d = t[j + k - 2] - t[j - 1];
      if (d == 0.0) {
        dx[c] = dy[c] = dz[c] = 0.0;
        if (!poly) dw[c] = 0.0;
        continue;
      }
      const double f = static_cast<double>(k - 1) / d;
      const double wc = poly ? 1.0 : w[c], wb = poly ? 1.0 : w[b];
      dx[c] = f * (p[3 * c] * wc - p[3 * b] * wb);
      dy[c] = f * (p[3 * c + 1] * wc - p[3 * b + 1] * wb);
      dz[c] = f * (p[3 * c + 2] * wc - p[3 * b + 2] * wb);
      if (!poly) dw[c] = f * (wc - wb);
    }
  }
}

// The knots of one direction non-decreasing, with t(k) < t(n + 1).
bool knotsok(const double* t, hxint k, hxint n) {
  for (hxint j = 1; j < n + k; ++j)
    if (!(t[j] >= t[j - 1])) return false;
  return t[k - 1] < t[n];
}

}  // namespace

bool nrbsizeok(const Nrbsize& s) {
  if (!within(s.ku, 1, nrbmaxorder) || !within(s.kv, 1, nrbmaxorder)) return false;
  if (!within(s.nu, s.ku, INT64_MAX) || !within(s.nv, s.kv, INT64_MAX)) return false;
  const hxint f = satmul(s.nu, s.nv);
  return satadd(satmul(12, f), satadd(s.nu + s.ku, s.nv + s.kv)) < INT64_MAX;
}

hxint nrbknotcount(const Nrbsize& s) { return s.nu + s.ku + s.nv + s.kv; }

hxint nrbpointcount(const Nrbsize& s) { return s.nu * s.nv; }

hxint nrbblockwords(const Nrbsize& s) {
  return nrbknotcount(s) + (s.poly ? 10 : 12) * nrbpointcount(s);
}

hxint nrbscratchwords(const Nrbsize& s) { return 2 * (s.ku + s.kv) + 4; }

hxint nrbnetoffset(const Nrbsize& s, Nrbnet net) {
  return nrbknotcount(s) + (4 + static_cast<hxint>(net)) * nrbpointcount(s);
}

Nrbview nrbviewof(const double* block, const Nrbsize& s) {
  Nrbview a;
  a.tu = block;
  a.tv = block + s.nu + s.ku;
  a.w = block + nrbknotcount(s);
  a.p = a.w + nrbpointcount(s);
  // A polynomial block ends before the weight nets: they stay null.
  const std::size_t nets = s.poly ? 6 : a.nets.size();
  for (std::size_t j = 0; j < nets; ++j) a.nets[j] = block + nrbnetoffset(s, static_cast<Nrbnet>(j));
  return a;
}

bool nrbdataok(const double* block, const Nrbsize& s) {
  const Nrbview a = nrbviewof(block, s);
  if (!knotsok(a.tu, s.ku, s.nu) || !knotsok(a.tv, s.kv, s.nv)) return false;
  if (s.poly) return true;
  for (hxint j = 0; j < nrbpointcount(s); ++j)
    if (!(a.w[j] > 0.0)) return false;
  return true;
}

hxint nrbspan(const double* t, hxint k, hxint n, double x, hxint cache) {
  // The spans of k .. n read the control points 1 .. n only; empty spans
  // at either end (knots repeated beyond the order) are stepped over.
  hxint lo = k, hi = n + 1;
  while (lo < n && !(t[lo] > t[lo - 1])) ++lo;
  while (hi > lo + 1 && !(t[hi - 1] > t[hi - 2])) --hi;
  if (within(cache, lo, hi - 1) && t[cache - 1] <= x && x < t[cache]) return cache;
  return knotspan(t, lo, hi, x);
}

double nrbpoint(hxint iu, hxint iv, const Nrbview& a, const Nrbsize& s, const double* bu,
                const double* bv, double& x, double& y, double& z) {
  // Spans past the last control point keep only the terms that exist.
  const hxint lu = std::min(s.ku, s.nu + s.ku - iu), lv = std::min(s.kv, s.nv + s.kv - iv);
  double sx = 0.0, sy = 0.0, sz = 0.0, sw = 0.0;
  for (hxint cv = 1; cv <= lv; ++cv) {
    const hxint b = iv - s.kv + cv;
    for (hxint cu = 1; cu <= lu; ++cu) {
      const hxint j = netidx(iu - s.ku + cu, b, s.nu);
      const double f = bu[cu - 1] * bv[cv - 1] * (s.poly ? 1.0 : a.w[j]);
      sx += f * a.p[3 * j];
      sy += f * a.p[3 * j + 1];
      sz += f * a.p[3 * j + 2];
      sw += f;
    }
  }
  if (s.poly) {
    x = sx, y = sy, z = sz;
    return 1.0;
  }
  x = sx / sw, y = sy / sw, z = sz / sw;
  return sw;
}

void nrbdersum(hxint iu, hxint iv, const double* b1, hxint k1, const double* b2, hxint k2,
               const double* nx, const double* ny, const double* nz, const double* nw,
               const Nrbsize& s, const double p[3], double wsum, double& dx, double& dy,
               double& dz) {
  double sx = 0.0, sy = 0.0, sz = 0.0, sw = 0.0;
  for (hxint cv = 1; cv <= k2; ++cv) {
    const hxint b = iv - k2 + cv;
    for (hxint cu = 1; cu <= k1; ++cu) {
      const hxint j = netidx(iu - k1 + cu, b, s.nu);
      const double f = b1[cu - 1] * b2[cv - 1];
      sx += f * nx[j];
      sy += f * ny[j];
      sz += f * nz[j];
      if (!s.poly) sw += f * nw[j];
    }
  }
  if (s.poly) {
    dx = sx, dy = sy, dz = sz;
    return;
  }
  dx = (sx - p[0] * sw) / wsum;
  dy = (sy - p[1] * sw) / wsum;
  dz = (sz - p[2] * sw) / wsum;
}

void nrbderivnet(double* block, const Nrbsize& s) {
  const Nrbview a = nrbviewof(block, s);
  auto net = [&](Nrbnet n) { return block + nrbnetoffset(s, n); };
  double* dwu = s.poly ? nullptr : net(Nrbnet::dwu);
  double* dwv = s.poly ? nullptr : net(Nrbnet::dwv);
  // u: along each row b, entries a = 1 .. nu one apart; v: along each
  // column a, entries b = 1 .. nv nu apart.
  diffnet(a.tu, s.ku, s.nu, 1, s.nv, s.nu, a.w, a.p, s.poly, net(Nrbnet::dxu), net(Nrbnet::dyu),
          net(Nrbnet::dzu), dwu);
  diffnet(a.tv, s.kv, s.nv, s.nu, s.nu, 1, a.w, a.p, s.poly, net(Nrbnet::dxv), net(Nrbnet::dyv),
          net(Nrbnet::dzv), dwv);
}

void nrbeval(double u, double v, const Nrbsize& s, const Nrbview& a, double* scratch, hxint& cu,
             hxint& cv, Nrbpt& out) {
  const hxint iu = nrbspan(a.tu, s.ku, s.nu, u, cu), iv = nrbspan(a.tv, s.kv, s.nv, v, cv);
  double* bu = scratch;
  double* bu1 = bu + s.ku + 1;
  double* bv = bu1 + s.ku + 1;
  double* bv1 = bv + s.kv + 1;
  const hxint mu = s.nu + s.ku, mv = s.nv + s.kv;
  bspbasis(bu, a.tu, u, iu, s.ku, mu);
  bspbasis(bv, a.tv, v, iv, s.kv, mv);
  // An order of 1 has no lower row: its derivative sum is empty, so 0.
  if (s.ku > 1) bspbasis(bu1, a.tu, u, iu, s.ku - 1, mu);
  if (s.kv > 1) bspbasis(bv1, a.tv, v, iv, s.kv - 1, mv);
  double p[3];
  const double wsum = nrbpoint(iu, iv, a, s, bu, bv, p[0], p[1], p[2]);
  out.x = p[0], out.y = p[1], out.z = p[2];
  nrbdersum(iu, iv, bu1, s.ku - 1, bv, s.kv, a.net(Nrbnet::dxu), a.net(Nrbnet::dyu),
            a.net(Nrbnet::dzu), a.net(Nrbnet::dwu), s, p, wsum, out.xu, out.yu, out.zu);
  nrbdersum(iu, iv, bu, s.ku, bv1, s.kv - 1, a.net(Nrbnet::dxv), a.net(Nrbnet::dyv),
            a.net(Nrbnet::dzv), a.net(Nrbnet::dwv), s, p, wsum, out.xv, out.yv, out.zv);
  cu = iu, cv = iv;
}

void nrbevalblk(double u, double v, const Nrbsize& s, const double* block, double* scratch,
                hxint& cu, hxint& cv, Nrbpt& out) {
  nrbeval(u, v, s, nrbviewof(block, s), scratch, cu, cv, out);
}

}  // namespace hx
