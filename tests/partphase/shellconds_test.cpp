// The cross sections ("csf") and the "chz" marks of a shell block, read
// back from the nodal-condition records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace shellcondtest {

using namespace hx;

std::vector<std::vector<hxint>> records(hxint kind) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    std::vector<hxint> r(10);
    scrncgetn(n, r.data());
    if (r[6] == kind) out.push_back(r);
  }
  return out;
}

// The smallest x of the corners of shell s (the face records hold only the
// part's shells).
double shellx(const hxtest::Partrun& r, hxint s) {
  const auto f = r.face4(s);
  double x = 1e9;
  for (int q = 0; q < 4; ++q) x = std::min(x, r.x[static_cast<std::size_t>(f[q])]);
  return x;
}

const char* flat = "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\n";

TEST(Shellconds, CrossSectionTakesTheCutAndTheShellsOnItsSide) {
  for (const hxint code : {2, 3}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(flat + std::string("csf 2 1 1 2 3 1 4 ") + std::to_string(code) + "\nendpart\nmerge\n"), -1)
        << r.out;
    const auto nodes = records(39), shells = records(40);
    ASSERT_EQ(nodes.size(), 3u) << r.out;
    for (const auto& c : nodes) {
      EXPECT_EQ(c[1], 4);
      EXPECT_EQ(r.x[static_cast<std::size_t>(c[0])], 1.0) << "on the cut";
    }
    ASSERT_EQ(shells.size(), 2u) << code;
    for (const auto& c : shells) EXPECT_EQ(shellx(r, c[0]), code == 3 ? 1.0 : 0.0) << code;
    ASSERT_GE(walen(wa::xsectforce), 8);
    EXPECT_EQ(waint(wa::xsectforce, 7), 3);
    EXPECT_EQ(waint(wa::xsectforce, 8), 2);
  }
}

TEST(Shellconds, ChzMarksTheShellsOfAFaceAndBesideAnEdge) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(flat + std::string("chz 1 1 1 3 3 1 7\nchz 2 1 1 2 3 1 5\nendpart\nmerge\n")), -1) << r.out;
  const auto marks = records(300);
  ASSERT_EQ(marks.size(), 8u) << r.out;
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_EQ(marks[q][2], 7);
    EXPECT_EQ(marks[q][3], 1) << "a face";
  }
  for (std::size_t q = 4; q < 8; ++q) {
    EXPECT_EQ(marks[q][2], 5);
    EXPECT_EQ(marks[q][3], 0) << "beside an edge";
    EXPECT_EQ(r.x[static_cast<std::size_t>(marks[q][4])], 1.0);
    EXPECT_EQ(r.x[static_cast<std::size_t>(marks[q][5])], 1.0);
  }
  // The shells on both sides of the first segment.
  EXPECT_EQ(shellx(r, marks[4][1]), 1.0);
  EXPECT_EQ(shellx(r, marks[5][1]), 0.0);
}

}  // namespace shellcondtest
