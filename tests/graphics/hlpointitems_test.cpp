// The point, link and polygon items of the merge phase's "display" picture
// against a 64 x 64 raster: free edges and faces with their hidden pieces
// left out or dashed, the MPC relations' diamonds at visible first nodes
// only, springs and dampers, point masses and spot welds by their
// visibility, the messages of empty selections, node numbers outside the
// node table skipped; the part numbers and the node sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <bit>
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hlcondfaces.h"
#include "graphics/hiddenline/hlfacecond.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/hlnodemarks.h"
#include "graphics/hiddenline/hlparticles.h"
#include "graphics/hiddenline/hlsets.h"
#include "graphics/hiddenline/hlthick.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/setviews.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hlpointitemstest {

using namespace hx;

// Nodes 1.. at window points with projected depth d: raster depth 1000 d
// (zoff 0, zscale 1000, limit 1500 for the cut 1.5).
struct Pointitems : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{64, 64};
  std::vector<hxtest::Scenenode> nodes;
  Mrgctx ctx;
  Labelgrid grid;
  hxint node(double x, double y, double d) {
    const hxint n = static_cast<hxint>(nodes.size()) + 1;
    // The model point projects onto the window point in the parallel view
    // of parallelview().
    nodes.push_back({x - 0.5, y - 0.5, d, n, x, y, d});
    return n;
  }
  hl::Itemctx view() {
    hxtest::mergedscene(nodes);
    displistclear();
    ctx = mrgctx();
    r.setlimit(1500.0);
    hl::Itemctx x;
    x.r = &r, x.grid = &grid, x.c = &ctx, x.zoff = 0.0, x.zscale = 1000.0, x.title = true;
    return x;
  }
  static void parallelview() {
    Viewstate& vs = graphics::viewstate;
    vs.angle = 0.0, vs.zoom = 1.0, vs.tx = vs.ty = vs.td = 0.0;
    for (int k = 0; k < 9; ++k) vs.m[k] = k % 4 == 0 ? 1.0 : 0.0;
  }
  // A nodal condition record of a particle: kind 70 (size value a) or 72
  // (radius a), material mat.
  static void particle(hxint n, hxint kind, double a, hxint mat) {
    const hxint rec[10] = {n, std::bit_cast<hxint>(a), mat, 0, std::bit_cast<hxint>(a), 0, kind, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
  }
  // Two parts: part 1 nodes 1 to last, part 2 nodes last + 1 to n, not
  // shown; the context made again.
  void twoparts(hxint last, hxint n) {
    parmset(parm::nparts, 2);
    waensure(wa::parttab44, 88);
    setpartint(1, Partint::lastnode, last);
    setpartint(2, Partint::firstnode, last + 1);
    setpartint(2, Partint::lastnode, n);
    setpartint(2, Partint::display, 0);
    ctx = mrgctx();
  }
  void words(hxint array, const std::vector<std::int64_t>& w) {
    waensure(array, static_cast<hxint>(w.size()));
    for (std::size_t k = 0; k < w.size(); ++k) wasetint(array, static_cast<hxint>(k) + 1, w[k]);
  }
  // The cells of columns i1..i2, rows j1..j2 filled at depth d.
  void fill(hxint d, hxint i1, hxint i2, hxint j1, hxint j2) { hl::rasterfillrect(r, d, i1, i2, j1, j2); }
  int texts(const std::string& t) const {
    return static_cast<int>(std::count_if(c.texts.begin(), c.texts.end(), [&](const auto& x) { return x.text == t; }));
  }
};

// The length along y = 0.5 that the recorded pieces cover.
double along(const hl::Recsink& o) {
  double sum = 0.0;
  for (hxint k = 0; k < o.count(); ++k)
    if (std::fabs(o.seg[4 * k + 1] - 0.5) < 0.02 && std::fabs(o.seg[4 * k + 3] - 0.5) < 0.02)
      sum += std::fabs(o.seg[4 * k + 2] - o.seg[4 * k]);
  return sum;
}

TEST_F(Pointitems, FreeEdgesShowOnlyTheirVisiblePieces) {
  const hxint a = node(0.2, 0.5, 0.5), b = node(0.8, 0.5, 0.5);
  // The pair of a node the table lacks is left out.
  words(wa::specpoly, {a, b, 99, a});
  const hl::Itemctx v = view();
  // The fill pass wrote the shells' borders: the edge's own cells.
  hl::Hlend e1 = hl::rasterend(v, hl::nodeat(v, a)), e2 = hl::rasterend(v, hl::nodeat(v, b));
  hl::SegEnd p{e1.X, e1.Y, e1.d, 0, 0}, q{e2.X, e2.Y, e2.d, 0, 0};
  const hl::Scanrec sc = hl::segsetup(p, q);
  hl::rastersegwrite(r, p.a, q.X, q.Y, q.a, sc);
  hl::Recsink open;
  hl::dspfreeedges(v, open);
  EXPECT_NEAR(along(open), 0.6, 0.05);
  EXPECT_EQ(texts("Hexmaker view shell free edges"), 1);
  // The right half behind a nearer fill: only the left piece remains.
  fill(1200, 32, 63, 0, 63);
  hl::Recsink half;
  hl::dspfreeedges(v, half);
  EXPECT_NEAR(along(half), 0.3, 0.05);
}

TEST_F(Pointitems, FreeFacesAreOutlinedWithTheirHiddenPiecesDashed) {
  const hxint a = node(0.2, 0.4, 0.5), b = node(0.8, 0.4, 0.5), cc = node(0.8, 0.6, 0.5), d = node(0.2, 0.6, 0.5);
  words(wa::specpoly, {a, b, cc, d});
  graphics::redrawstate.facelists[0] = 1;
  graphics::redrawstate.facelists[1] = 0;
  graphics::redrawstate.facelists[2] = 0;
  hl::Itemctx v = view();
  const std::int64_t w0[1] = {0};
  ASSERT_TRUE(displistadd(66, w0));
  hl::Recsink whole;
  hl::dspfreefaces(v, whole);
  EXPECT_EQ(texts("Hexmaker view brick free faces"), 1);
  // Behind a nearer fill the outline turns into dashes: more, shorter pieces.
  fill(1200, 0, 63, 0, 63);
  hl::Recsink dashed;
  hl::dspfreefaces(v, dashed);
  EXPECT_GE(whole.count(), 4);
  EXPECT_GT(dashed.count(), 4 * whole.count());
  ASSERT_TRUE(displistadd(88, w0));
  hl::dspfreefaces(v, dashed);
  EXPECT_EQ(texts("Hexmaker draw brick free faces and cracks"), 1);
  graphics::redrawstate.facelists[0] = 0;
}

TEST(Facelift, TheLiftFollowsTheSteepestPair) {
  struct Row {
    std::vector<hl::Hlend> p;
    hxint lift;
  };
  const Row rows[] = {
      {{{0, 0, 100, 0, 0}, {10, 0, 100, 0, 0}, {10, 10, 100, 0, 0}}, 25},  // flat: at least 5
      {{{0, 0, 0, 0, 0}, {3, 0, 500, 0, 0}}, 270},                          // 500 / (3 - 1) + 20
      {{{0, 0, 0, 0, 0}, {1, 1, 90, 0, 0}, {0, 1, 90, 0, 0}}, 110},         // E 1: divided by 1
  };
  for (const Row& row : rows) EXPECT_EQ(hl::facelift(row.p.data(), static_cast<int>(row.p.size())), row.lift);
}

TEST_F(Pointitems, MpcDiamondsMarkEachVisibleFirstNodeOnce) {
  const hxint a = node(0.25, 0.5, 0.5), b = node(0.4, 0.5, 0.5), cc = node(0.75, 0.5, 0.5), d = node(0.6, 0.5, 0.5);
  words(wa::specpoly, {a, b, a, d, cc, d});
  const hl::Itemctx v = view();
  // The right half lies behind a nearer fill: node cc is hidden.
  fill(1200, 40, 63, 0, 63);
  hl::Recsink out;
  c.segs.clear();
  hl::dspmpce(v, out);
  // Node a's three diamonds (radius 3, 4, 5 cells) are the pieces off the
  // line y = 0.5; none is drawn about node cc.
  int off = 0, nearc = 0;
  for (hxint k = 0; k < out.count(); ++k) {
    const double* e = out.seg.data() + 4 * k;
    if (std::fabs(e[1] - 0.5) > 1e-9 || std::fabs(e[3] - 0.5) > 1e-9) {
      ++off;
      EXPECT_LE(std::fabs(e[0] - 0.25), 5.0 / 64 + 1e-9);
      nearc += std::fabs(e[0] - 0.75) < 0.1;
    }
  }
  EXPECT_EQ(nearc, 0);
  EXPECT_GE(off, 12);
  EXPECT_LE(off, 24);
  EXPECT_EQ(texts("Hexmaker display MPCE relations"), 1);
}

TEST_F(Pointitems, SpringsOfASetLinkTheirNodesAndTheNumberedOnesAreLabelled) {
  const hxint a = node(0.3, 0.5, 0.5), b = node(0.7, 0.5, 0.5);
  // One set of one element (words 1 and 3 its nodes); one discrete spring.
  std::vector<std::int64_t> set(29, 0);
  set[7] = 1, set[8] = 0;
  words(wa::springs58, set);
  std::vector<std::int64_t> el(13, 0);
  el[0] = a, el[2] = b;
  words(wa::springs59, el);
  std::vector<std::int64_t> disc(28, 0);
  disc[0] = 1, disc[1] = a, disc[3] = 1, disc[4] = b;
  disc[14] = 1, disc[15] = a, disc[17] = 1, disc[18] = 77;  // a node the table lacks
  words(wa::springdamp, disc);
  const hl::Itemctx v = view();
  struct Row {
    hxint selector;
    const char* heading;
    int labels;
  };
  const Row rows[] = {{1, "Hexmaker display Springs/Dampers        1", 0},
                      {-1, "Hexmaker display All Springs/Dampers", 1},
                      {0, "Hexmaker display Numbered Springs/Dampers", 1}};
  for (const Row& row : rows) {
    c.texts.clear();
    hl::Recsink out;
    hl::dspsprings(v, row.selector, out);
    EXPECT_EQ(texts(row.heading), 1) << row.selector;
    EXPECT_EQ(texts("1"), row.labels) << row.selector;
    EXPECT_EQ(texts("2"), 0) << row.selector;
    EXPECT_GE(out.count(), 3) << row.selector;
  }
  s.run("", [&] {
    hl::Recsink out;
    hl::dspsprings(v, 2, out);
    hl::dspsprings(v, -2, out);
  });
  EXPECT_EQ(s.out, " warning - Springs/Dampers does not exist\n warning - Springs/Dampers does not exist\n");
}

TEST_F(Pointitems, PointMassesAreMarkedByTheirVisibility) {
  // Raster depth 500 everywhere; masses on it, in front of it, behind it.
  const hxint on = node(0.2, 0.5, 0.5), front = node(0.5, 0.5, 0.6), back = node(0.8, 0.5, 0.4);
  std::vector<std::int64_t> plain(24, 0), numbered(24, 0);
  plain[0] = on, plain[8] = front, plain[16] = back;
  numbered[0] = on, numbered[8] = front, numbered[16] = 500;
  words(wa::ptmass116, plain);
  words(wa::ptmass117, numbered);
  const hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  hl::dspmasses(v);
  // The plain mass exactly on the surface gets its square only (4 sides);
  // the numbered ones on and in front of it their cross, square and label.
  auto near = [&](double x) {
    return std::count_if(c.segs.begin(), c.segs.end(), [&](const auto& g) { return std::fabs(g.x1 - x) < 0.015; });
  };
  EXPECT_EQ(near(0.2), 4 + 6);
  EXPECT_EQ(near(0.5), 6);
  EXPECT_EQ(near(0.8), 0);
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 1);
  EXPECT_EQ(texts("3"), 0);
  EXPECT_EQ(texts("Hexmaker display Point Masses"), 1);
}

TEST_F(Pointitems, SpotWeldsTellVisibleFromHiddenNodes) {
  const hxint near = node(0.3, 0.5, 0.45), far = node(0.7, 0.5, 0.3);
  // Facial spot weld 4: two nodes; a record of weld 5.
  auto real = [](double x) { return std::bit_cast<std::int64_t>(x); };
  words(wa::spotweld, {real(near), real(4.0), 0, 0, real(far), real(4.0), 0, 0, real(near), real(5.0), 0, 0});
  // Spot weld 1's node list: far, near (links 1 and 2).
  words(wa::spotweldptr, {1, 2, 0});
  words(wa::spotweldnodes, {far, 1, 2, near, 1, -1});
  const hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);  // near is 50 units behind, far 200
  hl::dspspotfaces(v, 4);
  auto pens = [&](double x) {
    std::vector<hxint> p;
    for (const auto& g : c.segs)
      if (std::fabs(g.x1 - x) < 0.015) p.push_back(g.pen);
    return p;
  };
  EXPECT_EQ(pens(0.3), (std::vector<hxint>{1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(pens(0.7), (std::vector<hxint>{7, 7, 7, 7}));
  c.segs.clear();
  hl::dspspotnodes(v, 1);
  // The list positions, not the node numbers; hidden nodes get no square.
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 1);
  EXPECT_TRUE(pens(0.3).empty() && pens(0.7).empty());
  EXPECT_EQ(texts("Hexmaker display spot weld        1"), 1);
  s.run("", [&] {
    hl::dspspotfaces(v, 6);
    hl::dspspotnodes(v, 2);
  });
  EXPECT_EQ(s.out, " no facial spot welds found\n no spot weld nodes found\n");
}

TEST_F(Pointitems, ParticlesInFrontAreDrawnAndThenTakeTheirCell) {
  parallelview();
  // Part 1 nodes 1-4 shown, part 2 node 5 hidden; material 2 hidden.
  const hxint front = node(0.3, 0.5, 0.6), behind = node(0.5, 0.5, 0.4), hidmat = node(0.7, 0.5, 0.6);
  const hxint dem = node(0.4, 0.3, 0.6);
  const hxint hidpart = node(0.4, 0.7, 0.6);
  hl::Itemctx v = view();
  twoparts(4, 5);
  waensure(wa::matheader, 22);
  setmatint(2, Matint::display, 0);
  particle(front, 70, 0.001, 1);
  particle(behind, 70, -1.0, 1);
  particle(hidmat, 70, 0.001, 2);
  particle(dem, 72, 0.02, 1);
  particle(hidpart, 70, 0.001, 1);
  fill(500, 0, 63, 0, 63);
  hl::Recsink out;
  // Both switches of a pair must be on.
  setparticlespresent(0, 0);
  hl::dspparticles(r, v, out);
  EXPECT_EQ(out.count(), 0);
  setparticlespresent(1, 1);
  hl::dspparticles(r, v, out);
  // Arms of 0.01 (SPH size 0.001) and 0.02 (DEM radius) about the two shown
  // particles in front; the x arms lie along their rows.
  double lenfront = 0.0, lendem = 0.0;
  for (hxint k = 0; k < out.count(); ++k) {
    const double* e = out.seg.data() + 4 * k;
    EXPECT_TRUE(std::fabs(e[0] - 0.3) < 0.03 || std::fabs(e[0] - 0.4) < 0.03) << e[0];
    if (std::fabs(e[1] - 0.5) < 1e-9 && std::fabs(e[3] - 0.5) < 1e-9) lenfront += std::fabs(e[2] - e[0]);
    if (std::fabs(e[1] - 0.3) < 1e-9 && std::fabs(e[3] - 0.3) < 1e-9) lendem += std::fabs(e[2] - e[0]);
  }
  EXPECT_NEAR(lenfront, 0.02, 0.005);
  EXPECT_NEAR(lendem, 0.04, 0.005);
  // The centres now stand in the raster at their own depth.
  const hl::Nodeat pf = hl::nodeat(v, front);
  ASSERT_TRUE(pf.inside);
  EXPECT_EQ(r.at(r.cell(pf.col, pf.row)), 600);
  // Their numbers count every record of the kind, shown or not; the part
  // beyond the hidden one ends nothing here, its node is the last.
  c.texts.clear();
  hl::dspsphdem(v, "sph     ");
  EXPECT_EQ(texts("Hexmaker display of SPH element numbers"), 1);
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 0);  // behind the fill
  EXPECT_EQ(texts("3"), 0);  // hidden material
  EXPECT_EQ(texts("4"), 0);  // hidden part
  c.texts.clear();
  hl::dspsphdem(v, "dem     ");
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("Hexmaker display of Discrete Element numbers"), 1);
  setparticlespresent(0, 1);
  c.texts.clear();
  hl::dspsphdem(v, "sph     ");
  EXPECT_TRUE(c.texts.empty());
}

TEST_F(Pointitems, APartIsNumberedAtItsFirstNodeOnTheVisibleSurface) {
  // Part 1: nodes 1 (hidden) and 2; part 2 (not shown): node 3.
  const hxint a = node(0.3, 0.5, 0.4), b = node(0.5, 0.5, 0.5), d = node(0.7, 0.5, 0.5);
  (void)a, (void)b, (void)d;
  hl::Itemctx v = view();
  twoparts(2, 3);
  fill(500, 0, 63, 0, 63);
  hl::dsppartnums(v);
  ASSERT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 0);
  EXPECT_EQ(texts("Hexmaker display parts"), 1);
  for (const auto& t : c.texts)
    if (t.text == "1") {
      EXPECT_NEAR(t.x, 0.5, 1e-9);
    }
  EXPECT_EQ(c.picks, std::vector<std::string>{"1"});
}

// The set "ring" of the nodes given, through the pictures' look-up.
std::vector<hxint>& ringnodes() {
  static std::vector<hxint> n;
  return n;
}
void ringset(const std::vector<hxint>& nodes) {
  ringnodes() = nodes;
  Setviews sv = setviews();
  sv.nsetmembers = [](std::string_view name) {
    return name == "ring    " ? ringnodes() : std::vector<hxint>{};
  };
  setsetviews(sv);
}
// "ring" packed as unpacktext reads it (the name's first word), blanks.
std::int64_t blankword() { return 0x2020202020202020; }
std::int64_t ringword() {
  std::int64_t w = blankword() & ~std::int64_t{0xffffffff};
  return w | 'r' | 'i' << 8 | 'n' << 16 | 'g' << 24;
}

TEST_F(Pointitems, NodeSetMembersNotHiddenGetCrossAndNumber) {
  const hxint a = node(0.3, 0.5, 0.5), b = node(0.5, 0.5, 0.4), d = node(0.7, 0.5, 0.6);
  ringset({a, b, 99, d});
  const hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  hl::dspnodeset(v, ringword(), blankword());
  EXPECT_EQ(texts("Hexmaker Display Node Set ring    "), 1);
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 0);  // hidden
  EXPECT_EQ(texts("3"), 1);
  EXPECT_EQ(c.segs.size(), 4u);
  // A name no set has: the heading only.
  c.texts.clear();
  c.segs.clear();
  hl::dspnodeset(v, blankword(), blankword());
  EXPECT_EQ(c.texts.size(), 1u);
  EXPECT_TRUE(c.segs.empty());
  ringset({});
}

TEST_F(Pointitems, AnOrderedNodeSetIsAChainWithTwoColouredLabels) {
  const hxint a = node(0.2, 0.5, 0.5), b = node(0.5, 0.5, 0.5), d = node(0.8, 0.5, 0.5);
  ringset({a, b, d});
  const hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  // The middle member behind a nearer surface.
  fill(900, 28, 36, 28, 36);
  hl::Recsink out;
  hl::dsponodeset(v, ringword(), blankword(), out);
  EXPECT_EQ(c.picks, (std::vector<std::string>{"1.1", "3.3"}));
  std::vector<std::pair<std::string, hxint>> t;
  for (const auto& x : c.texts) t.emplace_back(x.text, x.pen);
  EXPECT_EQ(t, (std::vector<std::pair<std::string, hxint>>{{"Hexmaker Display an Ordered Node Set ring    ", 1},
                                                             {"1", 1}, {" .1", 2}, {"3", 1}, {" .3", 2}}));
  // Solid where seen, dashed about the hidden middle: more pieces than two.
  EXPECT_GT(out.count(), 2);
  ringset({});
}

}  // namespace hlpointitemstest

namespace hlpointitemstest {

// The index line of grid g: first and last i, j, k in columns of 10 after
// the first 10.
void gridline(hxint g, hxint ni, hxint nj, hxint nk) {
  char text[81];
  std::snprintf(text, sizeof text, "%-10s%10d%10d%10d%10d%10d%10d%-10s", "grid", 1, static_cast<int>(ni), 1,
                static_cast<int>(nj), 1, static_cast<int>(nk), "");
  commentput(1, g, text);
}

TEST_F(Pointitems, GluingsMarkTheNodesOfTheirGridsRegions) {
  // Grid 1: 2 x 1 x 1 nodes (1, 2); grid 2: 2 x 2 x 1 (3 to 6).
  for (int k = 0; k < 6; ++k) node(0.2 + 0.1 * k, 0.5, 0.5);
  gridline(1, 2, 1, 1);
  gridline(2, 2, 2, 1);
  // Gluing 1: grid 2's row j = 2 to grid 1; gluing 2: grid 1 to grid 3,
  // which has no index line.
  std::vector<std::int64_t> g(34, 0);
  const std::int64_t one[7] = {1, 2, 1, 2, 2, 1, 2}, two[7] = {1, 1, 1, 2, 1, 1, 1};
  for (int k = 0; k < 7; ++k) g[k] = one[k], g[17 + k] = two[k];
  g[13] = 1, g[17 + 13] = 3;
  words(wa::cfxglue, g);
  const hl::Itemctx v = view();
  auto marked = [&](double x) {
    return std::count_if(c.segs.begin(), c.segs.end(), [&](const auto& s) { return std::fabs(s.x1 - x) < 0.01; });
  };
  // Grid 2, all its gluings: nodes 5 and 6, octagons.
  hl::drwgluings(v, 2, 0, 2);
  EXPECT_EQ(marked(0.6), 8);
  EXPECT_EQ(marked(0.7), 8);
  EXPECT_EQ(c.segs.size(), 16u);
  EXPECT_EQ(texts("Hexmaker display gluing between grids    2 and    0"), 1);
  // Grid 1's second gluing (its own region): hexagons at nodes 1 and 2 in
  // the draw picture; every gluing: four octagons; no gluing of grid 4.
  struct Row {
    hxint w1, w2, mode;
    std::size_t segs;
  };
  const Row rows[] = {{1, 2, 0, 12}, {0, 0, 2, 32}, {4, 0, 2, 0}};
  std::string warned;
  for (const Row& row : rows) {
    c.segs.clear();
    s.run("", [&] { hl::drwgluings(v, row.w1, row.w2, row.mode); });
    EXPECT_EQ(c.segs.size(), row.segs) << row.w1 << " " << row.w2;
    warned += s.out;
  }
  EXPECT_EQ(warned, " warning - no gluings found\n");
  // A gluing whose grid has no index line ends the walk without a warning;
  // what was marked before it stays.
  g[17 + 6] = 3;
  words(wa::cfxglue, g);
  c.segs.clear();
  s.run("", [&] { hl::drwgluings(v, 0, 0, 2); });
  EXPECT_EQ(c.segs.size(), 16u);
  EXPECT_EQ(s.out, "");
}

}  // namespace hlpointitemstest

namespace hlpointitemstest {

// A nodal condition record of kind k at node n with words 2 and 3.
void ncrec(hxint n, hxint k, hxint w2, hxint w3) {
  const hxint rec[10] = {n, w2, w3, 0, 0, 0, k, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

TEST_F(Pointitems, NodalPrintBlocksAndTemperatureProfilesByVisibility) {
  // Raster depth 500: node 1 on it, node 2 behind it, node 3 in front.
  const hxint on = node(0.3, 0.5, 0.5), behind = node(0.5, 0.5, 0.4), front = node(0.7, 0.5, 0.6);
  hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  for (const hxint n : {on, behind, front}) ncrec(n, 11, 0, 0);
  ncrec(on, 48, 3, 0);
  ncrec(behind, 48, 3, 0);
  ncrec(front, 48, 4, 0);
  hl::dspnodeprint(v);
  EXPECT_EQ(texts("1"), 1);
  EXPECT_EQ(texts("2"), 0);
  EXPECT_EQ(texts("3"), 1);
  EXPECT_EQ(c.segs.size(), 4u);
  EXPECT_EQ(texts("Hexmaker display nodal print blocks"), 1);
  // Profile 3: large in pen 2 on the surface, small in pen 6 behind it;
  // profile 0 takes node 3 too (in front: not on the surface).
  struct Row {
    hxint selector;
    std::vector<hxint> pens;
  };
  const Row rows[] = {{3, {2, 6}}, {0, {2, 6, 6}}, {5, {}}};
  for (const Row& row : rows) {
    c.segs.clear();
    hl::dsptempprof(v, row.selector);
    std::vector<hxint> pens;
    for (std::size_t k = 0; k < c.segs.size(); k += 8) pens.push_back(c.segs[k].pen);
    EXPECT_EQ(pens, row.pens) << row.selector;
    if (row.selector == 3) {
      // Radius 0.006 x 1.5 and x 0.5 of the token scale.
      EXPECT_NEAR(std::hypot(c.segs[0].x1 - 0.3, c.segs[0].y1 - 0.5), 0.009, 1e-9);
      EXPECT_NEAR(std::hypot(c.segs[8].x1 - 0.5, c.segs[8].y1 - 0.5), 0.003, 1e-9);
    }
  }
  // A part whose display flag is 2 is not marked.
  setpartint(1, Partint::display, 2);
  c.segs.clear();
  hl::dsptempprof(v, 0);
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Pointitems, AleConstraintsNeedTwoVisibleNodes) {
  // Reference nodes A, B and constrained nodes; hidden ones behind 500.
  const hxint a = node(0.2, 0.5, 0.5), b = node(0.8, 0.5, 0.4), k1 = node(0.5, 0.3, 0.5);
  const hxint a2 = node(0.2, 0.7, 0.4), b2 = node(0.8, 0.7, 0.4), k2 = node(0.5, 0.8, 0.5);
  hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  Featview fv = featview;
  fv.alecount = 2;
  setfeatview(fv);
  // Pair (a, b): a visible, the constrained node too: drawn. Pair (a2, b2)
  // both hidden, its constrained node visible: one visible node, left out.
  ncrec(k1, 45, a, b);
  ncrec(k2, 45, a2, b2);
  hl::Recsink out;
  hl::dspalesmooth(v, out);
  ASSERT_GE(out.count(), 1);
  for (hxint q = 0; q < out.count(); ++q) {
    EXPECT_NEAR(out.seg[4 * q + 1], 0.5, 1e-9);
    EXPECT_NEAR(out.seg[4 * q + 3], 0.5, 1e-9);
  }
  EXPECT_EQ(texts("Hexmaker display ALE smoothing constraint"), 1);
  fv.alecount = 0;
  setfeatview(fv);
}

}  // namespace hlpointitemstest

namespace hlpointitemstest {

TEST_F(Pointitems, ConditionFacesTurnedAwayAreLeftOutOnlyForSolids) {
  // Squares at three places: counter-clockwise on the screen (number 7),
  // clockwise (8) and clockwise again (9).
  std::vector<std::int64_t> recs;
  for (const auto& [number, x0, ccw] : {std::tuple{7, 0.1, true}, std::tuple{8, 0.4, false}, std::tuple{9, 0.7, false}}) {
    const hxint a = node(x0, 0.3, 0.5), b = node(x0 + 0.2, 0.3, 0.5), cc = node(x0 + 0.2, 0.5, 0.5),
                d = node(x0, 0.5, 0.5);
    recs.insert(recs.end(), {number, a, ccw ? b : d, cc, ccw ? d : b});
  }
  words(wa::brickhilite, recs);
  hl::Itemctx v = view();
  auto labels = [&] {
    std::vector<std::string> l;
    for (const auto& t : c.texts)
      if (t.text.find("Hexmaker") == std::string::npos) l.push_back(t.text);
    return l;
  };
  struct Row {
    hxint backplane;
    std::vector<std::string> labels;
  };
  for (const Row& row : {Row{0, {"7"}}, Row{1, {"7", "8"}}}) {
    c.texts.clear();
    hl::Recsink out;
    hl::dspheatgen(v, 2, 3, row.backplane, out);
    EXPECT_EQ(labels(), row.labels) << row.backplane;
    EXPECT_GE(out.count(), 4 * static_cast<hxint>(row.labels.size()));
    EXPECT_EQ(texts("Hexmaker display volumetric heat generation       3"), 1);
  }
  // Print blocks: record 1 a solid face, record 2 a shell and record 3 a
  // beam, never left out for facing; the beam's first edge only.
  c.texts.clear();
  hl::Recsink out;
  hl::dspprintblk(v, 1, 1, 3, 0, out);
  EXPECT_EQ(labels(), (std::vector<std::string>{"7", "8", "9"}));
  double beam = 0.0;
  for (hxint k = 0; k < out.count(); ++k)
    if (out.seg[4 * k] > 0.65) beam += std::hypot(out.seg[4 * k + 2] - out.seg[4 * k], out.seg[4 * k + 3] - out.seg[4 * k + 1]);
  EXPECT_NEAR(beam, 0.2, 0.03);
  s.run("", [&] {
    hl::dspheatgen(v, 0, 0, 0, out);
    hl::dspprintblk(v, 0, 0, 0, 0, out);
  });
  EXPECT_EQ(s.out, " warning - no volumetric heat generation drawn\n warning - no element print blocks drawn\n");
}

}  // namespace hlpointitemstest

namespace hlpointitemstest {

TEST_F(Pointitems, ShellThicknessBoxesAreDrawnAndWidenTheDepthRange) {
  parallelview();
  // A unit-square shell in the window plane at depth 0.5, thickness 0.2
  // (0.1 each side); a second shell whose corner thickness is negative.
  const hxint a = node(0.3, 0.3, 0.5), b = node(0.6, 0.3, 0.5), cc = node(0.6, 0.6, 0.5), d = node(0.3, 0.6, 0.5);
  hl::Itemctx v = view();
  auto shell = [&](const std::array<hxint, 4>& q, double t) {
    hxint rec[17] = {};
    for (int k = 0; k < 4; ++k) rec[k] = q[static_cast<std::size_t>(k)];
    rec[Fc4w::mat] = 1;
    for (int k = 0; k < 4; ++k) rec[Fc4w::thick + k] = std::bit_cast<hxint>(k == 3 ? t : 0.2);
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nshell4);
  };
  shell({a, b, cc, d}, 0.2);
  shell({a, b, cc, cc}, -1.0);
  setpartint(1, Partint::lastface4, 2);
  Zrange zr;
  hl::zrshellthick(v, zr);
  EXPECT_NEAR(zr.lo, 0.4, 1e-9);
  EXPECT_NEAR(zr.hi, 0.6, 1e-9);
  hl::Recsink out;
  hl::dspshellthick(v, out);
  EXPECT_EQ(out.count(), 12);
  EXPECT_EQ(texts("Hexmaker view shell thickness"), 1);
  // A nearer fill over the whole raster hides the box.
  fill(1400, 0, 63, 0, 63);
  hl::Recsink hidden;
  hl::dspshellthick(v, hidden);
  EXPECT_EQ(hidden.count(), 0);
  // While setting 47 is armed a collapsed shell is counted once.
  shell({a, b, a, d}, 0.2);
  setpartint(1, Partint::lastface4, 3);
  parmset(parm::mergeadded, 1);
  s.run("", [&] { hl::dspshellthick(v, hidden); });
  EXPECT_EQ(s.out, " warning -    1 degenerate shell elements in shell thickness\n");
  parmset(parm::mergeadded, 0);
}

}  // namespace hlpointitemstest

namespace hlpointitemstest {

// The entries of face set "ring", kind 1 (shells) only.
std::vector<hxint>& ringfaces() {
  static std::vector<hxint> f;
  return f;
}

TEST_F(Pointitems, FaceSetFacesAreOutlinedAndLabelledWhereAllCornersAreSeen) {
  // Two shell faces: one whole on the surface, one with a corner behind it.
  std::vector<hxint> n;
  for (const double x0 : {0.2, 0.6})
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, std::pair{0.2, 0.0}, std::pair{0.2, 0.2}, std::pair{0.0, 0.2}})
      n.push_back(node(x0 + dx, 0.4 + dy, x0 > 0.5 && dx > 0.1 && dy > 0.1 ? 0.4 : 0.5));
  // Shells 7 and 9: the key holds twice the number, byte 2 bit-reversed.
  auto entry = [&](hxint shell, int first) {
    std::vector<hxint> e(13, 0);
    e[0] = static_cast<hxint>(std::uint64_t{0} | [](unsigned b) {
             unsigned r = 0;
             for (int k = 0; k < 8; ++k) r |= ((b >> k) & 1U) << (7 - k);
             return r;
           }(static_cast<unsigned>(2 * shell)) << 16);
    for (int a = 0; a < 4; ++a) e[3 + a] = n[static_cast<std::size_t>(first + a)];
    return e;
  };
  ringfaces() = entry(7, 0);
  const std::vector<hxint> second = entry(9, 4);
  ringfaces().insert(ringfaces().end(), second.begin(), second.end());
  Setviews sv = setviews();
  sv.fsetmembers = [](std::string_view name, hxint k) {
    return name == "ring    " && k == 1 ? ringfaces() : std::vector<hxint>{};
  };
  setsetviews(sv);
  const hl::Itemctx v = view();
  fill(500, 0, 63, 0, 63);
  hl::Recsink out;
  hl::dspfaceset(v, ringword(), blankword(), 1, out);
  EXPECT_EQ(texts("Hexmaker display face set ring    "), 1);
  EXPECT_EQ(texts("S-7"), 1);
  EXPECT_EQ(texts("S-9"), 0);
  // Both outlined: the second's hidden corner dashed.
  EXPECT_GT(out.count(), 8);
  s.run("", [&] { hl::dspfaceset(v, blankword(), blankword(), 1, out); });
  EXPECT_EQ(s.out, " warning - no faces in face set\n");
  // The normals: the first face, on the surface and facing the viewer, an
  // octagon; the second, a corner 100 nearer than the raster, none.
  c.segs.clear(), c.texts.clear();
  hl::Recsink arrows;
  s.run("", [&] { hl::dspfacenorm(v, ringword(), blankword(), arrows); });
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(texts("Hexmaker display face set ring    "), 1);
  EXPECT_EQ(c.segs.size(), 8U);
  EXPECT_EQ(arrows.count(), 0);
  // Seen from behind (its corners reversed): the octagon's two strokes too.
  for (std::size_t e = 0; e < ringfaces().size(); e += 13) std::swap(ringfaces()[e + 4], ringfaces()[e + 6]);
  c.segs.clear();
  hl::dspfacenorm(v, ringword(), blankword(), arrows);
  EXPECT_EQ(c.segs.size(), 10U);
  s.run("", [&] { hl::dspfacenorm(v, blankword(), blankword(), arrows); });
  EXPECT_EQ(s.out, " warning - no faces in face set\n");
  sv.fsetmembers = nullptr;
  setsetviews(sv);
}

}  // namespace hlpointitemstest
