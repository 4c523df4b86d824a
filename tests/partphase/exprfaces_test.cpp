// The face conditions of each index block, read back from the 4-node face
// file: the flux at each corner, the convection values at the face's
// centroid, the corners turned by "orpt" with their values; the flow
// boundaries of "cfc" on the faces of solids only.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace exprfacetest {

using namespace hx;

// 2 x 2 x 2 cells over 0..2: node (i, j, k) at (i - 1, j - 1, k - 1).
const std::string block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

double real(const std::vector<hxint>& r, int w) { return std::bit_cast<double>(r[static_cast<std::size_t>(w)]); }

TEST(Exprfaces, FluxAtEachCornerFollowsItsNode) {
  for (const char* orpt : {"", "orpt flip\n"}) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(block + orpt + "vfl 1 1 3 3 3 3 5 x+10*y ;\nendpart\nmerge\n"), -1) << r.out;
    ASSERT_EQ(scrstate.fc4.count, 4) << orpt << r.out;
    EXPECT_EQ(mesh.nfluxface, 4);
    for (hxint n = 1; n <= 4; ++n) {
      const std::vector<hxint> f = r.face4(n);
      EXPECT_EQ(f[4], -23);
      EXPECT_EQ(f[5], 5);
      EXPECT_GE(f[15], 1) << "the brick under the face";
      for (int q = 0; q < 4; ++q) {
        const auto p = static_cast<std::size_t>(f[static_cast<std::size_t>(q)]);
        EXPECT_DOUBLE_EQ(real(f, 6 + q), r.x[p] + 10 * r.y[p]) << orpt << " face " << n << " corner " << q;
      }
      // Corner order on the top face: counterclockwise seen from +z, or
      // clockwise after "flip".
      const auto p0 = static_cast<std::size_t>(f[0]), p1 = static_cast<std::size_t>(f[1]);
      const auto p3 = static_cast<std::size_t>(f[3]);
      const double cross = (r.x[p1] - r.x[p0]) * (r.y[p3] - r.y[p0]) - (r.y[p1] - r.y[p0]) * (r.x[p3] - r.x[p0]);
      EXPECT_EQ(cross > 0, std::string(orpt).empty()) << orpt;
    }
  }
}

TEST(Exprfaces, ConvectionAtTheCentroid) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(block + "vcv 1 1 3 3 3 3 2 x+100*i ; 3 j ; k\nvrb 1 1 1 3 1 3 4 y ; 6 1\nendpart\nmerge\n"), -1)
      << r.out;
  ASSERT_EQ(scrstate.fc4.count, 8) << r.out;
  EXPECT_EQ(mesh.nconvface, 4);
  EXPECT_EQ(mesh.nradface, 4);
  // The records come block by block: each kind by itself.
  std::vector<double> h, t;
  for (hxint n = 1; n <= 8; ++n) {
    const std::vector<hxint> f = r.face4(n);
    if (f[4] == -4) {
      EXPECT_EQ(f[5], 2);
      EXPECT_EQ(f[7], 3);
      h.push_back(real(f, 6));
      t.push_back(real(f, 8));
      EXPECT_DOUBLE_EQ(real(f, 9), 3.5) << "k of the face and a half";
    } else {
      EXPECT_EQ(f[4], -5);
      EXPECT_EQ(f[5], 4);
      EXPECT_EQ(f[7], 6);
      EXPECT_NEAR(real(f, 6), 0.0, 1e-12) << "y at the centroid of a face of y = 0";
      EXPECT_DOUBLE_EQ(real(f, 8), 1.0);
      EXPECT_EQ(f[9], 0) << "no third value";
    }
  }
  // The faces of low corners i, j = 1, 2: x at the centroid (0.5 or 1.5),
  // i the low index and one.
  std::sort(h.begin(), h.end());
  std::sort(t.begin(), t.end());
  const double want[4] = {200.5, 200.5, 301.5, 301.5};
  ASSERT_EQ(h.size(), 4u);
  for (std::size_t q = 0; q < 4; ++q) EXPECT_NEAR(h[q], want[q], 1e-12);
  EXPECT_EQ(t, (std::vector<double>{2, 2, 3, 3}));
}

TEST(Exprfaces, FlowBoundariesOnTheFacesOfSolids) {
  struct Case {
    std::string part, cmd;
    hxint count;
  } cases[] = {
      {block, "cfc 1 1 3 3 3 3 zone7 fsp 2 0.5\ncfc 1 1 3 3 3 3 top wall", 8},
      // A shell block: no solid under its faces.
      {"block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\n", "cfc 1 1 1 3 3 1 zone7 fsp 2 0.5", 0},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.part + c.cmd + "\nendpart\nmerge\n"), -1) << r.out;
    // The face file holds the shells too: the flow records by their kind.
    hxint fsp = 0, flow = 0;
    for (hxint n = 1; n <= scrstate.fc4.count; ++n) {
      const std::vector<hxint> f = r.face4(n);
      if (f[4] != -24) continue;
      ++flow;
      EXPECT_GE(f[15], 1);
      if (f[5] == 3) {
        ++fsp;
        EXPECT_DOUBLE_EQ(real(f, 6), 2.0) << "the species";
        EXPECT_DOUBLE_EQ(real(f, 7), 0.5);
      } else {
        EXPECT_EQ(f[5], 6) << "wall";
      }
      for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(r.z[static_cast<std::size_t>(f[static_cast<std::size_t>(q)])], 2.0);
    }
    EXPECT_EQ(flow, c.count) << c.cmd << r.out;
    EXPECT_EQ(fsp, c.count / 2);
  }
}

// On a block whose i runs against x the bricks are stored turned, and the
// faces of constant k are the other face of their brick: a flow boundary
// names the same face number as a pressure and a flux on the same face.
TEST(Exprfaces, FlowBoundaryFaceNumbersOfTurnedBricks) {
  for (const char* x : {"0 1 2", "2 1 0"}) {
    hxtest::Partrun r;
    const std::string part = std::string("block 1 2 3; 1 2 3; 1 2 3; ") + x + "; 0 1 2; 0 1 2\n";
    ASSERT_EQ(r.run(part + "pr 1 1 3 3 3 3 1 2.0\ncfc 1 1 3 3 3 3 top wall\nvfl 1 1 3 3 3 3 5 x ;\n"
                           "endpart\nmerge\n"),
              -1)
        << r.out;
    std::vector<std::vector<hxint>> byelem[3];  // pressure, flow, flux: (element, face)
    for (hxint n = 1; n <= scrstate.fc4.count; ++n) {
      const std::vector<hxint> f = r.face4(n);
      const int c = f[4] == -1 ? 0 : f[4] == -24 ? 1 : 2;
      byelem[c].push_back({f[15], f[16]});
    }
    ASSERT_EQ(byelem[0].size(), 4u) << x << r.out;
    for (auto& v : byelem) std::sort(v.begin(), v.end());
    EXPECT_EQ(byelem[1], byelem[0]) << x;
    EXPECT_EQ(byelem[2], byelem[0]) << x;
  }
}

}  // namespace exprfacetest
