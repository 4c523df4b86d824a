// The shell-to-solid records at "endpart": the kind-31 nodal conditions of
// an edge of shells and the fibre face records of a line inside a solid,
// read back as the merge phase reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;

std::vector<std::vector<hxint>> faces(const hxtest::Partrun& r) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= mesh.nface4rec; ++n) out.push_back(r.face4(n));
  return out;
}

// The node at full index (i, j, k) of the unit-spaced cube, by position.
hxint nodeat(const hxtest::Partrun& r, double x, double y, double z) {
  for (std::size_t n = 1; n < r.x.size(); ++n)
    if (r.x[n] == x && r.y[n] == y && r.z[n] == z) return static_cast<hxint>(n);
  return 0;
}

TEST(Shtosorecs, FibresThroughTheSolid) {
  // The line along i at j = k = 2; fibres along j from 1 to 3.
  hxtest::Partcmds r("shtoso 1 2 2 3 2 2 7 j 1 1");
  const auto f = faces(r);
  ASSERT_EQ(f.size(), 3u) << r.out;
  for (std::size_t t = 0; t < 3; ++t) {
    const double x = static_cast<double>(t);
    EXPECT_EQ(f[t][0], nodeat(r, x, 0, 1));
    EXPECT_EQ(f[t][1], nodeat(r, x, 1, 1));
    EXPECT_EQ(f[t][2], nodeat(r, x, 2, 1));
    EXPECT_EQ(f[t][3], 0);
    EXPECT_EQ(f[t][4], -35);
    EXPECT_EQ(f[t][5], 7);
    for (int s = 6; s < 17; ++s) EXPECT_EQ(f[t][s], 0);
  }
  EXPECT_EQ(r.out.find("fibers ignored"), std::string::npos);
}

TEST(Shtosorecs, FibresLeaveGapsAndTheIndexSpaceOut) {
  // Two before and one after: j from 0 to 3, of which j = 0 lies outside
  // the part; the warning comes once for both commands. A line along j
  // with fibre direction 3 takes fibres along k.
  hxtest::Partcmds r("shtoso 1 2 2 3 2 2 7 j 2 1\nshtoso 2 1 2 2 3 2 8 k 0 2");
  const auto f = faces(r);
  ASSERT_EQ(f.size(), 6u) << r.out;
  EXPECT_EQ(f[0][0], nodeat(r, 0, 0, 1));
  EXPECT_EQ(f[0][2], nodeat(r, 0, 2, 1));
  EXPECT_EQ(f[0][3], 0);
  // Fibre along k from 2 to 4: k = 4 is outside.
  EXPECT_EQ(f[3][0], nodeat(r, 1, 0, 1));
  EXPECT_EQ(f[3][1], nodeat(r, 1, 0, 2));
  EXPECT_EQ(f[3][2], 0);
  EXPECT_EQ(f[3][5], 8);
  const std::string w = " warning - some fibers ignored due to mesh gaps";
  const auto first = r.out.find(w);
  EXPECT_NE(first, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(w, first + 1), std::string::npos);
}

TEST(Shtosorecs, EdgesOfShells) {
  // A flat block of shells: the edge j = 1 of its 2 x 2 nodes.
  hxtest::Partcmds r("shtoso 1 1 1 2 1 1 5 edge", "block 1 2;1 2;1;0 1;0 1;0\n");
  std::vector<std::vector<hxint>> recs;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    std::vector<hxint> c(10);
    scrncgetn(n, c.data());
    recs.push_back(c);
  }
  ASSERT_EQ(recs.size(), 2u) << r.out;
  EXPECT_EQ(mesh.nshtosoedge, 2);
  EXPECT_EQ(mesh.nnodecond, 2);
  for (const auto& c : recs) {
    EXPECT_EQ(c[1], 5);
    EXPECT_EQ(c[6], 31);
    EXPECT_EQ(r.y[static_cast<std::size_t>(c[0])], 0.0);
  }
  EXPECT_NE(recs[0][0], recs[1][0]);
}

}  // namespace
