// The output primitives of the pictures and the PostScript picture file:
// clipping, the colour maps, the viewports, the family files, the
// annotations, the frame option; the paths, texts and lines of the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "input/cmdline.h"
#include "input/picstate.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// One segment as the polyline hook receives it, so the coordinates are already clipped and mapped
// through the current viewport.
struct Seg {
  double x1, y1, x2, y2;
};
// Both records live at file scope because the hooks are free functions that cannot see the
// fixture. They outlast a test, so SetUp has to empty them.
std::vector<Seg> segs;
std::vector<hxint> pens;

// A failed ASSERT_EQ returns from this function alone, which keeps the reads of x[1] and y[1] off
// shorter arrays; the test itself runs on.
void polyline(const double* x, const double* y, hxint n) {
  ASSERT_EQ(n, 2);
  segs.push_back({x[0], y[0], x[1], y[1]});
}
void penindex(hxint n) { pens.push_back(n); }

struct Pictures : ::testing::Test {
  // The tests write to global state, so each one starts from default-built objects. The viewport
  // is the unit square, which makes the recorded coordinates equal to the window units passed in.
  void SetUp() override {
    graphics::picout = Picout{};
    graphics::psfile = Psfile{};
    graphics::vptab = Vptab{};
    input::picstate = Picstate{};
    for (Annotation& a : graphics::annotab) a = Annotation{};
    // Entry 5 must not be "nogui" here, as that value keeps pen calls from reaching the hook.
    core::runmode.names.put(5, "");
    Xpicture x;
    x.displayopen = [] { return true; };
    x.polyline = polyline;
    x.penindex = penindex;
    setxpicture(x);
    vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
    segs.clear();
    pens.clear();
  }
  // The hooks are global too; an empty Xpicture stops later tests from calling these recorders.
  void TearDown() override { setxpicture(Xpicture{}); }
};

TEST_F(Pictures, SegmentsAreClippedToTheWindowSquare) {
  drawseg(0.5, 0.5, 1.2, 0.5);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_DOUBLE_EQ(segs[0].x2, 0.995);
  EXPECT_DOUBLE_EQ(segs[0].y2, 0.5);
  segs.clear();
  drawseg(0.995, 0.2, 0.995, 0.8);  // on the edge: kept whole
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_DOUBLE_EQ(segs[0].y1, 0.2);
  EXPECT_DOUBLE_EQ(segs[0].y2, 0.8);
  segs.clear();
  drawseg(0.996, 0.2, 0.996, 0.8);
  drawseg(1.0, 0.993, 0.993, 1.0);  // cut at x = 0.995, then both y above
  EXPECT_TRUE(segs.empty());
  // A viewport maps window units to its pixels.
  vpdefine(10.0, 110.0, 20.0, 70.0, 1, 9);
  // The viewport is 100 by 50 pixels, so the start maps to 10 + 0.5 * 100 = 60 and 20 + 0.5 * 50 =
  // 45. The other end lies past the 0.995 edge and is cut.
  drawline(0.5, 0.5, 1.0, 1.0);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_DOUBLE_EQ(segs[0].x1, 60.0);
  EXPECT_DOUBLE_EQ(segs[0].y1, 45.0);
}

TEST_F(Pictures, ClipWithDepth) {
  // The six coordinates are changed in place. Cutting x from 2 to 1 halves the segment, so z2 must
  // follow from 4 to 2.
  double x1 = 0.0, y1 = 0.5, z1 = 0.0, x2 = 2.0, y2 = 0.5, z2 = 4.0;
  hxint out = -1;
  clipseg3(x1, y1, z1, x2, y2, z2, 0.0, 1.0, 0.0, 1.0, out);
  EXPECT_EQ(out, 0);
  EXPECT_DOUBLE_EQ(x2, 1.0);
  EXPECT_DOUBLE_EQ(z2, 2.0);
  // Both ends lie beyond 1 in x and y: out becomes 1, and the first coordinate keeps its value.
  double a = 2.0, b = 2.0, c = 1.0, d = 3.0, e = 3.0, f = 1.0;
  clipseg3(a, b, c, d, e, f, 0.0, 1.0, 0.0, 1.0, out);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(a, 2.0);
}

TEST_F(Pictures, PenColoursThroughTheColourMaps) {
  graphics::picout.cblind = 1;
  // With cblind set, colours 4, 6 and 1 reach the hook as 8, and 8 as 1.
  for (hxint n : {4, 6, 1, 8, 9}) pencolor(n);
  EXPECT_EQ(pens, (std::vector<hxint>{8, 8, 8, 1}));  // 9 sets no colour
  EXPECT_EQ(picout.pencolour, 9);
  pens.clear();
  graphics::picout.cblind = 0;
  graphics::picout.bgswap = 1;
  pencolor(1);
  pencolor(3);
  EXPECT_EQ(pens, (std::vector<hxint>{8, 3}));
  pens.clear();
  // The hook is cut off, yet the colour asked for is still stored in pencolour.
  core::runmode.names.put(5, "nogui");
  pencolor(2);
  EXPECT_TRUE(pens.empty());
  EXPECT_EQ(picout.pencolour, 2);
}

TEST_F(Pictures, ViewportsItemColoursAndTheFrameOption) {
  // Viewport 5 is refused and 2 is accepted, but both calls return 0 here, so vptab.current is
  // what tells them apart.
  EXPECT_EQ(vpselect(5), 0);
  EXPECT_EQ(vptab.current, 1);
  EXPECT_EQ(vpselect(2), 0);  // no window layer registered
  EXPECT_EQ(vptab.current, 2);
  const hxint want[6] = {3, 4, 2, 5, 6, 1};
  for (hxint n = 1; n <= 6; ++n) EXPECT_EQ(itemcolor(n), want[n - 1]);
  // Item 7 is outside the table of six: the call has no effect, and its colour reads back as 0.
  setitemcolor(7, 2);
  setitemcolor(2, 7);
  EXPECT_EQ(itemcolor(2), 7);
  EXPECT_EQ(itemcolor(7), 0);
  // The result is read by its width of 8, not up to a terminating zero.
  char text[8];
  frameopt("nofr    ", text);
  EXPECT_EQ(trimmed(text, 8), "good");
  EXPECT_EQ(picout.frameflag, -1);
  // The flag is already -1 from "nofr", so this shows that a bad word leaves the earlier setting
  // alone.
  frameopt("framewor", text);
  EXPECT_EQ(trimmed(text, 8), "bad");
  EXPECT_EQ(picout.frameflag, -1);
  frameopt("frame   ", text);
  EXPECT_EQ(picout.frameflag, 0);
}

TEST_F(Pictures, AnnotationShapes) {
  // Overwrites the first annotation, anchored at (0.5, 0.5), draws the labels and returns the
  // number of segments. It clears segs first, so afterwards segs holds the last shape alone.
  auto shape = [&](hxint kind, double p3, double p4) {
    segs.clear();
    graphics::annotab[0] = Annotation{1, kind, {0.5, 0.5, p3, p4}, {}};
    piclabels();
    return segs.size();
  };
  EXPECT_EQ(shape(-3, 0.001, 0.0), 10u);
  EXPECT_EQ(shape(-3, 0.1, 0.0), 63u);
  EXPECT_EQ(shape(-5, 0.02, 0.0), 3u);
  // For this kind p3 and p4 are offsets from the anchor: the end is (0.5 + 0.3, 0.5 + 0.4) = (0.8,
  // 0.9).
  EXPECT_EQ(shape(-5, 0.3, 0.4), 25u);
  // The last dash ends at the end point.
  EXPECT_NEAR(segs.back().x2, 0.8, 1e-12);
  EXPECT_NEAR(segs.back().y2, 0.9, 1e-12);
  EXPECT_EQ(shape(-2, 0.2, 0.0), 3u);
  EXPECT_EQ(shape(-2, 0.0, 0.0), 0u);
  EXPECT_EQ(shape(-1, 0.0, 0.0), 2u);
  EXPECT_EQ(shape(-4, 0.1, 0.1), 1u);
  graphics::annotab[0].state = 0;
  EXPECT_EQ(shape(-4, 0.1, 0.1), 1u);  // shape() shows it again
}

struct Psfiles : Pictures {
  hxtest::Tempdir dir{"hxps"};
  std::string family() const { return dir.path("pict"); }
  // The family name is a field of 80 characters with its length kept apart, so both have to be set
  // together.
  void name(const std::string& f) {
    putfield(graphics::picout.psfamname, 80, f);
    graphics::picout.psfamlen = static_cast<hxint>(f.size());
  }
  // A file that cannot be opened gives an empty list, so check the size before indexing.
  std::vector<std::string> lines(const std::string& path) const {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
};

TEST_F(Psfiles, EachPictureTakesTheNextFreeFileOfTheFamily) {
  hxtest::writefile(family() + "001", "keep");
  hxtest::writefile(family() + "002", "keep");
  name(family());
  picopen();
  EXPECT_TRUE(psisopen());
  EXPECT_EQ(trimmed(picout.psfilename, 80), family() + "003");
  drawseg(0.0, 0.0, 1.0, 1.0);
  picclose();
  EXPECT_FALSE(psisopen());
  EXPECT_EQ(hxtest::readfile(family() + "001"), "keep");
  const std::vector<std::string> l = lines(family() + "003");
  ASSERT_GT(l.size(), 10u);
  EXPECT_EQ(l[0], "%!PS-Adobe-2.0 EPSF-2.0");
  EXPECT_EQ(l[3], "%%BoundingBox:     18   108   594   684");
  EXPECT_EQ(l[l.size() - 5], "stroke");
  EXPECT_EQ(l[l.size() - 4], "showpage");
  EXPECT_EQ(l.back(), "%%EOF");
  bool path = false;
  // The clip square runs from 0.005 to 0.995 and the box is 576 points wide from (18, 108). So x
  // goes from 18 + 2.88 = 20.88 to 18 + 573.12 = 591.12, and y from 110.88 to 681.12.
  for (std::size_t k = 0; k + 1 < l.size(); ++k)
    if (l[k] == "   20.88   110.88 m" && l[k + 1] == "  591.12   681.12 l") path = true;
  EXPECT_TRUE(path);
  // A shaded picture writes no file of its own here.
  Picstate shaded;
  shaded.pictkind = 6;
  input::picstate = shaded;
  picopen();
  EXPECT_FALSE(psisopen());
}

TEST_F(Psfiles, AFamilyHoldsAtMost999Files) {
  name(family());
  // The next number to try is 999, which is taken, so the family has no free file left.
  graphics::picout.psfamseq = 998;
  hxtest::writefile(family() + "999", "keep");
  int status = 0;
  setguiflag(0);  // messages to the terminal output only
  const std::vector<std::string> out = hxtest::capturestdout(
      [] {
        // The flush belongs inside the captured call, so that the message comes out while stdout
        // is still being captured.
        picopen();
        (void)unitflush(termout);
      },
      status);
  // SetUp does not reset this flag, so it is put back here for the tests that follow.
  setguiflag(1);
  EXPECT_FALSE(psisopen());
  EXPECT_EQ(trimmed(picout.psfamname, 80), "none");
  std::string all;
  for (const std::string& s : out) all += s + "\n";
  EXPECT_NE(all.find("cannot open a postrcript file in family"), std::string::npos);
  EXPECT_EQ(hxtest::readfile(family() + "999"), "keep");
}

TEST_F(Psfiles, PathsAreStrokedInPiecesAndTextsBreakThem) {
  name(family());
  picopen();
  // 106 joined segments along a line.
  for (int k = 0; k < 106; ++k) drawline(0.001 * k, 0.5, 0.001 * (k + 1), 0.5);
  // The point (0.5, 0.5) is at 18 + 288 = 306 and 108 + 288 = 396; the raise of 2.4 gives 398.40.
  pstext("a (b) c", 0.5, 0.5);
  // This starts where the last joined segment ended, but the text has moved the current point, so
  // a new m is needed.
  drawline(0.106, 0.5, 0.2, 0.5);
  psputline("      ");
  picclose();
  const std::vector<std::string> l = lines(family() + "001");
  std::vector<std::string> body;
  bool in = false;
  for (const std::string& s : l) {
    // The line that sets the flag is not stored itself, so body[0] is the first line after it.
    if (s == "HexmakerDict begin") in = true;
    else if (in) body.push_back(s);
  }
  // setlinewidth, one m, 105 l, then stroke and m before the 106th.
  ASSERT_GT(body.size(), 112u);
  EXPECT_EQ(body[0], "  0.00 setlinewidth");
  EXPECT_EQ(body[1].substr(body[1].size() - 2), " m");
  // Segments that start at the previous end add one l and no m, so indices 2 to 106 hold the first
  // 105 segments.
  for (int k = 2; k <= 106; ++k) EXPECT_EQ(body[k].substr(body[k].size() - 2), " l") << k;
  EXPECT_EQ(body[107], "stroke");
  EXPECT_EQ(body[108].substr(body[108].size() - 2), " m");
  EXPECT_EQ(body[109].substr(body[109].size() - 2), " l");
  // The text, its parentheses escaped, raised by 0.2 of the font size; a
  // move after it.
  EXPECT_EQ(body[110], "  306.00   398.40 m (a \\(b\\) c) show");
  EXPECT_EQ(body[111].substr(body[111].size() - 2), " m");
  EXPECT_EQ(body[113], "stroke");  // the blank line wrote nothing
}

TEST(Psdate, DateText) {
  // The time is padded to two digits on a 24-hour clock, while the day of the month is not padded.
  EXPECT_EQ(datetext(2026, 12, 7, 1, 55, 30), "December 7, 2026 01:55:30");
  EXPECT_EQ(datetext(2026, 1, 17, 14, 5, 9), "January 17, 2026 14:05:09");
}

}  // namespace
