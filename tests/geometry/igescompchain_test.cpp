// Composite curve chaining: members reversed in their records, greedily
// in list order, or marked in the chain reversal list by proximity; each
// curve type reversed traces its points backwards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "geometry/iges/igescompchain.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "tests/geometry/igesrecs.h"

namespace {

using namespace hx;

// Curves are named two ways here: line() and composite() give the directory entry, which ends()
// takes, while at() and the chain routines take the curve number that kindof() gives.
struct Igeschains : hxtest::Igesrecs {
  hxint line(const std::array<double, 6>& p) {
    std::string t = "110";
    for (const double v : p) t += "," + std::to_string(v);
    return read(110, 0, {t + ";"});
  }
  static std::array<double, 3> at(hxint n, double t) {
    std::array<double, 3> p{};
    EXPECT_EQ(igescurveval(n, t, p[0], p[1], p[2]), Status::ok);
    return p;
  }
  // Reads the start and end points straight from record words 14 to 19, so it shows whether a
  // record was rewritten; at() goes through the evaluator and also sees the chain reversal list.
  static std::array<double, 6> ends(hxint e) {
    const hxint o = igesrecof(e);
    std::array<double, 6> r{};
    for (int k = 0; k < 6; ++k) r[static_cast<std::size_t>(k)] = igesparreal(o, 14 + k);
    return r;
  }
};

TEST_F(Igeschains, FlippingReversesTheMembersThatDoNotFollowTheChain) {
  const hxint a = line({0, 0, 0, 1, 0, 0}), b = line({2, 0, 0, 1, 0, 0});
  // Both lines start at (1, 0, 0), so here it is the first member that has to turn.
  const hxint c = line({1, 0, 0, 0, 0, 0}), d = line({1, 0, 0, 2, 0, 0});
  // A third member nearer by its end than by its start.
  const hxint f = line({5, 0, 0, 2, 0, 0});
  // The order matters: a ends at x = 1, where b ends, so b turns and the chain reaches x = 2; only
  // from there is f's end nearer than its start at 5.
  const hxint ab = composite({a, b, f}), cd = composite({c, d});
  commit();
  igescurvcomp(kindof(ab));
  EXPECT_EQ(ends(a), (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(ends(b), (std::array<double, 6>{1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(ends(f), (std::array<double, 6>{2, 0, 0, 5, 0, 0}));
  igescurvcomp(kindof(cd));
  EXPECT_EQ(ends(c), (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(ends(d), (std::array<double, 6>{1, 0, 0, 2, 0, 0}));
  // Again: nothing changes.
  igescurvcomp(kindof(ab));
  EXPECT_EQ(ends(b), (std::array<double, 6>{1, 0, 0, 2, 0, 0}));
}

TEST_F(Igeschains, TheChainListMarksTheMembersThatRunBackwards) {
  const hxint s1 = line({0, 0, 0, 1, 0, 0}), s2 = line({1, 0, 0, 1, 1, 0});
  // s2 ends at (1, 1), which is the end of s3, so s3 runs backwards to (0, 1), where s4 starts.
  const hxint s3 = line({0, 1, 0, 1, 1, 0}), s4 = line({0, 1, 0, 0, 0, 0});
  const hxint square = composite({s1, s2, s3, s4});
  const hxint t3 = line({1, 1, 0, 0, 1, 0});
  const hxint good = composite({s1, s2, t3, s4});
  const hxint single = composite({s1});
  commit();
  igescompchain(kindof(square));
  EXPECT_EQ(igesdirstate.chainvalid, 1);
  EXPECT_EQ(igesdirstate.chainrev.count(), 1u);
  // Bits count from 0, so the third member is bit 2.
  EXPECT_TRUE(igesdirstate.chainrev.test(2));
  // The records stay; the point evaluation runs member 3 backwards.
  EXPECT_EQ(ends(s3), (std::array<double, 6>{0, 1, 0, 1, 1, 0}));
  // Four members of length 1: 0.55 * 4 = 2.2 lies 0.2 into the third, which reversed is 0.8 along
  // s3.
  const auto p = at(kindof(square), 0.55);
  EXPECT_NEAR(p[0], 0.8, 1e-12);
  EXPECT_NEAR(p[1], 1.0, 1e-12);
  igescompchain(kindof(good));
  EXPECT_EQ(igesdirstate.chainvalid, 0);
  EXPECT_EQ(igesdirstate.chainrev.count(), 0u);
  // Set by hand, so that the 0 expected below must come from the call and is not left over from
  // the one before.
  geometry::igesdirstate.chainvalid = 1;
  igescompchain(kindof(single));
  EXPECT_EQ(igesdirstate.chainvalid, 0);
  geometry::igesdirstate.chainvalid = 1;
  // A plain line, not a composite, also clears the flag.
  igescompchain(kindof(s1));
  EXPECT_EQ(igesdirstate.chainvalid, 0);
}

// Each type reversed: its point at t is the old one at 1 - t.
TEST_F(Igeschains, EachTypeReversedTracesItsPointsBackwards) {
  read(100, 0, {"100,2.,0.,0.,1.,0.,0.,1.;"});
  read(104, 0, {"104,.25,0.,1.,0.,0.,-1.,0.,2.,0.,0.,1.;"});
  read(104, 0, {"104,1.,0.,0.,0.,-1.,0.,0.,0.,0.,2.,4.;"});
  read(106, 12, {"106,2,4,0.,0.,0.,1.,0.,0.,1.,2.,2.,3.,3.,3.;"});
  read(110, 0, {"110,1.,2.,3.,4.,6.,3.;"});
  // The break points 0, 1, 3 make segments of unequal length, so the reversed curve must meet the
  // longer one first.
  read(112, 0, {"112,3,1,3,2,0.,1.,3.,", "0.,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,0.,", "1.,1.,0.,0.,1.,2.,1.,0.,0.,0.,0.,0.,",
                "3.,1.,0.,0.,9.,6.,1.,0.,0.,0.,0.,0.;"});
  read(126, 0, {"126,2,2,0,0,0,0,0.,0.,0.,1.,1.,1.,1.,.7071067811865476,1.,", "1.,0.,0.,1.,1.,0.,0.,1.,0.,0.,1.;"});
  commit();
  // Numbers 1 to 7 are the seven records above in reading order; a record added there needs this
  // bound raised.
  for (hxint n = 1; n <= 7; ++n) {
    std::vector<std::array<double, 3>> before;
    // Sampled before the flip, which changes what the same number evaluates to. The value 0.3
    // pairs with 0.7, whereas 0.5 maps to itself.
    for (const double t : {0.0, 0.3, 0.5, 1.0}) before.push_back(at(n, 1.0 - t));
    const hxint e = igesentry(igescurve, n).dirptr;
    igesflipmember(igesdirget(e, igesdw::type), igesrecof(e));
    int k = 0;
    for (const double t : {0.0, 0.3, 0.5, 1.0}) {
      const auto p = at(n, t);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], before[static_cast<std::size_t>(k)][c], 1e-12) << n << " " << t;
      ++k;
    }
  }
}

}  // namespace
