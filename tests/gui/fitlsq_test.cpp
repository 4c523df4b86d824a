// The least-squares surface fitting against a bicubic patch computed
// apart: the interior reproduced from points on it, undetermined
// directions kept, the error per knot span, knot insertion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/bspline.h"
#include "gui/tools/fitlsq.h"

namespace fitlsqtest {

using namespace hx;

// A bicubic patch with the given interior knots in both directions and a
// control net from a smooth function.
Fitsurf patch(const std::vector<double>& inner) {
  Fitsurf f;
  f.ku = {0, 0, 0, 0};
  f.ku.insert(f.ku.end(), inner.begin(), inner.end());
  f.ku.insert(f.ku.end(), {1, 1, 1, 1});
  f.kv = f.ku;
  f.mu = f.mv = static_cast<hxint>(f.ku.size());
  for (hxint j = 1; j <= f.nv(); ++j)
    for (hxint i = 1; i <= f.nu(); ++i) {
      const double x = static_cast<double>(i), y = static_cast<double>(j);
      f.net.insert(f.net.end(), {x + 0.1 * std::sin(y), y + 0.2 * std::cos(x), std::sin(0.7 * x) * std::cos(0.4 * y)});
    }
  return f;
}

// The patch's point at (u, v) evaluated apart: each row's curve at u,
// then the curve of those points at v.
void eval(const Fitsurf& f, double u, double v, double* out) {
  std::vector<double> col;
  for (hxint j = 1; j <= f.nv(); ++j) {
    double p[3];
    bspleval(f.ku.data(), f.mu, nullptr, f.at(1, j), 3, f.nu(), &u, 1, p);
    col.insert(col.end(), p, p + 3);
  }
  bspleval(f.kv.data(), f.mv, nullptr, col.data(), 3, f.nv(), &v, 1, out);
}

// Points of the patch on an n x n grid of parameters within [u0, u1] in u.
void sample(const Fitsurf& f, hxint n, double u0, double u1, std::vector<double>& uv, std::vector<double>& pts) {
  for (hxint b = 0; b < n; ++b)
    for (hxint a = 0; a < n; ++a) {
      const double u = u0 + (u1 - u0) * (static_cast<double>(a) + 0.5) / static_cast<double>(n);
      const double v = (static_cast<double>(b) + 0.5) / static_cast<double>(n);
      double p[3];
      eval(f, u, v, p);
      uv.insert(uv.end(), {u, v});
      pts.insert(pts.end(), p, p + 3);
    }
}

// The true patch with its interior replaced by a blend of its border.
Fitsurf start(const Fitsurf& t) {
  Fitsurf f = t;
  fitblend(f);
  return f;
}

// A fit that leaves directions open: points only for u < 0.59, the last
// interior column roughened where the points say nothing.
struct Openfit {
  Fitsurf f;
  std::vector<double> uv, pts, z;
  hxint ndef = 0;
  hxint n() const { return static_cast<hxint>(uv.size() / 2); }
};
Openfit openfit() {
  Openfit o;
  const Fitsurf truth = patch({0.2, 0.4, 0.6, 0.8});
  sample(truth, 24, 0.0, 0.59, o.uv, o.pts);
  o.f = start(truth);
  for (hxint j = 2; j < o.f.nv(); ++j) o.f.at(o.f.nu() - 1, j)[2] += (j % 2 == 0 ? 3.0 : -3.0);
  EXPECT_EQ(fitinterior(o.f, o.uv.data(), o.pts.data(), o.n(), o.ndef, o.z), fitdone);
  EXPECT_GT(o.ndef, 0);
  return o;
}
double rmsof(const Openfit& o, const Fitsurf& f) {
  double rms = 0, crms = 0, rrms = 0, pos = 0;
  char dir = 'i';
  fiterror(f, o.uv.data(), o.pts.data(), o.n(), rms, crms, rrms, pos, dir);
  return rms;
}

TEST(Fitlsq, PointsOfABicubicPatchReproduceIt) {
  const Fitsurf truth = patch({0.3, 0.6});
  std::vector<double> uv, pts;
  sample(truth, 20, 0.0, 1.0, uv, pts);
  Fitsurf f = start(truth);
  hxint ndef = -1;
  std::vector<double> z;
  ASSERT_EQ(fitinterior(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), ndef, z), fitdone);
  EXPECT_EQ(ndef, 0);
  for (std::size_t k = 0; k < f.net.size(); ++k) EXPECT_NEAR(f.net[k], truth.net[k], 1e-9) << k;
  double rms = 1, crms = 1, rrms = 1, pos = 1;
  char dir = 'x';
  fiterror(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), rms, crms, rrms, pos, dir);
  EXPECT_LT(rms, 1e-9);
  // No points: nothing changes.
  Fitsurf g = start(truth);
  const std::vector<double> before = g.net;
  ASSERT_EQ(fitinterior(g, uv.data(), pts.data(), 0, ndef, z), fitdone);
  EXPECT_EQ(ndef, 0);
  EXPECT_EQ(g.net, before);
}

TEST(Fitlsq, UndeterminedPointsKeepTheirValues) {
  // With no point beyond u = 0.6 the last interior column (support
  // [0.6, 1]) is not determined: one direction for each interior row at
  // least (the column before it, weakly held by the points, falls below
  // the threshold too).
  const Fitsurf truth = patch({0.2, 0.4, 0.6, 0.8});
  std::vector<double> uv, pts;
  sample(truth, 24, 0.0, 0.59, uv, pts);
  Fitsurf f = start(truth);
  const Fitsurf blended = f;
  double rms0 = 0, crms = 1, rrms = 1, pos = 1;
  char dir = 'x';
  fiterror(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), rms0, crms, rrms, pos, dir);
  hxint ndef = 0;
  std::vector<double> z;
  ASSERT_EQ(fitinterior(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), ndef, z), fitdone);
  EXPECT_GE(ndef, f.nv() - 2);
  EXPECT_EQ(static_cast<hxint>(z.size()), ndef * fitvars(f));
  for (hxint j = 2; j < f.nv(); ++j)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(f.at(f.nu() - 1, j)[c], blended.at(f.nu() - 1, j)[c], 1e-9) << j;
  // The points are met better than by the blend.
  double rms = 1;
  fiterror(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), rms, crms, rrms, pos, dir);
  EXPECT_LT(rms, 0.5 * rms0);
}

TEST(Fitlsq, ErrorPicksTheWorstSpanAndItsPosition) {
  const Fitsurf f = patch({0.3, 0.6});
  // All on the surface: everything 0, direction j.
  std::vector<double> uv = {0.1, 0.1, 0.5, 0.2, 0.8, 0.9}, pts;
  for (std::size_t k = 0; k < 3; ++k) {
    double p[3];
    fitsurfpoint(f, uv[2 * k], uv[2 * k + 1], p);
    pts.insert(pts.end(), p, p + 3);
  }
  double rms = 1, crms = 1, rrms = 1, pos = 1;
  char dir = 'x';
  fiterror(f, uv.data(), pts.data(), 3, rms, crms, rrms, pos, dir);
  EXPECT_EQ(rms, 0.0);
  EXPECT_EQ(crms, 0.0);
  EXPECT_EQ(pos, 0.0);
  EXPECT_EQ(dir, 'j');
  // One point off by 2 at (0.5, 0.2) and one by 1 at (0.8, 0.9): the column
  // of u = 0.5 and the row of v = 0.2 tie (4 each): direction j at 0.2.
  pts[5] += 2.0, pts[8] += 1.0;
  fiterror(f, uv.data(), pts.data(), 3, rms, crms, rrms, pos, dir);
  EXPECT_EQ(dir, 'j');
  EXPECT_NEAR(pos, 0.2, 1e-15);
  EXPECT_NEAR(rms, std::sqrt(5.0 / 3.0), 1e-12);
  EXPECT_NEAR(rrms, std::sqrt(2.0), 1e-12);  // the row holds (0.1, 0.1) as well
  // A second point in the same v row but another u column: the row wins more.
  uv.insert(uv.end(), {0.1, 0.25});
  double p[3];
  fitsurfpoint(f, 0.1, 0.25, p);
  pts.insert(pts.end(), {p[0], p[1], p[2] + 1.0});
  fiterror(f, uv.data(), pts.data(), 4, rms, crms, rrms, pos, dir);
  EXPECT_EQ(dir, 'j');
  EXPECT_NEAR(pos, (0.2 * 4 + 0.25 * 1) / 5, 1e-15);
  EXPECT_NEAR(rrms, std::sqrt(5.0 / 3.0), 1e-12);
}

TEST(Fitlsq, KnotInsertionKeepsTheSurface) {
  Fitsurf f = patch({0.3, 0.6});
  const Fitsurf before = f;
  ASSERT_EQ(insertknotu(f, 0.45), 0);
  ASSERT_EQ(insertknotv(f, 0.8), 0);
  EXPECT_EQ(f.mu, before.mu + 1);
  EXPECT_EQ(f.mv, before.mv + 1);
  EXPECT_EQ(fitsurfsize(f), fitsurfsize(before) + 3 * before.nv() + 1 + 3 * (before.nu() + 1) + 1);
  for (const double u : {0.0, 0.2, 0.45, 0.7, 1.0})
    for (const double v : {0.0, 0.33, 0.8, 1.0}) {
      double a[3], b[3];
      eval(f, u, v, a), eval(before, u, v, b);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 1e-12) << u << "," << v;
    }
  // A position not strictly inside: refused, the record as it was.
  const Fitsurf g = f;
  EXPECT_EQ(insertknotu(f, 1.0), 1);
  EXPECT_EQ(insertknotv(f, 0.0), 1);
  EXPECT_EQ(f.ku, g.ku);
  EXPECT_EQ(f.net, g.net);
}

TEST(Fitlsq, TooManyVariablesAreRefused) {
  Fitsurf f;
  f.mu = f.mv = 60;  // 56 x 56 points, 54^2 = 2916 variables
  f.ku.assign(60, 0.5), f.kv = f.ku;
  f.net.assign(static_cast<std::size_t>(3 * 56 * 56), 0.0);
  const double uv[2] = {0.5, 0.5}, pts[3] = {0, 0, 0};
  hxint ndef = 0;
  std::vector<double> z;
  EXPECT_EQ(fitinterior(f, uv, pts, 1, ndef, z), fittoomany);
}

}  // namespace fitlsqtest

namespace fitrefinetest {

using namespace hx;
using fitlsqtest::patch;
using fitlsqtest::sample;

TEST(Fitrefine, ExactPointsAreMetAtOnce) {
  const Fitsurf truth = patch({0.3, 0.6});
  std::vector<double> uv, pts;
  sample(truth, 16, 0.0, 1.0, uv, pts);
  Fitsurf f = truth;
  const Fitoutcome o = fitrefine(f, uv.data(), pts.data(), static_cast<hxint>(uv.size() / 2), 1e-6);
  EXPECT_TRUE(o.reached);
  EXPECT_EQ(o.steps, 1);
  EXPECT_EQ(f.mu, truth.mu);
}

TEST(Fitrefine, NoisyPointsStopAtTheLimitsWithTheBestRecord) {
  const Fitsurf truth = patch({0.5});
  std::vector<double> uv, pts;
  sample(truth, 30, 0.0, 1.0, uv, pts);
  for (std::size_t k = 2; k < pts.size(); k += 3) pts[k] += 0.05 * std::sin(37.0 * static_cast<double>(k));
  const auto n = static_cast<hxint>(uv.size() / 2);
  // A tolerance noise can never meet: the loop stops by its limits.
  for (const hxint steps : {hxint{1}, hxint{5}}) {
    Fitsurf f = truth;
    Fitlimits lim;
    lim.maxsteps = steps;
    const Fitoutcome o = fitrefine(f, uv.data(), pts.data(), n, 1e-9, lim);
    EXPECT_FALSE(o.reached);
    EXPECT_STREQ(o.message, " tolerance not reached");
    EXPECT_LE(o.steps, steps);
    // The record kept is the best one met, whole.
    double rms = 0, crms = 0, rrms = 0, pos = 0;
    char dir = 'i';
    fiterror(f, uv.data(), pts.data(), n, rms, crms, rrms, pos, dir);
    EXPECT_NEAR(rms, o.rms, 1e-15);
    EXPECT_EQ(static_cast<hxint>(f.net.size()), 3 * f.nu() * f.nv());
    EXPECT_EQ(static_cast<hxint>(f.ku.size()), f.mu);
  }
  // The other smoothing kinds run the same loop.
  for (const hxint kind : {hxint{2}, hxint{3}}) {
    Fitsurf k = truth;
    Fitlimits lk;
    lk.kind = kind, lk.maxsteps = 3;
    EXPECT_STREQ(fitrefine(k, uv.data(), pts.data(), n, 1e-9, lk).message, " tolerance not reached");
  }
  // A cap on the variables stops it before it grows past them.
  Fitsurf g = truth;
  Fitlimits few;
  few.maxvars = 9;
  const Fitoutcome o = fitrefine(g, uv.data(), pts.data(), n, 1e-9, few);
  EXPECT_FALSE(o.reached);
  EXPECT_LE(fitvars(g), 9);
}

}  // namespace fitrefinetest

namespace nullsmoothtest {

using namespace hx;
using fitlsqtest::eval;

// The membrane energy of the surface, by central differences on a fine
// grid (apart from the smoothing's quadrature).
double energy(const Fitsurf& f) {
  const int n = 60;
  const double h = 1e-5;
  double e = 0.0;
  for (int b = 0; b < n; ++b)
    for (int a = 0; a < n; ++a) {
      const double u = (a + 0.5) / n, v = (b + 0.5) / n;
      double p[3], q[3], r[3], s[3];
      eval(f, u + h, v, p), eval(f, u - h, v, q), eval(f, u, v + h, r), eval(f, u, v - h, s);
      for (int c = 0; c < 3; ++c) {
        const double du = (p[c] - q[c]) / (2 * h), dv = (r[c] - s[c]) / (2 * h);
        e += (du * du + dv * dv) / (n * n);
      }
    }
  return e;
}

// The bending energy, by second differences on a fine grid.
double bending(const Fitsurf& f) {
  const int n = 50;
  const double h = 1e-3;
  double e = 0.0;
  for (int b = 0; b < n; ++b)
    for (int a = 0; a < n; ++a) {
      const double u = (a + 0.5) / n, v = (b + 0.5) / n;
      double c0[3], up[3], um[3], vp[3], vm[3], pp[3], pm[3], mp[3], mm[3];
      eval(f, u, v, c0), eval(f, u + h, v, up), eval(f, u - h, v, um), eval(f, u, v + h, vp), eval(f, u, v - h, vm);
      eval(f, u + h, v + h, pp), eval(f, u + h, v - h, pm), eval(f, u - h, v + h, mp), eval(f, u - h, v - h, mm);
      for (int c = 0; c < 3; ++c) {
        const double uu = (up[c] - 2 * c0[c] + um[c]) / (h * h), vv = (vp[c] - 2 * c0[c] + vm[c]) / (h * h);
        const double uv = (pp[c] - pm[c] - mp[c] + mm[c]) / (4 * h * h);
        e += (uu * uu + vv * vv + uv * uv) / (n * n);
      }
    }
  return e;
}

// Kinds 1 and 2 move only what the points leave open: the energy each
// lessens falls, the fit stays, the border stays, no term moves nothing.
TEST(Nullsmooth, KindsOneAndTwoLessenTheirEnergy) {
  struct Case {
    hxint (*smooth)(hxint, Fitsurf&, const std::vector<double>&, hxint);
    double (*measure)(const Fitsurf&);
    double factor;
  };
  const Case cases[] = {{nullsmooth, energy, 0.9}, {nullsmooth2, bending, 0.5}};
  for (const Case& c : cases) {
    fitlsqtest::Openfit o = fitlsqtest::openfit();
    const Fitsurf fitted = o.f;
    ASSERT_EQ(c.smooth(0, o.f, o.z, o.ndef), fitdone);
    EXPECT_EQ(o.f.net, fitted.net);
    ASSERT_EQ(c.smooth(3, o.f, o.z, o.ndef), fitdone);
    EXPECT_LT(c.measure(o.f), c.factor * c.measure(fitted));
    EXPECT_LT(fitlsqtest::rmsof(o, o.f), fitlsqtest::rmsof(o, fitted) + 0.05);
    for (hxint i = 1; i <= o.f.nu(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(o.f.at(i, 1)[k], fitted.at(i, 1)[k]);
  }
}

}  // namespace nullsmoothtest

namespace nullfairtest {

using namespace hx;
using fitlsqtest::patch;

// The squared defects of removing each interior knot of u, over the
// interior rows, written out apart: standard knot removal from the left.
double udefects(const Fitsurf& f) {
  const hxint p = f.pu, k = p + 1;
  auto T = [&](hxint l) { return f.ku[static_cast<std::size_t>(l - 1)]; };
  double sum = 0.0;
  for (hxint i = k; i <= f.nu() - 1; ++i) {
    const double t = T(i + 1);
    if (!(T(i) < t)) continue;
    for (hxint j = 2; j <= f.nv() - 1; ++j) {
      double F[3] = {f.at(i - p, j)[0], f.at(i - p, j)[1], f.at(i - p, j)[2]};
      for (hxint l = i - p + 1; l <= i; ++l) {
        const double alpha = (t - T(l)) / (T(l + k) - T(l));  // the insertion's weight
        for (int c = 0; c < 3; ++c) F[c] = (f.at(l, j)[c] - (1 - alpha) * F[c]) / alpha;
      }
      for (int c = 0; c < 3; ++c) sum += (F[c] - f.at(i + 1, j)[c]) * (F[c] - f.at(i + 1, j)[c]);
    }
  }
  return sum;
}

TEST(Nullfair, EvensTheOpenPartAcrossTheKnots) {
  fitlsqtest::Openfit o = fitlsqtest::openfit();
  const double before = udefects(o.f);
  ASSERT_EQ(nullfair(o.f, o.z, o.ndef), fitdone);
  EXPECT_LT(udefects(o.f), 0.5 * before);
}

TEST(Nullfair, NoInteriorKnotsNoChange) {
  Fitsurf f = patch({});
  const double uv[2] = {0.5, 0.5}, pts[3] = {1, 1, 1};
  hxint ndef = 0;
  std::vector<double> z;
  ASSERT_EQ(fitinterior(f, uv, pts, 1, ndef, z), fitdone);
  ASSERT_GT(ndef, 0);
  const std::vector<double> net = f.net;
  ASSERT_EQ(nullfair(f, z, ndef), fitdone);
  EXPECT_EQ(f.net, net);
}

}  // namespace nullfairtest
