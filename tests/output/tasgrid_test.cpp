// The TASCflow database library, its grid: the declaration of subgrids and
// their packing into one global box (the worked placements), a name given
// twice refused, the coordinates of one and of two subgrids, the block-off
// boxes, an interface of two faces and its topology section, and regions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "output/tasclib/tasblof.h"
#include "output/tasclib/tasdb.h"
#include "output/tasclib/tasgrid.h"
#include "output/tasclib/tasinit.h"
#include "output/tasclib/tasintf.h"
#include "output/tasclib/tasregn.h"
#include "output/tasclib/tasscal.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastopo.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The subgrids of the given dimensions declared, names blank (subgrid 1
// "MAIN").
hxint declare(Tasdb& db, const std::vector<std::array<hxint, 3>>& dims) {
  if (TGINIT(db, 100000, 100000, 1) != 0) return -1;
  if (dims.size() > 1 && TWNGBL(db, static_cast<hxint>(dims.size())) != 0) return -1;
  hxint code = 0;
  for (std::size_t n = 0; n < dims.size() && code == 0; ++n)
    code = TWGDIM(db, dims[n][0], dims[n][1], dims[n][2], "", static_cast<hxint>(n) + 1);
  return code;
}

std::array<hxint, 15> words(Tasdb& db, hxint n) {
  std::string name;
  std::array<hxint, 15> w{};
  EXPECT_EQ(tasregname(db, n, name), 0);
  EXPECT_EQ(GRDREG(db, name, 1, w), 0);
  return w;
}

// The global (I, J, K) of local (i, j, k) of subgrid n.
std::array<hxint, 3> global(const std::array<hxint, 15>& w, hxint i, hxint j, hxint k) {
  std::array<hxint, 3> g{};
  for (int d = 0; d < 3; ++d) g[static_cast<std::size_t>(d)] = w[5 * d + 1] + w[5 * d + 2] * i + w[5 * d + 3] * j + w[5 * d + 4] * k;
  return g;
}

TEST(Tasgrid, PackingPlacesAndMaps) {
  hxtest::Session session;
  {
    // A single grid: entry 0 under the blank name, count 0, two dimensions allowed.
    Tasdb db;
    ASSERT_EQ(declare(db, {{4, 3, 1}}), 0);
    EXPECT_EQ(tasregcount(db), 0);
    hxint ni = 0, nj = 0, nk = 0;
    std::string name = "x";
    ASSERT_EQ(TRGDIM(db, ni, nj, nk, name, 1), 0);
    EXPECT_EQ(ni * 100 + nj * 10 + nk, 431);
    EXPECT_EQ(name, "");
  }
  struct Case {
    std::vector<std::array<hxint, 3>> dims;
    std::array<hxint, 3> global;
    // A subgrid's local corner and where it lands.
    hxint sub;
    std::array<hxint, 3> local, at;
  };
  const Case cases[] = {
      {{{10, 10, 10}, {5, 10, 10}}, {15, 10, 10}, 2, {1, 1, 1}, {11, 1, 1}},
      {{{10, 20, 30}, {5, 10, 10}, {5, 10, 10}}, {10, 20, 35}, 2, {1, 1, 1}, {1, 1, 31}},
      {{{10, 20, 30}, {5, 10, 10}, {5, 10, 10}}, {10, 20, 35}, 3, {5, 10, 10}, {10, 20, 35}},
      {{{4, 3, 2}, {3, 3, 2}, {2, 2, 2}}, {9, 3, 2}, 3, {1, 1, 1}, {8, 1, 1}},
  };
  for (const Case& c : cases) {
    Tasdb db;
    ASSERT_EQ(declare(db, c.dims), 0);
    EXPECT_EQ(tasregcount(db), static_cast<hxint>(c.dims.size()));
    hxint ni = 0, nj = 0, nk = 0;
    std::string name;
    ASSERT_EQ(TRGDIM(db, ni, nj, nk, name, 0), 0);
    EXPECT_EQ((std::array<hxint, 3>{ni, nj, nk}), c.global);
    EXPECT_EQ(global(words(db, c.sub), c.local[0], c.local[1], c.local[2]), c.at);
    std::string first;
    EXPECT_EQ(tasregname(db, 1, first), 0);
    EXPECT_EQ(first, "MAIN");
  }
  // Subgrid 2 of the second case: I = j, J = k, K = 30 + i.
  Tasdb db;
  ASSERT_EQ(declare(db, {{10, 20, 30}, {5, 10, 10}, {5, 10, 10}}), 0);
  EXPECT_EQ(global(words(db, 2), 2, 3, 4), (std::array<hxint, 3>{3, 4, 32}));
  // A cube turns one way only; a dimension above 10000 cannot be placed.
  EXPECT_EQ(ORIENT(3, 3, 3).size(), 1u);
  EXPECT_EQ(ORIENT(3, 3, 4).size(), 3u);
  EXPECT_EQ(ORIENT(2, 3, 4).size(), 6u);
  EXPECT_EQ(hxtest::stdoutlines([&] { EXPECT_EQ(declare(db, {{10, 10, 10}, {20000, 2, 2}}), 30100); }).back(),
            " Could not assemble global grid.");
}

TEST(Tasgrid, DeclarationRefusals) {
  hxtest::Session session;
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 10, 10, 1), 0);
  ASSERT_EQ(TWNGBL(db, 3), 0);
  (void)hxtest::stdoutlines([&] {
    EXPECT_EQ(TWNGBL(db, 3), 30303);
    EXPECT_EQ(TWGDIM(db, 2, 2, 2, "", 0), 30104);
    EXPECT_EQ(TWGDIM(db, 2, 2, 1, "", 2), 30103);
  });
  ASSERT_EQ(TWGDIM(db, 2, 2, 2, "other", 1), 0);
  ASSERT_EQ(TWGDIM(db, 2, 2, 2, "side", 2), 0);
  // The same name again: refused, so that no registry entry is lost.
  const auto lines = hxtest::stdoutlines([&] { EXPECT_EQ(TWGDIM(db, 2, 2, 2, "Side", 3), 30105); });
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], " Subgrid block name already exists: \"SIDE\".");
  ASSERT_EQ(TWGDIM(db, 2, 2, 2, "", 3), 0);
  EXPECT_EQ(tasregcount(db), 3);
  std::string name;
  ASSERT_EQ(tasregname(db, 3, name), 0);
  EXPECT_EQ(name, "GRID3");
}

TEST(Tasgrid, CoordinatesOfOneAndTwoSubgrids) {
  hxtest::Session session;
  hxtest::Tempdir dir("hxtasgrid");
  {
    Tasdb db;
    ASSERT_EQ(declare(db, {{2, 2, 2}}), 0);
    ASSERT_EQ(TGFILE(db, "GRD", dir.path("one.grd"), "f"), 0);
    std::vector<double> v(8, 1.5);
    (void)hxtest::stdoutlines([&] {
      EXPECT_EQ(TWSSCL(db, "x", v, 1), 0);
      EXPECT_EQ(TWSSCL(db, "Y", v, 1), 0);
      EXPECT_EQ(TWSSCL(db, "W", v, 1), 30602);
    });
    TGCLOS(db);
    const std::string t = hxtest::readfile(dir.path("one.grd"));
    // No topology for one grid; X written at once, then Y.
    EXPECT_EQ(t.find(" 107 0 1"), std::string::npos);
    EXPECT_NE(t.find(" 101 6 100000\n 1 2 1 2 1 2\n"), std::string::npos);
    EXPECT_LT(t.find(" 101 6"), t.find(" 102 6"));
  }
  Tasdb db;
  ASSERT_EQ(declare(db, {{2, 2, 2}, {2, 2, 2}}), 0);
  ASSERT_EQ(TGFILE(db, "GRD", dir.path("two.grd"), "f"), 0);
  std::vector<double> a(8, 1.0), b(8, 2.0);
  ASSERT_EQ(TWSSCL(db, "X", a, 1), 0);
  // Block 1 again: refused, its counter unchanged.
  EXPECT_EQ(hxtest::stdoutlines([&] { EXPECT_EQ(TWSSCL(db, "X", a, 1), 30608); }).back(),
            " Scalar field \"X\" already defined on subgrid block #1");
  ASSERT_EQ(TWSSCL(db, "X", b, 2), 0);
  TGCLOS(db);
  const std::string t = hxtest::readfile(dir.path("two.grd"));
  // The topology of two subgrids, side by side in the global 4 x 2 x 2 with
  // the cell between them padding, then X over it.
  EXPECT_NE(t.find(" 107 0 1\n 2 0 8\n 4 MAIN\n"), std::string::npos);
  EXPECT_NE(t.find(" 108 0 1\n 5\n$$$TFE\n 3\n       0,       1,       1,       1,       2,       2,       0,       3,\n"
                   "       3,\n$$$END\n"),
            std::string::npos);
  EXPECT_NE(t.find(" 101 6 100000\n 1 4 1 2 1 2\n 1.0000000E+00  1.0000000E+00  2.0000000E+00  2.0000000E+00 "),
            std::string::npos);
}

TEST(Tasgrid, BlockOffBoxes) {
  hxtest::Session session;
  hxtest::Tempdir dir("hxtasblof");
  {
    Tasdb db;
    ASSERT_EQ(declare(db, {{5, 5, 5}}), 0);
    ASSERT_EQ(TGFILE(db, "BCF", dir.path("none.bcf"), "f"), 0);
    std::vector<hxint> flags(125, 0);
    // Flags on the last layers only block nothing.
    for (hxint k = 1; k <= 5; ++k) flags[static_cast<std::size_t>(4 + 5 * 4 + 25 * (k - 1))] = 1;
    ASSERT_EQ(TWBLOF(db, flags, 0), 0);
    tasbcfclose(db, true);
    EXPECT_EQ(hxtest::readfile(dir.path("none.bcf")), "BOB3D_BCF\n0\n");
  }
  Tasdb db;
  ASSERT_EQ(declare(db, {{5, 5, 5}}), 0);
  ASSERT_EQ(TGFILE(db, "BCF", dir.path("box.bcf"), "f"), 0);
  std::vector<hxint> flags(125, 0);
  for (hxint k = 1; k <= 4; ++k)
    for (hxint j = 1; j <= 4; ++j)
      for (hxint i = 1; i <= 2; ++i) flags[static_cast<std::size_t>((i - 1) + 5 * (j - 1) + 25 * (k - 1))] = 1;
  ASSERT_EQ(TWBLOF(db, flags, 0), 0);
  tasbcfclose(db, true);
  const std::string t = hxtest::readfile(dir.path("box.bcf"));
  EXPECT_NE(t.find("\n [1:3,1:5,1:5]\n"), std::string::npos);
  EXPECT_NE(t.find("\n    1    1    1    2    4    4    0.000 "), std::string::npos);
  EXPECT_NE(t.find("$$$BRS\n$$$BOY\n    1\nBLOCK_OFF"), std::string::npos);
  // A flag other than 0 or 1 names its node.
  flags[static_cast<std::size_t>(3 + 5 * 1)] = 2;
  const auto lines = hxtest::stdoutlines([&] { EXPECT_EQ(TWBLOF(db, flags, 0), 30505); });
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], " Input error: bad IBO value at [4,2,1]");
  EXPECT_EQ(lines[3], " Value must be either 0 or 1.  Value given was 2");
  EXPECT_EQ(tasrangetext("GRID2", 3, 5, 1, 4, 2, 3), "[3:5,1:4,2:3]:GRID2");
}

TEST(Tasgrid, InterfaceAndTopology) {
  hxtest::Session session;
  hxtest::Tempdir dir("hxtasint");
  Tasdb db;
  ASSERT_EQ(declare(db, {{3, 3, 2}, {3, 3, 2}}), 0);
  ASSERT_EQ(TGFILE(db, "GRD", dir.path("i.grd"), "f"), 0);
  // Two blocks side by side along x; the second's i turned a quarter.
  std::vector<double> x1, y1, z1, x2, y2, z2;
  for (hxint k = 0; k < 2; ++k)
    for (hxint j = 0; j < 3; ++j)
      for (hxint i = 0; i < 3; ++i) {
        x1.push_back(static_cast<double>(i));
        y1.push_back(static_cast<double>(j));
        z1.push_back(static_cast<double>(k));
        x2.push_back(2.0 + static_cast<double>(j));
        y2.push_back(static_cast<double>(2 - i));
        z2.push_back(static_cast<double>(k));
      }
  for (const auto& [n, v] : {std::pair<const char*, int>{"X", 0}, {"Y", 1}, {"Z", 2}}) {
    const std::vector<double>* a[3] = {&x1, &y1, &z1};
    const std::vector<double>* b[3] = {&x2, &y2, &z2};
    ASSERT_EQ(TWSSCL(db, n, *a[v], 1), 0);
    ASSERT_EQ(TWSSCL(db, n, *b[v], 2), 0);
  }
  ASSERT_EQ(tasintsize(db, 1, 9, 4), 0);
  // The face x = 2 of block 1 (i = 3) is the face j = 1 of block 2.
  const auto out = hxtest::stdoutlines([&] { EXPECT_EQ(TWINT1(db, {3, 3, 1, 3, 1, 2}, 1, {1, 3, 1, 1, 1, 2}, 2), 0); });
  EXPECT_TRUE(out.empty());
  // Mismatched counts; a face not of two dimensions.
  (void)hxtest::stdoutlines([&] {
    EXPECT_EQ(TWINT1(db, {3, 3, 1, 3, 1, 2}, 1, {1, 2, 1, 1, 1, 2}, 2), 30804);
    EXPECT_EQ(TWINT1(db, {3, 3, 1, 1, 1, 2}, 1, {1, 3, 1, 1, 1, 2}, 2), 30803);
  });
  ASSERT_EQ(TWINTF(db), 0);
  TGCLOS(db);
  const std::string t = hxtest::readfile(dir.path("i.grd"));
  // 3 x 2 nodes: 6 node records of 13 words (78), 2 faces of 12 (24).
  // (The first topology section is the padding's.)
  const std::size_t at = t.rfind(" 108 0 1\n");
  ASSERT_NE(at, std::string::npos);
  const std::string topo = t.substr(at);
  EXPECT_NE(topo.find("$$$INT\n 1 78\n"), std::string::npos);
  EXPECT_NE(topo.find("$$$FAC\n 1 24\n"), std::string::npos);
  EXPECT_NE(topo.find("$$$ICT\n 1 0\n"), std::string::npos);
  EXPECT_NE(topo.find("$$$END"), std::string::npos);
  // 18 + 9 + 3 lines: INT 2 + 1 + 10, FAC 2 + 1 + 3, ICT 2 + 1, and the end.
  EXPECT_EQ(topo.substr(0, 13), " 108 0 1\n 23\n");
  EXPECT_EQ(tasftoa(12.5), "12.5");
  EXPECT_EQ(tasftoa(3.14159265), "3.141593");
  EXPECT_EQ(tasftoa(1.05), "1.05");
  EXPECT_EQ(tasftoa(12.0), "12.0");
  EXPECT_EQ(tasftoa(0.001), "1.0E-3");
  EXPECT_EQ(tasftoa(2.5e10), "2.5E10");
}

TEST(Tasgrid, RegionsAndLabels) {
  hxtest::Session session;
  hxtest::Tempdir dir("hxtasregn");
  Tasdb db;
  ASSERT_EQ(declare(db, {{3, 3, 2}, {3, 3, 2}}), 0);
  ASSERT_EQ(TGFILE(db, "GRD", dir.path("r.grd"), "f"), 0);
  const std::vector<double> v(18, 0.0);
  for (hxint n = 1; n <= 2; ++n) ASSERT_EQ(TWSSCL(db, "X", v, n), 0);
  ASSERT_EQ(TWREGN(db, "  inlet_2", {{3, 1, 1, 3, 1, 2, 1}}), 0);
  ASSERT_EQ(TWREGN(db, std::string(25, 'a'), {{1, 1, 1, 3, 1, 2, 0}}), 0);
  (void)hxtest::stdoutlines([&] {
    EXPECT_EQ(TWREGN(db, "in-let", {{1, 1, 1, 3, 1, 2, 1}}), 31003);
    EXPECT_EQ(TWREGN(db, "  ", {{1, 1, 1, 3, 1, 2, 1}}), 31003);
    EXPECT_EQ(TWREGN(db, "x", {{1, 1, 1, 3, 1, 2, 3}}), 31003);
    EXPECT_EQ(TWREGN(db, "x", {{1, 4, 1, 3, 1, 2, 1}}), 31003);
  });
  TGCLOS(db);
  const std::string t = hxtest::readfile(dir.path("r.grd"));
  EXPECT_NE(t.find(" 105 0 1\n 1 1 2\n 7 INLET_2     1\n     1     3     1     3     1     2    -4 A       \nMAIN\n 0 0 0\n"),
            std::string::npos);
  EXPECT_NE(t.find("20 " + std::string(20, 'A') + "     1\n     1     1     1     3     1     2     0 A       \n 0 0 0\n"),
            std::string::npos);
}

}  // namespace
