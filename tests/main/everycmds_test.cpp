// The picture settings, the annotations, the text commands and the
// geometry calculator of every phase: what each stores, its messages, and
// the handled flags of the interpreter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/deckdata.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/preview.h"
#include "graphics/devices/psfile.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"
#include "input/cmdline.h"
#include "input/params.h"
#include "input/picstate.h"
#include "main/calccmds.h"
#include "main/globalcmds.h"
#include "main/textcmds.h"
#include "tests/main/everyrun.h"
#include "tests/support/session.h"

namespace everycmdstest {

using namespace hx;
using hxtest::Session;

// s.out holds the output of the latest command and not of the whole session, as the two echo
// checks below show. A message must therefore be looked for before the next call.
Handled one(Session& s, const std::string& text) { return hxtest::everyone(s, text); }

// The picture state is global and is not tied to a Session, so a test that checks stored values
// calls this first. The parm settings and the parameters are not reset here.
void fresh() {
  grafparreset();
  picoutreset();
  previewreset();
  viewstatereset();
  input::picstate = Picstate{};
  input::titles = Titles{};
}

TEST(Picsettings, TitleAndCaption) {
  Session s;
  fresh();
  // With no caption given yet, the title also serves as the picture title, hence piclen is 8, the
  // length of "Case One".
  EXPECT_EQ(one(s, "title Case One"), Handled::taken);
  EXPECT_EQ(std::string(titles.output, 8), "Case One");
  EXPECT_EQ(titles.piclen, 8);
  EXPECT_EQ(one(s, "caption cap Other caption"), Handled::redraw);
  // The rest of the line as typed, after the blank that ends "cap".
  EXPECT_EQ(std::string(titles.picture, 14), "Other caption ");
  // The length leaves out the padding: 13 characters, although the comparison above also covers
  // the blank after them.
  EXPECT_EQ(titles.piclen, 13);
  // Once a caption has its own text, a new title no longer changes the picture title.
  EXPECT_EQ(one(s, "titl Case Two"), Handled::taken);
  EXPECT_EQ(std::string(titles.picture, 14), "Other caption ");
  // Blanks beyond that one are the text's own.
  EXPECT_EQ(one(s, "caption cap   Indented"), Handled::redraw);
  // Three blanks were typed. The first ends "cap" and the other two are kept, so the length is 2 +
  // 8 = 10.
  EXPECT_EQ(std::string(titles.picture, 11), "  Indented ");
  EXPECT_EQ(titles.piclen, 10);
  // The refresh bit is added once.
  setrefresh(2);
  // The caption's bit is 2. Starting from 2 the word stays 2, where a plain addition would make 4;
  // starting from 1 it becomes 3.
  EXPECT_EQ(one(s, "caption on"), Handled::redraw);
  EXPECT_EQ(picstate.refresh, 2);
  setrefresh(1);
  EXPECT_EQ(one(s, "caption off"), Handled::redraw);
  EXPECT_EQ(picstate.refresh, 3);
  EXPECT_EQ(grafpar.captionsw, 0);
  // A refused option still answers redraw. The handled flag therefore does not tell success from
  // failure, and the message has to be checked as well.
  EXPECT_EQ(one(s, "caption xyz"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - illegal caption option"), std::string::npos);
}

TEST(Picsettings, SwitchesAndTheirRefusals) {
  Session s;
  fresh();
  EXPECT_EQ(one(s, "grid on"), Handled::redraw);
  EXPECT_EQ(grafpar.grid, 1);
  EXPECT_EQ(one(s, "grid maybe"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - illegal grid option"), std::string::npos);
  setrefresh(0);
  EXPECT_EQ(one(s, "triad off"), Handled::redraw);
  EXPECT_EQ(grafpar.triad, 0);
  EXPECT_EQ(picstate.refresh, 1);
  EXPECT_EQ(one(s, "rindex off"), Handled::redraw);
  EXPECT_EQ(grafpar.rindex, 0);
  // The switch is stored before the scale is read. The refused 7 leaves ibzone on with the scale
  // still at 1.0, and the answer is taken instead of redraw.
  EXPECT_EQ(one(s, "ibzone on 7"), Handled::taken);
  EXPECT_NE(s.out.find(" error - should be ge.1.and.le.5"), std::string::npos);
  EXPECT_EQ(grafpar.ibzone, 1);
  EXPECT_EQ(grafpar.ibscale, 1.0);
  EXPECT_EQ(one(s, "ibzone on 2.5"), Handled::redraw);
  EXPECT_EQ(grafpar.ibscale, 2.5);
  EXPECT_EQ(one(s, "backplan off"), Handled::redraw);
  // The sense is the reverse of the triad switch: after "off" this word holds 1.
  EXPECT_EQ(grafpar.backplane, 1);
  EXPECT_EQ(one(s, "backplan x"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - illegal pack plane removal option"), std::string::npos);
  EXPECT_EQ(one(s, "zclip 1.0 -3"), Handled::redraw);
  EXPECT_EQ(depthset.cut, 1.5);
  EXPECT_EQ(depthset.sliceoff, 0.0);
  // The answer is taken and not redraw, for a valid option as well as for a refused one.
  EXPECT_EQ(one(s, "autodraw off"), Handled::taken);
  EXPECT_EQ(grafpar.autodraw, 0);
  EXPECT_EQ(one(s, "autodraw x"), Handled::taken);
  EXPECT_NE(s.out.find(" error - illegal option"), std::string::npos);
}

TEST(Picsettings, SliceStoresTogether) {
  Session s;
  fresh();
  // The plane is normalised by the length of its normal. For 0 0 2 4 the length is 2, so the
  // normal becomes 0 0 1 and the constant 4 / 2 = 2.
  EXPECT_EQ(one(s, "slice 0 0 2 4"), Handled::redraw);
  EXPECT_EQ(grafpar.slice[2], 1.0);
  EXPECT_EQ(grafpar.slice[3], 2.0);
  EXPECT_EQ(grafpar.sliceon, 1);
  // A zero normal has no length to divide by, so the constant is stored as typed, 5.
  EXPECT_EQ(one(s, "slice 0 0 0 5"), Handled::redraw);
  EXPECT_EQ(grafpar.slice[3], 5.0);
  EXPECT_EQ(one(s, "slice off"), Handled::redraw);
  EXPECT_EQ(grafpar.sliceon, 0);
  // Two coefficients and the end of the input: nothing stored.
  Session t;
  (void)one(t, "slice 3 4");
  // The coefficients go in together after all four are read. If they were stored one at a time,
  // the 3 would show up here.
  EXPECT_EQ(grafpar.slice[0], 0.0);
  EXPECT_EQ(grafpar.sliceon, 0);
  EXPECT_EQ(one(s, "slice sideways"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - illegal slicing option"), std::string::npos);
}

TEST(Picsettings, PlotEpsfAndGset) {
  Session s;
  fresh();
  EXPECT_EQ(one(s, "nopl"), Handled::taken);
  EXPECT_EQ(parmget(parm::noplot), 1);
  // "plot" is refused silently without the interface.
  EXPECT_EQ(one(s, "plot"), Handled::redraw);
  EXPECT_EQ(parmget(parm::noplot), 1);
  // The resolution is not kept as typed: 1000 is stored as 512. The semicolon ends the list of
  // options.
  EXPECT_EQ(one(s, "epsf on xyres 1000 lsb ;"), Handled::taken);
  EXPECT_EQ(psfile.epsf, -1);
  EXPECT_EQ(prevsettings.res, 512);
  EXPECT_EQ(prevsettings.byteorder, 1);
  // Options take effect one by one, so "msb" is already stored when "blah" is refused.
  EXPECT_EQ(one(s, "epsf msb blah"), Handled::taken);
  EXPECT_EQ(prevsettings.byteorder, 2);
  EXPECT_NE(s.out.find(" error - illegal option"), std::string::npos);
  // A size of 0 turns the box off, but its limits are still written.
  EXPECT_EQ(one(s, "gset 1 2 0"), Handled::taken);
  EXPECT_EQ(grafpar.gsetsw, 0);
  EXPECT_EQ(grafpar.gsetbox[0], 1.0);
  // The box is a centre and a full width: with 4 about (1, 2) the half width is 2, so the upper x
  // is 1 + 2 = 3 and the lower y is 2 - 2 = 0.
  EXPECT_EQ(one(s, "gset 1 2 4"), Handled::taken);
  EXPECT_EQ(grafpar.gsetsw, 1);
  EXPECT_EQ(grafpar.gsetbox[1], 3.0);
  EXPECT_EQ(grafpar.gsetbox[2], 0.0);
}

TEST(Annotations, DefineShowAndHide) {
  Session s;
  fresh();
  EXPECT_EQ(one(s, "ad 3 cap Case 2"), Handled::redraw);
  // Annotation n is stored at index n - 1, so number 3 is annotab[2].
  EXPECT_EQ(annotab[2].kind, 6);
  EXPECT_EQ(std::string(annotab[2].text, 7), "Case 2 ");
  EXPECT_EQ(annotab[2].state, 1);
  // With no text after "cap" the entry gets state 1 but its kind stays 0, which counts as
  // undefined: "dad 5" is refused next.
  EXPECT_EQ(one(s, "ad 5 cap"), Handled::redraw);
  EXPECT_EQ(annotab[4].kind, 0);
  EXPECT_EQ(annotab[4].state, 1);
  EXPECT_EQ(one(s, "dad 5"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - annotation number        5 not defined"), std::string::npos);
  EXPECT_EQ(one(s, "ad 101"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - annotation number can not exceed      100"), std::string::npos);
  EXPECT_EQ(one(s, "ad 0"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - annotation number must be positive"), std::string::npos);
  EXPECT_EQ(one(s, "ad 4 arrow 0.1 0.2"), Handled::redraw);
  EXPECT_EQ(annotab[3].kind, -2);
  // Two numbers were typed, and the second of them is found in the fourth slot.
  EXPECT_EQ(annotab[3].p[3], 0.2);
  EXPECT_EQ(one(s, "ad 6 circle 0.3"), Handled::redraw);
  EXPECT_EQ(annotab[5].kind, -3);
  EXPECT_EQ(one(s, "ad 7 dline 1 1"), Handled::redraw);
  EXPECT_EQ(annotab[6].kind, -5);
  EXPECT_EQ(one(s, "ad 8 mark"), Handled::redraw);
  EXPECT_EQ(annotab[7].kind, -1);
  EXPECT_EQ(one(s, "ad 9 square"), Handled::redraw);
  EXPECT_NE(s.out.find(" error - square   an illegal annotation option"), std::string::npos);
  // "pad" at the control prompt reads typed coordinates.
  EXPECT_EQ(one(s, "pad 3 0.25 0.75"), Handled::redraw);
  EXPECT_EQ(annotab[2].p[0], 0.25);
  EXPECT_EQ(annotab[2].p[1], 0.75);
  // "dad" shows the one annotation and hides the others, so number 4 goes to 0. "aad" below adds
  // number 4 without hiding number 3.
  EXPECT_EQ(one(s, "dad 3"), Handled::redraw);
  EXPECT_EQ(annotab[3].state, 0);
  EXPECT_EQ(annotab[2].state, 1);
  EXPECT_EQ(one(s, "aad 4"), Handled::redraw);
  EXPECT_EQ(annotab[3].state, 1);
  EXPECT_EQ(one(s, "rad 77"), Handled::redraw);
  EXPECT_EQ(one(s, "raad"), Handled::redraw);
  EXPECT_EQ(annotab[2].state, 0);
  // Showing all sets only the defined annotations. Number 5 had state 1 before, but its kind is 0.
  EXPECT_EQ(one(s, "daad"), Handled::redraw);
  EXPECT_EQ(annotab[2].state, 1);
  EXPECT_EQ(annotab[4].state, 0);  // undefined stays hidden
  // The 0 in the list does not end it, as number 8 after it is still shown. Number 4 is not listed
  // and is hidden.
  EXPECT_EQ(one(s, "dads 3 0 8 ;"), Handled::redraw);
  EXPECT_EQ(annotab[2].state, 1);
  EXPECT_EQ(annotab[7].state, 1);
  EXPECT_EQ(annotab[3].state, 0);
}

// The picked position of "pad" goes into the line after the read
// position, and the reading goes on after it.
TEST(Annotations, LineInsertForTheJournal) {
  Session s;
  s.run("pad 3 rest\n", [] {
    // The two reads come first because the insertion goes in at the read position, here just after
    // "pad 3". The 19 inserted characters make 24 with those 5, and " rest" brings the raw line to
    // 29.
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    double r = 0;
    hxint n = 0;
    ASSERT_EQ(readreal(" n:", r, n), Status::ok);
    lineinsert("  0.10000   0.20000");
    EXPECT_EQ(std::string(cmdline.line, 24), "pad 3  0.10000   0.20000");
    EXPECT_EQ(std::string(cmdline.rawline, 29), "pad 3  0.10000   0.20000 rest");
    // The inserted numbers are not read back as input: the next word is the one typed after them.
    ASSERT_EQ(readword(" w:", w), Status::ok);
    EXPECT_TRUE(wordis(w, "rest"));
  });
}

TEST(Textcmds, EchoAndVerbatim) {
  Session s;
  EXPECT_EQ(one(s, "echo Hello  World"), Handled::taken);
  EXPECT_EQ(s.out, " control>Hello  World\n");
  // With nothing to show, not even a line end is written, so the output is the prompt alone.
  EXPECT_EQ(one(s, "echo"), Handled::taken);
  EXPECT_EQ(s.out, " control>");
  // From a file, where lines are 256 characters: the first 80 are shown.
  Session f;
  f.input("cmds", "becho " + std::string(90, 'x') + "\n");
  f.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_EQ(globalcmds(w).handled, Handled::taken);
  });
  EXPECT_EQ(f.out, std::string(80, 'x') + "\n");
  // Names are padded to 16 characters and kinds to 8. The kind decides how the value is written
  // below: 3.0 as an integer gives "3".
  paramset("np              ", 3.0, 3, "integer ");
  paramset("half            ", 2.5, 2, "real    ");
  Session& t = s;
  // The rest of the opening line is dropped and the end word is accepted in capitals, so two lines
  // are stored. The flag must be off afterwards, or later commands would be taken as text.
  t.run("verbatim ignored text\n*KEYWORD Mixed Case\nn=%np,m=%half \\{x\\}\\q\nENDVERBATIM\n", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_EQ(globalcmds(w).handled, Handled::taken);
    EXPECT_FALSE(cmdline.verbatim);
  });
  const std::vector<std::string> lines = verbatimlines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "*KEYWORD Mixed Case");
  // Parameters are replaced in place and an escaped brace loses its backslash. "\q" is no known
  // escape and keeps both characters.
  EXPECT_EQ(lines[1], "n=3,m=2.5 {x}\\q");
  EXPECT_EQ(verbline("%np"), "3");
}

TEST(Calculator, ResultsInTheSettings) {
  Session s;
  EXPECT_EQ(one(s, "distance 1 1 1 1 1 1"), Handled::taken);
  EXPECT_EQ(parmgetr(parm::distance), 0.0);
  one(s, "distance 0 0 0 3 4 0");
  EXPECT_EQ(parmgetr(parm::distance), 5.0);
  // The corner is the second point. From the origin the two sides point to +x and -x, which makes
  // 180 degrees.
  one(s, "subang 1 0 0 0 0 0 -1 0 0");
  EXPECT_EQ(parmgetr(parm::subang), 180.0);
  // A marker value: the next command has two equal points, so one side has no length. The 7 must
  // survive, since a failed measurement stores nothing.
  parmsetr(parm::subang, 7.0);
  one(s, "subang 1 0 0 1 0 0 2 0 0");
  EXPECT_NE(s.out.find(" warning - cannot measure angle"), std::string::npos);
  EXPECT_EQ(parmgetr(parm::subang), 7.0);
  one(s, "inprod 1 0 0 0 1 0");
  EXPECT_EQ(parmgetr(parm::inprod), 0.0);
  one(s, "crprod 1 0 0 0 1 0");
  EXPECT_EQ(parmgetr(parm::zcrprod), 1.0);
  // The same check for parallel vectors: the 9 stays, where storing the zero product would
  // overwrite it.
  parmsetr(parm::xcrprod, 9.0);
  one(s, "crprod 1 0 0 2 0 0");
  EXPECT_EQ(parmgetr(parm::xcrprod), 9.0);
  // No corners are typed, so the error shows that the type is tested before any point is needed.
  one(s, "tricent 3");
  EXPECT_NE(s.out.find(" error - illegal type of triangle center"), std::string::npos);
  one(s, "tricent 2 0 0 0 1 1 1 2 2 2");
  EXPECT_NE(s.out.find(" warning - center cannot be calculated for the triangle"), std::string::npos);
  // An obtuse corner is the answer whatever the order of the corners.
  one(s, "tricent 2 -1 0 0 0.8660254037844386 0.5 0 0 0 0");
  EXPECT_NEAR(parmgetr(parm::xprj), 0.0, 1e-15);
  EXPECT_NEAR(parmgetr(parm::yprj), 0.0, 1e-15);
  const double h = std::sqrt(3.0) / 2;
  // An equilateral triangle of side 2, whose centre lies at x = 1. to_string writes six decimals,
  // which is why the tolerance is wider than in the other checks.
  one(s, "tricent 1 0 0 0 2 0 0 1 " + std::to_string(2 * h) + " 0");
  EXPECT_NEAR(parmgetr(parm::xprj), 1.0, 1e-6);
  EXPECT_NE(s.out.find(" The Coordinates of the Center of the Triangle are:"), std::string::npos);
  // Three points of the unit circle, taken counter-clockwise, so the normal is +z. The radius goes
  // into the same setting as the result of "distance" and overwrites it.
  one(s, "circent 1 0 0 0 1 0 -1 0 0");
  EXPECT_NEAR(parmgetr(parm::distance), 1.0, 1e-14);
  EXPECT_NEAR(parmgetr(parm::znrm), 1.0, 1e-14);
  one(s, "circent 0 0 0 1 1 1 2 2 2");
  EXPECT_NE(s.out.find(" error - points are co-linear"), std::string::npos);
  one(s, "sp4pt 1 0 0 -1 0 0 0 1 0 0 0 1");
  EXPECT_NEAR(parmgetr(parm::xnrm), 0.0, 1e-14);
  EXPECT_NEAR(parmgetr(parm::distance), 1.0, 1e-14);
  // Through the origin: (0,0,0), (2,0,0), (0,2,0), (0,0,2) has centre (1,1,1).
  one(s, "sp4pt 0 0 0 2 0 0 0 2 0 0 0 2");
  EXPECT_NEAR(parmgetr(parm::xnrm), 1.0, 1e-14);
  EXPECT_NEAR(parmgetr(parm::distance), std::sqrt(3.0), 1e-14);
  // All four points lie on one circle in the plane z = 0, so they fix no single sphere.
  one(s, "sp4pt 1 0 0 0 1 0 -1 0 0 0 -1 0");
  EXPECT_NE(s.out.find(" warning - points are co-linear or co-planar"), std::string::npos);
  one(s, "pptcd 0");
  EXPECT_NE(s.out.find(" error - curve number        0 is not defined"), std::string::npos);
  one(s, "bulc 0");
  EXPECT_NE(s.out.find(" error - 3D curve number must be positive"), std::string::npos);
}

TEST(Calculator, SphereOfTheDifferences) {
  const double p[4][3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
  double c[3], r = 0;
  // Taking the first point from the others leaves 4x = 4, 4y = 4 and 4z = 4, so the centre is (1,
  // 1, 1) and the radius the square root of 3.
  ASSERT_TRUE(sphere4(p, c, r));
  EXPECT_NEAR(c[0], 1.0, 1e-15);
  EXPECT_NEAR(r, std::sqrt(3.0), 1e-15);
  // Four coplanar points not on one circle: refused.
  const double q[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 3, 0}};
  EXPECT_FALSE(sphere4(q, c, r));
}

}  // namespace everycmdstest
