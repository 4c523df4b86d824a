// The "sd" command with the analytic constructors, surface names and the
// named composite surfaces, as the commands of every phase run them.
#include "geometry/surfaces/sdcommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "main/pointinput.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

struct Sd : ::testing::Test {
  Session s;
  void SetUp() override {
    geometry::nsurf = 0;
    geomsetreset();
    projsurfreset();
    setpointreader(readcoord);
    setsrfrefhook(nullptr);
  }
  // The commands typed at the terminal, then "end"; what was printed.
  std::string term(const std::string& text) {
    input::cmdline.curunit = termin;
    hxtest::Wordloop loop;
    s.run(text + "end\n", loop);
    return s.out;
  }
  // The commands read from a command file.
  std::string file(const std::string& text) {
    if (unitisopen(12)) (void)unitclose(12);
    s.input("in.hx", text + "end\n");
    hxtest::Wordloop loop;
    s.run("", loop);
    return s.out;
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
  static hxint word(hxint n, hxint w) { return srfentryword(n, w); }
};

TEST_F(Sd, SphereEntryParametersAndPicture) {
  file("sd 7 sp 1 2 3 2\n");
  EXPECT_EQ(nsurf, 7);
  for (hxint n = 1; n <= 6; ++n) EXPECT_EQ(srftype(n), 0) << n;
  EXPECT_EQ(word(7, srfword::type), stype::sphere);
  EXPECT_EQ(word(7, srfword::display), 0);
  EXPECT_EQ(word(7, srfword::igesdir), -1);
  EXPECT_EQ(word(7, srfword::namestate), 0);
  const hxint p = word(7, srfword::offset);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(word(7, srfword::offset2), p);
  const Srfentry e = srfentryof(7);
  EXPECT_EQ(e.parm(1), 1.0);
  EXPECT_EQ(e.parm(4), 2.0);
  // A 109 x 109 grid: sizes, box, then x, y and z blocks.
  EXPECT_EQ(wareal(wa::surfaces, p + 1), 109.0);
  EXPECT_EQ(wareal(wa::surfaces, p + 2), 109.0);
  EXPECT_EQ(walen(wa::surfaces), p + 3 * 109 * 109 + 40);
  EXPECT_NEAR(wareal(wa::surfaces, p + 3), -1.0, 1e-12);  // x min
  EXPECT_NEAR(wareal(wa::surfaces, p + 8), 5.0, 1e-12);   // z max
  const hxint n = 109 * 109;
  EXPECT_NEAR(wareal(wa::surfaces, p + 41 + 2 * n), 1.0, 1e-12);  // the south pole's z
  EXPECT_EQ(geomset().maxpicgrid, n);
}

TEST_F(Sd, GridSizesFollowTheGeometryTolerance) {
  setgetol(2.0);
  file("sd 1 sp 0 0 0 1\nsd 2 cy 0 0 0 0 0 1 1\nsd 3 plan 0 0 0 0 0 1\n");
  EXPECT_EQ(wareal(wa::surfaces, word(1, srfword::offset) + 1), 54.0);
  EXPECT_EQ(wareal(wa::surfaces, word(2, srfword::offset) + 1), 4.0);
  EXPECT_EQ(wareal(wa::surfaces, word(2, srfword::offset) + 2), 54.0);
  EXPECT_EQ(wareal(wa::surfaces, word(3, srfword::offset) + 1), 9.0);
}

TEST_F(Sd, PictureGridsOfAVerySmallToleranceAreHeld) {
  // 109.01 / 1e-8 points a side would be 10^20 points; each side is held
  // to 1000.
  setgetol(1e-8);
  file("sd 1 sp 0 0 0 1\nsd 2 cy 0 0 0 0 0 1 1\n");
  const hxint p = word(1, srfword::offset);
  EXPECT_EQ(wareal(wa::surfaces, p + 1), 1000.0);
  EXPECT_EQ(wareal(wa::surfaces, p + 2), 1000.0);
  EXPECT_EQ(wareal(wa::surfaces, word(2, srfword::offset) + 1), 1000.0);
  EXPECT_EQ(wareal(wa::surfaces, word(2, srfword::offset) + 2), 1000.0);
  EXPECT_EQ(geomset().maxpicgrid, 1000 * 1000);
}

TEST_F(Sd, AnAnalyticSurfaceDefinedAgainKeepsOnePictureRecord) {
  file("sd 1 sp 0 0 0 1\n");
  const hxint p = word(1, srfword::offset), len = walen(wa::surfaces);
  ASSERT_EQ(len, p + 3 * 109 * 109 + 40);
  // Defined again from the command file (replaced without a question): the
  // new grid takes the old record's place.
  file("sd 1 sp 0 0 0 2\nsd 1 sp 1 0 0 3\n");
  EXPECT_EQ(word(1, srfword::offset), p);
  EXPECT_EQ(word(1, srfword::offset2), p);
  EXPECT_EQ(walen(wa::surfaces), len);
  EXPECT_NEAR(wareal(wa::surfaces, p + 4), 4.0, 1e-12);  // x max of the new sphere
  // A plane fits in the sphere's record; another surface's record stays.
  file("sd 2 sp 0 0 0 1\nsd 1 plan 0 0 0 0 0 1\n");
  EXPECT_EQ(word(1, srfword::offset), p);
  EXPECT_EQ(wareal(wa::surfaces, p + 1), 9.0);
  EXPECT_EQ(word(2, srfword::offset), len);
  EXPECT_EQ(walen(wa::surfaces), 2 * len - p);
  // A sphere does not fit in the plane's record: it is appended.
  file("sd 1 sp 0 0 0 1\n");
  EXPECT_EQ(word(1, srfword::offset), 2 * len - p);
}

TEST_F(Sd, AnalyticParameters) {
  file("sd 1 cone 0 0 0 0 0 2 0 45\n"                // radius 0 at the origin: the apex
       "sd 2 cn2p 0 0 0 0 0 1 1 0 2 1\n"             // r from 1 at t = 0 to 2 at t = 1
       "sd 3 ts 0 0 0 0 0 1 3 0.5 1\n"
       "sd 4 pr 0 0 0 0 0 1 1 0 3 1 7 2\n"           // r = t^2 + t + 1
       "sd 5 iplan 0 0 0 0\n"                        // accepted as it stands
       "sd 6 pl3 rt 0 0 0 rt 1 0 0 rt 0 1 0\n"
       "sd 7 cy3 1 0 0 0 1 0 -1 0 0\n"
       "sd 8 xyplan ry 90 ;\n"
       "sd 9 er 0 0 0 0 0 3 1 2\n");
  Srfentry e = srfentryof(1);
  EXPECT_EQ(e.type, stype::cone);
  EXPECT_DOUBLE_EQ(e.parm(8), std::atan(1.0));
  EXPECT_EQ(e.parm(9), 45.0);
  EXPECT_EQ(e.parm(11), 1.0);
  EXPECT_EQ(e.parm(3), 0.0);
  EXPECT_EQ(e.parm(6), 1.0);  // the axis made unit
  // The radius 1 at the origin, growing at 45 degrees: the apex at t = -1.
  e = srfentryof(2);
  EXPECT_DOUBLE_EQ(e.parm(8), std::atan(1.0));
  EXPECT_DOUBLE_EQ(e.parm(7), 1.0);
  EXPECT_DOUBLE_EQ(e.parm(3), -1.0);
  EXPECT_EQ(e.parm(11), 2.0);
  EXPECT_EQ(e.parm(16), 0.0);
  e = srfentryof(3);
  EXPECT_EQ(e.type, stype::torus);
  EXPECT_EQ(e.parm(7), 3.0);
  EXPECT_EQ(e.parm(8), 0.5);
  EXPECT_EQ(e.parm(9), 1.0);
  e = srfentryof(4);
  EXPECT_EQ(e.type, stype::parab);
  EXPECT_NEAR(e.parm(7), 1.0, 1e-14);
  EXPECT_NEAR(e.parm(8), 1.0, 1e-14);
  EXPECT_NEAR(e.parm(9), 1.0, 1e-14);
  EXPECT_EQ(e.parm(10), 0.0);  // no real roots
  EXPECT_EQ(srftype(5), stype::iplane);
  e = srfentryof(6);
  EXPECT_EQ(e.type, stype::plane);
  EXPECT_EQ(e.parm(6), 1.0);
  EXPECT_EQ(e.parm(8), 5.0);
  EXPECT_EQ(e.parm(12), 1.0);  // the second point's x
  e = srfentryof(7);
  EXPECT_EQ(e.type, stype::cylinder);
  EXPECT_NEAR(e.parm(1), 0.0, 1e-15);
  EXPECT_NEAR(e.parm(7), 1.0, 1e-15);
  EXPECT_NEAR(std::fabs(e.parm(6)), 1.0, 1e-15);
  EXPECT_EQ(e.parm(8), 5.0);
  // The xy plane of a rotation of 90 degrees about y: the normal along x,
  // the transformation's text kept in array 43.
  e = srfentryof(8);
  EXPECT_NEAR(std::fabs(e.parm(4)), 1.0, 1e-15);
  EXPECT_NEAR(e.parm(6), 0.0, 1e-15);
  const hxint l = static_cast<hxint>(e.parm(7));
  ASSERT_GE(l, 0);
  EXPECT_EQ(waint(wa::expressions, l + 1), 7);  // "ry 90 ;"
  e = srfentryof(9);
  EXPECT_EQ(e.type, stype::ellipsoid);
  EXPECT_EQ(e.parm(7), 1.0);
  EXPECT_EQ(e.parm(8), 2.0);
}

TEST_F(Sd, ConstructorErrorsDefineNothing) {
  const struct {
    const char* cmd;
    const char* msg;
  } cases[] = {
      {"sd 1 sp 0 0 0 0", " error - radius must be positive"},
      {"sd 1 cone 0 0 0 0 0 1 1 0", " error - cone angle must be non-zero"},
      {"sd 1 cone 0 0 0 0 0 1 1 90", " error - cone angle must be less than 90 degrees"},
      {"sd 1 cone 0 0 0 0 0 1 -1 30", " error - radius of cone must be non-negative"},
      {"sd 1 cn2p 0 0 0 0 0 1 1 0 1 5", " error - cone angle must be non-zero"},
      {"sd 1 cn2p 0 0 0 0 0 1 1 2 3 2", " error - cone angle must be less than 90 degrees"},
      {"sd 1 pr 0 0 0 0 0 1 1 2 2 2 3 4", " error - parabola cannot be formed"},
      {"sd 1 cy 0 0 0 0 0 0 1", " error - zero length of axis in surface definition"},
      {"sd 1 cy 0 0 0 0 0 1 0", " error - radius must be positive"},
      {"sd 1 ts 0 0 0 0 0 1 3 0 0", " error - minor axis of torus must have positive length"},
      {"sd 1 ts 0 0 0 0 0 1 0 0 1", " error - major axis of torus must have positive length"},
      {"sd 1 er 0 0 0 0 0 1 0", " error - radius must be positive"},
      {"sd 1 pl3 rt 0 0 0 rt 1 1 1 rt 2 2 2", " error - three points are colinear"},
      {"sd 1 cy3 0 0 0 1 1 1 2 2 2", " error - points are co-linear"},
      {"sd 1 cr 0 0 0 0 0 1 1", " error - 2D curve definition number is too large"},
      {"sd 1 crx 0", " error - 2D curve definition number must greater than 0"},
      {"sd 1 crz 0.5", " error - 2D curve definition number must greater than 0"},
      {"sd 1 cry 1e19", " error - 2D curve definition number is too large"},
      {"sd 1 sds 4 ;", " error - null composite surface"},
      {"sd 1 nurbs 0", " error - NURBS surface number        0 must be positive"},
      {"sd 1 igesp 3", " error - planar IGES surface number        3 does not exist"},
      {"sd 1 stl nothere.stl", " error - cannot open STL data file"},
      {"sd 1 sphericl 0 0 0 1", " error - unknown surface type: sphe"},
      {"sd 0 sp 0 0 0 1", " error - surface definition number must be positive"},
  };
  for (const auto& c : cases) {
    geometry::nsurf = 0;
    const std::string out = term(std::string(c.cmd) + "\n");
    EXPECT_TRUE(has(out, c.msg)) << c.cmd << "\n" << out;
    EXPECT_EQ(srftype(1), 0) << c.cmd;
  }
}

TEST_F(Sd, RedefinitionFromAFile) {
  file("sd 3 cy 0 0 0 0 0 1 1\nsd 3 sp 0 0 0 2\n");
  EXPECT_EQ(srftype(3), stype::sphere);
  // A "no" after the definition keeps the old surface and is taken.
  const std::string out = file("sd 3 cy 0 0 0 0 0 1 1 no sd 4 sp 0 0 0 1\n");
  EXPECT_EQ(srftype(3), stype::sphere);
  EXPECT_EQ(srftype(4), stype::sphere);
  EXPECT_FALSE(has(out, "not a recognized"));
}

TEST_F(Sd, OverwriteQuestionAtTheTerminal) {
  term("sd 3 cy 0 0 0 0 0 1 1\n");
  std::string out = term("sd 3 sp 0 0 0 2\nmaybe\n;\nyes\n");
  EXPECT_EQ(srftype(3), stype::sphere);
  EXPECT_TRUE(has(out, " overwrite old surface (YES or NO)?"));
  EXPECT_TRUE(has(out, " warning - illegal response"));
  out = term("sd 3 cy 0 0 0 0 0 1 1\nno\n");
  EXPECT_EQ(srftype(3), stype::sphere);
}

TEST_F(Sd, NamesAndNamedComposites) {
  // Names given to surfaces 3 and 5 while the table holds 9.
  file("sd 9 plan 0 0 0 0 0 1\nsd wing 3 sp 0 0 0 1\nsd 4 sp 0 0 0 1\n");
  EXPECT_EQ(word(3, srfword::namestate), 1);
  EXPECT_EQ(surfbyname(srfnamekey("wing")), 3);
  std::string out = file("sd wing 5 sp 0 0 0 2\n");
  EXPECT_TRUE(has(out, " Using surface number     10\n to define named composite surface wing\n"));
  EXPECT_EQ(nsurf, 10);
  EXPECT_EQ(srftype(10), stype::composite);
  EXPECT_EQ(word(10, srfword::namestate), 1);
  EXPECT_EQ(word(3, srfword::namestate), 2);
  EXPECT_EQ(word(5, srfword::namestate), 2);
  EXPECT_EQ(surfbyname(srfnamekey("wing")), 10);
  Srfentry c = srfentryof(10);
  ASSERT_EQ(srfmembercount(c), 2);
  EXPECT_EQ(srfmember(c, 1), 3);
  EXPECT_EQ(srfmember(c, 2), 5);
  // Nothing changed: nothing new.
  const hxint len78 = walen(wa::compsurf);
  surfnameindex();
  EXPECT_EQ(walen(wa::compsurf), len78);
  // A third surface of that name grows the same composite through a new
  // list. Names are one when their first 8 characters are.
  EXPECT_EQ(srfnamekey("wingspanx"), srfnamekey("wingspany"));
  file("sd wing 4 sp 0 0 0 3\n");
  EXPECT_EQ(nsurf, 10);
  c = srfentryof(10);
  ASSERT_EQ(srfmembercount(c), 3);
  EXPECT_EQ(srfmember(c, 2), 4);
  EXPECT_GT(walen(wa::compsurf), len78);
  // A name as an operand; an unknown name is -1.
  hxint n = 0;
  (void)unitclose(12);
  s.input("in2.hx", "wing nowhere\n");
  s.run("", [&] {
    EXPECT_EQ(readsurface(" surface name/number:", n), Status::ok);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(readsurface(" surface name/number:", n), Status::ok);
    EXPECT_EQ(n, -1);
  });
  // "(none)" defines without a name, and a redefinition drops the old one.
  file("sd (none) 3 sp 0 0 0 5\n");
  EXPECT_EQ(word(3, srfword::namestate), 0);
  EXPECT_EQ(word(3, srfword::key1), 0);
}

TEST_F(Sd, NamesThatAgreeInTheirFirst8CharactersOnlyAreRefused) {
  // The same long name twice makes a named composite.
  std::string out = file("sd abcdefgh1 1 plan 0 0 0 0 0 1\nsd abcdefgh1 2 plan 0 0 1 0 0 1\n");
  EXPECT_TRUE(has(out, " to define named composite surface abcdefgh\n")) << out;
  // Another name of those 8 characters defines nothing, and says why.
  for (const char* other : {"abcdefgh2", "abcdefgh"}) {
    out = term(std::string("sd ") + other + " 4 plan 0 0 2 0 0 1\n");
    EXPECT_TRUE(has(out, std::string(" error - surface names ") + other +
                             " and abcdefgh1 are the same in their first 8 characters\n"))
        << out;
    EXPECT_EQ(srftype(4), 0);
  }
  // A surface that alone carries its name may take another of the same 8
  // characters; a name is found as it was given.
  out = file("sd wxyzwxyz1 5 plan 0 0 5 0 0 1\nsd wxyzwxyz2 5 plan 0 0 5 0 0 1\n");
  EXPECT_FALSE(has(out, "error")) << out;
  hxint n = 0;
  (void)unitclose(12);
  s.input("in2.hx", "abcdefgh1 wxyzwxyz2 abcdefgh2 abcdefgh wxyzwxyz1\n");
  s.run("", [&] {
    for (const hxint want : {hxint{3}, hxint{5}, hxint{-1}, hxint{-1}, hxint{-1}}) {
      EXPECT_EQ(readsurface(" surface name/number:", n), Status::ok);
      EXPECT_EQ(n, want);
    }
  });
}

TEST_F(Sd, FailedOrDeclinedDefinitionKeepsTheName) {
  file("sd wing 3 sp 0 0 0 1\n");
  const Srfkey key = srfkeyof(3);
  term("sd 3 sp 0 0 0 0\n");             // refused: the radius
  term("sd tail 3 cy 0 0 0 0 0 1 2\nno\n");  // declined
  EXPECT_EQ(srftype(3), stype::sphere);
  EXPECT_EQ(srfparm(3, 4), 1.0);
  EXPECT_EQ(srfkeyof(3), key);
  EXPECT_EQ(word(3, srfword::namestate), 1);
  // A failed definition of a new number leaves it undefined and unnamed.
  term("sd tail 6 sp 0 0 0 -1\n");
  EXPECT_EQ(srftype(6), 0);
  EXPECT_EQ(word(6, srfword::key1), 0);
}

TEST_F(Sd, Composites) {
  file("sd 1 plan 0 0 0 0 0 1\nsd 2 plan 0 0 1 0 0 1\nsd 3 sds 2 1 2 ;\n"
       "sd 4 sp 0 0 0 1\nsd 5 sds 3 4 1 ;\n");
  Srfentry c = srfentryof(3);
  ASSERT_EQ(srfmembercount(c), 2);
  EXPECT_EQ(srfmember(c, 1), 2);
  EXPECT_EQ(srfmember(c, 2), 1);
  // A composite member is expanded; nothing twice.
  c = srfentryof(5);
  ASSERT_EQ(srfmembercount(c), 3);
  EXPECT_EQ(srfmember(c, 1), 2);
  EXPECT_EQ(srfmember(c, 2), 1);
  EXPECT_EQ(srfmember(c, 3), 4);
  const std::string out = term("sd 6 sds 0 99 7 1 ;\n");
  EXPECT_TRUE(has(out, " error - surface number must be positive"));
  EXPECT_TRUE(has(out, " error - surface number too large"));
  EXPECT_EQ(srftype(6), stype::composite);
  c = srfentryof(6);
  EXPECT_EQ(srfmembercount(c), 1);
  srfgrow(8);
  const std::string out2 = term("sd 8 sds 7 ;\n");
  EXPECT_TRUE(has(out2, " warning - non-existent surface      7 referenced in SDS option"));
  EXPECT_TRUE(has(out2, " error - null composite surface"));
}

TEST_F(Sd, Srfload) {
  file("sd 2 sp 0 0 0 4\n");
  srfgrow(3);
  srfsetword(3, srfword::type, stype::mesh);
  Srfentry e;
  hxint n = 2;
  EXPECT_EQ(srfload(n, e), 0);
  EXPECT_EQ(e.type, stype::sphere);
  EXPECT_EQ(e.parm(4), 4.0);
  Srfentry m;
  n = 3;
  EXPECT_EQ(srfload(n, m), 0);
  EXPECT_EQ(m.type, stype::mesh);
  EXPECT_EQ(m.parm(4), 3.0);
  s.run("", [&] {
    n = 1;
    EXPECT_EQ(srfload(n, e), 1);
  });
  EXPECT_TRUE(has(s.out, " error - non-existent surface requested"));
}

TEST_F(Sd, PurgeEmptiesTheTableAndTheNameTree) {
  file("sd wing 1 sp 0 0 0 1\nsd wing 2 sp 0 0 0 2\n");
  EXPECT_EQ(nsurf, 3);
  file("purge\n");
  EXPECT_EQ(nsurf, 0);
  EXPECT_EQ(walen(wa::surf), 0);
  EXPECT_EQ(walen(wa::compsurfname), 0);
  // The name works again afterwards.
  const std::string out = file("sd wing 1 sp 0 0 0 1\nsd wing 2 sp 0 0 0 2\n");
  EXPECT_TRUE(has(out, " Using surface number      3"));
  EXPECT_EQ(surfbyname(srfnamekey("wing")), 3);
}

}  // namespace
