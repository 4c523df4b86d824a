// The lasso without a window: its outline from pointer events, the filled
// raster, and the mark table of the selection modes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "gui/tools/lasso.h"

namespace lassotest {

using namespace hx;

// The set pixels of a raster as "row,column" pairs in raster order.
std::vector<std::pair<hxint, hxint>> setpixels(const Lassoraster& r) {
  std::vector<std::pair<hxint, hxint>> out;
  for (hxint row = 0; row < r.height; ++row)
    for (hxint c = 0; c < r.width; ++c)
      if (r.get(row, c)) out.emplace_back(row, c);
  return out;
}

TEST(Lasso, TheRasterSize) {
  EXPECT_EQ(rasterwords(1, 1, 2500), 12501);
  EXPECT_EQ(rasterwords(64, 10, 2500), 12510);
  EXPECT_EQ(rasterwords(65, 10, 2500), 12520);
  EXPECT_EQ(rasterwords(400, 300, 0), 7 * 300);
}

TEST(Lasso, TheFilledInterior) {
  // A square from (2, 2) to (6, 6): the pixels whose centres lie inside,
  // columns and rows 2 to 5.
  const double sx[4] = {2, 6, 6, 2}, sy[4] = {2, 2, 6, 6};
  Lassoraster r;
  rasterpolygon(r, 70, 8, sx, sy, 4);
  const auto sq = setpixels(r);
  ASSERT_EQ(sq.size(), 16u);
  EXPECT_EQ(sq.front(), std::make_pair(hxint{2}, hxint{2}));
  EXPECT_EQ(sq.back(), std::make_pair(hxint{5}, hxint{5}));
  // Across the word boundary of a row: columns 60 to 67 of row 0.
  const double wx[4] = {60, 68, 68, 60}, wy[4] = {0, 0, 1, 1};
  rasterpolygon(r, 70, 8, wx, wy, 4);
  const auto w = setpixels(r);
  ASSERT_EQ(w.size(), 8u);
  for (hxint c = 60; c < 68; ++c) EXPECT_TRUE(r.get(0, c)) << c;
  EXPECT_FALSE(r.get(0, 59));
  EXPECT_FALSE(r.get(0, 68));
  // A bow tie by the even-odd rule, and the outline clipped by the raster.
  const double tx[4] = {0, 8, 8, 0}, ty[4] = {0, 8, 0, 8};
  rasterpolygon(r, 8, 8, tx, ty, 4);
  // Its lobes lie left and right, between the diagonals and the sides.
  EXPECT_TRUE(r.get(4, 1));
  EXPECT_TRUE(r.get(4, 7));
  EXPECT_FALSE(r.get(1, 4));
  EXPECT_FALSE(r.get(6, 4));
  const double big[4] = {-5, 100, 100, -5}, bigy[4] = {-5, -5, 100, 100};
  rasterpolygon(r, 8, 8, big, bigy, 4);
  EXPECT_EQ(setpixels(r).size(), 64u);
  // Fewer than three vertices, or no size: nothing.
  rasterpolygon(r, 8, 8, sx, sy, 2);
  EXPECT_TRUE(setpixels(r).empty());
  rasterpolygon(r, 0, 8, sx, sy, 4);
  EXPECT_TRUE(r.bits.empty());
  EXPECT_FALSE(r.get(0, 0));
}

TEST(Lasso, TheOutlineFromThePointer) {
  Lasso l;
  l.width = 100;
  l.height = 50;
  EXPECT_FALSE(lassoevent(l, 32, false, 5, 5));  // not active yet
  EXPECT_FALSE(lassoevent(l, 1, true, 10, 10));
  EXPECT_TRUE(l.active);
  EXPECT_FALSE(lassoevent(l, 32, false, 10, 10));  // the same point
  EXPECT_TRUE(lassoevent(l, 64, false, 200, -3));  // clamped to the border
  EXPECT_EQ(l.x.back(), 99.0);
  EXPECT_EQ(l.y.back(), 0.0);
  EXPECT_FALSE(lassoevent(l, 8, false, 20, 20));  // no motion
  // Full: motions add nothing, the closing press still closes.
  for (double k = 0; static_cast<hxint>(l.x.size()) < lassogrow; ++k) ASSERT_TRUE(lassoevent(l, 32, false, k, 1 + std::fmod(k, 2)));
  EXPECT_FALSE(lassoevent(l, 32, false, 50, 40));
  EXPECT_EQ(static_cast<hxint>(l.x.size()), lassogrow);
  EXPECT_TRUE(lassoevent(l, 1, false, 0, 0));
  EXPECT_FALSE(l.active);
  EXPECT_EQ(static_cast<hxint>(l.x.size()), lassogrow + 1);
  EXPECT_EQ(l.x.back(), 10.0);
  EXPECT_EQ(l.y.back(), 10.0);
  EXPECT_LE(static_cast<hxint>(l.x.size()), lassomax);
  // A press and a second press: the outline of two vertices fills nothing.
  EXPECT_FALSE(lassoevent(l, 1, true, 3, 3));
  EXPECT_TRUE(lassoevent(l, 1, false, 3, 3));
  Lassoraster r;
  rasterpolygon(r, 100, 50, l.x.data(), l.y.data(), static_cast<hxint>(l.x.size()));
  EXPECT_TRUE(setpixels(r).empty());
}

TEST(Lasso, TheMarkTable) {
  const struct {
    hxint mode;
    bool filter, member;
    bool after;
    hxint d0, d1;
    bool counted;
  } cases[] = {
      {lassomode::add, true, false, true, 7, 0, true},      {lassomode::add, false, false, true, -1, 7, true},
      {lassomode::add, true, true, true, 0, 0, false},      {lassomode::add, false, true, true, 0, 0, false},
      {lassomode::remove, true, true, false, -7, 0, true},  {lassomode::remove, false, true, false, -7, 1, true},
      {lassomode::remove, true, false, false, 0, 0, false}, {lassomode::remove, false, false, false, 0, 0, false},
      {lassomode::toggle, true, true, false, -7, 0, true},  {lassomode::toggle, false, true, false, -7, 1, true},
      {lassomode::toggle, true, false, true, 7, 0, true},   {lassomode::toggle, false, false, true, -1, 7, true},
  };
  for (const auto& c : cases) {
    const Lassomark m = lassomark(c.mode, c.filter, c.member);
    EXPECT_EQ(m.member, c.after) << c.mode << c.filter << c.member;
    EXPECT_EQ(m.draws[0], c.d0) << c.mode << c.filter << c.member;
    EXPECT_EQ(m.draws[1], c.d1) << c.mode << c.filter << c.member;
    EXPECT_EQ(m.counted, c.counted) << c.mode << c.filter << c.member;
  }
  // Points on a lasso's raster: those inside change, those outside keep.
  const double x[3] = {0, 20, 0}, y[3] = {0, 0, 20};
  Lassoraster r;
  rasterpolygon(r, 30, 30, x, y, 3);
  const struct {
    hxint row, col;
    bool inside;
  } pts[] = {{1, 1, true}, {5, 5, true}, {12, 12, false}, {0, 25, false}, {29, 0, false}};
  for (const auto& p : pts) {
    bool member = false;
    if (r.get(p.row, p.col)) member = lassomark(lassomode::add, false, member).member;
    EXPECT_EQ(member, p.inside) << p.row << "," << p.col;
  }
}

}  // namespace lassotest
