// The surface passes with lines: the cells filled, the grid lines in their
// two colours, the facets' edges, the hexagon of an interface point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwsurf.h"
#include "tests/graphics/vwtest.h"

namespace vwsurftest {

using namespace hx;

struct Grid {
  std::vector<double> i, j, z;
  // m x n points in rows 2.5 + 5 (k - 1), columns 2.5 + 5 (i - 1), depth 100.
  Grid(hxint m, hxint n) {
    for (hxint k = 1; k <= n; ++k)
      for (hxint c = 1; c <= m; ++c) {
        i.push_back(2.5 + 5.0 * static_cast<double>(k - 1));
        j.push_back(2.5 + 5.0 * static_cast<double>(c - 1));
        z.push_back(100.0);
      }
  }
};

class Vwsurf : public ::testing::Test {
 protected:
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwpalette1000;
    setxpicture(x);
  }
  void TearDown() override { setxpicture(Xpicture{}); }
};

std::uint32_t idline(const Vwraster& r, hxint id) {
  std::uint32_t t[8];
  idcolor(r, -id, t);
  return t[0];
}

TEST_F(Vwsurf, AGridsInnerEvenLinesTakeTheIdentityAndTheOthersColour63) {
  struct Case {
    hxint m, n;
    struct Px {
      hxint i, j;
      int what;  // 0 nothing, 1 colour A, 2 colour B, 3 some fill
    } px[6];
  };
  const Case cases[] = {
      // 3 x 3: grid row 2 (raster row 7) and grid column 2 (column 7) in A.
      {3, 3, {{7, 4, 1}, {4, 7, 1}, {2, 4, 2}, {12, 4, 2}, {4, 12, 2}, {4, 4, 3}}},
      // 2 x 2: one cell, its four lines in B.
      {2, 2, {{2, 4, 2}, {7, 4, 2}, {4, 2, 2}, {4, 7, 2}, {4, 4, 3}, {10, 10, 0}}},
      // 3 x 1: no cell, its one line in B.
      {3, 1, {{2, 4, 2}, {2, 10, 2}, {4, 4, 0}, {7, 7, 0}, {3, 4, 0}, {1, 4, 0}}},
      // 1 x 3: the same down one column.
      {1, 3, {{4, 2, 2}, {10, 2, 2}, {4, 4, 0}, {7, 7, 0}, {4, 3, 0}, {4, 1, 0}}},
  };
  for (const Case& c : cases) {
    Vwraster r = hxtest::vwimage8(true, 16);
    const Grid g(c.m, c.n);
    vwgridsurf(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), c.m, c.n);
    for (const auto& p : c.px) {
      const std::uint32_t v = r.pixels[r.word(p.i, p.j)];
      const std::string at = std::to_string(c.m) + "x" + std::to_string(c.n) + " (" + std::to_string(p.i) + ", " +
                             std::to_string(p.j) + ")\n" + hxtest::vwpicture(r, false);
      if (p.what == 0) { EXPECT_EQ(v, 0u) << at; }
      if (p.what == 1) { EXPECT_EQ(v, idline(r, 4)) << at; }
      if (p.what == 2) { EXPECT_EQ(v, 1063u) << at; }
      if (p.what == 3) { EXPECT_TRUE(v != 0 && v != 1063u) << at; }
    }
    EXPECT_EQ(lighting.twoside, 0);
  }
}

TEST_F(Vwsurf, WithoutShadingColourAIsPaletteColourNineTimesTheId) {
  lightingreset();  // no display: indexed colours
  Vwraster r = hxtest::vwraster8(16);
  const Grid g(3, 3);
  vwgridsurf(r, 10, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 3, 3);
  EXPECT_EQ(r.pixels[r.word(7, 4)], 1000u + (9 * 10) % 63 + 1);
  EXPECT_EQ(r.pixels[r.word(2, 4)], 1063u);
  // The fill: palette colour -(10 mod 63 + 1).
  EXPECT_EQ(r.pixels[r.word(4, 4)], 1000u - 11u);
}

TEST_F(Vwsurf, FacetsDrawTheirEdgesAndATriangleThree) {
  Vwraster r = hxtest::vwimage8(true, 16);
  const double i[5] = {2.5, 2.5, 12.5, 12.5, 7.5}, j[5] = {2.5, 12.5, 12.5, 2.5, 7.5}, z[5] = {100, 100, 100, 100, 100};
  // A triangle 1 2 3 3 and a facet naming vertex 9 of 5 (passed over).
  const std::int64_t facets[8] = {1, 2, 3, 3, 1, 2, 9, 4};
  vwfacetsurf(r, 6, Vwsurfcolours{}, i, j, z, 5, facets, 2);
  EXPECT_EQ(r.pixels[r.word(2, 7)], 1063u);    // edge 1-2
  EXPECT_EQ(r.pixels[r.word(7, 12)], 1063u);   // edge 2-3
  EXPECT_EQ(r.pixels[r.word(7, 7)], 1063u);    // edge 3-1 on the diagonal
  EXPECT_EQ(r.pixels[r.word(10, 4)], 0u);      // below the diagonal: nothing
  EXPECT_EQ(r.pixels[r.word(12, 7)], 0u);      // no edge 3-4 or 4-1
  const std::uint32_t fill = r.pixels[r.word(4, 9)];
  EXPECT_TRUE(fill != 0 && fill != 1063u);
}

TEST_F(Vwsurf, TheHexagonFollowsTheTokenScaleAndIgnoresTheSlicingPlane) {
  graphics::grafpar.sliceon = 1;
  for (const double s : {1.0, 0.5}) {
    Vwraster r = hxtest::vwimage8(true, 16);
    const double cutall[4] = {0, 0, 0, -1e6};
    std::copy(cutall, cutall + 4, r.plane);
    vwbbpoint(r, 8.5, 8.5, 100, s);
    // Corner 1 of the hexagon lies in row 8, column trunc(8.5 + 5 s).
    const hxint c = vwtrunc(8.5 + 5.0 * s);
    EXPECT_EQ(r.pixels[r.word(8, c)], idline(r, 180000)) << s << hxtest::vwpicture(r, false);
    EXPECT_EQ(r.pixels[r.word(8, c + 1)], 0u) << s << hxtest::vwpicture(r, false);
    EXPECT_EQ(r.pixels[r.word(8, 8)], 0u);
  }
  graphics::grafpar.sliceon = 0;
}

}  // namespace vwsurftest
