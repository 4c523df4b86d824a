// The orientation of a slave face against its master's corners, and the
// placing of one slave region onto the master data, refinement ratios and
// given orientation codes included.
#include "partphase/interfaces/bbslave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/attach/facecorners.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bbstore.h"
#include "partphase/build/buildstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// The nodes of an ni x nj x 1 grid at x = i - 1, y = j - 1, z = zval,
// or at x = j - 1, y = i - 1 when swapped.
struct Slavegrid {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr),
              static_cast<double*>(nullptr)},
             nullptr, 0, 0, 0};
  Slavegrid(hxint ni, hxint nj, double zval, bool swapped = false) {
    const auto n = static_cast<std::size_t>(ni * nj);
    x.assign(n, 0.0), y.assign(n, 0.0), z.assign(n, zval), w.assign(n, 0);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), ni, nj, 1};
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        const auto a = static_cast<double>(i - 1), b = static_cast<double>(j - 1);
        g.set(0, g.at(i, j, 1), swapped ? b : a);
        g.set(1, g.at(i, j, 1), swapped ? a : b);
      }
  }
};

constexpr double identm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr double noshift[3] = {0, 0, 0};

struct Cornercase {
  const char* what;
  double c[12];  // the master corners c1..c4
  hxint dim;
  double M[9], t[3];
  hxint code;
  double best, second;  // second < 0: not checked
};

// The corners of a 3 x 2 face at z = 0: S1 (0, 0), S2 (2, 0), S3 (2, 1),
// S4 (0, 1). Row o of the pairing gives c1..c4 the corners (S1 S2 S3 S4),
// (S1 S4 S3 S2), (S2 S3 S4 S1), (S2 S1 S4 S3), (S3 S4 S1 S2), (S3 S2 S1 S4),
// (S4 S1 S2 S3), (S4 S3 S2 S1): master corners placed so give code o at
// distance 0.
#define S1 0, 0, 0
#define S2 2, 0, 0
#define S3 2, 1, 0
#define S4 0, 1, 0
#define CTR 1, 0.5, 0
const double r125 = 4.0 * std::sqrt(1.25);
const Cornercase cornercases[] = {
    // the identity: o 2 and 6 at 2 sqrt 5, o 4 at 8, o 3 and 7 at 6, o 5 at
    // 4 sqrt 5, o 8 at 4, the second best
    {"pairing 1", {S1, S2, S3, S4}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 1, 0.0, 4.0},
    {"pairing 2", {S1, S4, S3, S2}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 2, 0.0, -1},
    {"pairing 3", {S2, S3, S4, S1}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 3, 0.0, -1},
    {"pairing 4", {S2, S1, S4, S3}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 4, 0.0, 4.0},
    {"pairing 5", {S3, S4, S1, S2}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 5, 0.0, -1},
    {"pairing 6", {S3, S2, S1, S4}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 6, 0.0, -1},
    {"pairing 7", {S4, S1, S2, S3}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 7, 0.0, -1},
    {"pairing 8", {S4, S3, S2, S1}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 8, 0.0, -1},
    {"relative tolerance, exact", {S3, S2, S1, S4}, 1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 6,
     0.0, -1},
    // the face turned a quarter about z, then moved 5 along x: S1 (5, 0),
    // S2 (5, 2), S3 (4, 2), S4 (4, 0)
    {"turned and moved", {5, 0, 0, 5, 2, 0, 4, 2, 0, 4, 0, 0}, 2, {0, -1, 0, 1, 0, 0, 0, 0, 1},
     {5, 0, 0}, 1, 0.0, -1},
    // all four corners at the centre: every pairing at 4 sqrt 1.25; the
    // first code is kept, and only a strict comparison records the second
    {"tie, strict", {CTR, CTR, CTR, CTR}, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 1, r125,
     r125},
    {"tie, relative", {CTR, CTR, CTR, CTR}, 1, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, 1, r125,
     bigreal},
};

TEST(Facecorners, PairingTable) {
  ASSERT_TRUE(wainit(10000));
  const Slavegrid f(3, 2, 0.0);
  const hxint box[6] = {1, 1, 1, 3, 2, 1};
  for (const Cornercase& c : cornercases) {
    double best = -1.0, second = -1.0;
    EXPECT_EQ(facecorners(c.c, box, c.dim, f.g, 1, c.t, c.M, best, second), c.code) << c.what;
    EXPECT_NEAR(best, c.best, 1e-12) << c.what;
    if (c.second >= 0.0) {
      EXPECT_NEAR(second, c.second, 1e-12 * (1.0 + c.second)) << c.what;
    }
  }
}

// c2 moved from the centre by h towards S4: pairings 2 and 5 (c2 with S4)
// are shorter than pairing 1 by 2h, tied with each other. A strict
// comparison takes 2 at once; the relative one only when 2h is more than
// 1e-5 of the sum.
TEST(Facecorners, NearTiesAgainstTheRelativeTolerance) {
  ASSERT_TRUE(wainit(10000));
  const Slavegrid f(3, 2, 0.0);
  const hxint box[6] = {1, 1, 1, 3, 2, 1};
  struct Row {
    double h;
    hxint dim, code;
  } rows[] = {{1e-7, 2, 2}, {1e-7, 1, 1}, {1e-3, 1, 2}, {1e-3, 2, 2}};
  for (const Row& r : rows) {
    const double d = r.h / std::sqrt(1.25);
    const double c[12] = {CTR, 1 - d, 0.5 + 0.5 * d, 0, CTR, CTR};
    double best = 0.0, second = 0.0;
    EXPECT_EQ(facecorners(c, box, r.dim, f.g, 1, noshift, identm, best, second), r.code)
        << r.h << " dim " << r.dim;
    if (r.dim == 2) {
      EXPECT_EQ(best, second) << r.h;  // pairing 5 ties with 2
    }
  }
}
#undef S1
#undef S2
#undef S3
#undef S4
#undef CTR

// Interface 1's master data: a face of 5 x 9 nodes, node (r1, r2) from 0
// at (2 r1, 2 r2, r1 r2); corners (0, 0, 0), (8, 0, 0), (8, 16, 32), (0, 16, 0).
void master59() {
  parmset(parm::meshscale, 1);
  partphase::genstate.coordkind = 1;
  part::bbstorage.highest = 1;
  waensure(wa::bbif99, 27);
  waensure(wa::bbifint, 12);
  const double c[12] = {0, 0, 0, 8, 0, 0, 8, 16, 32, 0, 16, 0};
  wasetreal(wa::bbif99, 1, 1.0);
  for (int w = 0; w < 12; ++w) {
    wasetreal(wa::bbif99, 2 + w, c[w]);
    wasetreal(wa::bbif99, 16 + w, c[w]);
  }
  wasetreal(wa::bbif99, 14, 5.0);
  wasetreal(wa::bbif99, 15, 9.0);
  wasetint(wa::bbifint, 3, 5);
  wasetint(wa::bbifint, 4, 9);
  wasetint(wa::bbifint, 5, 0);
  waensure(wa::surfaces, 4 * 45);
  for (hxint r2 = 0; r2 < 9; ++r2)
    for (hxint r1 = 0; r1 < 5; ++r1) {
      const hxint m = r1 + 5 * r2;
      wasetreal(wa::surfaces, 1 + m, 2.0 * static_cast<double>(r1));
      wasetreal(wa::surfaces, 1 + 45 + m, 2.0 * static_cast<double>(r2));
      wasetreal(wa::surfaces, 1 + 90 + m, static_cast<double>(r1 * r2));
    }
}

// A slave face at z = 7 with node (1, 1) of a deleted region (code -100).
// Placed, every second node takes a master node and the rest lie bilinear
// between them; z = r1 r2 is bilinear itself, so every node of the face
// ends on the same function of its indices.
TEST(Bbmapslave, RefinedSlaveFaces) {
  struct Row {
    const char* what;
    hxint ni, nj;
    bool swapped;
    hxint orient, result;
    double x, y;  // the expected x and y: 0 i - 1, 1 j - 1, 2 17 - j
    bool collapsed = false;  // every slave node at (0, 0, 7): no pairing better than another
  } rows[] = {
      {"9 x 17, the master's own orientation", 9, 17, false, 0, 0, 0, 1},
      {"9 x 17, code 8 given: from (1, 17) up i and down j", 9, 17, false, 8, 0, 0, 2},
      {"17 x 9 turned: the master's rows run along j", 17, 9, true, 0, 0, 1, 0},
      {"9 x 16: 15 intervals against 8", 9, 16, false, 0, 1, 0, 0},
      {"9 x 17 on one point: the two warnings, then code 1", 9, 17, false, 0, 0, 0, 1, true},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(wainit(100000));
    master59();
    Slavegrid s(r.ni, r.nj, 7.0, r.swapped);
    s.g.setcode(s.g.at(1, 1, 1), -100);
    if (r.collapsed) std::fill(s.x.begin(), s.x.end(), 0.0), std::fill(s.y.begin(), s.y.end(), 0.0);
    const hxint box[6] = {1, 1, 1, r.ni, r.nj, 1};
    hxint result = -1;
    int status = 0;
    setguiflag(0);  // messages to the terminal output only
    const auto out = hxtest::capturestdout(
        [&] {
          result = bbmapslave(1, box, s.g, noshift, identm, 0, r.orient);
          (void)unitflush(termout);
        },
        status);
    setguiflag(1);
    ASSERT_EQ(result, r.result) << r.what;
    if (r.collapsed) {
      const std::vector<std::string> warned = {
          " warning - poor slave interface #        1 initial coordinates",
          " warning   may result in incorrect mapping of slave to master"};
      EXPECT_EQ(out, warned) << r.what;
    } else {
      EXPECT_TRUE(out.empty()) << r.what << ": " << out.front();
    }
    for (hxint j = 1; j <= r.nj; ++j)
      for (hxint i = 1; i <= r.ni; ++i) {
        const hxint p = s.g.at(i, j, 1);
        const auto a = static_cast<double>(i - 1), b = static_cast<double>(j - 1);
        if (r.result != 0) {
          EXPECT_EQ(s.g.get(2, p), 7.0) << r.what << " " << i << " " << j;
          EXPECT_EQ(s.g.code(p), i == 1 && j == 1 ? -100 : 0);
          continue;
        }
        const double want[3] = {a, b, 17.0 - static_cast<double>(j)};
        const double ex = want[static_cast<int>(r.x)], ey = want[static_cast<int>(r.y)];
        EXPECT_NEAR(s.g.get(0, p), ex, 1e-12) << r.what << " " << i << " " << j;
        EXPECT_NEAR(s.g.get(1, p), ey, 1e-12) << r.what << " " << i << " " << j;
        EXPECT_NEAR(s.g.get(2, p), ex * ey / 4.0, 1e-12) << r.what << " " << i << " " << j;
        // Matched nodes and the inner nodes of a cell carry the code of
        // the cell's first node: -105 in the cell of the deleted node.
        const bool matched = i % 2 == 1 && j % 2 == 1, inner = i % 2 == 0 && j % 2 == 0;
        const bool firstcell = i <= 2 && j <= 2;
        if (matched || inner) {
          EXPECT_EQ(s.g.code(p), firstcell ? -105 : -5) << r.what << " " << i << " " << j;
        }
      }
  }
  part::bbstorage.highest = 0;
}

}  // namespace
