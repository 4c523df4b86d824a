// The highlight of the index selection: the classes of scripted selections
// (absorbed intervals, the completion of empty directions, surfaces,
// volumes next to present and deleted cells, lines, points), and the
// driver over the wire frames of both windows on a recording canvas (an
// unchanged selection draws nothing again, the hover highlight drawn,
// moved and removed around the region highlight, windows that are not
// shown or hold another kind of picture, the tick lengths of the points).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hilitehl.h"
#include "graphics/view/partwalk.h"
#include "graphics/wireframe/hilite.h"
#include "graphics/wireframe/hilitewire.h"
#include "graphics/wireframe/partwire.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "part/idxsel.h"
#include "part/partidx.h"
#include "partphase/commands/idxedit.h"
#include "tests/graphics/canvas.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A block part of n reduced indices a direction at full indices 1, 3, 5, ...
// (so that every reduced face has inner lines), of every cell or of those
// the test keeps, every face shown, with its
// projected full nodes and reduced nodes in the work space and room for the
// class arrays.
struct Block {
  hxint n;
  hxint full;
  explicit Block(hxint reduced, bool (*cell)(hxint, hxint, hxint) = nullptr)
      : n(reduced), full(2 * reduced - 1) {
    std::vector<hxint> l;
    for (hxint r = 1; r <= n; ++r) l.push_back(2 * r - 1);
    hxtest::setpartlists(l, l, l);
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    for (hxint w = 1; w <= walen(wa::delflags); ++w) wasetint(wa::delflags, w, 0);
    // One index block a reduced cell.
    for (hxint k = 1; k < n; ++k)
      for (hxint j = 1; j < n; ++j)
        for (hxint i = 1; i < n; ++i)
          if (cell == nullptr || cell(i, j, k)) hxtest::recordbox(2, 8, {i, j, k, i + 1, j + 1, k + 1});
    bfbuild(0);
    regionedgemaps();
    const hxint np = partnprime();
    for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensure(a, 2 * np);
    for (hxint c = 1; c <= full; ++c)
      for (hxint b = 1; b <= full; ++b)
        for (hxint a = 1; a <= full; ++a) {
          const hxint q = a + full * ((b - 1) + full * (c - 1));
          wasetreal(wa::xcoord, np + q, 0.1 + 0.05 * static_cast<double>(a) + 0.007 * static_cast<double>(c));
          wasetreal(wa::ycoord, np + q, 0.1 + 0.05 * static_cast<double>(b) + 0.011 * static_cast<double>(c));
          wasetreal(wa::zcoord, np + q, 0.0);
        }
    const hxint r = n * n * n;
    waensure(wa::piccoord, 2 * r);
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          const hxint q = hilitepos(i, j, k) + 1;
          wasetreal(wa::piccoord, q, 0.1 + 0.2 * static_cast<double>(j) + 0.03 * static_cast<double>(k));
          wasetreal(wa::piccoord, r + q, 0.1 + 0.2 * static_cast<double>(i) + 0.05 * static_cast<double>(k));
        }
    waensure(wa::drawhilite, 14 * r);
    for (hxint w = 1; w <= 14 * r; ++w) wasetint(wa::drawhilite, w, 0);
    redrawpartmesh(full * full * full);
    redrawpartdrawn(true, true);
    setnodestep(1);
  }
  static Hiliteclasses classes() {
    Hiliteclasses c;
    EXPECT_TRUE(hiliteclasses(c));
    return c;
  }
};

void select(std::initializer_list<std::pair<int, hxint>> marks, std::initializer_list<std::pair<int, hxint>> spans) {
  clearidxsel();
  std::int64_t w[idxselwords] = {};
  for (const auto& [d, m] : marks) w[idxselnode(d, static_cast<int>(m))] = 1;
  for (const auto& [d, s] : spans) w[idxselspan(d, static_cast<int>(s))] = 1;
  setidxsel(w);
}

// The classes of buffer 1 after a snapshot of the selection.
Hiliteclasses classify() {
  const Hiliteclasses c = Block::classes();
  selsnap(1);
  selclass(1, c);
  return c;
}

hxint facecls(const Hiliteclasses& c, int d, hxint i, hxint j, hxint k) { return c.face(1, d, hilitepos(i, j, k)); }
hxint edgecls(const Hiliteclasses& c, int d, hxint i, hxint j, hxint k) { return c.edge(1, d, hilitepos(i, j, k)); }

// The classes of every face normal to d, plane by plane.
std::vector<hxint> planeclasses(const Hiliteclasses& c, int d, hxint n) {
  std::vector<hxint> v;
  for (hxint p = 1; p <= n; ++p) {
    hxint top = 0;
    for (hxint s = 1; s < n; ++s)
      for (hxint t = 1; t < n; ++t) {
        hxint r[3];
        r[d] = p;
        r[d == 0 ? 1 : 0] = s;
        r[d == 2 ? 1 : 2] = t;
        top = std::max<hxint>(top, facecls(c, d, r[0], r[1], r[2]));
      }
    v.push_back(top);
  }
  return v;
}

TEST(Hiliteclass, SelectionsGiveTheirClasses) {
  hxtest::Session s;
  Block b(4);
  {
    select({}, {});
    const Hiliteclasses c = classify();
    for (int d = 0; d < 3; ++d) EXPECT_EQ(hilitestate.anymark[d][0] + hilitestate.anyival[d][0], 0);
    EXPECT_EQ(planeclasses(c, 0, 4), (std::vector<hxint>{0, 0, 0, 0}));
    EXPECT_EQ(hilitestate.haspoints[0], 0);
  }
  {
    // A marked plane: the other directions become all intervals.
    select({{0, 3}}, {});
    const Hiliteclasses c = classify();
    EXPECT_EQ(planeclasses(c, 0, 4), (std::vector<hxint>{0, 0, 7, 0}));
    EXPECT_EQ(facecls(c, 0, 3, 1, 1), 7);
    EXPECT_EQ(facecls(c, 0, 3, 3, 3), 7);
    EXPECT_EQ(edgecls(c, 1, 3, 1, 1), 7);  // a side of the plane's faces
    EXPECT_EQ(planeclasses(c, 1, 4), (std::vector<hxint>{0, 0, 0, 0}));
  }
  {
    // A volume over i-intervals 2 and 3: the bounding planes and the one
    // inside, 6 where the cell beside the face is deleted.
    select({}, {{0, 2}, {0, 3}});
    Hiliteclasses c = classify();
    EXPECT_EQ(planeclasses(c, 0, 4), (std::vector<hxint>{0, 5, 5, 5}));
    EXPECT_EQ(facecls(c, 1, 2, 1, 1), 5);  // a j-face inside the volume
    EXPECT_EQ(facecls(c, 1, 1, 1, 1), 0);
  }
  {
    // Marks in every direction and no interval: points only.
    select({{0, 2}, {1, 2}, {2, 3}}, {});
    const Hiliteclasses c = classify();
    EXPECT_EQ(hilitestate.haspoints[0], 1);
    EXPECT_EQ(c.point(1, hilitepos(2, 2, 3)), 1);
    EXPECT_EQ(c.point(1, hilitepos(2, 2, 2)), 0);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(planeclasses(c, d, 4), (std::vector<hxint>{0, 0, 0, 0}));
  }
  {
    // A line: i and k marked, j all intervals; a mark in j too leaves it.
    select({{0, 2}, {2, 3}}, {});
    Hiliteclasses c = classify();
    EXPECT_EQ(edgecls(c, 1, 2, 1, 3), 4);
    EXPECT_EQ(edgecls(c, 1, 2, 3, 3), 4);
    EXPECT_EQ(edgecls(c, 1, 1, 1, 3), 0);
    select({{0, 2}, {2, 3}, {1, 1}}, {{1, 1}});
    c = classify();
    EXPECT_EQ(edgecls(c, 1, 2, 1, 3), 0);
  }
}

TEST(Hiliteclass, MarksAbsorbTheirIntervals) {
  hxtest::Session s;
  Block b(5);
  // i-mark 3 with i-intervals 3 and 4: both absorbed, only plane 3 shows.
  select({{0, 3}}, {{0, 3}, {0, 4}});
  const Hiliteclasses c = classify();
  EXPECT_EQ(hilitestate.ivals[0][0][3], -1);
  EXPECT_EQ(hilitestate.ivals[0][0][4], -1);
  EXPECT_EQ(planeclasses(c, 0, 5), (std::vector<hxint>{0, 0, 7, 0, 0}));
}

TEST(Hiliteclass, ADeletedCellGivesTheOtherVolumeClass) {
  hxtest::Session s;
  // The cells i = 2 and the cells (1, 2, k): cells (1, 1, k) are absent.
  Block b(3, [](hxint i, hxint j, hxint) { return i == 2 || j == 2; });
  ASSERT_FALSE(bfgetcell(1, 1, 1));
  ASSERT_TRUE(bfgetcell(1, 2, 1));
  // i-interval 1: plane 2 bounds it from above.
  select({}, {{0, 1}});
  const Hiliteclasses c = classify();
  EXPECT_EQ(facecls(c, 0, 2, 1, 1), 6);
  EXPECT_EQ(facecls(c, 0, 2, 2, 1), 5);
  // Their shared side carries the higher class.
  EXPECT_EQ(edgecls(c, 2, 2, 2, 1), 6);
}

struct Hilitedriver : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  Block b{3};
  void SetUp() override { graphics::hilitestate = Hilitestate{}; }
  std::size_t pens(hxint pen) const {
    return static_cast<std::size_t>(std::count_if(c.segs.begin(), c.segs.end(), [&](const auto& g) { return g.pen == pen; }));
  }
};

TEST_F(Hilitedriver, AChangedSelectionDrawsOnlyWhatChanged) {
  regionhilite(3, 3, 3);
  EXPECT_TRUE(c.segs.empty());
  EXPECT_EQ(hilitestate.cur, 1);
  select({{0, 2}}, {});
  regionhilite(0, 0, 0);
  EXPECT_GT(pens(7), 0u);
  EXPECT_EQ(pens(7), c.segs.size());
  EXPECT_EQ(hilitestate.cur, 2);
  EXPECT_EQ(hilitestate.shown, 1);
  // The same selection again: nothing changed class.
  c.segs.clear();
  regionhilite(0, 0, 0);
  EXPECT_TRUE(c.segs.empty());
  // Cleared: what was highlighted is drawn again in the mesh colour.
  select({}, {});
  regionhilite(0, 0, 0);
  EXPECT_GT(c.segs.size(), 0u);
  EXPECT_EQ(pens(itemcolor(1)), c.segs.size());
}

TEST_F(Hilitedriver, HoverMovesAroundTheRegionHighlight) {
  select({{0, 2}}, {});
  regionhilite(0, 0, 0);
  c.segs.clear();
  regionhilite(0, 2, 0);  // j-plane 2 crosses the highlighted i-plane 2
  const std::size_t drawn = c.segs.size();
  EXPECT_GT(drawn, 0u);
  EXPECT_EQ(pens(1), drawn);
  EXPECT_EQ(hilitestate.hoverphys[1], 2);
  EXPECT_EQ(hilitestate.hovercomp[1], 2);
  c.segs.clear();
  regionhilite(0, 3, 0);  // erases plane 2, draws plane 3
  EXPECT_EQ(pens(itemcolor(1)), drawn);
  EXPECT_GT(pens(1), 0u);
  EXPECT_EQ(hilitestate.hoverphys[1], 3);
  c.segs.clear();
  regionhilite(-1, -1, -1);
  EXPECT_EQ(pens(1), 0u);
  EXPECT_GT(pens(itemcolor(1)), 0u);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(hilitestate.hoverphys[d] + hilitestate.hovercomp[d], 0);
  c.segs.clear();
  regionhilite(-1, -1, -1);  // nothing on the screen: nothing drawn
  EXPECT_TRUE(c.segs.empty());
  regionhilite(2, 1, 0);  // the first positive argument counts
  EXPECT_EQ(hilitestate.hoverphys[0], 2);
  EXPECT_EQ(hilitestate.hoverphys[1], 0);
}

TEST_F(Hilitedriver, WindowsWithoutAWireFrameAreLeftAlone) {
  graphics::redrawstate.compkind = 6;  // a shaded computational picture
  select({{0, 2}}, {});
  regionhilite(-3, -3, -3);
  EXPECT_TRUE(c.segs.empty());
  EXPECT_EQ(hilitestate.cur, 1);  // no swap
  // The part not shown: only the computational window, and still a swap.
  graphics::redrawstate.compkind = 2;
  graphics::redrawstate.meshflag = 0;
  regionhilite(0, 0, 0);
  EXPECT_GT(c.segs.size(), 0u);
  EXPECT_EQ(hilitestate.cur, 2);
  // Code -4 leaves the computational window alone.
  c.segs.clear();
  select({{0, 3}}, {});
  regionhilite(-4, -4, -4);
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Hilitedriver, PointTicksKeepTheirShareOfTheEdge) {
  // A lattice whose reduced edges along i are 1.0 and along j 0.02 long.
  Partwire l;
  std::vector<double> x, y;
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) {
        x.push_back(static_cast<double>(i - 1) + 0.3 * static_cast<double>(k));
        y.push_back(0.02 * static_cast<double>(j - 1) + 0.3 * static_cast<double>(k));
      }
  l.wx = Realarr(x.data());
  l.wy = Realarr(y.data());
  l.edgemaps = regdrawnmaps();
  l.we = bfmaptab.regedge;
  select({{0, 1}, {1, 1}, {2, 1}}, {});
  const Hiliteclasses cl = classify();
  ASSERT_EQ(cl.point(1, hilitepos(1, 1, 1)), 1);
  pointswc(l, cl, 1);
  // A corner node: one tick along each of its three drawn edges.
  ASSERT_EQ(c.segs.size(), 3u);
  std::vector<double> lengths;
  for (const auto& g : c.segs) lengths.push_back(std::hypot(g.x2 - g.x1, g.y2 - g.y1));
  std::sort(lengths.begin(), lengths.end());
  EXPECT_NEAR(lengths[0], 0.004, 1e-12);  // 20 percent of 0.02
  EXPECT_NEAR(lengths[2], 0.025, 1e-12);  // 2.5 percent of 1.0
  EXPECT_EQ(c.width, 1);                  // the width put back
}

// The stored pieces of a hidden-line picture over Block b{3}, one piece a
// face (two for the faces, the second of another class), an edge and a
// node; each piece's x1 names its item so that what is drawn can be told.
struct Storedpieces {
  std::vector<std::int64_t> w;
  Hlpieces pc;
  std::vector<double> xs;  // x1 of piece k at k - 1
  hxint itemcount = 0;
  explicit Storedpieces(hxint n, bool faces) {
    pc.n[0] = pc.n[1] = pc.n[2] = n;
    pc.faces = faces;
    const hxint nn = n * n * n;
    w.assign(static_cast<std::size_t>(hlrangewords(pc)), 0);
    std::vector<std::int64_t> pieces;
    auto add = [&](double cls) {
      const double x = 0.001 * static_cast<double>(++itemcount);
      for (const double v : {x, 0.5, x, 0.6, cls}) pieces.push_back(std::bit_cast<std::int64_t>(v));
      xs.push_back(x);
      return static_cast<std::int64_t>(xs.size());
    };
    auto range = [&](hxint word, int count, double cls) {
      w[static_cast<std::size_t>(word)] = add(cls);
      for (int k = 1; k < count; ++k) add(3.0);
      w[static_cast<std::size_t>(word + 1)] = static_cast<std::int64_t>(xs.size());
    };
    const hxint edges = faces ? 6 * nn : 0, nodes = (faces ? 12 : 6) * nn;
    for (int d = 0; d < 3; ++d)
      for (hxint p = 0; p < nn; ++p) {
        if (faces) range(2 * nn * d + 2 * p, 2, 1.0);
        range(edges + 2 * nn * d + 2 * p, 1, 1.0);
      }
    for (hxint p = 0; p < nn; ++p) range(nodes + 2 * p, 1, 1.0);
    // The j-edge from node (1, 1, 1) has no piece.
    w[static_cast<std::size_t>(edges + 2 * nn * 1)] = 2;
    w[static_cast<std::size_t>(edges + 2 * nn * 1 + 1)] = 1;
    pc.pieces = static_cast<hxint>(xs.size());
    w.insert(w.end(), pieces.begin(), pieces.end());
    pc.w = w.data();
  }
  // The pieces of the edge along d from reduced node (i, j, k).
  std::pair<hxint, hxint> edge(int d, hxint i, hxint j, hxint k) const {
    const hxint nn = pc.nodes(), p = hilitepos(i, j, k);
    const hxint word = (pc.faces ? 6 * nn : 0) + 2 * nn * d + 2 * p;
    return {w[static_cast<std::size_t>(word)], w[static_cast<std::size_t>(word + 1)]};
  }
};

struct Hilitehidden : Hilitedriver {
  void turn() {
    graphics::hilitestate.cur = 3 - hilitestate.cur;
    graphics::hilitestate.shown = 3 - hilitestate.shown;
  }
  bool drew(double x) const {
    return std::any_of(c.segs.begin(), c.segs.end(), [&](const auto& g) { return std::abs(g.x1 - x) < 1e-9; });
  }
};

TEST_F(Hilitehidden, RegionChangesDrawTheirStoredPieces) {
  Storedpieces s(3, true);
  const Hiliteclasses cl = Block::classes();
  // Plane i = 2 marked: its faces and edges in class 7; the empty range of
  // the j-edge at (1, 1, 1) is never drawn.
  select({{0, 2}}, {});
  selsnap(hilitestate.cur);
  regiondp(s.pc);
  EXPECT_GT(pens(7), 0u);
  EXPECT_EQ(pens(1), 0u);
  turn();
  // The same selection again: nothing changes, nothing is drawn.
  c.segs.clear();
  selsnap(hilitestate.cur);
  regiondp(s.pc);
  EXPECT_TRUE(c.segs.empty());
  turn();
  // The region left: each face in the own colour of its first piece, its
  // second piece (class 3) too.
  c.segs.clear();
  select({}, {});
  selsnap(hilitestate.cur);
  regiondp(s.pc);
  EXPECT_EQ(pens(7), 0u);
  EXPECT_GT(pens(itemcolor(1)), 0u);
  EXPECT_EQ(pens(itemcolor(3)), 0u);
  // The point markers: nothing while no node is marked.
  c.segs.clear();
  pointsd(s.pc, cl, hilitestate.cur);
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Hilitehidden, TheLineCaseAndTheHover) {
  Storedpieces s(3, true);
  // i and k marked, j intervals only: the j-edges on the marked lines are
  // class 4; with a j mark as well they are 0, and the hover still leaves
  // them alone.
  select({{0, 2}, {2, 2}}, {{1, 1}});
  selsnap(1);
  EXPECT_EQ(hledgeclass(1, 1, 1, 2, 2), 4);
  EXPECT_EQ(hledgeclass(1, 1, 1, 1, 1), 0);
  select({{0, 2}, {2, 2}, {1, 3}}, {{1, 1}});
  selsnap(hilitestate.shown);
  EXPECT_EQ(hledgeclass(hilitestate.shown, 1, 1, 2, 2), 0);
  hoverdp(0, 2, 1, s.pc);
  const auto [first, last] = s.edge(1, 2, 1, 2);
  ASSERT_EQ(first, last);
  EXPECT_FALSE(drew(s.xs[static_cast<std::size_t>(first - 1)]));
  const auto [f2, l2] = s.edge(1, 2, 1, 1);  // a j-edge of the plane off the marked line
  EXPECT_TRUE(drew(s.xs[static_cast<std::size_t>(f2 - 1)]));
  EXPECT_EQ(pens(1), c.segs.size());
  // Erased: every piece in its own colour.
  c.segs.clear();
  hoverdp(0, 2, 0, s.pc);
  EXPECT_EQ(pens(itemcolor(1)), c.segs.size());
  EXPECT_FALSE(c.segs.empty());
  // The computational layout has no faces.
  Storedpieces comp(3, false);
  c.segs.clear();
  hoverdc(0, 2, 1, comp.pc);
  EXPECT_FALSE(c.segs.empty());
}

}  // namespace
