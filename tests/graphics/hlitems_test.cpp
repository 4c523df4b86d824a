// The machinery the display pictures' item routines share: the heading of
// one item and the one "Hexmaker Multiple Labels" of several, labels
// registered before they are drawn (refused: not drawn, cells kept), room
// by the raster test, a node's visibility against the raster, the node
// number through the merged node map and the degenerate count that only an
// armed setting 47 makes.
#include <gtest/gtest.h>

#include <numbers>

#include <string>
#include <vector>

#include "core/settings.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/mrgctx.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hlitemstest {

using namespace hx;

struct Items : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{512, 512};
  Labelgrid grid;
  hl::Itemctx x;
  Items() {
    x.r = &r;
    x.grid = &grid;
  }
};

TEST_F(Items, OneItemWritesItsHeadingSeveralWriteOneSharedHeading) {
  EXPECT_TRUE(hl::itemtitles(true, 1));
  EXPECT_FALSE(hl::itemtitles(true, 2));
  EXPECT_FALSE(hl::itemtitles(false, 1));
  x.title = hl::itemtitles(true, 1);
  const hl::Itemframe f(x);
  f.heading("Hexmaker display of node numbers");
  x.title = hl::itemtitles(true, 3);
  const hl::Itemframe g(x);
  g.heading("Hexmaker display of node numbers");
  hl::multipleheading(true, 1);
  hl::multipleheading(false, 3);
  hl::multipleheading(true, 3);
  ASSERT_EQ(c.texts.size(), 2U);
  EXPECT_EQ(c.texts[0].text, "Hexmaker display of node numbers");
  EXPECT_EQ(c.texts[1].text, "Hexmaker Multiple Labels");
  for (const auto& t : c.texts) {
    EXPECT_DOUBLE_EQ(t.x, 0.01);
    EXPECT_DOUBLE_EQ(t.y, 1.0 - 2.0 * 0.02);
    EXPECT_EQ(t.pen, 1);
    EXPECT_EQ(t.anchor, 0);
  }
}

// A label the registry refuses is not drawn and keeps its cells; one over
// a reserved raster area is refused by the raster test only.
TEST_F(Items, LabelsAreRegisteredBeforeTheyAreDrawn) {
  hl::Itemframe f(x);
  c.pickroom = 1;
  EXPECT_TRUE(f.place(0.2, 0.5, "17", 11));
  EXPECT_FALSE(f.place(0.6, 0.5, "18", 11));
  EXPECT_FALSE(f.place(0.6, 0.5, "19", 11));  // its cells were kept
  ASSERT_EQ(c.texts.size(), 1U);
  EXPECT_EQ(c.texts[0].text, "17");
  EXPECT_EQ(c.picks, std::vector<std::string>{"17"});
  c.pickroom = 10;
  hl::rasterfillrect(r, hl::depthreserved, 0, 511, 0, 100);
  EXPECT_FALSE(f.placez(0.3, 0.9, "20", 11));
  EXPECT_TRUE(f.place(0.3, 0.9, "21", 11));
  EXPECT_TRUE(f.placez(0.3, 0.3, "22", 11));
  ASSERT_EQ(c.texts.size(), 3U);
  EXPECT_EQ(c.texts[2].text, "22");
  // A new routine's frame starts an empty grid.
  const hl::Itemframe g(x);
  EXPECT_TRUE(g.place(0.6, 0.5, "23", 11));
}

// Node 1 in front at the cell's depth, node 2 behind it at the same cell,
// node 3 beyond the depth limit, node 4 outside the window; node 5 merged
// into node 1 shows number 1.
TEST_F(Items, NodesAgainstTheRasterAndThroughTheNodeMap) {
  hxtest::mergedscene({{0, 0, 0, 1, 0.5, 0.5, 300.0},
                       {0, 0, 0, 2, 0.5, 0.5, 100.0},
                       {0, 0, 0, 3, 0.2, 0.2, 900.0},
                       {0, 0, 0, 4, 1.5, 0.5, 300.0},
                       {0, 0, 0, 1, 0.5, 0.5, 300.0}});
  const Mrgctx m = mrgctx();
  x.c = &m;
  r.setlimit(800);
  r.depth[static_cast<std::size_t>(r.cell(256, 256))] = 300;
  const hl::Nodeat a = hl::nodeat(x, 1), b = hl::nodeat(x, 2), d = hl::nodeat(x, 3), e = hl::nodeat(x, 4);
  EXPECT_EQ(a.col, 256);
  EXPECT_EQ(a.row, 256);
  EXPECT_TRUE(a.seen());
  EXPECT_TRUE(a.uncovered());
  EXPECT_FALSE(b.seen());
  EXPECT_FALSE(b.uncovered());
  EXPECT_EQ(d.code, -1);
  EXPECT_FALSE(d.uncovered());
  EXPECT_FALSE(e.inside);
  EXPECT_FALSE(hl::nodeat(x, 6).inside);
  EXPECT_EQ(hl::shownnode(x, 5), 1);
  EXPECT_EQ(hl::shownnode(x, 4), 4);
  EXPECT_EQ(hl::shownnode(x, 0), 0);
  EXPECT_EQ(hl::shownnode(x, 99), 0);
}

// A face whose diagonal repeats a node counts only while setting 47 is
// armed.
TEST_F(Items, DegenerateFacesCountOnlyWhileTheSettingIsArmed) {
  hxtest::mergedscene({{0, 0, 0, 1, 0.1, 0.1, 1.0},
                       {0, 0, 0, 2, 0.2, 0.1, 1.0},
                       {0, 0, 0, 3, 0.2, 0.2, 1.0},
                       {0, 0, 0, 4, 0.1, 0.2, 1.0}});
  const Mrgctx m = mrgctx();
  const hxint bad[4] = {1, 2, 1, 3}, good[4] = {1, 2, 3, 4};  // bad: a diagonal of one node
  parmset(parm::mergeadded, 0);
  hl::Degencount off;
  off.face(m, bad);
  EXPECT_EQ(off.count, 0);
  parmset(parm::mergeadded, 1);
  hl::Degencount on;
  on.face(m, bad);
  on.face(m, good);
  on.face(m, bad);
  EXPECT_EQ(on.count, 2);
  s.run("", [&] {
    off.warn(" degenerate shell elements in x");
    on.warn(" degenerate shell elements in x");
  });
  EXPECT_EQ(s.out, " warning -    2 degenerate shell elements in x\n");
  // A face of a part not shown is not counted.
  setpartint(1, Partint::display, 0);
  hl::Degencount hidden;
  hidden.face(m, bad);
  EXPECT_EQ(hidden.count, 0);
  setpartint(1, Partint::display, 1);
}

TEST(Itemctx, TheConeAngleGivesTheHeadOnCosine) {
  hl::Itemctx x;
  EXPECT_DOUBLE_EQ(x.conecos(), 0.9848);
  // The cone angle arrives in radians, as the "angle" option stores it.
  x.coneangle = std::numbers::pi / 3.0;
  EXPECT_NEAR(x.conecos(), 0.5, 1e-12);
  x.coneangle = 80.0 * std::numbers::pi / 180.0;
  EXPECT_NEAR(x.conecos(), 0.173648, 1e-6);
  const std::int64_t w[2] = {7, 9};
  const hl::Item it{3, w, 2};
  EXPECT_EQ(it.word(1), 7);
  EXPECT_EQ(it.word(2), 9);
  EXPECT_EQ(it.word(3), 0);
  EXPECT_EQ(it.word(0), 0);
}

}  // namespace hlitemstest
