// The face-set, flow-region, heat-generation and shell thickness passes of
// the shaded pictures on a 64 x 48 raster: red fills (colour 23 without
// shading), the triangle rules, the quadratic faces' raised centre and
// spokes, the labels of wholly visible members (their text and place as
// the glyph writer draws them), the degenerate counts of an armed setting
// 47, and the slabs' faces and depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/shaded/vwfacesets.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwregions.h"
#include "graphics/shaded/vwthick.h"
#include "graphics/wireframe/pointitems.h"
#include "graphics/wireframe/setviews.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"
#include "tests/graphics/vwitems.h"

namespace vwfacesetstest {

using namespace hx;

// The face-set entries the pictures' look-up hands over, by kind.
std::array<std::vector<hxint>, 5>& entries() {
  static std::array<std::vector<hxint>, 5> e;
  return e;
}
std::vector<hxint> members(std::string_view name, hxint k) {
  return name == "ring    " && k >= 1 && k <= 4 ? entries()[static_cast<std::size_t>(k)] : std::vector<hxint>{};
}
// "ring" packed as the display list holds it.
std::int64_t ringword() {
  hxint w = 0;
  packtext("ring    ", 8, &w, 1);
  return w;
}
// A stored key: bytes 0 and 2 exchanged, each bit-reversed.
hxint encode(hxint v) {
  auto rev = [](hxint b) {
    hxint r = 0;
    for (int k = 0; k < 8; ++k) r |= ((b >> k) & 1) << (7 - k);
    return r;
  };
  return (v & ~hxint{0xff00ff}) | rev((v >> 16) & 0xff) | rev(v & 0xff) << 16;
}
// An entry of kind k (13 words) with key value v and its node words from
// word 4 (kinds 1, 3) or 5 (kinds 2, 4).
void add(hxint k, hxint v, const std::vector<hxint>& nodes) {
  std::vector<hxint> e(13, 0);
  e[0] = encode(v), e[1] = e[2] = -1;
  const std::size_t base = k == 1 || k == 3 ? 3 : 4;
  for (std::size_t a = 0; a < nodes.size(); ++a) e[base + a] = nodes[a];
  auto& list = entries()[static_cast<std::size_t>(k)];
  list.insert(list.end(), e.begin(), e.end());
}
// A face the brick's true shape lacks on brick 13.
hxint trueface(hxint, hxint element, hxint face, const hxint[4]) { return element == 13 ? -1 : face; }

struct Facesets : hxtest::Vwitems {
  void SetUp() override {
    Vwitems::SetUp();
    for (auto& e : entries()) e.clear();
    Setviews v = setviews();
    v.fsetmembers = members;
    setsetviews(v);
    setbrickfacehook(trueface);
  }
  // The four corners of a square with corner (x, y), side a, depth d.
  std::vector<hxint> square(double x, double y, double a, double d) {
    return {node(x, y, d), node(x + a, y, d), node(x + a, y + a, d), node(x, y + a, d)};
  }
  // The same with its mid-side nodes, in entry order (corners, mid-sides).
  std::vector<hxint> square8(double x, double y, double a, double d) {
    std::vector<hxint> n = square(x, y, a, d);
    const double h = a / 2;
    for (const auto& [u, v] : {std::pair{h, 0.0}, std::pair{a, h}, std::pair{h, a}, std::pair{0.0, h}})
      n.push_back(node(x + u, y + v, d));
    return n;
  }
  std::string run(hxint labels) {
    const Vwitemctx x = scene();
    s.run("", [&] { vwfaceset(x, ringword(), ringword() & 0, labels); });
    return s.out;
  }
  // The pixels of colour 63 that text would take at (row, col).
  std::vector<std::size_t> textat(double row, double col, const std::string& text) const {
    Vwraster e = r;
    std::fill(e.pixels.begin(), e.pixels.end(), 0u);
    vwlineindex(e, 63);
    vwtext(e, row, col, text, 1);
    return where(e, 63);
  }
  // The mesh the faces lie on, at their depth everywhere: the corners'
  // pixels, which the fill leaves to the faces round them, hold it too.
  void mesh() { std::fill(r.depth.begin(), r.depth.end(), std::int16_t{100}); }
  static std::vector<std::size_t> where(const Vwraster& q, std::uint32_t v) {
    std::vector<std::size_t> w;
    for (std::size_t k = 0; k < q.pixels.size(); ++k)
      if (q.pixels[k] == v) w.push_back(k);
    return w;
  }
};

TEST(Vwtriorder, TheTriangleRulesKeepTheFourthCorner) {
  struct Case {
    std::array<hxint, 4> q;
    hxint flag;
    std::array<int, 4> order;
    int distinct;
  };
  const Case cases[] = {
      {{5, 5, 7, 9}, -1, {0, 2, 3, 3}, 3},  // P = Q: (P, R, S)
      {{5, 7, 9, 5}, -1, {0, 1, 2, 3}, 3},  // P = S: (P, Q, R)
      {{5, 7, 7, 9}, -1, {0, 1, 3, 3}, 3},  // Q = R: (P, Q, S)
      {{5, 7, 9, 9}, -1, {0, 1, 2, 3}, 3},  // R = S: (P, Q, R)
      {{5, 7, 5, 9}, 0, {0, 1, 2, 3}, 3},   // diagonal corners: a quadrilateral
      {{5, 7, 9, 11}, 0, {0, 1, 2, 3}, 4},
      {{5, 5, 7, 7}, -1, {0, 2, 3, 3}, 2},
  };
  for (const Case& c : cases) {
    int o[4];
    EXPECT_EQ(vwtriorder(c.q.data(), o), c.flag) << c.q[0] << c.q[1] << c.q[2] << c.q[3];
    EXPECT_EQ((std::array<int, 4>{o[0], o[1], o[2], o[3]}), c.order);
    EXPECT_EQ(vwdistinct(c.q.data()), c.distinct);
  }
}

TEST_F(Facesets, MembersAreFilledRedAndANoFaceSetWarns) {
  struct Case {
    const char* what;
    int kind;          // of the one member
    double x;          // its square's corner (side 0.25, y 0.25)
    bool collapse;     // its second corner made the first
    const char* out;   // the message
    bool drawn;
  };
  const Case cases[] = {
      {"a shell inside", 1, 0.25, false, "", true},
      {"a brick face inside", 2, 0.25, false, "", true},
      {"a shell beyond the raster", 1, 1.25, false, " warning: no faces in face set ring\n", false},
      {"a quadratic face beyond the raster: counted", 3, 1.25, false, "", false},
      {"two distinct corners", 1, 0.25, true, " warning: no faces in face set ring\n", false},
  };
  for (const Case& c : cases) {
    nodes.clear();
    for (auto& e : entries()) e.clear();
    clear();
    std::vector<hxint> n = c.kind >= 3 ? square8(c.x, 0.25, 0.25, 0.1) : square(c.x, 0.25, 0.25, 0.1);
    if (c.collapse) n[1] = n[0], n[3] = n[2];
    add(c.kind, 8 * 5 + 1, n);
    EXPECT_EQ(run(0), c.out) << c.what;
    EXPECT_EQ(count(23) > 0, c.drawn) << c.what << "\n" << hxtest::vwpicture(r, false);
  }
  // A name that names no set draws nothing and says so.
  for (auto& e : entries()) e.clear();
  EXPECT_EQ(run(1), " warning: no faces in face set ring\n");
}

TEST_F(Facesets, AQuadraticFaceIsFourCellsRoundItsRaisedCentreWithItsSpokes) {
  // Corners at raster columns 16..32, rows 12..24; depth 100.
  add(3, 2 * 4, square8(0.25, 0.25, 0.25, 0.1));
  EXPECT_EQ(run(0), "");
  // The centre (row 18, column 24) 10 nearer; the corners and mid-sides
  // keep their depth.
  EXPECT_EQ(r.depth[r.at(18, 24)], 110);
  EXPECT_EQ(r.depth[r.at(13, 17)], 100);
  // The lines from the mid-sides through the centre in colour 47, the
  // cells red.
  EXPECT_EQ(px(15, 24), 47u);
  EXPECT_EQ(px(18, 20), 47u);
  EXPECT_EQ(px(14, 20), 23u);
  // The face's own centre node instead: its depth + 10.
  clear();
  for (auto& e : entries()) e.clear();
  nodes.clear();
  std::vector<hxint> n = square8(0.25, 0.25, 0.25, 0.1);
  n.push_back(node(0.375, 0.375, 0.2));
  add(3, 2 * 4, n);
  EXPECT_EQ(run(0), "");
  EXPECT_EQ(r.depth[r.at(18, 24)], 210);
}

TEST_F(Facesets, LabelsNameTheElementOfEachWhollyVisibleFace) {
  // Two members a run, one above the other (columns 4..20, rows 6..18 and
  // 26..38), so that their texts do not overlap: a shell and a quadratic
  // brick face; two brick faces, one on a brick whose true shape lacks it.
  struct Member {
    hxint kind, key;
    const char* text;
  };
  const std::pair<Member, Member> runs[] = {
      {{1, 2 * 345, "S-345"}, {4, 8 * 7 + 5, "QB-7.5"}},
      {{2, 8 * 12 + 3, "B-12.3"}, {2, 8 * 13 + 4, "B-13.?"}},
  };
  for (const auto& [up, down] : runs) {
    nodes.clear();
    for (auto& e : entries()) e.clear();
    for (const auto& [m, y] : {std::pair{up, 0.125}, std::pair{down, 0.55}})
      add(m.kind, m.key, m.kind >= 3 ? square8(1.0 / 16, y, 0.25, 0.1) : square(1.0 / 16, y, 0.25, 0.1));
    clear();
    EXPECT_EQ(run(0), "");
    EXPECT_TRUE(where(r, 63).empty());  // "faceset": no labels
    clear();
    mesh();
    EXPECT_EQ(run(1), "");
    // At the anchors: the mean of the corners, the quadratic face's centre.
    std::vector<std::size_t> want = textat(0.125 * 48 + 6, 12.0, up.text), low = textat(0.55 * 48 + 6, 12.0, down.text);
    want.insert(want.end(), low.begin(), low.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(where(r, 63), want) << up.text << " " << down.text << "\n" << hxtest::vwpicture(r, false);
  }
}

TEST_F(Facesets, AFaceWithACornerBehindANearerSurfaceGetsNoLabel) {
  add(1, 2 * 7, square(0.25, 0.25, 0.25, 0.1));
  // The first corner's pixel already nearer.
  mesh();
  r.depth[r.at(12, 16)] = 500;
  EXPECT_EQ(run(1), "");
  EXPECT_GT(count(23), 0);
  EXPECT_TRUE(where(r, 63).empty());
  // The same face twice: one label, the second's place taken.
  clear();
  for (auto& e : entries()) e.clear();
  nodes.clear();
  const std::vector<hxint> n = square(0.25, 0.25, 0.25, 0.1);
  add(1, 2 * 7, n);
  add(1, 2 * 7, n);
  mesh();
  EXPECT_EQ(run(1), "");
  EXPECT_EQ(where(r, 63), textat(18.0, 24.0, "S-7"));
  // A place reserved before the pass (a title's band) stays reserved.
  clear();
  mesh();
  labels.fill(~std::int64_t{0});
  EXPECT_EQ(run(1), "");
  EXPECT_TRUE(where(r, 63).empty());
}

TEST_F(Facesets, ATriangleIsLabelledAtTheMeanOfItsThreeCorners) {
  std::vector<hxint> n = square(0.25, 0.25, 0.375, 0.1);  // columns 16..40, rows 12..30
  n[3] = n[0];                                          // P = S: (P, Q, R)
  add(1, 2 * 9, n);
  mesh();
  EXPECT_EQ(run(1), "");
  EXPECT_EQ(where(r, 63), textat((12.0 + 12.0 + 30.0) / 3.0, (16.0 + 40.0 + 40.0) / 3.0, "S-9"));
}

TEST_F(Facesets, ADeepSetTreeIsWalkedWhole) {
  Setviews v = setviews();
  v.fsetmembers = fsetmembersfound;
  setsetviews(v);
  setsinit();
  hxint set = 0;
  fsetfind("deep    ", set);
  ASSERT_GT(set, 0);
  // Keys in rising order: every member the higher child of the one before.
  const std::vector<hxint> near = square(0.125, 0.25, 0.125, 0.1), far = square(0.75, 0.25, 0.125, 0.1);
  (void)scene();
  for (hxint k = 1; k <= 3000; ++k) fsetadd(set, 1, 2 * k, 0, 1, (k == 3000 ? far : near).data());
  hxint w = 0;
  packtext("deep    ", 8, &w, 1);
  const Vwitemctx x = scene();
  s.run("", [&] { vwfaceset(x, w, 0, 0); });
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(px(15, 12), 23u);  // the first member's face
  EXPECT_EQ(px(15, 52), 23u);  // the deepest member's
}

// --- The flow-code regions and the heat-generation faces.

TEST_F(Facesets, RegionFacesAreFilledOutlinedAndTheirDegenerateFacesCounted) {
  // A: columns 16..32, rows 12..24; B beside it.
  const std::vector<hxint> a = square(0.25, 0.25, 0.25, 0.1), b = square(0.625, 0.25, 0.25, 0.1);
  face4({a[0], a[1], a[2], a[3]}, -34, 0, 5);
  face4({a[0], a[1], a[0], a[3]}, -34, 0, 5);  // diagonal corners: counted, filled as a quadrilateral
  face4({a[0], a[0], a[2], a[3]}, -34, 0, 5);  // a neighbouring pair: a triangle, not counted
  face4({b[0], b[1], b[2], b[3]}, -34, 0, 6);  // another zone
  face4({b[0], b[1], b[2], b[3]}, -38, 5, 0);  // a CFX region 5 face
  const Vwitemctx x = scene();
  parmset(parm::mergeadded, 1);
  s.run("", [&] { vwcfdfaces(x, 91, 5); });
  EXPECT_EQ(s.out, " warning -    1 degenerate shell elements in Fluent Boundary Condition\n");
  EXPECT_EQ(px(21, 20), 23u);
  EXPECT_EQ(px(12, 24), 47u);  // the outline
  EXPECT_EQ(px(18, 24), 47u);  // the triangle's side on the diagonal
  EXPECT_EQ(px(18, 48), 0u);
  // Drawn again without a new condition command: no warning.
  parmset(parm::mergeadded, 0);
  s.run("", [&] { vwcfdfaces(x, 91, 5); });
  EXPECT_EQ(s.out, "");
  // A face whose part is not shown is drawn but not counted.
  parmset(parm::mergeadded, 1);
  setpartint(1, Partint::display, 0);
  s.run("", [&] { vwcfdfaces(x, 38, 5); });
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(px(15, 44), 23u);
  // A Kiva type outside the table reports nothing.
  setpartint(1, Partint::display, 1);
  face4({a[0], a[1], a[0], a[3]}, -37, 25, 0);
  s.run("", [&] { vwcfdfaces(x, 93, 25); });
  EXPECT_EQ(s.out, "");
  parmset(parm::mergeadded, 0);
}

TEST_F(Facesets, ARegionFaceTurnedTheOtherWayDrawsTheSame) {
  const std::vector<hxint> a = square(0.25, 0.25, 0.25, 0.1);
  face4({a[0], a[1], a[2], a[3]}, -36, 0, 1);
  face4({a[3], a[2], a[1], a[0]}, -36, 0, 2);
  const Vwitemctx x = scene();
  vwcfdfaces(x, 92, 1);
  const std::vector<std::uint32_t> forward = r.pixels;
  ASSERT_GT(count(23), 0);
  clear();
  vwcfdfaces(x, 92, 2);
  EXPECT_EQ(r.pixels, forward);
}

TEST_F(Facesets, HeatGenerationQuadrilateralsAreFilledAndOutlinedIn15) {
  const std::vector<hxint> a = square(0.25, 0.25, 0.25, 0.1);
  const Vwitemctx x = scene();
  // Record 1 a quadrilateral, record 2 with P = Q (a triangle R, S, P).
  waensure(wa::brickhilite, 10);
  const hxint recs[10] = {1, a[0], a[1], a[2], a[3], 2, a[0], a[0], a[2], a[3]};
  for (hxint k = 0; k < 10; ++k) wasetint(wa::brickhilite, k + 1, recs[k]);
  vwvhgfaces(x, 1, 0);
  EXPECT_EQ(px(18, 24), 23u);
  EXPECT_EQ(px(12, 24), 15u);
  EXPECT_EQ(px(18, 32), 15u);
  // The triangle (R, S, P): its side from R back to P is outlined, the
  // corner Q's side is not.
  clear();
  auto x2 = x;
  const hxint one[5] = {2, a[0], a[0], a[2], a[3]};
  for (hxint k = 0; k < 5; ++k) wasetint(wa::brickhilite, k + 1, one[k]);
  vwvhgfaces(x2, 1, 0);
  EXPECT_EQ(px(18, 24), 15u);  // on the diagonal
  EXPECT_EQ(px(14, 30), 0u);   // beyond it, where Q was
  EXPECT_EQ(px(22, 18), 23u);
  // The smooth fill: no outline.
  clear();
  vwvhgfaces(x2, 1, 1);
  EXPECT_EQ(count(15), 0);
  EXPECT_GT(lit(), 0);
}

// --- The shell thickness slabs.

struct Thick : Facesets {
  std::vector<hxint> a;
  void SetUp() override {
    Facesets::SetUp();
    a = square(0.25, 0.25, 0.25, 0.5);
  }
  // The square again, its mid-surface at model depth d.
  void at(double d) {
    nodes.clear();
    a = square(0.25, 0.25, 0.25, d);
  }
  Vwitemctx slabs() {
    Vwitemctx x = scene();
    setpartint(1, Partint::lastface4, part::mesh.nface4rec);
    return x;
  }
};

TEST_F(Thick, AShellIsASlabItsThicknessDeep) {
  face4({a[0], a[1], a[2], a[3]}, 1, 0, 0, 0.2);
  const Vwitemctx x = slabs();
  Zrange zr;
  vwshellthickrange(mc, zr);
  EXPECT_NEAR(zr.lo, 0.4, 1e-9);
  EXPECT_NEAR(zr.hi, 0.6, 1e-9);
  EXPECT_EQ(lit(), 0);  // the range alone draws nothing
  vwshellthick(x, 0);
  // The nearer face 0.1 in front of the mid-surface, outlined in 15.
  EXPECT_EQ(r.depth[r.at(18, 24)], 600);
  EXPECT_EQ(px(18, 24), 23u);
  EXPECT_GT(count(15), 0);
  // Filled alone: the same depth, no outline.
  clear();
  vwshellthick(x, 1);
  EXPECT_EQ(r.depth[r.at(18, 24)], 600);
  EXPECT_EQ(count(15), 0);
}

TEST_F(Thick, TheSlabsSideFacesShowSeenEdgeOn) {
  at(0.0);
  face4({a[0], a[1], a[2], a[3]}, 1, 0, 0, 0.2);
  const Vwitemctx x = slabs();
  // Seen along the model's y axis the slab is a band 0.2 high.
  Viewstate& vs = graphics::viewstate;
  for (int k = 0; k < 9; ++k) vs.m[k] = 0.0;
  vs.m[0] = 1.0, vs.m[5] = 1.0, vs.m[7] = -1.0;
  vwshellthick(x, 0);
  hxint rows = 0;
  for (hxint i = 0; i < r.nrow; ++i) rows += px(i, 24) != 0 ? 1 : 0;
  EXPECT_GE(rows, 9) << hxtest::vwpicture(r, false);
  EXPECT_LE(rows, 11);
}

TEST_F(Thick, AZeroThicknessOffsetAndHiddenMaterials) {
  face4({a[0], a[1], a[2], a[3]}, 1, 0, 0, 0.0);
  Vwitemctx x = slabs();
  vwshellthick(x, 0);
  EXPECT_EQ(r.depth[r.at(18, 24)], 500);  // flat: both faces on the mid-surface
  // Moved by its offset along the normal: 0.05 either way.
  clear();
  at(0.5);
  face4({a[0], a[1], a[2], a[3]}, 1, 0, 0, 0.2, 0.05);
  x = slabs();
  vwshellthick(x, 0);
  const hxint d = r.depth[r.at(18, 24)];
  EXPECT_TRUE(d == 649 || d == 550 || d == 650) << d;
  // A material not shown: nothing drawn, nothing counted.
  clear();
  setmatint(1, Matint::display, 0);
  parmset(parm::mergeadded, 1);
  s.run("", [&] { vwshellthick(x, 0); });
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(lit(), 0);
  setmatint(1, Matint::display, 1);
  parmset(parm::mergeadded, 0);
}

TEST_F(Thick, ADegenerateShellIsReportedOnceAfterAConditionCommand) {
  face4({a[0], a[1], a[0], a[3]}, 1, 0, 0, 0.2);
  face4({a[0], a[1], a[2], a[3]}, 1, 0, 0, -0.2);  // a negative thickness: left out
  const Vwitemctx x = slabs();
  parmset(parm::mergeadded, 1);
  s.run("", [&] { vwshellthick(x, 0); });
  EXPECT_EQ(s.out, " warning -    1 degenerate shell elements in shell thickness\n");
  parmset(parm::mergeadded, 0);
  s.run("", [&] { vwshellthick(x, 0); });
  EXPECT_EQ(s.out, "");
}

}  // namespace vwfacesetstest
