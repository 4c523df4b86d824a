// The transformation stack: the order in which records apply, the record
// kinds, the output placement, vectors, handedness, numbered transformations
// and the odometers that step through the copies of a part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "copywalk.h"
#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "main/runstate.h"
#include "part/partopts.h"
#include "part/xfstack.h"

namespace {

using namespace hx;

void setaffine(double* rec, const double m[9], const double t[3]) {
  for (int f = 0; f < 17; ++f) rec[f] = 0.0;
  rec[0] = 1.0;
  for (int f = 0; f < 9; ++f) rec[1 + f] = m[f];
  for (int f = 0; f < 3; ++f) rec[10 + f] = t[f];
}

const double ident[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double rotz90[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const double mirrorx[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
const double zero3[3] = {0, 0, 0};

struct XfstackTest : ::testing::Test {
  void SetUp() override {
    setguiflag(0);
    ASSERT_TRUE(wainit(100000));
    part::xfstack = Xfstack{};
    part::repopts = Repopts{};
    input::lcsys = Lcsys{};
    part::nodexform = Nodexform{};
  }
  void TearDown() override {
    part::xfstack = Xfstack{};
    part::repopts = Repopts{};
    input::lcsys = Lcsys{};
    part::nodexform = Nodexform{};
  }
};

TEST_F(XfstackTest, RecordsApplyLastPositionFirst) {
  const double shift[3] = {1, 0, 0};
  setaffine(part::xfstack.rec[0], ident, shift);
  setaffine(part::xfstack.rec[1], rotz90, zero3);
  part::xfstack.stackcount = 2;
  double x[2] = {1, 0}, y[2] = {0, 0}, z[2] = {0, 4};
  xfstackapply(x, y, z, 2);
  // Rotated first (position 2), then moved (position 1).
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(y[0], 1.0);
  EXPECT_EQ(z[0], 0.0);
  EXPECT_EQ(x[1], 1.0);
  EXPECT_EQ(z[1], 4.0);
}

TEST_F(XfstackTest, CylindricalSphericalAndInertRecords) {
  struct Case {
    double kind;
    double in[3];
    double out[3];
  };
  const Case cases[] = {
      {2.0, {2, 90, 5}, {0, 2, 5}},
      {3.0, {2, 90, 0}, {0, 2, 0}},
      {3.0, {2, 0, 90}, {0, 0, 2}},
      {0.0, {2, 90, 5}, {2, 90, 5}},
      {-1.0, {2, 90, 5}, {2, 90, 5}},  // a refused product leaves points alone
  };
  for (const Case& c : cases) {
    setaffine(part::xfstack.rec[0], mirrorx, zero3);  // the matrix words must not matter
    part::xfstack.rec[0][0] = c.kind;
    part::xfstack.stackcount = 1;
    double x = c.in[0], y = c.in[1], z = c.in[2];
    xfstackapply(&x, &y, &z, 1);
    EXPECT_NEAR(x, c.out[0], 1e-15) << c.kind;
    EXPECT_NEAR(y, c.out[1], 1e-15) << c.kind;
    EXPECT_NEAR(z, c.out[2], 1e-15) << c.kind;
  }
  // The cylindrical record passes the point through the local system.
  input::lcsys.flag = 1;
  input::lcsys.o[2] = 10.0;
  part::xfstack.rec[0][0] = 2.0;
  double x = 1, y = 0, z = 1;
  xfstackapply(&x, &y, &z, 1);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 11.0);
}

TEST_F(XfstackTest, OutputPlacementAlsoWithAnEmptyStack) {
  part::nodexform.globaxes[0] = 2;
  part::nodexform.globaxes[1] = 1;
  part::nodexform.globaxes[2] = 3;
  part::nodexform.globscale[2] = 2.0;
  part::nodexform.globoffset[0] = 0.5;
  double x = 1, y = 2, z = 3;
  xfstackapply(&x, &y, &z, 1);
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 6.0);
  // Vectors take neither translations nor the placement.
  const double shift[3] = {5, 5, 5};
  setaffine(part::xfstack.rec[0], rotz90, shift);
  part::xfstack.rec[1][0] = 2.0;
  part::xfstack.stackcount = 2;
  double vx = 1, vy = 0, vz = 0;
  xfstackvec(&vx, &vy, &vz, 1);
  EXPECT_EQ(vx, 0.0);
  EXPECT_EQ(vy, 1.0);
  EXPECT_EQ(vz, 0.0);
}

// The placement of a page with scale 1 and an offset of zero leaves each
// coordinate as v plus that zero: the sign of a zero coordinate goes as the
// offset's, as the general placement gives it.
TEST_F(XfstackTest, PagePlacementAddsTheOffsetsZero) {
  struct Case {
    double offset, in;
    bool negative;
  };
  const Case cases[] = {{0.0, -0.0, false}, {0.0, 0.0, false}, {-0.0, -0.0, true}, {-0.0, 0.0, false},
                        {-0.0, -2.5, true}};
  for (const Case& c : cases) {
    part::nodexform = Nodexform{};
    for (double& o : part::nodexform.globoffset) o = c.offset;
    Nodeentry e{c.in, c.in, c.in, 0};
    xfpageplace(&e, 1);
    for (const double v : {e.x, e.y, e.z}) {
      EXPECT_EQ(std::signbit(v), c.negative) << "offset " << c.offset << ", coordinate " << c.in;
      EXPECT_EQ(v, c.in) << "offset " << c.offset;
    }
  }
}

TEST_F(XfstackTest, HandednessCountsReflectingMatrices) {
  xfhanded();
  EXPECT_EQ(xfstack.handed, 1.0);
  setaffine(part::xfstack.rec[0], mirrorx, zero3);
  part::xfstack.stackcount = 1;
  xfhanded();
  EXPECT_EQ(xfstack.handed, -1.0);
  setaffine(part::xfstack.rec[1], rotz90, zero3);
  part::xfstack.rec[2][0] = 2.0;  // coordinate-system records do not count
  part::xfstack.stackcount = 3;
  xfhanded();
  EXPECT_EQ(xfstack.handed, -1.0);
  setaffine(part::xfstack.rec[3], mirrorx, zero3);
  part::xfstack.stackcount = 4;
  xfhanded();
  EXPECT_EQ(xfstack.handed, 1.0);
}

TEST_F(XfstackTest, NumberedGlobalAndLocalTransformations) {
  waensure(wa::globrot, 18);
  waensure(wa::globtrans, 6);
  for (int f = 0; f < 9; ++f) {
    wasetreal(wa::globrot, 1 + f, ident[f]);
    wasetreal(wa::globrot, 10 + f, rotz90[f]);
  }
  wasetreal(wa::globtrans, 4, 7.0);
  waensure(wa::locrot, 9);
  waensure(wa::loctrans, 3);
  for (int f = 0; f < 9; ++f) wasetreal(wa::locrot, 1 + f, mirrorx[f]);
  double x = 1, y = 0, z = 0;
  xfnumpoint(x, y, z, 1, 2);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 1.0);
  xfnumpoint(x, y, z, 2, 1);
  EXPECT_EQ(x, -7.0);
  // Other kinds and numbers beyond the arrays do nothing.
  xfnumpoint(x, y, z, 3, 1);
  xfnumpoint(x, y, z, 1, 3);
  xfnumpoint(x, y, z, 1, 0);
  EXPECT_EQ(x, -7.0);
  EXPECT_EQ(y, 1.0);
}

// Drives the odometers as the part-type dispatcher does and records, for
// each copy, the counters of all positions.
std::vector<std::string> copies() {
  std::vector<std::string> out;
  hxtest::eachcopy([&] {
    xfhanded();
    std::string c;
    for (hxint p = 0; p < xfstack.stackcount; ++p) c += std::to_string(xfstack.counter[p]);
    out.push_back(c);
  });
  return out;
}

// Level L made of n records whose translation x is 10 L + the record's number.
void deflevel(hxint level, hxint n) {
  const hxint first = walen(wa::partdup22) / 17 + 1;
  waensure(wa::partdup22, 17 * (first + n - 1));
  if (walen(wa::partdup23) < level) {
    waensure(wa::partdup23, level);
    waensure(wa::partdup24, level);
  }
  wasetint(wa::partdup23, level, first);
  wasetint(wa::partdup24, level, n);
  for (hxint r = first; r < first + n; ++r) {
    xfrecset(wa::partdup22, 1, r, 1.0);
    for (int f = 0; f < 9; ++f) xfrecset(wa::partdup22, 2 + f, r, ident[f]);
    xfrecset(wa::partdup22, 11, r, static_cast<double>(10 * level + (r - first + 1)));
  }
}

void activate(hxint level) {
  const hxint p = ++part::xfstack.actcount;
  part::xfstack.code[p - 1] = level;
  part::xfstack.limit[p - 1] = waint(wa::partdup24, level);
}

TEST_F(XfstackTest, OdometersVisitEveryCombinationLastPositionFastest) {
  using V = std::vector<std::string>;
  EXPECT_EQ(copies(), V{""});  // no level and no list: one copy
  deflevel(1, 2);
  deflevel(2, 3);
  activate(1);
  activate(2);
  EXPECT_EQ(copies(), (V{"11", "12", "13", "21", "22", "23"}));
  // The records follow the counters: the last copy has record 2 of level 1
  // and record 3 of level 2.
  EXPECT_EQ(xfstack.rec[0][10], 12.0);
  EXPECT_EQ(xfstack.rec[1][10], 23.0);

  // The part's own lists come after the levels.
  waensure(wa::globrot, 18);
  waensure(wa::globtrans, 6);
  for (int f = 0; f < 9; ++f) {
    wasetreal(wa::globrot, 1 + f, ident[f]);
    wasetreal(wa::globrot, 10 + f, mirrorx[f]);
  }
  part::xfstack.actcount = 1;
  part::repopts.ngrep = 2;
  part::repopts.grep[0] = 0;
  part::repopts.grep[1] = 2;
  part::repopts.gmi = 4;
  part::repopts.csys = 2;
  EXPECT_EQ(copies(), (V{"111", "121", "211", "221"}));
  EXPECT_EQ(xfstack.stackcount, 3);
  EXPECT_EQ(xfstack.code[1], xfpos_grep);
  EXPECT_EQ(xfstack.matinc[1], 4);
  EXPECT_EQ(xfstack.matinc[0], 0);
  EXPECT_EQ(xfstack.rec[1][0], 1.0);   // global transformation 2
  EXPECT_EQ(xfstack.rec[1][1], -1.0);
  EXPECT_EQ(xfstack.handed, -1.0);
  EXPECT_EQ(xfstack.rec[2][0], 2.0);   // the part's cylindrical system
}

}  // namespace
