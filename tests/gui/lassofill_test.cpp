// The lasso's even-odd fill into the window's pixel map, and the lasso's
// points: clamped, thinned, capped, closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/tools/lassofill.h"

namespace lassofilltest {

using namespace hx;

// The map as rows of '#' and '.'.
std::string picture(const Lassomap& m) {
  std::string s;
  for (hxint r = 0; r < m.h; ++r) {
    for (hxint c = 0; c < m.w; ++c) s += m.get(c, r) ? '#' : '.';
    s += '\n';
  }
  return s;
}

Lassomap filled(hxint w, hxint h, std::vector<double> pts) {
  pts.push_back(pts[0]);
  pts.push_back(pts[1]);
  Lassomap m = lassomap(w, h);
  scanfill(m, pts);
  return m;
}

TEST(Lassofill, Square) {
  const Lassomap m = filled(8, 6, {1, 1, 5, 1, 5, 4, 1, 4});
  EXPECT_EQ(picture(m),
            "........\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            "........\n");
}

TEST(Lassofill, RunsAcrossWords) {
  // A row from column 10 to 140 spans three words of a 200-pixel row.
  const Lassomap m = filled(200, 4, {10, 1, 140, 1, 140, 2, 10, 2});
  for (hxint c = 0; c < 200; ++c) EXPECT_EQ(m.get(c, 1), c >= 10 && c <= 140) << c;
  // The lowest bit of a word is the leftmost pixel.
  EXPECT_EQ(m.bits[static_cast<std::size_t>(m.rowwords)] & 1u, 0u);
  EXPECT_EQ(m.bits[static_cast<std::size_t>(m.rowwords)] >> 10 & 1u, 1u);
  EXPECT_EQ(m.bits[static_cast<std::size_t>(m.rowwords + 2)], (std::uint64_t{1} << (140 - 128 + 1)) - 1);
}

TEST(Lassofill, EvenOdd) {
  // A five-pointed star in one stroke leaves its centre empty, its points
  // filled.
  const Lassomap star = filled(64, 64, {32, 2, 50, 60, 3, 22, 61, 22, 14, 60});
  EXPECT_FALSE(star.get(32, 34));
  EXPECT_TRUE(star.get(32, 8));
  EXPECT_TRUE(star.get(10, 24));
  // Twice round the same square: nothing inside is filled.
  const Lassomap twice = filled(16, 16, {2, 2, 12, 2, 12, 12, 2, 12, 2, 2, 12, 2, 12, 12, 2, 12});
  EXPECT_FALSE(twice.get(7, 7));
  // Vertices on one y only: no band, nothing.
  const Lassomap flat = filled(16, 16, {2, 5, 12, 5, 8, 5});
  EXPECT_EQ(picture(flat).find('#'), std::string::npos);
  // Points beyond the map are held to it.
  const Lassomap wide = filled(10, 10, {-50, 2, 90, 2, 90, 5, -50, 5});
  EXPECT_TRUE(wide.get(0, 3));
  EXPECT_TRUE(wide.get(9, 3));
}

TEST(Setlasso, Points) {
  Setlasso l;
  setlassopress(l, 110, 120, 100, 100, 50, 40);
  EXPECT_EQ(l.count(), 1);
  EXPECT_FALSE(setlassomove(l, 111, 121));  // within a pixel
  EXPECT_TRUE(setlassomove(l, 300, 300));   // clamped to the window
  EXPECT_EQ(l.pts[2], 49);
  EXPECT_EQ(l.pts[3], 39);
  EXPECT_TRUE(setlassomove(l, 50, 130));
  EXPECT_EQ(l.pts[4], 0);
  EXPECT_TRUE(lassorelease(l));
  EXPECT_EQ(l.count(), 4);
  EXPECT_EQ(l.pts[6], 10);
  EXPECT_FALSE(l.tracking);
  EXPECT_FALSE(setlassomove(l, 120, 120));
  // A start outside the window (the key T with the pointer just beyond
  // it) is held to the window's edge.
  Setlasso out;
  setlassopress(out, 90, 150, 100, 100, 50, 40);
  EXPECT_EQ(out.pts[0], 0);
  EXPECT_EQ(out.pts[1], 39);
  // A press alone closes into two points: no fill.
  Setlasso one;
  setlassopress(one, 5, 5, 0, 0, 20, 20);
  EXPECT_FALSE(lassorelease(one));
  // A cancelled lasso keeps nothing.
  Setlasso c;
  setlassopress(c, 5, 5, 0, 0, 20, 20);
  setlassomove(c, 9, 9);
  lassocancel(c);
  EXPECT_FALSE(c.tracking);
  EXPECT_EQ(c.count(), 0);
}

TEST(Setlasso, Capped) {
  Setlasso l;
  setlassopress(l, 0, 0, 0, 0, 4000, 4000);
  hxint added = 0;
  for (hxint k = 1; k <= setlassomax + 50; ++k) added += setlassomove(l, (k % 2) * 3, (k % 1000) * 3) ? 1 : 0;
  EXPECT_EQ(l.count(), setlassomax);
  EXPECT_EQ(added, setlassomax - 1);
  EXPECT_TRUE(setlassofull(l));
}

}  // namespace lassofilltest
