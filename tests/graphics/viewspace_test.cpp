// The view-space utilities, the label map and the degenerate faces, the
// part projections, the depth ranges, the screen extents, the depth under
// the picture centre and the redraw helpers, on the cases their rules give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/view/ctrdepth.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scrext.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/labelmap.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "graphics/devices/picout.h"
#include "tests/graphics/canvas.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Viewutil, CofactorsProductsAndScalings) {
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double s[3] = {1, 2, 3}, one[3] = {1, 1, 1}, two[3] = {2, 1, 1};
  double o[3];
  adjtransform(id, one, s, o);
  EXPECT_EQ(o[0], 1.0);
  EXPECT_EQ(o[2], 3.0);
  adjtransform(id, two, s, o);
  EXPECT_EQ(o[0], 0.5);
  EXPECT_EQ(o[1], 2.0);
  const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, b[9] = {0, 1, 0, 1, 0, 0, 0, 0, 1};
  double p[9], q[9];
  mat3mul(a, b, p);   // B A: the rows 1 and 2 of A exchanged
  EXPECT_EQ(p[0], 2.0);
  EXPECT_EQ(p[1], 1.0);
  mat3mulat(a, b, q);  // B A^T
  EXPECT_EQ(q[0], 4.0);
  double t[6] = {1, 2, 3, -4, 5, 0.25};
  scalepts3(t, 1, 1, 1, 2, 4, 8, 2);
  double x = t[3], y = t[4], z = t[5];
  unscalept3(x, y, z, 1, 1, 1, 2, 4, 8);
  EXPECT_DOUBLE_EQ(x, -4.0);
  EXPECT_DOUBLE_EQ(z, 0.25);
  // A point beyond 3.16e18 takes the depth offset 1.
  double wx[2] = {1e20, 0.5}, wy[2] = {0.5, 0.5}, d[2] = {7.0, 7.0};
  picnormpts(wy, wx, d, 0.0, 0.0, 0.0, 2.0, 2.0, 3.0, 2);
  EXPECT_EQ(d[0], 3.0);
  EXPECT_EQ(d[1], 21.0);
}

// The plane x = 0.25 in a parallel identity view: the expression vanishes
// at window x 0.75, where projpoint puts the plane.
TEST(Viewutil, SlicingPlaneInWindowForm) {
  hxtest::Session s;
  Viewstate v;
  v.angle = 0.0;
  v.scale = 1.0;
  graphics::viewstate = v;
  Grafpar g;
  g.slice[0] = 1.0;
  g.slice[3] = -0.25;
  graphics::grafpar = g;
  EXPECT_DOUBLE_EQ(viewlinfn(1), -0.75);
  EXPECT_DOUBLE_EQ(grafpar.linfn[1], -1.0 / 512.0);  // -h1 / N2
  double wx = 0.0, wy = 0.0, dp = 0.0;
  viewrefresh(graphics::viewstate);
  projpoint(wx, wy, dp, 0.25, 0.0, 0.0, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(-0.75 + wx, 0.0);
}

TEST(Labelmap, MarksClashesAndDegenerateFaces) {
  std::vector<std::int64_t> map(labelmapwords, 0);
  labelmark(map.data(), 600, 0, 700, 0);
  for (std::int64_t w : map) EXPECT_EQ(w, 0);
  labelmark(map.data(), -5, -5, 0, 0);
  EXPECT_EQ(static_cast<std::uint64_t>(map[0]), std::uint64_t{1} << 63);
  struct Case4 {
    hxint in[4], out[4], degenerate, collapsed;
  } c4[] = {{{7, 7, 8, 9}, {8, 9, 7, 7}, -1, 0},
            {{5, 5, 5, 6}, {5, 6, 5, 5}, -1, 1},
            {{1, 2, 3, 3}, {1, 2, 3, 3}, -1, 0},
            {{4, 1, 2, 4}, {1, 2, 4, 4}, -1, 0},
            {{1, 2, 3, 4}, {1, 2, 3, 4}, 0, 0}};
  for (Case4& c : c4) {
    hxint d = 9, k = 9;
    degenface4(c.in, d, k);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(c.in[q], c.out[q]) << q;
    EXPECT_EQ(d, c.degenerate);
    EXPECT_EQ(k, c.collapsed);
  }
  hxint f8[8] = {10, 11, 20, 12, 20, 13, 30, 14};
  hxint d = 0, k = 0;
  degenface8(f8, d, k);
  const hxint want[8] = {10, 11, 20, 13, 30, 14, 10, 10};
  for (int q = 0; q < 8; ++q) EXPECT_EQ(f8[q], want[q]) << q;
  EXPECT_EQ(d, -1);
  EXPECT_EQ(k, 0);
  hxint g8[8] = {30, 1, 40, 2, 10, 3, 10, 4};  // the edge from 5 collapsed; smallest corner 10
  degenface8(g8, d, k);
  const hxint want2[8] = {10, 4, 30, 1, 40, 2, 10, 10};
  for (int q = 0; q < 8; ++q) EXPECT_EQ(g8[q], want2[q]) << q;
}

// A part of n by n by n reduced indices made of volume blocks, every
// reduced index its own full index.
void cubepart(hxint n) {
  std::vector<hxint> l;
  for (hxint r = 1; r <= n; ++r) l.push_back(r);
  hxtest::setpartlists(l, l, l);
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, n, n, n});
  bfbuild(0);
}

TEST(Projpart, CoordinatesAndIndexSpace) {
  hxtest::Session s;
  Partgrid g;
  const double r[1] = {2.0}, t[1] = {90.0}, p[1] = {30.0};
  g.x = r;
  g.y = t;
  g.z = p;
  g.n1 = g.n2 = g.n3 = 1;
  g.coordsys = 3;
  double x = 0, y = 0, z = 0;
  partnodexyz(g, 1, 1, 1, x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-15);
  EXPECT_NEAR(y, 1.7320508075688772, 1e-15);
  EXPECT_NEAR(z, 1.0, 1e-15);
  // A single layer in depth: factor 1, every depth 0.
  std::vector<hxint> l = {1, 2, 3};
  hxtest::setpartlists(l, l, {1});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  for (hxint j = 1; j < 3; ++j)
    for (hxint i = 1; i < 3; ++i) hxtest::recordbox(2, 8, {i, j, 1, i + 1, j + 1, 1});
  bfbuild(0);
  Compview c;
  idxviewscale(c.scale, c.centre);
  graphics::compview = c;
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, one[3] = {1, 1, 1};
  std::vector<double> wy(9, -1), wx(9, -1), d(9, -1);
  projidxnodes(3, 3, 1, id, wy.data(), wx.data(), d.data(), one, 0.0, 1.0);
  EXPECT_EQ(compview.depthfactor, 1.0);
  for (double v : d) EXPECT_EQ(v, 0.0);
  // A plate's nodes of one row J share their window y.
  std::vector<double> py(9, -1), px(9, -1);
  projidx2d(3, py.data(), px.data(), one, 1.0);
  EXPECT_EQ(py[0], py[2]);
  EXPECT_NE(py[0], py[3]);
}

TEST(Zrange, RasterScalesTilesAndWindowTests) {
  hxtest::Session s;
  cubepart(2);
  // No face inside the window: the range stays unset, offset 0.
  std::vector<double> x(8, 5.0), y(8, 5.0), z(8, 0.5);
  std::vector<std::int64_t> faces(6, 0), edges(3, 0);
  Zrange r;
  double off = 1.0, sc = 0.0;
  zrpartraster(x.data(), y.data(), z.data(), faces.data(), 1, edges.data(), 1, Scrwin{}, r, off, sc);
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(off, 0.0);
  EXPECT_DOUBLE_EQ(sc, 32599.004975124382);
  // Seen edge-on inside the window: flat, the same scale.
  for (hxint q = 0; q < 8; ++q) {
    x[q] = 0.2 + 0.1 * static_cast<double>(q % 2);
    y[q] = 0.2 + 0.1 * static_cast<double>(q / 2 % 2);
  }
  zrpartraster(x.data(), y.data(), z.data(), faces.data(), 1, edges.data(), 1, Scrwin{}, r, off, sc);
  EXPECT_EQ(r.lo, 0.5);
  EXPECT_DOUBLE_EQ(sc, 32599.004975124382);
  // A 100 by 100 grid without a tile size: tiles of 5 cells, each tile
  // strictly overlapping the window adding all its depths.
  std::vector<double> gx(10000), gy(10000), gz(10000);
  for (hxint b = 0; b < 100; ++b)
    for (hxint a = 0; a < 100; ++a) {
      gx[a + 100 * b] = 0.01 * static_cast<double>(a) + 0.005;
      gy[a + 100 * b] = 0.01 * static_cast<double>(b) + 0.005;
      gz[a + 100 * b] = static_cast<double>(a);
    }
  Zrange rg;
  zrgrid(100, 100, gx.data(), gy.data(), gz.data(), 0, Scrwin{0.0, 0.02, 0.0, 1.0}, rg);
  EXPECT_EQ(rg.lo, 0.0);
  EXPECT_EQ(rg.hi, 5.0);  // the first tile's columns 0..5
  // All inside: a point exactly on x0 is out, one on x1 in.
  Entpts e;
  e.add(0.0, 0.5, 0.3);
  Zrange ra;
  EXPECT_FALSE(zrtake(e, Scrwin{}, Wtest::allinside, Zkeep::belowfar, ra));
  Entpts f;
  f.add(1.0, 0.5, 0.3);
  EXPECT_TRUE(zrtake(f, Scrwin{}, Wtest::allinside, Zkeep::belowfar, ra));
  // A corner behind the eye counts for the entity but not for the range.
  Entpts h;
  h.add(0.5, 0.5, 0.2);
  h.add(0.6, 0.5, farmark);
  Zrange rh;
  EXPECT_TRUE(zrtake(h, Scrwin{}, Wtest::overlap, Zkeep::belowfar, rh));
  EXPECT_EQ(rh.hi, 0.2);
}

// A 100^3 part's faces for zrpartfaces: every element face's corners.
TEST(Zrange, PartFacesOfAFullGrid) {
  hxtest::Session s;
  std::vector<hxint> l = {1, 5};
  hxtest::setpartlists(l, l, l);
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  std::vector<double> px(125), py(125), pz(125);
  for (hxint k = 1; k <= 5; ++k)
    for (hxint j = 1; j <= 5; ++j)
      for (hxint i = 1; i <= 5; ++i) {
        const std::size_t q = static_cast<std::size_t>(i + 5 * ((j - 1) + 5 * (k - 1)) - 1);
        px[q] = 0.1 * static_cast<double>(i);
        py[q] = 0.1 * static_cast<double>(j);
        pz[q] = static_cast<double>(k);
      }
  Partgrid g;
  g.n1 = g.n2 = g.n3 = 5;
  g.step = 1;
  graphics::depthset = Depthset{};
  graphics::depthset.slicedepth = 4.5;
  Zrange r;
  zrpartfaces(g, px.data(), py.data(), pz.data(), Scrwin{}, r);
  EXPECT_EQ(r.lo, 1.0);
  EXPECT_EQ(r.hi, 4.0);  // the depth 5 lies beyond the slice depth
}

TEST(Ctrdepth, FacesUnderThePictureCentre) {
  const double x[4] = {0.0, 1.0, 1.0, 0.0}, y[4] = {0.0, 0.0, 1.0, 1.0};
  const double z4[4] = {0.4, 0.4, 0.4, 0.4};
  Zrange r;
  zcfacet(x, y, z4, r);
  EXPECT_EQ(r.lo, 0.4);
  EXPECT_EQ(r.hi, 0.4);
  // A right edge exactly at x = 0.5 still covers the centre.
  const double xl[4] = {0.0, 0.5, 0.5, 0.0};
  double d = 0.0;
  EXPECT_TRUE(quadcentredepth(xl, y, z4, d));
  // Two faces behind one another.
  const double z2[4] = {0.2, 0.2, 0.2, 0.2}, z6[4] = {0.6, 0.6, 0.6, 0.6};
  Zrange two;
  zcfacet(x, y, z2, two);
  zcfacet(x, y, z6, two);
  EXPECT_DOUBLE_EQ(0.5 * (two.lo + two.hi), 0.4);
  // A sloped face: the depth interpolated at the centre.
  const double zs[4] = {0.0, 1.0, 1.0, 0.0};
  EXPECT_TRUE(quadcentredepth(x, y, zs, d));
  EXPECT_DOUBLE_EQ(d, 0.5);
  // Beyond the far-depth mark: zmin only.
  const double zf[4] = {2e4, 2e4, 2e4, 2e4};
  Zrange far;
  zcfacet(x, y, zf, far);
  EXPECT_EQ(far.lo, 2e4);
  EXPECT_EQ(far.hi, -3.16e18);
  // Nothing under the centre.
  const double xo[4] = {0.6, 0.9, 0.9, 0.6};
  EXPECT_FALSE(quadcentredepth(xo, y, z4, d));
}

// The line widths of a redraw, the hidden-line store's least capacity (a
// room of 0 or less would never grow by 6.25), and the stored segments kept
// when their stored extent is 0 (no division by it).
TEST(Redraw, WidthsCapacityAndStoredSegments) {
  EXPECT_EQ(redrawwidth(1.4), 1);
  EXPECT_EQ(redrawwidth(2.5), 3);
  EXPECT_EQ(redrawwidth(0.0), 1);
  EXPECT_EQ(hlcapacity(-70), 4096);
  EXPECT_EQ(hlcapacity(0), 4096);
  EXPECT_EQ(hlcapacity(10000), 10000);
  double seg[5] = {0.25, 0.25, 0.75, 0.75, 1.0};
  double map[8] = {0, 0, 0, 0, 1, 2, 1, 2};  // the high ends doubled
  segredraw(map, 1, 1, seg);
  EXPECT_EQ(seg[2], 1.5);
  EXPECT_EQ(map[4], 2.0);
  double zero[8] = {0.5, 0, 0.5, 0, 0.5, 1, 0.5, 1};
  segredraw(zero, 1, 1, seg);
  EXPECT_EQ(seg[2], 1.5);
  EXPECT_TRUE(std::isfinite(seg[0]));
  // A redraw with no picture leaves everything as it was.
  hxtest::Session s;
  redrawmerge();
  redrawpart("p");
  redrawpart("c");
}

// The quick redraw of the computational hidden-line picture draws the
// pieces stored after the window's range words (8 a node), by class.
TEST(Redraw, TheStoredPiecesFollowTheRangeWords) {
  hxtest::Session s;
  hxtest::Canvas c;
  const hxint n = 4;
  waensure(wa::hidline37, 8 * n + 10);
  for (hxint k = 1; k <= 8 * n; ++k) wasetreal(wa::hidline37, k, 0.9);  // ranges: not pieces
  const double pieces[10] = {0.1, 0.2, 0.3, 0.4, 1.0, 0.5, 0.6, 0.7, 0.8, 2.0};
  for (int k = 0; k < 10; ++k) wasetreal(wa::hidline37, 8 * n + 1 + k, pieces[k]);
  Redrawstate t = redrawstate;
  t.compkind = 4, t.idxrefresh = 0, t.comptriad = 0, t.partnodes = n, t.segcount = 2;
  graphics::redrawstate = t;
  redrawpart("c");
  ASSERT_EQ(c.segs.size(), 2U);
  EXPECT_EQ(c.count(0.1, 0.2, 0.3, 0.4), 1);
  EXPECT_EQ(c.count(0.5, 0.6, 0.7, 0.8), 1);
  EXPECT_EQ(c.segs[0].pen, itemcolor(1));
  EXPECT_EQ(c.segs[1].pen, itemcolor(2));
  redrawstatereset();
}

}  // namespace
