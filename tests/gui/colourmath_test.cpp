// The arithmetic of the colour strategy without a server: the walk of the
// strategy table over visual descriptions, cube levels, clamps, nearest
// pixels by class, and the read-write fills around kept cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "gui/x11/colourmath.h"

namespace {

using namespace hx;

Visdesc vis(int cls, int depth, unsigned long r, unsigned long g, unsigned long b, int cmap, int bits) {
  Visdesc v;
  v.cls = cls;
  v.depth = depth;
  v.masks[0] = r;
  v.masks[1] = g;
  v.masks[2] = b;
  v.cmapsize = cmap;
  v.bitsrgb = bits;
  return v;
}

TEST(Colourmath, StrategyTableWalk) {
  const Visdesc tc24 = vis(vtruecolor, 24, 0xff0000, 0xff00, 0xff, 256, 8);
  const Visdesc dc24 = vis(vdirectcolor, 24, 0xff0000, 0xff00, 0xff, 256, 8);
  const Visdesc pc8 = vis(vpseudocolor, 8, 0, 0, 0, 256, 8);
  const Visdesc sc24 = vis(vstaticcolor, 24, 0, 0, 0, 256, 8);
  // A 24-bit TrueColor default visual without deeper ones: itself.
  EXPECT_EQ(strategychoose({tc24, dc24}, -1, 0), 0);
  // A requested class that the server lacks: no strategy.
  EXPECT_EQ(strategychoose({tc24, dc24}, vpseudocolor, 0), -1);
  EXPECT_EQ(strategychoose({tc24, pc8}, vpseudocolor, 0), 1);
  // StaticColor needs masks; without them the walk goes on to DirectColor.
  EXPECT_EQ(strategychoose({sc24, dc24}, -1, -1), 1);
  // Among matches: the larger colormap with at least the same bits.
  const Visdesc a = vis(vtruecolor, 24, 0xff0000, 0xff00, 0xff, 64, 8);
  const Visdesc b = vis(vtruecolor, 24, 0xff0000, 0xff00, 0xff, 256, 8);
  EXPECT_EQ(strategychoose({a, b}, -1, -1), 1);
  EXPECT_EQ(strategychoose({pc8}, -1, 0), 0);
  // A 32-bit visual with an alpha channel (a compositing server's) is not
  // taken: the 24-bit default stays.
  const Visdesc argb = vis(vtruecolor, 32, 0xff0000, 0xff00, 0xff, 256, 8);
  EXPECT_TRUE(alphavisual(argb));
  EXPECT_EQ(strategychoose({tc24, argb}, -1, 0), 0);
  const Visdesc tc16 = vis(vtruecolor, 16, 0xf800, 0x7e0, 0x1f, 64, 6);
  EXPECT_EQ(strategychoose({tc16, argb}, -1, 0), 0);
}

TEST(Colourmath, LevelsClampsAndNearestPixels) {
  int l[3];
  cubelevels(216, l);
  EXPECT_EQ(l[0], 6);
  EXPECT_EQ(l[1], 6);
  EXPECT_EQ(l[2], 6);
  cubelevels(200, l);
  EXPECT_EQ(l[0], 6);
  EXPECT_EQ(l[1], 6);
  EXPECT_EQ(l[2], 5);
  EXPECT_DOUBLE_EQ(gammaclamp(0.2), 0.5);
  EXPECT_DOUBLE_EQ(gammaclamp(25.0), 10.0);
  EXPECT_EQ(reserveclamp(-5), 0);
  EXPECT_EQ(reserveclamp(200), 130);
  Colourctx t;
  t.valid = true;
  t.cls = vtruecolor;
  t.masks[0] = 0xff0000;
  t.masks[1] = 0xff00;
  t.masks[2] = 0xff;
  directsetup(t);
  EXPECT_EQ(cnearest(t, 65535, 65535, 65535), 0xffffffUL);
  EXPECT_EQ(cnearest(t, 0, 65535, 0), 0x00ff00UL);
  Colourctx s = t;
  s.masks[0] = 0xf800;
  s.masks[1] = 0x7e0;
  s.masks[2] = 0x1f;
  directsetup(s);
  EXPECT_EQ(s.levels[1], 64);
  EXPECT_EQ(cnearest(s, 65535, 0, 0), 0xf800UL);
  Colourctx none;
  EXPECT_EQ(cnearest(none, 1, 2, 3), 0xffffffffUL);
  EXPECT_EQ(rampvalue(0, 6, 1.0), 0);
  EXPECT_EQ(rampvalue(5, 6, 1.0), 65535);
  EXPECT_EQ(rampvalue(1, 1, 1.0), 0);  // one level has no ramp
}

TEST(Colourmath, ReadWriteFillsKeepTheOtherProgramsCells) {
  // Black and white kept at cells 0 and 1 (cube corners), a grey at 2.
  std::vector<Keptcell> kept = {{0, 0, 0, 0}, {1, 65535, 65535, 65535}, {2, 54227, 54227, 54227}};
  std::vector<Keptcell> defaults;
  for (unsigned long p = 0; p < 256; ++p)
    defaults.push_back({p, static_cast<unsigned short>(p * 100), 0, 0});
  Colourctx c;
  c.cls = vpseudocolor;
  c.valid = true;
  std::vector<Cellstore> out;
  ASSERT_TRUE(pseudofill(c, 256, 256, kept, defaults, 40, out));
  // Reserve max(3 - 2 corners, 40) = 40: 216 usable cells, a 6 x 6 x 6 cube.
  EXPECT_EQ(c.levels[0], 6);
  EXPECT_EQ(c.pixtab.size(), 216u);
  EXPECT_EQ(c.pixtab[0], 0u);    // black's corner takes the kept cell
  EXPECT_EQ(c.pixtab[215], 1u);  // and white's
  std::set<unsigned long> cells(c.pixtab.begin(), c.pixtab.end());
  EXPECT_EQ(cells.size(), 216u);
  EXPECT_EQ(cells.count(2), 0u);  // the kept grey is no cube cell
  EXPECT_EQ(cnearest(c, 65535, 65535, 65535), 1u);
  // Too few cells for a cube of 8: no strategy.
  Colourctx small;
  small.cls = vpseudocolor;
  out.clear();
  EXPECT_FALSE(pseudofill(small, 16, 16, {}, defaults, 10, out));
  Colourctx g;
  g.cls = vgrayscale;
  out.clear();
  EXPECT_FALSE(greyfill(g, 40, 40, {}, defaults, 39, out));  // one grey level
  out.clear();
  ASSERT_TRUE(greyfill(g, 64, 64, kept, defaults, 40, out));
  EXPECT_EQ(g.levels[0], 24);
}

}  // namespace
