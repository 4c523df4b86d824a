// "buoy": the material lists chained in work array lists and the records
// of 20 reals with the offsets of their lists, the load curves named by
// negative densities checked, nodes kept as rows, and nothing stored after
// an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/buoycmd.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

std::vector<double> buoyrecord(hxint r) {
  std::vector<double> w;
  for (hxint k = 1; k <= 20; ++k) w.push_back(wareal(wa::buoyancy, 20 * (r - 1) + k));
  return w;
}

struct Buoymesh {
  hxtest::Session s;
  Meshfixture m;
  Buoymesh() {
    // Rows 1-8 of a brick; row 9 merged into row 8, so that merged number
    // 9 is row 10.
    m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    m.points({{1, 1, 1}, {5, 5, 5}});
    Meshfixture::load();
    wasetint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, 9), 8);
    wasetint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, 10), 9);
    wacreate(wa::lists, 1);
  }
  static void wacreate(hxint n, hxint len) {
    waensure(n, 0);
    waensure(n, len);
  }
};

TEST(Buoycmd, ListsAndRecords) {
  Buoymesh b;
  b.s.run("1 2 3 ; bform 2 styp 1 0 0 2 0 0 -1\nrhofg -2.5 zzz mgth 0.01 rhomg -2.4 broach 1 ;\n"
          "4 : 5 ; styp 2 9 1 lcid 0 snid 4 8\nbform 1 bform 3 snid 2 1 2 3 ;\n",
          [] {
            buoycmd();
            buoycmd();
          });
  const std::vector<hxint> lists = {3, 1, 2, 3, 2, 4, 5, 0};
  ASSERT_GE(walen(wa::lists), 8) << b.s.out;
  for (hxint k = 1; k <= walen(wa::lists); ++k)
    EXPECT_EQ(waint(wa::lists, k), k <= 8 ? lists[static_cast<std::size_t>(k - 1)] : 0) << k;
  ASSERT_EQ(walen(wa::buoyancy), 40) << b.s.out;
  EXPECT_EQ(buoyrecord(1), (std::vector<double>{0, 2, 1, 0, 0, 2, 0, 0, -1, 0, -2.5, 0.01, -2.4, 0, 0, 0, 0, 1, 0, 0}));
  // Merged number 9 is row 10; the last "bform" and "snid" count.
  EXPECT_EQ(buoyrecord(2), (std::vector<double>{4, 3, 2, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 0, 0, 0}));
  // Load curves 3 (-2.5 away from zero) and 2 (-2.4), no curve for 0.
  EXPECT_NE(b.s.out.find(" warning - load curve      3 does not exist"), std::string::npos) << b.s.out;
  EXPECT_NE(b.s.out.find(" warning - load curve      2 does not exist"), std::string::npos) << b.s.out;
  EXPECT_EQ(b.s.out.find(" warning - load curve      0"), std::string::npos) << b.s.out;
}

TEST(Buoycmd, ErrorsStoreNothing) {
  struct Case {
    const char* input;
    const char* message;
  };
  const Case cases[] = {
      {";\n", " error - requires at least one material"},
      {"1 ; styp 3 ;\n", " error - invalid fluid surface identification method"},
      {"1 ; styp 2 1 10 ;\n", " error - node       10 does not exist"},
      {"1 ; snid 5 0 ;\n", " error - node        0 does not exist"},
      {"1 ; lcid -1 ;\n", " error - load curve number must be non-negative"},
      {"1 ; bform 2\n", ""},
      {"1 2\n", ""},
  };
  for (const Case& c : cases) {
    Buoymesh b;
    b.s.run(c.input, buoycmd);
    EXPECT_EQ(walen(wa::buoyancy), 0) << c.input;
    EXPECT_EQ(walen(wa::lists), 1) << c.input;
    EXPECT_EQ(waint(wa::lists, 1), 0) << c.input;
    if (*c.message != '\0') {
      EXPECT_NE(b.s.out.find(c.message), std::string::npos) << c.input << b.s.out;
    }
  }
}

}  // namespace
