// The 3D curve store and the curve command's polyline and arc segments, as
// the commands of every phase run them: slots, joins at either end, "rmseg",
// the single-point rule, repeats, transformations, arcs, and a curve added to
// after another curve's data was stored behind it.
#include "geometry/curves/curves3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv3dcmd.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "main/pointinput.h"
#include "tests/geometry/crvsession.h"

namespace {

using namespace hx;

struct Curves3d : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    curves3dreset();
    geomsetreset();
    geometry::nsurf = 0;
    setpointreader(readcoord);
  }
  // The x coordinates of curve c's points.
  static std::vector<double> xs(hxint c) {
    std::vector<double> v;
    for (hxint j = 1; j <= crv3dnpts(c); ++j) v.push_back(crv3dpoint(c, j).x);
    return v;
  }
};

TEST_F(Curves3d, CurdMakesEmptySlotsAndTheCurrentCurve) {
  file("curd 5\n");
  EXPECT_EQ(crv3dtab.crv3dcount, 5);
  EXPECT_EQ(crv3dtab.crv3dcur, 5);
  for (hxint c = 1; c <= 4; ++c)
    for (hxint w = 1; w <= crv3dwords; ++w) EXPECT_EQ(waint(wa::c3dptr, crv3dwords * (c - 1) + w), 0);
  EXPECT_EQ(crv3dgetword(5, crv3dword::npoints), 0);
  EXPECT_EQ(crv3dgetword(5, crv3dword::ptoffset), walen(wa::c3ddata));
  EXPECT_EQ(crv3dbox(5).v[0], 3.16e18);
  EXPECT_EQ(crv3dbox(5).v[1], -3.16e18);
  EXPECT_FALSE(crv3ddefined(5));
}

TEST_F(Curves3d, SegmentsJoinAtTheNearerEndAndRmsegTakesTheLast) {
  file("curd 1\n"
       "lp3 0 0 0 1 0 0 ; ;\n"     // the first segment in its order
       "lp3 1 0 0 2 0 0 ; ;\n"     // its first point at the curve's last: own order
       "lp3 3 0 0 2 0 0 ; ;\n"     // its last point at the curve's last: reversed
       "lp3 -1 0 0 0 0 0 ; ;\n");  // its last point at the curve's first: in front
  EXPECT_EQ(xs(1), (std::vector<double>{-1, 0, 0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(crv3dgetword(1, crv3dword::nsegs), 4);
  EXPECT_EQ(crv3dgetword(1, crv3dword::igesseq), -1);
  // The records: the earlier ones renumbered behind the front segment.
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::first), 3);
  EXPECT_EQ(crv3dsegword(1, 3, crvsegw::last), 8);
  EXPECT_EQ(crv3dsegword(1, 4, crvsegw::first), 1);
  EXPECT_EQ(crv3dsegword(1, 4, crvsegw::source), crvsrc::command);
  EXPECT_EQ(crv3dsegword(1, 4, crvsegw::number), 1);  // the curve number read last
  EXPECT_EQ(crv3dbox(1).v[0], -1.0);
  EXPECT_EQ(crv3dbox(1).v[1], 3.0);
  const hxint len = walen(wa::c3ddata);
  file("rmseg\n");
  EXPECT_EQ(xs(1), (std::vector<double>{0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::first), 1);
  EXPECT_EQ(crv3dsegword(1, 3, crvsegw::last), 6);
  EXPECT_EQ(walen(wa::c3ddata), len - 6);
  EXPECT_EQ(crv3dbox(1).v[0], -1.0);  // the box stays
  file("rmseg\nrmseg\nrmseg\nrmseg\n");
  EXPECT_EQ(crv3dgetword(1, crv3dword::npoints), 0);
  EXPECT_EQ(crv3dgetword(1, crv3dword::nsegs), 0);
}

TEST_F(Curves3d, ASinglePointClosesTheCurveOrAddsNothing) {
  file("curd 2\nlp3 0 0 0 1 0 0 1 1 0 ; ;\nlp3 1 1 0 ; ;\n");
  // The point at the curve's last point runs back to its first.
  ASSERT_EQ(crv3dnpts(2), 5);
  EXPECT_EQ(crv3dpoint(2, 4).y, 1.0);
  EXPECT_EQ(crv3dpoint(2, 5).x, 0.0);
  EXPECT_EQ(crv3dpoint(2, 5).y, 0.0);
  // Both ends now: nothing.
  file("lp3 0 0 0 ; ;\n");
  EXPECT_EQ(crv3dnpts(2), 5);
  // Neither end: the point alone.
  file("lp3 5 5 0 ; ;\n");
  EXPECT_EQ(crv3dnpts(2), 6);
}

TEST_F(Curves3d, RepeatsAndEmptyListsAndTransformations) {
  file("curd 1\nlp3 0 0 0 0 0 0 1 0 0 ; ;\n");
  EXPECT_EQ(crv3dnpts(1), 2);
  file("lp3 ; ;\n");
  EXPECT_EQ(crv3dnpts(1), 2);
  EXPECT_EQ(crv3dgetword(1, crv3dword::nsegs), 1);
  // Far from the origin the repeat tolerance grows: the point 0.5 from the
  // one before it goes, and is reported, being far more than a millionth of
  // the segment's extent away.
  const std::string out = file("curd 3\nlp3 1e6 0 0 1000000.5 0 0 1000010 0 0 ; ;\n");
  EXPECT_EQ(crv3dnpts(3), 2);
  EXPECT_TRUE(has(out, " warning - lp3 point       2 dropped as a repeat of the point before it"))
      << out;
  // A translation moves the segment and its box, not the points stored before.
  file("curd 4\nlp3 0 0 0 1 0 0 ; ;\nlp3 1 0 0 1 1 0 ; mx 10 ;\n");
  ASSERT_EQ(crv3dnpts(4), 4);
  EXPECT_EQ(crv3dpoint(4, 1).x, 0.0);
  EXPECT_EQ(crv3dpoint(4, 3).x, 11.0);
  EXPECT_EQ(crv3dbox(4).v[1], 11.0);
}

TEST_F(Curves3d, CommandErrors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"lp3 0 0 0 ; ;\n", " error - no curve initialized (use CURD)"},
      {"curd 0\n", " error - curve definition number must be positive"},
      {"curd 1\nlp3 0 0 0 1 1 1 : ;\n", " error - :        ia an illegal list terminator"},
      {"curd 1\narc3 seqnc rt 0 0 0 rt 1 1 1 rt 2 2 2 ;\n", " error - points are co-linear"},
      {"curd 1\narc3 seqnc xx\n", " error - illegal coordinate option"},
  };
  for (const Case& c : cases) {
    curves3dreset();
    const std::string out = file(c.text);
    EXPECT_TRUE(has(out, c.message)) << c.text << out;
    EXPECT_EQ(crv3dnpts(1), 0) << c.text;
  }
  // An unknown arc option says so and makes the arc as "seqnc".
  curves3dreset();
  const std::string out = file("curd 1\narc3 half rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  EXPECT_TRUE(has(out, " error - illegal ARC3 option")) << out;
}

TEST_F(Curves3d, ArcsHaveTheirPointCountsAndExactEnds) {
  file("curd 1\narc3 seqnc rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  ASSERT_EQ(crv3dnpts(1), 241);
  EXPECT_EQ(crv3dpoint(1, 1).x, 1.0);
  EXPECT_EQ(crv3dpoint(1, 241).x, -1.0);
  EXPECT_EQ(crv3dpoint(1, 241).y, 0.0);
  EXPECT_NEAR(crv3dpoint(1, 121).y, 1.0, 1e-15);
  for (hxint j = 1; j <= 241; ++j) {
    const Vec3 p = crv3dpoint(1, j);
    EXPECT_NEAR(p.x * p.x + p.y * p.y, 1.0, 1e-14);
  }
  file("curd 2\narc3 whole rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  ASSERT_EQ(crv3dnpts(2), 481);
  EXPECT_EQ(crv3dpoint(2, 481).x, crv3dpoint(2, 1).x);
  EXPECT_EQ(crv3dpoint(2, 481).y, crv3dpoint(2, 1).y);
  // The other arc between the same ends.
  file("curd 3\narc3 cmplt rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  ASSERT_EQ(crv3dnpts(3), 241);
  EXPECT_NEAR(crv3dpoint(3, 121).y, -1.0, 1e-15);
  file("getol 4\ncurd 4\narc3 whole rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  EXPECT_EQ(crv3dnpts(4), 241);
  // A smaller tolerance refines the circle as far as geomcountmax points.
  file("getol 0.01\ncurd 6\narc3 whole rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  EXPECT_NEAR(static_cast<double>(crv3dnpts(6)), 4801.0, 1.0);
  file("getol 1e-8\ncurd 7\narc3 whole rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\n");
  ASSERT_EQ(crv3dnpts(7), geomcountmax);
  EXPECT_EQ(crv3dpoint(7, geomcountmax).x, crv3dpoint(7, 1).x);
  // A tiny arc still has three points.
  geomsetreset();
  file("curd 5\narc3 seqnc cy 1 0 0 cy 1 0.5 0 cy 1 1 0 ;\n");
  EXPECT_EQ(crv3dnpts(5), 3);
}

TEST_F(Curves3d, ACurveStoredBehindTheCurrentOneStaysWhole) {
  file("curd 1\nlp3 0 0 0 1 0 0 ; ;\n");
  const Vec3 other[3] = {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}};
  ASSERT_TRUE(crv3dcreate(2, other));
  EXPECT_EQ(crv3dgetword(2, crv3dword::display), 1);
  file("lp3 1 0 0 2 0 0 ; ;\nlp3 -1 0 0 0 0 0 ; ;\n");
  EXPECT_EQ(xs(1), (std::vector<double>{-1, 0, 0, 1, 1, 2}));
  EXPECT_EQ(xs(2), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(crv3dtab.crvmaxpts, 6);
  file("rmseg\n");
  EXPECT_EQ(xs(1), (std::vector<double>{0, 1, 1, 2}));
  EXPECT_EQ(xs(2), (std::vector<double>{5, 6, 7}));
}

TEST_F(Curves3d, PointsByIdentifier) {
  file("curd 1\nlp3 0 0 0 1 0 0 1 1 0 ; ;\n"
       "curd 2\nlp3pt 1.3 1.0 1.1 ; ;\n"  // 0: the last point
       "curd 3\narc3 seqnc pt 1.1 rt 0 -1 0 pt 1.2 ;\n");
  EXPECT_EQ(xs(2), (std::vector<double>{1, 1, 0}));
  EXPECT_EQ(crv3dpoint(2, 2).y, 1.0);
  // From (0, 0, 0) through (0, -1, 0) to (1, 0, 0): three quarters of the
  // circle about (0.5, -0.5, 0).
  ASSERT_EQ(crv3dnpts(3), 361);
  EXPECT_EQ(crv3dpoint(3, 361).x, 1.0);
  EXPECT_EQ(crv3dpoint(3, 361).y, 0.0);
  struct Case {
    const char* id;
    const char* message;
  } cases[] = {
      {"1", " error - illegal point identifier"},
      {"1.x", " error - illegal point identifier"},
      {"name.2", " error - illegal point identifier"},
      {"9.1", " error - curve definition number out of range"},
      {"1.4", " error - indexed point does not exist"},
      {"3.1.1", " error - surface definition number out of range"},
  };
  for (const Case& c : cases) {
    const std::string out = file(std::string("curd 4\nlp3pt ") + c.id + " ; ;\n");
    EXPECT_TRUE(has(out, c.message)) << c.id << out;
    EXPECT_EQ(crv3dnpts(4), 0) << c.id;
  }
  file("curd 5\n");
  const std::string out = file("lp3pt 5.1 ; ;\n");
  EXPECT_TRUE(has(out, " error - curve not defined")) << out;
}

TEST_F(Curves3d, ACopyReplaysFromItsJournalLines) {
  file("curd 1\narc3 seqnc rt 1 0 0 rt 0 1 0 rt -1 0 0 ;\ncurd 2\ncpcd 1 ;\n");
  const std::vector<double> copy = crv3dpoints(2);
  ASSERT_EQ(copy.size(), 3u * 241u);
  // The journal holds "lp3" in place of "cpcd", and its lines make curve 2
  // alone, to the digits of its fields.
  EXPECT_EQ(s.journal.find("cpcd"), std::string::npos) << s.journal;
  const std::size_t lp3 = s.journal.find("lp3\n");
  ASSERT_NE(lp3, std::string::npos) << s.journal;
  curves3dreset();
  file("curd 2\n" + s.journal.substr(lp3, s.journal.find(" ;\n ;\n", lp3) + 6 - lp3));
  ASSERT_EQ(crv3dnpts(2), 241);
  EXPECT_EQ(crv3dtab.crv3dcount, 2);
  EXPECT_FALSE(crv3ddefined(1));
  for (std::size_t k = 0; k < copy.size(); ++k) EXPECT_NEAR(crv3dpoints(2)[k], copy[k], 5e-8) << k;
}

TEST_F(Curves3d, DeleteLeavesOtherCurvesAndTheCountAlone) {
  file("curd 1\nlp3 0 0 0 1 0 0 ; ;\ncurd 2\nlp3 0 0 0 1 0 0 ; ;\n");
  crv3ddelete(1);
  EXPECT_EQ(crv3dtab.crv3dcur, 2);
  EXPECT_FALSE(crv3ddefined(1));
  crv3ddelete(2);
  EXPECT_EQ(crv3dtab.crv3dcur, 0);
  crv3ddelete(0);
  crv3ddelete(3);
  EXPECT_EQ(crv3dtab.crv3dcount, 2);
}

}  // namespace
