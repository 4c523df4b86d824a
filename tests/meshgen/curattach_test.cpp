// The plane attachment of plate and disk edges to 2D curves, and the
// pairing of same-part interface regions with their marks.
#include "meshgen/attach/curattach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/bbpair.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/delflags.h"
#include "part/partopts.h"
#include "part/precstore.h"
#include "tests/support/capture.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A plate of full indices 1..5 by 1..3 (reduced 1, 5 and 1, 3), x = i - 1,
// y = j - 1; 2D curve 1 a parabola y = -0.25 x (x - 4) under its first row.
class Plate : public ::testing::Test {
 protected:
  std::vector<double> x, y, z, ratio;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr), static_cast<double*>(nullptr)}, nullptr, 0, 0, 0};
  Ratioarrays ra{{Realout(static_cast<double*>(nullptr)), Realout(static_cast<double*>(nullptr)),
                  Realout(static_cast<double*>(nullptr))}};

  void SetUp() override {
    ASSERT_TRUE(wainit(400000));
    setnodestep(1);
    hxtest::setpartlists({1, 5}, {1, 3}, {1});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 1});
    bfbuild(0);
    x.assign(15, 0.0), y.assign(15, 0.0), z.assign(15, 0.0), w.assign(15, 0);
    ratio.assign(3 * 4, 0.0);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), 5, 3, 1};
    ra = Ratioarrays{{Realout(ratio.data()), Realout(ratio.data() + 4), Realout(ratio.data() + 8)}};
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 5; ++i) {
        g.set(0, g.at(i, j, 1), static_cast<double>(i - 1));
        g.set(1, g.at(i, j, 1), static_cast<double>(j - 1));
      }
    std::vector<double> pts;
    for (int q = 0; q <= 40; ++q) {
      const double u = 0.1 * q;
      pts.insert(pts.end(), {u, 0.25 * u * (u - 4.0)});
    }
    geometry::ncrv2d = 1;
    waensure(wa::c2d130, 5);
    wasetint(wa::c2d130, 1, 1);
    wasetint(wa::c2d130, 2, 41);
    waensure(wa::c2ddef, static_cast<hxint>(pts.size()));
    for (std::size_t q = 0; q < pts.size(); ++q) wasetreal(wa::c2ddef, static_cast<hxint>(q) + 1, pts[q]);
  }
  void TearDown() override { geometry::ncrv2d = 0; }
  static void attach(hxint kind, std::array<hxint, 6> box, hxint curve = 1) {
    hxtest::recordbox(32, 18, box, {{7, curve}, {8, kind}});
  }
};

TEST_F(Plate, AnEdgeGoesOntoTheTwoDCurve) {
  attach(attkind::cur, {1, 1, 1, 2, 1, 1});
  curattach2d(g, ra);
  for (hxint i = 1; i <= 5; ++i) {
    const double u = x[static_cast<std::size_t>(i - 1)], v = y[static_cast<std::size_t>(i - 1)];
    EXPECT_NEAR(v, 0.25 * u * (u - 4.0), 2e-3) << i;
  }
  EXPECT_EQ(w[0], nodeword::endmark);
  EXPECT_EQ(w[2], nodeword::curvenode);
  EXPECT_EQ(y[5], 1.0);  // the next row stays: no drag in the plane
}

TEST_F(Plate, FrozenNodesRefuseEveryKindAndEdgeRecordsArePassedOver) {
  w[2] = nodeword::frozen;
  attach(attkind::curf, {1, 1, 1, 2, 1, 1});
  attach(attkind::edge, {1, 3, 1, 2, 3, 1});
  int st = 0;
  setguiflag(0);  // messages to the terminal output only
  const std::vector<std::string> out = hxtest::capturestdout([&] { curattach2d(g, ra); }, st);
  setguiflag(1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], " warning - node i=    3, j=    1 is frozen - cur ignored");
  EXPECT_EQ(y[1], 0.0);
  EXPECT_EQ(y[12], 2.0);
}

TEST_F(Plate, DistributedLinesAreMarked) {
  hxtest::setpartlists({1, 3, 5}, {1, 3}, {1});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 1});
  hxtest::recordbox(2, 8, {2, 1, 1, 3, 2, 1});
  bfbuild(0);
  w[1] = nodeword::blockdef;
  hxtest::recordbox(12, 10, {1, 1, 1, 3, 1, 1}, {{8, 1}, {9, 1}});  // "res" over two reduced edges
  hxtest::recordbox(12, 10, {1, 2, 1, 2, 2, 1}, {{8, 1}, {9, 1}});  // one reduced edge: not marked
  distmark2d(g);
  EXPECT_EQ(w[1], nodeword::blockdef);  // a placed node keeps its word
  EXPECT_EQ(w[2], nodeword::distnode);
  EXPECT_EQ(w[3], nodeword::distnode);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[11], 0);
}

// Two faces of one block: the slave j = 1 paired with its master j = 3 (the
// same shape, the transformation moving one onto the other); mode 2 marks
// the slave's entities outside the master, mode 1 copies the master's edge
// marks.
class Bbpair : public ::testing::Test {
 protected:
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr), static_cast<double*>(nullptr)}, nullptr, 0, 0, 0};

  void SetUp() override {
    ASSERT_TRUE(wainit(400000));
    setnodestep(1);
    hxtest::setpartlists({1, 2, 3}, {1, 2, 3}, {1, 2});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    hxtest::recordbox(2, 8, {1, 1, 1, 3, 3, 2});
    bfbuild(0);
    bflayout1();
    for (int n = 1; n <= 4; ++n) bfclear1(n);
    x.assign(18, 0.0), y.assign(18, 0.0), z.assign(18, 0.0), w.assign(18, 0);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), 3, 3, 2};
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 3; ++i) {
          const hxint p = g.at(i, j, k);
          g.set(0, p, i - 1.0), g.set(1, p, j - 1.0), g.set(2, p, k - 1.0);
        }
    part::passstate = Bfpass{};
  }
  // A "bb" side: master records in list 24, the slave's link in list 49.
  static hxint side(Plist list, std::array<hxint, 6> box, hxint iface, hxint word8, double dy) {
    for (int q = 0; q < 41; ++q) part::precbuf[q] = 0;
    pbsetregion(box.data());
    pbset(Bbw::iface, iface);
    pbset(Bbw::side, word8);
    pbset(Bbw::shift + 1, dy);
    for (int d = 0; d < 3; ++d) pbset(Bbw::matrix + 4 * d, 1.0);
    precregion(Regform::box);
    precadd(list, list == Plist::bb ? Bbw::words : 29);
    return precseq();
  }
};

TEST_F(Bbpair, SlaveMarksOutsideItsMasterAndCopiesTheMastersEdges) {
  const hxint m = side(Plist::bb, {1, 3, 1, 3, 3, 2}, 7, 1, -2.0);
  side(Plist::bbpairs, {1, 1, 1, 3, 1, 2}, 7, m, 0.0);
  bbpairmark(3, g, 2);
  EXPECT_TRUE(bfgetbit(3, bfnodes, 2, 1, 1));   // a side node, not a corner
  EXPECT_FALSE(bfgetbit(3, bfnodes, 1, 1, 1));  // a corner
  EXPECT_TRUE(bfgetbit(3, bfedgei, 1, 1, 2));
  EXPECT_TRUE(bfgetbit(3, bffacej, 1, 1, 1));
  const hxint marked = passstate.newmarks;
  EXPECT_GT(marked, 0);
  // Mode 1: a mark on the master's edge reaches the slave's matching edge.
  for (int n = 1; n <= 4; ++n) bfclear1(n);
  part::passstate = Bfpass{};
  ASSERT_TRUE(bfsetbit(3, bfedgek, 3, 3, 1));
  bbpairmark(3, g, 1);
  EXPECT_TRUE(bfgetbit(3, bfedgek, 3, 1, 1));
  EXPECT_EQ(passstate.newmarks, 1);
  // Marks already set are not counted again.
  bbpairmark(3, g, 1);
  EXPECT_EQ(passstate.newmarks, 1);
  // A slave of another shape has no master.
  side(Plist::bbpairs, {1, 1, 1, 2, 1, 2}, 7, m, 0.0);
  for (int n = 1; n <= 4; ++n) bfclear1(n);
  part::passstate = Bfpass{};
  bbpairmark(3, g, 2);
  EXPECT_EQ(passstate.newmarks, marked);
}

// A node of a cylindrical part moved across its radius drags the cross edge
// on a curve beyond it in Cartesian coordinates: the edge's inner node
// turns about the axis with it, not by the move's size in degrees.
TEST(Edgedrag, CylindricalCrossEdgesAreWalkedInCartesianCoordinates) {
  ASSERT_TRUE(wainit(400000));
  setnodestep(1);
  hxtest::setpartlists({1, 2}, {1, 3}, {1});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 1});
  bfbuild(0);
  std::vector<double> x(6), y(6), z(6, 0.0);
  std::vector<std::int64_t> w(6, 0);
  Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), 2, 3, 1};
  // (radius, angle) of the column i = 1: 1 at 0, 10 and 20 degrees.
  for (hxint i = 1; i <= 2; ++i)
    for (hxint j = 1; j <= 3; ++j) {
      g.set(0, g.at(i, j, 1), 1.0 + (i - 1));
      g.set(1, g.at(i, j, 1), 10.0 * (j - 1));
    }
  w[static_cast<std::size_t>(g.at(1, 2, 1) - 1)] = nodeword::curvenode;
  part::repopts.csys = 2;
  // The line along i is zoned in Cartesian coordinates: node (1, 1, 1) at
  // (1, 0) moves by (0, 0.1).
  g.set(0, g.at(1, 1, 1), 1.0);
  g.set(1, g.at(1, 1, 1), 0.1);
  const hxint f[3] = {1, 0, 0};
  const double d[3] = {0.0, 0.1, 0.0};
  std::vector<double> scratch(8);
  edgedrag(g, 1, 1, 1, f, d, scratch.data());
  part::repopts.csys = 0;
  // The inner node moved in y by the move times one less its chord
  // fraction from the moved node, in Cartesian terms.
  const hxint p = g.at(1, 2, 1);
  const double r = g.get(0, p), a = g.get(1, p) * 3.141592653589793 / 180.0;
  const double deg = 3.141592653589793 / 180.0;
  const double cx = std::cos(10 * deg), cy = std::sin(10 * deg);
  const double c1 = std::hypot(cx - 1.0, cy - 0.1), c2 = std::hypot(std::cos(20 * deg) - cx, std::sin(20 * deg) - cy);
  EXPECT_NEAR(r * std::cos(a), cx, 1e-12);
  EXPECT_NEAR(r * std::sin(a) - cy, 0.1 * (1.0 - c1 / (c1 + c2)), 1e-12);
  EXPECT_EQ(g.get(1, g.at(1, 3, 1)), 20.0);  // the far node stays
}

TEST(Edgenodetab, InteriorNodesOfEdgePairsOnce) {
  ASSERT_TRUE(wainit(100000));
  hxtest::setpartlists({1, 3, 5, 7}, {1, 2}, {1, 2});
  const hxint pairs[14] = {1, 1, 1, 7, 1, 1, 0, 7, 1, 1, 1, 1, 1, 0};
  std::vector<std::array<hxint, 51>> table;
  edgenodetab(pairs, 1, table);
  ASSERT_EQ(table.size(), 2u);  // full i = 3 and 5, once though both edges hold them
  EXPECT_EQ(table[0][0], 3);
  EXPECT_EQ(table[1][0], 5);
  EXPECT_EQ(table[1][1], 1);
}

}  // namespace
