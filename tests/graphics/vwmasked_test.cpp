// The masked patch surfaces of the shaded pictures on a 32 x 32 raster:
// only the cells that are on filled, grid lines only next to a cell that
// is on (the odd inner ones in the identity's colour, the rest in colour
// 63), the triangles filled and edged, the slicing plane's classes, and
// the lit fill without lines counting a triangle's third corner twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwmasked.h"
#include "part/bitfield.h"
#include "tests/graphics/vwtest.h"

namespace vwmaskedtest {

using namespace hx;

// A 3 x 3 grid at rows and columns 2.5, 12.5, 22.5 (point (i, k) at row
// 2.5 + 10 k, column 2.5 + 10 i), depth 100, with extra points after it.
struct Patch {
  std::vector<double> i, j, z;
  std::int64_t mask[1] = {0};
  std::vector<std::int64_t> tri;
  explicit Patch(std::vector<std::array<double, 2>> extra = {}) {
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) i.push_back(2.5 + 10.0 * k), j.push_back(2.5 + 10.0 * c), z.push_back(100.0);
    for (const auto& e : extra) i.push_back(e[0]), j.push_back(e[1]), z.push_back(100.0);
  }
  void on(hxint ci, hxint ck) { bfput1(mask, ck + ci * 2, 1); }
  Vwpatch patch() const {
    Vwpatch p;
    p.row = i.data(), p.col = j.data(), p.z = z.data();
    p.npts = static_cast<hxint>(i.size()), p.m = 3, p.n = 3;
    p.mask = mask, p.tri = tri.data(), p.ntri = static_cast<hxint>(tri.size() / 3);
    return p;
  }
};

struct Vwmasked : ::testing::Test {
  Vwraster r;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;  // palette colour c shows c
    setxpicture(x);
    lightingreset();
    r = hxtest::vwraster8(32);
  }
  void TearDown() override {
    setxpicture(Xpicture{});
    graphics::grafpar.sliceon = 0;
  }
  std::uint32_t at(hxint i, hxint j) const { return r.pixels[r.word(i, j)]; }
  hxint filled() const {
    return std::count_if(r.pixels.begin(), r.pixels.end(), [](std::uint32_t v) { return v != 0; });
  }
};

TEST_F(Vwmasked, OnlyCellsThatAreOnAreFilledAndOnlyTheirLinesDrawn) {
  Patch g;
  g.on(0, 0);
  vwmaskedsurf(r, 5, Vwsurfcolours{}, g.patch());
  const std::string pic = hxtest::vwpicture(r, false);
  const auto A = static_cast<std::uint32_t>(vwgridlineindex(5)), B = 63u;
  EXPECT_EQ(at(2, 7), B) << pic;    // grid row 0 below the cell
  EXPECT_EQ(at(7, 2), B) << pic;    // grid column 0
  EXPECT_EQ(at(12, 7), A) << pic;   // grid row 1, odd and inner
  EXPECT_EQ(at(7, 12), A) << pic;   // grid column 1
  EXPECT_NE(at(7, 7), 0u) << pic;   // the cell
  EXPECT_EQ(at(12, 17), 0u) << pic; // row 1 between cells that are off
  EXPECT_EQ(at(17, 17), 0u) << pic; // a cell that is off
  EXPECT_EQ(at(2, 17), 0u) << pic;  // the boundary row next to an off cell
  EXPECT_EQ(at(17, 22), 0u) << pic; // the last column next to an off cell
}

TEST_F(Vwmasked, WithTheMaskAllZeroOnlyTheTrianglesAndTheirEdgesAppear) {
  Patch g({{14.0, 14.0}, {14.0, 29.0}, {29.0, 29.0}});
  g.tri = {1, 2, 3};
  vwmaskedsurf(r, 5, Vwsurfcolours{}, g.patch());
  const std::string pic = hxtest::vwpicture(r, false);
  EXPECT_EQ(at(14, 20), 63u) << pic;  // the edge 1-2
  EXPECT_NE(at(24, 27), 0u) << pic;     // inside the triangle
  EXPECT_NE(at(24, 27), 63u) << pic;
  EXPECT_EQ(at(7, 7), 0u) << pic;
  EXPECT_EQ(at(2, 7), 0u) << pic;
  // A triangle naming an extra point the patch lacks is passed over.
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  std::fill(r.depth.begin(), r.depth.end(), std::int16_t{0});
  g.tri = {1, 2, 4};
  vwmaskedsurf(r, 5, Vwsurfcolours{}, g.patch());
  EXPECT_EQ(filled(), 0);
}

TEST_F(Vwmasked, TheSlicingPlaneDecidesTheTrianglesFill) {
  struct Case {
    double d;      // the plane: column + d >= 0 kept
    bool lines;    // with lines (vwmaskedsurf) or lit without (vwmaskedfill)
    int expect;    // 0 nothing, 1 part of the triangle, 2 all of it
  };
  // The triangle's columns 14 .. 29; its third corner alone at column 29
  // beyond -27.
  const Case cases[] = {{-30.0, true, 0}, {-20.0, true, 1}, {0.0, true, 2},
                        {-30.0, false, 0}, {-27.0, false, 1}, {0.0, false, 2}};
  for (const Case& c : cases) {
    std::fill(r.pixels.begin(), r.pixels.end(), 0u);
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{0});
    Patch g({{14.0, 14.0}, {29.0, 14.0}, {29.0, 29.0}});
    g.tri = {1, 2, 3};
    graphics::grafpar.sliceon = 1;
    r.plane[0] = 0.0, r.plane[1] = 1.0, r.plane[2] = 0.0, r.plane[3] = c.d;
    if (c.lines) vwmaskedsurf(r, 5, Vwsurfcolours{}, g.patch());
    else vwmaskedfill(r, 5, Vwsurfcolours{}, g.patch());
    const std::string pic = hxtest::vwpicture(r, false);
    const bool left = at(26, 16) != 0, right = at(28, 27) != 0;
    EXPECT_EQ(left, c.expect == 2) << c.d << " " << c.lines << "\n" << pic;
    EXPECT_EQ(right, c.expect >= 1) << c.d << " " << c.lines << "\n" << pic;
  }
}

TEST_F(Vwmasked, ATriangleFillCoversNoColumnWhenNarrowerThanAPixel) {
  vwcolortable(r, 7, r.fillpix);
  const double i[3] = {2.0, 20.0, 10.0}, j[3] = {5.2, 5.4, 5.9}, z[3] = {100.0, 100.0, 100.0};
  vwtrifill(r, i, j, z);
  EXPECT_EQ(filled(), 0) << hxtest::vwpicture(r, false);
  const double j2[3] = {2.0, 12.0, 24.0};
  vwtrifill(r, i, j2, z);
  EXPECT_GT(filled(), 40) << hxtest::vwpicture(r, false);
}

}  // namespace vwmaskedtest
