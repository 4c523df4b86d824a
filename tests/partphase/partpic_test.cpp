// The part pictures: the kinds of the picture words, the hidden-line passes
// resumed after their stores grew, and the fit of "center" in both windows.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "partphase/loops/partloops.h"
#include "partphase/pictures/partpic.h"
#include "graphics/hiddenline/hiddenline.h"
#include "tests/graphics/canvas.h"
#include "tests/support/hlimage.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;

// The passes a picture ran, in order, with the capacity each was given;
// each pass overflows as often as its count says.
struct Passlog {
  std::string order;
  std::vector<hxint> capacities;
  int overflows[4] = {0, 0, 0, 0};
};
Passlog plog;

void logpass(int k, char c, hxint capacity, bool& overflow) {
  plog.order += c;
  plog.capacities.push_back(capacity);
  overflow = plog.overflows[k] > 0;
  if (overflow) --plog.overflows[k];
}

Hlpasses fakepasses() {
  Hlpasses p = hxtest::hlimagepasses();
  p.physmesh = [](hxint c, bool& o) { logpass(0, 'm', c, o); };
  p.physlines = [](hxint c, bool& o) { logpass(1, 'l', c, o); };
  p.compedges = [](hxint c, bool& o) { logpass(2, 'e', c, o); };
  p.complines = [](hxint c, bool& o) { logpass(3, 'c', c, o); };
  return p;
}

// A window whose viewport, or raster image, can be had or not.
hxint vpready = 1, imgready = 1;
Hlpasses windowpasses() {
  Hlpasses p = fakepasses();
  p.vpselect = [](hxint) -> hxint { return vpready; };
  p.imgcreate = []() -> hxint { return imgready; };
  return p;
}

TEST(Partpic, WordsNameTheirKinds) {
  struct Case {
    const char* word;
    hxint kind;
  } cases[] = {{"poor    ", 2}, {"disp    ", 4}, {"display ", 4}, {"draw    ", 5}, {"tvv     ", 6},
               {"zzz     ", 8}, {"zzzz    ", 10}, {"zv      ", 0}, {"help    ", 0}, {"refresh ", 0}};
  for (const Case& c : cases) EXPECT_EQ(picturekind(c.word), c.kind) << c.word;
}

TEST(Partpic, HiddenLinePassesResumeWhereTheirStoreRanOut) {
  // The passes each kind runs, the overflows asked of them (mesh, lines,
  // edges, computational lines) and the order the picture then runs them
  // in: a pass that overflowed runs again once its store grew, the passes
  // complete before it do not.
  struct Case {
    hxint kind;
    int overflows[4];
    const char* order;
  } cases[] = {
      {4, {0, 0, 0, 0}, "mlec"},
      {4, {1, 0, 0, 0}, "mmlec"},
      {4, {0, 1, 0, 0}, "mllec"},
      {4, {2, 1, 0, 0}, "mmmllec"},
      {4, {0, 0, 1, 1}, "mleecc"},
      {2, {0, 0, 0, 1}, "ecc"},
      {6, {0, 0, 1, 0}, "eec"},
      {8, {0, 0, 0, 0}, "ec"},
      {10, {0, 0, 0, 0}, "ec"},
      {5, {1, 1, 1, 1}, ""},
  };
  hxtest::Partrun r;
  r.run(std::string(hxtest::cube3) + "end\n");
  parmset(parm::noplot, 0);
  for (const Case& c : cases) {
    plog = Passlog{};
    for (int k = 0; k < 4; ++k) plog.overflows[k] = c.overflows[k];
    sethlpasses(fakepasses());
    partpicture(c.kind, 0, false);
    EXPECT_EQ(plog.order, c.order) << "kind " << c.kind;
  }
  // A store that ran out grows 6.25 times: the pass runs again with more
  // room than it had.
  plog = Passlog{};
  plog.overflows[1] = 1;
  plog.overflows[3] = 1;
  partpicture(4, 0, false);
  ASSERT_EQ(plog.order, "mllecc");
  EXPECT_GT(plog.capacities[2], plog.capacities[1]);
  EXPECT_GE(static_cast<double>(plog.capacities[2]), 6.25 * static_cast<double>(plog.capacities[1]) / 5.0);
  EXPECT_GT(plog.capacities[5], plog.capacities[4]);
  // The physical window alone: the computational one is drawn again only
  // once after the part changed.
  ASSERT_TRUE(partdisplay("phys    "));
  struct After {
    hxint state;  // the part-picture state before the picture
    const char* order;
  } after[] = {{0, "ml"}, {1, "mlec"}, {0, "ml"}};
  for (const After& a : after) {
    if (a.state != 0) partphase::partloop.partpicstate = a.state;
    plog = Passlog{};
    partpicture(4, 0, false);
    EXPECT_EQ(plog.order, a.order) << a.state;
    EXPECT_EQ(partloop.partpicstate, 0);
  }
  partpicreset();
}

TEST(Partpic, PictureWordsEndTheLoopWhenThePhysicalWindowCannotOpen) {
  // Pictures on, a picture or display-setting word after a command: a
  // window that cannot be had ends the part there (the message for its
  // viewport, none for its image), so that the part command after the word
  // is read outside the part, where it is unknown; a ready window keeps the
  // part open, and both commands make the part. The word's operands are
  // never read as commands.
  struct Case {
    const char* word;
    hxint vp, img;
    bool ended;  // the part ended at the word
    bool message;
  } cases[] = {
      {"disp", 0, 1, true, true},   {"draw", 1, 0, true, false}, {"set zzz", 0, 1, true, true},
      {"phys", 0, 1, true, true},   {"rx 30", 0, 1, true, true}, {"refresh", 0, 1, true, true},
      {"disp", 1, 1, false, false}, {"phys", 1, 1, false, false}, {"set zzz", 1, 1, false, false},
  };
  const char* message = " error - cannot open physical window for graphics";
  for (const Case& c : cases) {
    vpready = c.vp;
    imgready = c.img;
    hxtest::Partrun r;
    r.run(std::string(hxtest::cube3) + "pa 3 3 3 x 5\n" + c.word + "\npa 3 3 3 y 7\nendpart\nmerge\n", [] {
      parmset(parm::noplot, 0);
      sethlpasses(windowpasses());
    });
    const std::string what = std::string(c.word) + r.out;
    EXPECT_EQ(r.out.find(message) != std::string::npos, c.message) << what;
    EXPECT_EQ(r.out.find("keyword pa       is not a recognized command") != std::string::npos, c.ended) << what;
    EXPECT_EQ(r.out.find("keyword zzz"), std::string::npos) << what;
    EXPECT_EQ(lighting.setup, c.img == 1 && c.vp == 1 ? 1 : 0) << what;
    if (c.ended) continue;
    ASSERT_EQ(r.status, -1) << what;
    ASSERT_GE(r.x.size(), 28u) << what;
    EXPECT_DOUBLE_EQ(r.x[27], 5.0) << what;
    EXPECT_DOUBLE_EQ(r.y[27], 7.0) << what;
  }
  vpready = imgready = 1;
  partpicreset();
}

TEST(Partpic, PictureWordsSayNothingNotBuilt) {
  // Under a display no picture word of the part, the shaded "tvv" among
  // them, says that its picture is not built; with pictures off no word
  // says anything.
  struct Case {
    const char* word;
    bool pictures, message;
  } cases[] = {{"disp", true, false}, {"display", true, false}, {"tvv", true, false},
               {"draw", true, false}, {"poor", true, false},   {"tvv", false, false}};
  for (const Case& c : cases) {
    hxtest::Partrun r;
    r.run(std::string(hxtest::cube3) + c.word + "\nendpart\nmerge\n", [&c] {
      parmset(parm::noplot, c.pictures ? 0 : 1);
      sethlpasses(fakepasses());
    });
    const std::string text = " error - part picture " + std::string(c.word) + " is not built yet";
    EXPECT_EQ(r.out.find(text) != std::string::npos, c.message) << c.word << r.out;
  }
  partpicreset();
}

TEST(Partpic, APartStartsWithNoPictureKind) {
  // A block part's display picture in the physical window, then a plate
  // (or another block) part whose pictures go to the computational window
  // alone: the new part starts with no picture kind in either window, so
  // that the redraw never draws the block's display picture of the plate
  // (whose flat arrays have no depths) nor of the new block, and a window
  // that is off draws no picture of the new part again.
  for (const char* next : {"plate 1 3;1 3;0 1;0 1;\n", "block 1 2;1 2;1 2;0 1;0 1;0 1\n"}) {
    hxtest::Partrun r;
    r.run(std::string(hxtest::cube3) + "disp\nendpart\n" + next + "comp\ndraw\nend\n", [] {
      parmset(parm::noplot, 0);
      sethlpasses(fakepasses());
    });
    const std::string what = next + r.out;
    EXPECT_EQ(redrawstate.partpicstate, 0) << what;
    EXPECT_EQ(redrawstate.compkind, 2) << what;
    EXPECT_EQ(redrawstate.plate, next[0] == 'p' ? 1 : 0) << what;
    EXPECT_EQ(r.out.find("not built"), std::string::npos) << what;
  }
  partpicreset();
}

TEST(Partpic, PictureDataHoldsTheRasterImage) {
  // An image of b 32-bit words at d bits a pixel: the window's stored
  // picture data hold at least b + 16 b / d + 8210 words before the
  // picture; more room than that is kept.
  struct Case {
    hxint words, depth, before, want;
  } cases[] = {
      {1000, 8, 0, 1000 + 2000 + 8210},
      {4096, 32, 0, 4096 + 2048 + 8210},
      {1000, 8, 20000, 20000},
  };
  hxtest::Partrun r;
  r.run(std::string(hxtest::cube3) + "end\n");
  parmset(parm::noplot, 0);
  for (const Case& c : cases) {
    static hxint words, depth;
    words = c.words;
    depth = c.depth;
    Hlpasses p = fakepasses();
    p.imgwords = []() -> hxint { return words; };
    p.imgdepth = []() -> hxint { return depth; };
    sethlpasses(p);
    lightingreset();
    zbufclear(1, 2);
    if (c.before > 0) zbufsegroom(1, c.before, 2);
    EXPECT_TRUE(partpicture(5, 0, false)) << c.words;
    EXPECT_GE(zbufsegsize(1, 2), c.want) << c.words;
    EXPECT_LT(zbufsegsize(1, 2), c.want + 2) << c.words;
    EXPECT_EQ(lighting.setup, 1);
    EXPECT_EQ(lighting.tablesready, 1);
  }
  partpicreset();
}

TEST(Partpic, CenterFitsTheViewsToThePart) {
  // The unit cube's double, 3 x 3 x 3 reduced indices: seen along z it
  // spans 2 s in the physical window (s = 1 / (2 sqrt 3), the fit's view
  // scale) and 2 s' in the computational one (s' = 1 / sqrt 12); "center"
  // makes that 95 % of the window, the physical view allowing for its
  // perspective, and brings the middle of the part to the middle.
  const double g = 1.0 + 4.0 / 3.0 * 1.5 * std::tan(0.15);
  const double fit = 0.95 * std::sqrt(3.0);
  struct Case {
    const char* words;
    double zoom, centre[3], compzoom, compcentre[2];
  } cases[] = {
      // Both windows receive the pictures at the start.
      {"center", g * fit, {1, 1, 1}, fit, {2, 2}},
      {"zf 4\ntrans 5 5 5\ncenter", g * fit, {1, 1, 1}, fit, {2, 2}},
      {"phys\nzf 3\ncenter", g * fit, {1, 1, 1}, 1.0, {2, 2}},
      {"comp\nzf 3\nu 0.5\ncenter", 1.0, {1, 1, 1}, fit, {2, 2}},
      // Nothing shown: the views stay as they were (the empty scene was
      // fitted about the origin).
      {"de 1 1 1 3 3 3\nzf 2\ncenter", 2.0, {0, 0, 0}, 2.0, {2, 2}},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    r.run(std::string(hxtest::cube3) + c.words + "\nend\n");
    EXPECT_NEAR(viewstate.zoom, c.zoom, 1e-9) << c.words << r.out;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(viewstate.centre[k], c.centre[k], 1e-9) << c.words << " " << k;
    EXPECT_NEAR(compview.zoom, c.compzoom, 1e-9) << c.words;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(compview.centre[k], c.compcentre[k], 1e-9) << c.words << " " << k;
  }
}

TEST(Partpic, CenterFitsAPlateFlat) {
  // The unit square, 2 x 2 reduced indices: it spans s = 1 / sqrt 2 of the
  // window in both pictures (no perspective in a flat picture), which
  // "center" makes 95 % of it, its middle brought to the middle.
  const double fit = 0.95 * std::sqrt(2.0);
  struct Case {
    const char* words;
    double zoom, centre[2], compzoom, compcentre[2];
  } cases[] = {
      {"zf 3\ncenter", fit, {0.5, 0.5}, fit, {1.5, 1.5}},
      {"zb 2\ntrans 4 4 0\ncenter", fit, {0.5, 0.5}, fit, {1.5, 1.5}},
      {"center\nzf 2", 2.0 * fit, {0.5, 0.5}, 2.0 * fit, {1.5, 1.5}},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    r.run(std::string("plate 1 3;1 3;0 1;0 1;\n") + c.words + "\nend\n");
    EXPECT_NEAR(viewstate.zoom, c.zoom, 1e-9) << c.words << r.out;
    EXPECT_NEAR(compview.zoom, c.compzoom, 1e-9) << c.words;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(viewstate.centre[k], c.centre[k], 1e-9) << c.words << " " << k;
      EXPECT_NEAR(compview.centre[k], c.compcentre[k], 1e-9) << c.words << " " << k;
    }
  }
}

}  // namespace

namespace partpicwin {

// The part's "display" picture in both windows on a recording canvas: the
// physical and the computational window keep the visible pieces of their
// lines, and each stored piece lies on a line the picture drew, so that the
// highlight drawn from them keeps hidden lines hidden.
TEST(Partpic, DisplayKeepsTheVisiblePiecesForTheHighlight) {
  hxtest::Partrun r;
  r.run(std::string(hxtest::cube3) + "end\n");
  parmset(parm::noplot, 0);
  hxtest::Canvas canvas;
  sethlpasses(hxtest::hlimagepasses());
  Hlpieces none;
  EXPECT_FALSE(hlpiecesof(true, none));
  ASSERT_TRUE(partpicture(4, 0, false));
  for (const bool physical : {true, false}) {
    Hlpieces pc;
    ASSERT_TRUE(hlpiecesof(physical, pc)) << physical;
    EXPECT_EQ(pc.faces, physical);
    EXPECT_EQ(pc.nodes(), 27);
    ASSERT_GT(pc.pieces, 0) << physical;
    if (!physical) continue;
    // Each mesh piece lies along a segment the picture drew.
    for (hxint k = 1; k <= pc.pieces; ++k) {
      const std::int64_t* q = pc.w + hlrangewords(pc) + 5 * (k - 1);
      double v[5];
      for (int e = 0; e < 5; ++e) v[e] = std::bit_cast<double>(q[e]);
      if (v[4] != 1.0) continue;
      const double mx = 0.5 * (v[0] + v[2]), my = 0.5 * (v[1] + v[3]);
      bool on = false;
      for (const auto& g : canvas.segs) {
        const double dx = g.x2 - g.x1, dy = g.y2 - g.y1, len = std::hypot(dx, dy);
        if (len == 0.0) continue;
        const double t = ((mx - g.x1) * dx + (my - g.y1) * dy) / (len * len);
        on = on || (t >= -0.01 && t <= 1.01 && std::fabs((mx - g.x1) * dy - (my - g.y1) * dx) / len < 1e-3);
      }
      EXPECT_TRUE(on) << k;
    }
  }
  sethlpasses(Hlpasses{});
  partpicreset();
}

}  // namespace partpicwin
