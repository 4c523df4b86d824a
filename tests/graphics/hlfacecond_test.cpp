// The face conditions of the merge phase's "display" picture on a recording
// canvas over a 128 x 128 raster (parallel view, raster depth (z + 1) 1000):
// the condition symbols by the face's facing and value, hidden corners, the
// failure cross's length, the face marks, the enclosure numbers counting
// hidden faces, the pressure and bulk-fluid arrows' directions and
// warnings, the shell normals of both orders, the degenerate-face warning
// only while setting 47 is armed.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hlarrows.h"
#include "graphics/hiddenline/hlaxesitems.h"
#include "graphics/hiddenline/hlfacecond.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "tests/graphics/canvas.h"
#include "tests/support/capture.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hlfacecondtest {

using namespace hx;

std::int64_t bits(double v) { return std::bit_cast<std::int64_t>(v); }

// Faces of four nodes each over the window square (x0..x0 + 0.2, 0.3..0.5):
// flat at depth 0 counter-clockwise (facing the viewer), or tilted (its
// upper side 0.4 nearer: the normal (0, -0.894, 0.447)).
struct Faces : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{128, 128};
  Labelgrid grid;
  Mrgctx mc;
  std::vector<hxtest::Scenenode> nodes;
  void SetUp() override {
    graphics::viewstate.angle = 0.0;
    hl::rasterfillrect(r, 1000, 0, 127, 0, 127);
  }
  void TearDown() override { viewstatereset(); }
  // The face's first node number.
  hxint face(double x0, bool tilted) {
    const hxint first = static_cast<hxint>(nodes.size()) + 1;
    const double px[4] = {x0, x0 + 0.2, x0 + 0.2, x0}, py[4] = {0.3, 0.3, 0.5, 0.5};
    for (int k = 0; k < 4; ++k) {
      const double z = tilted && k >= 2 ? 0.4 : 0.0;
      const hxint m = static_cast<hxint>(nodes.size()) + 1;
      nodes.push_back({px[k] - 0.5, py[k] - 0.5, z, m, px[k], py[k], z});
    }
    return first;
  }
  void done() {
    hxtest::mergedscene(nodes);
    const hxint n = static_cast<hxint>(nodes.size());
    waensure(wa::bitarrays, (n + 63) / 64);
    for (hxint k = 1; k <= n; ++k) bfput1(wordptr(wabase(wa::bitarrays)), k - 1, 1);
    mc = mrgctx();
  }
  static void record(const hxint n[4], hxint kind, hxint key, double v7, double v8 = 0.0) {
    hxint rec[17] = {n[0], n[1], n[2], n[3], kind, key, bits(v7), bits(v8)};
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  static void face4(hxint first, hxint kind, hxint key = 0, double v7 = 0.0, double v8 = 0.0, bool reversed = false) {
    const hxint f[4] = {first, reversed ? first + 3 : first + 1, first + 2, reversed ? first + 1 : first + 3};
    record(f, kind, key, v7, v8);
  }
  hl::Itemctx ctx(double token = 1.0) {
    hl::Itemctx x;
    x.r = &r, x.grid = &grid, x.c = &mc;
    x.zoff = -1.0, x.zscale = 1000.0, x.title = true, x.tokenscale = token;
    return x;
  }
  std::vector<std::string> texts() const { return c.textlist(); }
  static std::vector<std::string> run(const std::function<void()>& f) { return hxtest::stdoutlines(f); }
  // Segments drawn about a window point, within d.
  int segsnear(double x, double y, double d = 0.015) const {
    int n = 0;
    for (const auto& g : c.segs)
      if (std::hypot(0.5 * (g.x1 + g.x2) - x, 0.5 * (g.y1 + g.y2) - y) < d) ++n;
    return n;
  }
  // The width of what is drawn about a window point.
  double width(double x, double y) const {
    double lo = 1.0, hi = 0.0;
    for (const auto& g : c.segs)
      if (std::hypot(g.x1 - x, g.y1 - y) < 0.05) lo = std::min(lo, g.x1), hi = std::max(hi, g.x1);
    return hi - lo;
  }
};

// The ends of the recorded pieces nearest to a point.
double nearest(const hl::Recsink& o, double x, double y) {
  double best = 1e9;
  for (std::size_t k = 0; k + 1 < o.seg.size(); k += 2) best = std::min(best, std::hypot(o.seg[k] - x, o.seg[k + 1] - y));
  return best;
}
double length(const hl::Recsink& o) {
  double l = 0.0;
  for (std::size_t k = 0; k + 3 < o.seg.size(); k += 4) l += std::hypot(o.seg[k + 2] - o.seg[k], o.seg[k + 3] - o.seg[k + 1]);
  return l;
}

TEST_F(Faces, ConditionSymbolsFollowTheFacing) {
  const hxint a = face(0.1, false), b = face(0.4, false), t = face(0.7, false), h = face(0.1, true);
  done();
  face4(a, -4);                             // facing: an octagon
  face4(b, -4, 0, 0.0, 0.0, true);          // its back: an octagon with strokes
  face4(h, -5);                             // another condition
  hl::rasterfillrect(r, 5000, 88, 90, 63, 65);  // over the third face's corner
  face4(t, -4);                             // a corner hidden: nothing
  hl::Recsink out;
  hl::dspfacesyms(ctx(), 11, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display convection boundary"});
  EXPECT_EQ(segsnear(0.2, 0.4), 8);
  EXPECT_EQ(segsnear(0.5, 0.4), 10);
  EXPECT_EQ(c.segs.size(), 18U);
  EXPECT_EQ(out.count(), 0);
}

// Sliding interface 1: a master segment facing the viewer, a slave one
// seen from behind; the side asked for chooses them, the pens tell them
// apart; a node-to-surface interface shows its slave nodes as hexagons,
// also where they are hidden, and none of its slave segments.
TEST_F(Faces, SlideSurfacesOfTheSideAskedFor) {
  const hxint a = face(0.1, false), b = face(0.4, false), t = face(0.7, false);
  done();
  auto segment = [](hxint first, bool reversed, hxint side) {
    hxint rec[17] = {first, reversed ? first + 3 : first + 1, first + 2, reversed ? first + 1 : first + 3, fc4slideseg};
    rec[Fc4w::siface] = 1, rec[Fc4w::siside] = side;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  };
  segment(a, false, 1);
  segment(b, true, 0);
  Featview fv;
  fv.slides.resize(1);
  fv.slides[0].defined = true, fv.slides[0].type = 3;
  fv.slides[0].slaves = {t, t + 1};
  setfeatview(fv);
  auto pens = [&](double x, double y) {
    std::set<hxint> p;
    for (const auto& g : c.segs)
      if (std::hypot(0.5 * (g.x1 + g.x2) - x, 0.5 * (g.y1 + g.y2) - y) < 0.015) p.insert(g.pen);
    return p;
  };
  struct Case {
    const char* side;
    std::string heading;
    int ata, atb;  // segments about each segment's centre
  };
  for (const Case& k : {Case{"master  ", "Hexmaker display master slide surface        1", 8, 0},
                        Case{"s       ", "Hexmaker display  slave slide surface        1", 0, 10},
                        Case{"both    ", "Hexmaker display slide surface        1", 8, 10}}) {
    c.segs.clear(), c.texts.clear();
    hl::Recsink out;
    EXPECT_TRUE(run([&] { hl::dspslide(ctx(), 1, k.side, out); }).empty()) << k.side;
    EXPECT_EQ(texts(), std::vector<std::string>{k.heading});
    EXPECT_EQ(segsnear(0.2, 0.4), k.ata) << k.side;
    EXPECT_EQ(segsnear(0.5, 0.4), k.atb) << k.side;
    EXPECT_EQ(c.segs.size(), static_cast<std::size_t>(k.ata + k.atb)) << k.side;
  }
  EXPECT_NE(pens(0.2, 0.4), pens(0.5, 0.4));
  // A node-to-surface interface: its slave segments are its nodes.
  fv.slides[0].type = 5;
  setfeatview(fv);
  hl::rasterfillrect(r, 5000, 0, 127, 0, 127);  // everything hidden but the cut
  c.segs.clear(), c.texts.clear();
  hl::Recsink out;
  EXPECT_TRUE(run([&] { hl::dspslide(ctx(), 1, "b       ", out); }).empty());
  EXPECT_EQ(segsnear(0.5, 0.4), 0);
  EXPECT_EQ(c.segs.size(), 12U);  // two hexagons, the master segment hidden
  // An interface not defined: both warnings.
  c.segs.clear(), c.texts.clear();
  EXPECT_EQ(run([&] { hl::dspslide(ctx(), 2, "m       ", out); }),
            (std::vector<std::string>{" warning - sliding interface        2 does not exist (SID)",
                                      " warning - no sliding segments"}));
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Faces, AFaceSeenAtASlantGetsAnArrowAlongItsNormal) {
  const hxint a = face(0.4, true);
  done();
  // The raster at the tilted face's depths: 1000 below, 1400 above.
  hl::rasterfillrect(r, 1000, 0, 127, 65, 127);
  hl::rasterfillrect(r, 1400, 0, 127, 0, 64);
  face4(a, -4);
  hl::Recsink out;
  hl::dspfacesyms(ctx(), 11, out);
  EXPECT_TRUE(c.segs.empty());
  EXPECT_GE(out.count(), 1);
}

TEST_F(Faces, FluxOctagonsAreSizedByTheirShareOfTheLargest) {
  const hxint a = face(0.1, false), b = face(0.5, false);
  done();
  face4(a, -3, 0, 1.0);
  face4(b, -3, 0, 2.0);
  hl::Recsink out;
  hl::dspfacesyms(ctx(2.0), 10, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display flux"});
  EXPECT_NEAR(width(0.2, 0.4), 0.012, 1e-9);
  EXPECT_NEAR(width(0.6, 0.4), 0.024, 1e-9);
  // All fluxes 0: octagons of size 0, not of a size 0 / 0.
  scrreset();
  meshreset();
  face4(a, -3, 0, 0.0);
  face4(b, -23, 0, 0.0);
  c.segs.clear();
  hl::dspfacesyms(ctx(2.0), 10, out);
  ASSERT_EQ(c.segs.size(), 16U);
  for (const auto& g : c.segs) EXPECT_TRUE(std::isfinite(g.x1) && g.x1 == g.x2 && g.y1 == g.y2);
}

TEST_F(Faces, DegenerateFacesAreWarnedOfOnlyWhileArmed) {
  const hxint a = face(0.1, false);
  done();
  const hxint d[4] = {a, a + 1, a, a + 3};  // a corner repeated across the face
  record(d, -4, 0, 0.0);
  face4(a, -4);
  hl::Recsink out;
  parmset(parm::mergeadded, 1);
  EXPECT_EQ(run([&] { hl::dspfacesyms(ctx(), 11, out); }),
            std::vector<std::string>{" warning -    1 degenerate shell elements in convection boundary"});
  parmset(parm::mergeadded, 0);
  EXPECT_TRUE(run([&] { hl::dspfacesyms(ctx(), 11, out); }).empty());
}

TEST_F(Faces, TheFailureCrossShrinksWithTheStress) {
  const hxint a = face(0.1, false), b = face(0.5, false);
  done();
  face4(a, -15, 1, 2.0);  // the least stress: whole diagonals
  face4(b, -15, 1, 4.0);  // twice as strong: half of them
  face4(b, -15, 2, 1.0);  // another plane
  hl::Recsink out;
  hl::dspfailplane(ctx(), 1, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"symmetry plane w/failure        1, min. stress   2.0000E+00"});
  hl::Recsink whole, half;
  for (std::size_t k = 0; k + 3 < out.seg.size(); k += 4)
    (out.seg[k] < 0.35 ? whole : half).seg.insert((out.seg[k] < 0.35 ? whole : half).seg.end(), out.seg.begin() + k,
                                                  out.seg.begin() + k + 4);
  const double diag = 2.0 * 0.2 * std::sqrt(2.0);
  EXPECT_NEAR(length(whole), diag, 0.03);
  EXPECT_NEAR(length(half), 0.5 * diag, 0.03);
  // Each plane's own least stress, whatever a picture before showed: plane
  // 2's only face (stress 1) spans its whole diagonals.
  c.texts.clear();
  hl::Recsink two;
  hl::dspfailplane(ctx(), 2, two);
  EXPECT_EQ(texts(), std::vector<std::string>{"symmetry plane w/failure        2, min. stress   1.0000E+00"});
  EXPECT_NEAR(length(two), diag, 0.03);
}

TEST_F(Faces, FaceMarksAndEnclosureNumbers) {
  const hxint a = face(0.1, false), b = face(0.5, false);
  done();
  face4(a, -12);
  face4(b, -16);
  hl::dspfacemarks(ctx(), 22);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display nonreflecting boundary"});
  EXPECT_EQ(segsnear(0.2, 0.4, 0.01), 8);
  EXPECT_EQ(c.segs.size(), 8U);
  c.texts.clear();
  hl::dspfacemarks(ctx(), 46);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display interface segments     "});
  // Enclosure faces: the first hidden, the second numbered 2.
  scrreset();
  meshreset();
  hl::rasterfillrect(r, 5000, 0, 50, 0, 127);
  face4(a, -6);
  face4(b, -6);
  c.texts.clear();
  hl::dspenclnums(ctx());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker display radiation enclosure surface numbers", "2"}));
}

TEST_F(Faces, PressureAndBulkFluidArrowsPointOppositeWays) {
  const hxint a = face(0.4, true);
  done();
  hl::rasterfillrect(r, 1200, 0, 127, 0, 127);
  face4(a, -1, 3, 5.0);
  face4(a, -8, 4, 0.0, 5.0);
  // The centre (0.5, 0.4) at the face's middle depth; the arrow's free end
  // 0.08 along (0, -0.894): its head strokes 0.02 back along the shaft.
  struct Row {
    hxint kind, n;
    const char* title;
    double heady;
  };
  const Row rows[] = {{5, 3, "Hexmaker display pressure        3 at  5.000E+00", 0.4},
                      {76, 4, "Hexmaker display bulk fluid        4 at  5.000E+00", 0.4 - 0.08 * 0.894}};
  for (const Row& row : rows) {
    hl::Recsink out;
    c.texts.clear();
    EXPECT_TRUE(run([&] { hl::dsppressure(ctx(4.0), row.kind, row.n, out); }).empty());
    EXPECT_EQ(texts(), std::vector<std::string>{row.title});
    const double back = row.heady + (row.heady > 0.39 ? -0.02 : 0.02) * 0.894;
    EXPECT_LT(nearest(out, 0.52, back), 2.0 / 128) << row.kind;
    EXPECT_LT(nearest(out, 0.48, back), 2.0 / 128) << row.kind;
  }
  hl::Recsink out;
  c.texts.clear();
  EXPECT_EQ(run([&] { hl::dsppressure(ctx(), 5, 9, out); }),
            std::vector<std::string>{" warning - pressure load curve        9 not used"});
  EXPECT_EQ(run([&] { hl::dsppressure(ctx(), 76, 9, out); }),
            std::vector<std::string>{" warning - bulk fluid        9 not found"});
  EXPECT_EQ(run([&] { hl::dsppressure(ctx(), 5, -2, out); }),
            (std::vector<std::string>{" warning - pressure load surface       -2 does not exist",
                                      " warning - pressure load curve       -2 not used"}));
  EXPECT_TRUE(c.texts.empty());
  EXPECT_EQ(out.count(), 0);
  scrreset();
  meshreset();
  face4(a, -1, 3, 0.0);
  EXPECT_EQ(run([&] { hl::dsppressure(ctx(), 5, 3, out); }),
            std::vector<std::string>{" warning - pressure load surface        3 amplitude zero"});
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display pressure        3 at  1.000E+00"});
}

TEST_F(Faces, ShellNormalsOfBothOrders) {
  const hxint a = face(0.1, false), b = face(0.5, false), t = face(0.1, true);
  // A second-order shell about (0.8, 0.4): corners and mid-side nodes, its
  // centre node 0.01 off the face's middle.
  const hxint q = static_cast<hxint>(nodes.size()) + 1;
  const double qx[9] = {0.7, 0.8, 0.9, 0.9, 0.9, 0.8, 0.7, 0.7, 0.81};
  const double qy[9] = {0.3, 0.3, 0.3, 0.4, 0.5, 0.5, 0.5, 0.4, 0.41};
  for (int k = 0; k < 9; ++k) {
    const hxint m = static_cast<hxint>(nodes.size()) + 1;
    nodes.push_back({qx[k] - 0.5, qy[k] - 0.5, 0.0, m, qx[k], qy[k], 0.0});
  }
  done();
  const std::int64_t packed = 1 | std::int64_t{1} << 28;
  std::vector<std::int64_t> rec6 = {a, a + 1, a + 2, a + 3, packed, 1, b, b + 3, b + 2, b + 1, packed, 2,
                                    t, t + 1, t + 2, t + 3, packed, 3};
  std::vector<std::int64_t> rec11 = {q, q + 1, q + 2, q + 3, q + 4, q + 5, q + 6, q + 7, q + 8, 1 | 1 << 12, 4};
  Polylists p;
  p.rec6 = rec6.data(), p.e1 = 0, p.e2 = 3, p.e3 = 3;
  p.rec11 = rec11.data(), p.f1 = 0, p.f2 = 1, p.f3 = 1;
  hl::Recsink out;
  hl::dspshellnormals(ctx(), p, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display shell normals"});
  EXPECT_EQ(segsnear(0.2, 0.4), 8);   // facing
  EXPECT_EQ(segsnear(0.6, 0.4), 10);  // turned over
  EXPECT_EQ(segsnear(0.81, 0.41, 0.008), 8);  // at the centre node
  // The tilted shell's corners lie 400 off the raster above: none.
  EXPECT_EQ(c.segs.size(), 26U);
  EXPECT_EQ(out.count(), 0);
}

TEST_F(Faces, BoundaryVelocitiesThroughTheFaceCentres) {
  graphics::viewstate.scale = 1.0;
  viewrefresh(graphics::viewstate);
  const hxint a = face(0.1, false), b = face(0.5, false);
  done();
  // The first face's velocity toward the viewer: its arrow along the line
  // of sight; the second's along x at half the largest, and a corner of it
  // off the surface gets none.
  auto bvel = [](hxint first, double vx, double vy, double vz) {
    hxint rec[17] = {first, first + 1, first + 2, first + 3, -18, 0, bits(vx), bits(vy), bits(vz)};
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  };
  bvel(a, 0.0, 0.0, 2.0);
  bvel(b, 1.0, 0.0, 0.0);
  hl::Recsink out;
  EXPECT_TRUE(run([&] { hl::dspbndvel(ctx(4.0), out); }).empty());
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display boundary velocities at  2.000E+00"});
  EXPECT_LT(nearest(out, 0.2 + 0.02, 0.4), 2.0 / 128);   // the head's strokes, spread 1
  // The second's head 0.04 along x, its strokes 0.02 back and spread 0.5
  // (the shaft lies on the surface).
  EXPECT_LT(nearest(out, 0.63, 0.41), 2.0 / 128);
  EXPECT_LT(nearest(out, 0.63, 0.39), 2.0 / 128);
  hl::rasterfillrect(r, 3000, 88, 90, 63, 65);           // over a corner of the second face
  hl::Recsink fewer;
  hl::dspbndvel(ctx(4.0), fewer);
  EXPECT_GT(nearest(fewer, 0.63, 0.41), 0.01);
  EXPECT_LT(nearest(fewer, 0.2 + 0.02, 0.4), 2.0 / 128);
  scrreset();
  meshreset();
  c.texts.clear();
  EXPECT_EQ(run([&] { hl::dspbndvel(ctx(), out); }), std::vector<std::string>{" warning - no boundary velocities found"});
  EXPECT_TRUE(c.texts.empty());
}

// The local axes of a first-order shell facing the viewer; the heading's
// letters each in its axis colour; a word outside the table draws nothing.
TEST_F(Faces, ElementLocalAxesOfShells) {
  const hxint a = face(0.3, false);
  done();
  const std::int64_t packed = 1 | std::int64_t{1} << 28;
  std::vector<std::int64_t> rec6 = {a, a + 1, a + 2, a + 3, packed, 1};
  Polylists p;
  p.rec6 = rec6.data(), p.e1 = 0, p.e2 = 1, p.e3 = 1;
  hl::Recsink out;
  hl::dspelemaxes(ctx(), 4, p, out);  // "rs"
  std::string rline(39, ' '), sline(39, ' ');
  rline[31] = 'r', sline[32] = 's';
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker display element local     axis", rline, sline}));
  std::set<hxint> pens;
  for (const auto& t : c.texts) pens.insert(t.pen);
  EXPECT_EQ(pens.size(), 3U);
  // Two dashed lines across the shell, 0.2 long, half of each drawn.
  EXPECT_NEAR(length(out), 0.2, 0.02);
  // A corner behind a nearer face leaves two corner hits: nothing.
  hl::rasterfillrect(r, 3000, 38, 40, 63, 65);
  hl::rasterfillrect(r, 3000, 63, 65, 63, 65);
  hl::Recsink none;
  hl::dspelemaxes(ctx(), 4, p, none);
  EXPECT_EQ(none.count(), 0);
  c.texts.clear();
  hl::dspelemaxes(ctx(), 9, p, none);
  EXPECT_TRUE(c.texts.empty());
  EXPECT_EQ(none.count(), 0);
}

}  // namespace hlfacecondtest
