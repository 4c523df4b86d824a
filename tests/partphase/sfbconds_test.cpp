// The surface boundary constraints of a part, read back from the
// nodal-condition file: the normals of the mesh and of the surfaces, turned
// by "orpt", the flow directions along the mesh lines, the packed flags.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace sfbtest {

using namespace hx;

// A block of 2 x 2 x 2 cells over 0..2 in each direction.
const std::string block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

struct Sfbrec {
  hxint node, flags, kind;
  std::array<double, 3> n, t;
};

std::vector<Sfbrec> records() {
  std::vector<Sfbrec> out;
  hxint rec[10];
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncgetn(r, rec);
    if (rec[6] != 46 && rec[6] != 47) continue;
    const auto real = [&](int w) { return std::bit_cast<double>(rec[w]); };
    out.push_back({rec[0], rec[5], rec[6], {real(2), real(3), real(4)}, {real(7), real(8), real(9)}});
  }
  return out;
}

void expectvec(const std::array<double, 3>& got, const std::array<double, 3>& want, const std::string& what) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[static_cast<std::size_t>(c)], want[static_cast<std::size_t>(c)], 1e-12) << what;
}

TEST(Sfbconds, MeshNormalsOfAFaceTurnedByTheOrientationPoint) {
  struct Case {
    std::string before, cmd;
    std::array<double, 3> n;
    hxint flags;
  } cases[] = {
      {"", "sfb 1 1 3 3 3 3 m n n\n", {0, 0, 1}, 64},                  // the top face, dz
      {"orpt + 1 1 -5\n", "sfb 1 1 3 3 3 3 m n n\n", {0, 0, -1}, 64},  // toward the point below
      {"orpt flip\n", "sfb 1 1 3 3 3 3 m n t\n", {0, 0, -1}, 9},       // dx and dy
      {"", "sfb 1 1 1 1 3 3 m n n\n", {1, 0, 0}, 64},                  // i = 1: along j x k
      {"", "sfb 1 1 1 3 1 3 m n n\n", {0, 1, 0}, 64},                  // j = 1: along k x i
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(block + c.before + c.cmd + "endpart\nmerge\n"), -1) << r.out;
    const std::vector<Sfbrec> s = records();
    ASSERT_EQ(s.size(), 9u) << c.cmd << r.out;
    EXPECT_EQ(mesh.nsfb, 9);
    for (const Sfbrec& x : s) {
      EXPECT_EQ(x.kind, 46) << c.cmd;
      EXPECT_EQ(x.flags, c.flags) << c.cmd;
      expectvec(x.n, c.n, c.before + c.cmd);
    }
  }
}

TEST(Sfbconds, FlowAlongTheMeshTangentToTheFace) {
  hxtest::Partrun r;
  // Flow along i on the top face, whose nodes are moved so that the face
  // is no plane: the tangent stays normal to each node's normal.
  ASSERT_EQ(r.run(block + "pb 2 2 3 2 2 3 z 2.5\nsfb 1 1 3 3 3 3 m i dx 1 ;\nendpart\nmerge\n"), -1) << r.out;
  const std::vector<Sfbrec> s = records();
  ASSERT_EQ(s.size(), 9u) << r.out;
  for (const Sfbrec& x : s) {
    EXPECT_EQ(x.kind, 47);
    EXPECT_EQ(x.flags, 1);
    double nt = 0, tt = 0, nn = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      nt += x.n[c] * x.t[c];
      tt += x.t[c] * x.t[c];
      nn += x.n[c] * x.n[c];
    }
    EXPECT_NEAR(nn, 1.0, 1e-12);
    EXPECT_NEAR(tt, 1.0, 1e-12);
    EXPECT_NEAR(nt, 0.0, 1e-12);
    EXPECT_GT(x.t[0], 0.0) << "along +i";
    EXPECT_GT(x.n[2], 0.0);
  }
}

TEST(Sfbconds, AVolumeWithoutAFlowFaceWritesNothing) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(block + "sfb 1 1 1 3 3 3 m n n\nendpart\nmerge\n"), -1) << r.out;
  EXPECT_TRUE(records().empty());
}

TEST(Sfbconds, SurfaceNormalsOfTheProjectedFace) {
  // The top face and the face i = 3 projected onto a sphere round the
  // block's centre, and one command over the whole block: each node's
  // normal is the sphere's radial direction there; "flip" turns every one
  // inward, also on the edge where a node lies on both projected faces.
  struct Case {
    std::string before;
    double sign;
  } cases[] = {{"", 1.0}, {"orpt flip\n", -1.0}};
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run("sd 1 sp 1 1 1 3\n" + block +
                    "sf 1 1 3 3 3 3 sd 1\nsf 3 1 1 3 3 3 sd 1\n" + c.before +
                    "sfb 1 1 1 3 3 3 s n n\nendpart\nmerge\n"),
              -1)
        << r.out;
    const std::vector<Sfbrec> s = records();
    ASSERT_EQ(s.size(), 15u) << c.before << r.out;
    for (const Sfbrec& x : s) {
      const auto p = static_cast<std::size_t>(x.node);
      std::array<double, 3> d = {r.x[p] - 1, r.y[p] - 1, r.z[p] - 1};
      const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      for (double& v : d) v *= c.sign / len;
      expectvec(x.n, d, c.before + "node " + std::to_string(x.node));
    }
  }
}

}  // namespace sfbtest
