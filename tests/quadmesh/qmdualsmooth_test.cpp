// The dual smoothing of the chord dual: the node test, the Laplace passes
// with their parities, the repair of a tangled node through its patch, the
// local mode and the work arrays' reset; on duals the generator lays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/psurf/dualfree.h"
#include "quadmesh/psurf/dualsmooth.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// A dual laid by the generator (its lines kept quiet), released after.
struct Smoothdual {
  std::vector<Qmfnode> r;
  hxint nextnum = 0, nb = 0, nin = 0, par = 0, fp = 0, nf = 0;
  Smoothdual(const std::vector<std::array<double, 2>>& uv, const std::vector<hxint>& partner) : r(uv.size()) {
    dualgenreset();  // only this dual's nodes held
    for (std::size_t i = 0; i < uv.size(); ++i) r[i].node = hxint(i), r[i].u = uv[i][0], r[i].v = uv[i][1], r[i].partner = partner[i];
    nb = nextnum = hxint(r.size());
    quiet([&] { EXPECT_EQ(gendual(r, nextnum, nb, nin, par, fp, nf), 0); });
  }
  ~Smoothdual() {
    quiet([&] { (void)freedual(r, nextnum, nb, nin); });
  }
  template <class F>
  static void quiet(F&& f) {
    (void)hxtest::msglines(f);
  }
  std::vector<Qmcell*> cells() const {
    std::vector<Qmcell*> out;
    for (const auto& [p, c] : quadmesh::dualgen.cells) out.push_back(c.get());
    return out;
  }
};

// The grid ring of an nx x ny rectangle [-1, 1]^2, chords straight across.
Smoothdual gridring(hxint nx, hxint ny) {
  std::vector<std::array<double, 2>> uv;
  for (hxint a = 0; a < nx; ++a) uv.push_back({-1 + (2 * a + 1.0) / nx, -1});
  for (hxint b = 0; b < ny; ++b) uv.push_back({1, -1 + (2 * b + 1.0) / ny});
  for (hxint a = nx - 1; a >= 0; --a) uv.push_back({-1 + (2 * a + 1.0) / nx, 1});
  for (hxint b = ny - 1; b >= 0; --b) uv.push_back({-1, -1 + (2 * b + 1.0) / ny});
  const hxint n = 2 * (nx + ny);
  std::vector<hxint> partner(static_cast<std::size_t>(n));
  for (hxint a = 0; a < nx; ++a) partner[a] = 2 * nx + ny - 1 - a, partner[2 * nx + ny - 1 - a] = a;
  for (hxint b = 0; b < ny; ++b) partner[nx + b] = n - 1 - b, partner[n - 1 - b] = nx + b;
  return Smoothdual(uv, partner);
}

}  // namespace

TEST(Qmdualsmooth, TheNodeTest) {
  struct Case {
    double pts[4][2];
    hxint bad;
  };
  const Case cases[] = {
      {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 0},        // right angles
      {{{1e-6, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1},     // a neighbour closer than 1e-5
      {{{1, 0}, {-1, 0.01}, {-1, -0.01}, {0, -1}}, 1},  // a turn above 3 radians
      {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}, 1},        // clockwise
  };
  for (const Case& c : cases) {
    std::vector<Qmfnode> f(4);
    Qmcell n;
    for (int k = 0; k < 4; ++k) {
      f[std::size_t(k)].u = c.pts[k][0], f[std::size_t(k)].v = c.pts[k][1];
      setslot(&n, k, Qmmember{&f[std::size_t(k)], nullptr});
    }
    EXPECT_EQ(dualnodebad(&n), c.bad) << c.pts[0][0] << " " << c.pts[1][0];
  }
}

TEST(Qmdualsmooth, LaplacePassesKeepTheParities) {
  Smoothdual d = gridring(3, 3);
  ASSERT_EQ(d.nin, 9);
  // The centre node pushed off: the passes bring it back to its
  // neighbours' mean, the boundary fixed.
  Qmcell* mid = nullptr;
  for (Qmcell* c : d.cells())
    if ((c->flags & 15u) == 0) mid = c;
  ASSERT_NE(mid, nullptr);
  mid->u = 0.2, mid->v = -0.1;
  const std::vector<Qmfnode> before = d.r;
  const hxint par = d.par;
  smoothdual(1, 10, d.r, d.nin, d.nb, par, 1e-7);
  EXPECT_NEAR(mid->u, 0.0, 1e-3);
  EXPECT_NEAR(mid->v, 0.0, 1e-3);
  for (std::size_t i = 0; i < d.r.size(); ++i) EXPECT_EQ(d.r[i].u, before[i].u);
  for (Qmcell* c : d.cells()) EXPECT_EQ((c->flags >> 4) & 3u, par == 0 ? 0u : 3u);
  // A node tangled over its neighbour is repaired through its patch; the
  // arrays made for 100, released by the reset.
  dualsmoothreset();
  mid->u = 0.9, mid->v = 0.9;
  smoothdual(1, 1, d.r, d.nin, d.nb, par, 1e-7);
  EXPECT_EQ(dualpatch.cap, 100);
  EXPECT_LT(std::hypot(mid->u, mid->v), 0.9);
  dualsmoothreset();
  EXPECT_EQ(dualpatch.cap, 0);
}

TEST(Qmdualsmooth, TheLocalModeMovesOnlyTheMarkedRing) {
  Smoothdual d = gridring(5, 5);
  ASSERT_GE(d.nin, 25);  // chords by distance may bend and cross twice
  // A marked corner node of depth 0 is smoothed alone.
  std::vector<Qmcell*> cs = d.cells();
  for (Qmcell* c : cs) c->u += 0.01;
  Qmcell* mark = cs.front();
  mark->flags |= cellmarked;
  std::vector<double> u0;
  for (Qmcell* c : cs) u0.push_back(c->u);
  smoothdual(2, 10, d.r, d.nin, d.nb, d.par, 1e-7);
  for (std::size_t i = 1; i < cs.size(); ++i) EXPECT_EQ(cs[i]->u, u0[i]);
  EXPECT_NE(cs.front()->u, u0[0]);
  for (Qmcell* c : cs) EXPECT_EQ(c->flags & (cellmarked | celldepthmask), 0u);
}
