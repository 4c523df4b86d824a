// The graph commands of every phase: their checks and messages, what they
// remember for the redraw, the 2D curve listing and corner check, and the
// nodal distribution functions they define.
#include <gtest/gtest.h>

#include <string>

#include "analysis/features/arrivals.h"
#include "analysis/features/featdefs.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dcheck.h"
#include "geometry/curves/curves2d.h"
#include "graphics/wireframe/graphdraw.h"
#include "main/globalcmds.h"
#include "tests/geometry/curvedefs.h"
#include "tests/support/session.h"

namespace graphcmdstest {

using namespace hx;
using hxtest::Session;

// Every word of the text through the interpreter, at the terminal (the
// operands a refused command leaves on its line are read as words).
std::string every(Session& s, const std::string& text) {
  s.run(text + "\nend\n", [] {
    for (;;) {
      char w[8];
      // A read that fails and the added "end" both stop the loop before globalcmds sees the word,
      // so an "end" inside the text would cut off the commands after it.
      if (readword(" control>", w) != Status::ok || wordis(w, "end")) return;
      (void)globalcmds(w);
    }
  });
  return s.out;
}

// The curve tables and counts are global and outlive a Session, so they are put back before a test
// and again after it.
struct Graphwords : ::testing::Test {
  void SetUp() override {
    graphdrawreset();
    waensure(wa::c2ddef, 0);
    waensure(wa::c2d130, 0);
    geometry::ncrv2d = 0;
    geometry::ndfcount = 0;
    parmset(parm::noplot, 1);
  }
  void TearDown() override { SetUp(); }
};

TEST_F(Graphwords, LoadCurveZeroIsOutOfRangeFirst) {
  Session s;
  // Each number meets a different check: 0 the range, -2 the sign, 3 the lookup. Numbers in the
  // messages are right-aligned, so the blanks in the expected texts count.
  const std::string out = every(s, "lcv 0\nlcv -2\nlcv 3");
  EXPECT_NE(out.find(" error - load curve number        0 out of range"), std::string::npos);
  EXPECT_NE(out.find(" error - load curve number must be non-negative"), std::string::npos);
  EXPECT_NE(out.find(" error - load curve number        3 not defined"), std::string::npos);
  EXPECT_EQ(graphlast.word, "");
}

TEST_F(Graphwords, CurveRangesAndLists) {
  Session s;
  std::string out = every(s, "lv");
  EXPECT_NE(out.find(" warning - no 2D curves have been defined"), std::string::npos);
  for (hxint c = 1; c <= 5; ++c) hxtest::curve2d(c, {{0, 0}, {1, static_cast<double>(c)}});
  // One point makes no curve: number 6 raises the highest number that the range check allows, yet
  // "lvi" reports it as not defined.
  hxtest::curve2d(6, {{0, 0}});
  Session& t = s;
  // Reversed bounds are put in order, so "lvs 5 2" is remembered as 2 to 5. The three refused
  // commands after it (angle 180, curve 0, curve 7 above the highest number 6) leave that record
  // as it was.
  out = every(t, "lvs 5 2\nckl 1 2 180\nlvs 0 1\nlvs 1 7");
  EXPECT_EQ(graphlast.word, "lvs");
  EXPECT_EQ(graphlast.first, 2);
  EXPECT_EQ(graphlast.last, 5);
  EXPECT_NE(out.find(" error - angle out of range"), std::string::npos);
  EXPECT_NE(out.find(" error - 2D curve definition number must be positive"), std::string::npos);
  EXPECT_NE(out.find(" error - 2D curve definition number must not exceed        6"),
            std::string::npos);
  out = every(s, "lvi 3 99 6 ;");
  EXPECT_NE(out.find(" error - 2D curve definition number must not exceed        6"),
            std::string::npos);
  EXPECT_NE(out.find(" error - curve number        6 is not defined"), std::string::npos);
  EXPECT_EQ(graphlast.word, "lvi");
  // Three numbers typed give three entries: 3 is kept, while 99 (above 6) and 6 (a single point)
  // leave zeros.
  EXPECT_EQ(graphlast.list, (std::vector<hxint>{3, 0, 0}));
  out = every(s, "lvi 99 ;");
  EXPECT_NE(out.find(" warning - no valid 2D curves in the list"), std::string::npos);
  EXPECT_TRUE(graphlast.list.empty());
}

TEST_F(Graphwords, CornerCheckIsInclusive) {
  Session s;
  // Points 2 and 3 coincide, so the segment between them has no direction. The right angle is
  // expected at node 3, the second of the pair, between the directions (1,0) and (0,1) on either
  // side.
  hxtest::curve2d(1, {{0, 0}, {1, 0}, {1, 0}, {1, 1}});
  for (const char* angle : {"45", "90", "91"}) {
    const std::string out = every(s, std::string("ckl 1 1 ") + angle);
    // Limits of 45 and 90 report the corner of 90 degrees, 91 does not. The cases share one
    // session, so the last one also relies on s.out holding the latest run alone.
    const bool reported =
        out.find(" warning - curve      1 at node      3 has an angle of   90.00 degrees") !=
        std::string::npos;
    EXPECT_EQ(reported, std::string(angle) != "91") << angle;
  }
}

TEST_F(Graphwords, CurveListing) {
  Session s;
  s.run("", [] { ldlist(); });
  EXPECT_EQ(s.out, " There Are No 2D Curves\n");
  Session& t = s;
  hxtest::curve2d(2, {{0, 0}, {3, 4}});
  t.run("", [] { ldlist(); });
  EXPECT_NE(t.out.find("   2D curve definition number   2 has      2 points & length"),
            std::string::npos);
  EXPECT_EQ(t.out.find("number   1 has"), std::string::npos);
  EXPECT_NE(t.out.find(" last 2D curve defined is number      0"), std::string::npos);
}

TEST_F(Graphwords, DistributionFunctions) {
  Session s;
  std::string out = every(s, "ndd 3 ndlp 0 1 1 2 ;");
  EXPECT_EQ(ndfcount, 3);
  // Words are counted from 1, so the entry of function 3 follows 2 * ndfwords words. Its word 3
  // holds the number of points and word 2 the offset of its values in distrib55: 2 points take 4
  // reals, off + 1 to off + 4.
  const hxint at = ndfwords * 2;
  EXPECT_EQ(waint(wa::distrib54, at + 1), 2);
  ASSERT_EQ(waint(wa::distrib54, at + 3), 2);
  const hxint off = waint(wa::distrib54, at + 2);
  EXPECT_EQ(wareal(wa::distrib55, off + 1), 0.0);
  EXPECT_EQ(wareal(wa::distrib55, off + 4), 2.0);
  out = every(s, "ndd 0\nndd 1 ndlp 1 0 0.5 1 ;\nndd 2 ndlp 0 -0.1\nndd 2 blah");
  EXPECT_NE(out.find(" error - distribution number        0 not greater than 0"),
            std::string::npos);
  EXPECT_NE(out.find(" error - independent variable must be monitonically increasing"),
            std::string::npos);
  EXPECT_NE(out.find(" error - function value must be positive"), std::string::npos);
  EXPECT_NE(out.find(" error - blah     illegal distribution option"), std::string::npos);
  EXPECT_EQ(waint(wa::distrib54, 3), 0);  // function 1 stopped: empty
  // Function 4 is above the count of 3, and 2 nodes are too few; 3 nodes on function 3 pass both
  // checks.
  out = every(s, "dndd 4 3\ndndd 3 2\ndndd 3 3");
  EXPECT_NE(out.find(" error - nodal distribution function number out of range"),
            std::string::npos);
  EXPECT_NE(out.find(" error - too few nodes in nodal distribution function"), std::string::npos);
  // Pictures off: "dndd" draws nothing and remembers nothing.
  EXPECT_EQ(graphlast.word, "");
  out = every(s, "dist 0");
  EXPECT_NE(out.find(" error - number must be positive"), std::string::npos);
}

TEST_F(Graphwords, DefinitionNumbersAreHeldToWhatTheTablesTake) {
  Session s;
  // SetUp clears ndfcount but does not set arrcount, so the arrivals' count and both table lengths
  // are compared with their values from before the refused commands.
  const hxint dist = arrcount, len54 = walen(wa::distrib54), len146 = walen(wa::arrtimedist);
  // 1e20 fits no 64-bit integer, so it has to be refused as typed; the maximum plus 1 is the first
  // whole number over the limit.
  std::string out = every(s, "ndd 1e20 ndlp 0 1 1 2 ;\nndd " + std::to_string(ndfnumbermax + 1) +
                                 "\ndist 1e20\ndist " + std::to_string(arrmax + 1));
  EXPECT_NE(out.find(" error - nodal distribution function number too large - must not exceed " +
                     std::to_string(ndfnumbermax)),
            std::string::npos);
  EXPECT_NE(out.find(" error - distribution definition number too large - must not exceed " +
                     std::to_string(arrmax)),
            std::string::npos);
  // Nothing counted, nothing grown.
  EXPECT_EQ(ndfcount, 0);
  EXPECT_EQ(arrcount, dist);
  EXPECT_EQ(walen(wa::distrib54), len54);
  EXPECT_EQ(walen(wa::arrtimedist), len146);
  // The highest number is taken.
  out = every(s, "ndd " + std::to_string(ndfnumbermax) + " ndlp 0 1 1 2 ;");
  EXPECT_EQ(ndfcount, ndfnumbermax);
  EXPECT_EQ(waint(wa::distrib54, ndfwords * (ndfnumbermax - 1) + 3), 2);
  // "dist" raises the arrivals' count; "arri" takes no number beyond it.
  out = every(s, "dist " + std::to_string(arrmax) + " gauss 1 0 1\narri 1 ;");
  // The count follows the highest number, not how many are defined: one "dist" at arrmax fills it,
  // and "arri", which would take the next number, is refused.
  EXPECT_EQ(arrcount, arrmax);
  EXPECT_NE(out.find(" error - too many arrival definitions - must not exceed " + std::to_string(arrmax)),
            std::string::npos) << out;
  EXPECT_EQ(waint(wa::arrtimedist, distwords * (arrmax - 1) + 1), 1);
  EXPECT_LT(walen(wa::arrtime57), arrrealwords * arrmax);
}

}  // namespace graphcmdstest
