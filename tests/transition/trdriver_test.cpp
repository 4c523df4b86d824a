// The transition driver's two face orders: the flags' (i, j, k low, then
// high) and the box table's (i low, i high, j low, ...) name the same faces.
#include <gtest/gtest.h>

#include "transition/driver/trdriver.h"

namespace trdrivertest {

using hx::Trbox;
using hx::Trflag;

TEST(Trdriver, FaceOrdersNameTheSameFaces) {
  const struct {
    Trbox box;
    Trflag flag;
  } faces[] = {{Trbox::ilow, Trflag::ilow},   {Trbox::ihigh, Trflag::ihigh},
               {Trbox::jlow, Trflag::jlow},   {Trbox::jhigh, Trflag::jhigh},
               {Trbox::klow, Trflag::klow},   {Trbox::khigh, Trflag::khigh}};
  for (const auto& f : faces) {
    EXPECT_EQ(hx::trflagof(f.box), f.flag) << static_cast<int>(f.box);
    EXPECT_EQ(hx::trboxof(f.flag), f.box) << static_cast<int>(f.flag);
  }
}

}  // namespace trdrivertest
