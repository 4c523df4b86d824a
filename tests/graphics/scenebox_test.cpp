// Scene boxes and the fit of the view: the empty scene, a single node, the
// shown and hidden parts with their exploded elements, the surfaces with
// and without a stored box (composites and their members), the face lists
// and the compacted node lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "part/bbstore.h"
#include "part/parttable.h"

namespace {

using namespace hx;

struct Scene : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    graphics::viewstate = Viewstate{};
    setnsurf(0);
    setcrv3dcount(0);
    part::bbstorage.highest = 0;
    parts(0);
  }
  static void parts(hxint n) {
    parmset(parm::nparts, n);
    wasetlenmin(wa::parttab44, partintwords * n);
    wasetlenmin(wa::parttab25, partrealwords * n);
    wacommit();
    for (hxint p = 1; p <= n; ++p) partemptybox(p);
  }
  static void partbox(hxint p, double a, double b, bool shown) {
    setpartint(p, Partint::display, shown ? 1 : 0);
    for (hxint k = 0; k < 3; ++k) {
      setpartreal(p, static_cast<Partreal>(1 + k), a);
      setpartreal(p, static_cast<Partreal>(4 + k), b);
    }
  }
  // Surface n of the type, shown or not, with its box stored in array 46.
  static void surface(hxint n, hxint type, bool shown, double lo, double hi) {
    srfgrow(n);
    srfsetword(n, srfword::type, type);
    srfsetword(n, srfword::display, shown ? 1 : 0);
    const hxint d = walen(wa::surfaces);
    waensure(wa::surfaces, d + 8);
    for (int a = 0; a < 3; ++a) {
      wasetreal(wa::surfaces, d + 3 + 2 * a, lo);
      wasetreal(wa::surfaces, d + 4 + 2 * a, hi);
    }
    srfsetword(n, srfword::offset, d);
  }
  static void composite(hxint n, std::initializer_list<hxint> members, bool shown) {
    const hxint d = walen(wa::compsurf);
    waensure(wa::compsurf, d + static_cast<hxint>(members.size()));
    hxint k = d;
    for (hxint m : members) wasetint(wa::compsurf, ++k, m);
    srfgrow(n);
    srfsetword(n, srfword::type, stype::composite);
    srfsetword(n, srfword::display, shown ? 1 : 0);
    srfsetword(n, srfword::offset, -1);
    double p[srfparmwords] = {};
    p[3] = static_cast<double>(d);
    p[4] = static_cast<double>(members.size());
    srfsetparms(n, p);
  }
};

void expectbox(const Box& b, double lo, double hi) {
  for (int a = 0; a < 3; ++a) {
    EXPECT_DOUBLE_EQ(b.lo[a], lo) << a;
    EXPECT_DOUBLE_EQ(b.hi[a], hi) << a;
  }
}

TEST_F(Scene, AnEmptySceneFitsMinusOneToOne) {
  const Box b = mrgscenebox();
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.lo[1], bigreal);
  EXPECT_EQ(b.hi[2], -bigreal);
  graphics::viewstate.axscale[1] = 2.0;
  viewfit(b, false);
  EXPECT_EQ(viewstate.scenefit, 1);
  EXPECT_DOUBLE_EQ(viewstate.scale, 1.0 / std::sqrt(4.0 + 16.0 + 4.0));
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(viewstate.scenemin[a], -1.0);
    EXPECT_EQ(viewstate.scenemax[a], 1.0);
    EXPECT_EQ(viewstate.centre[a], 0.0);
  }
  // A scene with something in x clears the flag.
  Box c;
  c.widen(1.0, 2.0, 3.0);
  viewfit(c, false);
  EXPECT_EQ(viewstate.scenefit, 0);
}

TEST_F(Scene, ASingleNodeKeepsATinyExtent) {
  Box b;
  b.widen(0.0, 0.0, 0.0);
  viewfit(b, false);
  for (int a = 0; a < 3; ++a)
    EXPECT_NEAR(viewstate.scenemax[a] - viewstate.scenemin[a], 6.32e-18, 1e-30);
  EXPECT_NEAR(viewstate.scale, 1.0 / std::sqrt(3.0 * 6.32e-18 * 6.32e-18), 1e5);
  // The part phase uses scale 1 when the extents are that small.
  viewfit(b, true);
  EXPECT_EQ(viewstate.scale, 1.0);
  // Away from the origin the tiny extent rounds away: the scale stays finite.
  Box c;
  c.widen(5.0, -2.0, 7.0);
  viewfit(c, false);
  EXPECT_EQ(viewstate.scale, 1.0);
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 5.0);
  EXPECT_DOUBLE_EQ(viewstate.centre[2], 7.0);
}

TEST_F(Scene, HiddenPartsContributeNothing) {
  parts(3);
  partbox(1, 0.0, 1.0, true);
  partbox(2, -5.0, 9.0, false);
  partbox(3, 2.0, 3.0, true);
  expectbox(mrgscenebox(), 0.0, 3.0);
  viewfit(mrgscenebox(), false);
  EXPECT_DOUBLE_EQ(viewstate.scale, 1.0 / std::sqrt(27.0));
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 1.5);

  // The exploded box: only the elements of shown parts, each moved by the
  // factor times its material's and its part's offsets.
  const std::vector<double> x = {0, 1, 1, 0, 10}, y = {0, 0, 1, 1, 10}, z = {0, 0, 0, 0, 10};
  waensure(wa::matparams, matparamwords * 2);
  setmatreal(1, Matreal::explodex, 1.0);
  setpartreal(1, Partreal::explodez, 2.0);
  const std::int64_t part1 = std::int64_t{1} << 28, part2 = std::int64_t{2} << 28;
  const std::vector<std::int64_t> rec6 = {1, 2, 3, 4, part1 | 1, 1,   // face of part 1
                                          5, 5, 5, 5, part2 | 1, 2};  // beam of hidden part 2
  const Box e = xplscenebox(x.data(), y.data(), z.data(), rec6.data(), 2, 1, nullptr, 0, 0, 0.5);
  EXPECT_DOUBLE_EQ(e.lo[0], 0.5);
  EXPECT_DOUBLE_EQ(e.hi[0], 1.5);
  EXPECT_DOUBLE_EQ(e.lo[2], 1.0);
  EXPECT_DOUBLE_EQ(e.hi[1], 1.0);
}

TEST_F(Scene, SurfacesWithAndWithoutAStoredBox) {
  surface(1, stype::sphere, true, -1.0, 1.0);
  surface(2, stype::plane, true, -50.0, 50.0);    // unbounded: never boxed
  surface(3, stype::sphere, false, -70.0, 70.0);  // hidden
  surface(4, stype::mesh, true, 0.0, 4.0);
  composite(5, {1, 4}, true);
  composite(6, {4, 2}, true);
  expectbox(mrgscenebox(), -1.0, 4.0);
  // surfbox: the stored box, a composite's union, or nothing for a
  // composite with an unbounded member.
  expectbox(surfbox(3), -70.0, 70.0);
  EXPECT_TRUE(surfbox(2).empty());
  expectbox(surfbox(5), -1.0, 4.0);
  EXPECT_TRUE(surfbox(6).empty());
  EXPECT_TRUE(surfbox(99).empty());
  // The fit widens by the shown surfaces too (surfextent).
  viewfit(Box{}, false);
  EXPECT_EQ(viewstate.scenefit, 0);
  EXPECT_DOUBLE_EQ(viewstate.scenemin[0], -1.0);
  EXPECT_DOUBLE_EQ(viewstate.scenemax[0], 4.0);
}

TEST_F(Scene, CurvesAndBlockBoundaries) {
  setcrv3dcount(2);
  waensure(wa::c3dptr, 2 * crv3dwords);
  const double box1[6] = {-3, 3, -1, 1, 0, 2};
  for (int w = 0; w < 6; ++w) wasetreal(wa::c3dptr, crv3dword::box + w, box1[w]);
  wasetint(wa::c3dptr, crv3dword::display, 1);
  for (int w = 0; w < 6; ++w) wasetreal(wa::c3dptr, crv3dwords + crv3dword::box + w, 100.0);
  // Block boundary 1: a 1 x 2 grid of points at offset o of array 46.
  part::bbstorage.highest = 1;
  waensure(wa::bbifint, 12);
  const hxint o = walen(wa::surfaces);
  waensure(wa::surfaces, o + 6);
  const double pts[6] = {7, 8, -7, -8, 5, 6};
  for (int q = 0; q < 6; ++q) wasetreal(wa::surfaces, o + 1 + q, pts[q]);
  const hxint rec[5] = {1, 11, 1, 2, o};
  for (int w = 0; w < 5; ++w) wasetint(wa::bbifint, w + 1, rec[w]);
  const Box b = mrgscenebox();
  EXPECT_DOUBLE_EQ(b.lo[0], -3.0);
  EXPECT_DOUBLE_EQ(b.hi[0], 8.0);
  EXPECT_DOUBLE_EQ(b.lo[1], -8.0);
  EXPECT_DOUBLE_EQ(b.hi[2], 6.0);
  wasetint(wa::bbifint, 2, 12);  // form 12: not boxed
  EXPECT_DOUBLE_EQ(mrgscenebox().hi[0], 3.0);
}

TEST_F(Scene, FaceListsAndCompactedNodeLists) {
  const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Box b;
  boxfacelist(x.data(), x.data(), x.data(), nullptr, 0, 0, 0, b);
  EXPECT_TRUE(b.empty());
  // One 4-node entry, then one 8-node entry (two groups of four).
  const std::vector<std::int64_t> faces = {2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  boxfacelist(x.data(), x.data(), x.data(), faces.data(), 1, 1, 0, b);
  expectbox(b, 1.0, 10.0);
  // Nodes 2, 4 and 5 are compacted to places 1, 2, 3.
  const std::vector<std::int64_t> renumber = {0, 1, 0, 2, 3, 0};
  const std::vector<std::int64_t> index = {2, 3, 7};
  Box c;
  boxnodelist(x.data(), x.data(), x.data(), renumber.data(), 6, index.data(), 0, c);
  EXPECT_TRUE(c.empty());
  boxnodelist(x.data(), x.data(), x.data(), renumber.data(), 6, index.data(), 3, c);
  expectbox(c, 3.0, 4.0);
}

TEST_F(Scene, ProjectedGridsToPixels) {
  double x[2] = {0.5, 1.0}, y[2] = {0.25, 1.0}, d[2] = {2.0, 3.0};
  projtopixels(x, y, d, 2, 100.0, 50.0, 1.0, 10.0);
  EXPECT_DOUBLE_EQ(x[0], 50.0);
  EXPECT_DOUBLE_EQ(y[0], 37.5);
  EXPECT_DOUBLE_EQ(y[1], 0.0);
  EXPECT_DOUBLE_EQ(d[1], 20.0);
}

}  // namespace
