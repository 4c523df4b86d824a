// Point and object input, the display selections, the saved comments and
// the built command text, and the listings of the geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "input/cmdline.h"
#include "input/comments.h"
#include "main/comments.h"
#include "graphics/display/dispsel.h"
#include "main/geomlist.h"
#include "main/pointinput.h"
#include "main/tape.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// The starting values are ones that the tests never expect, so a coordinate or status that was not
// written fails the check and does not pass as 0.
struct Point {
  double x = 9, y = 9, z = 9;
  hxint status = -1;
  std::string text;
};

// Each call reads one line into a new Point, so nothing is carried over from the point before.
// s.out then holds the messages of this line.
Point readpoint(Session& s, const std::string& line) {
  Point p;
  s.run(line + "\n", [&] { readcoord(p.x, p.y, p.z, p.text, p.status); });
  return p;
}

TEST(Pointinput, CoordinateOptionsAndIdentifiers) {
  Session s;
  // Radius 2 at 90 degrees and height 1. The cosine of 90 degrees is not exactly zero in floating
  // point, so x is compared with a tolerance.
  Point p = readpoint(s, "cy 2 90 1");
  EXPECT_EQ(p.status, 0);
  EXPECT_NEAR(p.x, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(p.y, 2.0);
  EXPECT_EQ(p.text, "cy 2 90 1");
  p = readpoint(s, "sp 1 0 90");
  EXPECT_NEAR(p.x, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(p.z, 1.0);
  // 3D curve 3 of three points: 3.0 its last point, 3.2 its second.
  const std::vector<Vec3> pts = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
  hxint pos = 0;
  // An identifier is a curve number, a dot and a point number. Points count from 1, and 0 stands
  // for the last one: 3.0 gives (4, 5, 6) and 3.2 gives (1, 2, 3).
  crvstore(3, pts, pos);
  p = readpoint(s, "pt 3.0");
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.z, 6.0);
  EXPECT_EQ(p.text, "pt 3.0");
  p = readpoint(s, "pt 3.2");
  EXPECT_EQ(p.y, 2.0);
  struct Bad {
    const char* id;
    const char* message;
  } bad[] = {{"3", " error - illegal point identifier"},
             {"4.1", " error - 3D curve number out of range"},
             {"2.1", " error - 3D curve not defined"},
             {"3.4", " error - indexed point does not exist"},
             {"3.x", " error - illegal point identifier"},
             {"9.1.1", " error - surface number out of range"}};
  // Curve 3 is the highest stored, so 4.1 is out of range, while 2.1 is in range but was never
  // made. 3.4 asks for a fourth point of three. An identifier with two dots is looked up as a
  // surface.
  for (const Bad& b : bad) {
    p = readpoint(s, std::string("pt ") + b.id);
    EXPECT_EQ(p.status, 1) << b.id;
    EXPECT_NE(s.out.find(b.message), std::string::npos) << b.id << s.out;
  }
  p = readpoint(s, "xy 1 2 3");
  // Status 3 is kept apart from the 1 of a bad identifier, so a caller can tell the two cases.
  EXPECT_EQ(p.status, 3);
}

TEST(Pointinput, IgesFileTableKeepsWholeBaseNames) {
  Session s;
  hxint st = 0;
  // Both kinds of slash end a directory part, and what follows the last one is the name.
  igesfileadd("/a/b/part.igs", st);
  igesfileadd("a\\b\\part2.igs", st);
  const std::string longname(50, 'n');
  igesfileadd("dir/" + longname, st);
  EXPECT_EQ(st, 0);
  ASSERT_EQ(igesfiles.files.size(), 3u);
  EXPECT_EQ(igesfiles.files[0].name, "part.igs");
  EXPECT_EQ(igesfiles.files[1].name, "part2.igs");
  // The whole base name: two names that agree in their first 40 or 16
  // characters stay two names.
  EXPECT_EQ(igesfiles.files[2].name, longname);
  EXPECT_EQ(igesfileof(0, 1), "part.igs");
  EXPECT_EQ(igesfileof(1, 1), "");
}

TEST(Comments, SavedCommentsWithKeysAndValues) {
  struct Case {
    const char* line;
    hxint kind, key;
    const char* text;
  } cases[] = {{"lc 3 first ramp", 14, 3, "first ramp"},
               {"mt [2*4] steel", 1, 8, "steel"},
               {"np area is [2.5*2]", 2, 0, "area is 5"},
               {"np ratio %half", 2, 0, "ratio 0.5000000"}};
  // The bracketed expressions are worked out before storing: [2*4] becomes the key 8, and [2.5*2]
  // becomes the text "5" without decimals. The kind "np" takes no number, so its key is 0 and all
  // the words go into the text.
  for (const Case& c : cases) {
    Session s;
    s.run(std::string("para half 0.5 ;\ncomment ") + c.line + "\n", [] {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      // The parameter has to be set before the comment is read, because "%half" is replaced by its
      // value at that time.
      paramcmd();
      ASSERT_EQ(readword(" control>", w), Status::ok);
      commentcmd();
    });
    // One line in every round shows that a new Session starts with an empty comment store.
    ASSERT_EQ(commentstore.line.size(), 1u) << c.line << s.out;
    const Commentline& l = commentstore.line[0];
    EXPECT_EQ(l.key1, c.kind) << c.line;
    EXPECT_EQ(l.key2, c.key) << c.line;
    // The text as the store's readers see it, from its third column.
    EXPECT_EQ(trimmed(l.text.data() + 2, 78), c.text) << c.line;
  }
  Session s;
  s.run("comment zz text\n", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    commentcmd();
  });
  EXPECT_NE(s.out.find(" error - zz       - illegal saved comment type"), std::string::npos) << s.out;
  EXPECT_TRUE(commentstore.line.empty());
}

// Surfaces of the table with their type and display word.
void surfaces(std::initializer_list<std::pair<hxint, hxint>> types) {
  srfgrow(static_cast<hxint>(types.size()));
  hxint n = 0;
  for (const auto& [t, shown] : types) {
    ++n;
    srfsetword(n, srfword::type, t);
    srfsetword(n, srfword::display, shown);
  }
}

TEST(Comments, CosurfQueuesTheCompositeOfTheActiveSurfaces) {
  Session s;
  // Surface 3 is displayed but is of type 10, and surface 4 is not displayed. Both are left out,
  // so the queued text names 1 and 2.
  surfaces({{5, 1}, {9, 1}, {10, 1}, {5, 0}});
  s.run("", [] { cosurfcmd(4); });
  ASSERT_EQ(cmdline.queued.size(), 1u);
  EXPECT_EQ(cmdline.queued[0], "sd 4 sds 1 2 ; ");
  // The queue is global. Without this the first command would still be there and count towards the
  // size checked below.
  input::cmdline.queued.clear();
  // Thirty active surfaces: the line breaks once it reaches 60.
  srfgrow(30);
  for (hxint k = 1; k <= 30; ++k) {
    srfsetword(k, srfword::type, 5);
    srfsetword(k, srfword::display, 1);
  }
  s.run("", [] { cosurfcmd(31); });
  ASSERT_GE(cmdline.queued.size(), 2u);
  // Only the end of the last piece is tested, as the list must be closed once, after all the
  // numbers.
  EXPECT_EQ(cmdline.queued.back().substr(cmdline.queued.back().size() - 2), "; ");
  input::cmdline.queued.clear();
}

// "cpcds": each listed curve, moved by the one transformation, joined to the
// current curve; the current curve itself in the list ends it there.
TEST(Comments, CpcdsCopiesListedCurvesUntilOneIsRefused) {
  Session s;
  curves3dreset();
  // Curve 4 is current and empty. Curve 2 is copied with x moved by 10; then 4 names itself and is
  // refused, so curve 1 is never reached and two points remain.
  const std::string out = hxtest::runwords(
      s, "curd 1\nlp3 0 0 0 1 0 0 ; ;\ncurd 2\nlp3 0 1 0 0 2 0 ; ;\ncurd 4\n"
         "cpcds 2 4 1 ; mx 10 ;\n");
  EXPECT_NE(out.find(" error - present curve can not be interpolated"), std::string::npos) << out;
  ASSERT_EQ(crv3dnpts(4), 2);  // curve 2 only
  EXPECT_EQ(crv3dpoint(4, 1).x, 10.0);
  EXPECT_EQ(crv3dpoint(4, 2).y, 2.0);
  // The curves are global and would otherwise be seen by later tests.
  curves3dreset();
}

TEST(Geomlist, ActiveSurfacesInLinesOfEight) {
  Session s;
  srfgrow(10);
  for (hxint k = 1; k <= 10; ++k) {
    // Surface 5 is of type 10 and is not listed. That leaves nine numbers: eight fill the first
    // line and 10 goes to the second.
    srfsetword(k, srfword::type, k == 5 ? 10 : 9);
    srfsetword(k, srfword::display, 1);
  }
  s.run("lasd\n", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    // The command is found by its word in the table and run from there, so the test covers the
    // table entry as well as the listing.
    for (const Gcmd& c : geomlisttable())
      if (wordis(w, c.word)) {
        Gctx g{w};
        (void)c.run(g);
      }
  });
  EXPECT_EQ(s.out,
            " control> List Of Active Defined Surfaces\n"
            "       1     2     3     4     6     7     8     9\n"
            "      10\n");
}

TEST(Geomlist, SurfaceTypesAndBlockBoundaries) {
  Session s;
  // None is displayed, yet 1 and 3 are listed: this listing goes by type and not by the display
  // word. Type 0 marks an unused number, so surface 2 is skipped.
  surfaces({{9, 0}, {0, 0}, {8, 0}});
  s.run("", [] {
    listsurfaces();
    listbbmasters();
  });
  EXPECT_EQ(s.out.find("number      2"), std::string::npos);
  EXPECT_NE(s.out.find(" surface number      1 is a planar            surface\n"
                       "    offset by ( 0.00000E+00, 0.00000E+00, 0.00000E+00)\n"
                       "    direction vector ( 0.00000E+00, 0.00000E+00, 0.00000E+00)\n"),
            std::string::npos)
      << s.out;
  EXPECT_NE(s.out.find(" surface number      3 is an unknown          surface\n There"),
            std::string::npos)
      << s.out;
  EXPECT_NE(s.out.find(" There are no block boundary interfaces"), std::string::npos);
}

TEST(Dispsel, MaterialsAndOffsets) {
  Session s;
  setmaxmatno(3);
  // The room must exist before the display words are written to it.
  matroom(3);
  wacommit();
  for (hxint m = 1; m <= 3; ++m) setmatint(m, Matint::display, 1);
  // "dms" shows just the listed materials, so 1 is switched off although it was not named. "rms"
  // below switches off only what it lists.
  s.run("2 ;\n", [] { showmats(Wordview("dms     ", 8)); });
  EXPECT_EQ(matint(1, Matint::display), 0);
  EXPECT_EQ(matint(2, Matint::display), 1);
  s.run("2 ;\n", [] { showmats(Wordview("rms     ", 8)); });
  EXPECT_EQ(matint(2, Matint::display), 0);
  // One vector, then lists of materials up to an empty list. List n moves by n times the vector:
  // material 1 by 1 * (1, 0, 0), materials 2 and 3 by 2 * (1, 0, 0).
  s.run("1 0 0 1 ; 2 3 ; ;\n", [] { matoffsets(); });
  EXPECT_EQ(matreal(1, Matreal::explodex), 1.0);
  EXPECT_EQ(matreal(2, Matreal::explodex), 2.0);
  EXPECT_EQ(matreal(3, Matreal::explodex), 2.0);
  s.run("7 ;\n", [] { showmats(Wordview("ams     ", 8)); });
  EXPECT_NE(s.out.find(" error - material number        7 is out of range"), std::string::npos);
}

}  // namespace
