// The periodic pairs of the NEK5000 deck (nek5pairs) at three sizes: the
// element faces of two n x n layers, the lower layer's faces the sources
// of a periodic interface and the upper layer's the targets (each target
// centre placed on its partner's for the matching, the targets in
// reversed order), so that every target pairs with the face below it:
// n^2 pairs, best of three, shown against p log2 p.
#include <bit>
#include <cmath>
#include <cstdio>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "core/scratchrec.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/nekton/nek5bc.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

// Face 1 (lower k) of the lower layer's element of cell (i, j), element
// i + n j + 1, is the source; face 6 (upper k) of the upper layer's
// element, n^2 later, the target.
void periodic(int n, double h) {
  for (int side = 0; side < 2; ++side)
    for (int c = n * n - 1; c >= 0; --c) {
      const int at = side == 0 ? n * n - 1 - c : c;
      hxint rec[10] = {};
      rec[Ncw::node] = at + 1 + (side == 0 ? 0 : n * n);
      rec[1] = side == 0 ? 1 : 6;
      const double x[3] = {h * (at % n + 0.5), h * (at / n + 0.5), 0.0};
      for (int a = 0; a < 3; ++a) rec[2 + a] = std::bit_cast<hxint>(x[a]);
      rec[5] = 1;  // the interface
      rec[Ncw::kind] = side == 0 ? nckind::periodsource : nckind::periodtarget;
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
    m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    periodic(n, 1.0 / n);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-9);
    mrgpicgather();
    Nek5elems elems;
    elems.count = 2 * hxint{n} * n;
    Nek5pairs found;
    const double t = hxbench::seconds([&] { found = nek5pairs(mrgview(), elems); });
    const double p = double(n) * n;
    hxbench::check(static_cast<double>(found.pairs.size()) == p && found.lost.empty() && found.unmatched.empty(),
                   "layer %d: %zu pairs, not %.0f", n, found.pairs.size(), p);
    long wrong = 0;
    for (const Nek5pair& q : found.pairs)
      wrong += q.elem != q.partner + hxint{n} * n || q.face != 6 || q.partnerface != 5 ? 1 : 0;
    hxbench::check(wrong == 0, "layer %d: %ld pairs not a face and the one below it", n, wrong);
    const double per = t / (p * std::log2(p));
    if (first == 0.0) first = per;
    std::printf("layers %d x %d: %.0f periodic face pairs in %.3f s, %.1f ns a pair, %.2f ns per p log2 p"
                " (%.2fx the smallest size's; the bar: n log n)\n",
                n, n, p, t, 1e9 * t / p, 1e9 * per, per / first);
  }
  return hxbench::answerstatus();
}
