// The symmetry-plane table: plane codes, the combinations of planes through
// a node under both rules, the set-up pass and its tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "analysis/features/planes.h"
#include "core/settings.h"
#include "output/symmtab.h"
#include "tests/support/planerec.h"

namespace {

using namespace hx;

// Planes, symmetry tables and the output code are globals shared by all tests, so each test starts
// from empty tables, and the first plane it adds is number 1. The code is set back to none
// afterwards so that later tests don't inherit it.
struct Symm : ::testing::Test {
  void SetUp() override {
    analysis::planetable = Planetable{};
    output::symmtables = Symmtables{};
    parmset(parm::outcode, Outcode::lsdyna_fixed);
  }
  void TearDown() override { parmset(parm::outcode, Outcode::none); }
  // A plane with a point, a normal (normalised) and its orientation kind.
  static hxint plane(const char* type, std::array<double, 3> p, std::array<double, 3> n,
                     hxint orient, double tol = 1e-6) {
    return hxtest::planerec(type, p, n, orient, tol);
  }
  struct Result {
    hxint r;
    std::array<hxint, 6> flags;
  };
  // Gathers the planes through the point, then combines them. The list is dropped on return, so a
  // test that needs to see which planes were kept must call the two steps itself.
  static Result combine(double x, double y, double z) {
    hxint list[symmlistmax], n = 0;
    symmonplanes(x, y, z, list, n);
    Result res{0, {}};
    res.r = symmcombine(x, y, z, list, n, res.flags.data());
    return res;
  }
};

TEST_F(Symm, PlaneCodes) {
  hxint axis = -1;
  plane("symm", {0, 0, 0}, {1, 0, 0}, 1);
  plane("symm", {2, 0, 0}, {1, 0, 0}, 1);
  plane("symm", {0, 0, 0}, {1, 1, 0}, 0);
  plane("symm", {1, 0, 0}, {1, 1, 0}, 0);
  plane("symm", {0, 0, 0}, {0, 0, 1}, 4);
  plane("symm", {0, 0, 0}, {0, 1, 1}, 4);
  plane("asym", {0, 0, 0}, {1, 0, 0}, 1);
  const hxint codes[7] = {1, 2, 3, 4, 5, 6, 0};
  const hxint axes[7] = {1, 1, 0, 0, 3, 0, -1};
  for (hxint p = 1; p <= 7; ++p) {
    // Reset before each call, because the "asym" plane is expected to leave the axis untouched; a
    // stale value from plane 6 would hide that.
    axis = -1;
    EXPECT_EQ(symmplanekind(p, axis), codes[p - 1]) << p;
    EXPECT_EQ(axis, axes[p - 1]) << p;
  }
  // Ordinals count the "symm" planes only.
  EXPECT_EQ(symmplane(6), 6);
  EXPECT_EQ(symmplane(7), 0);
}

TEST_F(Symm, AxisPlanesMeetInLinesAndPoints) {
  plane("symm", {0, 0, 0}, {1, 0, 0}, 1);
  plane("symm", {0, 0, 0}, {0, 1, 0}, 2);
  Result r = combine(0, 0, 5);
  EXPECT_EQ(r.r, 0);
  // The flags are the union of both planes' flags: x gives 1,0,0,0,1,1 and y gives 0,1,0,1,0,1.
  // Only the third, along the shared z line, stays free.
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(symmtables.curkind, 5);
  EXPECT_EQ(symmtables.curdir[2], 1.0);
  plane("symm", {0, 0, 0}, {0, 0, 1}, 3);
  r = combine(0, 0, 0);
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{1, 1, 1, 1, 1, 1}));
}

TEST_F(Symm, ParallelPlanesMerge) {
  plane("symm", {0, 0, 0}, {1, 0, 0}, 1, 0.1);
  plane("symm", {0.05, 0, 0}, {1, 0, 0}, 1, 0.1);
  // x = 0.02 lies 0.02 from one plane and 0.03 from the other, both within the tolerance of 0.1.
  // The pair must act as one plane; taken as two, it would not give the flags of a single x plane.
  const Result r = combine(0.02, 3, 4);
  EXPECT_EQ(r.r, 0);
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{1, 0, 0, 0, 1, 1}));
}

TEST_F(Symm, ObliquePlaneAndTheSetUpPass) {
  const hxint p = plane("symm", {0, 0, 0}, {1, 1, 0}, 0);
  Result r = combine(1, -1, 0);
  // An oblique plane cannot be expressed by axis flags, so it stays in the list and the result is
  // 1, with all flags zero.
  EXPECT_EQ(r.r, 1);
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{}));
  hxint flags[6] = {};
  symmnodesetup(1, 1, -1, 0, flags);
  EXPECT_EQ(planetable.plane[p].nodecount, 1);
  // Off the origin: -1, the count lowered, the direction and position kept.
  analysis::planetable = Planetable{};
  const hxint q = plane("symm", {1, 0, 0}, {1, 1, 0}, 0);
  // The node satisfies x + y = 1, so it lies on the shifted plane.
  symmnodesetup(1, 2, -1, 0, flags);
  EXPECT_EQ(planetable.plane[q].nodecount, -1);
  ASSERT_EQ(symmdircount(), 1);
  EXPECT_EQ(symmposcount(), 1);
  // The direction looked up is the given normal reversed. With a single node recorded, the mean
  // position is that node's own, hence x = 2.
  EXPECT_EQ(symmdirfind(-1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0), 1);
  EXPECT_EQ(symmtables.posmean[1][0], 2.0);
}

TEST_F(Symm, AxisAndObliquePlaneByOutputCode) {
  plane("symm", {0, 0, 0}, {1, 0, 0}, 1);
  plane("symm", {0, 0, 0}, {0, 1, 1}, 0);
  // The general rule: a line x = 0, y + z = 0, no flags.
  Result r = combine(0, 1, -1);
  EXPECT_EQ(r.r, -2);
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{}));
  EXPECT_EQ(symmtables.curkind, 6);
  // The LS-DYNA keyword deck: the axis plane's flags, the oblique plane kept.
  parmset(parm::outcode, Outcode::lsdyna_keyword);
  hxint list[symmlistmax], n = 0;
  symmonplanes(0, 1, -1, list, n);
  hxint flags[6] = {};
  EXPECT_EQ(symmcombine(0, 1, -1, list, n, flags), 1);
  // The axis plane has been absorbed into the flags, so plane 2 moves to the front of the list.
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ((std::array<hxint, 6>{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]}),
            (std::array<hxint, 6>{1, 0, 0, 0, 1, 1}));
}

TEST_F(Symm, VectorPlaneIsALine) {
  // With orientation kind 4 the vector is the direction of a line, not a normal: the flags equal
  // those of planes x = 0 and y = 0 meeting along z.
  plane("symm", {0, 0, 0}, {0, 0, 1}, 4);
  const Result r = combine(0, 0, 0);
  EXPECT_EQ(r.r, 0);
  EXPECT_EQ(r.flags, (std::array<hxint, 6>{1, 1, 0, 1, 1, 1}));
}

TEST_F(Symm, TablesAndAxes) {
  const hxint a[2] = {1, 2}, b[2] = {2, 1};
  symmcombadd(a, 2);
  symmcombadd(a, 2);
  // Order counts: {2, 1} is a second combination, while the repeated {1, 2} only raises the node
  // count of the first.
  symmcombadd(b, 2);
  EXPECT_EQ(symmnodecount(), 2);
  EXPECT_EQ(symmtables.combnodes[1], 2);
  EXPECT_EQ(symmcombfind(b, 2), 2);
  double p[3];
  perpvector(0, 1, 0, p);
  EXPECT_EQ(p[0], 1.0);
  // The direction to store is read from curdir, which combining planes normally fills, so it is
  // set by hand before the add.
  output::symmtables.curdir[0] = 0;
  output::symmtables.curdir[1] = 1;
  output::symmtables.curdir[2] = 0;
  symmdiradd(0, 0, 0);
  double r[9];
  symmdirsys(1, r);
  EXPECT_EQ(r[6], 0.0);
  EXPECT_EQ(r[8], 1.0);
  // Stored directions count from 1; index 0 gives ones on the diagonal, as for the global axes.
  symmdirsys(0, r);
  EXPECT_EQ(r[0], 1.0);
  EXPECT_EQ(r[4], 1.0);
  EXPECT_EQ(r[8], 1.0);
}

}  // namespace
