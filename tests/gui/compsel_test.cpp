// The selection of the computational window's scales: the region and
// progression texts, the guess of the wanted form and the counts.
#include "gui/pictures/compwin.h"
#include "gui/tools/compsel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace hx;

// A selection from its flags: per direction the selected lines and spans.
struct Flags {
  std::vector<hxint> lines[3];
  std::vector<hxint> spans[3];
};

void select(hxint ni, hxint nj, hxint nk, const Flags& f) {
  compselreset(ni, nj, nk);
  for (int d = 0; d < 3; ++d) {
    for (hxint p : f.lines[d]) compselline(d, p);
    for (hxint p : f.spans[d]) compselspan(d, p);
  }
}

TEST(Compsel, RegionText) {
  struct Case {
    const char* what;
    hxint n[3];
    Flags f;
    const char* text;
  };
  const Case cases[] = {
      {"nothing: the whole part", {4, 3, 2}, {}, " 1 1 1 4 3 2 "},
      {"one span run", {5, 3, 2}, {{}, {{2, 3}, {}, {}}}, " 2 1 1 4 3 2 "},
      {"a run to the last span", {5, 3, 2}, {{}, {{3, 4}, {}, {}}}, " 3 1 1 5 3 2 "},
      {"two runs", {6, 3, 2}, {{}, {{1, 4}, {}, {}}}, ""},
      {"a line in the run", {5, 3, 2}, {{{3}, {}, {}}, {{2, 3}, {}, {}}}, " 3 1 1 3 3 2 "},
      {"a line outside the run", {5, 3, 2}, {{{5}, {}, {}}, {{2}, {}, {}}}, ""},
      {"two lines in a direction", {5, 3, 2}, {{{1, 4}, {}, {}}, {}}, ""},
      {"a face: one line", {5, 3, 2}, {{{}, {}, {2}}, {}}, " 1 1 2 5 3 2 "},
      {"spans of i shrunk to a line, only j open", {5, 3, 1}, {{{3}, {}, {}}, {{2, 3}, {}, {}}}, ""},
      {"k spans in two runs", {2, 2, 5}, {{}, {{}, {}, {1, 3}}}, ""},
  };
  for (const Case& c : cases) {
    select(c.n[0], c.n[1], c.n[2], c.f);
    EXPECT_EQ(selregion(false), c.text) << c.what;
  }
  select(4, 3, 2, {{{2}, {3}, {1}}, {}});
  EXPECT_EQ(selregion(true), " 2 3 1 ");
  // A tick clicked drops its line; clicked again it gives it back.
  compselline(0, 2);
  EXPECT_EQ(selregion(false), " 1 3 1 4 3 1 ");
  compselline(0, 2);
  EXPECT_EQ(selregion(false), " 2 3 1 2 3 1 ");
}

TEST(Compsel, ProgressionText) {
  select(5, 1, 3, {{{4}, {}, {}}, {{1, 2}, {}, {}}});
  EXPECT_EQ(selprogression(), " 1 3 0 -4 ; -1; ; ");
  select(4, 3, 2, {{{1, 4}, {2}, {}}, {{}, {1, 2}, {1}}});
  EXPECT_EQ(selprogression(), " -1 0 -4 ; 1 -2 3 ; 1 2 ; ");
  select(12, 2, 2, {{{10}, {}, {}}, {{10, 11}, {}, {}}});
  EXPECT_EQ(selprogression(), " -10 12 ; ; ; ");
}

TEST(Compsel, TheFormTheTypedCommandWants) {
  struct Case {
    const char* typed;
    bool region, single;
  } cases[] = {
      {"", false, false},          {"sfi ", false, false},      {"si ", true, false},
      {"asi", false, false},       {"a;si", true, false},       {"pa", true, true},
      {"x pa", true, true},        {"xpa", true, false},        {"ma", true, true},
      {"jt 1 2 n", true, true},    {"x n", true, false},        {"spring 1 v1", true, true},
      {"x v2", true, false},       {"dei", false, false},       {"fv", true, false},
      {"xq", true, false},
  };
  for (const Case& c : cases) {
    const Selform f = selguess(c.typed);
    EXPECT_EQ(f.region, c.region) << c.typed;
    EXPECT_EQ(f.single, c.single) << c.typed;
  }
  // A lone "q" is remembered until a line that begins with "q ".
  EXPECT_TRUE(selguess("q").single);
  EXPECT_FALSE(selguess("pa").single);  // the memory decides while it is set
  EXPECT_TRUE(selguess(" q 1 2 3 fv").single);
  EXPECT_TRUE(selguess("pa").single);
  // Mode 0 takes the guessed form.
  select(4, 3, 2, {{{2}, {3}, {1}}, {}});
  EXPECT_EQ(selregtext(0, "x pa"), " 2 3 1 ");
  EXPECT_EQ(selregtext(0, "sfi"), " -2 ; -3 ; -1 ; ");
  EXPECT_EQ(selregtext(1), " 2 3 1 2 3 1 ");
  EXPECT_EQ(selregtext(7), "");
}

TEST(Compsel, FirstLinesAndCounts) {
  select(5, 4, 3, {{{3}, {}, {2}}, {}});
  hxint i = 0, j = 0, k = 0;
  compselfirst(i, j, k);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(k, 2);
  struct Case {
    const char* what;
    hxint n[3];
    Flags f;
    hxint points, lines, faces, volumes;
  };
  const Case cases[] = {
      {"three lines: a point", {5, 4, 3}, {{{3}, {2}, {1}}, {}}, 1, 0, 0, 0},
      {"two lines in i and j: two points", {5, 4, 3}, {{{1, 3}, {2}, {1}}, {}}, 2, 0, 0, 0},
      {"nothing: a volume", {5, 4, 3}, {}, 0, 0, 0, 1},
      {"a line in i and j: a line along k", {5, 4, 3}, {{{3}, {2}, {}}, {}}, 0, 1, 0, 0},
      {"a line in k: a face", {5, 4, 3}, {{{}, {}, {2}}, {}}, 0, 0, 1, 0},
      {"a k line and an i run with a line: lines", {5, 4, 3}, {{{2}, {}, {2}}, {{1, 2}, {}, {}}}, 0, 0, 1, 0},
      {"one-position directions count as a line", {1, 1, 1}, {}, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    select(c.n[0], c.n[1], c.n[2], c.f);
    hxint p = -1, l = -1, f = -1, v = -1;
    compselcount(p, l, f, v);
    EXPECT_EQ(p, c.points) << c.what;
    EXPECT_EQ(l, c.lines) << c.what;
    EXPECT_EQ(f, c.faces) << c.what;
    EXPECT_EQ(v, c.volumes) << c.what;
  }
}

}  // namespace

namespace {

TEST(Compwin, ScalesOfTheFrame) {
  // A window of 400 x 300: the frame's corners half a frame width in, the
  // bands 30 pixels wide, the index picture's area inside them.
  const Compgeom g = compgeom(400.0, 300.0, 1.0);
  EXPECT_EQ(g.x0, 1.5);
  EXPECT_EQ(g.x1, 397.5);
  EXPECT_EQ(g.y1, 297.5);
  EXPECT_EQ(g.left, 4.0);
  EXPECT_EQ(g.right, 365.0);
  EXPECT_EQ(g.bottom, 34.0);
  EXPECT_EQ(g.top, 265.0);
  EXPECT_EQ(compgeom(400.0, 300.0, 2.0).v, 60.0);
  // Ticks: position p of n at p / (n + 1) of the band's length.
  double x = 0.0, y = 0.0;
  comptick(g, 0, 1, 3, x, y);
  EXPECT_DOUBLE_EQ(x, 4.5 + 390.0 / 4);
  EXPECT_DOUBLE_EQ(y, 3.0);
  comptick(g, 1, 2, 2, x, y);
  EXPECT_DOUBLE_EQ(x, 396.0);
  EXPECT_DOUBLE_EQ(y, 4.5 + 2.0 * 290.0 / 3);
  comptick(g, 2, 3, 3, x, y);
  EXPECT_DOUBLE_EQ(y, 296.0);
  // The band under a point, and the nearest position on it.
  const hxint n[3] = {3, 2, 5};
  struct Case {
    double x, y;
    int band;
    hxint p;
  } cases[] = {
      {200.0, 10.0, 0, 2},   {4.0, 10.0, 0, 1},     {399.0, 10.0, 1, 1},  // the corner: right is nearer
      {384.0, 15.0, 1, 1},                                                   // equal distance: the right band
      {360.0, 15.0, 0, 3},   {390.0, 200.0, 1, 2},  {100.0, 290.0, 2, 1},
      {390.0, 290.0, 1, 2},  {200.0, 150.0, -1, 0},
  };
  for (const Case& c : cases) {
    hxint p = 0;
    EXPECT_EQ(compband(g, c.x, c.y, n, p), c.band) << c.x << " " << c.y;
    if (c.band < 0) continue;
    EXPECT_EQ(p, c.p) << c.x << " " << c.y;
  }
}

}  // namespace
