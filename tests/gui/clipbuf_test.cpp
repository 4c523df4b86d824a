// The polyline clipping buffer against a brute-force reference: every
// segment clipped on its own (parametric clipping), the pieces joined; and
// the cases of the buffer itself (long polylines in requests of at most 255
// points, the 256th point, the bounds).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "gui/tools/clipbuf.h"

namespace {

using namespace hx;

using Pt = std::pair<double, double>;
std::vector<std::vector<Pt>> cbdrawn;  // the polylines sent

void cbstart() { cbdrawn.emplace_back(); }
void cbpoint(double x, double y) { cbdrawn.back().emplace_back(x, y); }
void cbdraw() {}

struct Cbfresh {
  Cbfresh() {
    clipreset();
    cbdrawn.clear();
    setclipsink({cbstart, cbpoint, cbdraw});
    cliprect(0.0, 0.0, 1.0, 1.0);
    clipstart();
  }
  ~Cbfresh() { clipreset(); }
};

// The visible piece of one segment in the unit square, by parametric
// clipping; false when none.
bool reference(Pt a, Pt b, Pt& p, Pt& q) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double pk[4] = {-dx, dx, -dy, dy};
  const double qk[4] = {a.first, 1.0 - a.first, a.second, 1.0 - a.second};
  for (int k = 0; k < 4; ++k) {
    if (pk[k] == 0.0) {
      if (qk[k] < 0.0) return false;
      continue;
    }
    const double t = qk[k] / pk[k];
    if (pk[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  p = {a.first + t0 * dx, a.second + t0 * dy};
  q = {a.first + t1 * dx, a.second + t1 * dy};
  return true;
}

// The drawn pieces as segments, leaving out those of no length.
std::vector<std::pair<Pt, Pt>> segmentsof(const std::vector<std::vector<Pt>>& lines) {
  std::vector<std::pair<Pt, Pt>> out;
  for (const auto& l : lines)
    for (std::size_t i = 1; i < l.size(); ++i)
      if (std::hypot(l[i].first - l[i - 1].first, l[i].second - l[i - 1].second) > 1e-12)
        out.emplace_back(l[i - 1], l[i]);
  return out;
}

bool near(Pt a, Pt b) { return std::abs(a.first - b.first) < 1e-9 && std::abs(a.second - b.second) < 1e-9; }

TEST(Clipbuf, PiecesAsTheReferenceClipsThem) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-0.6, 1.6);
  for (int trial = 0; trial < 300; ++trial) {
    Cbfresh f;
    const int n = 2 + trial % 700;  // past the buffer's 256 points too
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
      // Now and then a point exactly on a bound.
      Pt p{u(rng), u(rng)};
      if (i % 17 == 3) p.first = 1.0;
      if (i % 23 == 5) p.second = 0.0;
      pts.push_back(p);
      clipadd(p.first, p.second);
    }
    clipflush();
    std::vector<std::vector<Pt>> ref;
    for (int i = 0; i + 1 < n; ++i) {
      Pt p, q;
      if (reference(pts[i], pts[i + 1], p, q)) ref.push_back({p, q});
    }
    const auto got = segmentsof(cbdrawn), want = segmentsof(ref);
    ASSERT_EQ(got.size(), want.size()) << "trial " << trial;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(near(got[i].first, want[i].first) && near(got[i].second, want[i].second))
          << "trial " << trial << " piece " << i;
    }
    for (const auto& l : cbdrawn) EXPECT_LE(l.size(), 255u);
  }
}

TEST(Clipbuf, CasesOfTheBuffer) {
  {
    // Inside: one polyline at the flush, or requests of 255 points joined
    // end to start.
    Cbfresh f;
    for (int i = 0; i < 600; ++i) clipadd(0.1 + 0.001 * i, 0.5 + 0.3 * std::sin(i * 0.1));
    clipflush();
    std::size_t points = 0;
    for (std::size_t k = 0; k < cbdrawn.size(); ++k) {
      EXPECT_LE(cbdrawn[k].size(), 255u);
      if (k > 0) {
        EXPECT_TRUE(near(cbdrawn[k].front(), cbdrawn[k - 1].back()));  // no gap
      }
      points += cbdrawn[k].size() - (k > 0 ? 1 : 0);
    }
    EXPECT_EQ(points, 600u);
  }
  struct Case {
    std::vector<Pt> in;
    std::vector<std::vector<Pt>> out;
  } cases[] = {
      {{{-1.0, 0.5}, {2.0, 0.5}}, {{{0.0, 0.5}, {1.0, 0.5}}}},  // across: xmin to xmax
      {{{-1.0, 0.5}, {-0.5, 0.8}}, {}},                         // both left
      {{{0.5, 1.5}, {0.2, 1.1}}, {}},                           // both above
      {{{-1.0, 0.5}, {0.5, -1.0}}, {}},                         // round a corner
      {{{0.0, 0.0}, {1.0, 1.0}}, {{{0.0, 0.0}, {1.0, 1.0}}}},    // on the bounds: inside
      {{{0.5, 0.5}, {0.5, 2.0}, {0.6, 0.5}}, {{{0.5, 0.5}, {0.5, 1.0}}, {{0.5666666666666667, 1.0}, {0.6, 0.5}}}},
  };
  for (const Case& c : cases) {
    Cbfresh f;
    for (const Pt& p : c.in) clipadd(p.first, p.second);
    clipflush();
    ASSERT_EQ(cbdrawn.size(), c.out.size()) << c.in.size();
    for (std::size_t k = 0; k < cbdrawn.size(); ++k) {
      ASSERT_EQ(cbdrawn[k].size(), c.out[k].size());
      for (std::size_t i = 0; i < cbdrawn[k].size(); ++i) EXPECT_TRUE(near(cbdrawn[k][i], c.out[k][i])) << k << " " << i;
    }
  }
}

}  // namespace
