// Twenty passes of the uniform relaxation's volume form over an n^3 block
// part (one "unifm" record over the whole block: the set-up of the record,
// the interior sweep of every node by its eight cells, the change measure)
// against a plain C++ loop of the same stencil (the cofactors of the eight
// cells around each interior node, the weighted mean, two coordinate sets
// between which the passes alternate), in the same run. Sizes 50, 100, 150
// by default, or those given on the command line.
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/besttime.h"
#include "core/runreset.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/hooks.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifm.h"
#include "meshgen/relax/unifmsetup.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using hx::hxint;

constexpr int passes = 20;

struct Block {
  hxint n;
  std::vector<double> c[3], s[3];
  std::vector<std::int64_t> w;
  explicit Block(hxint m) : n(m), w(static_cast<std::size_t>(m * m * m), -1) {
    for (int d = 0; d < 3; ++d) {
      c[d].resize(w.size());
      s[d].resize(w.size());
    }
    reset();
  }
  // A unit lattice with a smooth interior disturbance, the same each run.
  void reset() {
    for (hxint k = 0; k < n; ++k)
      for (hxint j = 0; j < n; ++j)
        for (hxint i = 0; i < n; ++i) {
          const std::size_t p = static_cast<std::size_t>(i + n * (j + n * k));
          const bool in = i > 0 && j > 0 && k > 0 && i < n - 1 && j < n - 1 && k < n - 1;
          const double e = in ? 0.3 * ((i * 7 + j * 3 + k) % 5 - 2) / 2.0 : 0.0;
          c[0][p] = i + e;
          c[1][p] = j - 0.5 * e;
          c[2][p] = k + 0.25 * e;
          w[p] = -1;
        }
  }
};

// The reference: for every interior node the eight cells around it; per
// cell the cofactors of the metric at the centre and the three at the
// node's corner, six weighted corners; the mean. The corner tables are
// worked out once.
struct Reftables {
  int nb[8][6];      // the xi, eta, zeta neighbours and the three face diagonals
  int lo[8][3], hi[8][3];  // the ends of the three edges at the corner
  double sg[8][3];   // s_xi s_eta, s_xi s_zeta, s_eta s_zeta
  Reftables() {
    static const int off[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    auto corner = [](int i, int j, int k) {
      for (int c = 0; c < 8; ++c)
        if (off[c][0] == i && off[c][1] == j && off[c][2] == k) return c;
      return 0;
    };
    for (int N = 0; N < 8; ++N) {
      const int i = off[N][0], j = off[N][1], k = off[N][2];
      const int n3[3] = {corner(1 - i, j, k), corner(i, 1 - j, k), corner(i, j, 1 - k)};
      const int at[3] = {i, j, k};
      for (int q = 0; q < 3; ++q) {
        nb[N][q] = n3[q];
        lo[N][q] = at[q] == 0 ? N : n3[q];
        hi[N][q] = at[q] == 0 ? n3[q] : N;
      }
      nb[N][3] = corner(1 - i, 1 - j, k);
      nb[N][4] = corner(1 - i, j, 1 - k);
      nb[N][5] = corner(i, 1 - j, 1 - k);
      const double si = i == 0 ? 1 : -1, sj = j == 0 ? 1 : -1, sk = k == 0 ? 1 : -1;
      sg[N][0] = si * sj, sg[N][1] = si * sk, sg[N][2] = sj * sk;
    }
  }
};
const Reftables reft;

void refcell(const double x[8], const double y[8], const double z[8], int N, double& sx,
             double& sy, double& sz, double& d) {
  const double* co[3] = {x, y, z};
  double a[3], b[3], e[3], ea[3], eb[3], ec[3];
  for (int q = 0; q < 3; ++q) {
    const double* v = co[q];
    a[q] = 0.25 * (v[1] - v[0] + v[2] - v[3] - v[4] + v[5] + v[6] - v[7]);
    b[q] = 0.25 * (v[2] - v[0] - v[1] + v[3] - v[4] - v[5] + v[6] + v[7]);
    e[q] = 0.25 * (v[4] - v[0] - v[1] - v[2] - v[3] + v[5] + v[6] + v[7]);
    ea[q] = v[reft.hi[N][0]] - v[reft.lo[N][0]];
    eb[q] = v[reft.hi[N][1]] - v[reft.lo[N][1]];
    ec[q] = v[reft.hi[N][2]] - v[reft.lo[N][2]];
  }
  auto dotp = [](const double* p, const double* q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
  const double g11 = dotp(a, a), g22 = dotp(b, b), g33 = dotp(e, e);
  const double g12 = dotp(a, b), g13 = dotp(a, e), g23 = dotp(b, e);
  const double a11 = g22 * g33 - g23 * g23, a22 = g11 * g33 - g13 * g13, a33 = g11 * g22 - g12 * g12;
  const double a12 = g13 * g23 - g12 * g33, a23 = g12 * g13 - g11 * g23, a13 = g12 * g23 - g22 * g13;
  const double h11 = dotp(ea, ea), h22 = dotp(eb, eb), h33 = dotp(ec, ec);
  const double h12 = dotp(ea, eb), h13 = dotp(ea, ec), h23 = dotp(eb, ec);
  const double b11 = h22 * h33 - h23 * h23, b22 = h11 * h33 - h13 * h13, b33 = h11 * h22 - h12 * h12;
  const double wt[6] = {a11 + b11, a22 + b22, a33 + b33, reft.sg[N][0] * a12, reft.sg[N][1] * a13,
                        reft.sg[N][2] * a23};
  for (int m = 0; m < 6; ++m) {
    const int t = reft.nb[N][m];
    sx += wt[m] * x[t];
    sy += wt[m] * y[t];
    sz += wt[m] * z[t];
    d += wt[m];
  }
}

double reference(Block& b) {
  const hxint n = b.n;
  for (int d = 0; d < 3; ++d) b.s[d] = b.c[d];
  for (int pass = 0; pass < passes; ++pass) {
    const bool even = pass % 2 == 0;
    const double* src[3] = {even ? b.c[0].data() : b.s[0].data(), even ? b.c[1].data() : b.s[1].data(),
                            even ? b.c[2].data() : b.s[2].data()};
    double* dst[3] = {even ? b.s[0].data() : b.c[0].data(), even ? b.s[1].data() : b.c[1].data(),
                      even ? b.s[2].data() : b.c[2].data()};
    for (hxint k = 1; k < n - 1; ++k)
      for (hxint j = 1; j < n - 1; ++j)
        for (hxint i = 1; i < n - 1; ++i) {
          const hxint p = i + n * (j + n * k);
          double sx = 0, sy = 0, sz = 0, d = 0;
          int cell = 0;
          for (int ck = -1; ck <= 0; ++ck)
            for (int cj = -1; cj <= 0; ++cj)
              for (int ci = -1; ci <= 0; ++ci, ++cell) {
                static const int cornerof[8] = {6, 7, 5, 4, 2, 3, 1, 0};
                static const int off[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                              {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
                double x[8], y[8], z[8];
                for (int c = 0; c < 8; ++c) {
                  const hxint q = p + (ci + off[c][0]) + n * ((cj + off[c][1]) + n * (ck + off[c][2]));
                  x[c] = src[0][q], y[c] = src[1][q], z[c] = src[2][q];
                }
                refcell(x, y, z, cornerof[cell], sx, sy, sz, d);
              }
          dst[0][p] = sx / d;
          dst[1][p] = sy / d;
          dst[2][p] = sz / d;
        }
  }
  return b.c[0][static_cast<std::size_t>(n * n * n / 2)];
}

// The block as the part being built: one index block, one "unifm" record
// over it, work array 7 sized by unifmsize as the part's set-up does.
void setup(hxint n) {
  hxtest::setpartlists({1, n}, {1, n}, {1, n});
  hxtest::emptystore();
  hx::waensure(hx::wa::delflags, hx::bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  hx::bfbuild(0);
  for (int q = 0; q < 41; ++q) hx::part::precbuf[q] = 0;
  hx::pbset(hx::Relaxw::subtype, hx::relaxsub::unifm);
  hx::pbset(hx::Relaxw::sweeps, passes);
  hx::pbset(hx::Relaxw::tol, 0.0);
  hx::pbset(hx::Relaxw::weight, 1.0);
  hx::pbset(hx::Relaxw::joined, -1);
  const hxint box[6] = {1, 1, 1, 2, 2, 2};
  hx::pbsetregion(box);
  hx::precregion(hx::Regform::box);
  hx::precadd(hx::Plist::relax, hx::Relaxw::words);
  hx::waensure(hx::wa::work7, 5 * hx::mesh.nnode + n * n * n + hx::unifmsize());
}

double relax(Block& b) {
  hx::Nodegrid g{{b.c[0].data(), b.c[1].data(), b.c[2].data()}, b.w.data(), b.n, b.n, b.n};
  const hx::Realout second[3] = {b.s[0].data(), b.s[1].data(), b.s[2].data()};
  hx::unifm3da(g, second, 1e-4);
  return b.c[0][static_cast<std::size_t>(b.n * b.n * b.n / 2)];
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  hx::runresetall();
  if (!hx::wainit(5'000'000)) return 1;
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("%6s %12s %12s %12s %10s %8s %12s\n", "n", "nodes", "unifm s", "reference s",
              "ns/node", "speed", "max diff");
  for (const hxint n : sizes) {
    setup(n);
    Block b(n), r(n);
    volatile double sink = 0.0;
    const double tu = hxbench::seconds([&] {
      b.reset();
      sink = relax(b);
    });
    const double tf = hxbench::seconds([&] {
      r.reset();
      sink = reference(r);
    });
    (void)sink;
    double diff = 0.0;
    for (std::size_t p = 0; p < b.w.size(); ++p)
      for (int d = 0; d < 3; ++d) diff = std::max(diff, std::abs(b.c[d][p] - r.c[d][p]));
    const double nodes = static_cast<double>(n) * n * n;
    // The reset is in both timings alike; the speed is reference / unifm.
    std::printf("%6lld %12.0f %12.4f %12.4f %10.2f %8.2fx %12.3g\n", static_cast<long long>(n),
                nodes, tu, tf, tu * 1e9 / (passes * nodes), tf / tu, diff);
  }
  return 0;
}
