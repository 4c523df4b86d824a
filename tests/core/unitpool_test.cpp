// The pool of file units: the reserved list and the search for a free unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/unitpool.h"
#include "core/units.h"

namespace {

using namespace hx;

// The pool and the open units outlive a single test, and unitfind depends on both. The fixture
// therefore starts each test with a fresh pool, and afterwards closes the units the test opened
// and resets the pool again.
struct UnitpoolTest : ::testing::Test {
  void SetUp() override { core::unitpool = Unitpool{}; }
  void TearDown() override {
    unitcloseall();
    core::unitpool = Unitpool{};
  }
  // Copies just the first count entries; what lies behind them in the array is not compared.
  static std::vector<hxint> listed() { return {unitpool.reserved, unitpool.reserved + unitpool.count}; }
};

TEST_F(UnitpoolTest, ReservedList) {
  hxint st = -1;
  unitreserve(17, st);
  EXPECT_EQ(st, 0);
  unitreserve(-17, st);  // the sign is ignored
  EXPECT_EQ(st, 1);
  unitreserve(20, st);
  unitreserve(30, st);
  EXPECT_EQ(listed(), (std::vector<hxint>{17, 20, 30}));
  unitrelease(17, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(listed(), (std::vector<hxint>{20, 30}));
  unitrelease(17, st);
  EXPECT_EQ(st, 1);
  // With 0 the answer is true for 17, which has left the list, and false for 20, which is on it.
  // None of these four calls changes the list.
  EXPECT_TRUE(unitlist(17, 0));
  EXPECT_FALSE(unitlist(20, 0));
  EXPECT_FALSE(unitlist(20, 2));
  EXPECT_FALSE(unitlist(99, -2));
  EXPECT_EQ(listed(), (std::vector<hxint>{20, 30}));
  // Starting at 100 avoids the listed 20 and 30, since a duplicate would not raise the count.
  for (hxint u = 100; unitpool.count < unitpoolsize; ++u) unitreserve(u, st);
  unitreserve(500, st);  // full
  EXPECT_EQ(st, 1);
  EXPECT_EQ(unitpool.count, unitpoolsize);
}

TEST_F(UnitpoolTest, FindSkipsReservedAndOpenUnitsAndWraps) {
  EXPECT_EQ(unitfind(0), 10);
  EXPECT_EQ(unitfind(-3), 10);
  EXPECT_EQ(unitfind(15), 15);
  hxint st = 0;
  unitreserve(10, st);
  EXPECT_EQ(unitfind(0), 11);
  ASSERT_EQ(unitopen(journalunit, "", {.status = Fstatus::scratch}), 0);
  EXPECT_EQ(unitfind(44), 45);  // open, though not reserved
  ASSERT_EQ(unitopen(99, "", {.status = Fstatus::scratch}), 0);
  unitreserve(100, st);
  unitreserve(1, st);
  // 99 is open and 100 reserved, so the search wraps to the low units, passes the reserved 1 and
  // gives 2.
  EXPECT_EQ(unitfind(99), 2);
  EXPECT_EQ(unitfind(4), 4);  // the terminal units 5 and 6 are open
  EXPECT_EQ(unitfind(5), 7);
  EXPECT_FALSE(unitisopen(7));  // the proving file is closed again
}

TEST_F(UnitpoolTest, NoUnitWhenNoScratchFileCanBeMade) {
  const char* old = std::getenv("TMPDIR");
  // A copy is needed because setenv may invalidate the text that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("TMPDIR", "/nonexistent/hx", 1);
  const hxint u = unitfind(0);
  // A variable that was not set before is removed, not left empty, so later tests see the same
  // environment.
  if (old != nullptr) ::setenv("TMPDIR", saved.c_str(), 1);
  else ::unsetenv("TMPDIR");
  EXPECT_EQ(u, 0);
}

}  // namespace
