// The embedded shells at "endpart": one shell record per element face of
// the region, with the command's material and thickness; deleted block
// faces give none, "vth" takes the distance between two surfaces; a
// quadratic part's shells have 8 nodes; the transition faces in a
// command's region get shells too.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/units.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/eshfaces.h"
#include "partphase/endsteps/trnodefile.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;

TEST(Eshfaces, ShellsOnTheFacesOfTheRegion) {
  hxtest::Partcmds r("esh 1 1 3 3 3 3 2 0.5 ;");
  ASSERT_EQ(mesh.nshell4, 4) << r.out;
  EXPECT_EQ(mesh.nface4rec, 4);
  EXPECT_GE(mesh.maxmat, 2);
  for (hxint n = 1; n <= 4; ++n) {
    const std::vector<hxint> f = r.face4(n);
    EXPECT_EQ(f[4], 2);
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(std::bit_cast<double>(f[6 + q]), 0.5);
      // Every corner on the top face z = 2.
      EXPECT_EQ(r.z[static_cast<std::size_t>(f[q])], 2.0);
    }
    EXPECT_EQ(f[14], 4096);
  }
}

TEST(Eshfaces, DeletedFacesAndVariableThickness) {
  // The cell under the corner of the top face deleted: its top face is gone.
  hxtest::Partcmds d("de 1 1 2 2 2 3\nesh 1 1 3 3 3 3 2 0.5 ;");
  EXPECT_EQ(mesh.nshell4, 3) << d.out;
  hxtest::Partcmds v("sd 1 plan 0 0 0 0 0 1\nsd 2 plan 0 0 3 0 0 1\nesh 1 1 3 3 3 3 2 vth 1 2 ;");
  // The top face z = 2 between the planes z = 0 and z = 3: 3 at every
  // corner, along the corner normals.
  ASSERT_EQ(mesh.nshell4, 4) << v.out;
  for (hxint n = 1; n <= 4; ++n) {
    const std::vector<hxint> f = v.face4(n);
    for (int q = 0; q < 4; ++q) EXPECT_NEAR(std::bit_cast<double>(f[6 + q]), 3.0, 1e-9) << n << " " << q;
  }
  // Under the plane y + z = 3 each corner gets its own: 3 - y.
  hxtest::Partcmds w("sd 1 plan 0 0 0 0 0 1\nsd 2 plan 0 0 3 0 1 1\nesh 1 1 3 3 3 3 2 vth 1 2 ;");
  ASSERT_EQ(mesh.nshell4, 4) << w.out;
  for (hxint n = 1; n <= 4; ++n) {
    const std::vector<hxint> f = w.face4(n);
    for (int q = 0; q < 4; ++q)
      EXPECT_NEAR(std::bit_cast<double>(f[6 + q]), 3.0 - w.y[static_cast<std::size_t>(f[q])], 1e-6)
          << n << " " << q;
  }
}

TEST(Eshfaces, QuadraticShellsHaveTheirMidNodes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("quadratic\n") + hxtest::cube3 + "esh 1 1 3 3 3 3 2 0.5 ;\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(mesh.nshell4, 0);
  ASSERT_EQ(mesh.nshell8, 4) << r.out;
  ASSERT_EQ(mesh.nface8rec, 4);
  for (hxint n = 1; n <= 4; ++n) {
    std::vector<hxint> c(26);
    scrfc8getn(n, c.data());
    EXPECT_EQ(c[Fc8w::kind], 0);
    EXPECT_EQ(c[Fc8w::mat], 2);
    EXPECT_EQ(c[19], 4096);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(std::bit_cast<double>(c[11 + q]), 0.5);
    // Corners on the top face, each mid-side node halfway between the two
    // corners of its edge, the four corners of one element face (1 apart).
    for (int q = 0; q < 4; ++q) {
      const auto a = static_cast<std::size_t>(c[q]), b = static_cast<std::size_t>(c[(q + 1) % 4]),
                 m = static_cast<std::size_t>(c[4 + q]);
      ASSERT_LT(std::max({a, b, m}), r.x.size());
      EXPECT_EQ(r.z[a], 2.0);
      EXPECT_EQ(r.z[m], 2.0);
      EXPECT_EQ(r.x[m], (r.x[a] + r.x[b]) / 2) << n << " " << q;
      EXPECT_EQ(r.y[m], (r.y[a] + r.y[b]) / 2) << n << " " << q;
      EXPECT_EQ(std::abs(r.x[a] - r.x[b]) + std::abs(r.y[a] - r.y[b]), 1.0) << n << " " << q;
    }
  }
}

}  // namespace

namespace {

TEST(Eshfaces, TransitionalInterfacesTakeTheirRows) {
  // A top face in the plane of a "trbb" region gets no shells; the bottom
  // face, none of whose edges lies on it, gets all four.
  struct Case {
    const char* commands;
    hxint shells;
  } cases[] = {
      {"trbb 1 1 3 3 3 3 1 ;\nesh 1 1 3 3 3 3 2 0.5 ;", 0},
      {"trbb 1 1 3 3 3 3 1 ;\nesh 1 1 1 3 3 1 2 0.5 ;", 4},
  };
  for (const Case& c : cases) {
    hxtest::Partcmds r(c.commands);
    EXPECT_EQ(mesh.nshell4, c.shells) << c.commands << r.out;
  }
  // One index block of 2 x 2 x 2 elements: the row along i = 3 of its top
  // face goes to the region of the side i = 3.
  const char* block = "block 1 3;1 3;1 3;0 2;0 2;0 2\n";
  hxtest::Partcmds a("esh 1 1 2 2 2 2 2 0.5 ;", block);
  EXPECT_EQ(mesh.nshell4, 4) << a.out;
  hxtest::Partcmds b("trbb 2 1 1 2 2 2 1 ;\nesh 1 1 2 2 2 2 2 0.5 ;", block);
  EXPECT_EQ(mesh.nshell4, 2) << b.out;
}

// A transition face of node step 1 in the plane k = 3 over (i1, j1) to
// (i2, j2): nodes n to n + 3, its corners at z = 2 counterclockwise seen
// from above (or clockwise with reversed).
void trface(hxint i1, hxint j1, hxint i2, hxint j2, hxint n, bool reversed = false) {
  hxint w[24] = {i1, j1, 3, i2, j2, 3, n, n + 1, n + 2, n + 3};
  const double up[12] = {0, 0, 2, 1, 0, 2, 1, 1, 2, 0, 1, 2}, down[12] = {0, 0, 2, 0, 1, 2, 1, 1, 2, 1, 0, 2};
  std::memcpy(w + 10, reversed ? down : up, sizeof up);
  w[22] = 1;
  w[23] = 6;
  ASSERT_EQ(unitwritebin(trfaceunit, w, sizeof w), 0);
}

TEST(Eshfaces, TransitionFacesInTheRegionGetShells) {
  // The region is the top face k = 3: the faces inside it
  // and across its edge become shells, those beside it, in another plane
  // or with a corner missing do not.
  struct Case {
    const char* orpt;
    hxint first[4];  // the first shell's nodes
  } cases[] = {
      {"", {901, 902, 903, 904}},
      {"orpt flip\n", {902, 901, 904, 903}},
  };
  for (const Case& c : cases) {
    hxtest::Partcmds r(std::string(c.orpt) + "esh 1 1 3 3 3 3 7 0.25 ;");
    const hxint before = mesh.nface4rec, shells = mesh.nshell4;
    ASSERT_EQ(unitrewind(trfaceunit), 0);
    trface(1, 1, 2, 2, 901);  // inside
    trface(2, 2, 4, 3, 911);  // across the region's edge
    trface(3, 1, 4, 2, 921);  // touching its edge only
    trface(1, 1, 2, 2, 0);    // a corner missing
    const hxint w[24] = {1, 1, 2, 2, 2, 2, 931, 932, 933, 934};
    ASSERT_EQ(unitwritebin(trfaceunit, w, sizeof w), 0);  // another plane
    eshtrans(5);
    ASSERT_EQ(mesh.nface4rec, before + 2) << c.orpt << r.out;
    EXPECT_EQ(mesh.nshell4, shells + 2);
    const std::vector<hxint> f = r.face4(before + 1), g = r.face4(before + 2);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(f[q], c.first[q]) << c.orpt << q;
    EXPECT_EQ(g[0] == 911 || g[0] == 912, true) << g[0];
    for (const auto& e : {f, g}) {
      EXPECT_EQ(e[4], 7);
      for (int q = 0; q < 4; ++q) EXPECT_EQ(std::bit_cast<double>(e[6 + q]), 0.25);
      EXPECT_EQ(e[14], 4096);
    }
    EXPECT_GE(mesh.maxmat, 7);
  }
}

TEST(Eshfaces, TransitionFacesTakeTheThicknessBetweenTwoSurfaces) {
  // Under the plane y + z = 3 each corner of a face at z = 2 gets 3 - y,
  // along the normal of the face as the shell's nodes run.
  for (const bool reversed : {false, true}) {
    hxtest::Partcmds r("sd 1 plan 0 0 0 0 0 1\nsd 2 plan 0 0 3 0 1 1\nesh 1 1 3 3 3 3 2 vth 1 2 ;");
    const hxint before = mesh.nface4rec;
    ASSERT_EQ(unitrewind(trfaceunit), 0);
    trface(1, 1, 2, 2, 901, reversed);
    eshtrans(1);
    ASSERT_EQ(mesh.nface4rec, before + 1) << r.out;
    const std::vector<hxint> f = r.face4(before + 1);
    // The corners' y in the order of the face's nodes.
    const double y[2][4] = {{0, 0, 1, 1}, {0, 1, 1, 0}};
    for (int q = 0; q < 4; ++q)
      EXPECT_NEAR(std::bit_cast<double>(f[6 + q]), 3.0 - y[reversed ? 1 : 0][q], 1e-6) << reversed << q;
  }
}

}  // namespace
