// The passes of the fast sketch without a window: the polylines they hand
// the clipping buffer for small scenes (the part's partition lines, the
// index lattice, surface borders, curves, block-boundary grids and the
// part's block-boundary regions, the pan).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/runmode.h"
#include "geometry/curves/curves3d.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/transforms.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "graphics/view/viewedit.h"
#include "graphics/display/redraw.h"
#include "graphics/wireframe/drawset.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/bbpart.h"
#include "tests/support/mrgscene.h"
#include "tests/support/partrun.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"

namespace fastdrawtest {

using namespace hx;

using Pt = std::pair<double, double>;
std::vector<std::vector<Pt>> drawn;  // the polylines sent

void start() { drawn.emplace_back(); }
void point(double x, double y) { drawn.back().emplace_back(x, y); }
void draw() {}

// The recording sink and a parallel view without a turn: model (x, y) at
// window (50 + 10 x, 50 + 10 y).
void sketchsetup() {
  clipreset();
  drawn.clear();
  setclipsink({start, point, draw});
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  v.angle = 0.0;
  v.scale = 0.1;
  viewrefresh(v);
}

struct Fastdraw : ::testing::Test {
  hxtest::Session s;
  Fastarea a{0.0, 0.0, 100.0, 100.0, 1.0, 1.0};
  void SetUp() override { sketchsetup(); }
  void TearDown() override {
    clipreset();
    graphics::viewstate = Viewstate{};
    graphics::compview = Compview{};
  }
  // The point counts of the polylines drawn (empty ones dropped).
  static std::vector<std::size_t> counts() {
    std::vector<std::size_t> out;
    for (const auto& l : drawn)
      if (!l.empty()) out.push_back(l.size());
    return out;
  }
};

TEST_F(Fastdraw, SurfaceBordersByTheirGrids) {
  // A grid of one row of three points, one of a single point, one of 2 x 3.
  hxtest::gridsurface(1, 100, 3, 1, {0, 1, 2, 0, 0, 0, 0, 0, 0});
  hxtest::gridsurface(2, 200, 1, 1, {4, 4, 0});
  hxtest::gridsurface(3, 300, 2, 3, {0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0});
  fastsurfaces(a);
  // The row once and no columns; nothing of the point; two rows of 2 and
  // two columns of 3.
  EXPECT_EQ(counts(), (std::vector<std::size_t>{3, 2, 2, 3, 3}));
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].front(), Pt(50.0, 50.0));
  EXPECT_EQ(drawn[0].back(), Pt(70.0, 50.0));
  EXPECT_EQ(drawn[2].front(), Pt(50.0, 70.0));  // surface 3's last row
  // A hidden surface is left out.
  drawn.clear();
  srfsetword(3, srfword::display, 0);
  fastsurfaces(a);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{3}));
}

TEST_F(Fastdraw, CurvesAndInterfaceGridsAndThePan) {
  const std::vector<Vec3> pts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  ASSERT_TRUE(crv3dcreate(1, pts));
  fastcurves(a);
  ASSERT_EQ(counts(), (std::vector<std::size_t>{3}));
  EXPECT_EQ(drawn[0][2], Pt(60.0, 60.0));
  drawn.clear();
  crv3dsetword(1, crv3dword::display, 0);
  fastcurves(a);
  EXPECT_TRUE(counts().empty());
  // Interface 1: a master grid of 2 x 2 points at word 500, shown.
  bbraisehighest(1);
  waensure(wa::bbifint, bbrec::words);
  bbsetrecword(1, bbrec::kind, 1);
  bbsetrecword(1, bbrec::form, 1);
  bbsetrecword(1, bbrec::m, 2);
  bbsetrecword(1, bbrec::n, 2);
  bbsetrecword(1, bbrec::offset, 500);
  waensuremin(wa::surfaces, 512);
  const double g[12] = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
  for (hxint k = 0; k < 12; ++k) wasetreal(wa::surfaces, 501 + k, g[k]);
  fastbbs(a);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{2, 2, 2, 2}));
  // A fixed view's pan shifts the 3D passes.
  drawn.clear();
  setfixview(1);
  setviewpan(0.1, -0.2);
  fastbbs(a);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].front(), Pt(40.0, 70.0));
  setfixview(0);
}

TEST_F(Fastdraw, ThePartsLinesAndItsIndexLattice) {
  hxtest::cubepart();
  fastpartlines(a);
  // The twelve edges of the one block, each through its three nodes.
  EXPECT_EQ(counts(), std::vector<std::size_t>(12, 3));
  // Directions k first: the first edge runs along z at x = y = 0.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].front(), Pt(50.0, 50.0));
  EXPECT_EQ(drawn[0].back(), Pt(50.0, 50.0));
  // The index lattice: the same twelve edges, straight.
  drawn.clear();
  Compview c = compview;
  c.scale = 0.1;
  c.angle = 0.0;
  setcompview(c);
  fastcompgrid(a);
  EXPECT_EQ(counts(), std::vector<std::size_t>(12, 2));
}

// The "pm" faces: a 4-node face a closed loop, a 9-node face the loop of
// its first eight and the two lines through its centre, a face naming a
// node outside the part left out; nodes by their part numbers (i fastest).
TEST_F(Fastdraw, ThePmFacesOfThePartAndTheMergedSegments) {
  hxtest::cubepart();
  waensure(wa::specpoly, 4 * 2 + 12);
  const std::vector<hxint> words = {1, 2, 5, 4,  1, 2, 99, 4,  // the second names node 99
                                    1, 2, 3, 6, 9, 8, 7, 4, 5, 0, 0, 0};
  for (std::size_t k = 0; k < words.size(); ++k) wasetint(wa::specpoly, static_cast<hxint>(k) + 1, words[k]);
  setfacelists(2, 0, 1);
  fastfaces(a, false);
  EXPECT_EQ(counts(), (std::vector<std::size_t>{5, 9, 3, 3}));
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0][2], Pt(60.0, 60.0));  // node 5 at (1, 1, 0)
  EXPECT_EQ(drawn[1][4], Pt(70.0, 70.0));  // node 9 at (2, 2, 0)
  EXPECT_EQ(drawn[2], (std::vector<Pt>{{60.0, 50.0}, {60.0, 60.0}, {60.0, 70.0}}));  // 2, 5, 8
  setfacelists(0, 0, 0);
  // The merged two-node segments whose material and part are shown.
  drawn.clear();
  hxtest::mergedscene({{.x = 0, .y = 0, .z = 0, .merged = 1}, {.x = 1, .y = 0, .z = 0, .merged = 2},
                       {.x = 0, .y = 2, .z = 0, .merged = 3}});
  waensure(wa::matheader, 22);
  setmatint(2, Matint::display, 0);
  const std::int64_t one = (std::int64_t{1} << 28) + 1, hidden = (std::int64_t{1} << 28) + 2;
  const std::vector<std::int64_t> recs = {1, 1, 1, 1, one, 0,  // a face record, before the range
                                          1, 2, 0, 0, one, 0,  1, 3, 0, 0, hidden, 0,  2, 3, 0, 0, one, 0};
  waensure(wa::extpoly, static_cast<hxint>(recs.size()));
  for (std::size_t k = 0; k < recs.size(); ++k) wasetint(wa::extpoly, static_cast<hxint>(k) + 1, recs[k]);
  graphics::drawset.e1 = graphics::drawset.e2 = 1;
  graphics::drawset.e3 = 4;
  fastlinelist(a);
  EXPECT_EQ(drawn, (std::vector<std::vector<Pt>>{{{50.0, 50.0}, {60.0, 50.0}}, {{60.0, 50.0}, {50.0, 70.0}}}));
  graphics::drawset = Drawset{};
}

// The loop's phase code set to the part phase's, as the window loop takes it.
void partphasecode() {
  const hxint keep = runmode.guiflag;
  setguiflag(1);
  eventreset();
  guiloopreset();
  (void)postevent(ifcode::part);
  guidrain();
  setguiflag(keep);
}

// The part's block-boundary regions: a node as a cross of 10 window units
// each way, a face by its outline through the record's transformation, a
// line along its nodes; a region with an absent entity, or a volume, not
// drawn.
struct Fastregions : Fastdraw {
  void TearDown() override {
    guiloopreset();
    graphics::depthset = Depthset{};
    Fastdraw::TearDown();
  }
  // Model point (x, y, z) in the pixels of area b, as the sketch maps it.
  static Pt win(const Fastarea& b, double x, double y, double z) {
    double u = 0.0, v = 0.0, d = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, u, v, d, clipped);
    return {(b.x0 + u * b.w) / b.fx, (b.y0 + v * b.h) / b.fy};
  }
  // The two-point polylines drawn, each low end first, rounded and sorted.
  using Seg = std::pair<std::pair<long long, long long>, std::pair<long long, long long>>;
  static std::pair<long long, long long> key(const Pt& p) {
    return {std::llround(p.first * 1e6), std::llround(p.second * 1e6)};
  }
  static Seg seg(const Pt& p, const Pt& q) { return std::minmax(key(p), key(q)); }
  static std::vector<Seg> segments() {
    std::vector<Seg> out;
    for (const auto& l : drawn) {
      if (l.empty()) continue;
      EXPECT_EQ(l.size(), 2u);
      if (l.size() == 2) out.push_back(seg(l[0], l[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Fastregions, ANodeCrossAFaceOutlineALine) {
  hxtest::Bbpart p;
  // Two window units a pixel across and half a unit up: the cross is 5
  // pixels wide and 20 high.
  const Fastarea w{0.0, 0.0, 100.0, 100.0, 2.0, 0.5};
  areaclip(w);
  const hxint node[6] = {2, 2, 2, 2, 2, 2};  // full (3, 3, 3), at (0.3, 0.3, 0.3)
  fastbbregion(w, p.g, Bbxform{}, node);
  const Pt c = win(w, 0.3, 0.3, 0.3);
  EXPECT_EQ(drawn, (std::vector<std::vector<Pt>>{{{c.first - 2.5, c.second}, {c.first + 2.5, c.second}},
                                                 {{c.first, c.second - 10.0}, {c.first, c.second + 10.0}}}));
  // A face of constant i (full i 3, j and k 1..5) through a matrix that
  // swaps x and z and a shift of 0.1 along x: the lines along j at k 1 and
  // 5 and along k at j 1 and 5, four segments each.
  drawn.clear();
  areaclip(a);
  Bbxform f;
  const double m[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};
  std::copy(m, m + 9, f.m);
  f.t[0] = 0.1;
  const auto moved = [&](hxint j, hxint k) { return win(a, 0.1 * k + 0.1, 0.1 * j, 0.3); };
  std::vector<Seg> want;
  for (const hxint e : {1, 5})
    for (hxint s = 1; s <= 4; ++s) {
      want.push_back(seg(moved(s, e), moved(s + 1, e)));
      want.push_back(seg(moved(e, s), moved(e, s + 1)));
    }
  std::sort(want.begin(), want.end());
  const hxint face[6] = {2, 1, 1, 2, 3, 3};
  fastbbregion(a, p.g, f, face);
  EXPECT_EQ(segments(), want);
  // The same face given high corner first.
  drawn.clear();
  const hxint swapped[6] = {2, 3, 3, 2, 1, 1};
  fastbbregion(a, p.g, f, swapped);
  EXPECT_EQ(segments(), want);
  // A line along j at full i 3, k 5: its four segments.
  drawn.clear();
  const hxint line[6] = {2, 1, 3, 2, 3, 3};
  fastbbregion(a, p.g, f, line);
  want.clear();
  for (hxint s = 1; s <= 4; ++s) want.push_back(seg(moved(s, 5), moved(s + 1, 5)));
  std::sort(want.begin(), want.end());
  EXPECT_EQ(segments(), want);
  // A volume: nothing.
  drawn.clear();
  const hxint volume[6] = {1, 1, 1, 3, 3, 3};
  fastbbregion(a, p.g, f, volume);
  EXPECT_TRUE(counts().empty());
}

TEST_F(Fastregions, ARegionAbsentFromThePartIsNotDrawn) {
  // Cell (2, 2, 1) left out: its k = 1 face and its volume are absent.
  hxtest::Bbpart p([](hxint i, hxint j, hxint k) { return !(i == 2 && j == 2 && k == 1); });
  areaclip(a);
  const hxint face[6] = {1, 1, 1, 3, 3, 1}, quarter[6] = {1, 1, 1, 2, 2, 1};
  fastbbregion(a, p.g, Bbxform{}, face);
  EXPECT_TRUE(counts().empty());
  // The quarter of present faces: its outline of 2 x 2 full cells.
  fastbbregion(a, p.g, Bbxform{}, quarter);
  EXPECT_EQ(counts(), std::vector<std::size_t>(8, 2));
}

// A node of a cylindrical or spherical part is drawn where the part's own
// lines put it: converted to Cartesian coordinates before the record's
// transformation.
TEST_F(Fastregions, ARegionOfACylindricalOrSphericalPartLiesOnItsLines) {
  hxtest::Bbpart p;
  areaclip(a);
  const hxint node[6] = {2, 2, 2, 2, 2, 2};  // full (3, 3, 3): stored (0.3, 0.3, 0.3)
  for (const hxint system : {2, 3}) {
    SCOPED_TRACE(system);
    p.g.coordsys = system;
    double x = 0.0, y = 0.0, z = 0.0;
    partnodexyz(p.g, 3, 3, 3, x, y, z);
    ASSERT_GT(std::abs(y - 0.3), 0.1);  // the conversion moves it
    drawn.clear();
    fastbbregion(a, p.g, Bbxform{}, node);
    const Pt c = win(a, x, y, z);
    ASSERT_EQ(counts(), (std::vector<std::size_t>{2, 2}));
    EXPECT_NEAR(drawn[0][0].first + 5.0, c.first, 1e-9);
    EXPECT_NEAR(drawn[0][0].second, c.second, 1e-9);
  }
}

// The sketch's walk of the part's records: a first-side record of a shown
// interface is drawn in the part phase, not when the interface is hidden,
// for a second side, or in another phase.
TEST_F(Fastregions, TheSketchWalksThePartsFirstSidesOfShownInterfaces) {
  hxtest::Bbpart p;
  const auto record = [](hxint iface, hxint side) {
    for (auto& w : part::precbuf) w = 0;
    const hxint face[6] = {1, 1, 3, 3, 3, 3};
    pbsetregion(face);
    pbset(Bbw::iface, iface);
    pbset(Bbw::side, side);
    for (const hxint d : {0, 4, 8}) pbset(Bbw::matrix + d, 1.0);
    precregion(Regform::box);
    precadd(Plist::bb, Bbw::words);
  };
  record(1, 1);
  record(2, 2);
  bbraisehighest(2);
  waensure(wa::bbifint, 2 * bbrec::words);
  for (const hxint v : {1, 2}) bbsetrecword(v, bbrec::kind, 1);
  // Not in the part phase: nothing.
  fastbbs(a);
  EXPECT_TRUE(counts().empty());
  partphasecode();
  ASSERT_EQ(guiphasecode(), ifcode::part);
  fastbbs(a);
  // Interface 1's face on k 5, its outline of 4 x 4 full cells; nothing of
  // interface 2's second side.
  EXPECT_EQ(counts(), std::vector<std::size_t>(16, 2));
  drawn.clear();
  bbsetrecword(1, bbrec::kind, 0);
  fastbbs(a);
  EXPECT_TRUE(counts().empty());
}

// A shown interface stays shown when the part is built again: "dabb" and
// two picture words in the part phase, the interface still shown, and the
// sketch draws its region.
TEST(Fastbbshown, AnInterfaceShownStaysShownOverTheRebuildsOfItsPart) {
  const struct {
    const char* words;
    hxint shown;
  } cases[] = {
      {"dabb\ndisp\ndisplay\n", 1},
      {"abb 1\ndisp\ndisp\n", 1},
      {"disp\ndisp\n", 0},  // a new interface starts hidden
      {"dabb\nrabb\ndisp\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    hxtest::Partrun r;
    r.run(std::string("block 1 3 5; 1 3 5; 1 3 5; 0 1 2; 0 1 2; 0 1 2\nbb 1 1 3 3 3 3 1 ;\n") + c.words);
    EXPECT_EQ(r.out.find(" error"), std::string::npos) << r.out;
    ASSERT_GE(walen(wa::bbifint), bbrec::words);
    EXPECT_EQ(bbrecword(1, bbrec::kind), c.shown);
    // The sketch of the part when shown: the interface's stored grid by its
    // four border lines of five nodes, then the part's region by its
    // outline of 4 x 4 full cells.
    sketchsetup();
    partphasecode();
    const Fastarea a{0.0, 0.0, 100.0, 100.0, 1.0, 1.0};
    fastbbs(a);
    std::vector<std::size_t> want;
    if (c.shown == 1) {
      want.assign(4, 5);
      want.resize(20, 2);
    }
    EXPECT_EQ(Fastdraw::counts(), want);
    guiloopreset();
    clipreset();
    graphics::viewstate = Viewstate{};
  }
}

}  // namespace fastdrawtest
