// The scene of the shaded display-list pass tests: a 64 x 48 raster of one
// word a pixel (palette colour c shows as pixel value c, no shading, so a
// red fill shows as 23), a merged mesh whose model points project onto
// their window points in a parallel view, and the pass context over both
// (raster column 64 x, row 48 y, depth 1000 d).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/meshcounts.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hxtest {

struct Vwitems : ::testing::Test {
  Session s;
  hx::Vwraster r;
  std::vector<Scenenode> nodes;
  hx::Mrgctx mc;
  std::vector<std::int64_t> map;
  hx::Vwpoints pts;
  std::array<std::int64_t, hx::labelmapwords> labels{};
  void SetUp() override {
    hx::Xpicture x;
    x.imgrgb = vwindexrgb;
    hx::setxpicture(x);
    hx::lightingreset();
    const std::uint32_t whole[1] = {0xffffffffu};
    ASSERT_TRUE(hx::vwrastermake(r, 48, 64, 32, whole));
    hx::Viewstate& vs = hx::graphics::viewstate;
    vs.angle = 0.0, vs.zoom = 1.0, vs.tx = vs.ty = vs.td = 0.0;
    for (int k = 0; k < 9; ++k) vs.m[k] = k % 4 == 0 ? 1.0 : 0.0;
  }
  void TearDown() override { hx::setxpicture(hx::Xpicture{}); }
  // A node at window (x, y) and depth d (raster column 64 x, row 48 y,
  // depth 1000 d), merged into an earlier node when merged > 0.
  hx::hxint node(double x, double y, double d, hx::hxint merged = 0) {
    const auto n = static_cast<hx::hxint>(nodes.size()) + 1;
    nodes.push_back({x - 0.5, y - 0.5, d, merged > 0 ? merged : n, x, y, d});
    return n;
  }
  // The merged mesh and the pass context of the nodes made so far.
  hx::Vwitemctx scene(double token = 1.0) {
    mergedscene(nodes);
    hx::displistclear();
    mc = hx::mrgctx();
    const auto n = static_cast<hx::hxint>(nodes.size());
    map.clear();
    for (hx::hxint k = 1; k <= n; ++k) map.push_back(mc.lead(k));
    pts.wx = hx::Realarr(mc.proj), pts.wy = hx::Realarr(mc.proj + n), pts.wd = hx::Realarr(mc.proj + 2 * n);
    pts.npts = n, pts.map = map.data(), pts.nmap = n;
    pts.colscale = 64.0, pts.rowscale = 48.0, pts.zscale = 1000.0;
    hx::Vwitemctx x;
    x.r = &r, x.c = &mc, x.pts = &pts, x.labels = labels.data();
    x.t = hx::Vwxform{0.0, 0.0, 0.0, 64.0, 48.0, 1000.0};
    x.cw = 2.0, x.ch = 8;
    x.tokenscale = token;
    return x;
  }
  // A 4-node face record: corners, word 5 kind (material), words 6 and 7.
  static void face4(const std::array<hx::hxint, 4>& q, hx::hxint kind, hx::hxint w6, hx::hxint w7,
                    double thick = 0.0, double offset = 0.0) {
    hx::hxint rec[17] = {};
    for (int k = 0; k < 4; ++k) rec[k] = q[static_cast<std::size_t>(k)];
    rec[4] = kind, rec[5] = w6, rec[6] = w7;
    if (kind > 0)
      for (int k = 0; k < 4; ++k) rec[hx::Fc4w::thick + k] = std::bit_cast<hx::hxint>(thick);
    rec[13] = std::bit_cast<hx::hxint>(offset);
    hx::scrfc4put(rec);
    hx::meshadd(&hx::Meshcounts::nface4rec);
    if (kind > 0) hx::meshadd(&hx::Meshcounts::nshell4);
  }
  hx::hxint count(std::uint32_t v) const {
    return static_cast<hx::hxint>(std::count(r.pixels.begin(), r.pixels.end(), v));
  }
  hx::hxint lit() const { return static_cast<hx::hxint>(r.pixels.size()) - count(0u); }
  std::uint32_t px(hx::hxint row, hx::hxint col) const { return r.pixels[r.word(row, col)]; }
  void clear() {
    std::fill(r.pixels.begin(), r.pixels.end(), 0u);
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{0});
    labels.fill(0);
  }
};

}  // namespace hxtest
