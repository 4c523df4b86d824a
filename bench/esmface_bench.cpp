// Ten face sweeps of elliptic smoothing over an n x n plane face with
// spacing controls (tmfacesweep: the tangent frame, the Winslow point, the
// winding check, Jacobi between two sets) against a plain loop of the same
// Winslow update of the eight-node ring, with the same controls read from
// the same arrays, over the same layout, in the same run, the sweeps on the
// work threads as a run does them and on one thread. Size 1000 by default,
// or those given.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/parchunks.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/tmrelax.h"

namespace {

using hx::hxint;

struct Face {
  hxint n;
  std::vector<double> c[3], s[3], p, q;
  std::vector<std::int64_t> w;
  explicit Face(hxint m) : n(m), p(static_cast<std::size_t>(m * m)), q(p.size()), w(p.size(), -4) {
    for (int d = 0; d < 3; ++d) {
      c[d].resize(w.size());
      s[d].resize(w.size());
    }
    // Controls of the size the spacing of a graded boundary gives.
    for (hxint j = 0; j < n; ++j)
      for (hxint i = 0; i < n; ++i) {
        p[static_cast<std::size_t>(i + n * j)] = 0.2 * std::sin(0.02 * i + 0.01 * j);
        q[static_cast<std::size_t>(i + n * j)] = 0.2 * std::cos(0.015 * i - 0.02 * j);
      }
    reset();
  }
  void reset() {
    for (hxint j = 0; j < n; ++j)
      for (hxint i = 0; i < n; ++i) {
        const std::size_t p = static_cast<std::size_t>(i + n * j);
        const bool in = i > 0 && j > 0 && i < n - 1 && j < n - 1;
        const double e = in ? 0.2 * ((i * 7 + j * 3) % 5 - 2) / 2.0 : 0.0;
        c[0][p] = i + e;
        c[1][p] = j - 0.5 * e;
        c[2][p] = 0.0;
        for (int d = 0; d < 3; ++d) s[d][p] = c[d][p];
      }
  }
};

// The reference: alpha, beta, gamma of the ring's differences in space
// and the Winslow point with the controls P (along i) and Q (along j),
// written plainly.
double reference(Face& f) {
  const hxint n = f.n;
  const double* pc = f.p.data();
  const double* qc = f.q.data();
  for (int sweep = 0; sweep < 10; ++sweep) {
    const double* src[3];
    double* dst[3];
    for (int d = 0; d < 3; ++d) {
      src[d] = sweep % 2 == 0 ? f.c[d].data() : f.s[d].data();
      dst[d] = sweep % 2 == 0 ? f.s[d].data() : f.c[d].data();
    }
    for (hxint j = 1; j < n - 1; ++j)
      for (hxint i = 1; i < n - 1; ++i) {
        const hxint p = i + n * j;
        const double* x = src[0];
        const double* y = src[1];
        const double* z = src[2];
        const double xa = 0.5 * (x[p + 1] - x[p - 1]), ya = 0.5 * (y[p + 1] - y[p - 1]),
                     za = 0.5 * (z[p + 1] - z[p - 1]);
        const double xb = 0.5 * (x[p + n] - x[p - n]), yb = 0.5 * (y[p + n] - y[p - n]),
                     zb = 0.5 * (z[p + n] - z[p - n]);
        const double al = xb * xb + yb * yb + zb * zb, ga = xa * xa + ya * ya + za * za,
                     be = 0.5 * (xa * xb + ya * yb + za * zb);
        const double h = 0.5 / (al + ga);
        const double P = pc[p], Q = qc[p];
        for (int d = 0; d < 3; ++d) {
          const double* X = src[d];
          dst[d][p] = (be * (-X[p + 1 + n] + X[p - 1 + n] - X[p - 1 - n] + X[p + 1 - n]) +
                       ga * ((1.0 + Q) * X[p + n] + (1.0 - Q) * X[p - n]) +
                       al * ((1.0 - P) * X[p - 1] + (1.0 + P) * X[p + 1])) *
                      h;
        }
      }
  }
  return f.c[0][static_cast<std::size_t>(n * n / 2)];
}

double smooth(Face& f) {
  const hx::Nodegrid g{{f.c[0].data(), f.c[1].data(), f.c[2].data()}, f.w.data(), f.n, f.n, 1};
  const hx::Nodegrid g2{{f.s[0].data(), f.s[1].data(), f.s[2].data()}, f.w.data(), f.n, f.n, 1};
  const hxint box[6] = {1, 1, 1, f.n, f.n, 1};
  const hx::Tmctl ctl{f.p.data(), f.q.data(), 0, 1, f.n};
  for (int sweep = 0; sweep < 10; ++sweep)
    hx::tmfacesweep(sweep % 2 == 0 ? g : g2, sweep % 2 == 0 ? g2 : g, box, 1, ctl, 1.0, 1, 1e-5, true);
  return f.c[0][static_cast<std::size_t>(f.n * f.n / 2)];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {1000};
  std::printf("%6s %12s %12s %12s %10s %8s %12s %8s\n", "n", "nodes", "esm s", "reference s", "ns/node",
              "speed", "1 thread s", "speed");
  for (const hxint n : sizes) {
    Face f(n);
    volatile double sink = 0.0;
    const double ts = hxbench::seconds([&] {
      f.reset();
      sink = smooth(f);
    });
    hx::setworkthreads(1);
    const double t1 = hxbench::seconds([&] {
      f.reset();
      sink = smooth(f);
    });
    hx::setworkthreads(0);
    const double tr = hxbench::seconds([&] {
      f.reset();
      sink = reference(f);
    });
    (void)sink;
    // The same answer: on a plane face the tangent plane is the face's.
    f.reset();
    smooth(f);
    std::vector<double> mine = f.c[0];
    f.reset();
    reference(f);
    double diff = 0.0;
    for (std::size_t p = 0; p < mine.size(); ++p) diff = std::max(diff, std::fabs(mine[p] - f.c[0][p]));
    hxbench::check(diff < 1e-9, "%lld^2: the sweeps differ from the plain update by %g",
                   static_cast<long long>(n), diff);
    const double nodes = static_cast<double>(n) * n;
    std::printf("%6lld %12.0f %12.4f %12.4f %10.2f %7.2fx %12.4f %7.2fx\n", static_cast<long long>(n), nodes,
                ts, tr, ts * 1e9 / (10 * nodes), tr / ts, t1, tr / t1);
  }
  return hxbench::answerstatus();
}
