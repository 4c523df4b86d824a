// The factor mesh records and the factor code's state and its resets.
#include <gtest/gtest.h>

#include "quadmesh/factors/factrec.h"
#include "quadmesh/qmregion.h"

using namespace hx;

TEST(Qmfactors, OutputListAndResets) {
  qmfactorreset();
  Qmfactors& f = quadmesh::qmfactors;
  f.fx = {0, 1, 1, 0}, f.fy = {0, 0, 1, 1}, f.fz = {0, 0, 0, 0};
  f.bnodes.resize(10);
  f.bnodefirst = 0, f.nquads = 1, f.qparity = 1;
  qmaddfactorout(f);
  f.fx.resize(6), f.bnodefirst = 4, f.nquads = 2, f.qparity = 0;
  qmaddfactorout(f);
  ASSERT_EQ(f.out.size(), 2u);
  EXPECT_EQ(f.out[0].nbnd, 4);
  EXPECT_EQ(f.out[0].qparity, 1);
  EXPECT_EQ(f.out[1].nbnd, 6);
  EXPECT_EQ(f.out[1].first, 4);
  EXPECT_EQ(f.out[1].nquads, 2);
  // Emptied with its records freed; the reset twice as once.
  qmresetout();
  EXPECT_TRUE(qmfactors.out.empty());
  EXPECT_TRUE(qmfactors.bnodes.empty());
  f.surface = &qmregion.current, f.npolys = 7, f.pparity = 1, f.lengthscale = 2.0;
  qmfactorreset();
  qmfactorreset();
  EXPECT_EQ(qmfactors.surface, nullptr);
  EXPECT_EQ(qmfactors.npolys, 0);
  EXPECT_EQ(qmfactors.pparity, 0);
  EXPECT_EQ(qmfactors.nfactor(), 0);
  EXPECT_EQ(qmfactors.lengthscale, 0.0);
}

TEST(Qmfactors, BoundaryMaskAndParity) {
  Qmpoly p;
  p.corners.resize(40);
  for (const hxint j : {0, 1, 33}) p.setboundary(j);
  ASSERT_EQ(p.bndmask.size(), 2u);
  EXPECT_EQ(p.bndmask[0], 0xC0000000u);
  EXPECT_EQ(p.bndmask[1], 0x40000000u);
  for (hxint j = 0; j < 40; ++j) EXPECT_EQ(p.onboundary(j), j == 0 || j == 1 || j == 33) << j;
  // A flood visits what matches the parity and leaves it unmatched.
  std::uint8_t flags = 0;
  EXPECT_TRUE(qmunvisited(flags, 4, 0));
  qmvisit(flags, 4);
  EXPECT_FALSE(qmunvisited(flags, 4, 0));
  EXPECT_TRUE(qmunvisited(flags, 4, 1));
  EXPECT_EQ(flags, 0x10);
}
