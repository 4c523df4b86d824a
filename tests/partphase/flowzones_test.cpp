// The region records of the flow codes in the 4-node face file.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace flowzonetest {

using namespace hx;

TEST(Flowzones, RegionTypeAndTheFourPorositiesOfTypeVc) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nreg 1 1 1 3 3 1 l mdot\n"
                  "por 1 1 1 3 3 3 0.5 vc 0.4 0.3 0.2\nendpart\nmerge\n"),
            -1)
      << r.out;
  std::vector<std::vector<hxint>> f;
  for (hxint n = 1; n <= mesh.nface4rec; ++n) f.push_back(r.face4(n));
  ASSERT_EQ(f.size(), 5u) << r.out;
  EXPECT_EQ(f[0][0], 5);
  EXPECT_EQ(f[0][1], 4);
  EXPECT_EQ(f[0][4], -30);
  EXPECT_EQ(mesh.nflowreg, 1);
  EXPECT_EQ(mesh.nporosity, 4);
  const hxint types[4] = {1, 4, 5, 6};
  const double values[4] = {0.5, 0.4, 0.3, 0.2};
  for (std::size_t q = 0; q < 4; ++q) {
    const auto& c = f[q + 1];
    EXPECT_EQ(c[0], types[q]);
    EXPECT_EQ(std::bit_cast<double>(c[2]), values[q]);
    EXPECT_EQ(c[4], -31);
    // The region, its upper bound of the face's direction raised by one.
    const hxint want[6] = {1, 1, 1, 3 + (q == 1), 3 + (q == 2), 3 + (q == 3)};
    for (int w = 0; w < 6; ++w) EXPECT_EQ(c[5 + w], want[w]) << q << " " << w;
  }
}

}  // namespace flowzonetest
