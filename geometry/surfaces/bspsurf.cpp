// B-spline surfaces and their sampling: see bspsurf.h.
#include "geometry/surfaces/bspsurf.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/bspline.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

constexpr hxint maxpieces = 256;  // grid pieces a direction at most

// The parameters of the grid lines of one direction: every distinct knot
// of [a, b] and the pieces of the spans between them.
std::vector<double> lines(const std::vector<double>& k, double a, double b) {
  std::vector<double> knots{a};
  for (const double t : k)
    if (t > knots.back() && t < b) knots.push_back(t);
  if (b > a) knots.push_back(b);
  const hxint spans = static_cast<hxint>(knots.size()) - 1;
  if (spans < 1) return {a, a};
  const hxint per = std::max<hxint>(1, std::min<hxint>(8, maxpieces / spans));
  std::vector<double> out;
  for (hxint s = 0; s < spans; ++s)
    for (hxint q = 0; q < per; ++q)
      out.push_back(knots[static_cast<std::size_t>(s)] +
                    (knots[static_cast<std::size_t>(s + 1)] - knots[static_cast<std::size_t>(s)]) *
                        static_cast<double>(q) / static_cast<double>(per));
  out.push_back(b);
  return out;
}

}  // namespace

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

hxint nurbsproj(const Bspsurf& s, double u0, double u1, double v0, double v1, double offset,
                double tol, hxint c1, hxint c2, Bspgrid& g) {
  (void)tol;  // the stand-in samples by the knots alone
  g.pu = lines(s.ku, u0, u1);
  g.pv = lines(s.kv, v0, v1);
  const hxint ni = static_cast<hxint>(g.pu.size()), nj = static_cast<hxint>(g.pv.size());
  if (ni * nj > c1) return 1;
  if (ni + nj > c2) return 2;
  g.pts = Gridpts(ni, nj);
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      Vec3 p, du, dv;
      bspeval(s, g.pu[static_cast<std::size_t>(i - 1)], g.pv[static_cast<std::size_t>(j - 1)], p, du, dv);
      if (offset != 0.0) {
        const Vec3 n = cross(du, dv);
        const double l = norm(n);
        if (l > 0.0) p = p + (offset / l) * n;
      }
      g.pts.put(i, j, p.x, p.y, p.z);
    }
  return 0;
}

hxint nurbsgrid(const Bspsurf& s, double u0, double u1, double v0, double v1, double offset,
                hxint& c1, hxint& c2, Bspgrid& g) {
  const double getol = geomset().getol;
  const double lim = 0.001 * getol;
  double e = getol * 2.5e-5;
  for (;;) {
    const hxint st = nurbsproj(s, u0, u1, v0, v1, offset, e, c1, c2, g);
    if (st == 1) {
      if (e > lim && c1 > 200000) return 6;
      if (e <= lim) e *= 2.0;
      if (c1 <= std::max<hxint>(200000, 2000 * s.nu * s.nv)) c1 = static_cast<hxint>(1.1 * static_cast<double>(c1));
    } else if (st == 2 || st == 3) {
      if (e > lim && c2 > 10000) return 6;
      if (e <= lim) e *= 2.0;
      if (c2 <= 10000) c2 = static_cast<hxint>(1.1 * static_cast<double>(c2));
    } else if (st == 4) {
      return 6;
    } else {
      return st;
    }
  }
}

}  // namespace hx
