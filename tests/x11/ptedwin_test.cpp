// The "Point Set" window on a real server (run by tests/x11/run-x11 under
// Xvfb): opened by the menu item "FIT", a point file loaded through its
// field and "Apply", the points made surface members by a lasso in the
// physical window (and the lasso undone and redone), the boundary and
// surface fits, the surface saved as "sd 7 bsps 3 3" and the curves as
// "curd 12" in portions, the bad numbers refused, "Clear", and the close
// leaving the picture's pixels as they were; the fitted surface in the
// part's hidden-line and shaded pictures until "Clear".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/wireframe/mrgitems.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/menutools.h"
#include "gui/listtools/ptedfit.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedsave.h"
#include "gui/listtools/ptedpics.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistsave.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/ptset.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/picknode.h"
#include "gui/tools/ptedundo.h"
#include "gui/tools/ptstore.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/toolpress.h"
#include "tests/support/xwinpixels.h"

namespace ptedwintest {

using namespace hx;
namespace fs = std::filesystem;

constexpr int side = 5;  // a 5 x 5 grid of points on a tilted plane

struct Ptedwin : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  fs::path file;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    witemsreset();
    builttextreset();
    toolstatereset();
    toolwinsreset();
    toolwinevreset();
    ptstorereset();
    ptedundoreset();
    ptedsavereset();
    ptedwinreset();
    waensure(wa::surffit, 0);
    wgbtnmargins(2, 1);
    hxtest::cubeview();
    // The grid's file: x y z and the boundary flags (1, 2, 4, 8 for
    // boundaries 1 to 4 along y = 0, x = 2, y = 2, x = 0).
    file = fs::path("/tmp") / ("ptedwin" + std::to_string(::getpid()) + ".pts");
    std::ofstream f(file);
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) {
        const int flags = (j == 0 ? 1 : 0) | (i == side - 1 ? 2 : 0) | (j == side - 1 ? 4 : 0) | (i == 0 ? 8 : 0);
        const double x = 0.5 * i, y = 0.5 * j;
        char line[80];
        std::snprintf(line, sizeof line, "%g %g %g %d\n", x, y, 1.0 + 0.2 * x, flags);
        f << line;
      }
  }
  void TearDown() override {
    ptedwinreset();
    witemsreset();
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    waensure(wa::surffit, 0);
    xcloseall();
    fs::remove(file);
  }
  static hxint item(hxint part) { return ptedwinitem(part); }
  // A click in the box of a check box (20 pixels square).
  static void check(hxint part) {
    hxint x = 0, y = 0, ox = 0, oy = 0;
    wgetxy(item(part), x, y);
    ptedorigin(ox, oy);
    // At its place on the screen, as the main loop hands it over.
    xqueueevent(evcode::left, 0, x + 6 + ox, y + 6 + oy + 1);
    ptedevent(evcode::left, 1, x + 6 + ox, y + 6 + oy + 1);
  }
  static void press0(hxint part) { hxtest::toolpress(ptlistwinitem(part), ptlistorigin, ptlistevent); }
  static void press(hxint part) {
    ASSERT_NE(item(part), 0);
    hxtest::toolpress(item(part), ptedorigin, ptedevent);
  }
  static hxint ptedmainbox() { return item(pteditem::panel); }
  static std::vector<std::string> built() { return hxtest::builtlines(); }
  // The window pixel (y upwards) of point n.
  static void pixel(hxint n, hxint& px, hxint& py) {
    Vec3 p;
    ASSERT_TRUE(ptedxyz(n, p));
    ASSERT_TRUE(ptedpixel(p, px, py));
  }
  // A lasso round every point, 10 pixels out, closed by a press.
  void lassoall() {
    hxint x0 = 1 << 20, x1 = -(1 << 20), y0 = 1 << 20, y1 = -(1 << 20);
    for (hxint n = 1; n <= ptedtotal(); ++n) {
      hxint px = 0, py = 0;
      pixel(n, px, py);
      x0 = std::min(x0, px - 10), x1 = std::max(x1, px + 10);
      y0 = std::min(y0, py - 10), y1 = std::max(y1, py + 10);
    }
    const hxint path[][2] = {{x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& p : path) {
      hxint x = p[0], y = p[1];
      hxtest::screenpixel(phys, x, y);
      xqueueevent(evcode::motionx, x, x, y);
    }
    hxint x = x0, y = y0;
    hxtest::screenpixel(phys, x, y);
    xqueueevent(evcode::left, 1, x, y);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button1, 1, x, y, result, text, 9);
  }
  static hxint members() {
    hxint m = 0;
    for (hxint i = 1; i <= ptedcount(); ++i) m += ptedbit(ptedmap::surface, i) ? 1 : 0;
    return m;
  }
  // Every portion the save asks for, the lines of all of them.
  static std::vector<std::string> portions() {
    std::vector<std::string> all = built();
    for (int turn = 0; turn < 100; ++turn) {
      builttextreset();
      if (!tooldeferred()) break;
      for (const std::string& l : built()) all.push_back(l);
    }
    return all;
  }
};

TEST_F(Ptedwin, LoadSelectFitAndSave) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  ASSERT_TRUE(menutoolrun("FIT", 3));
  const hxint slot = ptedpanel(0);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(ptedpanel(), slot);
  EXPECT_EQ(ptedpanel(1), slot);  // open already: its slot, the set kept
  EXPECT_EQ(ptedobject(), 0);
  EXPECT_EQ(ptedselmode(), 1);

  // Load.
  wputtext(ptedmainbox(), item(pteditem::loadfield), file.string());
  press(pteditem::loadapply);
  ASSERT_EQ(ptedcount(), side * side);
  EXPECT_EQ(members(), 0);  // loaded points are no surface members
  EXPECT_TRUE(ptedbit(ptedmap::boundary1, 1));
  EXPECT_TRUE(ptedbit(ptedmap::boundary1 + 3, 1));
  EXPECT_NE(hxtest::windowpixels(phys), before);  // the markers

  // A fit before any point is a member rings and keeps no trailer.
  press(pteditem::boundfit);
  EXPECT_EQ(ptedtrailer(), 0);

  // The lasso makes every point a member; undo takes it back, and again.
  lassoall();
  EXPECT_EQ(members(), side * side);
  press(pteditem::undo);
  EXPECT_EQ(members(), 0);
  press(pteditem::undo);
  EXPECT_EQ(members(), side * side);

  // The surface before the boundaries rings.
  press(pteditem::surffit);
  EXPECT_EQ(ptedtrailer(), 0);
  // The boundary fit with an empty tolerance: the default shown, the
  // picture asked for again.
  press(pteditem::boundfit);
  ASSERT_GT(ptedtrailer(), 0);
  EXPECT_GT(ptedboundtol(), 0.0);
  EXPECT_FALSE(built().empty());
  builttextreset();
  press(pteditem::surffit);
  Pteddisplay d;
  ASSERT_TRUE(ptedgrid(ptedtrailerwords(), d));
  for (const Vec3& p : d.pts) EXPECT_NEAR(p.z, 1.0 + 0.2 * p.x, 1e-9);
  builttextreset();

  // A surface number below 1 rings and writes nothing.
  wputtext(ptedmainbox(), item(pteditem::surfnum), "-2");
  press(pteditem::surfsave);
  EXPECT_TRUE(built().empty());
  EXPECT_FALSE(tooldeferred());
  // The surface saved in portions.
  wputtext(ptedmainbox(), item(pteditem::surfnum), "7");
  press(pteditem::surfsave);
  Ptedsurface fs;
  ASSERT_TRUE(ptedfitsurface(fs));
  // While its portions run, another save and a fit are refused: one writer.
  ASSERT_TRUE(ptedsaving());
  wputtext(ptedmainbox(), item(pteditem::curvenum), "12");
  const std::vector<std::int64_t> kept = ptedtrailerwords();
  press(pteditem::curvesave);
  press(pteditem::boundfit);
  EXPECT_EQ(ptedtrailerwords(), kept);
  const std::vector<std::string> sd = portions();
  for (const std::string& l : sd) EXPECT_EQ(l.find("curd"), std::string::npos) << l;
  ASSERT_GE(sd.size(), 5u);
  EXPECT_EQ(sd.front(), "sd 7 bsps 3 3");
  EXPECT_EQ(sd.back(), ";;");
  hxint points = 0;
  for (const std::string& l : sd) points += l.find("E+") != std::string::npos || l.find("E-") != std::string::npos ? 1 : 0;
  EXPECT_GE(points, fs.count);  // the knot lines hold exponents too
  EXPECT_FALSE(ptedsaving());
  // The curves.
  builttextreset();
  wputtext(ptedmainbox(), item(pteditem::curvenum), "12");
  press(pteditem::curvesave);
  const std::vector<std::string> cd = portions();
  ASSERT_GE(cd.size(), 3u);
  EXPECT_EQ(cd[0], "curd 12");
  EXPECT_EQ(cd[1], "bsp3");
  hxint segments = 0;
  for (const std::string& l : cd) segments += l == ";;;" ? 1 : 0;
  EXPECT_EQ(segments, 4);

  // The point file written back holds the members with their flags.
  const fs::path out = file.string() + ".out";
  wputtext(ptedmainbox(), item(pteditem::savefield), out.string());
  press(pteditem::saveapply);
  std::ifstream back(out);
  std::string line;
  hxint lines = 0;
  while (std::getline(back, line)) ++lines;
  EXPECT_EQ(lines, side * side);
  fs::remove(out);

  // "Clear" empties the editor; the close leaves the picture as it was.
  press(pteditem::clear);
  EXPECT_EQ(ptedcount(), 0);
  EXPECT_EQ(ptedtrailer(), 0);
  ptedevent(evcode::closed, winsel(slot), 0, 0);
  EXPECT_EQ(ptedpanel(0), 0);
  EXPECT_EQ(ptedpanel(), 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

TEST_F(Ptedwin, PickAndAppendPoints) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  ASSERT_TRUE(menutoolrun("FIT", 3));
  // "Append/Edit Points": the picked points go to the editor's pending points.
  press(pteditem::append);

  EXPECT_EQ(ptedselmode(), 0);
  addpickpoint(0, 0, 0, 0);
  addpickpoint(2, 0, 1, 0);
  EXPECT_EQ(ptedtotal(), 2);
  EXPECT_EQ(ptedcount(), 0);
  const std::vector<unsigned long> marked = hxtest::windowpixels(phys);
  EXPECT_NE(marked, before);
  ptedraw(-1, 0, 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  ptedraw(1, 0, 0);
  EXPECT_EQ(hxtest::windowpixels(phys), marked);
  // Undo drops the last addition, a second undo brings it back.
  press(pteditem::undo);
  EXPECT_EQ(ptedtotal(), 1);
  press(pteditem::undo);
  EXPECT_EQ(ptedtotal(), 2);
  // A pick near point 2 makes it current; it is not added again.
  hxint px = 0, py = 0;
  pixel(2, px, py);
  hxtest::screenpixel(phys, px, py);
  EXPECT_EQ(ptedpick(px, py), 2);
  EXPECT_EQ(ptedcurrent(-1), 2);
  EXPECT_EQ(ptedtotal(), 2);
  // Committing the pending points clears the undo record: an undo then
  // drops no point.
  ptedcommit();
  EXPECT_EQ(ptedcount(), 2);
  EXPECT_EQ(undorecord().kind, undokind::none);
  press(pteditem::undo);
  EXPECT_EQ(ptedtotal(), 2);
  // A boundary as the object; "Filter View" on and off again.
  press(pteditem::bound1);
  EXPECT_EQ(ptedobject(), 1);
  press(pteditem::surface);
  EXPECT_EQ(ptedobject(), 0);
  check(pteditem::filter);
  EXPECT_TRUE(ptedfilter());
  check(pteditem::filter);
  EXPECT_FALSE(ptedfilter());
  // The close erases every marker.
  ptedevent(evcode::closed, winsel(ptedpanel(0)), 0, 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

// A drag of button 1 from window pixel (x0, y0) to its release at (x1,
// y1) with "Move Pts." in the screen plane and "Point List".
void dragpoint(hxint phys, hxint x0, hxint y0, hxint x1, hxint y1) {
  setpanelopt(pwopt::movepts, true);
  setpanelopt(pwopt::screenplane, true);
  setpanelopt(pwopt::pointlist, true);
  hxtest::screenpixel(phys, x0, y0);
  hxtest::screenpixel(phys, x1, y1);
  xqueueevent(evcode::motionx, 0, (x0 + x1) / 2, (y0 + y1) / 2);
  xqueueevent(evcode::motionx, 0, x1, y1);
  xqueueevent(evcode::left, 0, x1, y1);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::button1, 1, x0, y0, result, text, 9);
}

TEST_F(Ptedwin, TheCurrentPointDraggedAndTheMoveUndone) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  ASSERT_TRUE(menutoolrun("FIT", 3));
  press(pteditem::append);
  // Without a current point the move is refused.
  ptedmovept(0, 0);
  EXPECT_EQ(ptedcurrent(-1), 0);
  addpickpoint(1, 1, 1, 0);
  hxint px = 0, py = 0;
  pixel(1, px, py);
  hxint sx = px, sy = py;
  hxtest::screenpixel(phys, sx, sy);
  ASSERT_EQ(ptedpick(sx, sy), 1);
  dragpoint(phys, px, py, px + 30, py - 20);
  Vec3 p;
  ASSERT_TRUE(ptedxyz(1, p));
  hxint nx = 0, ny = 0;
  pixel(1, nx, ny);
  EXPECT_NEAR(static_cast<double>(nx), static_cast<double>(px + 30), 1.0);
  EXPECT_NEAR(static_cast<double>(ny), static_cast<double>(py - 20), 1.0);
  EXPECT_EQ(undorecord().kind, undokind::moved);
  // Undo puts it back, a second undo where the drag left it.
  press(pteditem::undo);
  ASSERT_TRUE(ptedxyz(1, p));
  EXPECT_NEAR(norm(p - Vec3{1, 1, 1}), 0.0, 1e-12);
  press(pteditem::undo);
  pixel(1, nx, ny);
  EXPECT_NEAR(static_cast<double>(nx), static_cast<double>(px + 30), 1.0);
  ptedevent(evcode::closed, winsel(ptedpanel(0)), 0, 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

TEST_F(Ptedwin, ThePointListsFocusPointDragged) {
  ASSERT_NE(phys, 0);
  ptlistreset();
  ptlistsavereset();
  ptlistwinreset();
  ASSERT_TRUE(menutoolrun("LP3", 3));
  addpickpoint(1, 1, 1, 0);
  double f[3];
  ASSERT_TRUE(ptlistpoint(1, f));
  hxint px = 0, py = 0;
  ASSERT_TRUE(ptedpixel({1, 1, 1}, px, py));
  dragpoint(phys, px, py, px - 25, py + 15);
  ASSERT_TRUE(ptlistpoint(1, f));
  hxint nx = 0, ny = 0;
  ASSERT_TRUE(ptedpixel({f[0], f[1], f[2]}, nx, ny));
  EXPECT_NEAR(static_cast<double>(nx), static_cast<double>(px - 25), 1.0);
  EXPECT_NEAR(static_cast<double>(ny), static_cast<double>(py + 15), 1.0);
  // The marked point followed it.
  hxint mode = -1;
  double m[3];
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_NEAR(m[0], f[0], 1e-12);
  press0(ptlistitem::quit);
}

// The fitted surface in the "display" and "view" pictures: drawn in
// the window while the editor holds it, gone after "Clear". The pixels
// counted are those of the box round the points' pixels that differ from
// the window's commonest pixel (its background).
TEST_F(Ptedwin, TheFittedSurfaceShowsInTheDisplayAndViewPictures) {
  ASSERT_NE(phys, 0);
  ASSERT_TRUE(menutoolrun("FIT", 3));
  wputtext(ptedmainbox(), item(pteditem::loadfield), file.string());
  press(pteditem::loadapply);
  lassoall();
  press(pteditem::boundfit);
  // The boundaries evaluated at the picture's size: none known before a
  // fit of the scene gave its box; then twice the zoom, twice the size
  // scale and the points of its step.
  EXPECT_EQ(fitsizescale(), 0.0);
  for (double& c : graphics::viewstate.scenemax) c = 2.0;
  const double scale = fitsizescale();
  ASSERT_GT(scale, 0.0);
  Fitdrawing f;
  ASSERT_TRUE(ptedfitdrawing(f));
  ASSERT_EQ(f.curves.size(), 4u);
  EXPECT_EQ(f.curves[0].size(), 3u * static_cast<std::size_t>(fitcurvepoints(scale)));
  graphics::viewstate.zoom *= 2.0;
  EXPECT_NEAR(fitsizescale(), 2.0 * scale, 1e-9 * scale);
  ASSERT_TRUE(ptedfitdrawing(f));
  EXPECT_EQ(f.curves[0].size(), 3u * static_cast<std::size_t>(fitcurvepoints(2.0 * scale)));
  EXPECT_GT(fitcurvepoints(2.0 * scale), fitcurvepoints(scale));
  graphics::viewstate.zoom /= 2.0;
  press(pteditem::surffit);
  Pteddisplay d;
  ASSERT_TRUE(ptedgrid(ptedtrailerwords(), d));
  hxint x0 = 1 << 20, x1 = -(1 << 20), y0 = 1 << 20, y1 = -(1 << 20);
  for (hxint n = 1; n <= ptedtotal(); ++n) {
    hxint px = 0, py = 0;
    pixel(n, px, py);
    x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
  }
  ASSERT_GT(x1 - x0, 40);
  ASSERT_GT(y1 - y0, 20);
  const hxint w = xrecof(static_cast<int>(phys))->w, h = xrecof(static_cast<int>(phys))->h;
  const auto count = [&] {
    const std::vector<unsigned long> v = hxtest::windowpixels(phys);
    std::map<unsigned long, hxint> n;
    for (const unsigned long p : v) ++n[p];
    const unsigned long bg = std::max_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    hxint c = 0;
    for (hxint y = y0 + 3; y <= y1 - 3; ++y)
      for (hxint x = x0 + 3; x <= x1 - 3; ++x) c += v[static_cast<std::size_t>((h - 1 - y) * w + x)] != bg ? 1 : 0;
    return c;
  };
  const hxint box = (x1 - x0 - 5) * (y1 - y0 - 5);
  ptedraw(-1, 0, 0);  // the markers off, so that the pictures alone count
  disppart();
  const hxint lines = count();
  viewpart();
  const hxint lit = count();
  // "display": the grid's lines; "view": the cells filled (the grid seen
  // aslant fills most of the box, not all of it).
  EXPECT_GT(lines, (x1 - x0) + (y1 - y0));
  EXPECT_LT(lines, box / 2);
  EXPECT_GT(lit, 3 * box / 4);
  EXPECT_GT(lit, 2 * lines);
  // The merge phase's pictures alike.
  dispmerge();
  EXPECT_EQ(count(), lines);
  viewmerge(0);
  EXPECT_GT(count(), 3 * box / 4);
  // "Clear" (its markers' erase balanced by drawing them first): nothing.
  ptedraw(1, 0, 0);
  press(pteditem::clear);
  ASSERT_EQ(ptedtrailer(), 0);
  disppart();
  EXPECT_EQ(count(), 0);
  viewpart();
  EXPECT_EQ(count(), 0);
  dispmerge();
  EXPECT_EQ(count(), 0);
  viewmerge(0);
  EXPECT_EQ(count(), 0);
  ptedevent(evcode::closed, winsel(ptedpanel(0)), 0, 0);
}

}  // namespace ptedwintest
