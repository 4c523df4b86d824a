// "bb" slave placement: the master side of an interface, a grid of
// (n + 1) x (n + 1) points left by a part of n x n x 4 cells, placed onto
// the face k = 1 of a second part of the same size by bbmapslave (the
// orientation found from the corners, the points taken through the inverse
// of the side's transformation, the interface codes set), against a plain
// C++ loop copying the master's points onto the slave face and setting the
// codes, in the same run. Both must leave the same face. n = 500 by
// default, or the sizes given on the command line. Target: at most 3x.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/besttime.h"
#include "core/runreset.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/hooks.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "partphase/interfaces/bbslave.h"
#include "tests/support/partfixture.h"

namespace {

using hx::hxint;

// The master's point (a, b), counted from 0, in the common frame: a
// lattice of spacing h on a slightly tilted plane.
void masterlattice(hxint a, hxint b, double h, double out[3]) {
  out[0] = h * static_cast<double>(a);
  out[1] = h * static_cast<double>(b);
  out[2] = 0.01 * h * static_cast<double>(a + b);
}

// The master data of interface 1: counts, both corner sets, the points in
// work array 46 from word 1.
void setmaster(hxint m, double h) {
  hx::waensure(hx::wa::bbif99, 27);
  hx::waensure(hx::wa::bbifint, 12);
  hx::wasetreal(hx::wa::bbif99, 1, static_cast<double>(m * m));
  double c[4][3];
  masterlattice(0, 0, h, c[0]);
  masterlattice(m - 1, 0, h, c[1]);
  masterlattice(m - 1, m - 1, h, c[2]);
  masterlattice(0, m - 1, h, c[3]);
  for (int q = 0; q < 4; ++q)
    for (int d = 0; d < 3; ++d) {
      hx::wasetreal(hx::wa::bbif99, 2 + 3 * q + d, c[q][d]);
      hx::wasetreal(hx::wa::bbif99, 16 + 3 * q + d, c[q][d]);
    }
  hx::wasetreal(hx::wa::bbif99, 14, static_cast<double>(m));
  hx::wasetreal(hx::wa::bbif99, 15, static_cast<double>(m));
  hx::wasetint(hx::wa::bbifint, 3, m);
  hx::wasetint(hx::wa::bbifint, 4, m);
  hx::wasetint(hx::wa::bbifint, 5, 0);
  const hxint ab = m * m;
  hx::waensure(hx::wa::surfaces, 4 * ab);
  for (hxint b = 0; b < m; ++b)
    for (hxint a = 0; a < m; ++a) {
      double p[3];
      masterlattice(a, b, h, p);
      const hxint at = a + m * b;
      for (int d = 0; d < 3; ++d) hx::wasetreal(hx::wa::surfaces, 1 + d * ab + at, p[d]);
    }
  hx::bbsetdefined(1);
  hx::bbraisehighest(1);
}

// The slave part's nodes: the master lattice moved off a little, five
// layers up z.
struct Slave {
  hxint m;
  std::vector<double> c[3];
  std::vector<std::int64_t> w;
  explicit Slave(hxint n) : m(n) {
    const auto size = static_cast<std::size_t>(m * m * 5);
    for (auto& v : c) v.resize(size);
    w.resize(size);
  }
  hx::Nodegrid grid() { return {{c[0].data(), c[1].data(), c[2].data()}, w.data(), m, m, 5}; }
  void reset(double h) {
    for (hxint k = 1; k <= 5; ++k)
      for (hxint j = 1; j <= m; ++j)
        for (hxint i = 1; i <= m; ++i) {
          const auto at = static_cast<std::size_t>((i - 1) + m * ((j - 1) + m * (k - 1)));
          double p[3];
          masterlattice(i - 1, j - 1, h, p);
          c[0][at] = p[0] + 0.1 * h;
          c[1][at] = p[1] - 0.1 * h;
          c[2][at] = p[2] + h * static_cast<double>(k - 1);
          w[at] = -1;
        }
  }
};

// The plain copy: master point (i - 1, j - 1) onto the slave node (i, j, 1).
void plaincopy(Slave& s) {
  const hxint m = s.m, ab = m * m;
  const double* src = reinterpret_cast<const double*>(hx::wordptr(hx::wabase(hx::wa::surfaces)));
  for (hxint j = 1; j <= m; ++j)
    for (hxint i = 1; i <= m; ++i) {
      const auto at = static_cast<std::size_t>((i - 1) + m * (j - 1));
      for (int d = 0; d < 3; ++d) s.c[d][at] = src[d * ab + static_cast<hxint>(at)];
      s.w[at] = -5;
    }
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  hx::runresetall();
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoll(argv[a]));
  if (sizes.empty()) sizes = {500};
  std::printf("%6s %10s %12s %12s %10s %10s %8s %10s\n", "n", "nodes", "placement s", "copy s",
              "place ns", "copy ns", "ratio", "max diff");
  int status = 0;
  for (const hxint n : sizes) {
    const hxint m = n + 1;
    if (!hx::wainit(8 * m * m + 1'000'000)) return 1;
    hxtest::setpartlists({1, m}, {1, m}, {1, 5});
    hx::setnodestep(1);
    hxtest::emptystore();
    const double h = 1.0 / static_cast<double>(n);
    setmaster(m, h);
    const double t[3] = {0, 0, 0}, M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const hxint box[6] = {1, 1, 1, m, m, 1};
    Slave a(m), r(m);
    hxint result = 0;
    const double tp = hxbench::bestprepared([&] { a.reset(h); },
                                            [&] { result = hx::bbmapslave(1, box, a.grid(), t, M, 0, 0); });
    const double tc = hxbench::bestprepared([&] { r.reset(h); }, [&] { plaincopy(r); });
    double diff = 0.0;
    bool codes = true;
    for (std::size_t p = 0; p < a.w.size(); ++p) {
      for (int d = 0; d < 3; ++d) diff = std::fmax(diff, std::fabs(a.c[d][p] - r.c[d][p]));
      codes = codes && a.w[p] == r.w[p];
    }
    const double nodes = static_cast<double>(m * m);
    std::printf("%6lld %10.0f %12.4f %12.4f %10.2f %10.2f %7.2fx %10.2e\n", static_cast<long long>(n),
                nodes, tp, tc, 1e9 * tp / nodes, 1e9 * tc / nodes, tp / tc, diff);
    if (result != 0 || diff > 1e-12 || !codes) {
      std::printf("WRONG: placement result %lld, codes %s\n", static_cast<long long>(result),
                  codes ? "alike" : "differ");
      status = 1;
    }
  }
  return status;
}
