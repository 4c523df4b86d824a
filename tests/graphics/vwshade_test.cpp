// The smooth-shaded triangle and quadrilateral fills and the smooth-shaded
// polygon on 8 x 8 rasters: the triangle-quadrilateral seam at an integer
// column, polygons within one column, the corner order both ways round, the
// slicing-plane cut, interpolated levels, the whole word of the colour
// image, the fill colour without shading; the polygon's dropped corners,
// its triangle and its unshaded quadrilateral, and the corner lighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwraster.h"
#include "graphics/shaded/vwshade.h"
#include "tests/graphics/vwtest.h"

namespace vwshadetest {

using namespace hx;

Vwraster image8(bool lit) { return hxtest::vwimage8(lit); }
std::string picture(const Vwraster& r) { return hxtest::vwpicture(r, true); }

const char* const tri =
    "........\n........\n........\n...##...\n...###..\n...##...\n........\n........\n";
const char* const block =
    "........\n........\n..#####.\n..#####.\n..#####.\n..#####.\n..#####.\n........\n";

void quad(Vwraster& r, double i[4], double j[4], double z[4], double* red = nullptr, double* green = nullptr,
          double* blue = nullptr, bool cut = false) {
  const double lo = std::min({j[0], j[1], j[2], j[3]}), hi = std::max({j[0], j[1], j[2], j[3]});
  if (cut) vwquadshadecut(r, i, j, z, lo, hi, red, green, blue);
  else vwquadshade(r, i, j, z, lo, hi, red, green, blue);
}

TEST(Vwshade, TriangleQuadrilateralSeam) {
  // An edge on column 2: the triangle leaves it empty, the quadrilateral
  // fills it.
  Vwraster r = image8(false);
  const double ti[3] = {1.5, 6.5, 4.0}, tj[3] = {2.0, 2.0, 6.0}, tz[3] = {10, 10, 10};
  vwtrishade(r, ti, tj, tz, nullptr, nullptr, nullptr);
  EXPECT_EQ(picture(r), tri);
  Vwraster s = image8(false);
  double i[4] = {1.5, 6.5, 6.5, 1.5}, j[4] = {2.0, 2.0, 6.0, 6.0}, z[4] = {10, 10, 10, 10};
  quad(s, i, j, z);
  EXPECT_EQ(picture(s), block);
  // Within half a column the triangle draws nothing.
  Vwraster t = image8(false);
  const double hi[3] = {1.0, 6.0, 3.0}, hj[3] = {3.1, 3.4, 3.2};
  vwtrishade(t, hi, hj, tz, nullptr, nullptr, nullptr);
  EXPECT_EQ(picture(t).find('#'), std::string::npos);
}

TEST(Vwshade, QuadrilateralOrderColumnAndCut) {
  // Both ways round the same pixels; the caller's corners come back from
  // the smallest column.
  Vwraster r = image8(false), s = image8(false);
  double i[4] = {6.5, 6.5, 1.5, 1.5}, j[4] = {6.0, 2.0, 2.0, 6.0}, z[4] = {10, 20, 30, 40};
  double i2[4] = {1.5, 1.5, 6.5, 6.5}, j2[4] = {6.0, 2.0, 2.0, 6.0}, z2[4] = {40, 30, 20, 10};
  quad(r, i, j, z);
  quad(s, i2, j2, z2);
  EXPECT_EQ(picture(r), block);
  EXPECT_EQ(r.depth, s.depth);
  EXPECT_EQ(i[0], 1.5);
  EXPECT_EQ(j[0], 2.0);
  EXPECT_EQ(z[0], 30.0);
  EXPECT_EQ(j[1], 2.0);
  // Within one column: one span from the lowest to the highest corner.
  Vwraster c = image8(false);
  double ci[4] = {1.5, 3.0, 6.5, 4.0}, cj[4] = {2.6, 3.4, 3.0, 2.8}, cz[4] = {10, 10, 10, 10};
  quad(c, ci, cj, cz);
  EXPECT_EQ(picture(c), "........\n........\n...#....\n...#....\n...#....\n...#....\n...#....\n........\n");
  // The slicing plane j + 1 >= 4.5: columns 4 to 6 only, the others' depths
  // left as they were.
  Vwraster k = image8(false);
  k.plane[1] = 1.0;
  k.plane[3] = -4.5;
  double ki[4] = {1.5, 6.5, 6.5, 1.5}, kj[4] = {2.0, 2.0, 6.0, 6.0}, kz[4] = {10, 10, 10, 10};
  quad(k, ki, kj, kz, nullptr, nullptr, nullptr, true);
  EXPECT_EQ(picture(k), "........\n........\n....###.\n....###.\n....###.\n....###.\n....###.\n........\n");
  Vwraster t = image8(false);
  t.plane[1] = 1.0;
  t.plane[3] = -4.5;
  const double ti[3] = {1.5, 6.5, 4.0}, tj[3] = {2.0, 2.0, 6.0}, tz[3] = {10, 10, 10};
  vwtrishadecut(t, ti, tj, tz, nullptr, nullptr, nullptr);
  EXPECT_EQ(picture(t), "........\n........\n........\n....#...\n....##..\n....#...\n........\n........\n");
}

TEST(Vwshade, LevelsWordsAndFillColour) {
  // Red levels 50 at column 2.5 to 250 at 7.5: column J gets 40 J - 50; the
  // colour image's whole word is replaced.
  Vwraster r = image8(true);
  vwrasterclear(r, 0xaabbccddu);
  double i[4] = {2.5, 7.5, 7.5, 2.5}, j[4] = {2.5, 2.5, 7.5, 7.5}, z[4] = {10, 10, 10, 10};
  double red[4] = {50, 50, 250, 250}, green[4] = {7, 7, 7, 7}, blue[4] = {0, 0, 0, 0};
  quad(r, i, j, z, red, green, blue);
  for (hxint J = 3; J <= 7; ++J)
    EXPECT_EQ(r.pixels[r.word(4, J)], static_cast<std::uint32_t>(40 * J - 50) | 7u << 8) << J;
  EXPECT_EQ(r.pixels[r.word(2, 4)], 0xaabbccddu);
  // The grey image: the corners' grey levels interpolated.
  lightingreset();
  lightmode(-2);
  Vwraster g;
  const std::uint32_t bytes[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
  ASSERT_TRUE(vwrastermake(g, 8, 8, 8, bytes));
  const double ti[3] = {0.5, 7.5, 7.5}, tj[3] = {0.5, 0.5, 7.5}, tz[3] = {10, 10, 10};
  const double tr[3] = {100, 100, 200}, tg[3] = {100, 100, 200}, tb[3] = {100, 100, 200};
  vwtrishade(g, ti, tj, tz, tr, tg, tb);
  // Column 4: levels 100 + 100 (4 - 0.5) / 7 = 150 on both edges.
  EXPECT_EQ(g.pixels[g.word(6, 4)] & 0xffu, 150u);
  // A grey level above 255 stays in its own byte: 255, its neighbours 0.
  Vwraster h;
  ASSERT_TRUE(vwrastermake(h, 8, 8, 8, bytes));
  const double big[3] = {400, 400, 400};
  vwtrishade(h, ti, tj, tz, big, big, big);
  EXPECT_EQ(h.pixels[h.word(6, 4)], 0x00ffffffu);  // columns 4 to 6 of row 6
  EXPECT_EQ(h.pixels[h.word(2, 0)], 0x00ffff00u);  // columns 1 and 2 of row 2 only
  // No visual to shade: the fill colour the pass set.
  lightingreset();
  Vwraster f;
  const std::uint32_t whole[1] = {0xffffffffu};
  ASSERT_TRUE(vwrastermake(f, 8, 8, 32, whole));
  vwcolortable(f, 0x1234u, f.fillpix);
  double fi[4] = {2.5, 7.5, 7.5, 2.5}, fj[4] = {2.5, 2.5, 7.5, 7.5}, fz[4] = {10, 10, 10, 10};
  quad(f, fi, fj, fz, red, green, blue);
  EXPECT_EQ(f.pixels[f.word(4, 4)], 0x1234u);
}

TEST(Vwshade, ConvexPolygonsFillTheirInsidePoints) {
  // Random convex triangles and quadrilaterals on 24 x 24: a pixel is
  // filled exactly when its point (I, J) lies inside (a quadrilateral
  // within one column, one span from its lowest to its highest corner, is
  // left out of the count).
  std::mt19937 g(5);
  hxint shapes = 0;
  for (int t = 0; t < 600; ++t) {
    const int n = 3 + t % 2;
    double i[4], j[4], z[4] = {100, 100, 100, 100};
    if (!hxtest::vwconvex(g, n, i, j)) continue;
    const double jmin = *std::min_element(j, j + n), jmax = *std::max_element(j, j + n);
    if (n == 4 && vwnearest(jmin + 0.49999) == vwnearest(jmax - 0.49999)) continue;
    const double gi[4] = {i[0], i[1], i[2], i[3]}, gj[4] = {j[0], j[1], j[2], j[3]};
    Vwraster r = hxtest::vwimage8(false, 24);
    if (n == 3) vwtrishade(r, i, j, z, nullptr, nullptr, nullptr);
    else vwquadshade(r, i, j, z, jmin, jmax, nullptr, nullptr, nullptr);
    ++shapes;
    for (hxint I = 0; I < 24; ++I)
      for (hxint J = 0; J < 24; ++J) {
        const double d = hxtest::vwinside(gi, gj, n, static_cast<double>(I), static_cast<double>(J));
        if (std::fabs(d) < 1e-6) continue;
        ASSERT_EQ(r.depth[r.at(I, J)] != 0, d > 0.0) << "shape " << t << " pixel " << I << "," << J;
      }
  }
  EXPECT_GT(shapes, 200);
}

TEST(Rasterpoly, CornersDroppedAndUnshaded) {
  // A repeated neighbouring corner: lit and filled as the triangle of the
  // three others (its integer column left empty), wherever the repeat is.
  const double A[3] = {1.5, 2.0, 10}, B[3] = {6.5, 2.0, 20}, C[3] = {4.0, 6.0, 30};
  const double* orders[2][4] = {{A, A, B, C}, {A, B, C, C}};
  std::vector<std::uint32_t> first;
  for (const auto& o : orders) {
    Vwraster r = image8(true);
    surfcolor(0.7, 0.7, 0.7);
    double i[4], j[4], z[4];
    for (int k = 0; k < 4; ++k) i[k] = o[k][0], j[k] = o[k][1], z[k] = o[k][2];
    rasterpoly(r, i, j, z, 2.0, 6.0);
    EXPECT_EQ(picture(r), tri);
    if (first.empty()) first = r.pixels;
    else EXPECT_EQ(r.pixels, first);
  }
  // Fewer than three distinct corners: nothing.
  Vwraster n = image8(true);
  double ni[4] = {1.5, 1.5, 1.5, 6.5}, nj[4] = {2.0, 2.0, 2.0, 6.0}, nz[4] = {10, 10, 10, 10};
  ni[3] = 1.5, nj[3] = 2.0;
  rasterpoly(n, ni, nj, nz, 2.0, 2.0);
  EXPECT_EQ(picture(n).find('#'), std::string::npos);
  // Shading off: the repeated corner kept, filled as a quadrilateral in the
  // current colour: column 2 filled, one word throughout.
  Vwraster u = image8(false);
  surfcolor(1.0, 0.0, 0.0);
  double ui[4] = {1.5, 6.5, 6.5, 1.5}, uj[4] = {2.0, 2.0, 6.0, 6.0}, uz[4] = {10, 10, 10, 10};
  rasterpoly(u, ui, uj, uz, 2.0, 6.0);
  EXPECT_EQ(picture(u), block);
  EXPECT_EQ(u.pixels[u.word(2, 2)], 0xffu);
  EXPECT_EQ(u.pixels[u.word(6, 6)], 0xffu);
}

TEST(Rasterpoly, CornerLighting) {
  lightingreset();
  lightmode(-3);
  surfcolor(0.4, 0.4, 0.4);
  // A zero normal gets the ambient level alone.
  const double zero[1] = {0.0};
  double r[1] = {-1}, g[1] = {-1}, b[1] = {-1};
  lightvertex(zero, zero, zero, 1, r, g, b);
  EXPECT_DOUBLE_EQ(r[0], 0.15 * 0.4 * 255);
  // Two-sided: a normal away from the viewer is lit as its reverse.
  const double x[2] = {0.3, -0.3}, y[2] = {0.4, -0.4}, w[2] = {std::sqrt(0.75), -std::sqrt(0.75)};
  double r2[2], g2[2], b2[2];
  twosided(1);
  lightvertex(x, y, w, 2, r2, g2, b2);
  EXPECT_DOUBLE_EQ(r2[0], r2[1]);
  twosided(0);
  lightvertex(x, y, w, 2, r2, g2, b2);
  EXPECT_DOUBLE_EQ(r2[1], 0.15 * 0.4 * 255);
  // Nothing written while shading is off.
  setlighton(0);
  r[0] = -1;
  lightvertex(zero, zero, zero, 1, r, g, b);
  EXPECT_EQ(r[0], -1.0);
  lightingreset();
}

}  // namespace vwshadetest
