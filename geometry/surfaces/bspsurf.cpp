// B-spline surfaces and their sampling: see bspsurf.h.
#include "geometry/surfaces/bspsurf.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/bspline.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/nrbkern.h"
#include "geometry/iges/nrbproj.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

hxint bspspan(const std::vector<double>& k, hxint order, hxint n, double t) {
  return bsplspan(k.data(), n + order, n, t) - 1;
}

void bspbasis(const std::vector<double>& k, hxint order, hxint s, double t, hxint nder,
              std::vector<std::vector<double>>& d) {
  const hxint m = static_cast<hxint>(k.size()), i = s + 1;
  const std::size_t nk = static_cast<std::size_t>(order);
  d.assign(static_cast<std::size_t>(nder) + 1, std::vector<double>(nk, 0.0));
  // The q-th derivatives of order k come from the values of order k - q,
  // raised one order at a time: the derivative of N(a, o) is (o - 1) times
  // N(a, o - 1) / (t(a + o - 1) - t(a)) - N(a + 1, o - 1) / (t(a + o) -
  // t(a + 1)), a term over a zero knot difference being 0.
  std::vector<double> row(nk + 1), up(nk + 1);
  for (hxint q = 0; q <= nder && q < order; ++q) {
    hxint o = order - q;
    bspbasis(row.data(), k.data(), t, i, o, m);
    for (; o < order; ++o) {
      // row holds order o (functions i - o + 1 .. i); up gets order o + 1.
      for (hxint c = 1; c <= o + 1; ++c) {
        const hxint a = i - o - 1 + c;
        double v = 0.0;
        if (c >= 2) {
          const double den = k[static_cast<std::size_t>(a + o - 1)] - k[static_cast<std::size_t>(a - 1)];
          if (den != 0.0) v += row[static_cast<std::size_t>(c - 2)] / den;
        }
        if (c <= o) {
          const double den = k[static_cast<std::size_t>(a + o)] - k[static_cast<std::size_t>(a)];
          if (den != 0.0) v -= row[static_cast<std::size_t>(c - 1)] / den;
        }
        up[static_cast<std::size_t>(c - 1)] = static_cast<double>(o) * v;
      }
      std::swap(row, up);
    }
    std::copy_n(row.begin(), nk, d[static_cast<std::size_t>(q)].begin());
  }
}

void bspeval(const Bspsurf& s, double u, double v, Vec3& p, Vec3& du, Vec3& dv) {
  const hxint su = bspspan(s.ku, s.ou, s.nu, u), sv = bspspan(s.kv, s.ov, s.nv, v);
  std::vector<std::vector<double>> bu, bv;
  bspbasis(s.ku, s.ou, su, u, 1, bu);
  bspbasis(s.kv, s.ov, sv, v, 1, bv);
  Vec3 a{0, 0, 0}, au{0, 0, 0}, av{0, 0, 0};
  double w = 0.0, wu = 0.0, wv = 0.0;
  for (hxint l = 0; l < s.ov; ++l)
    for (hxint k = 0; k < s.ou; ++k) {
      const hxint i = su - s.ou + 1 + k, j = sv - s.ov + 1 + l;
      const std::size_t c = static_cast<std::size_t>(i + s.nu * j);
      const double wt = s.rational ? s.w[c] : 1.0;
      const double n00 = bu[0][static_cast<std::size_t>(k)] * bv[0][static_cast<std::size_t>(l)] * wt;
      const double n10 = bu[1][static_cast<std::size_t>(k)] * bv[0][static_cast<std::size_t>(l)] * wt;
      const double n01 = bu[0][static_cast<std::size_t>(k)] * bv[1][static_cast<std::size_t>(l)] * wt;
      a = a + n00 * s.cp[c];
      au = au + n10 * s.cp[c];
      av = av + n01 * s.cp[c];
      w += n00, wu += n10, wv += n01;
    }
  if (!(w != 0.0)) w = 1.0;
  p = (1.0 / w) * a;
  du = (1.0 / w) * (au - wu * p);
  dv = (1.0 / w) * (av - wv * p);
}

hxint nurbsgrid(const Bspsurf& s, double u0, double u1, double v0, double v1, double offset,
                hxint& c1, hxint& c2, Bspgrid& g, bool igesoffset) {
  // The surface as an evaluation block of the NURBS kernels.
  const Nrbsize sz{s.ou, s.ov, s.nu, s.nv, !s.rational};
  if (!nrbsizeok(sz) || static_cast<hxint>(s.ku.size()) != s.nu + s.ou ||
      static_cast<hxint>(s.kv.size()) != s.nv + s.ov || static_cast<hxint>(s.cp.size()) != s.nu * s.nv ||
      (s.rational && static_cast<hxint>(s.w.size()) != s.nu * s.nv))
    return 6;
  std::vector<double> block(static_cast<std::size_t>(nrbblockwords(sz)));
  auto at = block.begin();
  at = std::copy(s.ku.begin(), s.ku.end(), at);
  at = std::copy(s.kv.begin(), s.kv.end(), at);
  for (hxint c = 0; c < s.nu * s.nv; ++c) *at++ = s.rational ? s.w[static_cast<std::size_t>(c)] : 1.0;
  for (const Vec3& p : s.cp) *at++ = p.x, *at++ = p.y, *at++ = p.z;
  if (!nrbdataok(block.data(), sz)) return 6;
  nrbderivnet(block.data(), sz);
  if (!igesoffset) nrboffclear();  // this surface's own grid, not that of an IGES offset surface
  const double range[4] = {u0, u1, v0, v1};
  const double getol = geomset().getol;
  const double lim = 0.001 * getol;
  double e = getol * 2.5e-5;
  // Room for every grid below the sampler's point limit, so that a grid
  // does not depend on the sizes that earlier surfaces left.
  const hxint most = 10000 * static_cast<hxint>(std::round(0.1 * static_cast<double>(s.nu * s.nv) + 0.6));
  c1 = std::max(c1, 7 * most + 1);
  std::vector<double> W;
  for (;;) {
    hxint nu = 3, nv = 3;  // the start grid
    W.assign(static_cast<std::size_t>(std::max<hxint>(c1, 0)), 0.0);
    const hxint st = nurbsproj(W, sz, block.data(), range, offset, e, nu, nv, c1, c2);
    if (st == nrbprojpoints) {
      if (e > lim && c1 > 200000) return 6;
      if (e <= lim) e *= 2.0;
      if (c1 <= std::max<hxint>(200000, 2000 * s.nu * s.nv)) c1 = static_cast<hxint>(1.1 * static_cast<double>(c1));
    } else if (st == nrbprojulines || st == nrbprojvlines) {
      if (e > lim && c2 > 10000) return 6;
      if (e <= lim) e *= 2.0;
      if (c2 <= 10000) c2 = static_cast<hxint>(1.1 * static_cast<double>(c2));
    } else {
      g.pu.assign(W.begin(), W.begin() + nu);
      g.pv.assign(W.begin() + nu, W.begin() + nu + nv);
      g.pts = Gridpts(nu, nv);
      const double* x = W.data() + nu + nv;
      for (hxint i = 1; i <= nu; ++i)
        for (hxint j = 1; j <= nv; ++j) {
          const hxint k = (i - 1) * nv + j - 1;
          g.pts.put(i, j, x[k], x[k + nu * nv], x[k + 2 * nu * nv]);
        }
      return 0;
    }
  }
}

}  // namespace hx
