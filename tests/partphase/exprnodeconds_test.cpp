// The expression-valued nodal conditions, read back from the
// nodal-condition file: one record a node of the region, its value the
// expression at the node, in the order of the commands.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace exprnodetest {

using namespace hx;

// 2 x 2 x 2 cells over 0..2: node (i, j, k) at (i - 1, j - 1, k - 1).
const std::string block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Exprnodeconds, EveryNodeOfTheRegionTakesTheExpression) {
  hxtest::Partrun r;
  // The face k = 3 with "vft" (load curve 5), then the line j = k = 1 with
  // "vtm": its first node also lies on no face of the first.
  ASSERT_EQ(r.run(block + "vft 1 1 3 3 3 3 5 x+10*y+100*k ;\nvtm 1 1 1 3 1 1 i*2 ;\nendpart\nmerge\n"), -1)
      << r.out;
  ASSERT_EQ(scrstate.nc.count, 12) << r.out;
  EXPECT_EQ(mesh.ftcount, 9);
  EXPECT_EQ(mesh.tmcount, 3);
  hxint rec[10];
  for (hxint n = 1; n <= 12; ++n) {
    scrncgetn(n, rec);
    const auto p = static_cast<std::size_t>(rec[0]);
    const double v = std::bit_cast<double>(rec[5]);
    if (n <= 9) {
      EXPECT_EQ(rec[6], 3);
      EXPECT_EQ(rec[1], 5) << "the load curve";
      EXPECT_DOUBLE_EQ(v, r.x[p] + 10 * r.y[p] + 300) << n;
      // k outermost, then j, then i: the record n at i = (n - 1) % 3 + 1.
      EXPECT_DOUBLE_EQ(r.x[p], double((n - 1) % 3)) << n;
    } else {
      EXPECT_EQ(rec[6], 4);
      EXPECT_DOUBLE_EQ(v, 2.0 * double(n - 9)) << n;
    }
  }
}

}  // namespace exprnodetest
