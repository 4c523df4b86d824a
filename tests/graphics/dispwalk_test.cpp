// The merge phase's "display" driver over its display list, on a recording
// canvas with one shell: the headings of an empty list, the exploded
// display, one entry and several; the bands of the raster the title and the
// heading keep free; the walk over every kind (each passed, drawn or named
// once as not built, none read past the list's words); the state kinds;
// setting 47 after the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/geomlabels.h"
#include "part/meshcounts.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/drawset.h"
#include "input/picstate.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace dispwalktest {

using namespace hx;

struct Walk : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  Walk() {
    hxtest::mergedscene({{0, 0, 0, 1, 0.3, 0.3, 1.0},
                         {1, 0, 0, 2, 0.7, 0.3, 1.0},
                         {1, 1, 0, 3, 0.7, 0.7, 2.0},
                         {0, 1, 0, 4, 0.3, 0.7, 2.0}});
    waensure(wa::extpoly, 6);
    const std::int64_t rec[6] = {1, 2, 3, 4, 1 | std::int64_t{1} << 28, 1};
    for (int k = 0; k < 6; ++k) wasetint(wa::extpoly, k + 1, rec[k]);
    setdrawpolys(0, 1, 1, 0, 0, 0);
    displistclear();
    setdispres(512);
    graphics::grafpar.triad = 0;
    graphics::grafpar.captionsw = -1;
  }
  std::vector<std::string> headings() const {
    std::vector<std::string> t;
    for (const auto& x : c.texts)
      if (x.text.rfind("Hexmaker", 0) == 0) t.push_back(x.text);
    return t;
  }
  // The shell at depths 0.2 to 0.6, within the depth cut (1.5), and node
  // 5 apart from it at 0.3.
  static void shellandnode() {
    hxtest::mergedscene({{0, 0, 0, 1, 0.3, 0.3, 0.2},
                         {1, 0, 0, 2, 0.7, 0.3, 0.2},
                         {1, 1, 0, 3, 0.7, 0.7, 0.6},
                         {0, 1, 0, 4, 0.3, 0.7, 0.6},
                         {0, 0, 0, 5, 0.5, 0.5, 0.3}});
  }
  std::string run() {
    c.texts.clear();
    s.run("", [] { dispmerge(); });
    return s.out;
  }
};

std::int64_t realword(double v) { return std::bit_cast<std::int64_t>(v); }

TEST_F(Walk, HeadingsOfTheEmptyTheExplodedOneAndSeveralEntries) {
  struct Case {
    std::vector<hxint> kinds;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {{}, {"Hexmaker display"}},
      {{36, 28}, {"Hexmaker exploded display"}},
      {{28}, {"Hexmaker display reduced indices"}},
      {{28, 29}, {"Hexmaker Multiple Labels"}},
      {{-1, 28}, {"Hexmaker Multiple Labels"}},
  };
  for (const Case& k : cases) {
    displistclear();
    for (const hxint kind : k.kinds) {
      const std::int64_t w[4] = {realword(1.5), 0, 0, 0};
      ASSERT_TRUE(displistadd(kind, w));
    }
    run();
    EXPECT_EQ(headings(), k.want) << k.kinds.size();
  }
  // The title switch off: no heading at all.
  graphics::grafpar.captionsw = 0;
  run();
  EXPECT_TRUE(headings().empty());
}

// The title band (the title's length) and the heading band (the heading's
// length) are kept free of lines, each length x cw + 0.01 wide.
TEST_F(Walk, TheTitleAndHeadingBandsFollowTheirTexts) {
  char title[80];
  const std::string t = "a title of twenty-six chrs";
  std::fill(title, title + 80, ' ');
  std::copy(t.begin(), t.end(), title);
  setpicturetitle(title);
  setpicturelen(26);
  const hl::Visraster& r = hldisp.raster;
  auto reserved = [&](hxint i, hxint j) { return r.at(r.cell(i, j)) == hl::depthreserved; };
  // cw 0.01, ch 0.02 on the canvas: the title rows 0..10, the heading rows
  // 10..22.
  struct Case {
    std::vector<hxint> kinds;
    hxint heading;  // characters
  };
  for (const Case& k : {Case{{}, 16}, Case{{28, 29}, 24}, Case{{28}, 32}, Case{{36}, 25},
                       // symmetry plane, pressure, bulk fluid, joint: their headings' lengths
                       Case{{2}, 49}, Case{{5}, 48}, Case{{76}, 50}, Case{{12}, 45}}) {
    displistclear();
    for (const hxint kind : k.kinds) ASSERT_TRUE(displistadd(kind, nullptr));
    run();
    const hxint title = static_cast<hxint>(512 * (26 * 0.01 + 0.01)), head = static_cast<hxint>(512 * (k.heading * 0.01 + 0.01));
    EXPECT_TRUE(reserved(title, 5));
    EXPECT_FALSE(reserved(title + 1, 5));
    EXPECT_TRUE(reserved(head, 20));
    EXPECT_FALSE(reserved(head + 1, 20)) << k.heading;
    EXPECT_FALSE(reserved(0, 30));
  }
  setpicturelen(0);
}

// Every built kind alone: the heading band is as wide as the heading its
// routine draws at (0.01, 1 - 2 ch), whatever the kind.
TEST_F(Walk, EachKindsHeadingBandFollowsTheHeadingItDraws) {
  const hl::Visraster& r = hldisp.raster;
  auto reserved = [&](hxint i, hxint j) { return r.at(r.cell(i, j)) == hl::depthreserved; };
  hxint seen = 0;
  for (hxint kind = 1; kind <= 98; ++kind) {
    if (!dispkindbuilt(kind) || kind == 36) continue;
    displistclear();
    const std::int64_t w[4] = {1, 0, 0, 0};
    ASSERT_TRUE(displistadd(kind, w));
    run();
    const hxtest::Drawntext* head = nullptr;
    for (const auto& t : c.texts)
      if (std::abs(t.x - 0.01) < 1e-9 && std::abs(t.y - 0.96) < 1e-9) head = &t;
    if (head == nullptr) continue;
    ++seen;
    const auto n = static_cast<double>(head->text.size());
    const hxint edge = static_cast<hxint>(512 * std::min(1.0, n * 0.01 + 0.01));
    EXPECT_TRUE(reserved(edge, 20)) << kind << " \"" << head->text << "\"";
    if (edge + 1 < 512) {
      EXPECT_FALSE(reserved(edge + 1, 20)) << kind << " \"" << head->text << "\"";
    }
  }
  EXPECT_GT(seen, 20);
}

// Every kind once (with its words): passed over, drawn or named once in the
// warning of what is not built; a list whose words end early is walked to
// its last whole entry only.
TEST_F(Walk, EveryKindIsPassedDrawnOrNamedOnce) {
  for (hxint kind = -2; kind <= 99; ++kind) {
    displistclear();
    const std::int64_t w[4] = {realword(1.0), 0, 0, 0};
    ASSERT_TRUE(displistadd(kind, w));
    ASSERT_TRUE(displistadd(kind, w));
    const std::string out = run();
    const bool named = kind >= 1 && kind <= 98 && kind != 20 && kind != 36 && kind != 37 && kind != 75;
    const bool built = dispkindbuilt(kind);
    const bool warned = out.find("display list kind " + std::to_string(kind)) != std::string::npos;
    EXPECT_EQ(warned, named && !built) << kind << ": " << out;
    if (kind != 36) {
      EXPECT_EQ(headings(), std::vector<std::string>{"Hexmaker Multiple Labels"}) << kind;
    }
  }
  // The labels, the merged nodes, the index-line display and the painted
  // faces are drawn.
  for (const hxint kind : {23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35, 95}) EXPECT_TRUE(dispkindbuilt(kind)) << kind;
  for (const hxint kind : {-2, -1, 0, 20, 36, 37, 75, 99}) EXPECT_FALSE(dispkindbuilt(kind)) << kind;
  // Kind 3 takes two words: with both a later state kind reads the third;
  // with only two the later entry has no word and the walk ends there.
  settokenscale(1.0);
  graphics::drawset.kinds = {3, -1};
  graphics::drawset.words = {0, 0};
  run();
  EXPECT_EQ(drawset.tokenscale, 1.0);
  graphics::drawset.words = {0, 0, realword(4.0)};
  run();
  EXPECT_EQ(drawset.tokenscale, 4.0);
}

// Kind 59 adds its point masses to the depth range (the picture draws
// none yet): a mass far in front leaves the shell a smaller share of the
// raster's depths.
TEST_F(Walk, PointMassesWidenTheDepthRange) {
  shellandnode();
  waensure(wa::ptmass117, 8);
  wasetint(wa::ptmass117, 1, 5);
  const hl::Visraster& r = hldisp.raster;
  auto middle = [&] { return r.at(r.cell(256, 256)); };
  run();
  const hxint plain = middle();
  ASSERT_GT(plain, 0);
  ASSERT_TRUE(displistadd(59, nullptr));
  // Within the shell's range 0.2 .. 0.6 nothing changes; a mass at 1.4
  // widens it.
  run();
  EXPECT_EQ(middle(), plain);
  wasetreal(wa::work8, 2 * 5 + 5, 1.4);
  run();
  EXPECT_LT(middle(), plain / 2);
  displistclear();
  run();
  EXPECT_EQ(middle(), plain);
}

// A located shell (kind 43) adds its points inside the window and before
// the depth cut to the depth range: its corner far in front leaves the
// mesh a smaller share of the raster's depths; outside the window it adds
// nothing; located beams (kind 44) add nothing.
TEST_F(Walk, LocatedElementsWidenTheDepthRange) {
  shellandnode();
  hxint rec[17] = {1, 2, 3, 5};
  rec[Fc4w::mat] = 1;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec, 1);
  meshadd(&Meshcounts::nshell4, 1);
  const hl::Visraster& r = hldisp.raster;
  auto middle = [&] { return r.at(r.cell(256, 256)); };
  run();
  const hxint plain = middle();
  ASSERT_GT(plain, 0);
  const std::int64_t one[1] = {1};
  ASSERT_TRUE(displistadd(43, one));
  run();
  EXPECT_EQ(middle(), plain);
  wasetreal(wa::work8, 2 * 5 + 5, 1.4);
  run();
  EXPECT_LT(middle(), plain / 2);
  wasetreal(wa::work8, 5, 1.5);
  run();
  EXPECT_EQ(middle(), plain);
  wasetreal(wa::work8, 5, 0.5);
  displistclear();
  ASSERT_TRUE(displistadd(44, one));
  run();
  EXPECT_EQ(middle(), plain);
}

// The state kinds: the item pass leaves the last token scale and cone angle
// in effect; setting 47 is 0 after every picture.
TEST_F(Walk, StateKindsStayAndSettingFortySevenIsReset) {
  settokenscale(1.0);
  setconeangle(0.0);
  const std::int64_t a[1] = {realword(2.5)}, b[1] = {realword(20.0)};
  ASSERT_TRUE(displistadd(-1, a));
  ASSERT_TRUE(displistadd(-2, b));
  ASSERT_TRUE(displistadd(28, nullptr));
  parmset(parm::mergeadded, 1);
  run();
  EXPECT_EQ(drawset.tokenscale, 2.5);
  EXPECT_EQ(drawset.coneangle, 20.0);
  EXPECT_EQ(parmget(parm::mergeadded), 0);
}

// The shown 3D curves widen the depth range and are drawn in pen 7 against
// the raster: a curve across the shell in front of it is drawn whole, one
// behind it only where the shell does not hide it, a hidden curve not at
// all; no warning names them.
TEST_F(Walk, ThreeDCurvesWidenTheDepthRangeAndAreDrawnWhereSeen) {
  hxtest::plainview();
  shellandnode();
  const hl::Visraster& r = hldisp.raster;
  auto middle = [&] { return r.at(r.cell(256, 256)); };
  run();
  const hxint plain = middle();
  ASSERT_GT(plain, 0);
  auto drawn = [&] {
    double len = 0.0;
    for (const auto& g : c.segs)
      if (g.pen == 7) len += std::hypot(g.x2 - g.x1, g.y2 - g.y1);
    return len;
  };
  auto curve = [&](double z, hxint shown) {
    const std::vector<double> pts = {0.1, 0.5, z, 0.9, 0.5, z};
    crv3ddefine(1);
    crv3daddseg(1, pts, Crvseg{}, ptsbox3(pts.data(), 2));
    wasetint(wa::c3dptr, crv3dword::display, shown);
    c.segs.clear();
    return run();
  };
  // In front (nearer, a greater depth): drawn across the shell, the shell
  // left a smaller share of the raster's depths.
  const std::string out = curve(1.0, 1);
  EXPECT_NEAR(drawn(), 0.8, 1e-9);
  EXPECT_LT(middle(), plain);
  EXPECT_EQ(out.find("curves"), std::string::npos) << out;
  // Behind: the 0.4 the shell covers is hidden, within a raster cell.
  curve(0.0, 1);
  EXPECT_NEAR(drawn(), 0.4, 2.0 / 512);
  EXPECT_GT(middle(), plain);
  // Not shown: neither drawn nor in the range.
  curve(1.0, 0);
  EXPECT_EQ(drawn(), 0.0);
  EXPECT_EQ(middle(), plain);
  setcrv3dcount(0);
}

}  // namespace dispwalktest
