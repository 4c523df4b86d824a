// The spot-weld node-list tool's store and save: the row provider, a node
// picked twice refused, the "spw" text with cleared rows left out, the
// numbers refused before they reach a command, and an empty list removing
// the weld's nodes.
#include <gtest/gtest.h>

#include <string>

#include "analysis/features/spotwelds.h"
#include "gui/listtools/swlist.h"
#include "gui/windows/builttext.h"
#include "tests/support/session.h"

namespace swlisttest {

using namespace hx;

struct Swlist : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    swlistreset();
    builttextreset();
  }
  void TearDown() override {
    swlistreset();
    builttextreset();
  }
  static std::string built() {
    std::string out;
    for (char c : builttextnow()) out += c == '\n' ? '|' : c;
    builttextreset();
    return out;
  }
  static bool op(hxint o, hxint n = 0, hxint len = 0) { return swlistcell(n, nullptr, len, o, 0); }
};

TEST_F(Swlist, RowsAndTheirTexts) {
  hxint n = 0, len = 0;
  ASSERT_TRUE(swlistcell(n, nullptr, len, 13, 0));
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(op(6, 1));
  std::string t = " 123456789012 ";
  len = static_cast<hxint>(t.size());
  n = 3;
  ASSERT_TRUE(swlistcell(n, t.data(), len, 4, len));
  char buf[32];
  n = 3;
  ASSERT_TRUE(swlistcell(n, buf, len, 1, 32));
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "123456789012");
  for (const char* bad : {"  ", "1.5x", "abc"}) {
    t = bad;
    len = static_cast<hxint>(t.size());
    n = 2;
    EXPECT_FALSE(swlistcell(n, t.data(), len, 4, len)) << bad;
  }
  n = 0;
  ASSERT_TRUE(swlistcell(n, nullptr, len, 13, 0));
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(op(8, 1, 3));
  ASSERT_TRUE(swlistcell(n, nullptr, len, 13, 0));
  EXPECT_EQ(n, 1);  // one empty row left
}

TEST_F(Swlist, PicksAndTheSaveText) {
  EXPECT_TRUE(spwlistadd(101, true, true));
  EXPECT_TRUE(spwlistadd(7, true, true));
  EXPECT_TRUE(spwlistadd(205, true, true));
  EXPECT_FALSE(spwlistadd(7, true, true));  // listed already
  EXPECT_EQ(swlistnodes(), (std::vector<hxint>{101, 7, 205}));
  ASSERT_TRUE(op(5, 2));  // a cleared row is left out
  EXPECT_EQ(swlisttext(4, 2), "spw 4 spwd 2 node 101 node 205 ;;");
  ASSERT_TRUE(swlistcmd(4, 2));
  EXPECT_EQ(built(), "spw 4 spwd 2 node 101 node 205 ;;|");
  for (const auto& [w, p] : {std::pair<hxint, hxint>{0, 1}, {-1, 1}, {2, 0}, {2, -5}, {1000001, 1}}) {
    EXPECT_FALSE(swlistcmd(w, p)) << w << " " << p;
    EXPECT_EQ(built(), "");
    hxint q = 0;
    if (w < 1 || w > swlistweldmax) {
      EXPECT_FALSE(swlistload(w, q));
    }
  }
  EXPECT_EQ(swlisttext(3, 1).find("node 101"), 13u);
}

}  // namespace swlisttest
