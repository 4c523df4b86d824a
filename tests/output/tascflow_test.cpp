// The TASCflow writer's decisions that need no mesh: a work space found
// short is grown to what the write needs and the write runs again (three
// runs at most), and one rule, a misfit of at most 0.01, pairs two patches
// for the sizing and for the write.
#include <gtest/gtest.h>

#include <vector>

#include "output/tascflow/tascwrite.h"

namespace {

using namespace hx;

TEST(Tascflow, ShortWorkSpaceGrowsAndRunsAgain) {
  // Short of REAL words, then of INTEGER words, then complete.
  std::vector<std::pair<hxint, hxint>> seen;
  hxint nr = 10, ni = 20;
  const hxint st = tascgrowruns(nr, ni, [&](hxint r, hxint i, hxint& needr, hxint& needi) {
    seen.emplace_back(r, i);
    if (r < 300) {
      needr = 300;
      return tascshortreal;
    }
    if (i < 500) {
      needi = 500;
      return tascshortint;
    }
    return hxint{0};
  });
  EXPECT_EQ(st, 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1], std::make_pair(hxint{300}, hxint{20}));
  EXPECT_EQ(seen[2], std::make_pair(hxint{300}, hxint{500}));
  EXPECT_EQ(nr, 300);
  EXPECT_EQ(ni, 500);
}

TEST(Tascflow, GrowingStopsAfterThreeRunsAndOtherFailures) {
  int runs = 0;
  hxint nr = 1, ni = 1;
  EXPECT_EQ(tascgrowruns(nr, ni,
                         [&](hxint, hxint, hxint& needr, hxint&) {
                           ++runs;
                           needr = 5;
                           return tascshortreal;
                         }),
            tascshortreal);
  EXPECT_EQ(runs, 3);
  // A failure of another kind is not run again, and a need below the size
  // never shrinks it.
  runs = 0;
  nr = 100;
  EXPECT_EQ(tascgrowruns(nr, ni,
                         [&](hxint, hxint, hxint&, hxint&) {
                           ++runs;
                           return hxint{30503};
                         }),
            30503);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(nr, 100);
}

TEST(Tascflow, OneRuleOfAPair) {
  EXPECT_TRUE(tascpairs(0.0));
  EXPECT_TRUE(tascpairs(0.01));
  EXPECT_FALSE(tascpairs(0.010000001));
}

}  // namespace
