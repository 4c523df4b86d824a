// The free and crack faces of the shaded pictures on a 64 x 64 raster:
// filled in colour 23 (pure red while shading) and outlined in colour 15,
// an 8-node face as four quarters about its centre, faces off the raster
// left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwfreeface.h"
#include "graphics/wireframe/mrgctx.h"
#include "tests/graphics/vwscene.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/session.h"

namespace vwfreefacetest {

using namespace hx;

struct Vwfreeface : ::testing::Test {
  hxtest::Session s;
  Vwraster r;
  hxtest::Vwscene sc;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;
    setxpicture(x);
    lightingreset();
    r = hxtest::vwraster8(64);
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  // Nodes at window (u, v), depth 0.1 (raster depth 100), merged numbers
  // 1 up; the special polygons' words (n4 4-node faces, then n8 8-node).
  void scene(const std::vector<std::array<double, 2>>& ns, const std::vector<std::int64_t>& words, hxint n4,
             hxint n8) {
    std::vector<hxtest::Scenenode> sn;
    hxint k = 0;
    for (const auto& n : ns) sn.push_back({n[0], n[1], 0.1, ++k, n[0], n[1], 0.1});
    sc.make(sn);
    waensure(wa::specpoly, static_cast<hxint>(words.size()));
    for (std::size_t w = 0; w < words.size(); ++w) wasetint(wa::specpoly, static_cast<hxint>(w + 1), words[w]);
    graphics::redrawstate.facelists[0] = n4;
    graphics::redrawstate.facelists[1] = n8;
    graphics::redrawstate.facelists[2] = 0;
  }
  void draw() {
    vwfreefaces(sc.ctx(r));
  }
  std::uint32_t at(hxint i, hxint j) const { return r.pixels[r.word(i, j)]; }
};

TEST_F(Vwfreeface, AFaceIsFilledInColour23AndOutlinedIn15) {
  scene({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}, {1, 2, 3, 4}, 1, 0);
  draw();
  const std::string pic = hxtest::vwpicture(r, false);
  EXPECT_EQ(at(32, 32), 23u) << pic;
  EXPECT_EQ(at(16, 32), 15u) << pic;
  EXPECT_EQ(at(32, 16), 15u) << pic;
  EXPECT_EQ(at(8, 8), 0u) << pic;
  EXPECT_EQ(r.depth[r.at(32, 32)], 100);
}

TEST_F(Vwfreeface, WhileShadingTheFillIsPureRed) {
  lightmode(-3);
  setlighton(0);
  scene({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}, {1, 2, 3, 4}, 1, 0);
  draw();
  std::uint32_t red[8];
  pixelvalue(r, 1.0, 0.0, 0.0, red);
  EXPECT_EQ(at(32, 32), red[0]);
  EXPECT_NE(red[0], 23u);
  EXPECT_EQ(at(16, 32), 15u);
}

TEST_F(Vwfreeface, AnEightNodeFaceIsFourQuartersAboutItsCentre) {
  // Corners and mid-side nodes round the square 0.25 .. 0.75, the sides
  // straight: the centre at (0.5, 0.5) and the quarters' sides through it.
  scene({{0.25, 0.25}, {0.5, 0.25}, {0.75, 0.25}, {0.75, 0.5}, {0.75, 0.75}, {0.5, 0.75}, {0.25, 0.75}, {0.25, 0.5}},
        {1, 2, 3, 4, 5, 6, 7, 8}, 0, 1);
  draw();
  const std::string pic = hxtest::vwpicture(r, false);
  for (const auto& [i, j] : {std::pair{32, 24}, std::pair{32, 40}, std::pair{24, 32}, std::pair{40, 32}})
    EXPECT_EQ(at(i, j), 15u) << i << " " << j << "\n" << pic;
  for (const auto& [i, j] : {std::pair{24, 24}, std::pair{24, 40}, std::pair{40, 24}, std::pair{40, 40}})
    EXPECT_EQ(at(i, j), 23u) << i << " " << j << "\n" << pic;
  double ci[9] = {0, 1, 2, 2, 2, 1, 0, 0}, cj[9] = {0, 0, 0, 1, 2, 2, 2, 1}, cz[9] = {4, 6, 4, 6, 4, 6, 4, 6};
  vwface8centre(ci, cj, cz);
  EXPECT_DOUBLE_EQ(ci[8], 1.0);
  EXPECT_DOUBLE_EQ(cj[8], 1.0);
  EXPECT_DOUBLE_EQ(cz[8], 8.0);  // 0.5 * 24 - 0.25 * 16
}

TEST_F(Vwfreeface, AFaceLeftOfThePictureOrWithoutAPointIsLeftOut) {
  scene({{-0.5, 0.25}, {0.0, 0.25}, {0.0, 0.75}, {-0.5, 0.75}, {0.5, 0.5}}, {1, 2, 3, 4, 5, 9, 5, 5}, 2, 0);
  draw();
  EXPECT_EQ(std::count_if(r.pixels.begin(), r.pixels.end(), [](std::uint32_t v) { return v != 0; }), 0)
      << hxtest::vwpicture(r, false);
}

}  // namespace vwfreefacetest
