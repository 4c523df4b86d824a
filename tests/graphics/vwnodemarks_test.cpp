// The node marker passes of the shaded pictures on a 64 x 64 raster: the
// constrained nodes ringed only where the depth buffer holds their own
// depth, merged duplicates judged with their group's first node, a joint's
// nodes ringed and numbered where nothing nearer covers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/bitfield.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace vwnodemarkstest {

using namespace hx;

struct Node {
  double wx, wy, wd;
  hxint merged, code;
  bool active;
};

struct Vwnodes : ::testing::Test {
  hxtest::Session s;
  Vwraster r;
  Mrgctx mc;
  std::vector<std::int64_t> map;
  Vwpoints pts;
  std::array<std::int64_t, labelmapwords> labels{};
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwindexrgb;
    setxpicture(x);
    r = hxtest::vwraster8(64);
    // The scene's surface at raster depth 100 everywhere.
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
  }
  void TearDown() override {
    setxpicture(Xpicture{});
    featviewreset();
  }
  void nodes(const std::vector<Node>& ns) {
    std::vector<hxtest::Scenenode> sn;
    for (const Node& n : ns) sn.push_back({n.wx, n.wy, n.wd, n.merged, n.wx, n.wy, n.wd});
    hxtest::mergedscene(sn);
    const auto count = static_cast<hxint>(ns.size());
    waensure(wa::bitarrays, (count + 63) / 64);
    map.clear();
    for (hxint k = 1; k <= count; ++k) {
      const Node& n = ns[static_cast<std::size_t>(k - 1)];
      wasetint(wa::work7, nodecolpos(count, Nodecol::code, k), n.code);
      bfput1(wordptr(wabase(wa::bitarrays)), k - 1, n.active ? 1 : 0);
      // Merged nodes share their group's first point.
      hxint first = k;
      for (hxint m = 1; m < k; ++m)
        if (ns[static_cast<std::size_t>(m - 1)].merged == n.merged) {
          first = m;
          break;
        }
      map.push_back(first);
    }
    mc = mrgctx();
    pts.wx = Realarr(mc.proj), pts.wy = Realarr(mc.proj + count), pts.wd = Realarr(mc.proj + 2 * count);
    pts.npts = count, pts.map = map.data(), pts.nmap = count;
    pts.colscale = 64.0, pts.rowscale = 64.0, pts.zscale = 1000.0;
  }
  Vwitemctx scene(double token = 1.0) {
    Vwitemctx x;
    x.r = &r, x.c = &mc, x.pts = &pts, x.labels = labels.data();
    x.t = Vwxform{0.0, 0.0, 0.0, 64.0, 64.0, 1000.0};
    x.cw = 9.0 / 64.0 * 512.0 / 4.0, x.ch = 16;
    x.tokenscale = token;
    return x;
  }
  // The pixels of value v within 5 of (row, col).
  int around(hxint row, hxint col, std::uint32_t v) const {
    int n = 0;
    for (hxint i = row - 5; i <= row + 5; ++i)
      for (hxint j = col - 5; j <= col + 5; ++j)
        if (i >= 0 && i < 64 && j >= 0 && j < 64 && r.pixels[r.word(i, j)] == v) ++n;
    return n;
  }
  int nonzero(hxint row, hxint col) const {
    int n = 0;
    for (hxint i = row - 5; i <= row + 5; ++i)
      for (hxint j = col - 5; j <= col + 5; ++j)
        if (i >= 0 && i < 64 && j >= 0 && j < 64 && r.pixels[r.word(i, j)] != 0) ++n;
    return n;
  }
};

TEST_F(Vwnodes, ConstrainedNodesWhereTheSceneShowsThem) {
  nodes({
      {0.25, 0.25, 0.1, 1, 1, true},     // x displacement, on the surface
      {0.5, 0.5, 0.1, 2, 8, true},       // y displacement only
      {0.75, 0.25, 0.101, 3, 1, true},   // one depth unit off the surface
      {0.25, 0.75, 0.1, 4, 0, true},     // free, its merged twin constrained
      {0.25, 0.75, 0.1, 4, 1, false},    // inactive, judged with its group's first node
  });
  vwdofmarks(scene(), 1);
  EXPECT_EQ(nonzero(16, 16), 28);
  EXPECT_EQ(nonzero(32, 32), 0);
  EXPECT_EQ(nonzero(16, 48), 0);
  EXPECT_EQ(nonzero(48, 16), 28);
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  vwdofmarks(scene(2.5), 2);
  EXPECT_EQ(nonzero(16, 16), 0);
  EXPECT_EQ(nonzero(32, 32), 40);
  vwdofmarks(scene(), 7);  // no such direction
  EXPECT_EQ(nonzero(16, 16), 0);
}

TEST_F(Vwnodes, JointNodesRingedAndNumbered) {
  nodes({{0.25, 0.25, 0.1, 1, 0, true}, {0.5, 0.5, 0.1, 2, 0, true}, {0.75, 0.25, 0.05, 3, 0, true}});
  std::array<hxint, 20> rev{};
  rev[0] = 2, rev[1] = 1, rev[2] = 2, rev[3] = 3, rev[4] = 99;  // revolute; node 3 hidden, 99 none
  setfeatjoint(1, rev);
  // Without a label map: the rings alone, in colour 49, nodes 1 and 2;
  // node 3 lies behind the surface and 99 is no node.
  Vwitemctx x = scene();
  x.labels = nullptr;
  vwjoint(x, 1);
  EXPECT_EQ(around(16, 16, 49), 28);
  EXPECT_EQ(around(32, 32, 49), 28);
  // With one: their places in the joint written over them in 63.
  vwjoint(scene(), 1);
  EXPECT_GT(around(16, 16, 63), 0);
  EXPECT_GT(around(32, 32, 63), 0);
  EXPECT_EQ(nonzero(16, 48), 0);
  // An undefined joint draws nothing.
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  vwjoint(scene(), 2);
  vwjoint(scene(), 301);
  EXPECT_EQ(std::count(r.pixels.begin(), r.pixels.end(), 0u), 64 * 64);
}

}  // namespace vwnodemarkstest
