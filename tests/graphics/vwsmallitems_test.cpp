// The located element, free edges, merged nodes, particles and constraint
// equations of the shaded pictures on a 64 x 48 raster: the located faces
// one depth unit in front of the mesh and their lighting sides, the
// depth-tested edges, the merged nodes ringed where the scene shows them
// (the pair stored in order), the crosses' sizes, the particles' ordinal
// numbers, the doubled constraint lines and their diamonds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwparticles.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwsmallitems.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwitems.h"

namespace vwsmallitemstest {

using namespace hx;

struct Smallitems : hxtest::Vwitems {
  // The marker class's colour.
  static std::uint32_t marker() { return static_cast<std::uint32_t>(penimg(itemcolor(3))); }
  static void words(hxint array, const std::vector<hxint>& w) {
    waensure(array, static_cast<hxint>(w.size()));
    for (std::size_t k = 0; k < w.size(); ++k) wasetint(array, static_cast<hxint>(k) + 1, w[k]);
  }
  // The columns holding a pixel of value v in row i.
  hxint span(hxint i, std::uint32_t v, hxint& lo, hxint& hi) const {
    lo = 1 << 20, hi = -1;
    for (hxint j = 0; j < r.ncol; ++j)
      if (px(i, j) == v) lo = std::min(lo, j), hi = std::max(hi, j);
    return hi - lo;
  }
  static void particle(hxint n, hxint kind, double a, hxint mat) {
    const hxint rec[10] = {n, std::bit_cast<hxint>(a), mat, 0, std::bit_cast<hxint>(a), 0, kind, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
  }
};

// --- The located element.

TEST_F(Smallitems, ALocatedElementLiesInFrontOfTheMeshAndOutlinedInTheLineColour) {
  // The mesh at depth 100 over the whole raster; a square 16..32 x 12..24.
  auto square = [](double d, std::vector<double>& p) {
    for (const auto& [c, rw] : {std::pair{16.0, 12.0}, std::pair{32.0, 12.0}, std::pair{32.0, 24.0}, std::pair{16.0, 24.0}})
      p.insert(p.end(), {c, rw, d});
  };
  struct Case {
    hxint kind;
    hxint twoside;
  };
  for (const Case c : {Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{4, 0}}) {
    std::vector<double> p;
    square(100.0, p);
    if (c.kind == 2 || c.kind == 4) square(50.0, p);  // the far face of the brick
    if (c.kind == 3)
      for (const auto& [col, rw] : {std::pair{24.0, 12.0}, std::pair{32.0, 18.0}, std::pair{24.0, 24.0}, std::pair{16.0, 18.0}})
        p.insert(p.end(), {col, rw, 100.0});
    if (c.kind == 4) {
      // The mid-edges: of the near face, the far face, then the four between.
      for (const double d : {100.0, 50.0})
        for (const auto& [col, rw] : {std::pair{24.0, 12.0}, std::pair{32.0, 18.0}, std::pair{24.0, 24.0}, std::pair{16.0, 18.0}})
          p.insert(p.end(), {col, rw, d});
      for (const auto& [col, rw] : {std::pair{16.0, 12.0}, std::pair{32.0, 12.0}, std::pair{32.0, 24.0}, std::pair{16.0, 24.0}})
        p.insert(p.end(), {col, rw, 75.0});
    }
    clear();
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
    vwlineindex(r, 5);
    twosided(c.kind == 1 || c.kind == 3 ? 0 : -1);
    vwlocelem(r, p.data(), c.kind);
    EXPECT_EQ(px(20, 20), 23u) << c.kind << "\n" << hxtest::vwpicture(r, false);
    EXPECT_EQ(r.depth[r.at(20, 20)], 101) << c.kind;
    EXPECT_EQ(px(12, 20), 5u) << c.kind;  // the outline in the line colour left before
    EXPECT_EQ(graphics::lighting.twoside, c.twoside) << c.kind;
  }
  EXPECT_EQ(px(30, 20), 0u);  // nothing beyond the element
  clear();
  std::vector<double> p;
  square(100.0, p);
  vwlocelem(r, p.data(), 5);  // no such kind
  EXPECT_EQ(lit(), 0);
}

// --- Free edges.

TEST_F(Smallitems, FreeEdgesAreDepthTestedSegmentsOfTheMarkerColour) {
  const hxint a = node(0.25, 0.5, 0.1), b = node(0.75, 0.5, 0.1), c = node(0.25, 0.25, 0.1), d = node(0.75, 0.25, 0.1);
  const Vwitemctx x = scene();
  words(wa::specpoly, {a, b, c, d});
  // The second edge behind a nearer surface.
  for (hxint j = 0; j < r.ncol; ++j) r.depth[r.at(12, j)] = 500;
  vwfreeedges(x);
  hxint lo = 0, hi = 0;
  EXPECT_EQ(span(24, marker(), lo, hi), 32);
  EXPECT_EQ(lo, 16);
  EXPECT_EQ(count(marker()), 33);
  // An empty list draws nothing.
  clear();
  words(wa::specpoly, {});
  waensure(wa::specpoly, 0);
  vwfreeedges(x);
  EXPECT_EQ(lit(), 0);
}

// --- Merged nodes.

TEST_F(Smallitems, MergedNodesOfPartPairsAreRingedWhereTheSceneShowsThem) {
  // Part 1: rows 1-3; part 2: rows 4-6, row 4 merged into 3, row 6 into 5;
  // part 3: rows 7-8, row 8 into 2. Owners spread over the raster.
  const hxint merged[8] = {1, 2, 3, 3, 4, 4, 5, 2};
  for (int k = 0; k < 8; ++k) node(0.15 + 0.2 * (k % 4), k < 4 ? 0.25 : 0.75, 0.1);
  for (int k = 0; k < 8; ++k) nodes[static_cast<std::size_t>(k)].merged = merged[k];
  Vwitemctx x = scene();
  hxtest::partranges({{1, 3}, {4, 6}, {7, 8}});
  mc = mrgctx();
  auto rings = [&](hxint p, hxint q) {
    clear();
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
    vwmergednodes(x, p, q);
    return count(marker()) / 28;
  };
  EXPECT_EQ(rings(0, 0), 3);  // rows 4, 6 and 8
  EXPECT_EQ(rings(1, 2), 1);  // row 4 into 3
  EXPECT_EQ(rings(2, 0), 2);  // rows 4 into 3 and 6 into 5
  EXPECT_EQ(rings(1, 0), 2);  // rows 4 and 8 into part 1
  EXPECT_EQ(rings(2, 3), 0);
  // Row 3's point behind a nearer surface: row 4's ring is left out.
  clear();
  std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
  r.depth[r.at(12, 35)] = 400;
  hxint p = 1, q = 2;
  vwmergednodes(x, p, q);
  EXPECT_EQ(lit(), 0);
  // The entry "3 2": drawn as "2 3" and stored so.
  const std::int64_t w[2] = {3, 2};
  ASSERT_TRUE(displistadd(33, w));
  EXPECT_TRUE(vwitembuilt(33));
  forentries(drawset, [&](hxint kind, const std::int64_t* words, hxint n) { (void)vwitempass(x, kind, words, n); });
  EXPECT_EQ(drawset.words[0], 2);
  EXPECT_EQ(drawset.words[1], 3);
}

// --- Particles.

struct Particles : Smallitems {
  hxtest::Canvas canvas;
  void SetUp() override {
    Smallitems::SetUp();
    canvas.xp.imgrgb = hxtest::vwindexrgb;
    setxpicture(canvas.xp);
  }
};

TEST_F(Particles, CrossesFollowMassOrRadiusAndTakeTheirCentre) {
  // SPH mass 8 (arm 0.2: 12.8 columns), SPH mass 0 (0.01), DEM radius 0.1
  // (times the token scale), an SPH particle behind the surface.
  const hxint a = node(0.5, 0.25, 0.3), b = node(0.5, 0.5, 0.3), cc = node(0.5, 0.75, 0.3), d = node(0.2, 0.5, 0.05);
  particle(a, 70, 8.0, 1);
  particle(b, 70, 0.0, 1);
  particle(cc, 72, 0.1, 1);
  particle(d, 70, 8.0, 1);
  setparticlespresent(1, 1);
  setparticles(1, 1);
  struct Case {
    double token;
    hxint sph, dem;  // the x arms' spans in rows 12 and 36
  };
  for (const Case c : {Case{1.0, 25, 13}, Case{2.0, 25, 25}}) {
    const Vwitemctx x = scene(c.token);
    clear();
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100});
    vwparticles(x);
    hxint lo = 0, hi = 0;
    EXPECT_EQ(span(12, 47, lo, hi), c.sph) << c.token;
    EXPECT_EQ(lo, 19);
    EXPECT_EQ(span(36, 47, lo, hi), c.dem) << c.token;
    EXPECT_LE(span(24, 47, lo, hi), 1);  // mass 0: a dot; the hidden one left out
    EXPECT_GE(lo, 31);
    EXPECT_EQ(r.depth[r.at(12, 32)], 300);  // the centre taken
  }
  // The SPH switch off: the DEM cross alone.
  const Vwitemctx x = scene();
  clear();
  setparticles(0, 1);
  vwparticles(x);
  EXPECT_EQ(px(12, 32), 0u);
  EXPECT_EQ(px(36, 32), 47u);
  setparticles(1, 1);
  setparticlespresent(0, 0);
}

TEST_F(Particles, NumbersCountEveryRecordOfTheirKind) {
  // Three SPH particles, the first of a hidden material.
  const hxint a = node(0.2, 0.5, 0.3), b = node(0.5, 0.25, 0.3), cc = node(0.5, 0.75, 0.3);
  Vwitemctx x = scene();
  waensure(wa::matheader, 22);
  setmatint(2, Matint::display, 0);
  particle(a, 70, 1.0, 2);
  particle(b, 70, 1.0, 1);
  particle(cc, 70, 1.0, 1);
  setparticlespresent(1, 0);
  setparticles(1, 1);
  vwparticlelabels(x, 94);
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"2", "3"}));
  // "dem" without DEM particles, and the SPH switch off: nothing.
  canvas.picks.clear();
  vwparticlelabels(x, 98);
  setparticles(0, 1);
  vwparticlelabels(x, 94);
  EXPECT_TRUE(canvas.picks.empty());
  setparticles(1, 1);
  setparticlespresent(0, 0);
}

// --- Constraint equations.

TEST_F(Smallitems, ConstraintEquationsAreDoubledLinesWithDiamondsOnceANode) {
  const hxint a = node(0.25, 0.5, 0.1), b = node(0.75, 0.5, 0.1), cc = node(0.25, 0.25, 0.1);
  const Vwitemctx x = scene();
  // a to b and a to c: one set of diamonds at a.
  words(wa::specpoly, {a, b, a, cc});
  vwmpce(x);
  // The horizontal line doubled half a pixel either side: rows 23 and 24.
  hxint lo = 0, hi = 0;
  EXPECT_GE(span(24, marker(), lo, hi), 30);
  EXPECT_GE(span(23, marker(), lo, hi) + span(24, marker(), lo, hi), 60);
  // The middle diamond (size 4) alone in colour 60: one of them.
  const hxint one = count(60);
  EXPECT_GT(one, 0);
  clear();
  words(wa::specpoly, {a, b});
  vwmpce(x);
  EXPECT_EQ(count(60), one);
  EXPECT_EQ(r.linepix[0], 64u);
  // Both ends on one pixel: two one-pixel strokes, still marked.
  clear();
  words(wa::specpoly, {a, a});
  vwmpce(x);
  EXPECT_EQ(count(60), one);
  // A first end outside the raster whose line crosses it: drawn, no
  // depth read outside (and no diamonds inside the raster for it).
  clear();
  const hxint out = node(-0.5, 0.5, 0.1);
  const Vwitemctx y = scene();
  words(wa::specpoly, {out, b});
  vwmpce(y);
  EXPECT_GE(span(24, marker(), lo, hi), 40);
  EXPECT_EQ(lo, 0);
}

}  // namespace vwsmallitemstest
