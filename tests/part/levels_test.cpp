// Level transformations: the definitions read by "lev", products of levels,
// pushing and popping active levels with their limits, and the copies of a
// part that the active levels give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "copywalk.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "main/runstate.h"
#include "part/partopts.h"
#include "part/xfstack.h"
#include "tests/input/exprtest.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// Feeds short command texts to the level reader and checks both the messages and the records it
// leaves in the work space. A test usually sets up numbered global transformations, defines levels
// from them, pushes some and then runs a point through the active stack to see the copies. The
// stack, the part options and the transformation counts are shared globals, so the fixture resets
// them before a test. Definitions must come before the levels that name them, because a product or
// an addition copies records that already exist.
struct LevelsTest : ::testing::Test {
  Session s;  // one session: its start empties the work space
  void SetUp() override {
    part::xfstack = Xfstack{};
    part::repopts = Repopts{};
    input::lcsys = Lcsys{};
    part::nodexform = Nodexform{};
    parmset(parm::nglobxf, 0);
    parmset(parm::nlevxf, 0);
  }
  void TearDown() override {
    part::xfstack = Xfstack{};
    part::repopts = Repopts{};
  }
  // Global transformations k = 1.. moving by (dx, dy, 0).
  void globals(const std::vector<std::pair<double, double>>& moves) {
    const hxint n = static_cast<hxint>(moves.size());
    waensure(wa::globrot, 9 * n);
    waensure(wa::globtrans, 3 * n);
    for (hxint k = 1; k <= n; ++k) {
      // Words 1, 5 and 9 of the nine are the diagonal, the ones with f % 4 == 1, so the rotation
      // is the identity and the transformation is a pure move.
      for (hxint f = 1; f <= 9; ++f) wasetreal(wa::globrot, 9 * (k - 1) + f, f % 4 == 1 ? 1.0 : 0.0);
      wasetreal(wa::globtrans, 3 * (k - 1) + 1, moves[static_cast<std::size_t>(k - 1)].first);
      wasetreal(wa::globtrans, 3 * (k - 1) + 2, moves[static_cast<std::size_t>(k - 1)].second);
    }
    parmset(parm::nglobxf, n);
  }
  // The body of "lev" L, from a command file (or the terminal).
  std::string define(hxint L, const std::string& text, bool terminal = false) {
    // Both lists are indexed by level number and need at least L words before the reader can store
    // the first record and the count of level L.
    if (walen(wa::partdup24) < L) {
      waensure(wa::partdup23, L);
      waensure(wa::partdup24, L);
    }
    // Raised before the call because the reader takes it as the bound on level numbers. Defining 3
    // after 1 therefore leaves 2 within the bound but without records.
    part::xfstack.maxlevel = std::max(part::xfstack.maxlevel, L);
    hxtest::feed(s, text, terminal, [&] { levdef(L, xfstack.maxlevel); });
    return s.out;
  }
  std::string push(const std::string& text) {
    hxtest::feed(s, text, true, [&] { levpush(wa::partdup24); });
    return s.out;
  }
  hxint count(hxint L) const { return waint(wa::partdup24, L); }
  // Word f of record r of level L, with r and f counted from 1. partdup23 holds the number of the
  // level's first record, and a record takes 17 words: with first record 3 and r = 2 the offset is
  // 17 * 3, the start of record 4. Word 1 is the kind, words 2 to 10 the rotation and 11 to 13 the
  // move.
  double recword(hxint L, hxint r, hxint f) const {
    return wareal(wa::partdup22, 17 * (waint(wa::partdup23, L) + r - 2) + f);
  }
};

// The copies of a point that the active levels give, as the dispatcher
// steps the odometers.
std::vector<std::vector<double>> copies(std::vector<double> p) {
  std::vector<std::vector<double>> out;
  hxtest::eachcopy([&] {
    // Starts again from the original point for every copy, since the stack is applied in place and
    // moves would otherwise add up.
    double x = p[0], y = p[1], z = p[2];
    xfstackapply(&x, &y, &z, 1);
    out.push_back({x, y, z});
  });
  return out;
}

TEST_F(LevelsTest, CylindricalLevelConvertsThePart) {
  define(1, "cyli ;\n");
  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(recword(1, 1, 1), 2.0);
  push("1\n");
  const auto c = copies({2, 90, 5});
  ASSERT_EQ(c.size(), 1u);
  // The cosine of 90 degrees is not exactly zero in floating point, hence a tolerance for x, while
  // y = 2 * sin(90) comes out exact.
  EXPECT_NEAR(c[0][0], 0.0, 1e-15);
  EXPECT_EQ(c[0][1], 2.0);
  EXPECT_EQ(c[0][2], 5.0);
}

TEST_F(LevelsTest, GlobalRepeatsGiveOneCopyEach) {
  globals({{5, 0}});
  // The first semicolon ends the number list and the second ends the level. One global
  // transformation exists, so 7 is dropped with a warning and two records remain.
  const std::string out = define(1, "grep 0 1 7 ;\n;\n");
  EXPECT_NE(out.find(" warning - global transformation      7 not defined"), std::string::npos) << out;
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(recword(1, 1, 1), 0.0);  // number 0: the identity
  EXPECT_EQ(recword(1, 2, 1), 1.0);
  push("1\n");
  const auto c = copies({1, 1, 1});
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(c[1], (std::vector<double>{6, 1, 1}));
}

TEST_F(LevelsTest, ProductsAndCopiesOfLevels) {
  globals({{1, 0}, {2, 0}, {0, 10}, {0, 20}, {0, 30}});
  define(1, "grep 1 2 ; ;\n");
  define(2, "grep 3 4 5 ; ;\n");
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(count(2), 3);
  // The last factor runs fastest: record 4 pairs the second record of level 1 with the first of
  // level 2, giving the move (2, 10).
  const std::string o3 = define(3, "prod 1 2 ;\n");
  ASSERT_EQ(count(3), 6) << o3;
  const double want[6][2] = {{1, 10}, {1, 20}, {1, 30}, {2, 10}, {2, 20}, {2, 30}};
  for (hxint r = 1; r <= 6; ++r) {
    EXPECT_EQ(recword(3, r, 11), want[r - 1][0]) << r;
    EXPECT_EQ(recword(3, r, 12), want[r - 1][1]) << r;
  }
  define(4, "add 1 add 2 ;\n");
  EXPECT_EQ(count(4), 5);
  // Added levels are joined in order, so record 3 is the first one of level 2, the move (0, 10).
  EXPECT_EQ(recword(4, 3, 12), 10.0);
  // Two active levels of 2 and 3 records: six copies, the second fastest.
  push("1\n");
  push("2\n");
  const auto c = copies({0, 0, 0});
  ASSERT_EQ(c.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(c[k][0], want[k][0]) << k;
    EXPECT_EQ(c[k][1], want[k][1]) << k;
  }
}

TEST_F(LevelsTest, ProductsWithCoordinateSystemsAreRefused) {
  globals({{1, 0}});
  define(1, "cyli ;\n");
  define(2, "grep 1 ; ;\n");
  const std::string out = define(3, "prod 1 2 ;\n;\n", true);
  EXPECT_NE(out.find(" error - product of levels not allowed"), std::string::npos) << out;
  // The refused product still leaves one record, of kind -1, which is why the level can be pushed
  // below.
  ASSERT_EQ(count(3), 1);
  EXPECT_EQ(recword(3, 1, 1), -1.0);
  push("3\n");
  const auto c = copies({2, 90, 5});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0], (std::vector<double>{2, 90, 5}));  // an invalid record leaves points alone
}

TEST_F(LevelsTest, LevelTransformationsReadInPlace) {
  // Both transformations end with their own semicolon, and the third one closes the level.
  define(1, "levct 2 mx 1 ; rz 90 ; ;\n");
  ASSERT_EQ(count(1), 2);
  EXPECT_EQ(parmget(parm::nlevxf), 2);
  EXPECT_EQ(recword(1, 1, 11), 1.0);
  EXPECT_NEAR(recword(1, 2, 3), -1.0, 1e-15);  // m12 of the rotation
  EXPECT_EQ(wareal(wa::scrlev41, 1), 1.0);
}

TEST_F(LevelsTest, ErrorsInADefinition) {
  define(1, "cyli ;\n");
  // Number 9 lies above the highest level, 3, and is an error. Number 2 is within the bound but
  // has no records, which gives a warning.
  const std::string out = define(3, "add 9\nadd 2\nfoo\nlevct 0\nsphe ;\n", true);
  EXPECT_NE(out.find(" error - level number        9 not defined"), std::string::npos) << out;
  EXPECT_NE(out.find(" warning - level number  2 is not defined"), std::string::npos) << out;
  EXPECT_NE(out.find(" error - illegal command in level definition"), std::string::npos) << out;
  EXPECT_NE(out.find(" error - number of level transformations must be positive"), std::string::npos)
      << out;
  // The loop went on after each error.
  EXPECT_EQ(count(3), 1);
  EXPECT_EQ(recword(3, 1, 1), 3.0);
}

TEST_F(LevelsTest, PushAndPopWithTheirLimits) {
  define(1, "cyli ;\n");
  std::string out = push("0\n");
  EXPECT_NE(out.find(" error - illegal level number          0"), std::string::npos) << out;
  out = push("51\n");
  EXPECT_NE(out.find(" error - illegal level number         51"), std::string::npos) << out;
  out = push("2\n");
  EXPECT_NE(out.find(" error - level number          2 is not defined"), std::string::npos) << out;
  EXPECT_EQ(xfstack.actcount, 0);
  // The same level may be active several times, so one definition is enough to fill the stack.
  for (int k = 0; k < xfmaxactive; ++k) push("1\n");
  EXPECT_EQ(xfstack.actcount, xfmaxactive);
  out = push("1\n");
  EXPECT_NE(out.find(" warning - exceeded the maximum of  17 active levels"), std::string::npos) << out;
  EXPECT_EQ(xfstack.actcount, xfmaxactive);
  // With all own positions the stack is full, not overrun.
  part::repopts.ngrep = 1;
  part::repopts.nlrep = 1;
  part::repopts.csys = 3;
  const auto c = copies({1, 0, 0});
  // All 17 levels and the part's own entries have a single record, so the product of their counts
  // is one copy.
  EXPECT_EQ(c.size(), 1u);
  EXPECT_EQ(xfstack.stackcount, xfstackroom);
  for (int k = 0; k < xfmaxactive; ++k) levpop();
  EXPECT_EQ(xfstack.actcount, 0);
  hxtest::feed(s, "", true, [] { levpop(); });
  EXPECT_NE(s.out.find(" warning - no active levels"), std::string::npos);
}

}  // namespace
