// The faces of the named interface regions, with their counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace namregtest {

using namespace hx;

TEST(Namregfaces, FacesOfAnInterfaceRegionAreWrittenAndCounted) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nflowint 1 1 1 3 3 1 wall a\n"
                  "flowint 1 1 2 3 3 2 wall b\nendpart\nmerge\n"),
            -1)
      << r.out;
  std::vector<std::vector<hxint>> f;
  for (hxint n = 1; n <= mesh.nface4rec; ++n) {
    auto c = r.face4(n);
    if (c[4] == -38) f.push_back(c);
  }
  // The bottom: one brick above each face; the middle plane: each face once
  // in each block, with the brick of that block.
  ASSERT_EQ(f.size(), 12u) << r.out;
  hxint bottom = 0;
  for (const auto& c : f) {
    EXPECT_GE(c[15], 1);
    if (c[5] == 1) {
      ++bottom;
      EXPECT_EQ(c[16], 1) << "the bottom of the brick above";
    }
  }
  EXPECT_EQ(bottom, 4);
  ASSERT_GE(walen(wa::flowlabels), 24);
  EXPECT_EQ(waint(wa::flowlabels, 12), 4);
  EXPECT_EQ(waint(wa::flowlabels, 24), 8);
}

}  // namespace namregtest
