// The boundary velocity arrows of the shaded pictures on a 64 x 64 raster:
// the largest velocity 0.02 token scales from the face centre, the head at
// the centre, the end on the viewer's side, hidden faces left out, the
// warnings of no velocities and of degenerate faces (once per display
// command).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/vwarrows.h"
#include "graphics/shaded/vwmarks.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/meshcounts.h"
#include "tests/graphics/vwscene.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace vwarrowstest {

using namespace hx;

struct Vwarrows : ::testing::Test {
  hxtest::Session s;
  Vwraster r;
  hxtest::Vwscene sc;
  std::vector<hxtest::Scenenode> nodes;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;
    setxpicture(x);
    graphics::viewstate.angle = 0.0;  // parallel: window = view + 0.5
    r = hxtest::vwraster8(64);
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
  }
  void TearDown() override {
    setxpicture(Xpicture{});
    viewstatereset();
  }
  // A face over window (u0 .. u0 + w, v0 .. v0 + w) at depth 0.1; its
  // first node.
  hxint face(double u0, double v0, double w) {
    const hxint first = static_cast<hxint>(nodes.size()) + 1;
    const double u[4] = {u0, u0 + w, u0 + w, u0}, v[4] = {v0, v0, v0 + w, v0 + w};
    for (int k = 0; k < 4; ++k) {
      const hxint m = static_cast<hxint>(nodes.size()) + 1;
      nodes.push_back({u[k] - 0.5, v[k] - 0.5, 0.1, m, u[k], v[k], 0.1});
    }
    return first;
  }
  static void velocity(const hxint n[4], double vx, double vy, double vz) {
    hxint rec[17] = {n[0], n[1], n[2], n[3], -18, 0, std::bit_cast<hxint>(vx), std::bit_cast<hxint>(vy),
                     std::bit_cast<hxint>(vz)};
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  void done() { sc.make(nodes); }
  double draw(double token = 20.0) {
    return vwbvarrows(sc.ctx(r, token));
  }
  bool marked(hxint i, hxint j) const { return r.pixels[r.word(i, j)] == 49u; }
  // The columns of row i marked.
  std::vector<hxint> marks(hxint i) const {
    std::vector<hxint> c;
    for (hxint j = 0; j < 64; ++j)
      if (marked(i, j)) c.push_back(j);
    return c;
  }
};

TEST_F(Vwarrows, TheLargestVelocityReachesTwoHundredthsOfTheTokenScale) {
  const hxint a = face(0.25, 0.25, 0.5);
  const hxint n[4] = {a, a + 1, a + 2, a + 3};
  velocity(n, 2.0, 0.0, 0.0);
  done();
  EXPECT_DOUBLE_EQ(draw(), 0.5);
  // From the end at 0.5 + 0.4 (column 57.6) to the centre (column 32).
  const std::vector<hxint> row = marks(32);
  ASSERT_FALSE(row.empty()) << hxtest::vwpicture(r, false);
  EXPECT_EQ(row.front(), 32) << hxtest::vwpicture(r, false);
  EXPECT_EQ(row.back(), 57) << hxtest::vwpicture(r, false);
  // The wings 0.1 back from the head and as far to either side.
  EXPECT_TRUE(marked(35, 35) && marked(29, 35)) << hxtest::vwpicture(r, false);
}

TEST_F(Vwarrows, AHalfVelocityGetsHalfTheLengthAndHiddenFacesNone) {
  const hxint a = face(0.25, 0.0625, 0.25), b = face(0.25, 0.5625, 0.25), h = face(0.0, 0.0, 0.125);
  const hxint na[4] = {a, a + 1, a + 2, a + 3}, nb[4] = {b, b + 1, b + 2, b + 3}, nh[4] = {h, h + 1, h + 2, h + 3};
  velocity(na, 1.0, 0.0, 0.0);
  velocity(nb, 0.5, 0.0, 0.0);
  velocity(nh, 4.0, 0.0, 0.0);
  done();
  // The third face lies under something nearer at its corner (0, 0).
  r.depth[r.at(0, 0)] = 102;
  EXPECT_DOUBLE_EQ(draw(10.0), 0.25);
  // Centres at column 24, rows 12 and 44: 0.05 and 0.025 window units to
  // the right of them for velocities 1 and 0.5 of the largest 4.
  EXPECT_EQ(marks(12).back(), 27) << hxtest::vwpicture(r, false);
  EXPECT_EQ(marks(44).back(), 25) << hxtest::vwpicture(r, false);
  EXPECT_TRUE(marks(4).empty()) << hxtest::vwpicture(r, false);
}

TEST_F(Vwarrows, TheEndTheViewerSeesIsTaken) {
  // Pointing away from the viewer the far end c + d lies behind the face:
  // the arrow comes from c - d, in front of it.
  const hxint a = face(0.25, 0.25, 0.5);
  const hxint n[4] = {a, a + 1, a + 2, a + 3};
  velocity(n, 0.0, 0.0, -1.0);
  done();
  draw();
  // Seen end-on: the wings stand vertically about the centre at the near
  // end's depth 0.1 + 0.4.
  EXPECT_TRUE(marked(32 + 6, 32) || marked(32 - 6, 32)) << hxtest::vwpicture(r, false);
  EXPECT_GE(r.depth[r.at(32, 32)], 100);
  bool nearer = false;
  for (hxint i = 0; i < 64; ++i)
    nearer = nearer || (marked(i, 32) && r.depth[r.at(i, 32)] > 400);
  EXPECT_TRUE(nearer) << hxtest::vwpicture(r, true);
}

TEST_F(Vwarrows, WarningsOfNoVelocitiesAndOfDegenerateFacesOncePerCommand) {
  done();
  EXPECT_EQ(hxtest::stdoutlines([&] { (void)draw(); }),
            std::vector<std::string>{" warning - no boundary velocities found"});
  nodes.clear();
  const hxint a = face(0.25, 0.25, 0.5);
  const hxint n[4] = {a, a + 1, a, a + 3};  // both diagonals' ends repeat a corner
  velocity(n, 0.0, 0.0, 0.0);
  done();
  parmset(parm::mergeadded, 1);
  EXPECT_EQ(hxtest::stdoutlines([&] { EXPECT_DOUBLE_EQ(draw(), 1.0); }),
            std::vector<std::string>{" warning -    1 degenerate shell elements in boundary velocities"});
  parmset(parm::mergeadded, 0);
  EXPECT_TRUE(hxtest::stdoutlines([&] { (void)draw(); }).empty());
  // All velocities zero: arrows of no length draw nothing.
  EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), 49u), 0);
}

TEST_F(Vwarrows, AnArrowOfNoLengthDrawsNothing) {
  const Vwvpoint p{0.0, 0.0, 0.1};
  vwarrow(r, Vwxform{-0.5, -0.5, 0.0, 64.0, 64.0, 1000.0}, p, p, 20.0);
  vwmark2(r, Vwxform{-0.5, -0.5, 0.0, 64.0, 64.0, 1000.0}, p, p, 20.0);
  EXPECT_EQ(hxtest::vwpicture(r, false).find('#'), std::string::npos);
}

}  // namespace vwarrowstest
