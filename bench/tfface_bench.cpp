// "tf" of an n x n face (the face interpolation of one region from its four
// edges: the edge parameters, the interior parameters where the lines between
// opposite edges cross, the edge points at those parameters and the Coons
// blend) against a plain C++ loop of the Coons blend on the same face
// (parameters by index fraction, edges read by index), in the same run. The
// face is a uniform lattice on a tilted plane, so that both must give the
// lattice. Sizes 500 and 1000 by default, or those given on the command line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/runreset.h"
#include "core/workspace.h"
#include "main/hooks.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/interp/tfface.h"
#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using hx::hxint;

// The lattice point of node (i, j), counted from 1.
void lattice(hxint i, hxint j, double out[3]) {
  const double a = static_cast<double>(i - 1), b = static_cast<double>(j - 1);
  out[0] = 2.0 + a + 0.3 * b;
  out[1] = -1.0 + 0.8 * b;
  out[2] = 0.5 + 0.2 * a - 0.1 * b;
}

struct Face {
  hxint n;
  std::vector<double> c[3], P, Q;
  std::vector<std::int64_t> w;
  explicit Face(hxint m) : n(m), P(static_cast<std::size_t>(m * m)), Q(P.size()), w(P.size(), -1) {
    for (auto& v : c) v.resize(w.size());
    reset();
  }
  std::size_t at(hxint i, hxint j) const { return static_cast<std::size_t>((i - 1) + n * (j - 1)); }
  // The edges on the lattice, the interior cleared.
  void reset() {
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        double p[3] = {0.0, 0.0, 0.0};
        if (i == 1 || j == 1 || i == n || j == n) lattice(i, j, p);
        for (int d = 0; d < 3; ++d) c[d][at(i, j)] = p[d];
        w[at(i, j)] = -1;
      }
  }
};

// The plain Coons blend of the four edges with the index fractions.
void reference(Face& f) {
  const hxint n = f.n;
  const double last = static_cast<double>(n - 1);
  for (int d = 0; d < 3; ++d) {
    double* x = f.c[d].data();
    auto X = [&](hxint i, hxint j) { return x[f.at(i, j)]; };
    const double k00 = X(1, 1), k10 = X(n, 1), k01 = X(1, n), k11 = X(n, n);
    for (hxint j = 2; j < n; ++j) {
      const double t = static_cast<double>(j - 1) / last;
      const double l = X(1, j), r = X(n, j);
      for (hxint i = 2; i < n; ++i) {
        const double s = static_cast<double>(i - 1) / last;
        x[f.at(i, j)] = (1.0 - s) * l + s * r + (1.0 - t) * (X(i, 1) - (1.0 - s) * k00 - s * k10) +
                        t * (X(i, n) - (1.0 - s) * k01 - s * k11);
      }
    }
  }
}

void tf(Face& f) {
  hx::Nodegrid g{{f.c[0].data(), f.c[1].data(), f.c[2].data()}, f.w.data(), f.n, f.n, 1};
  hx::Tfface t;
  t.flat = 2, t.at = 1, t.rf = 1;
  t.p1 = 1, t.p2 = f.n, t.q1 = 1, t.q2 = f.n;
  t.rp1 = 1, t.rp2 = 2, t.rq1 = 1, t.rq2 = 2;
  const hxint nr[3] = {2, 2, 1};
  const double R[4] = {0.0, 0.0, 0.0, 0.0};
  hx::tfedgeparm(g, t, hx::Realout(f.P.data()), hx::Realout(f.Q.data()), hx::Realarr(R), hx::Realarr(R), nr);
  hx::tfinnerparm(g, t, hx::Realout(f.P.data()), hx::Realout(f.Q.data()));
  hx::tfblend(g, t, hx::Realarr(f.P.data()), hx::Realarr(f.Q.data()));
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  hx::runresetall();
  if (!hx::wainit(1'000'000)) return 1;
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {500, 1000};
  std::printf("%6s %12s %10s %10s %10s %10s %8s %12s\n", "n", "nodes", "tf s", "plain s", "tf ns/nd",
              "plain ns", "ratio", "max diff");
  for (const hxint n : sizes) {
    hxtest::setpartlists({1, n}, {1, n}, {1});
    hx::setnodestep(1);
    hxtest::emptystore();
    Face a(n), r(n);
    const double tt = hxbench::bestprepared([&] { a.reset(); }, [&] { tf(a); });
    const double tp = hxbench::bestprepared([&] { r.reset(); }, [&] { reference(r); });
    double diff = 0.0, exact = 0.0, scale = 0.0;
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        double p[3];
        lattice(i, j, p);
        for (int d = 0; d < 3; ++d) {
          const std::size_t q = a.at(i, j);
          diff = std::max(diff, std::abs(a.c[d][q] - r.c[d][q]));
          exact = std::max(exact, std::abs(a.c[d][q] - p[d]));
          scale = std::max(scale, std::abs(p[d]));
        }
      }
    hxbench::check(diff <= 1e-12 * scale, "n %lld: tf and the plain loop differ by %g", static_cast<long long>(n),
                   diff);
    hxbench::check(exact <= 1e-12 * scale, "n %lld: tf is %g off the lattice", static_cast<long long>(n), exact);
    const double inner = static_cast<double>(n - 2) * (n - 2);
    std::printf("%6lld %12.0f %10.4f %10.4f %10.1f %10.2f %7.1fx %12.3g\n", static_cast<long long>(n), inner, tt, tp,
                tt * 1e9 / inner, tp * 1e9 / inner, tt / tp, diff);
  }
  return hxbench::answerstatus();
}
