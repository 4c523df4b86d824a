// The set editor's lasso on a real server: a button-1 drag with the pick
// action "Sets" round nodes of the merge picture makes them members and
// marks them in XOR, the path and fill erased; the markers drawn again
// leave the window's pixels as they were; Escape selects nothing; Toggle
// flips what a second lasso holds; a part phase lassoes the merge picture
// too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/picking.h"
#include "gui/tools/setedit.h"
#include "gui/tools/seteditpanel.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/setlasso.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winlayout.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xlib.h"
#include "part/bitfield.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace setlassotest {

using namespace hx;

constexpr hxint nn = 9;  // a flat 3 x 3 grid of nodes 2 apart, row q = 3 j + i + 1

// The merge picture of the grid seen from the front: the physical window.
hxint flatgrid() {
  const hxint phys = hxtest::openphysical(100, 499, 200, 499);
  if (phys == 0) return 0;
  parmset(parm::nodesize, nn);
  waensure(wa::work7, nodecols * nn);
  waensure(wa::work8, 3 * nn);
  waensure(wa::bitarrays, 1);
  for (hxint q = 1; q <= nn; ++q) {
    wasetreal(wa::work7, nodecolpos(nn, coordcol(0), q), 2.0 * static_cast<double>((q - 1) % 3));
    wasetreal(wa::work7, nodecolpos(nn, coordcol(1), q), 2.0 * static_cast<double>((q - 1) / 3));
    wasetreal(wa::work7, nodecolpos(nn, coordcol(2), q), 0.0);
    wasetint(wa::work7, nodecolpos(nn, Nodecol::merged, q), q);
    bfput1(wordptr(wabase(wa::bitarrays)), q - 1, 1);
  }
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  v.scale = 0.5 / std::sqrt(8.0);
  for (int d = 0; d < 2; ++d) {
    v.centre[d] = 2.0;
    v.scenemax[d] = 4.0;
  }
  viewrefresh(v);
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(nn, c, 1) - 1); };
  std::int64_t* w8 = wordptr(wabase(wa::work8));
  hxint count = 0;
  projscene(nn, Realout(w8 + nn), Realout(w8), Realout(w8 + 2 * nn), col(Nodecol::x), col(Nodecol::y),
            col(Nodecol::z), v.scenemin, v.scenemax, v.axscale, v.angle, nullptr, v.zoom, count, 0);
  postevent(ifcode::merge);
  guidrain();
  return guiphasecode() == 4 ? phys : 0;
}

// The window pixel (y upwards) of node q.
void nodepixel(hxint q, hxint& px, hxint& py) {
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + nn);
  const Picarea& a = winareas.phys;
  const Physgeom& g = physgeomnow();
  px = static_cast<hxint>(std::lround((a.left + wx(q) * (a.right - a.left)) / g.rx));
  py = static_cast<hxint>(std::lround((a.bottom + wy(q) * (a.top - a.bottom)) / g.ry));
}

struct Setlasso : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = flatgrid();
    setpanelopt(pwopt::pick, true);
    setpanelopt(pwopt::sets, true);
    seteditreset();
    seteditkind(setkind::nodes, Setedcounts{nn});
  }
  void TearDown() override {
    seteditreset();
    graphics::viewstate = Viewstate{};
    builttextreset();
    guiloopreset();
    xcloseall();
  }
  // The screen pixel of window pixel (x, y).
  void screen(hxint& x, hxint& y) const { hxtest::screenpixel(phys, x, y); }
  // A lasso round the box of nodes a and b (corners), 8 pixels out, its
  // path through the box's corners and the middles of its sides, ended by
  // the release or by Escape.
  // end: 0 the release, 1 Escape, 2 the window closed.
  // end 3: the path followed after the key T typed with the pointer in the
  // physical window, closed by a press of button 2.
  void lasso(hxint a, hxint b, int end = 0) {
    hxint ax = 0, ay = 0, bx = 0, by = 0;
    nodepixel(a, ax, ay);
    nodepixel(b, bx, by);
    const hxint x0 = std::min(ax, bx) - 8, x1 = std::max(ax, bx) + 8;
    const hxint y0 = std::min(ay, by) - 8, y1 = std::max(ay, by) + 8;
    const hxint xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const hxint path[][2] = {{xm, y0}, {x1, y0}, {x1, ym}, {x1, y1}, {xm, y1}, {x0, y1}, {x0, ym}, {x0, y0}};
    if (end == 3) {
      hxint x = x0, y = y0;
      screen(x, y);
      xwarppointer(evcode::motionx, x);
      xwarppointer(evcode::motiony, y);
      // The warp's own motion is no part of the path.
      xwaitserver();
      hxint d = 0, ex = 0, ey = 0;
      while (xpeekevent() != 0) (void)xnextevent(d, ex, ey);
    }
    for (const auto& p : path) {
      hxint x = p[0], y = p[1];
      screen(x, y);
      xqueueevent(evcode::motionx, x, x, y);
    }
    hxint x = x0, y = y0;
    screen(x, y);
    if (end == 3) {
      xqueueevent(evcode::middle, 1, x, y);
      (void)enterwin(phys);
      hxint done = 0, length = 0;
      char line[257];
      guievent(done, line, length, evcode::key, 't', 0, 0);
      return;
    }
    if (end == 1) xqueueevent(evcode::key, 27, 0, 0);
    else if (end == 2) xqueueevent(evcode::closed, phys, 0, 0);
    else xqueueevent(evcode::left, 0, x, y);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button1, 1, x, y, result, text, 9);
  }
  static std::vector<hxint> members() {
    std::vector<hxint> m;
    for (hxint q = 1; q <= nn; ++q)
      if (seteditget(q)) m.push_back(q);
    return m;
  }
};

TEST_F(Setlasso, CircledNodesAreMarkedAndTheMarksGoAgain) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  // The left column: nodes 1, 4, 7.
  lasso(1, 7);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 4, 7}));
  const std::vector<unsigned long> marked = hxtest::windowpixels(phys);
  EXPECT_NE(marked, before);
  // Only the markers are left: every changed pixel within 2 of a member.
  const hxint w = static_cast<hxint>(xrecof(static_cast<int>(phys))->w);
  const hxint h = static_cast<hxint>(xrecof(static_cast<int>(phys))->h);
  for (hxint k = 0; k < w * h; ++k) {
    if (marked[static_cast<std::size_t>(k)] == before[static_cast<std::size_t>(k)]) continue;
    const hxint px = k % w, py = h - 1 - k / w;
    bool near = false;
    for (const hxint q : {1, 4, 7}) {
      hxint nx = 0, ny = 0;
      nodepixel(q, nx, ny);
      near = near || (std::abs(px - nx) <= 2 && std::abs(py - ny) <= 2);
    }
    ASSERT_TRUE(near) << px << "," << py;
  }
  // The markers drawn again: the window as before; and once more, marked.
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), marked);
  seteditshow();
  // Escape: nothing selected, nothing left on the window.
  lasso(2, 9, 1);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 4, 7}));
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  seteditshow();
  // Toggle over the whole grid flips every node.
  seteditmode(setmode::toggle);
  lasso(1, 9);
  EXPECT_EQ(members(), (std::vector<hxint>{2, 3, 5, 6, 8, 9}));
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  seteditshow();
  // A new picture: the members are marked again once it is drawn.
  winset(phys);
  fillwindow();
  const std::vector<unsigned long> blank = hxtest::windowpixels(phys);
  picklabelnew();
  ASSERT_NE(toolrequests() & toolreq::setedit, 0);
  fillwindow();
  (void)tooldeferred();
  const std::vector<unsigned long> again = hxtest::windowpixels(phys);
  EXPECT_NE(again, blank);
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), blank);
}

// Off for now: under a loaded server the lasso's start, which the key T
// takes from the pointer the server reports, is sometimes not the point the
// test warped it to, and the members come out one short. The real-program
// case x11.setlasso covers the key T from a whole run.
TEST_F(Setlasso, DISABLED_TheKeyTDrawsTheLassoToTheNextButton) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  lasso(1, 3, 3);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 2, 3}));
  EXPECT_NE(seteditpanel(0), 0);
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  seteditshow();
  // A second lasso by T toggles the middle column.
  seteditmode(setmode::toggle);
  lasso(2, 8, 3);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 3, 5, 8}));
}

// The merge picture a "display" picture whose raster has a face in front
// of node 5: the lasso round the whole grid leaves node 5 out, and the
// markers, none at node 5, go again when drawn twice.
TEST_F(Setlasso, ANodeHiddenInTheDisplayRasterIsNotSelected) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + nn),
      wz(wordptr(wabase(wa::work8)) + 2 * nn);
  Hldisp& hd = graphics::hldisp;
  hd.raster.resize(64, 64);
  hd.zoff = wz(1) - 10.0, hd.zscale = 1.0, hd.merge = true;
  const auto cell = [&](hxint q) {
    const hxint c = static_cast<hxint>(64.0 * wx(q)), r = static_cast<hxint>(64.0 - 64.0 * wy(q));
    return static_cast<std::size_t>(r * 64 + c);
  };
  for (hxint q = 1; q <= nn; ++q) hd.raster.depth[cell(q)] = 10;
  hd.raster.depth[cell(5)] = 15;
  redrawmergedrawn(4);
  lasso(1, 9);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 2, 3, 4, 6, 7, 8, 9}));
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // Node 5 a member all the same: hidden, it gets no marker.
  ASSERT_TRUE(seteditput(5, 1));
  seteditshow();
  const std::vector<unsigned long> marked = hxtest::windowpixels(phys);
  ASSERT_TRUE(seteditput(5, 0));
  seteditshow();
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), marked);
  seteditshow();
  // Another picture in the window: every node counts again.
  redrawmergedrawn(5);
  seteditkind(setkind::nodes, Setedcounts{nn});
  lasso(1, 9);
  EXPECT_EQ(members().size(), 9u);
  seteditshow();
  hldispreset();
  redrawmergedrawn(0);
}

// Outside the merge phase the lasso selects from the merged mesh's last
// picture all the same, and says nothing.
TEST_F(Setlasso, ThePartPhaseLassoesTheMergedMeshsLastPicture) {
  ASSERT_NE(phys, 0);
  postevent(ifcode::part2);
  guidrain();
  ASSERT_EQ(guiphasecode(), 5);
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::sets, true);
  s.out.clear();
  s.run("", [&] { lasso(1, 7); });
  EXPECT_EQ(members(), (std::vector<hxint>{1, 4, 7}));
  EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
  seteditshow();
}

TEST_F(Setlasso, AClosedWindowEndsTheLasso) {
  ASSERT_NE(phys, 0);
  lasso(1, 9, 2);
  EXPECT_TRUE(members().empty());
  // (Without the close the lasso would wait for its release.) The next
  // lasso works as before.
  lasso(1, 3);
  EXPECT_EQ(members(), (std::vector<hxint>{1, 2, 3}));
}

// A click of button 1 on item k of the editor's window: the release
// waits in the queue for the press that follows the button.
void click(hxint k) {
  hxint x = 0, y = 0;
  ASSERT_TRUE(seteditpoint(k, x, y));
  hxtest::screenpixel(seteditpanel(0), x, y);
  xqueueevent(evcode::left, 0, x, y);
  seteditevent(evcode::left, 1, x, y);
  if (xpeekevent() == evcode::left) seteditevent(evcode::left, 0, x, y);
}

TEST_F(Setlasso, TheSetIsSavedFromThePanel) {
  ASSERT_NE(phys, 0);
  lasso(1, 7);
  const hxint w = seteditpanel(1);
  ASSERT_NE(w, 0);
  EXPECT_EQ(seteditpanel(0), w);
  // A name typed into " Save As ", then "Save".
  click(5);
  for (const char ch : std::string("left")) seteditevent(evcode::key, ch, 0, 0);
  builttextreset();
  click(3);
  EXPECT_EQ(builttextnow().rfind("NSET left = L \n", 0), 0u) << builttextnow();
  for (int turn = 0; turn < 10 && (toolrequests() & toolreq::setwrite) != 0; ++turn) (void)tooldeferred();
  EXPECT_EQ(builttextnow(), "NSET left = L \n 1 4 7;\n");
  // "Open" of a name that loads nothing empties the set.
  click(6);
  for (const char ch : std::string("nope")) seteditevent(evcode::key, ch, 0, 0);
  click(2);
  EXPECT_TRUE(members().empty());
  lasso(1, 3);
  // A kind button: the count buttons follow, the set is emptied.
  click(10 + setkind::bricks);
  EXPECT_EQ(setedit().kind, setkind::bricks);
  EXPECT_FALSE(seteditget(1));
  // "Quit" closes the window.
  click(1);
  EXPECT_EQ(seteditpanel(0), 0);
  EXPECT_EQ(panelopt(pwopt::sets), pwopt::label);
  // With the window closed no marker is drawn.
  const std::vector<unsigned long> closed = hxtest::windowpixels(phys);
  seteditkind(setkind::nodes, Setedcounts{nn});
  ASSERT_TRUE(seteditput(5, 1));
  seteditshow();
  EXPECT_EQ(hxtest::windowpixels(phys), closed);
  builttextreset();
}

}  // namespace setlassotest
