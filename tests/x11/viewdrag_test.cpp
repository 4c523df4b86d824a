// The drags of the physical window on a real server (run by
// tests/x11/run-x11 under Xvfb): a 3 x 3 x 3 part in the physical window,
// the view moved, zoomed, turned and framed by dragging with the middle
// button, the command text each drag hands over, and the view after the
// part phase's view words read it; surfaces selected in a box dragged with
// button 1, their highlight, and their removal; a block-boundary interface
// selected by the open part's region that names it, and highlighted there,
// and that region in the sketch of a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/facets/facetedges.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/picking.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "part/bbstore.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "partphase/pictures/partview.h"
#include "tests/support/partfixture.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace viewdragxtest {

using namespace hx;

struct Viewdragx : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    ASSERT_NE(winopen(600, 899, 200, 449, "Computational", compwinslot), 0);
    compwinframe();
    hxtest::cubepart();
    hxtest::cubeview(true);  // parallel: a move shifts every point alike
    postevent(ifcode::part);
    guidrain();
  }
  void TearDown() override {
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    graphics::redrawstate.meshflag = 0;
    xcloseall();
  }

  // The screen pixel (y upwards) of model point p, unrounded.
  static void pixelof(double x, double y, double z, double& px, double& py) {
    hxtest::modelpixel(x, y, z, px, py);
  }
  // A middle-button drag from window pixel (x0, y0) through (x1, y1) to
  // its release at (x2, y2), the events queued before the press is handed
  // to the dispatcher.
  void drag(hxint x0, hxint y0, hxint x1, hxint y1, hxint x2, hxint y2) {
    hxint ox = 0, oy = 0;
    hxtest::screenpixel(phys, ox, oy);
    xqueueevent(evcode::motionx, 0, x1 + ox, y1 + oy);
    xqueueevent(evcode::motionx, 0, x2 + ox, y2 + oy);
    xqueueevent(evcode::middle, 0, x2 + ox, y2 + oy);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button2, 1, x0 + ox, y0 + oy, result, text, 9);
  }
  static std::vector<std::string> handovers() { return hxtest::handovers(); }
  // The line read by the part phase's view words, up to its ";".
  void readline(const std::string& line) {
    s.run(line + "\n", [] {
      for (int guard = 0; guard < 20; ++guard) {
        char w[8];
        if (readword(" block>", w) != Status::ok) return;
        const std::string t(trimmed(w, 8));
        if (t == ";" || t.empty()) return;
        (void)partviewword(w, true, false);
      }
    });
    // The picture the line asks for projects with the new view.
    viewrefresh(graphics::viewstate);
  }
  // The window pixel of the drawing area's centre.
  static void centre(hxint& x, hxint& y) {
    const Picarea& a = winareas.phys;
    const Physgeom& g = physgeomnow();
    x = static_cast<hxint>(std::lround((a.left + a.right) / 2.0 / g.rx));
    y = static_cast<hxint>(std::lround((a.bottom + a.top) / 2.0 / g.ry));
  }
  static double number(const std::string& line, const char* after) {
    const std::size_t at = line.find(after);
    double v = 0.0;
    if (at == std::string::npos || std::sscanf(line.c_str() + at + std::string(after).size(), "%lf", &v) != 1)
      ADD_FAILURE() << line;
    return v;
  }
};

TEST_F(Viewdragx, AMoveDragWritesItsLineAndTheReadLineMovesThePicture) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mmove, true);
  double bx = 0.0, by = 0.0;
  pixelof(2.0, 0.0, 1.0, bx, by);
  hxint cx = 0, cy = 0;
  centre(cx, cy);
  drag(cx, cy, cx + 10, cy + 7, cx + 40, cy + 25);
  // Back at the view of the press until the line is read.
  double px = 0.0, py = 0.0;
  pixelof(2.0, 0.0, 1.0, px, py);
  EXPECT_NEAR(px, bx, 1e-9);
  EXPECT_NEAR(py, by, 1e-9);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  // 41 characters, the prefix made blanks as it is applied.
  ASSERT_EQ(line.size(), 41u) << line;
  EXPECT_EQ(line.substr(0, 5), "   r ");
  EXPECT_EQ(line.substr(18, 3), " u ");
  EXPECT_EQ(line.substr(34), " rx 0 ;");
  const Picarea& a = winareas.phys;
  const Physgeom& g = physgeomnow();
  EXPECT_NEAR(number(line, "r "), 40.0 * g.rx / (a.right - a.left), 1e-5);
  EXPECT_NEAR(number(line, " u "), 25.0 * g.ry / (a.top - a.bottom), 1e-5);
  // The physical window is the target of the line.
  hxint tc = -1, tp = -1;
  builtviewtarget(tc, tp);
  EXPECT_EQ(tc, 0);
  EXPECT_EQ(tp, 1);
  // Read: the picture followed the pointer.
  readline(line);
  pixelof(2.0, 0.0, 1.0, px, py);
  EXPECT_NEAR(px, bx + 40.0, 0.05);
  EXPECT_NEAR(py, by + 25.0, 0.05);
}

TEST_F(Viewdragx, AZoomDragWritesItsFactorAndTheReadLineZooms) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mzoom, true);
  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  pixelof(0.0, 0.0, 0.0, ax, ay);
  pixelof(2.0, 2.0, 2.0, bx, by);
  const double before = std::hypot(bx - ax, by - ay);
  hxint cx = 0, cy = 0;
  centre(cx, cy);
  drag(cx, cy, cx, cy + 10, cx + 3, cy + 30);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  ASSERT_EQ(line.size(), 21u) << line;
  EXPECT_EQ(line.substr(0, 6), "   zf ");
  EXPECT_EQ(line.substr(19), " ;");
  const Picarea& a = winareas.phys;
  const double f = std::pow(10.0, 2.0 * 30.0 * physgeomnow().ry / (a.top - a.bottom));
  EXPECT_NEAR(number(line, "zf "), f, 1e-5 * f);
  readline(line);
  pixelof(0.0, 0.0, 0.0, ax, ay);
  pixelof(2.0, 2.0, 2.0, bx, by);
  EXPECT_NEAR(std::hypot(bx - ax, by - ay), before * f, 1e-3 * before * f);
}

TEST_F(Viewdragx, ARotationKeepsItsViewAndWritesTheRedraw) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mrotate, true);
  setpanelopt(picchoice::wire, true);
  double r[9];
  for (int k = 0; k < 9; ++k) r[k] = viewstate.rot[k];
  hxint cx = 0, cy = 0;
  centre(cx, cy);
  drag(cx, cy, cx + 10, cy, cx + 30, cy);
  // Turned about the screen's y axis by the gain (180 degrees a width at
  // zoom 1) times the fraction of the width.
  const Picarea& a = winareas.phys;
  rotview(r, 2, 30.0 * 180.0 * physgeomnow().rx / (a.right - a.left));
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(viewstate.rot[k], r[k], 1e-12) << k;
  // The prefix alone and the silent redraw of the wire-frame picture.
  const std::string& t = builttextnow();
  EXPECT_EQ(t, std::string("\1") + "01\n" + std::string(1, '\0') + "\1" + "01poor\n") << t;
}

TEST_F(Viewdragx, AClickWithoutMovementWritesNothing) {
  ASSERT_NE(phys, 0);
  setpanelopt(picchoice::wire, true);
  hxint cx = 0, cy = 0;
  centre(cx, cy);
  for (const hxint motion : {pwopt::mrotate, pwopt::mmove, pwopt::mzoom}) {
    setpanelopt(motion, true);
    // A movement of one pixel is no step of a move or a zoom.
    drag(cx, cy, cx, cy, motion == pwopt::mrotate ? cx : cx + 1, motion == pwopt::mrotate ? cy : cy + 1);
    EXPECT_EQ(builttextnow(), "") << motion;
    EXPECT_FALSE(builtwaiting()) << motion;
  }
}

TEST_F(Viewdragx, TheSketchDrawsThePartAndTheTriad) {
  ASSERT_NE(phys, 0);
  Fastarea a;
  ASSERT_TRUE(fastarea(pictarget::phys, a));
  ASSERT_NE(winsel(-9), 0);
  const std::vector<unsigned long> blank = [&] {
    rolecolor(4, 0);
    fillwindow();
    return hxtest::windowpixels(phys);
  }();
  fastredraw(pictarget::phys, a);
  const std::vector<unsigned long> drawn = hxtest::windowpixels(phys);
  hxint changed = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) changed += drawn[i] != blank[i] ? 1 : 0;
  EXPECT_GT(changed, 100);
}

TEST_F(Viewdragx, AFrameZoomFillsTheAreaWithTheFrame) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mframe, true);
  double nx = 0.0, ny = 0.0;
  pixelof(2.0, 0.0, 1.0, nx, ny);
  const hxint fx = static_cast<hxint>(std::lround(nx)) + 7, fy = static_cast<hxint>(std::lround(ny)) - 4;
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(fx - 30, fy - 20, fx + 10, fy, fx + 30, fy + 20);
  // The rubber band leaves nothing behind.
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  ASSERT_EQ(line.size(), 52u) << line;
  EXPECT_EQ(line.substr(0, 5), "   r ");
  EXPECT_EQ(line.substr(45), " rx 0 ;");
  const Picarea& a = winareas.phys;
  const Physgeom& g = physgeomnow();
  const double z = (a.right - a.left) / (60.0 * g.rx);
  EXPECT_NEAR(number(line, " zf "), z, 1e-3 * z);
  // Read: the frame's centre is the area's, everything about it z times
  // as far from it.
  readline(line);
  double px = 0.0, py = 0.0;
  pixelof(2.0, 0.0, 1.0, px, py);
  const double mx = (a.left + a.right) / 2.0 / g.rx, my = (a.bottom + a.top) / 2.0 / g.ry;
  EXPECT_NEAR(px, mx + z * (nx - static_cast<double>(fx)), 0.05 * z);
  EXPECT_NEAR(py, my + z * (ny - static_cast<double>(fy)), 0.05 * z);
}

TEST_F(Viewdragx, AFrameWithoutWidthOrOutsideTheAreaWritesNothing) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mframe, true);
  hxint cx = 0, cy = 0;
  centre(cx, cy);
  drag(cx, cy, cx, cy + 30, cx, cy + 40);
  EXPECT_FALSE(builtwaiting());
  // Dragged out of the area the frame collapses to the press point.
  drag(cx, cy, cx + 20, cy + 20, cx + 2000, cy + 20);
  EXPECT_FALSE(builtwaiting());
  // A press outside the area.
  const Picarea& a = winareas.phys;
  const hxint below = static_cast<hxint>(a.bottom / physgeomnow().ry) - 2;
  drag(cx, below, cx + 20, cy, cx + 30, cy + 10);
  EXPECT_FALSE(builtwaiting());
}

struct Boxselx : Viewdragx {
  void SetUp() override {
    Viewdragx::SetUp();
    // Surfaces 1 and 2: shown grids of 2 x 2 points, the squares
    // [0, 2] x [0, 2] at z 0 and z 2 (the part's two faces).
    for (hxint n = 1; n <= 2; ++n) {
      const double z = n == 1 ? 0.0 : 2.0;
      hxtest::gridsurface(n, 100 * n, 2, 2, {0, 2, 0, 2, 0, 0, 2, 2, z, z, z, z});
    }
    setpanelopt(pwopt::surface, true);
  }
  void TearDown() override {
    selreset();
    Viewdragx::TearDown();
  }
  // A drag of button 1 (window pixels), as drag() does for the middle one.
  void drag1(hxint x0, hxint y0, hxint x2, hxint y2) {
    hxint ox = 0, oy = 0;
    hxtest::screenpixel(phys, ox, oy);
    xqueueevent(evcode::motionx, 0, (x0 + x2) / 2 + ox, (y0 + y2) / 2 + oy);
    xqueueevent(evcode::motionx, 0, x2 + ox, y2 + oy);
    xqueueevent(evcode::left, 0, x2 + ox, y2 + oy);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button1, 1, x0 + ox, y0 + oy, result, text, 9);
  }
  // A box of 4 x 4 pixels about model point (x, y, z).
  void boxover(double x, double y, double z) {
    hxint px = 0, py = 0;
    pixel(x, y, z, px, py);
    drag1(px - 2, py - 2, px + 2, py + 2);
  }
  void pixel(double x, double y, double z, hxint& px, hxint& py) const {
    double u = 0.0, v = 0.0;
    pixelof(x, y, z, u, v);
    px = static_cast<hxint>(std::lround(u));
    py = static_cast<hxint>(std::lround(v));
  }
};

TEST_F(Boxselx, ABoxSelectsTheSurfacesItTouchesAndTheHighlightGoesAgain) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  // A small box about the middle of the near face (z 2) alone: the far
  // face lies elsewhere on the screen in this view.
  hxint mx = 0, my = 0;
  pixel(1.0, 1.0, 2.0, mx, my);
  hxint fx = 0, fy = 0;
  pixel(1.0, 1.0, 0.0, fx, fy);
  ASSERT_GT(std::abs(mx - fx) + std::abs(my - fy), 10);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  EXPECT_TRUE(selhas(selobj::surface));
  EXPECT_EQ(selcount(), 1);
  EXPECT_EQ(selnext(0), 2);
  EXPECT_EQ(pickfieldtext(pickfield::surface), "2");
  // The highlight is drawn, and erased with the selection.
  EXPECT_NE(hxtest::windowpixels(phys), before);
  selclear();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // A box over both faces' corner (the node (3, 1, 1) column): "Many".
  hxint ax = 0, ay = 0, bx = 0, by = 0;
  pixel(0.0, 0.0, 0.0, ax, ay);
  pixel(2.0, 2.0, 2.0, bx, by);
  drag1(std::min(ax, bx) - 5, std::min(ay, by) - 5, std::max(ax, bx) + 5, std::max(ay, by) + 5);
  EXPECT_EQ(selcount(), 2);
  EXPECT_EQ(pickfieldtext(pickfield::surface), "Many");
  // Removed: both hidden, their highlight gone with the selection, the
  // empty line that draws the picture again handed over.
  pickselshow(61);
  EXPECT_EQ(srfentryword(1, srfword::display), 0);
  EXPECT_EQ(srfentryword(2, srfword::display), 0);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  EXPECT_TRUE(builtwaiting());
  EXPECT_EQ(builttextnow(), "\n");
  // Isolating the near face alone: the far one stays hidden.
  srfsetword(2, srfword::display, 1);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  ASSERT_EQ(selnext(0), 2);
  pickselshow(62);
  EXPECT_EQ(srfentryword(1, srfword::display), 0);
  EXPECT_NE(srfentryword(2, srfword::display), 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

TEST_F(Boxselx, AReleaseOutsideTheAreaKeepsTheSelection) {
  ASSERT_NE(phys, 0);
  hxint mx = 0, my = 0;
  pixel(1.0, 1.0, 2.0, mx, my);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  ASSERT_EQ(selnext(0), 2);
  const std::vector<unsigned long> lit = hxtest::windowpixels(phys);
  drag1(mx, my, mx + 3000, my);
  EXPECT_EQ(selcount(), 1);
  EXPECT_EQ(selnext(0), 2);
  // The rubber band left nothing behind.
  EXPECT_EQ(hxtest::windowpixels(phys), lit);
  // A box over nothing: the selection emptied, "None".
  const Picarea& a = winareas.phys;
  const hxint cx = static_cast<hxint>(a.left / physgeomnow().rx) + 3, cy = static_cast<hxint>(a.top / physgeomnow().ry) - 3;
  drag1(cx, cy, cx + 2, cy - 2);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(pickfieldtext(pickfield::surface), "None");
}

// A box over the middle of surface 1's last column (x 2, z 0): that edge
// alone, global number 2, highlighted along its own line in the edges' XOR
// pen (yellow against white) and named "1.2" in the Edge field; a corner
// holds two edges, "Many"; a box over nothing, "None".
TEST_F(Boxselx, ABoxOverOneEdgeSelectsItAndNamesItsSurfaceAndEdge) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::edge, true);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  boxover(2.0, 1.0, 0.0);
  EXPECT_TRUE(selhas(selobj::edge) && selcount() == 1 && selnext(0) == 2) << selcount();
  EXPECT_EQ(pickfieldtext(pickfield::edge), "1.2");
  // Every pixel the highlight changed lies on the edge's line, and there
  // are about as many as the line is long.
  const std::vector<unsigned long> lit = hxtest::windowpixels(phys);
  hxint ax = 0, ay = 0, bx = 0, by = 0;
  pixel(2.0, 0.0, 0.0, ax, ay);
  pixel(2.0, 2.0, 0.0, bx, by);
  const Xwinrec* r = xrecof(static_cast<int>(phys));
  ASSERT_NE(r, nullptr);
  const double dx = static_cast<double>(bx - ax), dy = static_cast<double>(by - ay);
  const double len = std::hypot(dx, dy);
  ASSERT_GT(len, 20.0);
  // The edges' pen: yellow (7) against white (1).
  const unsigned long pen = r->palette[xcolourpalette(7)] ^ r->palette[xcolourpalette(1)];
  hxint changed = 0, off = 0, otherpen = 0;
  for (std::size_t k = 0; k < lit.size(); ++k) {
    if (lit[k] == before[k]) continue;
    ++changed;
    if ((lit[k] ^ before[k]) != pen) ++otherpen;
    const double px = static_cast<double>(static_cast<hxint>(k) % r->w) - static_cast<double>(ax);
    const double py = static_cast<double>(r->h - 1 - static_cast<hxint>(k) / r->w) - static_cast<double>(ay);
    const double t = std::clamp((px * dx + py * dy) / (len * len), 0.0, 1.0);
    if (std::hypot(px - t * dx, py - t * dy) > 3.0) ++off;
  }
  EXPECT_EQ(off, 0);
  EXPECT_EQ(otherpen, 0);
  EXPECT_GE(static_cast<double>(changed), 0.8 * len);
  selclear();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // The corner (2, 0, 0): the first row and the last column.
  boxover(2.0, 0.0, 0.0);
  EXPECT_EQ(selcount(), 2);
  EXPECT_TRUE(selget(selection(), 1));
  EXPECT_TRUE(selget(selection(), 2));
  EXPECT_EQ(pickfieldtext(pickfield::edge), "Many");
  // Inside surface 1, off its sides: nothing.
  boxover(1.0, 1.0, 0.0);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(pickfieldtext(pickfield::edge), "None");
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

// The open part's region of interface 1 on its near face (k 2, z 2): a
// box inside it selects the interface, whose highlight is the region's
// cells; the interface hidden, it selects nothing.
TEST_F(Boxselx, ABoxOverAPartRegionSelectsItsInterface) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::bb, true);
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  const hxint face[6] = {1, 1, 2, 2, 2, 2};
  pbsetregion(face);
  hxtest::setword(7, 1);  // the interface
  hxtest::setword(8, 1);  // the first side
  for (const int w : {12, 16, 20}) hxtest::setreal(w, 1.0);
  precregion(Regform::box);
  precadd(Plist::bb, Bbw::words);
  bbraisehighest(1);
  waensure(wa::bbifint, bbrec::words);
  bbsetrecword(1, bbrec::kind, 1);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  hxint mx = 0, my = 0;
  pixel(1.0, 1.0, 2.0, mx, my);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  EXPECT_TRUE(selhas(selobj::bb));
  EXPECT_EQ(selcount(), 1);
  EXPECT_EQ(selnext(0), 1);
  EXPECT_EQ(pickfieldtext(pickfield::bb), "1");
  EXPECT_NE(hxtest::windowpixels(phys), before);
  selclear();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // The interface hidden: nothing.
  bbsetrecword(1, bbrec::kind, 0);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(pickfieldtext(pickfield::bb), "None");
  // Shown again, a box beside the face: nothing; over it again: 1.
  bbsetrecword(1, bbrec::kind, 1);
  drag1(mx - 2, my - 2, mx + 2, my + 2);
  EXPECT_EQ(pickfieldtext(pickfield::bb), "1");
  hxint fx = 0, fy = 0;
  pixel(2.6, 1.0, 2.0, fx, fy);
  drag1(fx - 2, fy - 2, fx + 2, fy + 2);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(pickfieldtext(pickfield::bb), "None");
}

// The sketch of a view drag draws the open part's region of a shown
// interface through its record's shift: the near face (k 2, z 2) moved by
// (0.6, 0.6, 0), its outline where the part has no line; hidden, nothing.
TEST_F(Boxselx, TheSketchDrawsThePartsRegionOfAShownInterface) {
  ASSERT_NE(phys, 0);
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  const hxint face[6] = {1, 1, 2, 2, 2, 2};
  pbsetregion(face);
  hxtest::setword(7, 1);  // the interface
  hxtest::setword(8, 1);  // the first side
  hxtest::setreal(9, 0.6);
  hxtest::setreal(10, 0.6);
  for (const int w : {12, 16, 20}) hxtest::setreal(w, 1.0);
  precregion(Regform::box);
  precadd(Plist::bb, Bbw::words);
  bbraisehighest(1);
  waensure(wa::bbifint, bbrec::words);
  Fastarea a;
  ASSERT_TRUE(fastarea(pictarget::phys, a));
  const auto sketch = [&](hxint shown) {
    bbsetrecword(1, bbrec::kind, shown);
    ASSERT_NE(winsel(-9), 0);
    fastredraw(pictarget::phys, a);
  };
  sketch(0);
  const std::vector<unsigned long> hidden = hxtest::windowpixels(phys);
  sketch(1);
  const std::vector<unsigned long> shown = hxtest::windowpixels(phys);
  // The moved face's side at i 1 passes through (0.6, 1.6, 2): a pixel
  // about it changed.
  const hxint w = xrecof(static_cast<int>(phys))->w, h = xrecof(static_cast<int>(phys))->h;
  hxint px = 0, py = 0;
  pixel(0.6, 1.6, 2.0, px, py);
  bool near = false;
  for (hxint dy = -1; dy <= 1; ++dy)
    for (hxint dx = -1; dx <= 1; ++dx) {
      const hxint x = px + dx, row = h - 1 - (py + dy);
      if (x < 0 || x >= w || row < 0 || row >= h) continue;
      const auto at = static_cast<std::size_t>(row * w + x);
      near = near || shown[at] != hidden[at];
    }
  EXPECT_TRUE(near);
  hxint changed = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i] != hidden[i] ? 1 : 0;
  EXPECT_GT(changed, 50);
  // Hidden again: the sketch as before.
  sketch(0);
  EXPECT_EQ(hxtest::windowpixels(phys), hidden);
}

TEST_F(Viewdragx, AClickGivesItsPointInFractionsOfTheArea) {
  ASSERT_NE(phys, 0);
  const Picarea& a = winareas.phys;
  const Physgeom& g = physgeomnow();
  hxint ox = 0, oy = 0;
  hxtest::screenpixel(phys, ox, oy);
  const double fx = static_cast<double>(std::lround(a.right / g.rx)), fy = static_cast<double>(std::lround(a.top / g.ry));
  // A key, a release and presses of buttons 2 and 3 first: passed on, the
  // wait goes on.
  xqueueevent(evcode::key, 65, ox + 3, oy + 3);
  xqueueevent(evcode::left, 0, ox + 3, oy + 3);
  xqueueevent(evcode::middle, 1, ox + 3, oy + 3);
  xqueueevent(evcode::right, 1, ox + 3, oy + 3);
  xqueueevent(evcode::left, 1, ox + static_cast<hxint>(fx), oy + static_cast<hxint>(fy));
  double u = -1.0, v = -1.0;
  ASSERT_TRUE(clickpoint(" position mouse and click", u, v));
  EXPECT_NEAR(u, (fx * g.rx - a.left) / (a.right - a.left), 1e-12);
  EXPECT_NEAR(v, (fy * g.ry - a.bottom) / (a.top - a.bottom), 1e-12);
  EXPECT_NEAR(u, 1.0, 0.01);
  EXPECT_NEAR(v, 1.0, 0.01);
  // Outside the area: the fraction as it is.
  xqueueevent(evcode::left, 1, ox, oy);
  ASSERT_TRUE(clickpoint(" position mouse and click", u, v));
  EXPECT_LT(u, 0.0);
  EXPECT_LT(v, 0.0);
  // Without the window: false, nothing set.
  winclose(phys);
  u = 5.0;
  EXPECT_FALSE(clickpoint(" position mouse and click", u, v));
  EXPECT_EQ(u, 5.0);
}

struct Polysrfx : Boxselx {
  void SetUp() override {
    Boxselx::SetUp();
    // Surface 3: a polygon surface of one polygon over the near face's
    // corners (z 2).
    const std::vector<Vec3> nodes = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    const std::vector<Facet4> facets = {{1, 2, 3, 4}};
    Srfdef d;
    d.type = 24;
    d.display = 1;
    ASSERT_EQ(facetstore(nodes, facets, nullptr, d.offset), 0);
    hxint found = 0;
    srfdefine(3, d, found);
    setpanelopt(pwopt::polysurface, true);
  }
  // The line read by the commands of every phase.
  void readglobal(const std::string& line) {
    s.run(line + "\n", [] {
      char w[8];
      if (readword(" block>", w) == Status::ok) (void)globalcmds(w);
    });
  }
};

TEST_F(Polysrfx, APickedPolygonNodeDraggedWritesItsPvpnLineAndMoves) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(srftype(3), 24);
  // F5 beside corner 3 (2, 2, 2) picks it.
  hxint nx = 0, ny = 0;
  pixel(2.0, 2.0, 2.0, nx, ny);
  hxint ox = 0, oy = 0;
  hxtest::screenpixel(phys, ox, oy);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::f5, 1, nx + ox + 1, ny + oy - 1, result, text, 9);
  hxint vs = -1, vpp = 0, vc = 0;
  vpnode(vs, vpp, vc);
  EXPECT_EQ(vs, 3);
  EXPECT_EQ(vpp, 1);
  EXPECT_EQ(vc, 3);
  char t[32];
  const hxint n = picklabeltext(t, 32);
  EXPECT_EQ(std::string(t, static_cast<std::size_t>(n)), "3.1.3");
  unhilitelabel();
  // Dragged in the screen plane with "Move Pts.".
  setpanelopt(pwopt::movepts, true);
  setpanelopt(pwopt::screenplane, true);
  drag1(nx, ny, nx - 20, ny - 12);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  ASSERT_EQ(line.substr(0, 10), "PVPN 3.1.3") << line;
  // Read: the node lies under the release pixel.
  readglobal(line);
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  ASSERT_TRUE(facetread(3, nodes, facets));
  ASSERT_EQ(nodes.size(), 4u);
  double u = 0.0, v = 0.0;
  pixelof(nodes[2].x, nodes[2].y, nodes[2].z, u, v);
  EXPECT_NEAR(u, static_cast<double>(nx - 20), 1.0) << line;
  EXPECT_NEAR(v, static_cast<double>(ny - 12), 1.0) << line;
  EXPECT_NE(nodes[2].x, 2.0);
  // The other corners stay.
  EXPECT_EQ(nodes[0].x, 0.0);
  EXPECT_EQ(nodes[0].z, 2.0);
}

TEST_F(Polysrfx, WithoutARememberedNodeNothingMoves) {
  ASSERT_NE(phys, 0);
  hxint zero = 0;
  vpnode(zero, zero, zero);
  setpanelopt(pwopt::movepts, true);
  setpanelopt(pwopt::screenplane, true);
  hxint nx = 0, ny = 0;
  pixel(2.0, 2.0, 2.0, nx, ny);
  const hxint from = textring.charpos;
  hxint ox = 0, oy = 0;
  hxtest::screenpixel(phys, ox, oy);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::button1, 1, nx + ox, ny + oy, result, text, 9);
  std::string out;
  for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
  EXPECT_NE(out.find(" Use F5KEY to first select viewpoint node."), std::string::npos) << out;
  EXPECT_FALSE(builtwaiting());
}

TEST_F(Viewdragx, WithBothARotationInTheComputationalWindowTurnsBothViews) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::mrotate, true);
  setpanelopt(6, true);  // the window choice "Both"
  double rp[9], rc[9];
  for (int k = 0; k < 9; ++k) {
    rp[k] = viewstate.rot[k];
    rc[k] = compview.rot[k];
  }
  const Compgeom& g = compwingeom();
  const hxint w = winsel(compwinslot);
  hxint ox = 0, oy = 0;
  hxtest::screenpixel(w, ox, oy);
  const hxint cx = static_cast<hxint>((g.left + g.right) / 2) + ox, cy = static_cast<hxint>((g.bottom + g.top) / 2) + oy;
  xqueueevent(evcode::motionx, 0, cx + 8, cy);
  xqueueevent(evcode::motionx, 0, cx + 24, cy);
  xqueueevent(evcode::middle, 0, cx + 24, cy);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::button2, 1, cx, cy, result, text, compwinslot);
  // The angle from the computational window's width and its gain (zoom 1:
  // 180 degrees a width), applied to both views.
  const double a = 24.0 * 180.0 / (g.right - g.left);
  rotview(rp, 2, a);
  rotview(rc, 2, a);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(viewstate.rot[k], rp[k], 1e-12) << k;
    EXPECT_NEAR(compview.rot[k], rc[k], 1e-12) << k;
  }
  EXPECT_EQ(builttextnow().substr(0, 4), std::string("\1") + "11\n");
}

}  // namespace viewdragxtest
