// The adaptive sampling grid of a surface, over IGES surfaces (analytic
// evaluators) and patch surfaces of array 46: a plane, a cylinder, a
// sphere and a crease each, their line counts, and on every final grid the
// tests that made it: each kept interval's midpoint near its chord (or the
// interval at the smallest spacing), each edge within "sfmxpled", each
// cell within "sfasprat"; the initial lines, the offset, the block and
// point budgets, a range of zero width and the cap on restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igessrfproj.h"
#include "geometry/projection/patchsrf.h"
#include "geometry/surfaces/geomset.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

using Gridptfn = std::function<Vec3(double u, double v)>;

struct Gridout {
  hxint st = 0, nu = 0, nv = 0;
  std::vector<double> w;
  double u(hxint i) const { return w[static_cast<std::size_t>(i - 1)]; }
  double v(hxint j) const { return w[static_cast<std::size_t>(nu + j - 1)]; }
  Vec3 p(hxint i, hxint j) const {
    const std::size_t n = static_cast<std::size_t>(nu * nv), q = static_cast<std::size_t>(nu + nv + nv * (i - 1) + j - 1);
    return {w[q], w[q + n], w[q + 2 * n]};
  }
  double diag() const {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (hxint i = 1; i <= nu; ++i)
      for (hxint j = 1; j <= nv; ++j) {
        const Vec3 q = p(i, j);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
      }
    return norm(hi - lo);
  }
};

double chorddist(Vec3 q, Vec3 a, Vec3 b) {
  const Vec3 t = b - a;
  if (!(dot(t, t) > 0.0)) return 0.0;
  return norm(cross(q - a, t)) / norm(t);
}

struct Sampling : ::testing::Test {
  hxtest::Session session;
  void SetUp() override { geomsetreset(); }
  void TearDown() override { geomsetreset(); }

  // Mode 0 through an evaluator of (u, v).
  static Gridout iges(const Gridptfn& f, double tol, hxint n = 3, hxint cap = igesgridwords, double u1 = 1.0,
                     hxint* calls = nullptr) {
    Gridout r;
    r.w.assign(static_cast<std::size_t>(cap), 0.0);
    r.nu = r.nv = n;
    const Igessrfpt e = [&](hxint srf, double d, double u, double v) {
      EXPECT_EQ(srf, 7);
      EXPECT_EQ(d, 0.0);
      if (calls != nullptr) ++*calls;
      return f(u, v);
    };
    r.st = igessrfproj(igesgridiges, 7, e, r.w, 0.0, 0.0, u1, 0.0, 1.0, tol, r.nv, r.nu);
    return r;
  }
  // A patch surface of array 46: breaks tu, tv and each patch's 48
  // coefficients; its position.
  static hxint patches(const std::vector<double>& tu, const std::vector<double>& tv,
                       const std::function<void(hxint i, hxint j, double* c)>& coef) {
    std::vector<double> d{static_cast<double>(tu.size()), static_cast<double>(tv.size())};
    d.insert(d.end(), tu.begin(), tu.end());
    d.insert(d.end(), tv.begin(), tv.end());
    for (hxint j = 1; j < static_cast<hxint>(tv.size()); ++j)
      for (hxint i = 1; i < static_cast<hxint>(tu.size()); ++i) {
        double c[48] = {};
        coef(i, j, c);
        d.insert(d.end(), c, c + 48);
      }
    const hxint p = walen(wa::surfaces) + 1;
    waensure(wa::surfaces, p - 1 + static_cast<hxint>(d.size()));
    for (std::size_t k = 0; k < d.size(); ++k) wasetreal(wa::surfaces, p + static_cast<hxint>(k), d[k]);
    return p;
  }
  static Gridout patch(hxint pos, double tol, double d = 0.0) {
    Gridout r;
    r.w.assign(static_cast<std::size_t>(igesgridwords), 0.0);
    r.nu = r.nv = 3;
    r.st = igessrfproj(igesgridpatch, pos, {}, r.w, d, 0.0, 1.0, 0.0, 1.0, tol, r.nv, r.nu);
    return r;
  }
  static Gridptfn patchfn(hxint pos) {
    return [pos](double u, double v) {
      Vec3 s, su, sv;
      EXPECT_EQ(patchsrfat(pos, u, v, s, su, sv), 0);
      return s;
    };
  }

  // The chord test on the final grid: the surface at the middle of each
  // interval between kept lines, on every kept line across, within tol of
  // the box diagonal from the chord, unless the interval is at the
  // smallest spacing.
  static void chordsheld(const Gridout& r, const Gridptfn& f, double tol, double mu = 1.0, double mv = 1.0) {
    const double lim = tol * r.diag() * (1.0 + 1e-9), u1 = 1.0;
    for (hxint i = 1; i < r.nu; ++i)
      for (hxint j = 1; j <= r.nv; ++j) {
        if (r.u(i + 1) - r.u(i) <= 2e-5 * u1) continue;
        const Vec3 q = f(0.5 * (r.u(i) + r.u(i + 1)), r.v(j));
        ASSERT_LE(chorddist(q, r.p(i, j), r.p(i + 1, j)), mu * lim) << "u " << i << " " << j;
      }
    for (hxint j = 1; j < r.nv; ++j)
      for (hxint i = 1; i <= r.nu; ++i) {
        if (r.v(j + 1) - r.v(j) <= 2e-5) continue;
        const Vec3 q = f(r.u(i), 0.5 * (r.v(j) + r.v(j + 1)));
        ASSERT_LE(chorddist(q, r.p(i, j), r.p(i, j + 1)), mv * lim) << "v " << i << " " << j;
      }
  }
  // The points are the surface's at the kept parameters, and these
  // increase.
  static void onsurface(const Gridout& r, const Gridptfn& f) {
    for (hxint i = 1; i < r.nu; ++i) ASSERT_LT(r.u(i), r.u(i + 1));
    for (hxint j = 1; j < r.nv; ++j) ASSERT_LT(r.v(j), r.v(j + 1));
    for (hxint i = 1; i <= r.nu; ++i)
      for (hxint j = 1; j <= r.nv; ++j) ASSERT_LT(norm(r.p(i, j) - f(r.u(i), r.v(j))), 1e-12);
  }
  static double longestedge(const Gridout& r) {
    double e = 0.0;
    for (hxint i = 1; i <= r.nu; ++i)
      for (hxint j = 1; j <= r.nv; ++j) {
        if (i < r.nu) e = std::max(e, norm(r.p(i + 1, j) - r.p(i, j)));
        if (j < r.nv) e = std::max(e, norm(r.p(i, j + 1) - r.p(i, j)));
      }
    return e;
  }
};

const double hp = 0.5 * M_PI;
const Gridptfn gplane = [](double u, double v) { return Vec3{2.0 * u, 3.0 * v, 1.0}; };
const Gridptfn gcyl = [](double u, double v) { return Vec3{std::cos(hp * u), std::sin(hp * u), 2.0 * v}; };
const Gridptfn gsphere = [](double u, double v) {
  return Vec3{std::cos(hp * u) * std::cos(hp * v), std::sin(hp * u) * std::cos(hp * v), std::sin(hp * v)};
};
const Gridptfn gcrease = [](double u, double v) { return Vec3{u, v, 0.5 * std::fabs(u - 0.4)}; };

TEST_F(Sampling, TheFirstLinesOfAnIgesSurfaceLieAtTheGaussFractionsOfEachInterval) {
  const Gridout r = iges(gplane, 1e-3);
  ASSERT_EQ(r.st, igesgridok);
  // Flat and uniform: every tested line is dropped, the first grid stays.
  ASSERT_EQ(r.nu, 13);
  ASSERT_EQ(r.nv, 13);
  const double f[7] = {0.0, 0.1056623827, 0.2113247654, 0.5, 0.7886752346, 0.8943376173, 1.0};
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(r.u(k + 1), 0.5 * f[k], 1e-10) << k;
    EXPECT_NEAR(r.v(k + 7), 0.5 + 0.5 * f[k], 1e-10) << k;
  }
  onsurface(r, gplane);
}

TEST_F(Sampling, EachSurfaceKeepsTheLinesItsChordsNeed) {
  struct Case {
    const char* name;
    const Gridptfn* f;
    double tol;
    hxint nu, nv;
  };
  const Case cases[] = {
      {"plane", &gplane, 3e-4, 13, 13},
      {"cylinder", &gcyl, 3e-4, 33, 17},
      {"sphere", &gsphere, 3e-4, 33, 41},
      {"crease", &gcrease, 3e-4, 18, 17},
  };
  for (const Case& c : cases) {
    const Gridout r = iges(*c.f, c.tol);
    ASSERT_EQ(r.st, igesgridok) << c.name;
    EXPECT_EQ(r.nu, c.nu) << c.name;
    EXPECT_EQ(r.nv, c.nv) << c.name;
    onsurface(r, *c.f);
    chordsheld(r, *c.f, c.tol);
  }
}

TEST_F(Sampling, PatchSurfacesStartFromFiveLinesAndKeepWhatTheirChordsNeed) {
  // A gplane, a cubic quarter circle swept along z, a dome and a gcrease
  // between two patches.
  const hxint pl = patches({0.0, 1.0}, {0.0, 1.0}, [](hxint, hxint, double* c) {
    c[1] = 2.0, c[16 + 4] = 3.0;
  });
  const hxint cy = patches({0.0, 1.0}, {0.0, 1.0}, [](hxint, hxint, double* c) {
    const double k = 0.5522847498;  // the cubic nearest a quarter circle
    c[0] = 1.0, c[2] = -3.0 + 3.0 * k, c[3] = 2.0 - 3.0 * k;       // x(s)
    c[16 + 1] = 3.0 * k, c[16 + 2] = 3.0 - 6.0 * k, c[16 + 3] = 3.0 * k - 2.0;  // y(s)
    c[32 + 4] = 2.0;                                                // z = 2t
  });
  const hxint dome = patches({0.0, 1.0}, {0.0, 1.0}, [](hxint, hxint, double* c) {
    c[1] = 1.0, c[16 + 4] = 1.0;
    c[32] = 0.0, c[32 + 1] = 2.0, c[32 + 2] = -2.0, c[32 + 4] = 2.0, c[32 + 8] = -2.0;  // z = 2s(1-s) + 2t(1-t)
  });
  const hxint cr = patches({0.0, 0.4, 1.0}, {0.0, 1.0}, [](hxint i, hxint, double* c) {
    c[0] = i == 1 ? 0.0 : 0.4, c[1] = 1.0, c[16 + 4] = 1.0;
    c[32] = i == 1 ? 0.2 : 0.0, c[32 + 1] = i == 1 ? -0.5 : 0.5;  // z = |x - 0.4| / 2
  });
  struct Case {
    const char* name;
    hxint pos;
    hxint nu, nv;
  };
  const Case cases[] = {{"plane", pl, 5, 5}, {"cylinder", cy, 33, 13}, {"dome", dome, 33, 33}, {"crease", cr, 12, 13}};
  for (const Case& c : cases) {
    const Gridout r = patch(c.pos, 3e-4);
    ASSERT_EQ(r.st, igesgridok) << c.name;
    EXPECT_EQ(r.nu, c.nu) << c.name;
    EXPECT_EQ(r.nv, c.nv) << c.name;
    onsurface(r, patchfn(c.pos));
    chordsheld(r, patchfn(c.pos), 3e-4);
  }
  // The offset moves each point along Su x Sv: the gplane lifted by 0.5.
  const Gridout r = patch(pl, 1e-4, 0.5);
  ASSERT_EQ(r.st, igesgridok);
  for (hxint i = 1; i <= r.nu; ++i)
    for (hxint j = 1; j <= r.nv; ++j) EXPECT_NEAR(r.p(i, j).z, 0.5, 1e-15);
}

TEST_F(Sampling, AnEdgeLimitSplitsEveryEdgeThatPassesIt) {
  setsfmxpled(0.25);
  for (const Gridptfn* f : {&gplane, &gcyl, &gsphere}) {
    const Gridout r = iges(*f, 1e-3);
    ASSERT_EQ(r.st, igesgridok);
    onsurface(r, *f);
    chordsheld(r, *f, 1e-3);
    EXPECT_LE(longestedge(r), 0.25);
  }
  // The gplane's edges of 2 by 3 become eighths and twelfths at most.
  const Gridout r = iges(gplane, 1e-3);
  EXPECT_EQ(r.nu, 9);
  EXPECT_EQ(r.nv, 17);
}

TEST_F(Sampling, AnAspectLimitBringsBackTheLinesOfLongCells) {
  // A gplane ten times longer in x than in y.
  const Gridptfn strip = [](double u, double v) { return Vec3{10.0 * u, v, 0.0}; };
  const Gridout before = iges(strip, 1e-3);
  ASSERT_EQ(before.st, igesgridok);
  setsfasprat(2.0);
  const Gridout r = iges(strip, 1e-3);
  ASSERT_EQ(r.st, igesgridok);
  onsurface(r, strip);
  EXPECT_GT(r.nu, before.nu);
  EXPECT_EQ(r.nv, before.nv);
  // Every u interval spans a tested line that was not brought back: its
  // chord is within twice the widest cell across it.
  double widest = 0.0;
  for (hxint j = 2; j < r.nv; ++j) widest = std::max(widest, norm(r.p(1, j + 1) - r.p(1, j)));
  for (hxint i = 1; i < r.nu; ++i) EXPECT_LE(norm(r.p(i + 1, 1) - r.p(i, 1)), 2.0 * widest * (1.0 + 1e-12)) << i;
}

TEST_F(Sampling, LongCellsAreSubdividedAtTheEnd) {
  // A cylinder of length 20: the chords in u make cells long along v; the
  // final subdivision cuts each first interval into equal parts.
  const Gridptfn tube = [](double u, double v) { return Vec3{std::cos(hp * u), std::sin(hp * u), 20.0 * v}; };
  const Gridout r = iges(tube, 1e-3);
  ASSERT_EQ(r.st, igesgridok);
  onsurface(r, tube);
  chordsheld(r, tube, 1e-3);
  EXPECT_EQ(r.nu, 13);
  ASSERT_EQ(r.nv, 33);
  // Each interval of the first 13 lines is cut into equal steps.
  const Gridout first = iges(gplane, 1e-3);
  hxint at = 1;
  for (hxint k = 1; k < 13; ++k) {
    ASSERT_NEAR(r.v(at), first.v(k), 1e-12) << k;
    hxint e = at + 1;
    while (e < r.nv && r.v(e) < first.v(k + 1) - 1e-12) ++e;
    ASSERT_NEAR(r.v(e), first.v(k + 1), 1e-12) << k;
    const double step = (first.v(k + 1) - first.v(k)) / static_cast<double>(e - at);
    for (hxint q = at + 1; q <= e; ++q) EXPECT_NEAR(r.v(q) - r.v(q - 1), step, 1e-12) << k;
    at = e;
  }
  // Cells too long for a subdivision within the budget start again with
  // the u lines thinned and their tolerance doubled (three times here):
  // the chords across u are held at 8 tol, those across v at tol.
  const Gridout s = iges(gsphere, 1e-4);
  ASSERT_EQ(s.st, igesgridok);
  EXPECT_EQ(s.nu, 17);
  EXPECT_EQ(s.nv, 67);
  onsurface(s, gsphere);
  chordsheld(s, gsphere, 1e-4, 8.0, 1.0);
}

TEST_F(Sampling, BudgetsAndRangesOfZeroWidth) {
  // The first grid does not fit; it fits but not its first insertion.
  EXPECT_EQ(iges(gcyl, 1e-4, 3, igesgridneed(13, 13) - 1).st, igesgridroom);
  EXPECT_EQ(iges(gcyl, 1e-4, 3, igesgridneed(13, 13)).st, igesgridroom);
  EXPECT_EQ(iges(gplane, 1e-4, 3, igesgridneed(13, 13)).st, igesgridroom);
  // No tolerance can be met: the refinement stops short of 100000 points.
  EXPECT_EQ(iges(gsphere, 1e-14).st, igesgridroom);
  // A range of zero width: every tested u line is dropped by the spacing,
  // and the values that stay are not increasing.
  const Gridout r = iges(gcyl, 1e-4, 3, igesgridwords, 0.0);
  EXPECT_EQ(r.st, igesgridorder);
  EXPECT_EQ(r.nu, 13);
  // An unknown mode evaluates nothing.
  Gridout z;
  z.w.assign(static_cast<std::size_t>(igesgridwords), 1.0);
  z.nu = z.nv = 3;
  z.st = igessrfproj(3, 1, {}, z.w, 0.0, 0.0, 1.0, 0.0, 1.0, 1e-4, z.nv, z.nu);
  EXPECT_EQ(z.st, igesgridok);
  EXPECT_EQ(z.nu, 5);
  EXPECT_EQ(z.diag(), 0.0);
}

TEST_F(Sampling, RestartsEndAfterTwelve) {
  // A flat fan with an edge limit: its cells near the narrow end are long
  // along v whatever the tolerance, and the restarts do not thin the first
  // lines, so the final subdivision would start again and again. After
  // twelve restarts the grid is returned without it.
  setsfmxpled(0.1);
  const Gridptfn fan = [](double u, double v) {
    const double r = 0.05 + 2.0 * v;
    return Vec3{r * std::cos(hp * u), r * std::sin(hp * u), 0.0};
  };
  hxint calls = 0;
  const Gridout r = iges(fan, 1e-3, 3, igesgridwords, 1.0, &calls);
  ASSERT_EQ(r.st, igesgridok);
  onsurface(r, fan);
  EXPECT_LE(longestedge(r), 0.1);
  EXPECT_EQ(r.nu, 65);
  EXPECT_EQ(r.nv, 33);
  // Thirteen times the same refinement of 129 x 65 points.
  EXPECT_EQ(calls, 13 * 129 * 65);
}

}  // namespace
