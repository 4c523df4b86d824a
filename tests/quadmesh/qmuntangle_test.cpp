// The untangling of the quads that the smoothing leaves folded over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/factors/qmuntangle.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"

using namespace hx;

// The best place for the least of a few affine corners, within the square.
TEST(Qmuntangle, MaxMinCorner) {
  struct Case {
    const char* name;
    std::vector<double> c, gu, gv;
    double r, best0;
    bool ok;
    double u, v;
  };
  const Case cases[] = {
      // 2 + u and -u meet at u = -1, where 1 + v and 1 - v are best at v = 0.
      {"moves to the meeting", {2.0, 0.0, 1.0, 1.0}, {1.0, -1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, -1.0}, 2.0, 0.0, true,
       -1.0, 0.0},
      // The square stops it half way: the least is -u, 0.5 at its edge.
      {"held by the square", {2.0, 0.0, 1.0, 1.0}, {1.0, -1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, -1.0}, 0.5, 0.0, true,
       -0.5, 0.0},
      // Already at the best: no move.
      {"already best", {1.0, 1.0, 1.0, 1.0}, {1.0, -1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, -1.0}, 1.0, 1.0, false, 0.0,
       0.0},
      {"no corner", {}, {}, {}, 1.0, 0.0, false, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    double u = 9.0, v = 9.0;
    EXPECT_EQ(qmmaxmincorner(k.c, k.gu, k.gv, k.r, k.best0, u, v), k.ok) << k.name;
    EXPECT_NEAR(u, k.u, 1e-6) << k.name;
    EXPECT_NEAR(v, k.v, 1e-6) << k.name;
  }
}

// A patch cut from a factor mesh of the 1600-point disc with four holes,
// beside a hole's arc: the smoothing leaves quads folded there; the
// untangling leaves none, moves no held node and leaves no sliver.
TEST(Qmuntangle, TheFoldsBesideAHolesArcAreUntangled) {
  Qmjoined m;
  ASSERT_TRUE(hxtest::readquads(hxtest::sourcedir() + "/tests/quadmesh/arcfold-patch.txt", m));
  ASSERT_EQ(m.quads.size(), 796u);
  const std::vector<Vec3> up(m.p.size(), Vec3{0.0, 0.0, 1.0});
  const hxint itmax = 8 * static_cast<hxint>(std::sqrt(static_cast<double>(m.quads.size())));
  const double tol = 1e-4 / static_cast<double>(itmax);
  qmsmooth(0, m, itmax, tol, 0);
  EXPECT_GT(qmfoldedquads(m, up).size(), 10u);
  const std::vector<Vec3> before = m.p;
  EXPECT_EQ(qmuntangle(0, m, up, itmax, tol), 0);
  EXPECT_TRUE(qmfoldedquads(m, up).empty());
  hxint held = 0, moved = 0;
  for (hxint k = 0; k < m.size(); ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (m.fixed[i] != 0) {
      ++held;
      EXPECT_EQ(norm2(m.p[i] - before[i]), 0.0) << "held node " << k;
    } else if (norm2(m.p[i] - before[i]) > 0.0) {
      ++moved;
    }
  }
  EXPECT_GT(held, 0);
  EXPECT_GT(moved, 0);
  // No sliver is left beside the mended arc: every corner's area over the
  // squares of its sides is a hundredth of a right corner's or near it
  // (the least area alone left 8e-5 there, a side of a corner nearly
  // nothing).
  double worst = 1.0;
  for (const auto& q : m.quads)
    for (int k = 0; k < 4; ++k) {
      const Vec3& p = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>(k)])];
      const Vec3 a = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>((k + 1) % 4)])] - p;
      const Vec3 b = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>((k + 3) % 4)])] - p;
      worst = std::min(worst, 2.0 * cross(a, b).z / (norm2(a) + norm2(b)));
    }
  EXPECT_GT(worst, 0.005);
}

// A sound mesh, however skewed, is left as it stands.
TEST(Qmuntangle, ASoundMeshIsLeftAlone) {
  Qmjoined m;
  const hxint n = 4;
  for (hxint j = 0; j <= n; ++j)
    for (hxint i = 0; i <= n; ++i) m.p.push_back({double(i) + 0.4 * double(j), double(j) + 0.1 * double(i * i), 0.0});
  for (hxint j = 0; j < n; ++j)
    for (hxint i = 0; i < n; ++i) {
      const hxint a = j * (n + 1) + i;
      m.quads.push_back({a, a + 1, a + n + 2, a + n + 1});
    }
  m.n.assign(m.p.size(), Vec3{0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 0);
  m.quadfactor.assign(m.quads.size(), 0);
  qmfixbndnodes(m);
  const std::vector<Vec3> up = m.n, before = m.p;
  EXPECT_EQ(qmuntangle(0, m, up, 10, 1e-6), 0);
  for (std::size_t k = 0; k < m.p.size(); ++k) EXPECT_EQ(norm2(m.p[k] - before[k]), 0.0) << k;
}

// The lift takes the quads whose worst corner shape is below a hundredth,
// and those alone: the free centre of a 2 by 2 grid put on the diagonal
// towards a corner so that its corner there has a shape of 0.03 keeps its
// place; one of shape 0.008 is moved and the shape grows.
TEST(Qmuntangle, TheLiftTakesTheCornersBelowAHundredth) {
  const auto shape = [](const Qmjoined& m, const std::array<hxint, 4>& q, int k) {
    const Vec3& p = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>(k)])];
    const Vec3 a = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>((k + 1) % 4)])] - p;
    const Vec3 b = m.p[static_cast<std::size_t>(q[static_cast<std::size_t>((k + 3) % 4)])] - p;
    return 2.0 * cross(a, b).z / (norm2(a) + norm2(b));
  };
  // At the centre (t, t) the corner between (0, 1) and (1, 0) has the
  // shape 2 (2t - 1) / (2 t^2 + 2 (1 - t)^2).
  for (const double t : {0.5075, 0.502}) {
    Qmjoined m;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) m.p.push_back({double(i), double(j), 0.0});
    m.p[4] = {t, t, 0.0};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const hxint a = j * 3 + i;
        m.quads.push_back({a, a + 1, a + 4, a + 3});
      }
    m.n.assign(m.p.size(), Vec3{0.0, 0.0, 1.0});
    m.fixed.assign(m.p.size(), 0);
    m.quadfactor.assign(m.quads.size(), 0);
    qmfixbndnodes(m);
    ASSERT_EQ(m.fixed[4], 0);
    const double was = shape(m, m.quads[0], 2);
    EXPECT_NEAR(was, 2.0 * (2.0 * t - 1.0) / (2.0 * t * t + 2.0 * (1.0 - t) * (1.0 - t)), 1e-12);
    const std::vector<Vec3> up = m.n;
    qmliftslivers(0, m, up, {4});
    if (was > 0.01) {
      EXPECT_EQ(norm2(m.p[4] - Vec3{t, t, 0.0}), 0.0) << "shape " << was << " is kept";
    } else {
      EXPECT_GT(norm2(m.p[4] - Vec3{t, t, 0.0}), 0.0) << "shape " << was << " is lifted";
      EXPECT_GT(shape(m, m.quads[0], 2), was);
    }
  }
}
