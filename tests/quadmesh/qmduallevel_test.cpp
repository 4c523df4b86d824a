// The levelling of a chord dual: the aspect ratio and warpage ratings on
// hand-made nodes, and the classes and circuits on the duals of small
// rectangles (chords straight across), rated by their chord spacings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/psurf/dualfree.h"
#include "quadmesh/psurf/duallevel.h"
#include "tests/quadmesh/qmchordcheck.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

bool lvhas(const std::vector<std::string>& lines, const std::string& s) {
  return std::find(lines.begin(), lines.end(), s) != lines.end();
}

// The ring of an nx x ny rectangle's dual on [-1, 1]^2: bottom, right, top
// and left edge midpoints counter-clockwise, each paired straight across.
std::vector<Qmfnode> rectring(int nx, int ny) {
  std::vector<std::array<double, 2>> uv;
  const auto at = [](int i, int n) { return -1.0 + (2.0 * i + 1.0) / n; };
  for (int i = 0; i < nx; ++i) uv.push_back({at(i, nx), -1});
  for (int j = 0; j < ny; ++j) uv.push_back({1, at(j, ny)});
  for (int i = nx - 1; i >= 0; --i) uv.push_back({at(i, nx), 1});
  for (int j = ny - 1; j >= 0; --j) uv.push_back({-1, at(j, ny)});
  const int nb = 2 * (nx + ny);
  std::vector<Qmfnode> r(uv.size());
  for (int k = 0; k < nb; ++k) {
    r[k].node = k;
    r[k].u = uv[k][0], r[k].v = uv[k][1];
    r[k].p = {uv[k][0], uv[k][1], 0.0};
    // Bottom i with top i, right j with left j.
    const int top = 2 * nx + ny - 1, left = 2 * nx + 2 * ny - 1;
    r[k].partner = k < nx ? top - k : k < nx + ny ? left - (k - nx) : k < 2 * nx + ny ? top - k : nx + left - k;
  }
  return r;
}

// A rectangle's dual made, its interior nodes placed at their parameters,
// then levelled by aspect ratio with the cutoff.
struct Levelrun {
  std::vector<Qmfnode> r;
  hxint nextnum = 0, nb = 0, ninodes = 0, parity = 0, fp = 0, nf = 0, result = -1, made = 0;
  std::vector<std::string> out;
  Levelrun(int nx, int ny, double acutoff) : r(rectring(nx, ny)) {
    dualgenreset();
    nb = static_cast<hxint>(r.size());
    nextnum = nb;
    (void)hxtest::msglines([&] { result = gendual(r, nextnum, nb, ninodes, parity, fp, nf); });
    made = ninodes;
    for (auto& [p, owned] : quadmesh::dualgen.cells) owned->c = {owned->u, owned->v, 0.0};
    out = hxtest::msglines(
        [&] { result = qmleveldual(nullptr, r, nextnum, nb, ninodes, parity, fp, nf, 0.0, acutoff); });
  }
  ~Levelrun() { (void)hxtest::msglines([&] { (void)freedual(r, nextnum, nb, ninodes); }); }
};

}  // namespace

TEST(Qmduallevel, AspectRatioOfTheChordSpacings) {
  // Slots 0 and 2 along the node's own chord, 1 and 3 across it.
  struct Case {
    std::array<std::array<double, 3>, 4> at;
    double want;
  } const cases[] = {
      {{{{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}}, 1.0},        // equal spacings: exactly 1
      {{{{0, -2, 0}, {1, 0, 0}, {0, 2, 0}, {-1, 0, 0}}}, 2.0},        // own chord twice as long
      {{{{0, -1, 0}, {3, 0, 0}, {0, 1, 0}, {-3, 0, 0}}}, 3.0},        // crossed chord three times
      {{{{0, -1, 0}, {0.5, 0, 0}, {0, 3, 0}, {-0.5, 0, 0}}}, std::sqrt(20.0)},  // uneven along the chord
  };
  Dualgen& g = quadmesh::dualgen;
  dualgenreset();
  for (const Case& t : cases) {
    std::vector<Qmfnode> f(4);
    Qmcell c;
    for (int k = 0; k < 4; ++k) {
      f[k].p = {t.at[k][0], t.at[k][1], t.at[k][2]};
      setslot(&c, k, Qmmember{&f[k], nullptr});
    }
    ASSERT_EQ(inodequality(g, &c), 0);
    if (t.want == 1.0) EXPECT_EQ(c.quality, 1.0);
    else EXPECT_NEAR(c.quality, t.want, 1e-12);
  }
}

TEST(Qmduallevel, WarpageOfTheFourCorners) {
  struct Case {
    std::array<double, 3> p3;
    double want;
    const char* line;    // the printed line, or none below the cutoff
    const char* corner;  // the third corner's line
  } const cases[] = {
      {{1, 1, 0}, 0.0, nullptr, nullptr},  // flat
      {{1, 1, 1}, 54.735610, "warpages for the following 4 triples = 54.735610  54.735610 (deg)",
       " 1.000000 1.000000 1.000000"},
      // Past 90 degrees the measure of the quality subsystem gives 180 less.
      {{0.2, 0.2, -1}, 112.989768, "warpages for the following 4 triples = 112.989768  67.010232 (deg)",
       " 0.200000 0.200000 -1.000000"},
  };
  Dualgen& g = quadmesh::dualgen;
  dualgenreset();
  g.wcutoff = 10.0;
  for (const Case& t : cases) {
    std::deque<Qmmeshnode> m(4);
    m[0].p = {0, 0, 0}, m[1].p = {1, 0, 0}, m[2].p = {t.p3[0], t.p3[1], t.p3[2]}, m[3].p = {0, 1, 0};
    Qmcell c;
    for (int k = 0; k < 4; ++k) c.corner[k] = &m[static_cast<std::size_t>(k)];
    const auto out = hxtest::msglines([&] { (void)inodequality(g, &c); });
    EXPECT_NEAR(c.quality, t.want, 1e-6);
    if (t.line == nullptr) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), 6u);  // after an empty line
    EXPECT_EQ(out[1], t.line);
    EXPECT_EQ(out[2], " 0.000000 0.000000 0.000000");
    EXPECT_EQ(out[4], t.corner);
  }
  // A corner missing: unmeasured.
  Qmcell c;
  EXPECT_EQ(inodequality(g, &c), 0);
  EXPECT_EQ(c.quality, 0.0);
  dualgendefs();
}

TEST(Qmduallevel, NoNodeAboveTheCutoff) {
  Levelrun run(3, 3, 2.0);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.ninodes, run.made);
  EXPECT_TRUE(lvhas(run.out, "aspect ratio cutoff = 2.000000"));
  EXPECT_TRUE(lvhas(run.out, "number of inodes > aspect ratio cutoff: 0"));
  EXPECT_TRUE(lvhas(run.out, "STATS (leveldual): Num inodes visited = 9"));
  const auto at = std::find(run.out.begin(), run.out.end(), "STATS (leveldual): Maximum length of stack = 3");
  ASSERT_NE(at, run.out.end());
  EXPECT_EQ(*(at - 1), "");
  EXPECT_FALSE(lvhas(run.out, "STATS (levelcircuit): Number of isolated nodes: 0"));
}

TEST(Qmduallevel, IsolatedAndConnectedNodesAreCircled) {
  // 3 x 3: the four edge-middle nodes rate about 1.095, each alone.
  {
    Levelrun run(3, 3, 1.05);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(lvhas(run.out, "number of inodes > aspect ratio cutoff: 4"));
    EXPECT_TRUE(lvhas(run.out, "STATS (levelcircuit): Number of isolated nodes: 4"));
    EXPECT_FALSE(lvhas(run.out, "STATS (levelcircuit): Number of connected nodes in class 1: 1"));
    // A circuit of four new nodes about each: one per side of its quad.
    EXPECT_EQ(run.ninodes, run.made + 16);
    EXPECT_EQ(run.nf, 16);
    hxtest::expectconsistent(run.r);
    // One replica inside the last circuit: four nodes more, all linked.
    Dualgen& g = quadmesh::dualgen;
    g.nreplic = 2;
    hxint r = -1;
    (void)hxtest::msglines([&] { r = replicate3(g); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g.ninodes, run.made + 20);
    EXPECT_EQ(g.nfaces, 20);
    hxtest::expectconsistent(run.r);
    g.nreplic = 0;
  }
  // 3 x 2: the corner nodes rate 1.5, two by two along the short sides.
  {
    Levelrun run(3, 2, 1.3);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(lvhas(run.out, "STATS (levelcircuit): Number of isolated nodes: 0"));
    EXPECT_TRUE(lvhas(run.out, "STATS (levelcircuit): Number of connected nodes in class 1: 2"));
    EXPECT_TRUE(lvhas(run.out, "STATS (levelcircuit): Number of connected nodes in class 2: 2"));
    EXPECT_FALSE(lvhas(run.out, "STATS (levelcircuit): Number of connected nodes in class 3: 0"));
    EXPECT_EQ(run.ninodes, run.made + 12);  // six sides about each pair
    hxtest::expectconsistent(run.r);
  }
}
