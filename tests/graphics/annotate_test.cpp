// The number labels and their occupancy map, the index numbers, the triad,
// the scene box and the arrows of the draw pictures, on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/annotate.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/numlabel.h"
#include "part/partidx.h"
#include "tests/graphics/canvas.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Labels, OccupancyRefusesAndMarks) {
  std::vector<std::int64_t> map(2 * labelmapwords, 0);
  struct Case {
    hxint c, r, h, n;
    double w;
    hxint want;
  } refused[] = {{-1, 100, 10, 2, 5.0, 1},   {0, 512, 10, 2, 5.0, 1}, {0, 12, 10, 2, 5.0, 1},
                 {500, 100, 10, 2, 5.0, 1},  {499, 100, 10, 2, 5.0, 0}, {0, 13, 10, 2, 5.0, 0}};
  for (const Case& k : refused) {
    std::fill(map.begin(), map.end(), 0);
    EXPECT_EQ(labelclash(k.c, k.r, map.data(), k.w, k.h, k.n), k.want) << k.c << " " << k.r;
    bool any = false;
    for (std::int64_t v : map) any = any || v != 0;
    EXPECT_EQ(any, k.want == 0) << "a refused label marks nothing";
  }
  std::fill(map.begin(), map.end(), 0);
  // Rows r - h - 2 .. r - 1, columns c + 1 .. c + 1 + trunc(1 + n w).
  EXPECT_EQ(labelclash(100, 200, map.data(), 5.0, 10, 2), 0);
  EXPECT_TRUE(labelcell(map.data(), 101, 188));
  EXPECT_TRUE(labelcell(map.data(), 112, 199));
  EXPECT_FALSE(labelcell(map.data(), 113, 199));
  EXPECT_FALSE(labelcell(map.data(), 101, 200));
  EXPECT_EQ(labelclash(100, 200, map.data(), 5.0, 10, 2), 1);
  EXPECT_EQ(labelclash(111, 200, map.data(), 5.0, 10, 2), 1);
  EXPECT_EQ(labelclash(112, 200, map.data(), 5.0, 10, 2), 0);
}

TEST(Labels, NumberLabelsKeepToTheMapAndTheRegistry) {
  hxtest::Session s;
  hxtest::Canvas c;
  std::vector<std::int64_t> map(2 * labelmapwords, 0);
  double w = 0.0;
  hxint h = 0;
  labelcells(0.01, 0.02, w, h);
  EXPECT_DOUBLE_EQ(w, 5.12);
  EXPECT_EQ(h, 11);
  numlabel(17, 0.5, 0.5, depthset.cut, map.data(), w, h);  // at the cut: no label
  numlabel(17, 0.9925, 0.5, 0.0, map.data(), w, h);        // text point at 0.995
  EXPECT_TRUE(c.texts.empty());
  numlabel(-17, 0.5, 0.5, 0.0, map.data(), w, h);
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, "-17");
  EXPECT_EQ(c.texts[0].anchor, 1);
  EXPECT_DOUBLE_EQ(c.texts[0].x, 0.5025);
  numlabel(18, 0.5, 0.5, 0.0, map.data(), w, h);  // the same place: refused
  EXPECT_EQ(c.texts.size(), 1u);
  // A label the registry refuses is not drawn, and its cells stay taken.
  c.pickroom = 0;
  numlabel(19, 0.2, 0.2, 0.0, map.data(), w, h);
  EXPECT_EQ(c.texts.size(), 1u);
  c.pickroom = 10;
  numlabel(20, 0.2, 0.2, 0.0, map.data(), w, h);
  EXPECT_EQ(c.texts.size(), 1u);
  numlabelc(21, 0.7, 0.7, 0.0, map.data(), 0.02, w, h);
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_NEAR(c.texts[1].x, 0.7 - 0.5 * w * 2 / 512.0, 1e-12);
  EXPECT_NEAR(c.texts[1].y, 0.7 - 0.006, 1e-12);
  EXPECT_EQ(c.picks.size(), 1u);  // the centred label is not registered
  EXPECT_EQ(intwidth(-17), 3);
  EXPECT_EQ(intwidth(1234567890), 10);
  EXPECT_EQ(edgesame(1, 2, 1, 4), 1);
  EXPECT_EQ(edgesame(1, 2, 3, 4), 0);
  EXPECT_EQ(edgesame(1, 2, 2, 1), 1);
}

TEST(Annotations, IndexNumbersAndTheTriad) {
  hxtest::Session s;
  EXPECT_EQ(idxtext3(7), "7");
  EXPECT_EQ(idxtext3(42), "42");
  EXPECT_EQ(idxtext3(999), "999");
  EXPECT_EQ(idxtext3(1000), "***");
  hxtest::Canvas c;
  Compframe f;
  f.left = 0.0;
  f.right = 400.0;
  f.bottom = 0.0;
  f.top = 400.0;
  f.unit = 2.0;
  f.xs = 400.0;
  f.ys = 400.0;
  setcompframe(f);
  hxtest::setpartlists({1}, {1, 2, 3}, {1, 2});
  drwijklabels();
  // One index in i: its letter alone; two in k: the letter and "2".
  std::vector<std::string> t;
  for (const auto& d : c.texts) t.push_back(d.text);
  EXPECT_EQ(std::count(t.begin(), t.end(), "I"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "J"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "K"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "2"), 2);
  // Viewport 2 is the area of the index-space picture at the end.
  EXPECT_DOUBLE_EQ(vptab.vp[1].x0, 2.0);
  EXPECT_DOUBLE_EQ(vptab.vp[1].w, 400.0 - 4.0 - 30.0);
  // The triad never leaves the lower right corner, whatever the view.
  vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
  (void)vpselect(1);
  Viewstate v = viewstate;
  rotview(v.rot, 1, 37.0);
  rotview(v.rot, 2, -112.0);
  graphics::viewstate = v;
  c.segs.clear();
  drwtriad("X", "Y", "Z");
  ASSERT_EQ(c.segs.size(), 3u);
  EXPECT_EQ(c.segs[0].pen, 4);
  for (const auto& g : c.segs) {
    EXPECT_LE(std::max(g.x1, g.x2), 0.998 - 0.01 + 1e-12);
    EXPECT_GE(std::min(g.y1, g.y2), 0.002 + 0.02 - 1e-12);
  }
}

TEST(Annotations, ArrowsAndTheSceneBox) {
  hxtest::Session s;
  hxtest::Canvas c;
  Viewstate v = viewstate;
  v.angle = 0.0;
  v.scale = 1.0;
  viewrefresh(v);
  graphics::viewstate = v;
  drawarrow(0.1, 0.1, 0.0, 0.1, 0.1, 0.0, 1.0, 1.0);  // no length: nothing
  EXPECT_TRUE(c.segs.empty());
  drawarrow(0.1, 0.1, 0.0, 0.1, 0.1, 0.3, 1.0, 2.0);  // straight at the viewer
  ASSERT_EQ(c.segs.size(), 3u);
  EXPECT_NEAR(std::fabs(c.segs[1].x2 - c.segs[1].x1), 0.01, 1e-12);
  EXPECT_NEAR(c.segs[1].y2, c.segs[1].y1, 1e-12);
  c.segs.clear();
  // No ticks: the twelve edges and the four extent lines of 23 characters.
  graphics::viewstate.axis.total = 0;
  for (int k = 1; k <= 8; ++k) {
    graphics::viewstate.axis.x[k] = 0.2 + 0.5 * ((k - 1) / 4) + 0.05 * (k % 2);
    graphics::viewstate.axis.y[k] = 0.2 + 0.1 * (k % 4);
    graphics::viewstate.axis.z[k] = 0.01 * k;
  }
  drwaxisticks();
  EXPECT_EQ(c.segs.size(), 12u);
  ASSERT_EQ(c.texts.size(), 4u);
  for (const auto& t : c.texts) EXPECT_EQ(t.text.size(), 23u) << t.text;
  EXPECT_EQ(c.texts[3].text.substr(0, 16), "reference scale ");
}

}  // namespace
