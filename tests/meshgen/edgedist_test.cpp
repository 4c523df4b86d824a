// Edge distributions on curve-attached edges: a spacing record's line put on
// its curve by the distribution, the node words left behind, and the
// frozen edges of "curf".
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/polyproj.h"
#include "meshgen/attach/edgedist.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A part of full indices 1..5 by 1..2 by 1..2, one volume block, whose line
// j = k = 1 runs along x from 0 to 4; curve 1 an arc over it.
class Edgedist : public ::testing::Test {
 protected:
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr), static_cast<double*>(nullptr)}, nullptr, 0, 0, 0};
  std::vector<double> curve;

  void SetUp() override {
    ASSERT_TRUE(wainit(400000));
    setnodestep(1);
    hxtest::setpartlists({1, 5}, {1, 2}, {1, 2});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
    bfbuild(0);
    x.assign(20, 0.0), y.assign(20, 0.0), z.assign(20, 0.0), w.assign(20, 0);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), 5, 2, 2};
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 2; ++j)
        for (hxint i = 1; i <= 5; ++i) {
          const hxint p = g.at(i, j, k);
          g.set(0, p, static_cast<double>(i - 1));
          g.set(1, p, static_cast<double>(j - 1));
          g.set(2, p, static_cast<double>(k - 1));
        }
    // Curve 1: a half ellipse of 61 points from (0, 0, 0) to (4, 0, 0), z up.
    for (int q = 0; q <= 60; ++q) {
      const double a = M_PI * q / 60.0;
      curve.insert(curve.end(), {2.0 - 2.0 * std::cos(a), 0.0, -0.5 * std::sin(a)});
    }
    setcrv3dcount(1);
    waensure(wa::c3dptr, crv3dwords);
    wasetint(wa::c3dptr, crv3dword::npoints, 61);
    wasetint(wa::c3dptr, crv3dword::ptoffset, 0);
    waensure(wa::c3ddata, static_cast<hxint>(curve.size()));
    for (std::size_t q = 0; q < curve.size(); ++q)
      wasetreal(wa::c3ddata, static_cast<hxint>(q) + 1, curve[q]);
  }
  void TearDown() override { setcrv3dcount(0); }

  // "res" with ratio r on the line j = k = 1.
  static void res(double r) {
    for (int q = 0; q < 41; ++q) part::precbuf[q] = 0;
    const hxint box[6] = {1, 1, 1, 2, 1, 1};
    for (int q = 0; q < 6; ++q) hxtest::setword(q + 1, box[q]);
    hxtest::setreal(7, r);
    hxtest::setword(8, 1);
    hxtest::setword(9, 1);
    precregion(Regform::box);
    precadd(Plist::spacing, Spacingw::words);
  }
  static void attach(hxint kind) {
    hxtest::recordbox(32, 18, {1, 1, 1, 2, 1, 1}, {{7, 1}, {8, kind}});
  }
  double off(hxint i) const {
    double px = x[static_cast<std::size_t>(i - 1)], py = y[static_cast<std::size_t>(i - 1)],
           pz = z[static_cast<std::size_t>(i - 1)];
    hxint seg = 0;
    double f = 0.0, d = 0.0;
    projpolyline(px, py, pz, curve.data(), 61, seg, f, d);
    return d;
  }
};

TEST_F(Edgedist, LineOnItsCurveByTheRatio) {
  res(2.0);
  attach(attkind::cur);
  edgedist(g);
  for (hxint i = 1; i <= 5; ++i) EXPECT_LT(off(i), 1e-12) << i;
  EXPECT_EQ(w[0], nodeword::endmark);
  EXPECT_EQ(w[4], nodeword::endmark);
  for (hxint i = 2; i <= 4; ++i) EXPECT_EQ(w[static_cast<std::size_t>(i - 1)], nodeword::curvenode);
  // Chords growing from the first node.
  auto chord = [&](int i) {
    const auto a = static_cast<std::size_t>(i - 1), b = a + 1;
    return std::hypot(x[b] - x[a], y[b] - y[a], z[b] - z[a]);
  };
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(chord(i + 1) / chord(i), 2.0, 0.05) << i;
  // The other lines of the part are not attached.
  EXPECT_EQ(z[static_cast<std::size_t>(g.at(3, 2, 1) - 1)], 0.0);
}

TEST_F(Edgedist, CurfFreezesTheLineAndALaterCurLeavesIt) {
  res(1.0);
  attach(attkind::curf);
  attach(attkind::cur);
  edgedist(g);
  for (hxint i = 1; i <= 5; ++i) EXPECT_EQ(w[static_cast<std::size_t>(i - 1)], nodeword::frozen) << i;
  for (hxint i = 1; i <= 5; ++i) EXPECT_LT(off(i), 1e-12) << i;
}

TEST_F(Edgedist, AnUndefinedCurveLeavesTheLine) {
  res(1.0);
  hxtest::recordbox(32, 18, {1, 1, 1, 2, 1, 1}, {{7, 7}, {8, attkind::cur}});
  edgedist(g);
  for (hxint i = 1; i <= 5; ++i) {
    EXPECT_EQ(x[static_cast<std::size_t>(i - 1)], static_cast<double>(i - 1)) << i;
    EXPECT_EQ(w[static_cast<std::size_t>(i - 1)], 0) << i;
  }
}

}  // namespace
