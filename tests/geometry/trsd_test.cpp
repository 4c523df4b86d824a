// Surface transformations: the rules of the analytic kinds, the rebuilt
// blocks of grid, masked and facet surfaces (their searches answer on the
// moved surface, the old block is released and taken again), the grid
// placement and the composite membership.
#include "geometry/surfaces/trsd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/runreset.h"
#include "geometry/curves/curves3d.h"
#include "geometry/projection/closest.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/rebuild.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/srfcomp.h"
#include "tests/geometry/blockfix.h"
#include "tests/geometry/curvedefs.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

const double ident[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double rz90[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const double none[3] = {0, 0, 0};

struct Trsd : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(2000000));
    runresetall();  // no recorded part commands refer to the surfaces
    setguiflag(0);
  }
  void TearDown() override { setguiflag(1); }
  void define(hxint n, hxint type, std::initializer_list<double> p) {
    srfgrow(n);
    srfsetword(n, srfword::type, type);
    srfsetword(n, srfword::offset, -1);
    double v[srfparmwords] = {};
    std::size_t k = 0;
    for (double x : p) v[k++] = x;
    srfsetparms(n, v);
  }
};

TEST_F(Trsd, PlanesPointsAndDirections) {
  // "iplan" x = 5: moved by (1, 0, 0) it is x = 6, turned 90 degrees about z
  // it is y = 5.
  define(1, stype::iplane, {0, 0, 0, 1, 0, 0, 5});
  define(2, stype::iplane, {0, 0, 0, 1, 0, 0, 5});
  const double t1[3] = {1, 0, 0};
  EXPECT_EQ(trplane(1, ident, t1), 0);
  EXPECT_EQ(srfparm(1, 7), 6.0);
  EXPECT_EQ(trplane(2, rz90, none), 0);
  EXPECT_NEAR(srfparm(2, 4), 0, 1e-15);
  EXPECT_EQ(srfparm(2, 5), 1.0);
  EXPECT_EQ(srfparm(2, 7), 5.0);
  define(3, stype::iplane, {0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(trplane(3, ident, t1), 2);
  // A plane moved along: its point by T, its normal kept.
  define(4, stype::plane, {1, 2, 3, 0, 0, 1});
  EXPECT_TRUE(trptdir(4, ident, t1));
  EXPECT_EQ(srfparm(4, 1), 2.0);
  EXPECT_EQ(srfparm(4, 6), 1.0);
  // A matrix that maps the axis to zero changes nothing.
  define(5, stype::cylinder, {0, 0, 0, 0, 0, 1, 2});
  const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
  EXPECT_FALSE(trptdir(5, flat, t1));
  EXPECT_EQ(srfparm(5, 6), 1.0);
  EXPECT_EQ(srfparm(5, 1), 0.0);
}

TEST_F(Trsd, PictureGridAndAxes) {
  // A picture record of 2 x 1 points and one of none.
  const hxint p = hxtest::blockgrow(blockhead + 6);
  blksetreal(p, dispw::ncols, 2), blksetreal(p, dispw::nrows, 1);
  blksetreal(p, blockhead + 1, 1), blksetreal(p, blockhead + 2, 2);  // x
  const double t[3] = {0, 0, 7};
  trdispgrid(p, rz90, t);
  EXPECT_EQ(blkreal(p, blockhead + 3), 1.0);  // y of point 1
  EXPECT_EQ(blkreal(p, blockhead + 5), 7.0);  // z of point 1
  EXPECT_EQ(blkreal(p, dispw::xmin + 2), 1.0);
  EXPECT_EQ(blkreal(p, dispw::xmin + 3), 2.0);
  const hxint q = hxtest::blockgrow(blockhead);
  trdispgrid(q, rz90, t);
  EXPECT_EQ(blkreal(q, dispw::xmin), bigreal);
  EXPECT_EQ(blkreal(q, dispw::xmin + 1), -bigreal);
  // The axes record: origin moved, axes turned.
  blksetreal(p, dispw::axes + 3, 1.0);
  trframe(p, dispw::axes, rz90, t);
  EXPECT_EQ(blkreal(p, dispw::axes + 2), 7.0);
  EXPECT_EQ(blkreal(p, dispw::axes + 4), 1.0);
}

TEST_F(Trsd, GridRebuiltReleasedAndTakenAgain) {
  std::vector<Vec3> pts;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) pts.push_back({static_cast<double>(i), static_cast<double>(j), 0.5});
  hxtest::putgrid(1, 7, 5, 4, pts);
  const hxint pos0 = srfentryword(1, srfword::offset);
  hxint inuse = 0;
  bool refresh = false;
  const double t[3] = {10, 0, 0};
  ASSERT_EQ(trsdsurf(1, inuse, rz90, t, 0, refresh), 0);
  const hxint pos1 = srfentryword(1, srfword::offset);
  EXPECT_NE(pos1, pos0);
  // The moved point (i, j, 0.5) is (10 - j, i, 0.5): (8, 3) lies in it.
  Vec3 q{10 - 2.0, 3.0, 5.0}, n;
  ASSERT_LE(surfclosest(q, 1, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{8, 3, 0.5}), 0, 1e-12);
  q = {1, 1, 5};  // where the surface was
  ASSERT_LE(surfclosest(q, 1, n, bigreal), 0);
  EXPECT_NEAR(q.x, 7, 1e-12);
  // The placement follows: O' = T, M' = R.
  EXPECT_EQ(blkreal(pos1, gridw::xform), 10.0);
  EXPECT_EQ(blkreal(pos1, gridw::xform + 4), -1.0);
  // Moved back, the new block goes into the first one, released.
  const hxint len = walen(wa::surfaces);
  const double back[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const double tb[3] = {0, 10, 0};
  ASSERT_EQ(trsdsurf(1, inuse, back, tb, 0, refresh), 0);
  EXPECT_EQ(srfentryword(1, srfword::offset), pos0);
  EXPECT_EQ(walen(wa::surfaces), len);
  q = {2, 3, 5};
  ASSERT_LE(surfclosest(q, 1, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{2, 3, 0.5}), 0, 1e-12);
}

TEST_F(Trsd, MaskedPatchMovedByTheIdentityKeepsItsWords) {
  std::vector<Vec3> grid;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) grid.push_back({static_cast<double>(i), static_cast<double>(j), 0});
  const std::vector<Vec3> verts{{1, 1, 0}, {1.5, 1, 0}, {1.5, 2, 0}};
  const hxint pos = hxtest::putmask(2, 62, 3, 3, grid, {true, true, true, false}, verts, {{1, 2, 3}});
  const Masksizes ms = masksizesof(pos);
  hxint newpos = 0;
  const hxint len = rebuildmask(pos, newpos, ident, none);
  EXPECT_GT(len, 1);
  const Masksizes nm = masksizesof(newpos);
  for (hxint k = 0; k < ms.bitwords(); ++k) EXPECT_EQ(blkint(newpos, nm.bitw() + k), blkint(pos, ms.bitw() + k));
  for (hxint k = 0; k < 9; ++k) EXPECT_EQ(blkint(newpos, nm.triw() + k), blkint(pos, ms.triw() + k));
  for (hxint k = 1; k <= 6; ++k)
    EXPECT_EQ(blkreal(newpos, blkcount(newpos, maskw::params) + k), blkreal(pos, blkcount(pos, maskw::params) + k));
  EXPECT_EQ(blkint(newpos, maskw::runs), newpos + nm.runsw() - 1);
  // A trimmed surface without triangles: -3.16e-18 as its longest edge.
  const hxint p2 = hxtest::putmask(3, 62, 3, 3, grid, {true, true, true, true}, {}, {});
  hxint np2 = 0;
  ASSERT_GT(rebuildmask(p2, np2, ident, none), 1);
  EXPECT_EQ(blkreal(np2, maskw::triedge), -3.16e-18);
}

TEST_F(Trsd, FacetsRebuiltWithTheirMeasure) {
  const std::vector<Vec3> nodes{{0, 0, 0}, {3, 0, 0}, {0, 4, 0}};
  const hxint pos = hxtest::putfacets(4, 24, nodes, {{1, 2, 3, 3}});
  const double t[3] = {0, 0, 2};
  hxint inuse = 0;
  bool refresh = false;
  ASSERT_EQ(trsdsurf(4, inuse, ident, t, 0, refresh), 0);
  EXPECT_EQ(srfentryword(4, srfword::offset), pos);  // the record stays
  EXPECT_EQ(blkreal(pos, facw::measure), 5.0);       // the longest edge
  Vec3 q{1, 1, 7}, n;
  ASSERT_LE(polyclosest(q, 4, n, bigreal), 0);
  EXPECT_NEAR(norm(q - Vec3{1, 1, 2}), 0, 1e-12);
}

TEST_F(Trsd, CompositeMembersAndUnknownKinds) {
  define(1, stype::sphere, {0, 0, 0, 1});
  define(2, 0, {});
  waensure(wa::compsurf, 3);
  wasetint(wa::compsurf, 1, 1), wasetint(wa::compsurf, 2, 2), wasetint(wa::compsurf, 3, 1);
  define(3, stype::composite, {0, 0, 0, 0, 3});
  hxint inuse = 0;
  bool refresh = false;
  const double t[3] = {1, 0, 0};
  (void)trsdcomp(3, inuse, ident, t, 0, refresh);
  // The member listed twice moves twice; the undefined one is skipped.
  EXPECT_EQ(srfparm(1, 1), 2.0);
}

// The surfaces of every constructor of "sd" whose data block is rebuilt,
// each the last block of array 46 when it is moved.
struct Trsdkinds : hxtest::Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    geometry::ncrv2d = 0;
    crv3dpurge();
    waensure(wa::c2ddef, 0);
  }
  void TearDown() override {
    geometry::ncrv2d = 0;
    crv3dpurge();
    waensure(wa::c2ddef, 0);
  }
  // The closest point of surface n to p.
  static Vec3 closest(hxint n, Vec3 p) {
    Vec3 nrm;
    hxint nwarn = 0;
    EXPECT_LE(projentry(p, nrm, srfentryof(n), projquiet, nwarn), 0) << "surface " << n;
    return p;
  }
};

TEST_F(Trsdkinds, EveryKindMovesAndReleasesItsOwnBlockOnly) {
  hxtest::curve2d(1, {{0, 0}, {4, 0}});
  hxtest::curve2d(2, {{0, 1}, {4, 1}});
  hxtest::curve2d(3, {{0, 0}, {1, 0}, {1, 1}});
  hxtest::curve3d(1, {{0, 0, 2}, {4, 0, 2}});
  hxtest::curve3d(2, {{4, 0, 2}, {4, 4, 2}});
  hxtest::curve3d(3, {{4, 4, 2}, {0, 4, 2}});
  hxtest::curve3d(4, {{0, 4, 2}, {0, 0, 2}});
  hxtest::curve3d(5, {{-1, 1.5, -3}, {5, 1.5, -3}});
  hxtest::curve3d(6, {{1, 0, 2}, {4, 0, 2}});
  hxtest::writefile(s.path("tri.stl"), "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 2\n"
                                       "vertex 8 0 2\nvertex 0 8 2\nendloop\nendfacet\nendsolid t\n");
  struct Kind {
    hxint n, type;
    std::string def;
  };
  const Kind kinds[] = {
      {1, 2, "sd 1 function 0 4 0 4 u ; v ; 2 ; ;"},
      {2, 7, "sd 2 mesh 2 2 0 0 2 4 0 2 0 4 2 4 4 2 ;"},
      {3, 13, "sd 3 rule2d 0 -1 2 2 ;"},
      {4, 17, "sd 4 swept 1 left 3 0 3 1 ; ;"},
      {5, 22, "sd 5 rule3d 1 -3 ;"},
      {6, 22, "sd 6 crule3d 1 -3 ;"},
      {7, 25, "sd 7 pipe 5 4 0 4 1 ; ;"},
      {8, 26, "sd 8 blend4 1 2 3 4 ;"},
      {9, 70, "sd 9 r3dc 0 0 0 0 0 1 6 0 90 ;"},
      {10, 29, "sd 10 csps 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;"},
      {11, 71, "sd 11 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;"},
      {12, 21, "sd 12 intp 2 2 0.5 ;"},
      {13, 24, "sd 13 stl " + s.path("tri.stl") + " ;"},
      {14, 61, "sd 14 intp 13 13 0.5 ;"},
  };
  const Vec3 p{1.3, 1.7, 5}, up{0, 0, 1};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.def);
    const std::string out = file(k.def + "\n");
    const hxint t = srftype(k.n);
    ASSERT_EQ(t, k.type) << out;
    // The block that is moved, and the words that are its own: up to the
    // end of array 46, up to a spline's definition block, up to a facet
    // record behind its node block.
    const bool facets = t == 24 || t == 61;
    const hxint pos = srfentryword(k.n, srfword::offset);
    const hxint old = facets ? blkint(pos, facw::nodes) : pos;
    const hxint own = facets ? pos - old
                      : t == 29 ? blkcount(pos, gridw::own28) - old
                                : walen(wa::surfaces) - old;
    const Vec3 q0 = closest(k.n, p);
    const std::string moved = file("trsd " + std::to_string(k.n) + " mz 1 ;\n");
    EXPECT_FALSE(has(moved, "error")) << moved;
    EXPECT_NE(facets ? blkint(pos, facw::nodes) : srfentryword(k.n, srfword::offset), old);
    EXPECT_EQ(waint(wa::surfaces, old + 2), own);  // the length released
    const Vec3 q1 = closest(k.n, p + up);
    EXPECT_NEAR(norm(q1 - (q0 + up)), 0.0, 1e-9) << q0.x << " " << q0.y << " " << q0.z;
  }
}

TEST_F(Trsdkinds, ABlockThatCannotBeRebuiltLeavesItsSurfaceWithAnError) {
  std::vector<Vec3> pts;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) pts.push_back({4.0 * i, 4.0 * j, 2});
  const hxint pos = hxtest::putgrid(3, stype::mesh, 2, 2, pts);
  // A header that claims more points than array 46 holds.
  blksetreal(pos, gridw::ni, 1e6);
  const std::string out = file("trsd 3 mz 1 ;\n");
  EXPECT_TRUE(has(out, " error - surface      3 not moved: its data block cannot be rebuilt")) << out;
  EXPECT_EQ(srfentryword(3, srfword::offset), pos);
}

TEST(Gridxform, SameOrderTransposedAndNone) {
  const double x[6] = {1, 2, 3, 4, 5, 6}, y[6] = {}, z[6] = {};
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  double xo[6] = {}, yo[6] = {}, zo[6] = {};
  double box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  gridxform(x, y, z, 3, 3, 2, xo, yo, zo, 0, id, box);
  EXPECT_EQ(xo[4], 5.0);
  EXPECT_EQ(box[0], 1.0);
  EXPECT_EQ(box[1], 6.0);
  // Transposed: point (2, 1) at element 3 (from 1).
  gridxform(x, y, z, 3, 3, 2, xo, yo, zo, 1, id, box);
  EXPECT_EQ(xo[2], 2.0);
  double keep[6] = {9, 9, 9, 9, 9, 9};
  xo[0] = -1;
  gridxform(x, y, z, 3, 3, 2, xo, yo, zo, 2, id, keep);
  EXPECT_EQ(xo[0], -1.0);
  EXPECT_EQ(keep[0], 9.0);
}

TEST_F(Trsd, CompositesHoldingASurface) {
  define(1, stype::sphere, {0, 0, 0, 1});
  waensure(wa::compsurf, 4);
  wasetint(wa::compsurf, 1, 1), wasetint(wa::compsurf, 2, 1);
  wasetint(wa::compsurf, 3, 1), wasetint(wa::compsurf, 4, 1);
  for (hxint s = 2; s <= 4; ++s) define(s, stype::composite, {0, 0, 0, static_cast<double>(s - 2), 2});
  std::vector<hxint> list;
  hxint count = 0, over = 0;
  srfincomp(1, 2, list, count, over);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list, (std::vector<hxint>{2, 3}));
  EXPECT_EQ(over, 1);
  srfincomp(5, 10, list, count, over);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(over, 0);
}

}  // namespace
