// Picking a node of the open part by the pointer on a real server (run by
// tests/x11/run-x11 under Xvfb): a 3 x 3 x 3 part seen from aside, each
// node clicked at its place in the physical window, and what the pick
// shows: its label, the pick field, the coordinates and the marked point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/realarr.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/curves/curves3d.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/projpart.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwins.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/picking.h"
#include "gui/tools/compsel.h"
#include "gui/tools/idxpick.h"
#include "gui/tools/meshdrag.h"
#include "gui/dialogues/panelact.h"
#include "gui/tools/picknode.h"
#include "gui/tools/attach.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdraw.h"
#include "gui/tools/toolwins.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partopts.h"
#include "partphase/commands/idxedit.h"
#include "tests/support/partfixture.h"
#include "tests/support/partrun.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace picknodetest {

using namespace hx;

struct Picknode : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    // The part phase makes the computational window: it is there already.
    ASSERT_NE(winopen(600, 899, 200, 449, "Computational", compwinslot), 0);
    compwinframe();
    // The part: one index block of 3 x 3 x 3 nodes over the cube [0, 2]^3,
    // seen turned so that no two nodes fall together.
    hxtest::cubepart();
    hxtest::cubeview();
    postevent(ifcode::part);
    guidrain();
    setpanelopt(pwopt::pick, true);
    setpanelopt(pwopt::node, true);
  }
  void TearDown() override {
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    graphics::redrawstate.meshflag = 0;
    xcloseall();
  }

  // The screen pixel (y upwards) under model point p.
  void pixelof(double x, double y, double z, hxint& px, hxint& py) const {
    double wx = 0.0, wy = 0.0;
    hxtest::modelpixel(x, y, z, wx, wy);
    px = static_cast<hxint>(std::lround(wx));
    py = static_cast<hxint>(std::lround(wy));
    hxtest::screenpixel(phys, px, py);
  }
  // Event code of the physical window at screen pixel (x, y); what it
  // wrote into the transcript.
  static std::string said(hxint code, hxint x, hxint y) {
    const hxint from = textring.charpos;
    hxint result = -1;
    char text[26];
    picwinevent(code, 1, x, y, result, text, 9);
    EXPECT_EQ(result, 0);
    std::string out;
    for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
    return out;
  }
  // A click of button 1 at screen pixel (x, y).
  static std::string click(hxint x, hxint y) { return said(pwcode::button1, x, y); }
};

TEST_F(Picknode, EveryNodeIsPickedAtItsPlace) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(guiphasecode(), 3);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) {
        SCOPED_TRACE(partnodelabel(i, j, k));
        const double x = static_cast<double>(i - 1), y = static_cast<double>(j - 1), z = static_cast<double>(k - 1);
        hxint px = 0, py = 0;
        pixelof(x, y, z, px, py);
        EXPECT_EQ(click(px, py), "");
        if (i == 2 && j == 2 && k == 2) {
          // The middle node lies on no face or edge the picture draws: a
          // node nearer to the ray among those is picked instead.
          char t[32];
          const hxint n = picklabeltext(t, 32);
          EXPECT_NE(n, 0);
          EXPECT_NE(std::string(t, static_cast<std::size_t>(n)), "2,2,2");
          continue;
        }
        // The label, the pick field and the coordinate field name it.
        char t[32];
        const hxint n = picklabeltext(t, 32);
        EXPECT_EQ(std::string(t, static_cast<std::size_t>(n)), partnodelabel(i, j, k));
        EXPECT_EQ(picklabelkind(), 8);
        EXPECT_EQ(pickfieldtext(pickfield::node),
                  std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
        double cx = 0.0, cy = 0.0, cz = 0.0;
        ASSERT_TRUE(pickcoordshow(cx, cy, cz, 2, 0));
        EXPECT_EQ(cx, x);
        EXPECT_EQ(cy, y);
        EXPECT_EQ(cz, z);
        // The marked point is the node.
        hxint mode = -1;
        markpoint(mode, cx, cy, cz);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(cx, x);
        EXPECT_EQ(cz, z);
      }
  unhilitelabel();
  char t[8];
  EXPECT_EQ(picklabeltext(t, 8), 0);
}

// A node of the picture's special polygons is picked where it lies nearer
// to the ray, though no face or edge the picture draws holds it: the middle
// node, linear index 14, named by a 4-node entry.
TEST_F(Picknode, TheSpecialPolygonsNodesArePicked) {
  ASSERT_NE(phys, 0);
  waensure(wa::specpoly, 4);
  std::int64_t* w = wordptr(wabase(wa::specpoly));
  for (int k = 0; k < 4; ++k) w[k] = 14;
  setfacelists(1, 0, 0);
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 1.0, px, py);
  EXPECT_EQ(click(px, py), "");
  char t[32];
  const hxint n = picklabeltext(t, 32);
  EXPECT_EQ(std::string(t, static_cast<std::size_t>(n)), "2,2,2");
  EXPECT_EQ(pickfieldtext(pickfield::node), "2 2 2");
  setfacelists(0, 0, 0);
}

TEST_F(Picknode, TheNearestNodeToTheRayWinsAndTheSelectionGoes) {
  ASSERT_NE(phys, 0);
  // A click a little beside node (3, 3, 3) still picks it; the selection
  // made before the pick is dropped.
  ASSERT_TRUE(seladd(5));
  hxint px = 0, py = 0;
  pixelof(2.0, 2.0, 2.0, px, py);
  click(px + 3, py - 2);
  char t[32];
  const hxint n = picklabeltext(t, 32);
  EXPECT_EQ(std::string(t, static_cast<std::size_t>(n)), "3,3,3");
  EXPECT_EQ(selcount(), 0);
  // The picture not drawn (no view scale): the warning, nothing picked.
  graphics::viewstate.scale = 0.0;
  viewrefresh(graphics::viewstate);
  EXPECT_NE(click(px, py).find(" Warning : Draw the picture first"), std::string::npos);
  EXPECT_EQ(picklabeltext(t, 32), 0);
}

TEST_F(Picknode, TheLabelLeavesNoPixelBehind) {
  ASSERT_NE(phys, 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  hxint px = 0, py = 0;
  pixelof(0.0, 2.0, 2.0, px, py);
  click(px, py);
  char t[32];
  ASSERT_EQ(picklabeltext(t, 32), 5);
  EXPECT_NE(hxtest::windowpixels(phys), before);  // the label "1,3,3" is shown
  // A second pick takes the first label away before it draws its own.
  pixelof(2.0, 0.0, 0.0, px, py);
  click(px, py);
  unhilitelabel();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
}

// A click on a surface's label in the drawn picture highlights the
// surface in XOR over it, in the surface highlight's colour; a click away
// from every label erases it and leaves the window as it was.
TEST_F(Picknode, APickedSurfaceLabelHighlightsItsSurface) {
  ASSERT_NE(phys, 0);
  // Surface 1 the cube's top, a shown grid of 2 x 2 points.
  const hxint keep = nsurf;
  geometry::nsurf = 0;
  hxtest::gridsurface(1, 100, 2, 2, {0, 2, 0, 2, 0, 0, 2, 2, 2, 2, 2, 2});
  setpanelopt(pwopt::label, true);
  viewpart();
  winset(phys);
  ASSERT_EQ(picklabeladd(0.1, 0.9, "1", 1, 1), 0);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  const Xwinrec* r = xrecof(static_cast<int>(phys));
  const hxint w = r->w, h = r->h;
  const unsigned long mask = r->palette[xcolourpalette(7)] ^ r->palette[xcolourpalette(1)];
  const Picarea& a = winareas.phys;
  const double fh = static_cast<double>(xfontheight()), fd = static_cast<double>(xfontdescent());
  hxint lx = static_cast<hxint>(a.left + 0.1 * (a.right - a.left)) + 2;
  hxint ly = static_cast<hxint>(a.bottom + 0.9 * (a.top - a.bottom) + 0.25 * fh - fd) + 2;
  hxtest::screenpixel(phys, lx, ly);
  (void)click(lx, ly);
  EXPECT_EQ(picklabelkind(), 1);
  const std::vector<unsigned long> shown = hxtest::windowpixels(phys);
  // The top's border line y = 0 passes through (1, 0, 2): a pixel about it
  // in the highlight's colour over what the picture showed.
  double wx = 0.0, wy = 0.0;
  hxtest::modelpixel(1.0, 0.0, 2.0, wx, wy);
  bool lit = false;
  for (hxint dy = -1; dy <= 1; ++dy)
    for (hxint dx = -1; dx <= 1; ++dx) {
      const hxint x = std::lround(wx) + dx, row = h - 1 - (std::lround(wy) + dy);
      if (x < 0 || x >= w || row < 0 || row >= h) continue;
      const auto at = static_cast<std::size_t>(row * w + x);
      lit = lit || shown[at] == (before[at] ^ mask);
    }
  EXPECT_TRUE(lit);
  hxint changed = 0;
  for (std::size_t k = 0; k < shown.size(); ++k) changed += shown[k] != before[k] ? 1 : 0;
  EXPECT_GT(changed, 100);  // the grid's four border lines and the label's box
  // The save-surfaces tool's window open: only the label's box.
  (void)click(lx, ly - 100);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  setlisttoolwin(listtool::surfaces, phys);
  (void)click(lx, ly);
  hxint boxonly = 0;
  const std::vector<unsigned long> box = hxtest::windowpixels(phys);
  for (std::size_t k = 0; k < box.size(); ++k) boxonly += box[k] != before[k] ? 1 : 0;
  EXPECT_GT(boxonly, 0);
  EXPECT_LT(boxonly, changed);
  (void)click(lx, ly - 100);
  setlisttoolwin(listtool::surfaces, 0);
  EXPECT_EQ(picklabelkind(), 0);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // With nothing picked, the selection's highlight is what a picture
  // drawn again gets back; dropping the selection erases it.
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(1));
  redrawpick();
  hxint selected = 0;
  const std::vector<unsigned long> sel = hxtest::windowpixels(phys);
  for (std::size_t k = 0; k < sel.size(); ++k) selected += sel[k] != before[k] ? 1 : 0;
  EXPECT_GT(selected, 50);
  selclear();
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  graphics::redrawstate.partpicstate = 0;
  viewpicreset();
  surfclear(1);
  geometry::nsurf = keep;
}

using hxtest::handovers;

// A drag of button 1 from screen pixel (x0, y0) through (x1, y1) to its
// release at (x2, y2): the motions and the release queued, then the press
// handed to the dispatcher, whose drag takes them.
void drag(hxint x0, hxint y0, hxint x1, hxint y1, hxint x2, hxint y2) {
  xqueueevent(evcode::motionx, 0, x1, y1);
  xqueueevent(evcode::motionx, 0, x2, y2);
  xqueueevent(evcode::left, 0, x2, y2);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::button1, 1, x0, y0, result, text, 9);
}

struct Meshdrag : Picknode {
  void SetUp() override {
    Picknode::SetUp();
    setpanelopt(pwopt::movepts, true);
    setpanelopt(pwopt::screenplane, true);
    setpanelopt(pwopt::applyregion, true);
    compselreset(2, 2, 2);
    // A part being defined: its nodes are read by reduced indices.
    setpartphasecode(5);
  }
  void TearDown() override {
    setpartphasecode(0);
    setpartcsys(0);
    Picknode::TearDown();
  }
  // The nodes as (r, theta, z) of a part of cylindrical coordinates: r 1
  // to 2, theta 0 to 90 degrees, z 0 to 2.
  static void cylindernodes() {
    for (hxint k = 1; k <= 3; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 3; ++i) {
          const hxint q = i + 3 * ((j - 1) + 3 * (k - 1));
          wasetreal(wa::xcoord, q, 1.0 + 0.5 * static_cast<double>(i - 1));
          wasetreal(wa::ycoord, q, 45.0 * static_cast<double>(j - 1));
          wasetreal(wa::zcoord, q, static_cast<double>(k - 1));
        }
  }
  // The status field's text of a point: three realfmt12 fields.
  static std::string statusfield(const double v[3]) {
    char f[3][12];
    for (int d = 0; d < 3; ++d) realfmt12(f[d], v[d]);
    std::string t(f[0], 12);
    for (int d = 1; d < 3; ++d) t.append(" ").append(f[d], 12);
    return t;
  }
  // The three coordinates of a "pb" line.
  static void coords(const std::string& line, double c[3]) {
    const std::size_t at = line.find("xyz");
    ASSERT_NE(at, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + at + 3, "%lf %lf %lf", &c[0], &c[1], &c[2]), 3) << line;
  }
};

TEST_F(Meshdrag, AMeshPointDraggedWritesItsPbLineAndTheNodeMoves) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(guiphasecode(), 3);
  // Node (3, 3, 3) of the full indices is reduced node (2, 2, 2).
  hxint nx = 0, ny = 0;
  pixelof(2.0, 2.0, 2.0, nx, ny);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(nx, ny, nx + 10, ny + 5, nx + 30, ny - 20);
  // The marks of the drag leave nothing behind.
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  // The point is marked on the scales.
  hxint i = 0, j = 0, k = 0;
  ASSERT_TRUE(selonepoint(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 222);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  EXPECT_EQ(line.substr(0, 19), "pb 2 2 2 2 2 2 xyz ") << line;
  // The new place lies under the release pixel, at the node's depth.
  double c[3];
  coords(line, c);
  hxint px = 0, py = 0;
  pixelof(c[0], c[1], c[2], px, py);
  EXPECT_NEAR(static_cast<double>(px), static_cast<double>(nx + 30), 1.0);
  EXPECT_NEAR(static_cast<double>(py), static_cast<double>(ny - 20), 1.0);
  double sx = 0, sy = 0, d0 = 0, d1 = 0, x = 2.0, y = 2.0, z = 2.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, sx, sy, d0, clipped);
  worldtoscreen(c[0], c[1], c[2], 0, sx, sy, d1, clipped);
  EXPECT_NEAR(d1, d0, 1e-5);
  // The marked point is the new place.
  hxint mode = -1;
  double m[3];
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_NEAR(m[0], c[0], 1e-5);
  // The line moves the node when the part reads it.
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + line + "\nendpart\nmerge\n"), -1) << r.out;
  ASSERT_EQ(r.x.size(), 28u);
  const std::size_t q = 27;  // node (3, 3, 3): the last of the part
  EXPECT_NEAR(r.x[q], c[0], 1e-6);
  EXPECT_NEAR(r.y[q], c[1], 1e-6);
  EXPECT_NEAR(r.z[q], c[2], 1e-6);
}

TEST_F(Meshdrag, TheLocksKeepTheNodesOwnCoordinates) {
  ASSERT_NE(phys, 0);
  hxint nx = 0, ny = 0;
  pixelof(2.0, 0.0, 0.0, nx, ny);  // node (3, 1, 1): reduced (2, 1, 1)
  const struct {
    hxint member;   // "Constrain to"
    bool keep[3];   // the node's own x, y, z written
  } cases[] = {{42, {false, true, true}}, {44, {true, true, false}}, {45, {false, false, true}}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.member);
    setpanelopt(cs.member, true);
    compselreset(2, 2, 2);
    drag(nx, ny, nx + 5, ny + 5, nx + 25, ny + 15);
    const std::vector<std::string> lines = handovers();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 19), "pb 2 1 1 2 1 1 xyz ") << lines[0];
    double c[3];
    coords(lines[0], c);
    const double node[3] = {2.0, 0.0, 0.0};
    for (int d = 0; d < 3; ++d) {
      if (cs.keep[d]) EXPECT_EQ(c[d], node[d]) << d;
      else EXPECT_NE(c[d], node[d]) << d;
    }
  }
}

TEST_F(Meshdrag, SelectedPointsDraggedTogetherWriteAnMbiLine) {
  ASSERT_NE(phys, 0);
  // The face i = 3 (reduced 2) selected: its nine nodes, centre (2, 1, 1).
  selindexbox(2, 1, 1, 2, 2, 2);
  double c[3];
  ASSERT_TRUE(selcentre(c));
  EXPECT_EQ(c[0] + 10 * c[1] + 100 * c[2], 112.0);
  const std::string region = selregtext(2);
  hxint cx = 0, cy = 0;
  pixelof(2.0, 1.0, 1.0, cx, cy);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(cx, cy, cx - 10, cy + 10, cx - 25, cy + 30);
  EXPECT_EQ(hxtest::windowpixels(phys), before);  // the outline and marks are gone
  std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].substr(0, 3 + region.size()), "mbi" + region) << lines[0];
  const std::string moves = lines[0].substr(3 + region.size());
  ASSERT_EQ(moves.substr(0, 5), " xyz ") << moves;
  double d[3];
  ASSERT_EQ(std::sscanf(moves.c_str() + 5, "%lf %lf %lf", &d[0], &d[1], &d[2]), 3) << moves;
  hxint px = 0, py = 0;
  pixelof(c[0] + d[0], c[1] + d[1], c[2] + d[2], px, py);
  EXPECT_NEAR(static_cast<double>(px), static_cast<double>(cx - 25), 1.0);
  EXPECT_NEAR(static_cast<double>(py), static_cast<double>(cy + 30), 1.0);
  // With "Z" only z moves.
  setpanelopt(44, true);
  drag(cx, cy, cx - 10, cy + 10, cx - 25, cy + 30);
  lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(3 + region.size(), 3), " z ") << lines[0];
  lines[0] = "mbi" + region + moves;
  // The first line moves the face's nodes, and no other, when the part reads it.
  {
    hxtest::Partrun r;
    ASSERT_EQ(r.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + lines[0] + "\nendpart\nmerge\n"), -1) << r.out;
    ASSERT_EQ(r.x.size(), 28u);
    // A node of the merged mesh at (x, y, z).
    auto has = [&](double x, double y, double z) {
      for (std::size_t q = 1; q < r.x.size(); ++q)
        if (std::fabs(r.x[q] - x) < 1e-6 && std::fabs(r.y[q] - y) < 1e-6 && std::fabs(r.z[q] - z) < 1e-6)
          return true;
      return false;
    };
    for (const double y : {0.0, 1.0, 2.0})
      for (const double z : {0.0, 1.0, 2.0}) {
        EXPECT_TRUE(has(2.0 + d[0], y + d[1], z + d[2])) << y << " " << z;  // the face moved
        EXPECT_TRUE(has(0.0, y, z)) << y << " " << z;                       // the opposite one kept
      }
  }
}

TEST_F(Meshdrag, ACylindricalPartKeepsItsLockedRadiusAndHeight) {
  ASSERT_NE(phys, 0);
  setpartcsys(2);
  cylindernodes();
  // Node (3, 3, 3): r 2 at 90 degrees, z 2, so at (0, 2, 2).
  hxint nx = 0, ny = 0;
  pixelof(0.0, 2.0, 2.0, nx, ny);
  const struct {
    hxint member;  // "Constrain to"
    bool keep[3];  // r, theta, z written as stored
  } cases[] = {{44, {true, true, false}}, {43, {true, false, true}}, {42, {false, true, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    setpanelopt(c.member, true);
    compselreset(2, 2, 2);
    drag(nx, ny, nx + 5, ny + 5, nx + 20, ny + 12);
    const std::vector<std::string> lines = handovers();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 19), "pb 2 2 2 2 2 2 xyz ") << lines[0];
    double p[3];
    coords(lines[0], p);
    const double stored[3] = {2.0, 90.0, 2.0};
    for (int d = 0; d < 3; ++d) {
      if (c.keep[d]) EXPECT_EQ(p[d], stored[d]) << d << " " << lines[0];
      else EXPECT_NE(p[d], stored[d]) << d << " " << lines[0];
    }
    // A small drag turns the angle by less than 90 degrees.
    EXPECT_LT(std::fabs(p[1] - 90.0), 90.0) << lines[0];
  }
}

TEST_F(Meshdrag, AReleaseAtTheStartWritesNothing) {
  ASSERT_NE(phys, 0);
  hxint nx = 0, ny = 0;
  pixelof(0.0, 2.0, 0.0, nx, ny);
  drag(nx, ny, nx + 20, ny + 20, nx, ny);
  EXPECT_TRUE(handovers().empty());
  // Several selected points released at their centre's pixel: nothing.
  compselreset(2, 2, 2);
  compselline(0, 1);
  compselline(0, 2);
  double c[3];
  ASSERT_TRUE(selcentre(c));
  pixelof(c[0], c[1], c[2], nx, ny);
  drag(nx, ny, nx + 20, ny + 20, nx, ny);
  EXPECT_TRUE(handovers().empty());
}

// "Rotate": the region selected on the scales turned about the press point.
struct Regionrot : Meshdrag {
  void SetUp() override {
    Meshdrag::SetUp();
    setpanelopt(pwopt::rotate, true);
  }
  // The numbers after each "rt" and after "v" of a "tri" line: the shift,
  // then the three frame points.
  static std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    std::size_t at = text.find(" v ");
    std::string t = text.substr(at + 3);
    for (char& c : t)
      if (c == ';') c = ' ';
    std::size_t p = 0;
    while (p < t.size()) {
      while (p < t.size() && t[p] == ' ') ++p;
      const std::size_t e = t.find(' ', p);
      const std::string w = t.substr(p, e == std::string::npos ? std::string::npos : e - p);
      if (!w.empty() && w != "tf" && w != "rt") out.push_back(std::stod(w));
      p = e == std::string::npos ? t.size() : e;
    }
    return out;
  }
};

TEST_F(Regionrot, ATurnedRegionWritesItsTriLineAndTheNodesTurn) {
  ASSERT_NE(phys, 0);
  // The face k = 1 selected (reduced k 1): nine nodes, turned about the
  // pixel of its node (1, 1, 0).
  selindexbox(1, 1, 1, 2, 2, 1);
  const std::string region = selregtext(2);
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 0.0, px, py);
  double pu = 0.0, pv = 0.0, a0 = 0.0;
  ASSERT_TRUE(pointerfractions(px, py, pu, pv));
  ASSERT_TRUE(selrotcentre(pu, pv, a0));
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  // A quarter of a turn past the start angle, through an eighth: the angles
  // are those of the screen fractions.
  const double r = 0.1, deg = M_PI / 180.0;
  auto at = [&](double a, hxint& x, hxint& y) {
    fractionpixel(pu + r * std::cos(a * deg), pv + r * std::sin(a * deg), x, y);
    hxtest::screenpixel(phys, x, y);
  };
  hxint x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  at(a0 + 45.0, x1, y1);
  at(a0 + 90.0, x2, y2);
  drag(px, py, x1, y1, x2, y2);
  EXPECT_EQ(hxtest::windowpixels(phys), before);  // protractor and outline gone
  const std::vector<std::string> lines = handovers();
  ASSERT_FALSE(lines.empty());
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  ASSERT_EQ(all.substr(0, 3 + region.size()), "tri" + region) << all;
  std::string joined;
  for (const std::string& l : lines) joined += l + " ";
  const std::vector<double> n = numbers(joined);
  ASSERT_EQ(n.size(), 12u) << all;
  // The centre: the model point under the press point at depth 0.
  double a[3];
  screentoworld(pu, pv, 0.0, a[0], a[1], a[2]);
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(n[e], -a[e], 1e-5) << all;  // six digits written
    EXPECT_NEAR(n[3 + e], a[e], 1e-5) << all;
  }
  // The turned axes: the columns times L, the larger of |A| and 1.
  const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), l = la > 1.0 ? la : 1.0;
  double c1[3], c2[3];
  for (int e = 0; e < 3; ++e) {
    c1[e] = (n[6 + e] - a[e]) / l;
    c2[e] = (n[9 + e] - a[e]) / l;
  }
  // The screen's x direction turned by about 90 degrees lies along the
  // screen's y direction: the first column seen on the screen points up.
  double s0 = 0.0, t0 = 0.0, s1 = 0.0, t1 = 0.0, d = 0.0;
  hxint clipped = 0;
  double q[3] = {a[0], a[1], a[2]};
  worldtoscreen(q[0], q[1], q[2], 0, s0, t0, d, clipped);
  double q1[3] = {a[0] + c1[0], a[1] + c1[1], a[2] + c1[2]};
  worldtoscreen(q1[0], q1[1], q1[2], 0, s1, t1, d, clipped);
  const double turned = std::atan2(t1 - t0, s1 - s0) / deg;
  EXPECT_NEAR(turned, 90.0, 2.0) << all;
  // The line turns the face's nodes about the centre when the part reads it.
  hxtest::Partrun run;
  ASSERT_EQ(run.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + all + "endpart\nmerge\n"), -1) << run.out;
  ASSERT_EQ(run.x.size(), 28u) << run.out;
  double c3[3] = {c1[1] * c2[2] - c1[2] * c2[1], c1[2] * c2[0] - c1[0] * c2[2], c1[0] * c2[1] - c1[1] * c2[0]};
  auto has = [&](double x, double y, double z) {
    for (std::size_t k = 1; k < run.x.size(); ++k)
      if (std::fabs(run.x[k] - x) < 1e-5 && std::fabs(run.y[k] - y) < 1e-5 && std::fabs(run.z[k] - z) < 1e-5)
        return true;
    return false;
  };
  for (const double x : {0.0, 1.0, 2.0})
    for (const double y : {0.0, 1.0, 2.0}) {
      const double p[3] = {x - a[0], y - a[1], 0.0 - a[2]};
      double m[3];
      for (int e = 0; e < 3; ++e) m[e] = a[e] + c1[e] * p[0] + c2[e] * p[1] + c3[e] * p[2];
      EXPECT_TRUE(has(m[0], m[1], m[2])) << x << " " << y << "\n" << run.out;
      EXPECT_TRUE(has(x, y, 2.0)) << x << " " << y;  // the face k = 3 kept
    }
}

// The shown displacement of a cylindrical part's turned point: with
// "Local" of the mode "Move Pts." its r, theta, z differences, with
// "Global" the Cartesian ones.
TEST_F(Regionrot, ACylindricalPartsTurnShowsItsDisplacementLocalOrGlobal) {
  ASSERT_NE(phys, 0);
  setpartcsys(2);
  cylindernodes();
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0.5, 0.25, 0.0};
  setlcsysframe(axes, origin);
  setlcsysflag(1);
  // Node (3, 1, 3), reduced (2, 1, 2): r 2 at 0 degrees, z 2, so at (2.5,
  // 0.25, 2); a quarter turn about the z axis through the local origin
  // takes it to (0.5, 2.25, 2), r 2 at 90 degrees.
  selindexbox(2, 1, 2, 2, 1, 2);
  Rotframe f;
  const double r[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    f.a[i] = origin[i];
    for (int j = 0; j < 3; ++j) f.r[i][j] = r[i][j];
  }
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  const struct {
    hxint option;
    double shown[3];
  } cases[] = {{pwopt::mlocal, {0.0, 90.0, 0.0}}, {pwopt::mglobal, {-2.0, 2.0, 0.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    setpanelopt(c.option, true);
    rotoutline(f, true);
    EXPECT_EQ(envstatustext(), statusfield(c.shown));
    rotoutline(f, true);  // drawn again: erased
    EXPECT_EQ(hxtest::windowpixels(phys), before);
  }
  lcsysoff();
  const double zero[3] = {0.0, 0.0, 0.0};
  setlcsysframe(axes, zero);
}

TEST_F(Regionrot, NothingIsWrittenWithoutATurnOrARegion) {
  ASSERT_NE(phys, 0);
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 0.0, px, py);
  // No region selected: said at the press, nothing written.
  const std::string said = click(px, py);
  EXPECT_NE(said.find(" No Region was selected"), std::string::npos) << said;
  EXPECT_TRUE(handovers().empty());
  // Released at the press point: nothing.
  selindexbox(1, 1, 1, 2, 2, 1);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(px, py, px + 20, py + 20, px, py);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  EXPECT_TRUE(handovers().empty());
  // A region of no node of the part (the scales one position longer than
  // the part's index lists): said, nothing written.
  compselreset(3, 3, 3);
  for (int d = 0; d < 3; ++d) compselline(d, 3);
  const std::string missing = click(px, py);
  EXPECT_NE(missing.find(" Error : Uninitialized coordinates in selection"), std::string::npos) << missing;
  EXPECT_TRUE(handovers().empty());
}

// "Attach" and "Project" for the region selected on the scales.
TEST_F(Meshdrag, AttachAndProjectWriteTheirCommands) {
  ASSERT_NE(phys, 0);
  auto said = [](auto&& action) {
    const hxint from = textring.charpos;
    action();
    std::string out;
    for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
    return out;
  };
  // Nothing picked, nothing selected among the objects: said, no command.
  selindexbox(1, 1, 2, 2, 2, 2);
  EXPECT_NE(said(attachsel).find(" Error : No surface, curve or BB face label"), std::string::npos);
  EXPECT_TRUE(handovers().empty());
  // A picked point with only "Z" on: the face k = 3 to z = 2.5.
  double x = 9.0, y = 9.0, z = 2.5;
  ASSERT_TRUE(pickcoordshow(x, y, z, 1, 0));
  setpanelopt(89, true);
  attachsel();
  std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "pb" + selregtext(1) + "z 2.500000E+00") << lines[0];
  const std::string pb = lines[0];
  // "Project" of a solid is refused; of a face onto the one selected
  // surface: "sfi", the region, "sd" and the surface in 5 columns.
  (void)pickcoordshow(x, y, z, 0, 0);
  selindexbox(1, 1, 1, 2, 2, 2);
  EXPECT_NE(said(projselsrf).find(" Error : Mesh selection contains a solid."), std::string::npos);
  selindexbox(1, 1, 2, 2, 2, 2);
  EXPECT_NE(said(projselsrf).find(" Error : No Surface has been selected."), std::string::npos);
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(3));
  projselsrf();
  lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "sfi" + selregtext(2) + "sd     3") << lines[0];
  // "Attach" to that surface: "patch".
  attachsel();
  lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "patch" + selregtext(1) + "    3") << lines[0];
  // "Attach" of an edge of the index box to a selected surface edge: the
  // surface and its edge of the global number, surface 2's third here.
  const hxint keepsurf = nsurf;
  geometry::nsurf = 0;
  hxtest::gridsurface(1, 100, 2, 2, {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0});
  hxtest::gridsurface(2, 200, 2, 2, {3, 4, 3, 4, 0, 0, 1, 1, 0, 0, 0, 0});
  selindexbox(1, 1, 2, 2, 1, 2);
  selclear();
  selsetkind(selobj::edge);
  ASSERT_TRUE(seladd(7));
  attachsel();
  lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "edge" + selregtext(1) + "2.3") << lines[0];
  geometry::nsurf = keepsurf;
  selclear();
  // The "pb" line moves the face's nodes in z alone when the part reads it.
  hxtest::Partrun run;
  ASSERT_EQ(run.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + pb + "\nendpart\nmerge\n"), -1) << run.out;
  ASSERT_EQ(run.x.size(), 28u);
  EXPECT_EQ(run.z[27], 2.5);  // node (3, 3, 3)
  EXPECT_EQ(run.x[27], 2.0);
  EXPECT_EQ(run.z[1], 0.0);
}

// A node of a part of cylindrical coordinates, its local system moved
// by (0.5, 0.25, 0), picked with the mode "Pick": "Local" shows the node's
// own (r, theta, z), "Global" where it lies; either way "Attach" writes the
// node's own values for the selected point, read back from the field in
// global Cartesian coordinates.
TEST_F(Meshdrag, ACylindricalPartsPickedNodeShownLocalOrGlobalAndAttached) {
  ASSERT_NE(phys, 0);
  setpartcsys(2);
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0.5, 0.25, 0.0};
  setlcsysframe(axes, origin);
  setlcsysflag(1);
  cylindernodes();
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::node, true);
  // Node (3, 3, 3): r 2 at 90 degrees, z 2, so at (0.5, 2.25, 2).
  const double own[3] = {2.0, 90.0, 2.0}, global[3] = {0.5 + 2.0 * std::cos(std::acos(-1.0) / 2.0), 2.25, 2.0};
  hxint nx = 0, ny = 0;
  pixelof(global[0], global[1], global[2], nx, ny);
  const struct {
    hxint option;
    const double* shown;
  } cases[] = {{pwopt::plocal, own}, {pwopt::pglobal, global}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    setpanelopt(c.option, true);
    EXPECT_EQ(click(nx, ny), "");
    char t[32];
    EXPECT_EQ(std::string(t, static_cast<std::size_t>(picklabeltext(t, 32))), "3,3,3");
    EXPECT_EQ(envstatustext(), statusfield(c.shown));
    // The marked point is where the node lies.
    hxint mode = -1;
    double m[3];
    markpoint(mode, m[0], m[1], m[2]);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(m[d], global[d], 1e-12) << d;
    // A place shown while the point is selected on the scales leaves the
    // picked point to "Attach".
    double px = 9.0, py = 9.0, pz = 9.0;
    (void)pickcoordshow(px, py, pz, 1, 0);
    selindexbox(2, 2, 2, 2, 2, 2);
    attachsel();
    const std::vector<std::string> lines = handovers();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 19), "pb 2 2 2 2 2 2 xyz ") << lines[0];
    double p[3];
    coords(lines[0], p);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(p[d], own[d], 1e-6) << d << " " << lines[0];
    selclear();
  }
  // F5 with "Region" in the mode "Move Pts.": its own option decides what
  // is shown; the marked point is where the node lies.
  setpanelopt(pwopt::movepts, true);
  setpanelopt(pwopt::applyregion, true);
  const struct {
    hxint option;
    const double* shown;
  } moves[] = {{pwopt::mlocal, own}, {pwopt::mglobal, global}};
  for (const auto& c : moves) {
    SCOPED_TRACE(c.option);
    setpanelopt(c.option, true);
    setpanelopt(c.option == pwopt::mlocal ? pwopt::pglobal : pwopt::plocal, true);  // the other mode's
    compselreset(2, 2, 2);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::f5, 1, nx, ny, result, text, 9);
    EXPECT_EQ(envstatustext(), statusfield(c.shown));
    hxint mode = -1;
    double m[3];
    markpoint(mode, m[0], m[1], m[2]);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(m[d], global[d], 1e-12) << d;
  }
  lcsysoff();
  const double zero[3] = {0.0, 0.0, 0.0};
  setlcsysframe(axes, zero);
}

TEST_F(Meshdrag, TheRegionPickDragsAnIndexBox) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::region, true);
  hxint ax = 0, ay = 0, bx = 0, by = 0;
  pixelof(0.0, 0.0, 0.0, ax, ay);  // reduced (1, 1, 1)
  pixelof(2.0, 2.0, 0.0, bx, by);  // reduced (2, 2, 1)
  drag(ax, ay, (ax + bx) / 2, (ay + by) / 2, bx, by);
  EXPECT_EQ(pickfieldtext(pickfield::region), "1 1 1");
  EXPECT_EQ(compsel.span[0][1] + compsel.span[1][1] + compsel.line[2][1], 3);
  EXPECT_EQ(compsel.line[0][1] + compsel.line[1][1] + compsel.line[2][2], 0);
  hxint i = 0, j = 0, k = 0;
  ASSERT_TRUE(anchorfetch(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 111);
  double x = -1.0, y = -1.0, z = -1.0;
  ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
  EXPECT_EQ(x + y + z, 0.0);
  // F6 at node (3, 1, 3) extends the box from the anchor to it.
  hxint cx = 0, cy = 0;
  pixelof(2.0, 0.0, 2.0, cx, cy);
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::f6, 1, cx, cy, result, text, 9);
  EXPECT_EQ(compsel.span[0][1] + compsel.line[1][1] + compsel.span[2][1], 3);
  EXPECT_EQ(compsel.span[1][1], 0);
  // With a selection held, a new press picks nothing and keeps it.
  drag(bx, by, ax, ay, ax, ay);
  EXPECT_EQ(compsel.span[0][1] + compsel.line[1][1] + compsel.span[2][1], 3);
  EXPECT_TRUE(handovers().empty());
}

TEST_F(Meshdrag, F5PicksAMeshPointForTheScales) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::applyregion, true);
  hxint px = 0, py = 0;
  pixelof(2.0, 0.0, 2.0, px, py);  // reduced (2, 1, 2)
  hxint result = -1;
  char text[26];
  picwinevent(pwcode::f5, 1, px, py, result, text, 9);
  hxint i = 0, j = 0, k = 0;
  ASSERT_TRUE(selonepoint(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 212);
  EXPECT_EQ(pickfieldtext(pickfield::region), "2 1 2");
  ASSERT_TRUE(anchorfetch(i, j, k));
  // "Move Pts.": the point is the marked point.
  hxint mode = -1;
  double m[3];
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(m[0] + m[1] + m[2], 4.0);
}

// The part's "display" picture with a raster of 64 x 64 cells, every cell
// at value fill (depth -2 + fill / 8000), and the cell and own value of
// model point p in it.
struct Meshraster : Meshdrag {
  void TearDown() override {
    graphics::redrawstate.partpicstate = 0;
    hldispreset();
    Meshdrag::TearDown();
  }
  static Depthraster display(std::int16_t fill) {
    graphics::hldisp.raster.resize(64, 64);
    for (auto& d : graphics::hldisp.raster.depth) d = fill;
    graphics::hldisp.zoff = -2.0, graphics::hldisp.zscale = 8000.0;
    graphics::hldisp.merge = false;
    graphics::redrawstate.partpicstate = 4;
    return pickraster();
  }
  // Model point p shown in its cell: the cell holds p's own value.
  static void show(const Depthraster& r, const double p[3]) {
    double x = p[0], y = p[1], z = p[2], sx = 0.0, sy = 0.0, d = 0.0;
    hxint clipped = 0, column = 0, row = 0;
    worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
    ASSERT_TRUE(rastercell(r.map, sx, sy, column, row));
    graphics::hldisp.raster.depth[static_cast<std::size_t>(row * r.map.w + column)] =
        static_cast<std::int16_t>(std::trunc((d - r.map.z0) * r.map.zscale));
  }
  static std::string f5(hxint x, hxint y) { return said(pwcode::f5, x, y); }
};

// In the part's "display" picture the region pick takes only a mesh point
// the raster shows: one behind a face is passed over, the visible one is
// marked on the scales and shown in the pick field.
TEST_F(Meshraster, TheDisplayPicturesRasterDecidesWhichMeshPointIsPicked) {
  ASSERT_NE(phys, 0);
  const Depthraster r = display(32000);  // a face in front of every point
  ASSERT_TRUE(r.map.valid);
  const double p[3] = {2.0, 0.0, 2.0};  // reduced (2, 1, 2)
  hxint px = 0, py = 0;
  pixelof(p[0], p[1], p[2], px, py);
  std::string said = f5(px, py);
  EXPECT_NE(said.find(" Error : No initialized points"), std::string::npos) << said;
  EXPECT_EQ(said.find("not built"), std::string::npos) << said;
  hxint i = 0, j = 0, k = 0;
  EXPECT_FALSE(selonepoint(i, j, k));
  show(r, p);
  said = f5(px, py);
  EXPECT_EQ(said.find("Error"), std::string::npos) << said;
  ASSERT_TRUE(selonepoint(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 212);
  EXPECT_EQ(pickfieldtext(pickfield::region), "2 1 2");
}

// "Front View" in the part's "display" picture: the dragged point takes
// the depth the raster holds under the release pixel, and its "pb" line
// moves the node there; without a raster picture the point keeps its
// depth, as in the screen plane, and so it does over a reserved area of
// the raster (a value above its largest), which holds no depth.
TEST_F(Meshraster, FrontViewSlidesThePointOverTheDisplayPicturesRaster) {
  ASSERT_NE(phys, 0);
  setpanelopt(41, true);  // "Constrain to" "Front View"
  ASSERT_EQ(constrainmode(1), 7);
  const double node[3] = {2.0, 2.0, 2.0};  // reduced (2, 2, 2)
  hxint nx = 0, ny = 0;
  pixelof(node[0], node[1], node[2], nx, ny);
  double sx = 0, sy = 0, own = 0, x = node[0], y = node[1], z = node[2];
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, sx, sy, own, clipped);
  const struct {
    std::int16_t fill;  // the raster's value, -1 none
    double depth;       // the new place's depth
  } cases[] = {{12000, -2.0 + 12000.0 / 8000.0}, {9000, -2.0 + 9000.0 / 8000.0}, {32766, own}, {-1, own}};
  std::string line;
  double place[3] = {0.0, 0.0, 0.0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    if (c.fill >= 0) show(display(c.fill), node);
    else graphics::redrawstate.partpicstate = 0;
    compselreset(2, 2, 2);
    drag(nx, ny, nx + 10, ny + 5, nx + 30, ny - 20);
    const std::vector<std::string> lines = handovers();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 19), "pb 2 2 2 2 2 2 xyz ") << lines[0];
    double m[3];
    coords(lines[0], m);
    hxint px = 0, py = 0;
    pixelof(m[0], m[1], m[2], px, py);
    EXPECT_NEAR(static_cast<double>(px), static_cast<double>(nx + 30), 1.0);
    EXPECT_NEAR(static_cast<double>(py), static_cast<double>(ny - 20), 1.0);
    double d = 0.0;
    worldtoscreen(m[0], m[1], m[2], 0, sx, sy, d, clipped);
    EXPECT_NEAR(d, c.depth, 1e-5);
    if (c.fill != 12000) continue;
    line = lines[0];
    for (int e = 0; e < 3; ++e) place[e] = m[e];
  }
  // The line moves the node when the part reads it.
  hxtest::Partrun run;
  ASSERT_EQ(run.run("block 1 3;1 3;1 3;0 2;0 2;0 2\n" + line + "\nendpart\nmerge\n"), -1) << run.out;
  ASSERT_EQ(run.x.size(), 28u);
  EXPECT_NEAR(run.x[27], place[0], 1e-6);
  EXPECT_NEAR(run.y[27], place[1], 1e-6);
  EXPECT_NEAR(run.z[27], place[2], 1e-6);
}

// The part's shaded "view" picture: the region pick takes a mesh point
// only where the raster holds its own depth; "Front View" follows no
// shaded raster, so a dragged point keeps its depth.
TEST_F(Meshraster, TheViewPicturesRasterDecidesTooAndFrontViewKeepsTheDepth) {
  ASSERT_NE(phys, 0);
  viewpart();
  redrawpartkinds(6, 0);
  const Depthraster r = pickraster();
  ASSERT_TRUE(r.map.valid);
  std::vector<std::int16_t>& depth = graphics::viewpic.r.depth;
  const double p[3] = {2.0, 0.0, 2.0};  // reduced (2, 1, 2)
  double x = p[0], y = p[1], z = p[2], sx = 0.0, sy = 0.0, d = 0.0;
  hxint clipped = 0, column = 0, row = 0;
  worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
  ASSERT_TRUE(rastercell(r.map, sx, sy, column, row));
  const auto at = static_cast<std::size_t>(row * r.map.w + column);
  hxint px = 0, py = 0;
  pixelof(p[0], p[1], p[2], px, py);
  std::fill(depth.begin(), depth.end(), std::int16_t{32000});  // a face in front
  EXPECT_NE(f5(px, py).find(" Error : No initialized points"), std::string::npos);
  depth[at] = static_cast<std::int16_t>(std::trunc((d - r.map.z0) * r.map.zscale));
  EXPECT_EQ(f5(px, py).find("Error"), std::string::npos);
  EXPECT_EQ(pickfieldtext(pickfield::region), "2 1 2");
  setpanelopt(41, true);  // "Front View"
  compselreset(2, 2, 2);
  drag(px, py, px + 10, py + 5, px + 30, py - 20);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 19), "pb 2 1 2 2 1 2 xyz ") << lines[0];
  double m[3], e = 0.0;
  coords(lines[0], m);
  worldtoscreen(m[0], m[1], m[2], 0, sx, sy, e, clipped);
  EXPECT_NEAR(e, d, 1e-5);
  viewpicreset();
}

// The raster pick takes the point the hidden-line picture's raster shows
// under the pointer: its coordinates shown, marked and offered to the point
// list; without that raster it is refused, as on a shaded picture that
// keeps none.
TEST_F(Picknode, TheRasterPickTakesThePointTheHiddenLineRasterShows) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::zbuffer, true);
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 1.0, px, py);
  EXPECT_NE(click(px, py).find(" Error : Only applies to Hidden Line Picture"), std::string::npos);
  graphics::redrawstate.partpicstate = 4;  // no raster kept: the same
  EXPECT_NE(click(px, py).find(" Error : Only applies to Hidden Line Picture"), std::string::npos);
  // The merge phase's "display" raster does not count in the part phase.
  graphics::hldisp.raster.resize(64, 64);
  graphics::hldisp.zoff = -2.0, graphics::hldisp.zscale = 8000.0;
  graphics::hldisp.merge = true;
  redrawmergedrawn(4);
  EXPECT_FALSE(pickraster().map.valid);
  EXPECT_NE(click(px, py).find(" Error : Only applies to Hidden Line Picture"), std::string::npos);
  redrawmergedrawn(0);
  // The part's "display" raster: every cell at depth value 12000.
  graphics::hldisp.raster.resize(64, 64);
  for (auto& d : graphics::hldisp.raster.depth) d = 12000;
  graphics::hldisp.zoff = -2.0, graphics::hldisp.zscale = 8000.0;
  graphics::hldisp.merge = false;
  ASSERT_TRUE(pickraster().map.valid);
  EXPECT_EQ(click(px, py).find("Error"), std::string::npos);
  double u = 0.0, v = 0.0;
  ASSERT_TRUE(pointerfractions(px, py, u, v));
  double want[3];
  screentoworld(u, v, -2.0 + 12000.0 / 8000.0, want[0], want[1], want[2]);
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
  EXPECT_NEAR(x, want[0], 1e-9);
  EXPECT_NEAR(y, want[1], 1e-9);
  EXPECT_NEAR(z, want[2], 1e-9);
  hxint mode = -1;
  double m[3] = {0.0, 0.0, 0.0};
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_NEAR(m[2], want[2], 1e-9);
  // A shaded picture whose raster went to the image file keeps none.
  graphics::redrawstate.partpicstate = 6;
  EXPECT_NE(click(px, py).find(" Error : Only applies to Hidden Line Picture"), std::string::npos);
  graphics::redrawstate.partpicstate = 0;
  hldispreset();
}

// The part's shaded "view" picture drawn into the window keeps its raster
// for picking: a node shows where the raster holds its own depth, and is
// passed over where a face lies in front of it.
TEST_F(Picknode, TheViewPicturesRasterDecidesWhichNodesShow) {
  ASSERT_NE(phys, 0);
  viewpart();
  redrawpartkinds(6, 0);
  ASSERT_TRUE(viewpic.kept);
  const Depthraster raster = pickraster();
  ASSERT_TRUE(raster.map.valid);
  EXPECT_FALSE(raster.merge);
  std::vector<std::int16_t>& depth = graphics::viewpic.r.depth;
  std::fill(depth.begin(), depth.end(), std::int16_t{0});
  // Corner (3, 1, 3) of the cube: its cell and depth value.
  double x = 2.0, y = 0.0, z = 2.0, sx = 0.0, sy = 0.0, d = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
  hxint column = 0, row = 0;
  ASSERT_TRUE(rastercell(raster.map, sx, sy, column, row));
  const auto at = static_cast<std::size_t>(row * raster.map.w + column);
  hxint px = 0, py = 0;
  pixelof(2.0, 0.0, 2.0, px, py);
  const auto label = [&] {
    EXPECT_EQ(click(px, py).find("not built"), std::string::npos);
    char t[32];
    return std::string(t, static_cast<std::size_t>(picklabeltext(t, 32)));
  };
  depth[at] = static_cast<std::int16_t>(std::trunc((d - raster.map.z0) * raster.map.zscale));
  EXPECT_EQ(label(), "3,1,3");
  EXPECT_EQ(pickfieldtext(pickfield::node), "3 1 3");
  depth[at] = 32000;  // a face in front of it
  EXPECT_NE(label(), "3,1,3");
  graphics::redrawstate.partpicstate = 0;
  viewpicreset();
}

// The pick onto the projection target: without one it asks for it; a
// plane surface takes the point where the ray meets it, a 3D curve its
// point nearest to the ray; each is shown, marked and listed.
TEST_F(Picknode, ThePickOntoTheProjectionTarget) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::projection, true);
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 2.0, px, py);  // the middle of the cube's top
  hxint none = 0, patch = 0, kind = 0;
  projtarget(none, patch, kind, 0);
  EXPECT_NE(click(px, py).find(" Choose surface, curve, or edge first"), std::string::npos);
  const hxint keep = nsurf;
  geometry::nsurf = 0;
  srfgrow(1);
  srfsetplane(1, {0, 0, 2}, {0, 0, 1});
  srfsetword(1, srfword::display, 1);
  hxint s = 1, q = 0, k = 1;
  projtarget(s, q, k, 1);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  EXPECT_EQ(click(px, py).find("rror"), std::string::npos);
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
  EXPECT_NEAR(z, 2.0, 1e-6);
  EXPECT_NEAR(x, 1.0, 0.05);
  EXPECT_NEAR(y, 1.0, 0.05);
  // The point on the surface is the pick, marked by its cross-hair, which
  // the erase takes away.
  double sx = 0.0, sy = 0.0, sz = 0.0;
  ASSERT_TRUE(pickpointshow(sx, sy, sz));
  EXPECT_EQ(sx, x);
  EXPECT_EQ(sz, z);
  EXPECT_EQ(picklabelkind(), 0);
  EXPECT_NE(hxtest::windowpixels(phys), before);
  unhilitelabel();
  EXPECT_FALSE(pickpointshow(sx, sy, sz));
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  hxint mode = -1;
  double m[3] = {0.0, 0.0, 0.0};
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_NEAR(m[2], 2.0, 1e-6);
  // Curve 1 along the top's edge y = 0: the pick at that edge's middle.
  const std::vector<double> pts = {0, 0, 2, 2, 0, 2};
  crv3ddefine(1);
  crv3daddseg(1, pts, Crvseg{}, ptsbox3(pts.data(), 2));
  hxint c = 1, cq = 0, ck = 4;
  projtarget(c, cq, ck, 1);
  pixelof(1.0, 0.0, 2.0, px, py);
  EXPECT_EQ(click(px, py).find("rror"), std::string::npos);
  ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
  EXPECT_NEAR(x, 1.0, 0.05);
  EXPECT_NEAR(y, 0.0, 1e-9);
  EXPECT_NEAR(z, 2.0, 1e-9);
  projtarget(none, patch, kind, 0);
  setcrv3dcount(0);
  surfclear(1);
  geometry::nsurf = keep;
}

TEST_F(Picknode, APictureWithoutTextsKeepsTheLabelsAndThePick) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::label, true);
  winset(phys);
  picklabelnew();
  ASSERT_EQ(picklabeladd(0.4, 0.5, "17", 1, 6), 0);
  ASSERT_TRUE(seladd(3));
  // Drawn again with the texts off: labels, pick and selection stay, and
  // the pick's highlight is asked for again.
  (void)wintextswitch(1);
  picklabelnew();
  EXPECT_EQ(picklabelcount(), 1);
  EXPECT_EQ(selcount(), 1);
  EXPECT_EQ(toolrequests() & toolreq::redrawpick, toolreq::redrawpick);
  EXPECT_TRUE(tooldeferred());
  EXPECT_EQ(toolrequests(), 0);
  // With the texts on: a new registry, the selection's words dropped.
  (void)wintextswitch(-1);
  picklabelnew();
  EXPECT_EQ(picklabelcount(), 0);
  EXPECT_EQ(selcount(), 0);
  EXPECT_EQ(toolrequests(), 0);
  // The 1024th label is taken, the 1025th refused; texts fill at most 4096
  // bytes, each taking its text and two bytes more.
  for (int n = 0; n < 1024; ++n) ASSERT_EQ(picklabeladd(0.1, 0.1, "1", 1, 6), 0) << n;
  EXPECT_EQ(picklabeladd(0.1, 0.1, "1", 1, 6), 1);
  picklabelnew();
  const std::string t256(254, '7');  // 256 bytes a label: 16 fill the buffer
  for (int n = 0; n < 15; ++n) ASSERT_EQ(picklabeladd(0.1, 0.1, t256, 1, 6), 0) << n;
  const std::string last(4094 - 15 * 256, '8');  // exactly to the end
  EXPECT_EQ(picklabeladd(0.1, 0.1, last + "9", 1, 6), 1);
  EXPECT_EQ(picklabeladd(0.1, 0.1, last, 1, 6), 0);
  EXPECT_EQ(picklabeladd(0.1, 0.1, "1", 1, 6), 1);
  // A label far off the window (behind the eye: about 10000 / (u² + v²)
  // window widths out) is refused rather than wrapped into 16 bits.
  picklabelnew();
  EXPECT_EQ(picklabeladd(400.0, 0.5, "5", 1, 6), 1);
  EXPECT_EQ(picklabeladd(0.5, -1e6, "5", 1, 6), 1);
  EXPECT_EQ(picklabeladd(0.5, std::nan(""), "5", 1, 6), 1);
  EXPECT_EQ(picklabeladd(1.5, -0.5, "5", 1, 6), 0);  // off the area, within range
  EXPECT_EQ(picklabelcount(), 1);
}

// The index points of the computational window's picture: the view turned,
// each point's screen pixel (y upwards) by its reduced indices.
struct Idxpick : Meshdrag {
  double wx[8] = {}, wy[8] = {}, depth[8] = {};
  void SetUp() override {
    Meshdrag::SetUp();
    compviewfit();
    double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    rotview(rot, 1, 25.0);
    rotview(rot, 2, -35.0);
    const double scale[3] = {1.0, 1.0, 1.0};
    graphics::compview.angle = 0.3;
    graphics::compview.zoom = 1.0;
    projidxnodes(2, 2, 2, rot, wy, wx, depth, scale, 0.3, 1.0);
  }
  void TearDown() override {
    compviewreset();
    Meshdrag::TearDown();
  }
  void pixel(hxint i, hxint j, hxint k, hxint& x, hxint& y) const {
    const std::size_t q = static_cast<std::size_t>((i - 1) + 2 * ((j - 1) + 2 * (k - 1)));
    const Compgeom& g = compwingeom();
    x = static_cast<hxint>(std::lround(g.left + wx[q] * (g.right - g.left)));
    y = static_cast<hxint>(std::lround(g.bottom + wy[q] * (g.top - g.bottom)));
    hxtest::screenpixel(winsel(compwinslot), x, y);
  }
  void event(hxint code, hxint x, hxint y) {
    hxint result = -1;
    char text[26];
    picwinevent(code, 1, x, y, result, text, compwinslot);
  }
};

TEST_F(Idxpick, F5PicksTheIndexPointUnderThePointer) {
  ASSERT_NE(winsel(compwinslot), 0);
  for (hxint k = 1; k <= 2; ++k)
    for (hxint j = 1; j <= 2; ++j)
      for (hxint i = 1; i <= 2; ++i) {
        SCOPED_TRACE(partnodelabel(i, j, k));
        hxint x = 0, y = 0;
        pixel(i, j, k, x, y);
        event(pwcode::f5, x, y);
        hxint pi = 0, pj = 0, pk = 0;
        ASSERT_TRUE(selonepoint(pi, pj, pk));
        EXPECT_EQ(pi * 100 + pj * 10 + pk, i * 100 + j * 10 + k);
        EXPECT_EQ(pickfieldtext(pickfield::region), std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
        // "Move Pts.": the node's place is the marked point.
        hxint mode = -1;
        double m[3];
        markpoint(mode, m[0], m[1], m[2]);
        EXPECT_EQ(m[0], 2.0 * static_cast<double>(i - 1));
        EXPECT_EQ(m[2], 2.0 * static_cast<double>(k - 1));
      }
}

TEST_F(Idxpick, BoxesFromTheAnchor) {
  ASSERT_NE(winsel(compwinslot), 0);
  hxint ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
  pixel(1, 1, 1, ax, ay);
  pixel(2, 2, 1, bx, by);
  pixel(2, 1, 2, cx, cy);
  // No anchor yet: F6 rings and selects nothing.
  event(pwcode::f6, bx, by);
  hxint i = 0, j = 0, k = 0;
  EXPECT_FALSE(anchorfetch(i, j, k));
  // Button 1 in the picture's area drags a box from the point picked.
  xqueueevent(evcode::motionx, 0, (ax + bx) / 2, (ay + by) / 2);
  xqueueevent(evcode::motionx, 0, bx, by);
  xqueueevent(evcode::left, 0, bx, by);
  event(pwcode::button1, ax, ay);
  EXPECT_EQ(compsel.span[0][1] + compsel.span[1][1] + compsel.line[2][1], 3);
  EXPECT_EQ(compsel.span[2][1], 0);
  ASSERT_TRUE(anchorfetch(i, j, k));
  EXPECT_EQ(i + 10 * j + 100 * k, 111);
  // F6 extends the box from the anchor to the point under the pointer.
  event(pwcode::f6, cx, cy);
  EXPECT_EQ(compsel.span[0][1] + compsel.line[1][1] + compsel.span[2][1], 3);
  EXPECT_EQ(compsel.span[1][1], 0);
}

// The merged node table of the cube's eight corners, numbered 101 to 108,
// in the merge phase's wire frame: each shown node picked at its place in
// the picture, a node the picture does not show never.
// The merge phase's picture of a cube's eight corners (2 apart, numbered
// first + 1 to first + 8, the last not shown), turned, its projections
// kept: the physical window's record.
hxint mergecorners(hxint first) {
  const hxint phys = hxtest::openphysical(100, 499, 200, 499);
  if (phys == 0) return 0;
  const hxint n = 8;
  parmset(parm::nodesize, n);
  waensure(wa::work7, nodecols * n);
  waensure(wa::work8, 3 * n);
  waensure(wa::bitarrays, 1);
  for (hxint q = 1; q <= n; ++q) {
    for (int c = 0; c < 3; ++c)
      wasetreal(wa::work7, nodecolpos(n, coordcol(c), q), static_cast<double>(((q - 1) >> c) & 1) * 2.0);
    wasetint(wa::work7, nodecolpos(n, Nodecol::merged, q), first + q);
    // Node 8 (the far corner's row) is not shown.
    bfput1(wordptr(wabase(wa::bitarrays)), q - 1, q == 8 ? 0 : 1);
  }
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  rotview(v.rot, 1, 23.0);
  rotview(v.rot, 2, 37.0);
  v.scale = 0.5 / std::sqrt(12.0);
  for (int d = 0; d < 3; ++d) {
    v.centre[d] = 1.0;
    v.scenemax[d] = 2.0;
  }
  viewrefresh(v);
  {
    const std::int64_t* t = wordptr(wabase(wa::work7));
    auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(n, c, 1) - 1); };
    std::int64_t* w8 = wordptr(wabase(wa::work8));
    hxint count = 0;
    projscene(n, Realout(w8 + n), Realout(w8), Realout(w8 + 2 * n), col(Nodecol::x), col(Nodecol::y),
              col(Nodecol::z), v.scenemin, v.scenemax, v.axscale, v.angle, nullptr, v.zoom, count, 0);
  }
  postevent(ifcode::merge);
  guidrain();
  return guiphasecode() == 4 ? phys : 0;
}

// The merge phase's picture of the cube's corners numbered 101 to 108,
// picked with "Pick" and "Node".
struct Mrgpick : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  static constexpr hxint n = 8;
  void SetUp() override {
    phys = mergecorners(100);
    setpanelopt(pwopt::pick, true);
    setpanelopt(pwopt::node, true);
  }
  void TearDown() override {
    hldispreset();
    viewpicreset();
    redrawmergedrawn(0);
    unhilitelabel();
    graphics::viewstate = Viewstate{};
    builttextreset();
    guiloopreset();
    xcloseall();
  }
  // Node row q's projection and the screen pixel (y upwards) of its place.
  static double wx(hxint q) { return Realarr(wordptr(wabase(wa::work8)))(q); }
  static double wy(hxint q) { return Realarr(wordptr(wabase(wa::work8)) + n)(q); }
  static double wd(hxint q) { return Realarr(wordptr(wabase(wa::work8)) + 2 * n)(q); }
  void pixel(hxint q, hxint& px, hxint& py) const {
    const Picarea& a = winareas.phys;
    const Physgeom& g = physgeomnow();
    px = static_cast<hxint>(std::lround((a.left + wx(q) * (a.right - a.left)) / g.rx));
    py = static_cast<hxint>(std::lround((a.bottom + wy(q) * (a.top - a.bottom)) / g.ry));
    hxtest::screenpixel(phys, px, py);
  }
  // A click of button 1 there, the label erased first; what it wrote
  // into the transcript.
  static std::string pick(hxint px, hxint py) {
    unhilitelabel();
    hxint result = -1;
    char text[26];
    const hxint from = textring.charpos;
    picwinevent(pwcode::button1, 1, px, py, result, text, 9);
    std::string out;
    for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
    return out;
  }
  static std::string label() {
    char t[32];
    return std::string(t, static_cast<std::size_t>(picklabeltext(t, 32)));
  }
};

// On the merge phase's hidden-line picture a node counts only where
// nothing of the picture's raster lies in front of it.
TEST_F(Mrgpick, TheDisplayPicturesRasterHidesTheNodesBehindIt) {
  ASSERT_NE(phys, 0);
  hxint px = 0, py = 0;
  pixel(1, px, py);
  // A display picture's raster: every cell at the nearest depth value, or
  // at 0 (nothing in front of any node).
  graphics::hldisp.raster.resize(64, 64);
  graphics::hldisp.zoff = -10.0, graphics::hldisp.zscale = 1000.0;
  graphics::hldisp.merge = true;
  redrawmergedrawn(4);
  for (auto& d : graphics::hldisp.raster.depth) d = 32000;
  (void)pick(px, py);
  EXPECT_EQ(label(), "");
  for (auto& d : graphics::hldisp.raster.depth) d = 0;
  (void)pick(px, py);
  EXPECT_EQ(label(), "101");
}

TEST_F(Mrgpick, TheShownMergedNodesArePickedAtTheirPlaces) {
  ASSERT_NE(phys, 0);
  for (hxint q = 1; q <= n; ++q) {
    SCOPED_TRACE(q);
    hxint px = 0, py = 0;
    pixel(q, px, py);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button1, 1, px, py, result, text, 9);
    const std::string got = label();
    if (q == 8) {
      EXPECT_NE(got, "108");  // another shown node is nearer on the screen
      continue;
    }
    EXPECT_EQ(got, std::to_string(100 + q));
    EXPECT_EQ(pickfieldtext(pickfield::node), std::to_string(100 + q));
    EXPECT_EQ(parmget(parm::pickednode), 100 + q);
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
    EXPECT_EQ(x, static_cast<double>((q - 1) & 1) * 2.0);
  }
}

// The merge phase's shaded "view" picture of the cube's corners drawn into
// the physical window (400 x 300 pixels, wider than tall): a click on a
// node shows its label and pick field, a face the raster holds in front of
// it hides it, and the "Z-Buffer" pick shows the point the raster holds
// under the pointer.
TEST_F(Mrgpick, TheViewPicturesRasterPicksItsNodesAndItsPoints) {
  ASSERT_NE(phys, 0);
  viewmerge(1);
  redrawmergedrawn(6);
  ASSERT_TRUE(viewpic.kept);
  ASSERT_GT(viewpic.r.ncol, viewpic.r.nrow);
  const Depthraster raster = pickraster();
  ASSERT_TRUE(raster.map.valid);
  // The cell of window point (u, v) in the kept raster.
  const auto cellat = [&](double u, double v) {
    hxint column = 0, row = 0;
    EXPECT_TRUE(rastercell(raster.map, u, v, column, row));
    return static_cast<std::size_t>(row * raster.map.w + column);
  };
  hxint px = 0, py = 0;
  pixel(1, px, py);
  EXPECT_EQ(pick(px, py).find("not built"), std::string::npos);
  EXPECT_EQ(label(), "101");
  EXPECT_EQ(pickfieldtext(pickfield::node), "101");
  EXPECT_EQ(parmget(parm::pickednode), 101);
  // A face in front of node 1 where the pointer is: another node.
  std::vector<std::int16_t>& depth = graphics::viewpic.r.depth;
  const std::size_t at1 = cellat(wx(1), wy(1));
  const std::int16_t kept = depth[at1];
  depth[at1] = 32000;
  (void)pick(px, py);
  EXPECT_NE(label(), "101");
  depth[at1] = kept;
  // "Z-Buffer" over node 2 with its own depth in the raster: the point
  // shown is node 2's, to within a pixel and a depth unit.
  setpanelopt(pwopt::zbuffer, true);
  pixel(2, px, py);
  double u = 0.0, v = 0.0;
  ASSERT_TRUE(pointerfractions(px, py, u, v));
  depth[cellat(u, v)] = static_cast<std::int16_t>(std::trunc((wd(2) - raster.map.z0) * raster.map.zscale));
  EXPECT_EQ(pick(px, py).find("Error"), std::string::npos);
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0));
  const double want[3] = {2.0, 0.0, 0.0};  // the corner of row 2
  EXPECT_NEAR(x, want[0], 0.05);
  EXPECT_NEAR(y, want[1], 0.05);
  EXPECT_NEAR(z, want[2], 0.05);
}

// The F5 node of the merge picture dragged with "Move Pts." applied to a
// node.
struct Nodemove : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override {
    phys = mergecorners(0);
    setpanelopt(pwopt::movepts, true);
    setpanelopt(pwopt::applynode, true);
    setpanelopt(pwopt::screenplane, true);
  }
  void TearDown() override {
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    xcloseall();
  }
  // The screen pixel (y upwards) under model point p.
  void pixelof(const double p[3], hxint& px, hxint& py) const {
    double x = p[0], y = p[1], z = p[2], sx = 0.0, sy = 0.0, d = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
    fractionpixel(sx, sy, px, py);
    hxtest::screenpixel(phys, px, py);
  }
  // The three coordinates of a "pn" line of node n.
  static void coords(const std::string& line, hxint n, double c[3]) {
    const std::string head = "pn " + std::to_string(n) + " ";
    ASSERT_EQ(line.substr(0, head.size()), head) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + head.size(), "%lf %lf %lf", &c[0], &c[1], &c[2]), 3) << line;
  }
  // What a press alone writes into the transcript.
  static std::string press(hxint x, hxint y) { return Picknode::click(x, y); }
};

TEST_F(Nodemove, TheF5NodeDraggedWritesItsPnLineAndTheNodeMoves) {
  ASSERT_NE(phys, 0);
  const double node[3] = {0.0, 2.0, 0.0};  // row 3: node 3
  hxint nx = 0, ny = 0;
  pixelof(node, nx, ny);
  // No F5 node yet: said, nothing written.
  EXPECT_NE(press(nx, ny).find(" Error : Use F5 to select a node to move"), std::string::npos);
  EXPECT_TRUE(handovers().empty());
  (void)pickednode(3);
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(nx, ny, nx + 10, ny + 5, nx + 30, ny - 20);
  EXPECT_EQ(hxtest::windowpixels(phys), before);  // the marks are gone
  std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  double c[3];
  coords(lines[0], 3, c);
  EXPECT_EQ(lines[0].back(), ' ') << lines[0];
  EXPECT_NE(lines[0].find("E+0"), std::string::npos) << lines[0];  // 1.23456789E+00
  hxint px = 0, py = 0;
  pixelof(c, px, py);
  EXPECT_NEAR(static_cast<double>(px), static_cast<double>(nx + 30), 1.0);
  EXPECT_NEAR(static_cast<double>(py), static_cast<double>(ny - 20), 1.0);
  // With "X" the node keeps its own y and z.
  setpanelopt(42, true);
  drag(nx, ny, nx + 10, ny + 5, nx + 30, ny - 20);
  lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  double cx[3];
  coords(lines[0], 3, cx);
  EXPECT_NE(cx[0], node[0]);
  EXPECT_EQ(cx[1], node[1]);
  EXPECT_EQ(cx[2], node[2]);
  // Released where it started: nothing.
  setpanelopt(pwopt::screenplane, true);
  drag(nx, ny, nx + 10, ny + 5, nx, ny);
  EXPECT_TRUE(handovers().empty());
  // The first line moves the node when the merge phase reads it (node 3
  // of a block of eight nodes).
  char first[120];
  std::snprintf(first, sizeof first, "pn 3 %.8E %.8E %.8E", c[0], c[1], c[2]);
  hxtest::Hxrun run;
  run.run({"-nogui"}, "block 1 2;1 2;1 2;0 2;0 2;0 2\nendpart\nmerge\n" + std::string(first) + "\nnodcor 3\nend\n");
  char shown[120];
  std::snprintf(shown, sizeof shown, "Nodal coordinates are: %13.6E %13.6E %13.6E", c[0], c[1], c[2]);
  EXPECT_NE(run.out.find(shown), std::string::npos) << shown << "\n" << run.out;
}

// "Front View" over the merge phase's "display" picture: the F5 node takes
// the depth the raster holds under the release pixel.
TEST_F(Nodemove, FrontViewSlidesTheNodeOverTheDisplayPicturesRaster) {
  ASSERT_NE(phys, 0);
  const double node[3] = {0.0, 2.0, 0.0};  // node 3
  hxint nx = 0, ny = 0;
  pixelof(node, nx, ny);
  (void)pickednode(3);
  setpanelopt(41, true);  // "Constrain to" "Front View"
  graphics::hldisp.raster.resize(64, 64);
  for (auto& d : graphics::hldisp.raster.depth) d = 12000;
  graphics::hldisp.zoff = -2.0, graphics::hldisp.zscale = 8000.0;
  graphics::hldisp.merge = true;
  redrawmergedrawn(4);
  ASSERT_TRUE(pickraster().map.valid);
  drag(nx, ny, nx + 10, ny + 5, nx + 30, ny - 20);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  double c[3];
  coords(lines[0], 3, c);
  double sx = 0.0, sy = 0.0, d = 0.0;
  hxint clipped = 0;
  worldtoscreen(c[0], c[1], c[2], 0, sx, sy, d, clipped);
  EXPECT_NEAR(d, -2.0 + 12000.0 / 8000.0, 1e-5);
  hxint px = 0, py = 0;
  pixelof(c, px, py);
  EXPECT_NEAR(static_cast<double>(px), static_cast<double>(nx + 30), 1.0);
  EXPECT_NEAR(static_cast<double>(py), static_cast<double>(ny - 20), 1.0);
  redrawmergedrawn(0);
  hldispreset();
}

TEST_F(Nodemove, RotateTurnsTheNodeAboutThePressPoint) {
  ASSERT_NE(phys, 0);
  setpanelopt(pwopt::rotate, true);
  // A parallel view: the turn about the normal through the press point at
  // depth 0 turns every depth alike on the screen.
  graphics::viewstate.angle = 0.0;
  viewrefresh(graphics::viewstate);
  const double node[3] = {2.0, 0.0, 0.0};  // row 2: node 2
  hxint nx = 0, ny = 0;
  pixelof(node, nx, ny);
  (void)pickednode(2);
  // Pressed 30 pixels left of the node, the pointer from the node's side
  // of the press point round to above it: a quarter turn, which takes the
  // node's offset in screen fractions from across to up.
  const hxint cx = nx - 30, cy = ny;
  double pu = 0.0, pv = 0.0, nu = 0.0, nv = 0.0;
  ASSERT_TRUE(pointerfractions(cx, cy, pu, pv));
  {
    double x = node[0], y = node[1], z = node[2], d = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, nu, nv, d, clipped);
  }
  const std::vector<unsigned long> before = hxtest::windowpixels(phys);
  drag(cx, cy, cx + 21, cy + 21, cx, cy + 30);
  // The turn: from the node's angle a0 to the pointer's (straight up), in
  // whole degrees.
  const double a0 = std::atan2(nv - pv, nu - pu) * 180.0 / M_PI, v = std::trunc(90.0 - a0) * M_PI / 180.0;
  hxint ex = 0, ey = 0;
  fractionpixel(pu + std::cos(v) * (nu - pu) - std::sin(v) * (nv - pv),
                pv + std::sin(v) * (nu - pu) + std::cos(v) * (nv - pv), ex, ey);
  hxtest::screenpixel(phys, ex, ey);
  EXPECT_EQ(hxtest::windowpixels(phys), before);
  const std::vector<std::string> lines = handovers();
  ASSERT_EQ(lines.size(), 1u);
  double c[3];
  coords(lines[0], 2, c);
  hxint px = 0, py = 0;
  pixelof(c, px, py);
  EXPECT_NEAR(static_cast<double>(px), static_cast<double>(ex), 1.0) << lines[0];
  EXPECT_NEAR(static_cast<double>(py), static_cast<double>(ey), 1.0) << lines[0];
  EXPECT_GT(py, cy + 15);  // above the press point, not where it was
}

TEST_F(Picknode, WithoutAMeshInThePictureNoNodeIsFound) {
  ASSERT_NE(phys, 0);
  graphics::redrawstate.meshflag = 0;
  hxint px = 0, py = 0;
  pixelof(1.0, 1.0, 1.0, px, py);
  EXPECT_NE(click(px, py).find(" No Node Found"), std::string::npos);
  EXPECT_EQ(pickfieldtext(pickfield::node), "");
}

}  // namespace picknodetest
