// The orientation codes of the KIVA-3V parts: each of the 48 decoded and
// made again, and the codes of the axes the grid's parts take (x along -i
// is 2, x along j and y along i is 9).
#include <gtest/gtest.h>

#include "output/kiva/kiva3v.h"

namespace {

TEST(Kiva3vTest, CodesRoundTrip) {
  for (hx::hxint c = 1; c <= 48; ++c) EXPECT_EQ(hx::kvcode(hx::kvdecode(c)), c) << c;
  hx::Kvorient o;
  EXPECT_EQ(hx::kvcode(o), 1);
  o.sign = {-1, 1, 1};
  EXPECT_EQ(hx::kvcode(o), 2);
  o = hx::Kvorient{};
  o.axis = {1, 0, 2};
  EXPECT_EQ(hx::kvcode(o), 9);
  const hx::Kvorient d = hx::kvdecode(9);
  EXPECT_EQ(d.axis[0], 1);
  EXPECT_EQ(d.axis[1], 0);
  EXPECT_EQ(d.axis[2], 2);
  EXPECT_EQ(hx::kvdecode(0).axis[0], 0);  // 0 decodes as 1
}

}  // namespace
