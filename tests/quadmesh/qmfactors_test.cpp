// The output list of factor meshes and the factor code's resets.
#include <gtest/gtest.h>

#include "quadmesh/factors/factordrv.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"

using namespace hx;

TEST(Qmfactors, OutputListAndResets) {
  qmfactorreset();
  Qmesh& m = quadmesh::qmesh;
  Qmbnode* b[6];
  for (auto& p : b) p = m.newbnode();
  m.bnodes = {b[0], b[1], b[2], b[3]};
  m.nb = 4, m.nq = 1, m.iparity = 1;
  qmaddfactorout(m);
  m.bnodes = {b[0], b[1], b[2], b[3], b[4], b[5]};
  m.nb = 6, m.nq = 2, m.iparity = 0;
  qmaddfactorout(m);
  ASSERT_EQ(m.nfactors, 2);
  const Qmfactor* f = m.factors;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->nb, 4);
  EXPECT_EQ(f->parity, 1);
  ASSERT_NE(f->next, nullptr);
  EXPECT_EQ(f->next, m.lastfactor);
  EXPECT_EQ(f->next->nb, 6);
  EXPECT_EQ(f->next->nq, 2);
  EXPECT_EQ(f->next->bnodes[5], b[5]);
  EXPECT_EQ(f->next->next, nullptr);
  // The list alone emptied keeps the records; the output's reset frees them.
  Qmfactor* head = m.factors;
  hxint count = m.nfactors;
  qmclearlist(head, count);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(m.bnodelist.size(), 6u);
  m.surface = &qmregion.current, m.lengthscale = 2.0;
  qmresetout();
  EXPECT_EQ(qmesh.factors, nullptr);
  EXPECT_EQ(qmesh.nfactors, 0);
  EXPECT_TRUE(qmesh.bnodelist.empty());
  EXPECT_EQ(qmesh.surface, &qmregion.current);
  // The reset between cells clears the rest; twice as once.
  m.npoly = 7, m.pparity = 1, m.fx = {0.0, 1.0};
  qmfactorreset();
  qmfactorreset();
  EXPECT_EQ(qmesh.surface, nullptr);
  EXPECT_EQ(qmesh.npoly, 0);
  EXPECT_EQ(qmesh.pparity, 0u);
  EXPECT_EQ(qmesh.nfactor(), 0);
  EXPECT_EQ(qmesh.lengthscale, 0.0);
}

// The factor loop's note is a line of its own after an empty one.
TEST(Qmfactors, GetnextNote) {
  // The message printer writes an empty message as a blank.
  EXPECT_EQ(hxtest::printed([] { qmgetnextnote(); }), " \nInvoke getnextfactor.\n");
}
