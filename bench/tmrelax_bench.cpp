// Ten Thomas-Middlecoff volume sweeps over an n^3 block (tmrelaxbox: the
// region copied, the spacing controls computed and blended once, the
// 18-point Winslow point with controls, the change measure and the guard)
// against a plain loop of the same point update over the same layout (three
// coordinate arrays, i fastest, Jacobi between two sets, the three controls
// read per node from arrays over the block), in the same run. Sizes 50, 100,
// 150 by default, or those given on the command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/tmrelax.h"

namespace {

using hx::hxint;

// The nodes of one block: c holds the coordinates and s the second set that the sweeps alternate
// with. The controls in ctl are read by the plain loop alone, since tmrelaxbox works out its own;
// the two results are therefore never compared, only their times.
struct Block {
  hxint n;
  std::vector<double> c[3], s[3], ctl[3];
  std::vector<std::int64_t> w;
  explicit Block(hxint m) : n(m), w(static_cast<std::size_t>(m * m * m), -4) {
    const std::size_t len = w.size();
    for (int d = 0; d < 3; ++d) {
      c[d].resize(len);
      s[d].resize(len);
      ctl[d].assign(len, 0.01 * (d + 1));
    }
    reset();
  }
  // A lattice graded along i with a smooth interior disturbance.
  void reset() {
    for (hxint k = 0; k < n; ++k)
      for (hxint j = 0; j < n; ++j)
        for (hxint i = 0; i < n; ++i) {
          // Indices count from 0 here, with i fastest, while the box handed to tmrelaxbox counts
          // from 1 to n.
          const std::size_t p = static_cast<std::size_t>(i + n * (j + n * k));
          const bool in = i > 0 && j > 0 && k > 0 && i < n - 1 && j < n - 1 && k < n - 1;
          // The disturbance takes the values -0.2, -0.1, 0, 0.1 and 0.2. Node (1, 1, 1) gives 11 %
          // 5 = 1, so e = -0.1 and the node lies at (0.902, 1.05, 0.975). It is 0 on the boundary,
          // which the check in main relies on.
          const double e = in ? 0.2 * ((i * 7 + j * 3 + k) % 5 - 2) / 2.0 : 0.0;
          c[0][p] = i + 0.002 * i * i + e;
          c[1][p] = j - 0.5 * e;
          c[2][p] = k + 0.25 * e;
        }
  }
};

// The reference: the same point update, written plainly.
double reference(Block& b) {
  const hxint n = b.n;
  hxint off[18];
  // Each neighbour step becomes a signed distance in the flat arrays: for n = 50 a step of (1, 0,
  // -1) is 1 - 2500 = -2499.
  for (int m = 0; m < 18; ++m)
    off[m] = hx::tmvoloff[m][0] + n * (hx::tmvoloff[m][1] + n * hx::tmvoloff[m][2]);
  for (int sweep = 0; sweep < 10; ++sweep) {
    const double* src[3];
    double* dst[3];
    for (int d = 0; d < 3; ++d) {
      // Even sweeps read c and write s, odd ones the reverse, so the tenth (sweep = 9) leaves its
      // result in c.
      src[d] = sweep % 2 == 0 ? b.c[d].data() : b.s[d].data();
      dst[d] = sweep % 2 == 0 ? b.s[d].data() : b.c[d].data();
    }
    for (hxint k = 1; k < n - 1; ++k)
      for (hxint j = 1; j < n - 1; ++j)
        for (hxint i = 1; i < n - 1; ++i) {
          const hxint p = i + n * (j + n * k);
          double r[3][3];
          for (int d = 0; d < 3; ++d) {
            r[0][d] = 0.5 * (src[d][p + 1] - src[d][p - 1]);
            r[1][d] = 0.5 * (src[d][p + n] - src[d][p - n]);
            r[2][d] = 0.5 * (src[d][p + n * n] - src[d][p - n * n]);
          }
          double cf[3][3];
          for (int a = 0; a < 3; ++a) {
            // Row a is the cross product of the other two tangents in cyclic order, for a = 1 that
            // of the k and i tangents.
            const double* u = r[(a + 1) % 3];
            const double* v = r[(a + 2) % 3];
            cf[a][0] = u[1] * v[2] - u[2] * v[1];
            cf[a][1] = u[2] * v[0] - u[0] * v[2];
            cf[a][2] = u[0] * v[1] - u[1] * v[0];
          }
          auto dot = [](const double* a, const double* b2) { return a[0] * b2[0] + a[1] * b2[1] + a[2] * b2[2]; };
          const double g11 = dot(cf[0], cf[0]), g22 = dot(cf[1], cf[1]), g33 = dot(cf[2], cf[2]);
          // The half is the factor 2 of a mixed term times the 1/4 of its four-corner difference.
          const double g12 = 0.5 * dot(cf[0], cf[1]), g13 = 0.5 * dot(cf[0], cf[2]),
                       g23 = 0.5 * dot(cf[1], cf[2]);
          const double pi = b.ctl[0][static_cast<std::size_t>(p)], pj = b.ctl[1][static_cast<std::size_t>(p)],
                       pk = b.ctl[2][static_cast<std::size_t>(p)];
          // The order must match that of tmvoloff, as weight m multiplies neighbour m. A control
          // shifts weight between two opposite neighbours: pi = 0.01 gives 1.01 g11 and 0.99 g11,
          // still 2 g11 together.
          const double L[18] = {g23, -g13, -g23, g13, (1 - pk) * g33, g12, (1 - pj) * g22, -g12, (1 + pi) * g11,
                                g12, (1 + pj) * g22, -g12, (1 - pi) * g11, -g23, g13, g23, -g13, (1 + pk) * g33};
          // The mixed weights cancel in the sum, which leaves 2 (g11 + g22 + g33); dividing by it
          // makes the weights add up to 1.
          const double inv = 1.0 / (2.0 * (g11 + g22 + g33));
          for (int d = 0; d < 3; ++d) {
            double sum = 0.0;
            for (int m = 0; m < 18; ++m) sum += L[m] * src[d][p + off[m]];
            dst[d][p] = sum * inv;
          }
        }
  }
  // Returning a coordinate gives the caller a value that depends on the sweeps, to store in its
  // volatile sink.
  return b.c[0][static_cast<std::size_t>(n * n * n / 2)];
}

hx::Relaxrun relax(Block& b) {
  hx::Nodegrid g{{b.c[0].data(), b.c[1].data(), b.c[2].data()}, b.w.data(), b.n, b.n, b.n};
  const hx::Realout second[3] = {b.s[0].data(), b.s[1].data(), b.s[2].data()};
  const hxint box[6] = {1, 1, 1, b.n, b.n, b.n};
  std::fill(b.w.begin(), b.w.end(), -4);
  return hx::tmrelaxbox(g, second, box, box, 1, {10, 0.0, 1.0}, 1, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("%6s %12s %12s %12s %10s %8s\n", "n", "nodes", "tme s", "reference s", "ns/node",
              "speed");
  for (const hxint n : sizes) {
    Block b(n);
    volatile double sink = 0.0;
    // Both timings include the reset, which each run needs because the sweeps overwrite c.
    const double tr = hxbench::seconds([&] {
      b.reset();
      sink = static_cast<double>(relax(b).sweeps);
    });
    const double tf = hxbench::seconds([&] {
      b.reset();
      sink = reference(b);
    });
    (void)sink;
    // The answer: ten sweeps, the boundary where it was, every position
    // finite.
    b.reset();
    const hx::Relaxrun r = relax(b);
    double moved = 0.0;
    bool finite = true;
    for (hxint k = 0; k < n; ++k)
      for (hxint j = 0; j < n; ++j)
        for (hxint i = 0; i < n; ++i) {
          const std::size_t p = static_cast<std::size_t>(i + n * (j + n * k));
          const bool in = i > 0 && j > 0 && k > 0 && i < n - 1 && j < n - 1 && k < n - 1;
          // The distance from the undisturbed lattice, by the same expressions as in reset, so a
          // boundary node left alone gives exactly 0.
          const double d[3] = {b.c[0][p] - (i + 0.002 * i * i), b.c[1][p] - j, b.c[2][p] - k};
          for (const double v : d) {
            // Tested separately because std::max keeps its first argument when the second is NaN,
            // so moved would not show one.
            finite = finite && std::isfinite(v);
            if (!in) moved = std::max(moved, std::fabs(v));
          }
        }
    hxbench::check(r.sweeps == 10 && r.stopped == 0 && finite && moved == 0.0,
                   "%lld^3: %lld sweeps (stop %lld), boundary moved by %g", static_cast<long long>(n),
                   static_cast<long long>(r.sweeps), static_cast<long long>(r.stopped), moved);
    // The whole block is counted, boundary included, although the plain loop updates only (n -
    // 2)^3 nodes: 125000 against 110592 for n = 50. The time per node is also per sweep, and a
    // speed above 1 means tmrelaxbox was the faster.
    const double nodes = static_cast<double>(n) * n * n;
    std::printf("%6lld %12.0f %12.4f %12.4f %10.2f %8.2fx\n", static_cast<long long>(n), nodes, tr,
                tf, tr * 1e9 / (10 * nodes), tf / tr);
  }
  return hxbench::answerstatus();
}
