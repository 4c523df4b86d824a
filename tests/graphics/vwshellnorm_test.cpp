// The shell normal marks of the shaded pictures on a 64 x 64 raster: an
// arrow for every visible shell while the cone angle is 0, octagons of
// either style by the corners' turning sense inside the cone, a triangle
// marked at its centroid, hidden corners and switched-off materials left
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/matrec.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/vwshellnorm.h"
#include "graphics/wireframe/mrgctx.h"
#include "tests/graphics/vwscene.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/session.h"

namespace vwshellnormtest {

using namespace hx;

constexpr std::uint32_t markcolour = 49;  // the fake palette shows colour c as c
constexpr std::int64_t owner = (std::int64_t{1} << 28) | 1;  // part 1, material 1

struct Vwshellnorm : ::testing::Test {
  hxtest::Session s;
  Vwraster r;
  hxtest::Vwscene sc;
  std::vector<std::int64_t> recs;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;
    setxpicture(x);
    r = hxtest::vwraster8(64);
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  // Nodes at window (u, v) and depth d (raster depth 1000 d); one shell
  // record a quadruple of node numbers.
  void scene(const std::vector<std::array<double, 3>>& ns, const std::vector<std::array<std::int64_t, 4>>& shells) {
    std::vector<hxtest::Scenenode> sn;
    hxint k = 0;
    for (const auto& n : ns) sn.push_back({n[0], n[1], n[2], ++k, n[0], n[1], n[2]});
    sc.make(sn);
    recs.clear();
    for (const auto& s4 : shells) recs.insert(recs.end(), {s4[0], s4[1], s4[2], s4[3], owner, 1});
  }
  void draw(double cone, double token) {
    const Vwitemctx x = sc.ctx(r, token);
    Vwlists l;
    l.extpoly = recs.data();
    l.nbrick = 0, l.nface = static_cast<hxint>(recs.size() / 6), l.ntotal = l.nface;
    vwnormals(x, l, cone);
  }
  bool marked(hxint i, hxint j) const { return r.pixels[r.word(i, j)] == markcolour; }
  // The marked pixels in front of the scene (the octagons' strokes, at the
  // depth limit less 2 as the strokes interpolate it) or on it.
  int count(bool front) const {
    int n = 0;
    for (hxint i = 0; i < 64; ++i)
      for (hxint j = 0; j < 64; ++j)
        if (marked(i, j) && (r.depth[r.at(i, j)] >= 32759) == front) ++n;
    return n;
  }
  int marks() const { return count(true) + count(false); }
};

// The four corners of a square round window (0.5, 0.5), counter-clockwise
// with the vertical axis upwards.
const std::vector<std::array<double, 3>> square = {
    {0.3, 0.3, 0.1}, {0.7, 0.3, 0.1}, {0.7, 0.7, 0.1}, {0.3, 0.7, 0.1}};

TEST_F(Vwshellnorm, EveryVisibleShellGetsAnArrowWhileTheConeIsZero) {
  scene(square, {{1, 2, 3, 4}});
  draw(0.0, 20.0);
  // No octagon (drawn just in front of the scene), an arrow on the face.
  EXPECT_EQ(count(true), 0) << hxtest::vwpicture(r, false);
  EXPECT_GT(count(false), 3) << hxtest::vwpicture(r, false);
}

TEST_F(Vwshellnorm, InsideTheConeTheTurningSenseChoosesTheOctagonsStyle) {
  struct Case {
    std::array<std::int64_t, 4> shell;
    bool upright;  // style 1 (toward the viewer): the upright cross
  };
  for (const Case& c : {Case{{1, 2, 3, 4}, true}, Case{{4, 3, 2, 1}, false}}) {
    std::fill(r.pixels.begin(), r.pixels.end(), 0u);
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
    scene(square, {c.shell});
    draw(30.0 * M_PI / 180.0, 20.0);
    const std::string pic = hxtest::vwpicture(r, false);
    EXPECT_GT(count(true), 20) << pic;
    EXPECT_EQ(count(false), 0) << pic;
    // The cross strokes of 0.08 window units about the centre (32, 32).
    EXPECT_EQ(marked(32, 35), c.upright) << pic;
    EXPECT_EQ(marked(35, 35), !c.upright) << pic;
  }
}

TEST_F(Vwshellnorm, ATriangleIsMarkedAtItsCentroid) {
  // Corners (0.2, 0.2), (0.8, 0.2), (0.5, 0.8): centroid (0.5, 0.4).
  scene({{0.2, 0.2, 0.1}, {0.8, 0.2, 0.1}, {0.5, 0.8, 0.1}}, {{1, 2, 3, 3}});
  draw(30.0 * M_PI / 180.0, 20.0);
  const std::string pic = hxtest::vwpicture(r, false);
  EXPECT_TRUE(marked(static_cast<hxint>(0.4 * 64), 32 + 2)) << pic;
  EXPECT_TRUE(marked(static_cast<hxint>(0.4 * 64) + 2, 32)) << pic;
  EXPECT_FALSE(marked(32, 34)) << pic;
}

TEST_F(Vwshellnorm, HiddenCornersAndSwitchedOffMaterialsGetNoMark) {
  scene(square, {{1, 2, 3, 4}});
  // Something nearer than the corner (0.7, 0.7) by more than one unit.
  r.depth[r.at(44, 44)] = 102;
  draw(0.0, 20.0);
  EXPECT_EQ(marks(), 0) << hxtest::vwpicture(r, false);
  r.depth[r.at(44, 44)] = 101;
  draw(0.0, 20.0);
  EXPECT_GT(marks(), 0);
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  setmatint(1, Matint::display, 0);
  draw(30.0 * M_PI / 180.0, 20.0);
  EXPECT_EQ(marks(), 0);
}

TEST_F(Vwshellnorm, TheConeCosine) {
  EXPECT_EQ(vwconecos(0.0), 10.0);
  EXPECT_EQ(vwconecos(-1.0), 10.0);
  EXPECT_NEAR(vwconecos(M_PI / 3.0), 0.5, 1e-12);
}

}  // namespace vwshellnormtest
