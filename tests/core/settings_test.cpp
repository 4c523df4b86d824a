// The settings table: typed slots and the bounds of the table.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "tests/support/capture.h"
#include "core/settings.h"
#include "main/runstate.h"

namespace {

using namespace hx;

TEST(Settings, SlotsKeepTheirBits) {
  parmtab = Parmtab{};
  parmsetr(41, -0.0);
  EXPECT_TRUE(std::signbit(parmgetr(41)));
  EXPECT_EQ(parmget(41), std::bit_cast<hxint>(-0.0));
  parmsetr(26, 1.0 / 3.0);
  EXPECT_EQ(parmgetr(26), 1.0 / 3.0);
  parmset(55, -7);
  parmset(1, 9);
  EXPECT_EQ(parmget(55), -7);
  EXPECT_EQ(parmget(1), 9);
  EXPECT_EQ(parmget(54), 0);
  parmtab = Parmtab{};
}

TEST(Settings, SlotsOutsideTheTableEndTheRun) {
  guiflag = 0;
  const Parmtab before = parmtab;
  for (hxint k : {hxint{0}, hxint{56}, hxint{-1}}) {
    int status = 0;
    const auto out = hxtest::capturestdout([&] { parmset(k, 12345); }, status);
    EXPECT_EQ(status, 1) << k;
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], " Hexmaker ( Internal Error ) : settings slot " + std::string(12 - std::to_string(k).size(), ' ') +
                          std::to_string(k) + " out of range");
    EXPECT_EQ(out.back(), "  ERROR TERMINATION");
  }
  int status = 0;
  (void)hxtest::capturestdout([] { (void)parmgetr(56); }, status);
  EXPECT_EQ(status, 1);
  for (int i = 0; i < parmslots; ++i) EXPECT_EQ(parmtab.slot[i], before.slot[i]);
}

}  // namespace
