// The trimmed-surface mesh stored as a part: its points appended as nodes
// after those already stored (full pages of 128 written at once, the rest
// pending), its triangles as 4-node shells with the third node repeated,
// the part's material and attribute word, the first shell flagged.
#include <gtest/gtest.h>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "geometry/iges/trimstore.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

TEST(Trimstore, PointsBecomeNodesAfterTheStoredOnesAndTrianglesShells) {
  hxtest::Meshfixture fx;
  fx.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  const hxint N = mesh.nnode, pages = scrnodes.pages;
  ASSERT_EQ(N, 5);
  ASSERT_EQ(scrnodes.page.count, 0);
  const hxint p = hxtest::Meshfixture::newpart();
  // Nothing at all.
  trimeshstore({}, {}, {}, 0, {}, 0, {p, 3, 1});
  EXPECT_EQ(mesh.nnode, N);
  EXPECT_EQ(mesh.nshell4, 0);
  std::vector<double> X, Y, Z;
  for (int k = 0; k < 300; ++k) X.push_back(k), Y.push_back(-k), Z.push_back(0.5 * k);
  const std::vector<Dtri> tri = {{1, {1, 2, 3}, {}}, {2, {2, 300, 4}, {}}, {3, {299, 298, 1}, {}}};
  trimeshstore(X, Y, Z, 300, tri, 3, {p, 3, 1});
  EXPECT_EQ(mesh.nnode, N + 300);
  EXPECT_EQ(scrnodes.pages, pages + 2);
  EXPECT_EQ(scrnodes.page.count, 44);
  EXPECT_EQ(scrnodes.page.entry[43].x, 299.0);
  EXPECT_EQ(scrnodes.page.entry[43].code, 0);
  // The two pages written widened the part's box.
  EXPECT_EQ(partbox(p)(1), 0.0);
  EXPECT_EQ(partbox(p)(4), 255.0);
  EXPECT_EQ(partbox(p)(2), -255.0);
  EXPECT_EQ(mesh.nshell4, 3);
  EXPECT_EQ(mesh.nface4rec, 3);
  scrfc4rew();
  const hxint want[3][4] = {{6, 7, 8, 8}, {7, 305, 9, 9}, {304, 303, 6, 6}};
  for (int t = 0; t < 3; ++t) {
    hxint rec[17];
    scrfc4get(rec);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rec[Fc4w::nodes + k], want[t][k]) << t;
    EXPECT_EQ(rec[Fc4w::mat], 3);
    EXPECT_EQ(rec[Fc4w::kind], 1);
    EXPECT_EQ(rec[Fc4w::flags], t == 0 ? 4096 : 0);
    for (int k = Fc4w::thick; k < Fc4w::thick + 4; ++k) EXPECT_EQ(rec[k], 0);
  }
}

}  // namespace
