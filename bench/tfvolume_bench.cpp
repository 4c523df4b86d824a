// "tf" of an n^3 volume (the volume interpolation of one region from its six
// faces: arc-length parameters on the faces, the blended parameters of each
// interior node, the face points found through the bucket grids, the twelve
// edge points, the Boolean sum) against a plain C++ loop of the same Boolean
// sum on the same block (parameters by index fraction, faces and edges read
// by index), in the same run. The block is a uniform lattice under a shear,
// so that the arc-length parameters are the index fractions and both must
// give the lattice. "tf" is timed on one thread and on the work threads (the
// layers of the volume shared out), the plain loop on one. Sizes 50, 100, 150
// by default, or those given on the command line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/parchunks.h"
#include "core/runreset.h"
#include "core/workspace.h"
#include "main/hooks.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/interp/tfvolume.h"
#include "tests/support/partfixture.h"

namespace {

using hx::hxint;

// The lattice point of node (i, j, k), counted from 1.
void lattice(hxint i, hxint j, hxint k, double out[3]) {
  const double a = static_cast<double>(i - 1), b = static_cast<double>(j - 1), c = static_cast<double>(k - 1);
  out[0] = 1.0 + a + 0.25 * b + 0.1 * c;
  out[1] = -2.0 + 0.9 * b + 0.2 * c;
  out[2] = 0.5 + 1.1 * c + 0.05 * a;
}

struct Block {
  hxint n;
  std::vector<double> c[3];
  std::vector<std::int64_t> w;
  explicit Block(hxint m) : n(m), w(static_cast<std::size_t>(m * m * m), -1) {
    for (auto& v : c) v.resize(w.size());
    reset();
  }
  std::size_t at(hxint i, hxint j, hxint k) const {
    return static_cast<std::size_t>((i - 1) + n * ((j - 1) + n * (k - 1)));
  }
  // The faces on the lattice, the interior cleared.
  void reset() {
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          const bool face = i == 1 || j == 1 || k == 1 || i == n || j == n || k == n;
          double p[3] = {0.0, 0.0, 0.0};
          if (face) lattice(i, j, k, p);
          for (int d = 0; d < 3; ++d) c[d][at(i, j, k)] = p[d];
        }
  }
};

// The plain Boolean sum: six faces, less twelve edges, plus eight corners,
// with the index fractions as blending functions.
void reference(Block& b) {
  const hxint n = b.n;
  const double last = static_cast<double>(n - 1);
  for (int d = 0; d < 3; ++d) {
    double* x = b.c[d].data();
    auto X = [&](hxint i, hxint j, hxint k) { return x[b.at(i, j, k)]; };
    for (hxint k = 2; k < n; ++k) {
      const double w = static_cast<double>(k - 1) / last, W[2] = {1.0 - w, w};
      for (hxint j = 2; j < n; ++j) {
        const double v = static_cast<double>(j - 1) / last, V[2] = {1.0 - v, v};
        for (hxint i = 2; i < n; ++i) {
          const double u = static_cast<double>(i - 1) / last, U[2] = {1.0 - u, u};
          const hxint I[2] = {1, n};
          double s = 0.0;
          for (int t = 0; t < 2; ++t) {
            s += U[t] * X(I[t], j, k) + V[t] * X(i, I[t], k) + W[t] * X(i, j, I[t]);
            for (int r = 0; r < 2; ++r) {
              s -= U[t] * V[r] * X(I[t], I[r], k) + V[t] * W[r] * X(i, I[t], I[r]) +
                   U[t] * W[r] * X(I[t], j, I[r]);
              for (int q = 0; q < 2; ++q) s += U[t] * V[r] * W[q] * X(I[t], I[r], I[q]);
            }
          }
          x[b.at(i, j, k)] = s;
        }
      }
    }
  }
}

struct Scratch {
  std::vector<std::int64_t> pi, pj, pk, buckets;
  explicit Scratch(hxint n) {
    const auto m = static_cast<std::size_t>(4 * n * n);
    pi.resize(m), pj.resize(m), pk.resize(m);
    buckets.resize(static_cast<std::size_t>(12 * n * n + 12));
  }
};

void tf(Block& b, Scratch& s) {
  hx::Nodegrid g{{b.c[0].data(), b.c[1].data(), b.c[2].data()}, b.w.data(), b.n, b.n, b.n};
  const hxint box[6] = {1, 1, 1, b.n, b.n, b.n};
  hx::tfvolume(g, box, {s.pi.data(), s.pj.data(), s.pk.data(), s.buckets.data()});
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  hx::runresetall();
  if (!hx::wainit(1'000'000)) return 1;
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  const hxint threads = hx::workthreads();
  std::printf("tf on 1 and on %lld threads, the plain loop on 1\n", static_cast<long long>(threads));
  std::printf("%6s %10s %9s %9s %9s %9s %9s %9s %8s %8s %10s\n", "n", "nodes", "tf1 s", "tfN s", "plain s",
              "tf1 ns", "tfN ns", "plain ns", "ratio1", "ratioN", "max diff");
  for (const hxint n : sizes) {
    hxtest::setpartlists({1, n}, {1, n}, {1, n});
    Block b(n), r(n);
    Scratch s(n);
    hx::setworkthreads(1);
    const double t1 = hxbench::bestprepared([&] { b.reset(); }, [&] { tf(b, s); });
    const std::vector<double> one[3] = {b.c[0], b.c[1], b.c[2]};
    hx::setworkthreads(threads);
    const double tt = hxbench::bestprepared([&] { b.reset(); }, [&] { tf(b, s); });
    bool same = true;
    for (int d = 0; d < 3; ++d) same = same && one[d] == b.c[d];
    hxbench::check(same, "n %lld: tf on one thread and on %lld differ", static_cast<long long>(n),
                   static_cast<long long>(threads));
    const double tp = hxbench::bestprepared([&] { r.reset(); }, [&] { reference(r); });
    double diff = 0.0, scale = 0.0, exact = 0.0;
    for (hxint k = 1; k <= n; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i) {
          double p[3];
          lattice(i, j, k, p);
          for (int d = 0; d < 3; ++d) {
            const std::size_t q = b.at(i, j, k);
            diff = std::max(diff, std::abs(b.c[d][q] - r.c[d][q]));
            exact = std::max(exact, std::abs(b.c[d][q] - p[d]));
            scale = std::max(scale, std::abs(p[d]));
          }
        }
    hxbench::check(diff <= 1e-12 * scale, "n %lld: tf and the plain loop differ by %g", static_cast<long long>(n),
                   diff);
    hxbench::check(exact <= 1e-12 * scale, "n %lld: tf is %g off the lattice", static_cast<long long>(n), exact);
    const double inner = static_cast<double>(n - 2) * (n - 2) * (n - 2);
    std::printf("%6lld %10.0f %9.4f %9.4f %9.4f %9.1f %9.1f %9.2f %7.1fx %7.1fx %10.3g\n", static_cast<long long>(n),
                inner, t1, tt, tp, t1 * 1e9 / inner, tt * 1e9 / inner, tp * 1e9 / inner, t1 / tp, tt / tp, diff);
  }
  return hxbench::answerstatus();
}
