// The merge phase's "display" picture of a block large enough that its
// projection, its packed points and its depth range each run over several
// spans of work: on several work threads it projects every node as
// projpoint does and draws the same raster and the same lines as on one.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/elemwire.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "tests/graphics/canvas.h"
#include "tests/support/meshfixture.h"

namespace dispspanstest {

using namespace hx;

struct Shot {
  std::vector<std::int64_t> proj;  // work array 8
  std::vector<std::int16_t> depth;
  std::vector<std::uint64_t> bits;
  std::vector<hxtest::Drawnseg> segs;
};

struct Spans : ::testing::Test {
  hxtest::Meshfixture m;
  Spans() {
    // 41^3 nodes (more than two spans of the projection), 9600 exterior
    // faces and 9602 of their nodes (more than two spans of the depth range
    // and of the packed points).
    m.block(40, 40, 40, {0.0, 0.0, 0.0}, 1.0 / 40, 1);
    hxtest::Meshfixture::load();
  }
  ~Spans() override { setworkthreads(0); }
  static Shot shot(hxtest::Canvas& c, hxint threads) {
    setworkthreads(threads);
    mrgproject();
    c.segs.clear();
    dispmerge();
    Shot s;
    const std::int64_t* w8 = wordptr(wabase(wa::work8));
    s.proj.assign(w8, w8 + 3 * mesh.nnode);
    s.depth = hldisp.raster.depth, s.bits = hldisp.raster.bits, s.segs = c.segs;
    return s;
  }
};

TEST_F(Spans, ManyThreadsProjectAndDrawAsOne) {
  hxtest::Canvas c;
  vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
  viewrotate(1, 30.0);
  viewrotate(2, 30.0);
  setdispres(512);
  ASSERT_GT(mesh.nnode, 2 * 32768);
  ASSERT_GT(polylists().e1, 2 * 4096);
  const Shot one = shot(c, 1);
  const Shot many = shot(c, 6);
  ASSERT_FALSE(one.segs.empty());
  // Every node where projpoint puts it: window x, y and depth.
  const hxint n = mesh.nnode;
  const Viewstate& v = viewstate;
  hxint off = 0;
  for (hxint i = 1; i <= n; ++i) {
    double wx = 0.0, wy = 0.0, wd = 0.0;
    projpoint(wx, wy, wd, hxtest::Meshfixture::coord(i, 0), hxtest::Meshfixture::coord(i, 1),
              hxtest::Meshfixture::coord(i, 2), v.angle, v.zoom);
    const auto k = static_cast<std::size_t>(i - 1);
    if (std::bit_cast<double>(many.proj[k]) != wx || std::bit_cast<double>(many.proj[n + k]) != wy ||
        std::bit_cast<double>(many.proj[2 * n + k]) != wd)
      ++off;
  }
  EXPECT_EQ(off, 0);
  EXPECT_EQ(many.proj, one.proj);
  EXPECT_EQ(many.depth, one.depth);
  EXPECT_EQ(many.bits, one.bits);
  ASSERT_EQ(many.segs.size(), one.segs.size());
  hxint differ = 0;
  for (std::size_t k = 0; k < one.segs.size(); ++k) {
    const hxtest::Drawnseg &a = one.segs[k], &b = many.segs[k];
    if (a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 || a.pen != b.pen) ++differ;
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace dispspanstest
