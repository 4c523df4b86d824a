// The constraint codes "b" gives the nodes of a part, as the node records
// carry them to the merge phase.
#include <gtest/gtest.h>

#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// Records over a part of several large pages of constraint words: each
// record's words are brought into memory before it writes them, and what
// an earlier record wrote stays. The face x = 0 fixed in x, y and z, the
// whole block in z, then x freed on the face again; the face y = 1 (its
// rows a layer apart, left to its writes) fixed in y and the middle node
// in its rotation about x go on the same codes.
TEST(Bcflags, RecordsOverManyLargePagesKeepEachOthersCodes) {
  constexpr hxint n = 80;
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 40 80; 1 40 80; 1 40 80; 0 .5 1 0 .5 1 0 .5 1\n"
                  "b 1 1 1 1 3 3 dx 1 dy 1 dz 1 ;\n"
                  "b 1 1 1 3 3 3 dz 1 ;\n"
                  "b 1 1 1 1 3 3 dx 0 ;\n"
                  "b 1 3 1 3 3 3 dy 1 ;\n"
                  "b 2 2 2 2 2 2 rx 1 ;\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  ASSERT_EQ(mesh.nnode, n * n * n) << r.out;
  // The codes' bits: x 1, y 8, z 64, the rotation about x 512.
  hxint wrong = 0, first = 0;
  for (hxint p = 1; p <= mesh.nnode; ++p) {
    const auto q = static_cast<std::size_t>(p);
    const bool face = r.x[q] == 0.0 || r.y[q] == 1.0;
    const bool middle = r.x[q] == 0.5 && r.y[q] == 0.5 && r.z[q] == 0.5;
    const hxint want = 64 + (face ? 8 : 0) + (middle ? 512 : 0);
    if (r.code[q] == want) continue;
    if (wrong++ == 0) first = p;
  }
  EXPECT_EQ(wrong, 0) << "node " << first << " at " << r.x[static_cast<std::size_t>(first)] << ", "
                      << r.y[static_cast<std::size_t>(first)] << ", " << r.z[static_cast<std::size_t>(first)]
                      << " has code " << r.code[static_cast<std::size_t>(first)];
}

}  // namespace
