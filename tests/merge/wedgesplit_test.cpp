// Splitting bricks into wedges: the split code of every face diagonal in
// either order, and the walk through a column, which runs away from the
// face holding the diagonal and stops at the column's end.
#include <gtest/gtest.h>

#include <vector>

#include "core/scratchrec.h"
#include "merge/mesh/wedgesplit.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Wedgesplit, CodeOfEachFaceDiagonal) {
  struct Case {
    int d, e, code;
  };
  const Case cases[] = {{1, 3, 1}, {7, 5, 1}, {2, 4, 2}, {8, 6, 2}, {1, 6, 3}, {7, 4, 3}, {2, 5, 4},
                        {8, 3, 4}, {1, 8, 5}, {7, 2, 5}, {4, 5, 6}, {6, 3, 6}, {1, 2, 0}, {1, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(splitcode(c.d, c.e), c.code) << c.d << "-" << c.e;
}

TEST(Wedgesplit, MiddleBrickCutsOnlyItselfAndTheOneBeyond) {
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 3, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  // Brick 2's lower face holds the diagonal from node 5 to node 8.
  s.run("b w 2 5 8\n", [] { spelcmd(); });
  EXPECT_EQ(mesh.nbrick8, 5) << s.out;
  hxint rec[10];
  scrbr8getn(1, rec);
  EXPECT_EQ(std::vector<hxint>(rec, rec + 8), (std::vector<hxint>{1, 2, 4, 3, 5, 6, 8, 7}));  // untouched
  scrbr8getn(2, rec);
  EXPECT_EQ(std::vector<hxint>(rec, rec + 8), (std::vector<hxint>{5, 6, 8, 8, 9, 10, 12, 12}));
  scrbr8getn(4, rec);
  EXPECT_EQ(std::vector<hxint>(rec, rec + 8), (std::vector<hxint>{5, 8, 8, 7, 9, 12, 12, 11}));
}

}  // namespace
