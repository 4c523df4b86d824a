// The spacing and distribution commands from the part phase to the built
// part: the node positions along a line of edges, the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// The x of the nodes along i of a block 1 6; 1 2; 1 2 from 0 to 10 with
// the given command on its first i line (nodes k fastest, 4 per i).
std::vector<double> linex(const std::string& command, std::string& out,
                          const std::function<void()>& setup = {}) {
  hxtest::Partrun r;
  r.run("block 1 6; 1 2; 1 2; 0 10 0 1 0 1\n" + command + "\nendpart\nmerge\n", setup);
  out = r.out;
  std::vector<double> x;
  for (std::size_t i = 0; i < 6 && 4 * i + 1 < r.x.size(); ++i) x.push_back(r.x[4 * i + 1]);
  return x;
}

TEST(Spacecmds, DistributionsAlongALine) {
  std::string out;
  {
    // A first element of 1, the rest growing by one ratio.
    const std::vector<double> x = linex("as 1 1 1 2 1 1 i 0 1.0", out);
    ASSERT_EQ(x.size(), 6u) << out;
    EXPECT_NEAR(x[1] - x[0], 1.0, 1e-3) << out;
    const double q = (x[2] - x[1]) / (x[1] - x[0]);
    for (int k = 2; k < 5; ++k) EXPECT_NEAR((x[k + 1] - x[k]) / (x[k] - x[k - 1]), q, 1e-3 * q);
    EXPECT_DOUBLE_EQ(x[5], 10.0);
  }
  {
    // The last element 1: the mirror image.
    const std::vector<double> x = linex("as 1 1 1 2 1 1 i 1 1.0", out);
    ASSERT_EQ(x.size(), 6u) << out;
    EXPECT_NEAR(x[5] - x[4], 1.0, 1e-3) << out;
  }
  {
    const std::vector<double> x = linex("das 1 1 1 2 1 1 i 1.0 3.0", out);
    ASSERT_EQ(x.size(), 6u) << out;
    EXPECT_NEAR(x[1] - x[0], 1.0, 1e-3) << out;
    EXPECT_NEAR(x[5] - x[4], 3.0, 3e-3) << out;
  }
  {
    // Two ratios: symmetric growth towards the middle.
    const std::vector<double> x = linex("drs 1 1 1 2 1 1 i 1.5 1.5", out);
    ASSERT_EQ(x.size(), 6u) << out;
    EXPECT_NEAR(x[1] - x[0], x[5] - x[4], 1e-6) << out;
    EXPECT_NEAR((x[2] - x[1]) / (x[1] - x[0]), 1.5, 1e-3) << out;
  }
  {
    // A ratio written into the edge ratios: 1, 2, 4 ... of 31.
    const std::vector<double> x = linex("res 1 1 1 2 2 2 i 2", out);
    ASSERT_EQ(x.size(), 6u) << out;
    for (int k = 1; k < 6; ++k) EXPECT_NEAR(x[k], 10.0 * (std::pow(2.0, k) - 1.0) / 31.0, 1e-12);
  }
  {
    // The last spacing of a region is the one applied.
    const std::vector<double> x = linex("as 1 1 1 2 1 1 i 0 1.0\ncpl 1 1 1 2 1 1", out);
    ASSERT_EQ(x.size(), 6u) << out;
    for (int k = 1; k < 6; ++k) EXPECT_NEAR(x[k], 2.0 * k, 1e-9) << out;
  }
}

// Nodal density function f: the density rising linearly from 0 at the
// first node to 1 at the last, so that node k of 5 elements lies at
// sqrt(k / 5) of the line.
void risingdensity(hxint f) {
  geometry::ndfcount = f;
  waensure(wa::distrib54, ndfwords * f);
  const hxint off = walen(wa::distrib55);
  waensure(wa::distrib55, off + 4);
  wasetint(wa::distrib54, ndfwords * (f - 1) + 1, 2);
  wasetint(wa::distrib54, ndfwords * (f - 1) + 2, off);
  wasetint(wa::distrib54, ndfwords * (f - 1) + 3, 2);
  const double pts[4] = {0.0, 0.0, 1.0, 1.0};
  for (hxint k = 0; k < 4; ++k) wasetreal(wa::distrib55, off + k + 1, pts[k]);
}

// "nds" names its function by number: the plain edge pass and the pass of
// an edge on a surface both find function 7, and a function that is not
// defined is named in the warning.
TEST(Spacecmds, NodalDensityFunctionByNumber) {
  std::string out;
  const auto define = [] { risingdensity(7); };
  for (const char* onsurface : {"", "sd 1 plan 0 0 0 0 1 0\nsf 1 1 1 2 1 2 sd 1\n"}) {
    const std::vector<double> x = linex(std::string(onsurface) + "nds 1 1 1 2 1 1 i 7", out, define);
    ASSERT_EQ(x.size(), 6u) << out;
    for (int k = 1; k < 6; ++k) EXPECT_NEAR(x[k], 10.0 * std::sqrt(k / 5.0), 1e-3) << onsurface << k << out;
  }
  geometry::ndfcount = 0;
  (void)linex("nds 1 1 1 2 1 1 i 8", out, define);
  EXPECT_NE(out.find(" warning - cannot form nodal distribution from NDD    8\n"), std::string::npos) << out;
  geometry::ndfcount = 0;
}

// Word 10 of a spacing record is the last thickness of "das" (a real), of a
// distribution record the density function of "nds" (an integer): on a line
// of a surface, "das" gives its two thicknesses as on a free line.
TEST(Spacecmds, TwoThicknessesOnASurfaceLine) {
  std::string out;
  const std::vector<double> x =
      linex("sd 1 plan 0 0 0 0 1 0\nsf 1 1 1 2 1 2 sd 1\ndas 1 1 1 2 1 1 i 1.0 3.0", out);
  ASSERT_EQ(x.size(), 6u) << out;
  EXPECT_NEAR(x[1] - x[0], 1.0, 1e-3) << out;
  EXPECT_NEAR(x[5] - x[4], 3.0, 3e-3) << out;
  EXPECT_DOUBLE_EQ(x[5], 10.0);
}

TEST(Spacecmds, ThicknessLongerThanTheLineLeavesItAlone) {
  std::string out;
  const std::vector<double> x = linex("as 1 1 1 2 1 1 i 0 20", out);
  ASSERT_EQ(x.size(), 6u) << out;
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(x[k], 2.0 * k, 1e-12);
  EXPECT_NE(out.find(" warning - i-edge starting at reduced indices j=    1, k=    1\n"
                     "  and ranging from i=    1 to     2\n"
                     "  cannot be zoned with the AS or DAS using specified thickness"),
            std::string::npos)
      << out;
}

TEST(Spacecmds, Refusals) {
  const struct {
    const char* command;
    const char* message;
  } cases[] = {
      {"res 1 1 1 2 1 1 i 0", " error - illegal ratio, must be greater than 0.0"},
      {"res 1 1 1 1 1 1 i 2", " error - cannot interpolate 1 element"},
      {"as 1 1 1 2 1 1 i 2 1.0", " error - illegal option for absolute spacing"},
      {"as 1 1 1 2 1 1 i 0 0", " error - illegal gap, must be greater than 0.0"},
      {"das 1 1 1 2 1 1 i 1 -1", " error - illegal gap, must be greater than 0.0"},
      {"nds 1 1 1 2 1 1 i 0", " error - nodal density function number must be positive"},
      {"splint 1 1 1 2 1 1 i 2", " error - illegal cubic spline boundary condition"},
      {"geop 1 1 1 2 1 1 i fsp", " error - illegal region for spherical curvature"},
      {"geop 1 1 1 1 1 1", " error - cannot assign geometric property to a node"},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    std::string text = "block 1 3; 1 3; 1 3; 0 1 0 1 0 1\n";
    text.append(c.command).append("\nendpart\nmerge\n");
    r.run(text);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << "\n" << r.out;
  }
}

}  // namespace
