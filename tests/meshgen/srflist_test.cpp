// The projection-surface list: duplicates and containing composites
// dropped, a smaller constraint taking a larger one's place, the order by
// type.
#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/srflist.h"
#include "tests/geometry/srfentries.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// Surfaces 3, 5 and 7 are spheres of radii 3, 5 and 7; the composites list
// their members in array 78 from the given offset.
struct Listfixture : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    srfgrow(7);
    for (const hxint n : {3, 5, 7}) {
      const Srfentry e = hxtest::sphere({0, 0, 0}, static_cast<double>(n));
      srfsetparms(n, e.p);
      srfsetword(n, srfword::type, e.type);
    }
  }
  static Srfentry plain(hxint n) { return srfentryof(n); }
  static Srfentry composite(double offset, double count) {
    Srfentry e;
    e.type = stype::composite;
    e.p[3] = offset;
    e.p[4] = count;
    return e;
  }
};

TEST_F(Listfixture, DuplicatesAndComposites) {
  waensure(wa::compsurf, 8);
  std::int64_t* m = wordptr(wabase(wa::compsurf));
  const hxint members[8] = {3, 5, 7, 3, 5, 5, 7, 0};  // {3,5,7} at 0, {3,5} at 3, {5,7} at 5
  for (int k = 0; k < 8; ++k) m[k] = members[k];
  const Srfentry c357 = composite(0, 3), c35 = composite(3, 2), c57 = composite(5, 2);
  {
    Srflist l;
    EXPECT_TRUE(srflistadd(l, plain(3)));
    EXPECT_FALSE(srflistadd(l, plain(3)));
    EXPECT_TRUE(srflistadd(l, plain(5)));
    EXPECT_EQ(l.n, 2);
  }
  {
    Srflist l;
    EXPECT_TRUE(srflistadd(l, c357));
    EXPECT_FALSE(srflistadd(l, c35));  // takes the larger one's place
    ASSERT_EQ(l.n, 1);
    EXPECT_EQ(srfmembercount(l.e[0]), 2);
    EXPECT_FALSE(srflistadd(l, c357));  // contains the listed one
    EXPECT_TRUE(srflistadd(l, c57));    // as many members, others
    EXPECT_EQ(l.n, 2);
  }
  {
    Srflist l;
    EXPECT_TRUE(srflistadd(l, c35));
    EXPECT_FALSE(srflistadd(l, plain(5)));
    ASSERT_EQ(l.n, 1);
    EXPECT_EQ(l.e[0].type, stype::sphere);
    EXPECT_FALSE(srflistadd(l, c35));
    EXPECT_EQ(l.n, 1);
  }
}

TEST_F(Listfixture, SortedByTypeKeepingEqualOrder) {
  Srflist l;
  const Srfentry p1 = hxtest::plane({0, 0, 1}, {0, 0, 1}), p2 = hxtest::plane({0, 0, 2}, {0, 0, 1});
  EXPECT_TRUE(srflistadd(l, p1));
  EXPECT_TRUE(srflistadd(l, plain(5)));
  EXPECT_TRUE(srflistadd(l, p2));
  sortrows21(l);
  ASSERT_EQ(l.n, 3);
  EXPECT_EQ(l.e[0].type, stype::sphere);
  EXPECT_EQ(l.e[1].parm(3), 1.0);
  EXPECT_EQ(l.e[2].parm(3), 2.0);
}

}  // namespace
