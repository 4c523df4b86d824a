// The records of periodic interface sides at "endpart" on the unit-spaced
// 3 x 3 x 3 cube: a nodal-condition record per node with its position
// carried through the side's transformation, a 4-node face record per
// element face of a face region; and the mapping of one point.
#include "partphase/endsteps/periodrecs.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;

std::vector<std::vector<hxint>> nodeconds() {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    std::vector<hxint> c(10);
    scrncgetn(n, c.data());
    out.push_back(c);
  }
  return out;
}

double real(hxint w) { return std::bit_cast<double>(w); }

struct Periodcase {
  const char* what;
  const char* commands;
  std::size_t nodes, faces;  // records written
  // One nodal-condition record checked: its number (from 0), the node's
  // own position, the mapped one, side, kind.
  std::size_t at;
  double own[3], mapped[3];
  hxint side, kind;
  const char* message = nullptr;  // printed by the build
};

const Periodcase periodcases[] = {
    {"no periodic option", "bb 1 1 1 1 3 3 7 ;", 0, 0, 0, {}, {}, 0, 0},
    // Side 1 maps Minv (p - t): (2, 0, 0) goes to (1, 0, 0) with t = (1,
    // 0, 0). Side 2 maps M p + t; as the second side of a pair in the same
    // part the node first takes its partner's image, (0, 0, 0) - t, so that
    // its record holds its partner's position.
    {"a single node, first side", "bb 3 1 1 3 1 1 5 periodd v 1 0 0 ;", 1, 0, 0, {2, 0, 0},
     {1, 0, 0}, 1, 50},
    {"a single node, second side",
     "bb 1 1 1 1 1 1 5 periodd ;\nbb 3 1 1 3 1 1 5 periodd v 1 0 0 ;", 2, 0, 1, {-1, 0, 0},
     {0, 0, 0}, 2, 50},
    {"a line gives no faces", "bb 1 1 1 3 1 1 6 periodf ;", 3, 0, 2, {2, 0, 0}, {2, 0, 0}, 1, 49},
    // The second face's nodes at x = 2 go to x = 0; nine nodes and four
    // element faces a side, k innermost.
    {"two faces of a pair",
     "bb 1 1 1 1 3 3 1 periodf ;\nbb 3 1 1 3 3 3 1 periodf v -2 0 0 ;", 18, 8, 9 + 4, {2, 1, 1},
     {0, 1, 1}, 2, 49},
    {"a matrix without an inverse", "bb 1 1 1 1 3 3 8 periodf xsca 0 ;", 0, 0, 0, {}, {}, 0, 0,
     " error - the transformation of periodic interface      8 has no inverse"},
};

TEST(Periodrecs, RecordsOfPeriodicSides) {
  for (const Periodcase& c : periodcases) {
    hxtest::Partcmds r(c.commands);
    const auto nc = nodeconds();
    ASSERT_EQ(nc.size(), c.nodes) << c.what << r.out;
    ASSERT_EQ(static_cast<std::size_t>(mesh.nface4rec), c.faces) << c.what;
    if (c.message != nullptr) {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << r.out;
    }
    if (c.nodes == 0) continue;
    const auto& rec = nc[c.at];
    const auto node = static_cast<std::size_t>(rec[0]);
    ASSERT_GE(node, 1u) << c.what;
    ASSERT_LT(node, r.x.size()) << c.what;
    EXPECT_EQ(r.x[node], c.own[0]) << c.what;
    EXPECT_EQ(r.y[node], c.own[1]) << c.what;
    EXPECT_EQ(r.z[node], c.own[2]) << c.what;
    for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(real(rec[static_cast<std::size_t>(2 + d)]), c.mapped[d]) << c.what;
    EXPECT_EQ(rec[5], c.side) << c.what;
    EXPECT_EQ(rec[6], c.kind) << c.what;
  }
}

TEST(Periodrecs, FaceRecordsOfAFaceRegion) {
  hxtest::Partcmds r("bb 1 1 1 1 3 3 1 periodf ;");
  ASSERT_EQ(mesh.nface4rec, 4) << r.out;
  for (hxint n = 1; n <= 4; ++n) {
    const auto f = r.face4(n);
    // The element above the face x = 0, its face 5 (low i).
    for (int q = 0; q < 4; ++q) {
      const auto node = static_cast<std::size_t>(f[static_cast<std::size_t>(q)]);
      ASSERT_GE(node, 1u);
      EXPECT_EQ(r.x[node], 0.0);
    }
    EXPECT_EQ(f[4], -37);
    EXPECT_EQ(f[5], 14);
    EXPECT_GE(f[15], 1);
    EXPECT_EQ(f[16], 5);
  }
}

TEST(Periodrecs, ACylinderPointIsMadeCartesianFirst) {
  partphase::genstate.coordkind = 2;
  double p[3] = {2.0, 90.0, 1.5};
  const double t[3] = {0, 0, 0}, M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  periodmap(p, 2, t, M);
  partphase::genstate.coordkind = 1;
  EXPECT_NEAR(p[0], 0.0, 1e-12);
  EXPECT_NEAR(p[1], 2.0, 1e-12);
  EXPECT_NEAR(p[2], 1.5, 1e-12);
}

}  // namespace
