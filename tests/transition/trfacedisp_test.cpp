// The face transitions as a part build makes them: the records of the
// transition files against the part's own counts, each node of the zone
// on the transition node file once, and the faces of other kinds left to
// the block.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "tests/support/partrun.h"

namespace {

using hx::hxint;

const char* master = "lsdyna keyword\nblock 1 4;1 3;1 2;0 6;0 4;0 2;\nbb 1 1 2 2 2 2 5;\nendpart\n";

TEST(Trfacedisp, RecordsOfAThreeByThreeFace) {
  hxtest::Partrun r;
  r.run(std::string(master) + "block 1 10;1 7;1 4;0 6;0 4;2 5;\ntrbb 1 1 1 2 2 1 5 sw;\nendpart\nmerge\n");
  ASSERT_EQ(r.status, -1) << r.out;
  const hxint* n = hx::genstate.trcount;
  // 13 bricks a cell of 3 x 2; the coarse face of each cell and 4 faces a
  // cell on each side of the zone; the nodes the transition made: the fine
  // face (10 x 7), the coarse one (4 x 3), A (6 x 7) and B (4 x 4).
  EXPECT_EQ(n[0], 78);
  EXPECT_EQ(n[1], 6 + 4 * (3 + 3 + 2 + 2));
  EXPECT_EQ(n[2], 70 + 12 + 42 + 16);
  EXPECT_EQ(hx::mesh.nbrick8, 6 + 78 + 108);
  // Each node once, inside the zone, the grid nodes of the face plane
  // among them at their grid positions.
  std::map<hxint, int> seen;
  int onplane = 0;
  hx::trnodes(n[2], [&](const hx::Trnode& t) {
    ++seen[t.node];
    EXPECT_GE(t.fk, 1.0);
    EXPECT_LE(t.fk, 2.0);
    EXPECT_NEAR(t.z, 2.0 + (t.fk - 1.0), 1e-9) << t.node;
    if (t.fk == 1.0) ++onplane;
  });
  EXPECT_EQ(static_cast<hxint>(seen.size()), n[2]);
  for (const auto& [node, times] : seen) EXPECT_EQ(times, 1) << node;
  EXPECT_EQ(onplane, 12);
}

TEST(Trfacedisp, FacesOfOtherKindsAreLeftToTheBlock) {
  // 3 by 3, the part finer along i and the master along j: an illegal
  // specification, the block's own layer kept (6 bricks and 9 x 3 bricks a
  // layer), nothing recorded.
  hxtest::Partrun r;
  r.run("lsdyna keyword\nblock 1 4;1 7;1 2;0 6;0 6;0 2;\nbb 1 1 2 2 2 2 5;\nendpart\n"
        "block 1 10;1 3;1 3;0 6;0 6;2 3;\ntrbb 1 1 1 2 2 1 5;\nendpart\nmerge\n");
  EXPECT_NE(r.out.find(" warning - illegal transition specification for interface      5"), std::string::npos) << r.out;
  const hxint* n = hx::genstate.trcount;
  EXPECT_EQ(n[0], 0);
  EXPECT_EQ(n[2], 0);
  EXPECT_EQ(hx::mesh.nbrick8, 3 * 6 + 9 * 2 * 2);
  EXPECT_EQ(hx::mesh.nnode, 4 * 7 * 2 + 10 * 3 * 3);
}

TEST(Trfacedisp, ConstantIFacesAreMadeWithEachOption) {
  // A part of 4 x 4 x 3 nodes on its low i face against a master of 10 x
  // 10: the 3 by 3 transition of the first group ("sw"), of the second (no
  // option) or of both cell by cell ("alt", "sw alt"): 13 bricks to each of
  // the 9 coarse cells, the cells of the two groups sharing the nodes where
  // they meet.
  const std::string masterfine = "lsdyna keyword\nblock 1 3;1 10;1 10;0 1;0 3;0 3;\nbb 2 1 1 2 2 2 1;\nendpart\n";
  hxint nodes = -1;
  for (const char* o : {" sw", "", " alt", " sw alt"}) {
    hxtest::Partrun r;
    r.run(masterfine + "block 1 3;1 4;1 4;1 3;0 3;0 3;\ntrbb 1 1 1 1 2 2 1" + o + ";\nendpart\nmerge\n");
    EXPECT_EQ(r.out.find("not built yet"), std::string::npos) << o << r.out;
    EXPECT_EQ(hx::genstate.trcount[0], 117) << o;
    EXPECT_EQ(hx::mesh.nbrick8, 2 * 81 + 9 + 117) << o;
    if (nodes < 0) nodes = hx::mesh.nnode;
    EXPECT_EQ(hx::mesh.nnode, nodes) << o;  // one node at each place, whichever groups made them
  }
}

TEST(Trfacedisp, AConstantJFaceIsMadeByItsCase) {
  // A part of 4 x 3 x 4 nodes on its low j face against a master of 10 x
  // 10: with "sw" the 3 by 3 transition takes the part's layer next to the
  // face, 13 bricks to each of the 9 coarse cells.
  hxtest::Partrun r;
  r.run("lsdyna keyword\nblock 1 10;1 3;1 10;0 3;0 1;0 3;\nbb 1 2 1 2 2 2 1;\nendpart\n"
        "block 1 4;1 3;1 4;0 3;1 3;0 3;\ntrbb 1 1 1 2 1 2 1 sw;\nendpart\nmerge\n");
  EXPECT_EQ(r.out.find(" warning"), std::string::npos) << r.out;
  EXPECT_EQ(hx::genstate.trcount[0], 117);
  EXPECT_EQ(hx::mesh.nbrick8, 2 * 81 + 9 + 117);
}

}  // namespace
