// The shaded quadrilateral fill on 8 x 8 colour images: the cells wholly
// inside, the corner order and edge results left behind, the bilinear and
// planar depths (the plane read one row beyond), the depth limit, the
// vanishing edge and the edge-on plane, the slicing-plane cut, the corner
// lighting (a vanishing corner normal, two-sided faces) and the span
// bounds of an edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/shaded/vwraster.h"
#include "tests/graphics/vwtest.h"

namespace vwquadfilltest {

using namespace hx;

// An 8 x 8 colour image (one word a pixel), the lighting in the colour
// image mode, shading off unless asked.
Vwraster image8(bool lit = false) { return hxtest::vwimage8(lit); }
std::string picture(const Vwraster& r) { return hxtest::vwpicture(r, true); }

struct Quad {
  double i[4], j[4], z[4];
  hxint mode = 0;
  Vwquadedges e;
};

void fill(Vwraster& r, Quad& q, bool cut = false) {
  const double jmin = std::min({q.j[0], q.j[1], q.j[2], q.j[3]});
  const double jmax = std::max({q.j[0], q.j[1], q.j[2], q.j[3]});
  if (cut) vwquadfillcut(r, q.i, q.j, q.z, jmin, jmax, q.mode, q.e);
  else vwquadfill(r, q.i, q.j, q.z, jmin, jmax, q.mode, q.e);
}

// The square of rows and columns 2.5..7.5, (row, column) pairs clockwise.
Quad square() {
  return Quad{{2.5, 2.5, 7.5, 7.5}, {2.5, 7.5, 7.5, 2.5}, {125.0, 125.0, 175.0, 175.0}, 0, {}};
}

const char* const inner =
    "........\n........\n........\n...####.\n...####.\n...####.\n...####.\n........\n";

TEST(Vwquadfill, CellsInsideOrderAndEdges) {
  Vwraster r = image8();
  surfcolor(1.0, 0.5, 0.0);
  Quad q = square();
  fill(r, q);
  EXPECT_EQ(picture(r), inner);
  // Corner 1 stays, corners 2 and 4 are exchanged; the edges are those of
  // the new order: one column, one row, one column, one row.
  const double wi[4] = {2.5, 7.5, 7.5, 2.5}, wj[4] = {2.5, 2.5, 7.5, 7.5}, wz[4] = {125, 175, 175, 125};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(q.i[k], wi[k]);
    EXPECT_EQ(q.j[k], wj[k]);
    EXPECT_EQ(q.z[k], wz[k]);
  }
  const hxint kinds[4] = {vwkind::column, vwkind::row, vwkind::column, vwkind::row};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(q.e.kind[k], kinds[k]);
  EXPECT_EQ(q.e.invslope[0], bigreal);
  // Shading off: every pixel the flat colour's one word, rounded.
  for (hxint i = 3; i <= 6; ++i)
    for (hxint j = 3; j <= 6; ++j) EXPECT_EQ(r.pixels[r.word(i, j)], 0x0080ffu);
  // The same square from another corner and the other way round.
  Quad p{{7.5, 7.5, 2.5, 2.5}, {7.5, 2.5, 2.5, 7.5}, {175, 175, 125, 125}, 0, {}};
  Vwraster s = image8();
  fill(s, p);
  EXPECT_EQ(picture(s), inner);
  EXPECT_EQ(p.i[0], 2.5);
  EXPECT_EQ(p.j[0], 2.5);
  EXPECT_EQ(p.j[1], 2.5);
}

TEST(Vwquadfill, BilinearAndPlanarDepth) {
  for (const hxint mode : {0, 1}) {
    Vwraster r = image8();
    Quad q = square();
    q.mode = mode;
    fill(r, q);
    EXPECT_EQ(picture(r), inner) << mode;
    for (hxint i = 3; i <= 6; ++i)
      for (hxint j = 3; j <= 6; ++j)
        EXPECT_EQ(r.depth[r.at(i, j)], (mode == 1 ? 110 : 100) + 10 * i) << mode << " " << i << "," << j;
  }
  // A depth at or above the limit is never drawn.
  Vwraster r = image8();
  vwsetzlim(r, 140.0);
  Quad q = square();
  fill(r, q);
  EXPECT_EQ(picture(r), "........\n........\n........\n...####.\n........\n........\n........\n........\n");
}

TEST(Vwquadfill, EmptyRangeVanishingEdgeAndEdgeOn) {
  // Columns 2.5 .. 3.9: no column wholly inside, yet reordered and set up.
  Vwraster r = image8();
  Quad q{{1.5, 1.5, 6.5, 6.5}, {2.5, 3.9, 3.9, 2.5}, {10, 10, 10, 10}, 0, {}};
  q.e.kind[0] = 99;
  fill(r, q);
  EXPECT_EQ(picture(r).find('#'), std::string::npos);
  EXPECT_EQ(q.j[1], 2.5);
  EXPECT_EQ(q.e.kind[0], vwkind::column);
  // An edge of 0.01 against one of 20: drawn planar, the flag -1.
  Quad t{{0.5, 6.5, 6.5, 6.51}, {0.5, 0.5, 20.5, 20.5}, {10, 10, 10, 10}, 0, {}};
  fill(r, t);
  EXPECT_EQ(t.mode, -1);
  EXPECT_NE(r.depth[r.at(3, 2)], 0);
  // A plane holding the depth direction: nothing.
  Vwraster s = image8();
  Quad u{{1.0, 5.0, 6.0, 2.0}, {1.0, 5.0, 6.0, 2.0}, {0.0, 100.0, 50.0, 10.0}, 0, {}};
  u.mode = 1;
  fill(s, u);
  EXPECT_EQ(picture(s).find('#'), std::string::npos);
}

TEST(Vwquadfill, SlicingPlaneCut) {
  struct Case {
    double plane[4];
    const char* want;
  };
  const Case cases[] = {
      {{0, 0, 0, 0.0}, inner},
      {{0, 0, 0, 2.0}, inner},
      {{0, 0, 0, -1e-9}, "........\n........\n........\n........\n........\n........\n........\n........\n"},
      // j + 1 >= 5.5 keeps columns 5 and 6.
      {{0, 1, 0, -5.5}, "........\n........\n........\n.....##.\n.....##.\n.....##.\n.....##.\n........\n"},
      // Depths of 150 and more: rows 5 and 6.
      {{0, 0, 1, -150}, "........\n........\n........\n........\n........\n...####.\n...####.\n........\n"},
  };
  for (const Case& c : cases) {
    Vwraster r = image8();
    std::copy(c.plane, c.plane + 4, r.plane);
    Quad q = square();
    fill(r, q, true);
    EXPECT_EQ(picture(r), c.want) << c.plane[1] << " " << c.plane[3];
  }
}

TEST(Vwquadfill, CornerLighting) {
  // Corners 1 and 2 at one point: every corner lit with corner 3's normal,
  // the quadrilateral evenly lit.
  Vwraster r = image8(true);
  surfcolor(0.6, 0.6, 0.6);
  Quad q{{1.5, 1.5, 6.5, 6.5}, {1.5, 1.5, 6.5, 1.5}, {100, 100, 300, 200}, 0, {}};
  fill(r, q);
  // Corner 3 of the caller: previous (1.5, 1.5, 100), next (6.5, 1.5, 200),
  // at (6.5, 6.5, 300).
  const double a[3] = {-5.0, -5.0, -200.0}, b[3] = {0.0, -5.0, -100.0};
  double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const double xyz[3] = {n[1] / len, n[0] / len, n[2] / len};
  double lv[3];
  lightlevels(xyz, 1, lv);
  const std::uint32_t want = static_cast<std::uint32_t>(std::lround(lv[0]) | std::lround(lv[1]) << 8 |
                                                        std::lround(lv[2]) << 16);
  hxint drawn = 0;
  for (hxint i = 0; i < 8; ++i)
    for (hxint j = 0; j < 8; ++j)
      if (r.depth[r.at(i, j)] != 0) {
        ++drawn;
        EXPECT_EQ(r.pixels[r.word(i, j)], want) << i << "," << j;
      }
  EXPECT_GT(drawn, 5);

  // The same quadrilateral both ways round: with two-sided lighting the
  // back is lit as the front; without, the back differs.
  for (const hxint two : {1, 0}) {
    Vwraster f = image8(true), b2 = image8(true);
    twosided(two);
    surfcolor(0.8, 0.4, 0.2);
    Quad front{{1.5, 6.5, 6.5, 1.5}, {1.5, 1.5, 6.5, 6.5}, {100, 120, 200, 150}, 0, {}};
    Quad back{{1.5, 1.5, 6.5, 6.5}, {1.5, 6.5, 6.5, 1.5}, {100, 150, 200, 120}, 0, {}};
    fill(f, front);
    fill(b2, back);
    EXPECT_EQ(f.depth, b2.depth);
    EXPECT_EQ(f.pixels == b2.pixels, two == 1) << two;
  }
  twosided(0);
}

TEST(Vwquadfill, ConvexQuadrilateralsLeaveNoHoles) {
  // Random convex quadrilaterals on 24 x 24, both depth models: every pixel
  // whose cell lies 1 pixel inside is filled, and no filled cell reaches
  // more than a pixel outside.
  std::mt19937 g(7);
  hxint shapes = 0;
  for (int t = 0; t < 400; ++t) {
    double i[4], j[4], z[4] = {100, 110, 120, 110};
    if (!hxtest::vwconvex(g, 4, i, j)) continue;
    const double gi[4] = {i[0], i[1], i[2], i[3]}, gj[4] = {j[0], j[1], j[2], j[3]};
    Vwraster r = hxtest::vwimage8(false, 24);
    hxint mode = t % 2;
    Vwquadedges e;
    vwquadfill(r, i, j, z, *std::min_element(j, j + 4), *std::max_element(j, j + 4), mode, e);
    ++shapes;
    for (hxint I = 0; I < 24; ++I)
      for (hxint J = 0; J < 24; ++J) {
        double d = 1e300;
        for (int c = 0; c < 4; ++c)
          d = std::min(d, hxtest::vwinside(gi, gj, 4, static_cast<double>(I + c / 2), static_cast<double>(J + c % 2)));
        const bool filled = r.depth[r.at(I, J)] != 0;
        ASSERT_FALSE(!filled && d > 1.0) << "shape " << t << " pixel " << I << "," << J;
        ASSERT_FALSE(filled && d < -1.0) << "shape " << t << " pixel " << I << "," << J;
      }
  }
  EXPECT_GT(shapes, 150);
}

TEST(Vwquadfill, SpanBounds) {
  for (const hxint kind : {vwkind::column, vwkind::row}) {
    EXPECT_EQ(vwspanhi(kind, 0.0, 3, 0.0, 0.0, 4.7, 1, 3, 6, 3), 3);
    EXPECT_EQ(vwspanlo(kind, 0.0, 3, 0.0, 0.0, 4.7, 1, 3, 6, 3), 5);
  }
  // Kind 2, j = 0.5 i + 0.25 from (0.5, 0.5) to (6.5, 3.5): column 1 holds
  // rows 2 and 3; a span above the edge ends at row 1, one below starts at 4.
  const Vwedge e = vwedgesetup(0.5, 0.5, 6.5, 3.5);
  EXPECT_EQ(vwspanhi(e.kind, e.p, 1, e.c, e.q, 0.5, e.ia, e.ja, e.ib, e.jb), 1);
  EXPECT_EQ(vwspanlo(e.kind, e.p, 1, e.c, e.q, 0.5, e.ia, e.ja, e.ib, e.jb), 4);
  // At the start column the rule of the start pixel.
  EXPECT_EQ(vwspanhi(e.kind, e.p, 0, e.c, e.q, 0.5, e.ia, e.ja, e.ib, e.jb), -1);
  // Kind 3, i = -0.5 j + 4 (from (3, 2) to (1, 6)): at column 4, row 2.
  const Vwedge f = vwedgesetup(1.0, 6.0, 3.0, 2.0);
  EXPECT_EQ(vwspanhi(f.kind, f.p, 4, f.c, f.q, 3.0, f.ia, f.ja, f.ib, f.jb), 1);
  EXPECT_EQ(vwspanlo(f.kind, f.p, 4, f.c, f.q, 3.0, f.ia, f.ja, f.ib, f.jb), 3);
  // An edge of 10^12 rows in its first column: the row walk stops outside
  // every raster instead of stepping through them all.
  const Vwedge g = vwedgesetup(0.5, 0.5, 1.0e12, 1.5);
  EXPECT_GT(vwspanlo(g.kind, g.p, 0, g.c, g.q, 0.5, g.ia, g.ja, g.ib, g.jb), vwmaxside);
}

}  // namespace vwquadfilltest
