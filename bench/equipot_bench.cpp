// Ten equipotential sweeps over an n^3 block (the volume form: the 26
// neighbour test, the 18-point Winslow update, the change measure, the
// second coordinate set) against a plain reference loop of a 26-neighbour
// weighted average over the same layout (three coordinate arrays, i
// fastest, Jacobi between two sets), in the same run. Sizes 50, 100, 150 by
// default, or those given on the command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/equipot.h"

namespace {

using hx::hxint;

struct Block {
  hxint n;
  std::vector<double> c[3], s[3];
  std::vector<std::int64_t> w;
  explicit Block(hxint m) : n(m), w(static_cast<std::size_t>(m * m * m), -1) {
    const std::size_t len = w.size();
    for (int d = 0; d < 3; ++d) {
      c[d].resize(len);
      s[d].resize(len);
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

// The reference: 26 neighbours with weights 4 (faces), 2 (edges), 1
// (corners), 10 sweeps between the two sets.
double reference(Block& b) {
  const hxint n = b.n;
  hxint off[26];
  double wt[26];
  int q = 0;
  for (int dk = -1; dk <= 1; ++dk)
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        const int a = (di != 0) + (dj != 0) + (dk != 0);
        if (a == 0) continue;
        off[q] = di + n * (dj + n * dk);
        wt[q] = a == 1 ? 4.0 : (a == 2 ? 2.0 : 1.0);
        ++q;
      }
  const double inv = 1.0 / (6 * 4.0 + 12 * 2.0 + 8 * 1.0);
  for (int sweep = 0; sweep < 10; ++sweep) {
    for (int d = 0; d < 3; ++d) {
      const double* src = sweep % 2 == 0 ? b.c[d].data() : b.s[d].data();
      double* dst = sweep % 2 == 0 ? b.s[d].data() : b.c[d].data();
      for (hxint k = 1; k < n - 1; ++k)
        for (hxint j = 1; j < n - 1; ++j)
          for (hxint i = 1; i < n - 1; ++i) {
            const hxint p = i + n * (j + n * k);
            double sum = 0.0;
            for (int m = 0; m < 26; ++m) sum += wt[m] * src[p + off[m]];
            dst[p] = sum * inv;
          }
    }
  }
  return b.c[0][static_cast<std::size_t>(n * n * n / 2)];
}

double relax(Block& b) {
  hx::Nodegrid g{{b.c[0].data(), b.c[1].data(), b.c[2].data()}, b.w.data(), b.n, b.n, b.n};
  const hx::Realout second[3] = {b.s[0].data(), b.s[1].data(), b.s[2].data()};
  const hxint box[6] = {1, 1, 1, b.n, b.n, b.n};
  const hx::Relaxrun r = hx::equipotvolume(g, second, box, 1, {10, 0.0, 1.0}, 1);
  hxbench::check(r.sweeps == 10, "%lld^3: the relaxation stopped after %lld sweeps, not 10",
                 static_cast<long long>(b.n), static_cast<long long>(r.sweeps));
  return b.c[0][static_cast<std::size_t>(b.n * b.n * b.n / 2)];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("%6s %12s %12s %12s %10s %8s\n", "n", "nodes", "relax s", "reference s",
              "ns/node", "speed");
  for (const hxint n : sizes) {
    Block b(n);
    volatile double sink = 0.0;
    const double tr = hxbench::seconds([&] {
      b.reset();
      sink = relax(b);
    });
    const double tf = hxbench::seconds([&] {
      b.reset();
      sink = reference(b);
    });
    (void)sink;
    // The answer of the relaxation: the boundary where it was, every
    // position finite, and the disturbance of the interior smaller.
    b.reset();
    relax(b);
    double moved = 0.0, left = 0.0;
    bool finite = true;
    for (hxint k = 0; k < n; ++k)
      for (hxint j = 0; j < n; ++j)
        for (hxint i = 0; i < n; ++i) {
          const std::size_t p = static_cast<std::size_t>(i + n * (j + n * k));
          const double d[3] = {b.c[0][p] - i, b.c[1][p] - j, b.c[2][p] - k};
          const bool in = i > 0 && j > 0 && k > 0 && i < n - 1 && j < n - 1 && k < n - 1;
          for (const double v : d) {
            finite = finite && std::isfinite(v);
            if (in) left = std::max(left, std::fabs(v));
            else moved = std::max(moved, std::fabs(v));
          }
        }
    hxbench::check(finite && moved == 0.0 && left < 0.3,
                   "%lld^3: boundary moved by %g, interior disturbance %g after the sweeps (0.3 before)",
                   static_cast<long long>(n), moved, left);
    const double nodes = static_cast<double>(n) * n * n;
    // The reset is in both timings alike; the speed is reference / relax.
    std::printf("%6lld %12.0f %12.4f %12.4f %10.2f %8.2fx\n", static_cast<long long>(n), nodes,
                tr, tf, tr * 1e9 / (10 * nodes), tf / tr);
  }
  return hxbench::answerstatus();
}
