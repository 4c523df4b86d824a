// The periodic pairs of the KIVA-4 grid file (kiva4pairs) at three sizes:
// a slab of n x n x 1 cells whose lower face is the front side of a
// periodic interface and whose upper face its derriere side (each
// derriere node placed on its partner for the matching), so that every
// node of the lower face pairs with the node above it: (n + 1)^2 pairs,
// best of three, shown against p log2 p.
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "core/scratchrec.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/kiva/kiva4.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

// The nodal records of the two sides: a lower-face node (k = 0) at its own
// position, an upper-face node (k = 1) at its partner's.
void periodic(int n, double h) {
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        hxint rec[10] = {};
        rec[Ncw::node] = 1 + i + (n + 1) * (j + (n + 1) * k);
        rec[1] = 1;  // the interface
        const double x[3] = {h * i, h * j, 0.0};
        for (int a = 0; a < 3; ++a) rec[2 + a] = std::bit_cast<hxint>(x[a]);
        rec[5] = k + 1;  // the side's definition
        rec[Ncw::kind] = k == 0 ? nckind::periodfront : nckind::periodback;
        scrncput(rec);
        meshadd(&Meshcounts::nnodecond, 1);
      }
}

}  // namespace

int main() {
  hookinit();
  double first = 0.0;
  for (int n : {250, 500, 1000}) {
    hxtest::Meshfixture m;
    const double h = 1.0 / n;
    m.block(n, n, 1, {0, 0, 0}, h, 1);
    periodic(n, h);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-9);
    mrgpicgather();
    const Mergedmesh& mesh = mrgview();
    std::vector<std::pair<hxint, hxint>> found;
    const double t = hxbench::seconds([&] { found = kiva4pairs(mesh); });
    const double p = double(n + 1) * (n + 1);
    hxbench::check(static_cast<double>(found.size()) == p, "slab %d: %zu pairs, not %.0f", n, found.size(), p);
    // Each pair a lower node and the one above it.
    long wrong = 0;
    const Mergednodes& nd = mesh.nodes;
    for (const auto& [a, b] : found) {
      const hxint i = nd.first(a), k = nd.first(b);
      wrong += nd.x(i) != nd.x(k) || nd.y(i) != nd.y(k) || nd.z(i) != 0.0 || std::fabs(nd.z(k) - h) > 1e-12 ? 1 : 0;
    }
    hxbench::check(wrong == 0, "slab %d: %ld pairs not a node and the one above it", n, wrong);
    const double per = t / (p * std::log2(p));
    if (first == 0.0) first = per;
    std::printf("slab %d x %d x 1: %.0f periodic pairs in %.3f s, %.1f ns a pair, %.2f ns per p log2 p"
                " (%.2fx the smallest size's; the bar: n log n)\n",
                n, n, p, t, 1e9 * t / p, 1e9 * per, per / first);
  }
  return hxbench::answerstatus();
}
