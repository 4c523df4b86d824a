// The picture data segments: growth now and deferred, the two buffer kinds
// in room of their own, and pending growth that waits for the array.
#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picwin.h"
#include "graphics/devices/zbufseg.h"

namespace {

using namespace hx;

struct Zbufseg : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    picwinsreset();
    zbufreset();
  }
  // Fills n words of segment s of kind k with v, v + 1, ...
  static void fill(hxint s, hxint k, hxint n, hxint v) {
    const hxint b = zbufsegbase(s, k);
    for (hxint i = 0; i < n; ++i) wseti(b + i, v + i);
  }
  static bool holds(hxint s, hxint k, hxint n, hxint v) {
    const hxint b = zbufsegbase(s, k);
    for (hxint i = 0; i < n; ++i)
      if (wgeti(b + i) != v + i) return false;
    return true;
  }
};

TEST_F(Zbufseg, NoWindowUsesArray138) {
  EXPECT_EQ(curpicwin(), 0);
  EXPECT_EQ(zbufcur(), wa::tvv138);
  EXPECT_EQ(zbufarray(0), 138);
  EXPECT_EQ(zbufarray(3), 140);
  EXPECT_EQ(zbufarray(8), 145);
  // A never-used header answers 0 and is valid afterwards.
  EXPECT_EQ(zbufsegsize(2, 1), 0);
  EXPECT_EQ(zbufsegbase(1, 1), wabase(wa::tvv138));
}

TEST_F(Zbufseg, RoomMovesTheLaterSegmentsAndZeroesTheNewWords) {
  zbufsegroom(1, 6, 1);
  zbufsegroom(2, 4, 1);
  zbufsegroom(3, 3, 1);  // rounded up to 4
  EXPECT_EQ(zbufsegsize(3, 1), 4);
  fill(1, 1, 6, 100);
  fill(2, 1, 4, 200);
  fill(3, 1, 4, 300);
  const hxint base1 = zbufsegbase(1, 1);
  zbufsegroom(2, 5, 1);
  EXPECT_EQ(zbufsegsize(2, 1), 6);
  EXPECT_EQ(zbufsegbase(1, 1), base1);
  EXPECT_TRUE(holds(1, 1, 6, 100));
  EXPECT_TRUE(holds(2, 1, 4, 200));
  EXPECT_EQ(zbufsegbase(3, 1), base1 + 12);
  EXPECT_TRUE(holds(3, 1, 4, 300));
  EXPECT_EQ(wgeti(zbufsegbase(2, 1) + 4), 0);
  EXPECT_EQ(wgeti(zbufsegbase(2, 1) + 5), 0);
}

// The stored picture data lies after the part data: writing it never
// touches the build's scratch area, and growing the part data carries it up.
TEST_F(Zbufseg, PictureDataHasRoomOfItsOwn) {
  zbufsegroom(1, 4, 1);
  zbufsegroom(2, 8, 1);
  fill(2, 1, 8, 500);
  zbufroom(10);
  EXPECT_EQ(zbufbase(), zbufsegbase(2, 1) + 8);
  fill(1, 2, 10, 900);
  EXPECT_TRUE(holds(2, 1, 8, 500));
  zbufsegroom(2, 20, 1);
  EXPECT_TRUE(holds(2, 1, 8, 500));
  EXPECT_TRUE(holds(1, 2, 10, 900));
  EXPECT_EQ(zbufbase(), zbufsegbase(2, 1) + 20);
  EXPECT_GE(walen(wa::tvv138), 4 + 20 + 10);
}

// Deferred growth: positions follow the current sizes until the work space
// has committed the growth; then the segments move apart.
TEST_F(Zbufseg, RequestWaitsForTheCommit) {
  zbufsegroom(1, 4, 1);
  zbufsegroom(2, 4, 1);
  fill(2, 1, 4, 70);
  const hxint before = zbufsegbase(2, 1);
  zbufsegreq(1, 10, 1);
  EXPECT_EQ(zbufsegsize(1, 1), 10);
  EXPECT_EQ(zbufsegbase(2, 1), before);
  EXPECT_TRUE(holds(2, 1, 4, 70));
  wacommit();
  EXPECT_EQ(zbufsegbase(2, 1), wabase(wa::tvv138) + 10);
  EXPECT_TRUE(holds(2, 1, 4, 70));
}

// A pending growth whose array has not been provided (the length set back
// before any commit) stays pending instead of writing past the array.
TEST_F(Zbufseg, PendingGrowthNeverWritesPastTheArray) {
  zbufsegroom(1, 4, 1);
  fill(1, 1, 4, 10);
  zbufsegreq(2, 1000, 1);
  wasetlen(wa::tvv138, 4);
  wacommit();
  EXPECT_EQ(zbufsegbase(2, 1), wabase(wa::tvv138) + 4);
  EXPECT_TRUE(holds(1, 1, 4, 10));
  EXPECT_EQ(walen(wa::tvv138), 4);
  zbufsegroom(2, 1000, 1);
  EXPECT_GE(walen(wa::tvv138), 1004);
  EXPECT_EQ(wgeti(zbufsegbase(2, 1) + 999), 0);
}

}  // namespace
