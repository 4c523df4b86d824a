// The save-surfaces list tool's store and save: surfaces listed once, a
// composite by its members, "Yes" listing every shown surface but the
// composites, the "sd N sds" text with cleared rows left out, and the saves
// refused before they reach a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/selbitmap.h"
#include "gui/listtools/srflist.h"
#include "gui/windows/builttext.h"
#include "tests/support/session.h"

namespace srflisttest {

using namespace hx;

struct Srflist : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    srflistreset();
    builttextreset();
    selreset();
    // Surfaces 1 to 5 planes, shown; 6 a composite of 2 and 4; 3 hidden.
    srfgrow(6);
    for (hxint k = 1; k <= 5; ++k) {
      srfsetplane(k, {0, 0, static_cast<double>(k)}, {0, 0, 1});
      srfsetword(k, srfword::display, k == 3 ? 0 : 1);
      srfsetword(k, srfword::offset, 0);
    }
    waensure(wa::compsurf, 2);
    wasetint(wa::compsurf, 1, 2);
    wasetint(wa::compsurf, 2, 4);
    double p[srfparmwords] = {};
    p[3] = 0;  // the members from element 1 of array 78
    p[4] = 2;
    srfsetparms(6, p);
    srfsetword(6, srfword::type, stype::composite);
    srfsetword(6, srfword::display, 1);
    srfsetword(6, srfword::offset, 0);
  }
  void TearDown() override {
    for (hxint k = 1; k <= 6; ++k) surfclear(k);
    setnsurf(0);
    srflistreset();
    builttextreset();
    selreset();
  }
  static std::string built() {
    std::string out;
    for (char c : builttextnow()) out += c == '\n' ? '|' : c;
    builttextreset();
    return out;
  }
};

TEST_F(Srflist, PicksCompositesAndEveryShownSurface) {
  srflistaddsurf(5);
  srflistaddsurf(6);  // its members 2 and 4
  srflistaddsurf(5);  // listed already
  srflistaddsurf(3);  // not shown
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{5, 2, 4}));
  EXPECT_EQ(srflistinsert(2), 2);
  srflistreset();
  srflistfromsel(2);
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{1, 2, 4, 5}));
  srflistreset();
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(6));
  ASSERT_TRUE(seladd(1));
  srflistfromsel(1);
  EXPECT_EQ(srflistsurfaces(), (std::vector<hxint>{1, 2, 4}));
  EXPECT_FALSE(selget(selection(), 2));  // the members were added to a copy only
}

TEST_F(Srflist, TheSaveTextAndItsRefusals) {
  EXPECT_FALSE(srflistcmd(10));  // an empty list: nothing, never "rcd"
  EXPECT_EQ(built(), "");
  for (hxint s : {1, 5, 2}) srflistaddsurf(s);
  hxint row = 3, len = 0;
  ASSERT_TRUE(srflistcell(row, nullptr, len, 5, 0));  // row 3 cleared
  EXPECT_EQ(srflisttext(10), "sd 10 sds 1 5 ;;");
  ASSERT_TRUE(srflistcmd(10));
  EXPECT_EQ(built(), "sd 10 sds 1 5 ;;|");
  for (hxint n : {0, -2, 5}) {  // 5 would hold itself
    EXPECT_FALSE(srflistcmd(n)) << n;
    EXPECT_EQ(built(), "");
  }
}

}  // namespace srflisttest
