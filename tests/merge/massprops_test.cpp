// Lumped masses of the merged mesh: a brick's nodes share its mass equally,
// a 2-node beam's two ends by the rule of its end areas, and the volumes
// of the parts add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "merge/quality/massprops.h"
#include "merge/quality/quality.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Massprops, BrickAndBeam) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  // A beam of length 2 along x with the end areas 1 (1 x 1) and 3 (1 x 3).
  const hxint p = m.points({{10, 0, 0}, {12, 0, 0}});
  hxint rec[27] = {}, grp[3] = {};
  rec[0] = 9, rec[1] = 10, rec[Bm2w::mat] = 1;
  const double s[4] = {1.0, 1.0, 1.0, 3.0};
  for (int k = 0; k < 4; ++k) rec[Bm2w::sect + k] = std::bit_cast<hxint>(s[k]);
  scrbm2put(rec, grp);
  meshadd(&Meshcounts::nbeam2, 1);
  setpartint(p, Partint::firstbeam2, 1);
  setpartint(p, Partint::lastbeam2, 1);
  Meshfixture::load();
  const Lumpedmass l = lumpmass();
  ASSERT_EQ(l.node.size(), 10u);
  // No density is kept by the output code: every density is 1.
  for (int r = 0; r < 8; ++r) EXPECT_DOUBLE_EQ(l.node[static_cast<std::size_t>(r)], 0.125) << r;
  EXPECT_NEAR(l.node[8], 14.0 / 12.0, 1e-14);
  EXPECT_NEAR(l.node[9], 34.0 / 12.0, 1e-14);
  ASSERT_EQ(l.partvolume.size(), 2u);
  EXPECT_DOUBLE_EQ(l.partvolume[0], 1.0);
  EXPECT_DOUBLE_EQ(l.partvolume[1], 4.0);
  // A beam of no length, or with a section value not given, is left out.
  rec[1] = 9;
  scrbm2upd(1, rec, grp);
  EXPECT_DOUBLE_EQ(lumpmass().partvolume[1], 0.0);
  rec[1] = 10;
  rec[Bm2w::sect + 2] = std::bit_cast<hxint>(-3.16e18);
  scrbm2upd(1, rec, grp);
  EXPECT_DOUBLE_EQ(lumpmass().partvolume[1], 0.0);
}

}  // namespace

namespace masspropstest {

using namespace hx;
using hxtest::Meshfixture;

constexpr double a = 0.2612038749637414, c = 0.3693980625181293;

// The cells of the solid of an 8-node shell gather at its corners and
// edges: the octant at corner 1 (sub-hexahedron 5 of hex20gauss: cells of
// local points 12, 1, 9, 22, 26, 17, 23, 21) moves its bottom face-centre
// cell a to corner 1 and c to the edges 1-2 and 4-1, its body cell a to
// the vertical edge 1-5 and c to each side face, whose cells then move a
// to the corner, c to the vertical edge and c to their own edge.
TEST(Massprops, Shell8CellShares) {
  struct Cell {
    int value;  // index into the 64 values
    double corner1, edge9, edge12, edge17;
  };
  const Cell cells[] = {
      {8 * 4 + 2, a, c, c, 0.0},                          // the bottom face centre
      {8 * 4 + 6, 2 * a * c, c * c, c * c, a + 2 * c * c},  // the body
      {8 * 4 + 4, a, 0.0, c, c},                          // the face 1-4-8-5
      {8 * 4 + 1, 1.0, 0.0, 0.0, 0.0},                    // the corner's own cell
  };
  for (const Cell& t : cells) {
    double values[64] = {}, slots[20];
    values[t.value] = 2.0;
    shell8cellshares(values, 0.5, slots);
    EXPECT_NEAR(slots[0], t.corner1, 1e-15) << t.value;
    EXPECT_NEAR(slots[8], t.edge9, 1e-15) << t.value;
    EXPECT_NEAR(slots[11], t.edge12, 1e-15) << t.value;
    EXPECT_NEAR(slots[16], t.edge17, 1e-15) << t.value;
    double sum = 0.0;
    for (const double s : slots) sum += s;
    EXPECT_NEAR(sum, 1.0, 1e-15) << t.value;
  }
  // Equal cells: a shell corner (slots k, k + 4, k + 16) gets 8.498996 of
  // the 64 and a mid-side node (slots 8 + k, 12 + k) 7.501004.
  double values[64], slots[20];
  for (double& v : values) v = 1.0;
  shell8cellshares(values, 1.0, slots);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(slots[k] + slots[k + 4] + slots[k + 16], 8.498995785486375, 1e-12) << k;
    EXPECT_NEAR(slots[8 + k] + slots[12 + k], 7.501004214513625, 1e-12) << k;
  }
}

// A 3-node beam from (0, 0, 0) through (1, 0, 0) to (3, 0, 0), sections
// 1 x 1 at the first node and 1 x 5 at the last: the middle area at a
// third of the way is 1 (2 1 + 5) / 3 = 7/3; each segment shares by the
// rule of the 2-node beam.
TEST(Massprops, Beam3Shares) {
  Meshfixture m;
  const hxint p = m.points({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  hxint rec[28] = {}, grp[3] = {};
  rec[0] = 1, rec[1] = 2, rec[2] = 3, rec[Bm3w::mat] = 1;
  const double s[4] = {1.0, 1.0, 1.0, 5.0};
  for (int k = 0; k < 4; ++k) rec[Bm3w::sect + k] = std::bit_cast<hxint>(s[k]);
  scrbm3put(rec, grp);
  meshadd(&Meshcounts::nbeam3, 1);
  setpartint(p, Partint::firstbeam3, 1);
  setpartint(p, Partint::lastbeam3, 1);
  Meshfixture::load();
  const Lumpedmass l = lumpmass();
  ASSERT_EQ(l.node.size(), 3u);
  const double a1 = 1.0, am = 7.0 / 3.0, a2 = 5.0, l1 = 1.0, l2 = 2.0;
  EXPECT_NEAR(l.node[0], (11 * a1 + am) * l1 / 24, 1e-14);
  EXPECT_NEAR(l.node[1], (a1 + 11 * am) * l1 / 24 + (11 * am + a2) * l2 / 24, 1e-14);
  EXPECT_NEAR(l.node[2], (11 * a2 + am) * l2 / 24, 1e-14);
  const double volume = ((a1 + am) * l1 + (am + a2) * l2) / 2;
  EXPECT_NEAR(l.partvolume[0], volume, 1e-14);
  EXPECT_NEAR(l.node[0] + l.node[1] + l.node[2], volume, 1e-14);
}

// A tetrahedron stored as a brick repeats its corners (a, b, c, a, d, d,
// d, d): each of its four distinct corners takes a quarter of its mass,
// not a share for each position (which would put half on d).
TEST(Massprops, RepeatedCornersShareOnce) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  hxint rec[10];
  scrbr8getn(1, rec);
  const hxint tet[8] = {rec[0], rec[1], rec[3], rec[0], rec[4], rec[4], rec[4], rec[4]};
  std::copy(tet, tet + 8, rec);
  scrbr8upd(1, rec);
  Meshfixture::load();
  const Lumpedmass l = lumpmass();
  ASSERT_EQ(l.node.size(), 8u);
  for (const hxint n : {tet[0], tet[1], tet[2], tet[4]})
    EXPECT_NEAR(l.node[static_cast<std::size_t>(n - 1)], 1.0 / 24.0, 1e-14) << n;
  EXPECT_NEAR(l.partvolume[0], 1.0 / 6.0, 1e-14);
}

}  // namespace masspropstest
