// Block parts from "block" to numbered nodes and bricks, read back from the
// node and element records as the merge phase reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/elemgeom.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;


// The node number of full index (i, j, k) of a single block numbered i
// slowest and k fastest.
// The centre Jacobian of a brick record's hexahedron.
double centrejac(const hxtest::Partrun& r, const std::vector<hxint>& rec) {
  double x[8], y[8], z[8];
  for (int n = 0; n < 8; ++n) {
    const auto p = static_cast<std::size_t>(rec[static_cast<std::size_t>(n)]);
    x[n] = r.x[p], y[n] = r.y[p], z[n] = r.z[p];
  }
  return hexcentrejac(x, y, z);
}

hxint blocknode(hxint i, hxint j, hxint k, hxint nj, hxint nk) {
  return (i - 1) * nj * nk + (j - 1) * nk + k;
}

TEST(Blockmesh, ThreeByThreeByThreeBlock) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3; 1 3; 1 3; 0 2 0 2 0 2\nendpart\nmerge\n"), -1) << r.out;
  ASSERT_EQ(mesh.nnode, 27) << r.out;
  ASSERT_EQ(scrstate.br8.count, 8);
  EXPECT_EQ(mesh.nbrick8, 8);
  // k changes fastest: (1,1,1), (1,1,2), (1,1,3), (1,2,1) ...
  for (hxint i = 1; i <= 3; ++i)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint k = 1; k <= 3; ++k) {
        const auto n = static_cast<std::size_t>(blocknode(i, j, k, 3, 3));
        EXPECT_DOUBLE_EQ(r.x[n], static_cast<double>(i - 1)) << i << j << k;
        EXPECT_DOUBLE_EQ(r.y[n], static_cast<double>(j - 1)) << i << j << k;
        EXPECT_DOUBLE_EQ(r.z[n], static_cast<double>(k - 1)) << i << j << k;
      }
  // Bricks k slowest, i fastest; node 1 the cell's low corner, nodes 1-4
  // the layer k, 5-8 the layer k + 1, counter-clockwise seen from above.
  hxint b = 0;
  for (hxint k = 1; k <= 2; ++k)
    for (hxint j = 1; j <= 2; ++j)
      for (hxint i = 1; i <= 2; ++i) {
        const std::vector<hxint> rec = r.brick8(++b);
        const hxint want[8] = {blocknode(i, j, k, 3, 3),         blocknode(i + 1, j, k, 3, 3),
                               blocknode(i + 1, j + 1, k, 3, 3), blocknode(i, j + 1, k, 3, 3),
                               blocknode(i, j, k + 1, 3, 3),     blocknode(i + 1, j, k + 1, 3, 3),
                               blocknode(i + 1, j + 1, k + 1, 3, 3), blocknode(i, j + 1, k + 1, 3, 3)};
        for (int n = 0; n < 8; ++n) EXPECT_EQ(rec[n], want[n]) << "brick " << b << " node " << n + 1;
        EXPECT_EQ(rec[8], 1) << "the part's default material";
        // Faces on the block's boundary are candidates: k-low 32, k-high 16,
        // j-low 8, j-high 4, i-low 2, i-high 1; the first brick asks for the
        // orientation check (64).
        const hxint flags = (k == 1 ? 32 : 16) + (j == 1 ? 8 : 4) + (i == 1 ? 2 : 1) + (b == 1 ? 64 : 0);
        EXPECT_EQ(rec[9], flags) << "brick " << b;
        EXPECT_GT(centrejac(r, rec), 0.0) << b;
      }
  // The part's record: nodes 1-27, bricks 1-8.
  EXPECT_EQ(partint(1, Partint::firstnode), 1);
  EXPECT_EQ(partint(1, Partint::lastnode), 27);
  EXPECT_EQ(partint(1, Partint::firstbrick8), 1);
  EXPECT_EQ(partint(1, Partint::lastbrick8), 8);
}

TEST(Blockmesh, PartitionsMakeIndexBlocksThatShareTheirNodes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3 5; 1 2; 1 2; 0 1 3 0 1 0 1\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_EQ(mesh.nnode, 20);
  EXPECT_EQ(scrstate.br8.count, 4);
  // Every node once, at its place: the spacing of each block's edges.
  for (hxint n = 1; n <= 20; ++n) EXPECT_TRUE(r.x[n] >= 0.0 && r.x[n] <= 3.0);
  for (hxint b = 1; b <= 4; ++b) {
    const std::vector<hxint> rec = r.brick8(b);
    EXPECT_GT(centrejac(r, rec), 0.0) << b;
  }
  // The first brick of each index block asks for the orientation check.
  EXPECT_NE(r.brick8(1)[9] & 64, 0);
  EXPECT_NE(r.brick8(3)[9] & 64, 0);
  EXPECT_EQ(r.brick8(2)[9] & 64, 0);
}

TEST(Blockmesh, MovedCornerMovesTheInteriorByTheInterpolation) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3; 1 3; 1 3; 0 2 0 2 0 2\npa 2 2 2 xyz 4 4 4\nendpart\nmerge\n"), -1)
      << r.out;
  ASSERT_EQ(mesh.nnode, 27);
  const auto at = [&](hxint i, hxint j, hxint k) { return static_cast<std::size_t>(blocknode(i, j, k, 3, 3)); };
  EXPECT_DOUBLE_EQ(r.x[at(3, 3, 3)], 4.0);
  // The edges to the moved corner are straight, their middle nodes halfway.
  EXPECT_DOUBLE_EQ(r.x[at(3, 3, 2)], 3.0);
  EXPECT_DOUBLE_EQ(r.z[at(3, 3, 2)], 2.0);
  // The face and volume fills blend the moved corner into the interior: the
  // centre is the trilinear mean of the eight corners.
  EXPECT_NEAR(r.x[at(2, 2, 2)], 1.25, 1e-12);
  EXPECT_NEAR(r.y[at(2, 2, 2)], 1.25, 1e-12);
  EXPECT_NEAR(r.z[at(2, 2, 2)], 1.25, 1e-12);
  // The centre of the face i = 3 blends its moved corner too.
  EXPECT_NEAR(r.x[at(3, 2, 2)], 2.5, 1e-12);
}

// A cylinder part: radius, angle and axial position become Cartesian nodes.
TEST(Blockmesh, CylinderPartStoresCartesianNodes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("cylinder 1 3; 1 5; 1 2; 1 2 0 90 0 1\nendpart\nmerge\n"), -1) << r.out;
  ASSERT_EQ(mesh.nnode, 30);
  ASSERT_EQ(mesh.nbrick8, 8);
  const auto at = [&](hxint i, hxint j, hxint k) { return static_cast<std::size_t>(blocknode(i, j, k, 5, 2)); };
  EXPECT_NEAR(r.x[at(1, 5, 1)], 0.0, 1e-12);
  EXPECT_NEAR(r.y[at(1, 5, 1)], 1.0, 1e-12);
  EXPECT_NEAR(r.x[at(3, 3, 2)], 2.0 * std::cos(M_PI / 4), 1e-12);
  EXPECT_NEAR(r.y[at(3, 3, 2)], 2.0 * std::sin(M_PI / 4), 1e-12);
  EXPECT_NEAR(r.z[at(3, 3, 2)], 1.0, 1e-12);
  for (hxint b = 1; b <= 8; ++b) {
    const auto rec = r.brick8(b);
    EXPECT_GT(centrejac(r, rec), 0.0) << b;
  }
}

// The transfinite block pass ("intyp 2") in place of the block spacing: the
// same corner move, the same trilinear centre and face centre.
TEST(Blockmesh, TransfiniteBlockPassFillsFacesAndVolume) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("intyp 2\nblock 1 3; 1 3; 1 3; 0 2 0 2 0 2\npa 2 2 2 xyz 4 4 4\nendpart\nmerge\n"),
            -1)
      << r.out;
  ASSERT_EQ(mesh.nnode, 27);
  const auto at = [&](hxint i, hxint j, hxint k) { return static_cast<std::size_t>(blocknode(i, j, k, 3, 3)); };
  EXPECT_NEAR(r.x[at(2, 2, 2)], 1.25, 1e-12);
  EXPECT_NEAR(r.z[at(2, 2, 2)], 1.25, 1e-12);
  EXPECT_NEAR(r.x[at(3, 2, 2)], 2.5, 1e-12);
}

TEST(Blockmesh, FlatBlockMakesShells) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3; 1 3; 1; 0 2 0 2 0\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_EQ(mesh.nnode, 9);
  EXPECT_EQ(scrstate.br8.count, 0);
  ASSERT_EQ(mesh.nshell4, 4);
  EXPECT_EQ(scrstate.fc4.count, 4);
  // The first shell: corners (1,1), (2,1), (2,2), (1,2) of the k-flat block,
  // k-high and k-low 2, i-low and j-low 1, first 4096.
  const std::vector<hxint> s = r.face4(1);
  EXPECT_EQ(s[0], blocknode(1, 1, 1, 3, 1));
  EXPECT_EQ(s[1], blocknode(2, 1, 1, 3, 1));
  EXPECT_EQ(s[2], blocknode(2, 2, 1, 3, 1));
  EXPECT_EQ(s[3], blocknode(1, 2, 1, 3, 1));
  EXPECT_EQ(s[4], 1);
  EXPECT_EQ(s[14], 2 * 256 + 2 * 1024 + 4 + 64 + 4096);
  EXPECT_EQ(r.face4(4)[14], 2 * 256 + 2 * 1024 + 1 + 16);
}

TEST(Blockmesh, SecondPartNumbersOnAndACopyRenumbers) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 2; 1 2; 1 2; 0 1 0 1 0 1\nendpart\n"
                  "block 1 2; 1 2; 1 2; 0 1 0 1 2 3\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(mesh.nnode, 16);
  EXPECT_EQ(scrstate.br8.count, 2);
  const std::vector<hxint> second = r.brick8(2);
  for (int n = 0; n < 8; ++n) EXPECT_GE(second[n], 9);
  EXPECT_DOUBLE_EQ(r.z[9], 2.0);
  EXPECT_EQ(partint(2, Partint::firstnode), 9);
  EXPECT_EQ(partint(2, Partint::lastnode), 16);
  EXPECT_EQ(partint(2, Partint::firstbrick8), 2);
  EXPECT_EQ(partint(2, Partint::lastbrick8), 2);
}

// What the build's watcher saw at each call: the flag, the x of the middle
// node of a 3 x 3 x 3 block, the bricks, face records and nodal conditions
// made so far.
struct Watched {
  bool starting;
  double xmid;
  hxint bricks, faces, conds;
};
std::vector<Watched> watched;

void watcher(bool starting) {
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  watched.push_back({starting, g.get(0, g.at(2, 2, 2)), mesh.nbrick8, mesh.nface4rec, mesh.nnodecond});
}

// The watcher is told of two stretches: the node positions made (the middle
// node placed between the corners), then the bricks; the pressure and force
// records of the steps come after both, and a run's reset takes the watcher
// away.
TEST(Blockmesh, TheWatcherSeesTheNodesAndElementsMadeAndNoStep) {
  watched.clear();
  hxtest::Partrun r;
  const std::string text =
      "block 1 3; 1 3; 1 3; 0 2 0 2 0 2\npr 1 1 2 2 2 2 1 5.0\nfc 1 1 2 2 2 2 1 1.0 0 0 1\nendpart\nmerge\n";
  ASSERT_EQ(r.run(text, [] { setmeshwatch(watcher); }), -1) << r.out;
  ASSERT_EQ(watched.size(), 4u);
  const bool starts[4] = {true, false, true, false};
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(watched[c].starting, starts[c]) << c;
    EXPECT_EQ(watched[c].faces, 0) << c;
    EXPECT_EQ(watched[c].conds, 0) << c;
  }
  EXPECT_NE(watched[0].xmid, 1.0);
  EXPECT_DOUBLE_EQ(watched[1].xmid, 1.0);
  EXPECT_EQ(watched[2].bricks, 0);
  EXPECT_EQ(watched[3].bricks, 8);
  EXPECT_EQ(mesh.nface4rec, 4);
  EXPECT_EQ(mesh.nnodecond, 9);

  watched.clear();
  hxtest::Partrun again;
  ASSERT_EQ(again.run(text), -1) << again.out;
  EXPECT_TRUE(watched.empty());
}

}  // namespace
