// The flow-solver boundary faces of the merge phase's "display" picture:
// the headings (before the faces or at the first one), the diagonals of
// visible faces only (a corner outside, beyond the cut or hidden drops the
// face; the CFX regions test the cut and the box only), the degenerate
// count of an armed setting 47 in the warning's columns, and the part test
// of a node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "graphics/hiddenline/hlbound.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/meshfixture.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hlboundtest {

using namespace hx;

struct Bound : ::testing::Test {
  hxtest::Meshfixture mf;
  hxtest::Tempdir dir{"hlbound"};
  hxtest::Canvas c;
  hl::Visraster r{512, 512};
  Labelgrid grid;
  Mrgctx m;
  hl::Itemctx x;
  Bound() {
    // Square A (nodes 1-4) in the middle, square B (5-8) reaching past the
    // right side of the window.
    hxtest::mergedscene({{0, 0, 0, 1, 0.2, 0.2, 0.5},
                         {0, 0, 0, 2, 0.4, 0.2, 0.5},
                         {0, 0, 0, 3, 0.4, 0.4, 0.5},
                         {0, 0, 0, 4, 0.2, 0.4, 0.5},
                         {0, 0, 0, 5, 0.8, 0.6, 0.5},
                         {0, 0, 0, 6, 1.1, 0.6, 0.5},
                         {0, 0, 0, 7, 1.1, 0.8, 0.5},
                         {0, 0, 0, 8, 0.8, 0.8, 0.5}});
    m = mrgctx();
    x.r = &r, x.grid = &grid, x.c = &m;
    x.zscale = 1000.0;
    x.title = true;
  }
  void face(hxint a, hxint b, hxint cc, hxint d, hxint code, hxint w6, hxint w7) {
    hxint rec[17] = {};
    rec[0] = a, rec[1] = b, rec[2] = cc, rec[3] = d, rec[4] = code, rec[5] = w6, rec[6] = w7;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  std::string run(void (*f)(const hl::Itemctx&, hxint), hxint sel) {
    c.segs.clear();
    c.texts.clear();
    (void)hxtest::runterminal(dir.path("in"), dir.path("out"), [&] { f(x, sel); });
    return hxtest::readfile(dir.path("out"));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& q : c.texts) t.push_back(q.text);
    return t;
  }
};

TEST_F(Bound, FluentZonesVisibleFacesAndTheDegenerateCount) {
  hxtest::writefile(dir.path("in"), "");
  face(1, 2, 3, 4, -34, 0, 5);
  face(1, 2, 1, 4, -34, 0, 5);  // opposite corners merged: degenerate
  face(1, 2, 3, 3, -34, 0, 5);  // one edge collapsed: not counted
  face(5, 6, 7, 8, -34, 0, 5);  // a corner outside: dropped, but counted
  face(5, 6, 5, 8, -34, 0, 5);  // degenerate and outside
  face(1, 2, 3, 4, -34, 0, 6);  // another zone
  parmset(parm::mergeadded, 1);
  std::string out = run(hl::dspfluentbc, 5);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display Fluent Boundary Condition Zone number      5"});
  EXPECT_EQ(out, " warning -    2 degenerate shell elements in Fluent Boundary Condition\n");
  // The diagonals of square A, and pieces of the two collapsed faces' ones
  // inside it; nothing right of x = 0.5.
  ASSERT_FALSE(c.segs.empty());
  for (const auto& s : c.segs) EXPECT_LT(std::max(s.x1, s.x2), 0.5);
  for (const auto& s : c.segs) EXPECT_EQ(s.pen, itemcolor(3));
  // Setting 47 not armed: no count, no warning.
  parmset(parm::mergeadded, 0);
  out = run(hl::dspfluentbc, 5);
  EXPECT_EQ(out, "");
  // A hidden corner (the raster more than 1 above its depth) drops the face.
  const std::size_t drawn = c.segs.size();
  hl::rasterfillrect(r, 600, 200, 208, 305, 310);  // over node 3 at (0.4, 0.4)
  run(hl::dspfluentbc, 5);
  EXPECT_LT(c.segs.size(), drawn);
}

// CFX regions keep a face with a corner outside the window while its box
// reaches into the raster; the STAR-CD and Kiva headings come at the first
// face, none without one; a Kiva type outside the table has no heading and
// no warning, its faces marked.
TEST_F(Bound, CfxStarcdAndKivaMembers) {
  hxtest::writefile(dir.path("in"), "");
  face(5, 6, 7, 8, -38, 2, 0);
  face(1, 2, 3, 4, -36, 4, 9);
  face(1, 2, 1, 4, -37, 20, 0);
  face(1, 2, 3, 4, -37, 20, 0);
  parmset(parm::mergeadded, 1);
  run(hl::dspcfxbc, 2);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display CFX Boundary Region"});
  EXPECT_FALSE(c.segs.empty());
  run(hl::dspstarbc, 9);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display STARCD Boundary Condition Region Id      9, WALL"});
  run(hl::dspstarbc, 8);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(c.segs.empty());
  const std::string out = run(hl::dspkivabc, 20);
  EXPECT_TRUE(texts().empty());
  EXPECT_FALSE(c.segs.empty());
  EXPECT_EQ(out, "");
  EXPECT_EQ(hl::boundheading(93, 15), "Hexmaker display Kiva boundary derrierre periodic");
  EXPECT_EQ(hl::boundheading(91, 1234567), "Hexmaker display Fluent Boundary Condition Zone number ******");
}

// The inlets' and outlets' headings are written with no face at all.
TEST_F(Bound, InletsAndOutletsHeadingsFirst) {
  hxtest::writefile(dir.path("in"), "");
  run(hl::dspinoutlets, 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display outlets"});
  run(hl::dspinoutlets, 2);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display inlets"});
  x.title = false;
  run(hl::dspinoutlets, 2);
  EXPECT_TRUE(texts().empty());
}

TEST_F(Bound, NodepartshownTakesTheFirstPartHoldingTheNode) {
  parmset(parm::nparts, 2);
  waensure(wa::parttab44, 88);
  setpartint(1, Partint::firstnode, 3), setpartint(1, Partint::lastnode, 6), setpartint(1, Partint::display, 0);
  setpartint(2, Partint::firstnode, 5), setpartint(2, Partint::lastnode, 9), setpartint(2, Partint::display, 1);
  EXPECT_EQ(nodepartshown(2), 0);
  EXPECT_EQ(nodepartshown(5), 0);
  EXPECT_EQ(nodepartshown(7), 1);
  EXPECT_EQ(nodepartshown(10), 0);
}

}  // namespace hlboundtest
