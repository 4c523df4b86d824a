// The view pictures' own passes and titles on small rasters: the vertex
// turn of vwquadnorm, the reserved rectangle's fill, the depth-tested
// polyline that writes no depths, and the picture titles by display list.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/drawset.h"
#include "tests/graphics/vwtest.h"

namespace viewpictest {

using namespace hx;

Vwraster raster8(hxint bits = 32) {
  Vwraster r;
  const std::uint32_t whole[1] = {0xffffffffu};
  const std::uint32_t grey[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
  EXPECT_TRUE(vwrastermake(r, 8, 8, bits, bits == 8 ? grey : whole));
  return r;
}

TEST(Viewpic, QuadnormTurnsTheEqualPairLast) {
  struct Case {
    hxint idx[4];
    hxint result;
    hxint order[4];  // the old positions (from 1) in the new order
  };
  const Case cases[] = {
      {{5, 5, 7, 8}, -1, {3, 4, 1, 2}}, {{5, 6, 6, 8}, -1, {4, 1, 2, 3}}, {{5, 6, 7, 7}, -1, {1, 2, 3, 4}},
      {{5, 6, 7, 5}, -1, {2, 3, 4, 1}}, {{5, 6, 7, 8}, 0, {1, 2, 3, 4}},
      // 1 = 2 and 3 = 4 both: the first test in order decides.
      {{5, 5, 7, 7}, -1, {3, 4, 1, 2}},
  };
  for (const Case& c : cases) {
    hxint idx[4];
    double row[4], col[4], z[4];
    for (int k = 0; k < 4; ++k) {
      idx[k] = c.idx[k];
      row[k] = 10.0 + k, col[k] = 20.0 + k, z[k] = 30.0 + k;
    }
    EXPECT_EQ(vwquadnorm(idx, row, col, z), c.result);
    for (int k = 0; k < 4; ++k) {
      const int o = static_cast<int>(c.order[k]) - 1;
      EXPECT_EQ(idx[k], c.idx[o]);
      EXPECT_EQ(row[k], 10.0 + o);
      EXPECT_EQ(col[k], 20.0 + o);
      EXPECT_EQ(z[k], 30.0 + o);
    }
  }
}

TEST(Viewpic, RectclearClipsAndReserves) {
  Vwraster r = raster8(8);
  vwrasterclear(r, 0x11111111u);
  // A background word of the display's form, three columns and two rows
  // of it reaching past the raster's corner.
  vwrectclear(r, 0xa5a5a5a5u, viewreserved, 6, 12, -3, 1);
  for (hxint i = 0; i < 8; ++i)
    for (hxint j = 0; j < 8; ++j) {
      const bool in = j >= 6 && i <= 1;
      const std::uint32_t px = r.pixels[r.word(i, j)] >> (8 * (j % 4)) & 0xffu;
      EXPECT_EQ(px, in ? 0xa5u : 0x11u) << i << " " << j;
      EXPECT_EQ(r.depth[r.at(i, j)], in ? viewreserved : 0) << i << " " << j;
    }
  // No drawn depth reaches the reserved one.
  EXPECT_GT(static_cast<double>(viewreserved), vwdepthtop);
}

// An image output mode other than the window, grey or colour image: the
// polyline keeps the line colour it is given.
struct Keptline {
  Keptline() {
    Xpicture x;
    x.imgmode = [] { return hxint{-1}; };
    setxpicture(x);
  }
  ~Keptline() { setxpicture(Xpicture{}); }
  Keptline(const Keptline&) = delete;
  Keptline& operator=(const Keptline&) = delete;
};

TEST(Viewpic, PolylineColourByTheImageMode) {
  struct Case {
    hxint mode;
    hxint index;  // the colour index of the line, 0 the one given
  } cases[] = {{0, 64}, {1, 1}, {2, 64}, {3, 0}};
  static hxint mode = 0;
  for (const Case& c : cases) {
    mode = c.mode;
    Xpicture x;
    x.imgmode = [] { return mode; };
    x.imgrgb = hxtest::vwindexrgb;  // each index a colour of its own
    setxpicture(x);
    Vwraster r = raster8();
    vwcolortable(r, 7, r.linepix);
    std::uint32_t want[8];
    if (c.index != 0) (void)vwindexcolour(r, c.index, want);
    else vwcolortable(r, 7, want);
    if (c.index != 0) {
      EXPECT_NE(want[0], r.linepix[0]) << c.mode;
    }
    const double t[6] = {0.5, 2.5, 50.0, 7.5, 2.5, 50.0};
    viewpolyline(r, t, 2);
    EXPECT_EQ(r.linepix[0], want[0]) << c.mode;
    EXPECT_EQ(r.pixels[r.word(2, 3)], want[0]) << c.mode;
  }
  setxpicture(Xpicture{});
}

TEST(Viewpic, PolylineTestsDepthsAndWritesNone) {
  const Keptline keep;
  Vwraster r = raster8();
  vwcolortable(r, 7, r.linepix);
  // A wall at depth 100 over columns 4 to 7.
  for (hxint i = 0; i < 8; ++i)
    for (hxint j = 4; j < 8; ++j) r.depth[r.at(i, j)] = 100;
  // Column, row, depth: along row 2 at depth 50, behind the wall; then
  // along row 5 at depth 200, in front of it.
  const double t[6] = {0.5, 2.5, 50.0, 7.5, 2.5, 50.0};
  const double u[6] = {4.5, 5.5, 200.0, 7.5, 5.5, 200.0};
  const std::vector<std::int16_t> before = r.depth;
  viewpolyline(r, t, 2);
  viewpolyline(r, u, 2);
  EXPECT_EQ(r.depth, before);
  for (hxint j = 0; j < 4; ++j) EXPECT_EQ(r.pixels[r.word(2, j)], 7u) << j;
  for (hxint j = 4; j < 8; ++j) EXPECT_EQ(r.pixels[r.word(2, j)], 0u) << j;
  for (hxint j = 4; j < 8; ++j) EXPECT_EQ(r.pixels[r.word(5, j)], 7u) << j;
  // One point draws nothing.
  Vwraster q = raster8();
  vwcolortable(q, 7, q.linepix);
  viewpolyline(q, t, 1);
  for (const std::uint32_t w : q.pixels) EXPECT_EQ(w, 0u);
}

TEST(Viewpic, PolylineDrawsNearerAndKeepsToTheSlicingPlane) {
  struct Case {
    std::int16_t stored;  // the surface's depth under the line at depth 100
    bool slicing;
    double d;             // the plane row - d (rows below d cut away)
    bool drawn;
  };
  const Case cases[] = {
      {104, false, 0, true},   // 5 nearer: over a surface a little in front
      {106, false, 0, false},  // but not over one further in front
      {104, true, 4.0, false},  // both ends in row 2.5 cut away
      {104, true, 1.0, true},
  };
  const Keptline keep;
  for (const Case& c : cases) {
    Vwraster r = raster8();
    vwcolortable(r, 7, r.linepix);
    for (auto& d : r.depth) d = c.stored;
    graphics::grafpar.sliceon = c.slicing ? 1 : 0;
    r.plane[0] = 1.0, r.plane[3] = -c.d;
    const double t[6] = {0.5, 2.5, 100.0, 7.5, 2.5, 100.0};
    viewpolyline(r, t, 2);
    EXPECT_EQ(r.pixels[r.word(2, 4)] == 7u, c.drawn) << c.stored << " " << c.d;
  }
  graphics::grafpar.sliceon = 0;
  // Both ends beyond the last column (strictly): nothing.
  Vwraster r = raster8();
  vwcolortable(r, 7, r.linepix);
  const double u[6] = {8.5, 2.5, 100.0, 9.5, 6.5, 100.0};
  viewpolyline(r, u, 2);
  for (const std::uint32_t w : r.pixels) EXPECT_EQ(w, 0u);
}

std::int64_t real(double v) { return std::bit_cast<std::int64_t>(v); }

TEST(Viewpic, TitlesByDisplayList) {
  struct Case {
    std::vector<hxint> kinds;
    std::vector<std::int64_t> words;
    bool grid, part;
    std::string title;
  };
  const Case cases[] = {
      {{}, {}, true, false, "Hexmaker view"},
      {{23}, {}, false, false, "Hexmaker view"},
      {{36}, {}, true, false, "Hexmaker exploded view"},
      {{-1, 23}, {real(2.0)}, true, false, "Hexmaker Multiple Labels"},
      {{1}, {6}, true, false, "Hexmaker view z-rotation constraint"},
      {{1}, {0}, true, false, "Hexmaker view z-rotation constraint"},
      {{1}, {2}, true, false, "Hexmaker view y-displacement constraint"},
      {{33}, {3, 12}, true, false, "Hexmaker View merged parts    3  12"},
      {{41}, {77}, true, false, "Hexmaker View of Brick Element         77"},
      {{91}, {4}, true, false, "Hexmaker View Fluent zone      4 Boundary Conditions"},
      {{88}, {}, true, false, "Hexmaker View Brick Free Faces Formining Cracks"},
      {{51}, {}, true, false, "Hexmaker View Of Defined 3D Curves"},
      {{51}, {}, true, true, "Hexmaker"},
      {{19}, {1, 2, 3, 4}, true, false, "Hexmaker"},
  };
  for (const Case& c : cases) {
    hxint width = -1;
    EXPECT_EQ(viewtitle(c.kinds, c.words, c.grid, width, c.part), c.title);
    // The band kept free is as wide as the title drawn.
    EXPECT_EQ(width, static_cast<hxint>(c.title.size())) << c.title;
  }
  const std::int64_t w[1] = {3};
  EXPECT_EQ(viewkind(1, w).width, 39);
  EXPECT_EQ(viewkind(45, w).width, 0);
}

}  // namespace viewpictest
