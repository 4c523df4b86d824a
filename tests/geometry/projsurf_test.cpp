// Projection by surface type: the dispatch, the warning counter and the
// composite surface.
#include "geometry/projection/projsurf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

struct Projsurf : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    setguiflag(0);  // messages to the terminal output only
    geometry::nsurf = 0;
    projsurfreset();
  }
  void TearDown() override { setguiflag(1); }
  // What f printed.
  std::vector<std::string> printed(const std::function<void()>& f) {
    int status = 0;
    return hxtest::capturestdout(
        [&] {
          f();
          (void)unitflush(termout);
        },
        status);
  }
  // Surface n of the given type and parameters.
  void define(hxint n, hxint type, std::initializer_list<double> p) {
    srfgrow(n);
    srfsetword(n, srfword::type, type);
    double v[srfparmwords] = {};
    std::size_t k = 0;
    for (double x : p) v[k++] = x;
    srfsetparms(n, v);
  }
  // Surface n as the composite of members, its list appended to array 78.
  void composite(hxint n, std::initializer_list<hxint> members) {
    const hxint d = walen(wa::compsurf);
    waensure(wa::compsurf, d + static_cast<hxint>(members.size()));
    hxint k = d;
    for (hxint m : members) wasetint(wa::compsurf, ++k, m);
    define(n, stype::composite, {0, 0, 0, static_cast<double>(d), static_cast<double>(members.size())});
  }
  hxint member(hxint n, hxint m) { return srfmember(srfentryof(n), m); }
};

TEST_F(Projsurf, CodesWithoutAHandlerProjectNothing) {
  const double p[srfparmwords] = {};
  for (hxint type : {0, 8, 23, 60, 63, 65, 69, 102, -3}) {
    Vec3 pt{1, 2, 3}, n{4, 5, 6};
    hxint nwarn = 0;
    const auto out = printed([&] { EXPECT_EQ(projsurf(pt, n, type, {}, p, nwarn), projfailed) << type; });
    EXPECT_TRUE(out.empty()) << type;
    EXPECT_EQ(pt.y, 2.0) << type;
    EXPECT_EQ(n.y, 5.0) << type;
  }
}

TEST_F(Projsurf, SphereCentreWarningsObeyTheCounter) {
  const double sphere[srfparmwords] = {0, 0, 0, 2};
  hxint nwarn = 0;
  Vec3 pt, n;
  auto at = [&](Projnode node) {
    return printed([&] {
      pt = {};
      EXPECT_EQ(projsurf(pt, n, stype::sphere, node, sphere, nwarn), projfailed);
    });
  };
  EXPECT_EQ(at({0, 0, 0}), std::vector<std::string>{" warning - point at center of sphere not projected"});
  EXPECT_EQ(at({12, 3, 100000}),
            std::vector<std::string>{" warning - node (   12,    3,*****) at center of sphere not projected"});
  EXPECT_TRUE(at({-1, 0, 0}).empty());  // counted, not printed
  EXPECT_EQ(nwarn, 3);
  for (int k = 0; k < 7; ++k) (void)at({0, 0, 0});
  EXPECT_EQ(nwarn, 10);
  EXPECT_TRUE(at({0, 0, 0}).empty());
  EXPECT_EQ(nwarn, 10);
  // A good point is projected and counts nothing.
  pt = {0, 0, 3};
  EXPECT_EQ(projsurf(pt, n, stype::sphere, {}, sphere, nwarn), projok);
  EXPECT_EQ(pt.z, 2.0);
}

TEST_F(Projsurf, EntryInGlobalCoordinates) {
  define(1, stype::sphere, {1, 1, 1, 2});
  Vec3 pt{1, 1, 5}, n;
  hxint nwarn = 0;
  EXPECT_EQ(projentry(pt, n, srfentryof(1), {}, nwarn), projok);
  EXPECT_DOUBLE_EQ(pt.z, 3.0);
  EXPECT_EQ(pt.x, 1.0);
}

TEST_F(Projsurf, NullComposite) {
  composite(1, {});
  Vec3 pt{1, 2, 3}, n;
  hxint nwarn = 0;
  const Srfentry e = srfentryof(1);
  const auto out = printed([&] { EXPECT_EQ(projsurf(pt, n, e.type, {-1, 0, 0}, e.p, nwarn), projfailed); });
  EXPECT_EQ(out, std::vector<std::string>{" warning - projection onto null composite surface"});
  EXPECT_EQ(pt.z, 3.0);
}

TEST_F(Projsurf, CompositeNearestMemberWinsAndTheListStays) {
  define(1, stype::plane, {0, 0, 0, 0, 0, 1});  // z = 0
  define(2, stype::plane, {0, 0, 5, 0, 0, 1});  // z = 5
  composite(3, {1, 2});
  hxint nwarn = 0;
  Vec3 pt{1, 2, 4}, n;
  EXPECT_EQ(projentry(pt, n, srfentryof(3), {}, nwarn), projok);
  EXPECT_EQ(pt.x, 1.0);
  EXPECT_EQ(pt.y, 2.0);
  EXPECT_EQ(pt.z, 5.0);
  // The winner is tried first next time; the user's list keeps its order.
  EXPECT_EQ(member(3, 1), 1);
  EXPECT_EQ(member(3, 2), 2);
  pt = {0, 0, 1};
  EXPECT_EQ(projentry(pt, n, srfentryof(3), {}, nwarn), projok);
  EXPECT_EQ(pt.z, 0.0);
  // Equally near members: the first tried, the last winner, is kept.
  pt = {0, 0, 2.5};
  EXPECT_EQ(projentry(pt, n, srfentryof(3), {}, nwarn), projok);
  EXPECT_EQ(pt.z, 0.0);
  EXPECT_EQ(member(3, 1), 1);
}

TEST_F(Projsurf, CompositeWhoseMembersAllFail) {
  define(1, stype::cylinder, {0, 0, 0, 0, 0, 1, 1});
  define(2, stype::cylinder, {0, 0, 0, 0, 0, 1, 3});
  composite(3, {1, 2});
  hxint nwarn = 0;
  Vec3 pt{0, 0, 7}, n{9, 9, 9};
  const Srfentry e = srfentryof(3);
  const auto out = printed([&] { EXPECT_EQ(projsurf(pt, n, e.type, {4, 5, 6}, e.p, nwarn), projfailed); });
  EXPECT_EQ(out, std::vector<std::string>{" warning - node (    4,    5,    6) on axis of cylinder not projected"});
  EXPECT_EQ(nwarn, 1);
  // The point stays where it was instead of going to the composite's origin.
  EXPECT_EQ(pt.z, 7.0);
  EXPECT_EQ(n.x, 9.0);
}

TEST_F(Projsurf, CompositeMembersWithoutAProjectionAreSkipped) {
  define(1, 24, {0, 0, 0, 1});  // a facet surface without its record
  define(2, stype::sphere, {0, 0, 0, 1});
  define(4, stype::rev2d, {0, 0, 0, 0, 0, 1, 7});  // its 2D curve 7 does not exist
  define(5, 64, {0, 0, 0, 1, 1, 1, 1, 1, 1});      // on a part's mesh: no member
  composite(3, {1, 4, 5, 2});
  hxint nwarn = 0;
  Vec3 pt{0, 0, 3}, n;
  const auto out = printed([&] { EXPECT_EQ(projentry(pt, n, srfentryof(3), {}, nwarn), projok); });
  EXPECT_EQ(pt.z, 1.0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(nwarn, 0);
  // The missing 2D curve of a surface of revolution on its own.
  pt = {0, 0, 3};
  const Srfentry rev = srfentryof(4);
  const auto out2 = printed([&] { EXPECT_EQ(projsurf(pt, n, rev.type, {1, 1, 1}, rev.p, nwarn), projfailed); });
  EXPECT_EQ(out2, std::vector<std::string>{" warning - 2D curve definition        7 does not exist"});
}

}  // namespace
