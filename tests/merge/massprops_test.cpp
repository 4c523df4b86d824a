// Lumped masses of the merged mesh: a brick's nodes share its mass equally,
// a 2-node beam's two ends by the rule of its end areas, and the volumes
// of the parts add up.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "merge/quality/massprops.h"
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
