// The surfaces lit without lines on small rasters: a flat grid one colour
// throughout, a folded grid's points without a normal taking the colour of
// a corner that has one, a grid of any width, the fill colour with the
// lighting off, facets naming missing vertices passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwlitsurf.h"
#include "tests/graphics/vwtest.h"

namespace vwlitsurftest {

using namespace hx;

// Grid point (i, k) (from 1) at row 2.5 + s (k - 1), column 2.5 + s (i - 1),
// depth 100.
struct Grid {
  std::vector<double> i, j, z;
  Grid(hxint m, hxint n, double s) {
    for (hxint k = 1; k <= n; ++k)
      for (hxint c = 1; c <= m; ++c)
        i.push_back(2.5 + s * static_cast<double>(k - 1)), j.push_back(2.5 + s * static_cast<double>(c - 1)),
            z.push_back(100.0);
  }
};

struct Vwlitsurf : ::testing::Test {
  Vwraster r;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;
    setxpicture(x);
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  std::set<std::uint32_t> values() const {
    std::set<std::uint32_t> v;
    for (hxint i = 0; i < r.nrow; ++i)
      for (hxint j = 0; j < r.ncol; ++j)
        if (r.depth[r.at(i, j)] != 0) v.insert(r.pixels[r.word(i, j)]);
    return v;
  }
};

TEST_F(Vwlitsurf, AFlatGridIsOneColourAndAGridOfOneRowNothing) {
  r = hxtest::vwimage8(true, 32);
  const Grid g(3, 3, 12.0);
  vwgridsmooth(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 3, 3);
  const std::set<std::uint32_t> v = values();
  ASSERT_EQ(v.size(), 1u) << hxtest::vwpicture(r, true);
  EXPECT_NE(*v.begin(), 0u);
  EXPECT_NE(r.depth[r.at(14, 14)], 0);
  r = hxtest::vwimage8(true, 32);
  vwgridsmooth(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 9, 1);
  vwgridsmooth(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 1, 9);
  EXPECT_EQ(hxtest::vwpicture(r, true).find('#'), std::string::npos);
}

TEST_F(Vwlitsurf, PointsWhereTheCellsCancelTakeTheColourOfACornerWithANormal) {
  r = hxtest::vwimage8(true, 32);
  const Grid flat(2, 2, 20.0);
  vwgridsmooth(r, 4, Vwsurfcolours{}, flat.i.data(), flat.j.data(), flat.z.data(), 2, 2);
  const std::set<std::uint32_t> plain = values();
  ASSERT_EQ(plain.size(), 1u);
  // Three points a row, the third on the first: the second cell folds
  // back onto the first and the middle points' normals cancel.
  Grid fold(3, 2, 20.0);
  for (int k = 0; k < 2; ++k) fold.j[3 * k + 2] = fold.j[3 * k];
  r = hxtest::vwimage8(true, 32);
  vwgridsmooth(r, 4, Vwsurfcolours{}, fold.i.data(), fold.j.data(), fold.z.data(), 3, 2);
  EXPECT_EQ(values(), plain) << hxtest::vwpicture(r, true);
}

TEST_F(Vwlitsurf, AGridWiderThanAnyFixedCacheIsShaded) {
  r = hxtest::vwimage8(true, 32);
  const Grid g(3000, 3, 1.0);
  vwgridsmooth(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 3000, 3);
  EXPECT_EQ(values().size(), 1u);
  EXPECT_NE(r.depth[r.at(3, 30)], 0) << hxtest::vwpicture(r, true);
}

TEST_F(Vwlitsurf, WithTheLightingOffTheFillColour) {
  r = hxtest::vwimage8(false, 32);
  const Grid g(3, 3, 12.0);
  vwgridsmooth(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 3, 3);
  EXPECT_EQ(values(), std::set<std::uint32_t>{r.fillpix[0]}) << hxtest::vwpicture(r, true);
}

TEST_F(Vwlitsurf, FacetsAreFilledAndOnesNamingMissingVerticesPassedOver) {
  r = hxtest::vwimage8(true, 32);
  const Grid g(2, 2, 20.0);
  const std::int64_t facets[8] = {1, 2, 4, 3, 1, 2, 5, 3};
  vwfacetfill(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 4, facets + 4, 1);
  EXPECT_EQ(hxtest::vwpicture(r, true).find('#'), std::string::npos);
  vwfacetfill(r, 4, Vwsurfcolours{}, g.i.data(), g.j.data(), g.z.data(), 4, facets, 1);
  EXPECT_NE(r.depth[r.at(12, 12)], 0) << hxtest::vwpicture(r, true);
}

}  // namespace vwlitsurftest
