// The deck writers' shared services.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/units.h"
#include "output/writers.h"

namespace {

// The retries of the writers that enlarge their estimates stop at the
// largest work space instead of growing without end.
TEST(Outdispatch, RetryEstimatesStopAtTheWorkSpaceLimit) {
  hx::hxint e = 20000;
  ASSERT_TRUE(hx::growroom(e, true));
  EXPECT_EQ(e, 40000);
  e = 1000;
  ASSERT_TRUE(hx::growroom(e, false));
  EXPECT_EQ(e, 1100);
  e = 5;
  ASSERT_TRUE(hx::growroom(e, false));
  EXPECT_EQ(e, 6);
  hx::output::deckstate.failed = 0;
  e = hx::roomlimit / 2 + 1;
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(hx::growroom(e, true));
  (void)hx::unitflush(hx::termout);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("exceeds the largest work space"),
            std::string::npos);
  EXPECT_EQ(hx::deckstate.failed, 1);
  // However often a writer asks, the loop ends.
  e = 20000;
  int rounds = 0;
  testing::internal::CaptureStdout();
  while (hx::growroom(e, false)) ++rounds;
  (void)hx::unitflush(hx::termout);
  (void)testing::internal::GetCapturedStdout();
  EXPECT_LT(rounds, 200);
}

}  // namespace
