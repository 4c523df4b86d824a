// The joint nodes of a part: an existing node or a new one in a slot of
// the joint table.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/features/jointdefs.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace jointtest {

using namespace hx;

// Unit spacing from 0 puts index node (3, 3, 3) at (2, 2, 2), the point expected in slot 1 below.
const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Joints, PartNodeAndNewNodeTakeTheirSlots) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "jt 5 1 n 3 3 3 ;\njt 5 2 p 0.5 0.5 0.5 7 ;\nendpart\nmerge\n"), -1)
      << r.out;
  EXPECT_NE(r.out.find(" warning - joint        5 used but not defined\n"), std::string::npos) << r.out;
  // Node numbers index the coordinate arrays directly. A number out of range, a negative one too
  // since the cast makes it huge, gives (-1, -1, -1), which matches neither expected point.
  const auto at = [&](hxint n) {
    const auto p = static_cast<std::size_t>(n);
    return p < r.x.size() ? std::array<double, 3>{r.x[p], r.y[p], r.z[p]} : std::array<double, 3>{-1, -1, -1};
  };
  EXPECT_EQ(at(jointnode(5, 1)), (std::array<double, 3>{2, 2, 2}));
  const hxint made = jointnode(5, 2);
  EXPECT_EQ(made, mesh.nnode) << "the new node is the last one";
  EXPECT_EQ(at(made), (std::array<double, 3>{0.5, 0.5, 0.5}));
  // Two slots are filled but one record is kept: it holds the made node's number and the 7 typed
  // after its coordinates.
  ASSERT_EQ(scrstate.nc.count, 1);
  hxint rec[10];
  scrncgetn(1, rec);
  EXPECT_EQ(rec[0], made);
  EXPECT_EQ(rec[1], 7);
  EXPECT_EQ(rec[6], 6);
}

}  // namespace jointtest
