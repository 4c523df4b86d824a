// The x-y graphs: the tick steps, the margins and squaring of the modes, the
// ticks and tick labels of the frame, the load curve, 2D curve and nodal
// distribution graphs, and the line-editing buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/graphdraw.h"
#include "graphics/wireframe/graphs.h"
#include "graphics/wireframe/xyedit.h"
#include "tests/geometry/curvedefs.h"
#include "tests/support/session.h"

namespace graphstest {

using namespace hx;

// One recorded stroke with the pen that was in force when it was drawn; colours are set separately
// through penindex, so polyline copies the current one in here.
struct Seg {
  double x1, y1, x2, y2;
  hxint pen;
};
struct Text {
  double x, y;
  std::string text;
};
std::vector<Seg> segs;
std::vector<Text> texts;
hxint pen = 0;
// The answer of the picwinready hook; a test sets it false to act as if the viewport could not be
// drawn in, and SetUp sets it back.
bool ready = true;

// Stands in for the device. A stroke must be a single segment of two points; with any other count
// the assertion fails and returns from this hook before recording, while the calling test runs on.
void polyline(const double* x, const double* y, hxint n) {
  ASSERT_EQ(n, 2);
  segs.push_back({x[0], y[0], x[1], y[1], pen});
}
void penindex(hxint n) { pen = n; }
void drawtext(double x, double y, std::string_view t, hxint) { texts.push_back({x, y, std::string(t)}); }
// Fixed character sizes make text positions predictable: a five-letter title is 0.05 wide and so
// starts at 0.5 - 0.025 = 0.475.
void charsize(double& w, double& h) {
  w = 0.01;
  h = 0.02;
}

struct Graphs : ::testing::Test {
  hxtest::Session session;
  // The picture and graph states are globals, so they are reset first, before the recording hooks
  // are installed and viewports 1 to 4 defined. The two lists are emptied last, so that a test
  // sees only its own strokes and texts.
  void SetUp() override {
    graphics::picout = Picout{};
    graphics::vptab = Vptab{};
    graphsreset();
    graphdrawreset();
    xyeditreset();
    Xpicture x;
    x.displayopen = [] { return true; };
    x.polyline = polyline;
    x.penindex = penindex;
    x.picwinready = [](hxint) -> hxint { return ready ? 1 : 0; };
    setxpicture(x);
    setdrawtexthook(drawtext);
    setcharsizehook(charsize);
    for (hxint k = 1; k <= 4; ++k) vpdefine(0.0, 1.0, 0.0, 1.0, k, 9);
    segs.clear();
    texts.clear();
    ready = true;
  }
  // The hooks write to this namespace's lists; taking them out keeps later tests from drawing into
  // them.
  void TearDown() override {
    setxpicture(Xpicture{});
    setdrawtexthook(nullptr);
    setcharsizehook(nullptr);
  }
};

std::vector<std::string> textsat(double y) {
  std::vector<std::string> v;
  for (const Text& t : texts)
    if (std::fabs(t.y - y) < 1e-12) v.push_back(t.text);
  return v;
}

// The raw step (max - min) / n is rounded up to a convenient one, so the interval count may fall
// below the n asked for: 7 / 20 = 0.35 becomes 0.5 and gives 14 intervals. An empty range is
// opened first: 3 becomes 0 to 6, whose raw step 0.3 also becomes 0.5, hence 12.
TEST(Nicestep, StepsOfTheSpecifiedRanges) {
  struct Row {
    double min, max;
    hxint n;
    double first, last;
    hxint intervals;
  };
  const Row rows[] = {
      {0.0, 10.0, 20, 0.0, 10.0, 20},     // step 0.5: f == 5 exactly
      {0.0, 5000.0, 20, 0.0, 5000.0, 20},  // step 250
      {-1.0, 1.0, 4, -1.0, 1.0, 4},       // step 0.5
      {0.0, 7.0, 20, 0.0, 7.0, 14},       // 0.35 -> 0.5
      {0.0, 0.0, 20, -1.0, 1.0, 20},      // zero range about 0: -1 .. 1
      {3.0, 3.0, 20, 0.0, 6.0, 12},       // positive: 0 .. 6 by 0.5
      {-3.0, -3.0, 20, -6.0, 0.0, 12},    // negative: -6 .. 0
      {0.2, 0.2, 1, 0.0, 0.5, 1},         // one interval at least
  };
  for (const Row& r : rows) {
    const Nicestep s = nicestep(r.min, r.max, r.n);
    EXPECT_NEAR(s.first, r.first, 1e-12) << r.min << " " << r.max;
    EXPECT_NEAR(s.last, r.last, 1e-12) << r.min << " " << r.max;
    EXPECT_EQ(s.n, r.intervals) << r.min << " " << r.max;
  }
  // The raw step here is 0.00005; the bound checks that such a small range is not forced onto a
  // coarse step.
  const Nicestep s = nicestep(0.0, 0.001, 20);
  EXPECT_LT((s.last - s.first) / static_cast<double>(s.n), 0.1);
}

// graphframe leaves the window it has altered in graphrange, so each case sets its own window
// again before the call.
TEST_F(Graphs, ModesWidenAndSquare) {
  setgraphwindow(0.0, 1.0, 0.0, 4.0);
  graphframe(1, "", "", "");
  // Mode 1 keeps the lower end and extends the shorter x range upwards to the length of y, 4.
  EXPECT_DOUBLE_EQ(graphrange.xmin, 0.0);
  EXPECT_DOUBLE_EQ(graphrange.xmax, 4.0);
  setgraphwindow(0.0, 1.0, 0.0, 4.0);
  graphframe(0, "", "", "");
  // Mode 0 widens about the middle and adds a margin: y grows by 0.024 at each end to a length of
  // 4.048, and x becomes 0.5 - 2.024 to 0.5 + 2.024.
  EXPECT_NEAR(graphrange.xmin, -1.524, 1e-12);
  EXPECT_NEAR(graphrange.xmax, 2.524, 1e-12);
  EXPECT_NEAR(graphrange.ymin, -0.024, 1e-12);
  EXPECT_NEAR(graphrange.ymax, 4.024, 1e-12);
  setgraphwindow(0.0, 1.0, 0.0, 4.0);
  graphframe(10, "", "", "");
  // Mode 10 neither squares nor widens, so x keeps its length 1 beside a y range of 4.
  EXPECT_DOUBLE_EQ(graphrange.xmax, 1.0);
  // A wider x range widens y instead.
  setgraphwindow(0.0, 4.0, 0.0, 1.0);
  graphframe(0, "", "", "");
  EXPECT_NEAR(graphrange.ymax - graphrange.ymin, graphrange.xmax - graphrange.xmin, 1e-12);
}

TEST_F(Graphs, TicksAndLabelsOfZeroToTen) {
  setgraphwindow(0.0, 10.0, 0.0, 10.0);
  graphaxes(20, 20, 10);
  // x labels every other tick of 0 .. 8.5, on three staggered rows.
  std::vector<std::string> x;
  // The y labels stand at x = 0.002, so this limit leaves the x labels alone. They are written
  // before the y labels, which is why texts[0] to texts[2] below are the first three x labels.
  for (const Text& t : texts)
    if (t.x > 0.1) x.push_back(t.text);
  const std::vector<std::string> wantx = {"0.00", "1.00", "2.00", "3.00", "4.00",
                                          "5.00", "6.00", "7.00", "8.00"};
  EXPECT_EQ(x, wantx);
  EXPECT_EQ(texts[0].y, 0.115);
  EXPECT_NEAR(texts[1].y, 0.035, 1e-12);
  EXPECT_NEAR(texts[2].y, 0.075, 1e-12);
  std::vector<std::string> y;
  for (const Text& t : texts)
    if (t.x == 0.002) y.push_back(t.text);
  ASSERT_EQ(y.size(), 10u);
  // The y labels have a fixed width of nine characters, in the decimal form as in the exponent
  // form.
  EXPECT_EQ(y[0], "    0.00 ");
  EXPECT_EQ(y[9], "    9.00 ");
  // Right-side ticks: one per y tick 0 .. 9.5, the one at 10 not drawn.
  hxint right = 0;
  for (const Seg& s : segs)
    if (s.x1 == 0.98 && s.y1 == s.y2 && s.x2 < 0.98) ++right;
  EXPECT_EQ(right, 20);
  // Frame closed, outline and ticks in pen 2, labels after pen 1.
  EXPECT_EQ(segs[0].pen, 2);
}

TEST_F(Graphs, ExponentLabels) {
  // A range of 5000 in 20 intervals has the step 250, and a label at every other tick makes the
  // second one 500.
  setgraphwindow(0.0, 5000.0, 0.0, 5000.0);
  graphaxes(20, 20, 10);
  EXPECT_EQ(texts.front().text, "0.000E+00");
  EXPECT_EQ(texts[1].text, "5.000E+02");
  bool ylabel = false;
  for (const Text& t : texts)
    if (t.x == 0.002 && t.text == " 2.50E+02") ylabel = true;
  EXPECT_FALSE(ylabel);  // every other tick: 0, 500, ...
  // The flag is still false from the first search, so only a label of 500 can set it now.
  for (const Text& t : texts)
    if (t.x == 0.002 && t.text == " 5.00E+02") ylabel = true;
  EXPECT_TRUE(ylabel);
  texts.clear();
  // Steps of 0.00005 would all read 0.00 with two decimals, so small ranges need the exponent form
  // too.
  setgraphwindow(0.0, 0.001, 0.0, 0.001);
  graphaxes(20, 20, 10);
  EXPECT_NE(texts.front().text.find('E'), std::string::npos);
}

TEST_F(Graphs, NoframeKeepsTitleAndLabels) {
  // A frameflag of -1 suppresses every stroke, but the three texts are still written, the title
  // first, then the x label and the y label.
  graphics::picout.frameflag = -1;
  setgraphwindow(0.0, 10.0, 0.0, 10.0);
  graphframe(10, "Title", "x", "z");
  EXPECT_TRUE(segs.empty());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Title");
  EXPECT_NEAR(texts[0].x, 0.5 - 0.5 * 0.01 * 5, 1e-15);
  EXPECT_NEAR(texts[0].y, 0.98, 1e-15);
  EXPECT_EQ(texts[1].y, 0.01);
  EXPECT_EQ(texts[2].x, 0.01);
}

TEST_F(Graphs, OpenFrameOfModeEleven) {
  setgraphwindow(0.0, 10.0, 0.0, 10.0);
  graphaxes(20, 20, 11);
  // No stroke may rise above 0.75 * 0.96 = 0.72, so the part of the picture over that height stays
  // free of lines.
  for (const Seg& s : segs) EXPECT_LE(std::max(s.y1, s.y2), 0.75 * 0.96 + 1e-12);
}

TEST(Polyptat, PointAtArcLength) {
  // The legs are 2 and 2 long. Length 3 uses up the first and goes 1 up the second, to (2, 1);
  // length 9 exceeds the total of 4 and is held at the last point.
  const double p[] = {0, 0, 2, 0, 2, 2};
  double x = 0, y = 0;
  polyptat(p, 3, 3.0, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  polyptat(p, 3, 9.0, x, y);
  EXPECT_DOUBLE_EQ(y, 2.0);
}

TEST_F(Graphs, LoadCurveOfEqualValues) {
  waensure(wa::lcptr, 16);
  wasetint(wa::lcptr, 1, 3);
  wasetint(wa::lcptr, 2, 1);
  waensure(wa::lcdata, 6);
  // Three pairs of abscissa and value, all with the value 2, so that the y range has no height of
  // its own.
  const double pts[] = {0.0, 2.0, 5.0, 2.0, 10.0, 2.0};
  for (hxint k = 0; k < 6; ++k) wasetreal(wa::lcdata, k + 1, pts[k]);
  lcvdraw(1, 1);
  EXPECT_DOUBLE_EQ(graphrange.xmin, 0.0);
  EXPECT_DOUBLE_EQ(graphrange.xmax, 10.0);
  // The flat curve gets a window of a tenth of its value on each side, 2 - 0.2 to 2 + 0.2, while x
  // keeps 0 to 10.
  EXPECT_NEAR(graphrange.ymin, 2.0 - 0.2, 1e-12);
  EXPECT_NEAR(graphrange.ymax, 2.0 + 0.2, 1e-12);
  EXPECT_EQ(texts.back().text, "Load");
  session.run("", [] { lcvdraw(0, 1); });
  EXPECT_NE(session.out.find(" error - load curve number        0 out of range"), std::string::npos);
  waensure(wa::lcptr, 0);
  waensure(wa::lcdata, 0);
}

TEST_F(Graphs, CurvesAreLabelledByNumber) {
  hxtest::curve2d(1, {{0, 0}, {1, 0}, {2, 0}});
  hxtest::curve2d(2, {{0, 1}, {2, 1}});
  hxtest::curve2d(3, {{5, 5}});
  lvdraw(1, 3);
  std::vector<std::string> labels;
  // Tick labels are longer than one character, so only curve numbers pass. Curve 3 has a single
  // point and gets no number.
  for (const Text& t : texts)
    if (t.text.size() == 1 && (t.text == "1" || t.text == "2" || t.text == "3")) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2"}));
  // The single point of curve 3 still counts in the window.
  EXPECT_GT(graphrange.xmax, 5.0);
  texts.clear();
  // A first number above the last selects no curve, which ends in a warning instead of a graph.
  session.run("", [] { lvdraw(3, 2); });
  EXPECT_NE(session.out.find(" warning - no valid 2D curves to draw"), std::string::npos);
  // The fixed window of "gset" is used as it is, in mode 1.
  Grafpar g;
  g.gsetsw = 1;
  g.gsetc[0] = 1.0;
  // Both sides of this box are 4 long, so the squaring of mode 1 leaves it as given.
  g.gsetbox[0] = -1.0;
  g.gsetbox[1] = 3.0;
  g.gsetbox[2] = -2.0;
  g.gsetbox[3] = 2.0;
  graphics::grafpar = g;
  lvdraw(1, 2);
  EXPECT_DOUBLE_EQ(graphrange.xmin, -1.0);
  EXPECT_DOUBLE_EQ(graphrange.ymax, 2.0);
  // The fixed window is global and would otherwise be applied to later graphs as well.
  grafparreset();
  waensure(wa::c2ddef, 0);
  waensure(wa::c2d130, 0);
  geometry::ncrv2d = 0;
}

// With three nodes, the first lies at the start, the last at the end, and the middle one where the
// integral of the function reaches half its total.
TEST(Dndnode, ConstantFunctionPutsTheMiddleNodeHalfway) {
  const double p[] = {0.0, 1.0, 4.0, 1.0};
  EXPECT_DOUBLE_EQ(dndnode(p, 2, 4.0, 1, 3), 0.0);
  EXPECT_DOUBLE_EQ(dndnode(p, 2, 4.0, 2, 3), 2.0);
  EXPECT_DOUBLE_EQ(dndnode(p, 2, 4.0, 3, 3), 4.0);
  // A linear density f = x on 0 .. 2: half the integral at sqrt(2).
  const double q[] = {0.0, 0.0, 2.0, 2.0};
  EXPECT_NEAR(dndnode(q, 2, 2.0, 2, 3), std::sqrt(2.0), 1e-12);
}

TEST_F(Graphs, DistributionGraphStrokes) {
  geometry::ndfcount = 1;
  waensure(wa::distrib54, 5);
  wasetint(wa::distrib54, 1, 2);
  wasetint(wa::distrib54, 2, 0);
  wasetint(wa::distrib54, 3, 2);
  waensure(wa::distrib55, 4);
  const double p[] = {0.0, 1.0, 4.0, 1.0};
  for (hxint k = 0; k < 4; ++k) wasetreal(wa::distrib55, k + 1, p[k]);
  dnddraw(1, 3);
  std::vector<double> strokes;
  // The strokes that mark the nodes start at this height, 0.16 + 0.64 = 0.8, which tells them from
  // the other vertical lines. The constant function must space the three evenly.
  const double ya = 0.16 + 0.8 * 0.8;
  for (const Seg& s : segs)
    if (s.x1 == s.x2 && std::fabs(s.y1 - ya) < 1e-12) strokes.push_back(s.x1);
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_NEAR(strokes[1] - strokes[0], strokes[2] - strokes[1], 1e-12);
  EXPECT_EQ(graphlast.dfun, 1);
  EXPECT_EQ(graphlast.dnodes, 3);
  geometry::ndfcount = 0;
  waensure(wa::distrib54, 0);
  waensure(wa::distrib55, 0);
}

// Point numbers passed to the calls count from 1, while the arrays x, pmark and smark count from
// 0. The steps build on each other, so a change to one shifts the numbers in those after it.
TEST_F(Graphs, LineEditingBuffer) {
  hxtest::curve2d(1, {{0, 0}, {10, 0}});
  EXPECT_EQ(xyload(0), 1);
  EXPECT_EQ(xyload(2), 2);
  ASSERT_EQ(xyload(1), 0);
  EXPECT_EQ(xyedit.current, -1);
  // Each refusal has its own code: 2 for a range of one point, 3 for a start below 1, 4 for an end
  // past the last point.
  EXPECT_EQ(xyzoomrange(1, 1), 2);
  EXPECT_EQ(xyzoomrange(0, 2), 3);
  EXPECT_EQ(xyzoomrange(1, 3), 4);
  ASSERT_EQ(xyzoomrange(1, 2), 0);
  // The x extent of 10 gets 0.5 at each end, making 11; y has no extent and takes the same 11
  // about 0, so -5.5 to 5.5.
  EXPECT_DOUBLE_EQ(xyedit.xmin, -0.5);
  EXPECT_DOUBLE_EQ(xyedit.xmax, 10.5);
  EXPECT_DOUBLE_EQ(xyedit.ymin, -5.5);
  EXPECT_DOUBLE_EQ(xyedit.ymax, 5.5);
  // Insert with no current point: first, and current.
  EXPECT_EQ(leinsert(-3.0, 1.0), 0);
  EXPECT_EQ(xyedit.count(), 3);
  EXPECT_EQ(xyedit.x[0], -3.0);
  EXPECT_EQ(xyedit.current, 1);
  // Insert after point 1 moves its mark to the new point.
  EXPECT_EQ(xymarkpoint(1, 1), 0);
  EXPECT_EQ(leinsert(-1.0, 1.0), 0);
  EXPECT_EQ(xyedit.current, 2);
  EXPECT_EQ(xyedit.pmark[0], 0);
  EXPECT_EQ(xyedit.pmark[1], 1);
  EXPECT_EQ(xyedit.smark[0], 1);  // segment 1 .. new marked
  // 5 points; delete 2 .. 3: the old 1, 4 and 5 stay.
  EXPECT_EQ(leinsert(5.0, 5.0), 0);
  ASSERT_EQ(xyedit.count(), 5);
  // The points now have x = -3, -1, 5, 0, 10, because the last insertion went in after the current
  // point 2. The copy is needed since the deletion shifts the later points down.
  const std::vector<double> before = xyedit.x;
  EXPECT_EQ(xymarkpoint(5, 1), 0);
  EXPECT_EQ(ledelete(3, 2), 3);
  EXPECT_EQ(ledelete(0, 2), 2);
  EXPECT_EQ(ledelete(2, 3), 0);
  ASSERT_EQ(xyedit.count(), 3);
  EXPECT_EQ(xyedit.x[0], before[0]);
  EXPECT_EQ(xyedit.x[1], before[3]);
  EXPECT_EQ(xyedit.x[2], before[4]);
  // The mark set on point 5 moves with it to its new number 3.
  EXPECT_EQ(xyedit.pmark[2], 1);
  // Move a point; coincident points keep the old window.
  EXPECT_EQ(ledrawpt(4, 0, 0), 1);
  EXPECT_EQ(ledrawpt(2, 7.0, 7.0), 0);
  EXPECT_EQ(xyedit.x[1], 7.0);
  const double w = xyedit.xmax;
  // With all points at (1, 1) the range has no extent; the zoom still returns 0, but the window
  // must stay and rx must not become infinite or NaN.
  for (hxint k = 1; k <= 3; ++k) EXPECT_EQ(ledrawpt(k, 1.0, 1.0), 0);
  EXPECT_EQ(xyzoomrange(1, 3), 0);
  EXPECT_EQ(xyedit.xmax, w);
  EXPECT_TRUE(std::isfinite(xyedit.rx));
  // Without the viewport a mark does not change.
  ready = false;
  // The call returns 0 although nothing was marked, so its result alone does not tell whether the
  // mark changed.
  EXPECT_EQ(xymarkpoint(1, 1), 0);
  EXPECT_EQ(xyedit.pmark[0], 0);
  EXPECT_EQ(xysetcur(4), 2);
  EXPECT_EQ(xysetcur(0), 0);
  waensure(wa::c2ddef, 0);
  waensure(wa::c2d130, 0);
  geometry::ncrv2d = 0;
}

// The third point (1, -1) lies on two limits at once and is the first accepted: (2, 0) is too far
// in x and (1, 0.5) too high. When none fits, the flag is -1 and the outputs hold the last point
// tried; with no points they keep their old values.
TEST(Firstinwin, LimitsInclusive) {
  graphics::xyedit.xmin = 0.0;
  graphics::xyedit.xmax = 1.0;
  graphics::xyedit.ymin = -1.0;
  graphics::xyedit.ymax = 0.0;
  const double pts[] = {2.0, 0.0, 1.0, 0.5, 1.0, -1.0, 0.5, -0.5};
  double x = 9.0, z = 9.0;
  hxint flag = 7;
  firstinwin(pts, 4, x, z, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, -1.0);
  firstinwin(pts, 2, x, z, flag);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 0.5);
  x = 9.0;
  firstinwin(pts, 0, x, z, flag);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(x, 9.0);
  // This test has no fixture to reset the global window, so it does so itself.
  graphics::xyedit = Xyedit{};
}

}  // namespace graphstest
