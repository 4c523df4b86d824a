// Clicks on the points a pick finds beside the open part's nodes, on a real
// server (run by tests/x11/run-x11 under Xvfb): a point of a block-boundary
// interface's grid, of the open part's region tied to an interface, and of
// a part built before, each with its label, pick field and coordinates;
// in the merge phase a grid point nearer to the ray than the merged node
// nearest on the screen; at equal distance the earlier search keeps its
// point. The shaded part picture draws the merged model of the parts built
// before, and a pick there finds its nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/picknode.h"
#include "gui/tools/raysearch.h"
#include "gui/tools/transforms.h"
#include "gui/tools/picking.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "input/message.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace raysearchxtest {

using namespace hx;

// The physical window, and the node picks of the control panel.
struct Raypickbase : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0;
  void SetUp() override { phys = hxtest::openphysical(100, 499, 200, 499); }
  void picks(hxint phase) {
    postevent(phase);
    guidrain();
    setpanelopt(pwopt::pick, true);
    setpanelopt(pwopt::node, true);
  }
  void TearDown() override {
    unhilitelabel();
    builttextreset();
    guiloopreset();
    graphics::viewstate = Viewstate{};
    graphics::redrawstate.meshflag = 0;
    xcloseall();
  }
  // A click of button 1 on model point (x, y, z): the label it shows.
  std::string click(double x, double y, double z) const {
    double wx = 0.0, wy = 0.0;
    hxtest::modelpixel(x, y, z, wx, wy);
    hxint px = static_cast<hxint>(std::lround(wx)), py = static_cast<hxint>(std::lround(wy));
    hxtest::screenpixel(phys, px, py);
    hxint result = -1;
    char text[26];
    picwinevent(pwcode::button1, 1, px, py, result, text, 9);
    EXPECT_EQ(result, 0);
    char t[32];
    return std::string(t, static_cast<std::size_t>(picklabeltext(t, 32)));
  }
  // The coordinates the pick shows.
  static void shown(double& x, double& y, double& z) { ASSERT_TRUE(pickcoordshow(x, y, z, 2, 0)); }
};

// The part phase with its open part: 3 x 3 x 3 nodes over [0, 2]^3, seen
// turned.
struct Raypick : Raypickbase {
  void SetUp() override {
    Raypickbase::SetUp();
    ASSERT_NE(winopen(600, 899, 200, 449, "Computational", compwinslot), 0);
    compwinframe();
    hxtest::cubepart();
    hxtest::cubeview();
    picks(ifcode::part);
  }
};

// The merge phase's wire frame of one merged node, number 77 at the
// origin, as the picture keeps it: its row, its screen place, its shown bit.
struct Raypickmerge : Raypickbase {
  void SetUp() override {
    Raypickbase::SetUp();
    hxtest::cubeview();
    parmset(parm::nodesize, 1);
    waensure(wa::work7, nodecols);
    wasetint(wa::work7, nodecolpos(1, Nodecol::merged, 1), 77);
    waensure(wa::work8, 3);
    double x = 0.0, y = 0.0, z = 0.0, sx = 0.0, sy = 0.0, depth = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, sx, sy, depth, clipped);
    wasetreal(wa::work8, 1, sx);
    wasetreal(wa::work8, 2, sy);
    wasetreal(wa::work8, 3, depth);
    waensure(wa::bitarrays, 1);
    bfput1(wordptr(wabase(wa::bitarrays)), 0, 1);
    picks(ifcode::merge);
  }
};

// Interface v in use with a 5 x 5 grid at word o of array 46 in the plane
// x = x0: point (i, j) at (x0, (i - 1) / 2, (j - 1) / 2), numbered by its
// place.
void bbgrid(hxint v, double x0, hxint o) {
  bbraisehighest(v);
  waensuremin(wa::bbifint, bbrec::words * v);
  const hxint words[5] = {1, 1, 5, 5, o};
  for (int w = 0; w < 5; ++w) bbsetrecword(v, w + 1, words[w]);
  waensuremin(wa::surfaces, o + 100);
  for (hxint q = 1; q <= 25; ++q) {
    wasetreal(wa::surfaces, o + q, x0);
    wasetreal(wa::surfaces, o + 25 + q, 0.5 * static_cast<double>((q - 1) % 5));
    wasetreal(wa::surfaces, o + 50 + q, 0.5 * static_cast<double>((q - 1) / 5));
    wasetint(wa::surfaces, o + 75 + q, q);
  }
}

TEST_F(Raypick, AClickOnABlockBoundarysGridPoint) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(guiphasecode(), 3);
  bbgrid(3, 3.0, 0);
  EXPECT_EQ(click(3.0, 2.0, 2.0), "BB3.25");
  EXPECT_EQ(pickfieldtext(pickfield::node), "BB3.25");
  double x = 0.0, y = 0.0, z = 0.0;
  shown(x, y, z);
  EXPECT_EQ(x + 10 * y + 100 * z, 3.0 + 20.0 + 200.0);
  EXPECT_EQ(click(3.0, 0.5, 1.0), "BB3.12");
  // A grid point on a node of the open part: the node keeps the pick.
  bbgrid(4, 2.0, 200);
  EXPECT_EQ(click(2.0, 2.0, 2.0), "3,3,3");
  EXPECT_EQ(pickfieldtext(pickfield::node), "3 3 3");
}

TEST_F(Raypick, AClickOnTheOpenPartsRegionOfAnInterface) {
  ASSERT_NE(phys, 0);
  // Interface 5 in use, without a grid; the part's face i = 3 (reduced 2)
  // tied to it, moved 1.5 along x.
  bbraisehighest(5);
  waensuremin(wa::bbifint, bbrec::words * 5);
  bbsetrecword(5, bbrec::kind, 1);
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  const hxint face[6] = {2, 1, 1, 2, 2, 2};
  pbsetregion(face);
  pbset(Bbw::iface, 5);
  pbset(Bbw::side, 1);
  pbset(Bbw::shift, 1.5);
  for (int d = 0; d < 3; ++d) pbset(Bbw::matrix + 4 * d, 1.0);
  precregion(Regform::box);
  precadd(Plist::bb, Bbw::words);
  // Full node (3, 2, 3) moved: the face's node 2 + 3 (3 - 1).
  EXPECT_EQ(click(3.5, 1.0, 2.0), "BB5.8");
  EXPECT_EQ(pickfieldtext(pickfield::node), "BB5.8");
  double x = 0.0, y = 0.0, z = 0.0;
  shown(x, y, z);
  EXPECT_EQ(x, 3.5);
  // Hidden, the interface's region is not searched.
  bbsetrecword(5, bbrec::kind, 0);
  EXPECT_NE(click(3.5, 1.0, 2.0), "BB5.8");
}

TEST_F(Raypick, AClickOnAPartBuiltBefore) {
  ASSERT_NE(phys, 0);
  // Part 1 built before: rows 1 to 3 of the merged node table at (-1, 0,
  // 0), (-1, 2, 0) and (-1, 2, 2), one outline chain through them; the
  // open part is part 2.
  const hxint rows = 3;
  parmset(parm::nodesize, rows);
  waensure(wa::work7, nodecols * rows);
  const double at[3][3] = {{-1.0, 0.0, 0.0}, {-1.0, 2.0, 0.0}, {-1.0, 2.0, 2.0}};
  for (hxint g = 1; g <= rows; ++g)
    for (int c = 0; c < 3; ++c) wasetreal(wa::work7, nodecolpos(rows, coordcol(c), g), at[g - 1][c]);
  parmset(parm::nparts, 2);
  partroom(2);
  setpartint(1, Partint::display, 1);
  const std::int64_t list[] = {5, 3, 1, 2, 3, 0, 0};
  wasetlen(wa::wirecoord, 7);
  for (hxint k = 0; k < 7; ++k) wasetint(wa::wirecoord, k + 1, list[k]);
  EXPECT_EQ(click(-1.0, 2.0, 0.0), "1,2");
  EXPECT_EQ(pickfieldtext(pickfield::node), "1.2");
  double x = 0.0, y = 0.0, z = 0.0;
  shown(x, y, z);
  EXPECT_EQ(x + 10 * y + 100 * z, -1.0 + 20.0);
  // A block-boundary point on it: the part's point keeps the pick.
  bbgrid(6, -1.0, 300);
  EXPECT_EQ(click(-1.0, 2.0, 2.0), "1,3");
  // The part hidden: the grid's point at the same place.
  setpartint(1, Partint::display, 0);
  EXPECT_EQ(click(-1.0, 2.0, 2.0), "BB6.25");
  // An open part of cylindrical coordinates: the points come back as its
  // own (r, theta, z), shown so with the coordinate option "Local" of the
  // mode "Pick", and are labelled where they lie.
  setpartint(1, Partint::display, 1);
  setpartcsys(2);
  setpanelopt(pwopt::plocal, true);
  EXPECT_EQ(click(-1.0, 2.0, 0.0), "1,2");
  shown(x, y, z);
  double lx = 0.0, ly = 0.0, wx = 0.0, wy = 0.0;
  std::string text;
  hxint n = -1;
  picklabelmem(lx, ly, text, n);
  hxtest::modelpixel(-1.0, 2.0, 0.0, wx, wy);
  EXPECT_NEAR(lx, wx * physgeomnow().rx + 2.0, 1e-6);
  EXPECT_NEAR(ly, wy * physgeomnow().ry + 2.0, 1e-6);
  setpartcsys(0);
  EXPECT_NEAR(x, std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(y, 180.0 - std::atan(2.0) * 180.0 / std::acos(-1.0), 1e-9);
  EXPECT_EQ(z, 0.0);
  setpartcsys(2);
  EXPECT_EQ(click(-1.0, 2.0, 2.0), "1,3");
  // With "Global" the same point is shown where it lies.
  setpanelopt(pwopt::pglobal, true);
  EXPECT_EQ(click(-1.0, 2.0, 0.0), "1,2");
  shown(x, y, z);
  EXPECT_NEAR(x, -1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_EQ(z, 0.0);
  setpartcsys(0);
}


// The shaded part picture ("tvv") of the open part and of part 1 built
// before, merged: its face x = -1 over rows 1 to 4 of the merged node table
// at (-1, 0, 0), (-1, 2, 0), (-1, 2, 2) and (-1, 0, 2). The face is drawn
// in the window; the ray through its node finds it, and a click on it
// gives its label and pick field.
TEST_F(Raypick, AClickOnTheMergedModelInTheShadedPicture) {
  ASSERT_NE(phys, 0);
  const hxint rows = 4;
  parmset(parm::nodesize, rows);
  part::mesh.nnode = rows;
  waensure(wa::work7, nodecols * rows);
  const double at[4][3] = {{-1.0, 0.0, 0.0}, {-1.0, 2.0, 0.0}, {-1.0, 2.0, 2.0}, {-1.0, 0.0, 2.0}};
  for (hxint g = 1; g <= rows; ++g) {
    for (int c = 0; c < 3; ++c) wasetreal(wa::work7, nodecolpos(rows, coordcol(c), g), at[g - 1][c]);
    wasetint(wa::work7, nodecolpos(rows, Nodecol::merged, g), g);
  }
  parmset(parm::nparts, 2);
  partroom(2);
  setpartint(1, Partint::display, 1);
  waensure(wa::matheader, 11);
  setmatint(1, Matint::display, 1);
  const std::int64_t face[6] = {1, 2, 3, 4, 1 | std::int64_t{1} << 28, 1};
  wasetlen(wa::extpoly, 6);
  for (hxint w = 0; w < 6; ++w) wasetint(wa::extpoly, w + 1, face[w]);
  setdrawpolys(1, 1, 1, 0, 0, 0);
  wasetlen(wa::wirecoord, 0);
  const hxint backplane = graphics::grafpar.backplane;
  graphics::grafpar.backplane = 1;  // the face drawn whichever way it turns
  graphics::redrawstate.partpicstate = 6;
  // The face's middle in the window differs from the picture without it.
  double wx = 0.0, wy = 0.0;
  hxtest::modelpixel(-1.0, 1.0, 1.0, wx, wy);
  const hxint w = xrecof(static_cast<int>(phys))->w, h = xrecof(static_cast<int>(phys))->h;
  const auto middle = [&] {
    const std::vector<unsigned long> v = hxtest::windowpixels(phys);
    return v[static_cast<std::size_t>((h - 1 - std::lround(wy)) * w + std::lround(wx))];
  };
  setdrawpolys(0, 0, 0, 0, 0, 0);
  viewpart();
  const unsigned long without = middle();
  setdrawpolys(1, 1, 1, 0, 0, 0);
  viewpart();
  EXPECT_NE(middle(), without);
  // The ray through node 2's pixel, as a click makes it.
  hxtest::modelpixel(-1.0, 2.0, 0.0, wx, wy);
  hxint px = static_cast<hxint>(std::lround(wx)), py = static_cast<hxint>(std::lround(wy));
  hxtest::screenpixel(phys, px, py);
  double u = 0.0, v = 0.0;
  ASSERT_TRUE(pointerfractions(px, py, u, v));
  Ray ray;
  ASSERT_TRUE(screenray(u, v, 0.9, ray));
  double best = raynone;
  const Rayhit hit = rayprevpart(ray, best, pickraster());
  EXPECT_EQ(hit.n, 2);
  EXPECT_EQ(hit.i, 1);
  const hxint from = textring.charpos;
  const std::string label = click(-1.0, 2.0, 0.0);
  std::string said;
  for (hxint p = from; p < textring.charpos; ++p) said += ringchar(p);
  graphics::grafpar.backplane = backplane;
  setdrawpolys(0, 0, 0, 0, 0, 0);
  graphics::redrawstate.partpicstate = 0;
  EXPECT_EQ(said.find("not built"), std::string::npos) << said;
  EXPECT_EQ(label, "1,2") << said;
  EXPECT_EQ(pickfieldtext(pickfield::node), "1.2");
}


TEST_F(Raypickmerge, ABlockBoundaryPointNearerToTheRayThanTheMergedNode) {
  ASSERT_NE(phys, 0);
  ASSERT_EQ(guiphasecode(), 4);
  bbgrid(3, 3.0, 0);
  EXPECT_EQ(click(0.0, 0.0, 0.0), "77");
  EXPECT_EQ(parmget(parm::pickednode), 77);
  // The merged node is still the nearest on the screen; the grid's point
  // lies nearer to the ray.
  EXPECT_EQ(click(3.0, 2.0, 2.0), "BB3.25");
  EXPECT_EQ(pickfieldtext(pickfield::node), "BB3.25");
  // A grid point on the node: the node keeps the pick.
  bbgrid(4, 0.0, 200);
  EXPECT_EQ(click(0.0, 0.0, 0.0), "77");
  EXPECT_EQ(pickfieldtext(pickfield::node), "77");
}

}  // namespace raysearchxtest
