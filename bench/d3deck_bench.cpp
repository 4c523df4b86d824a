// The DYNA3D deck of a merged block of 50^3, 100^3 and 150^3 cells against
// the keyword deck of the same mesh written in the same run: the time of
// each (best of three), their ratio, and the node and solid cards of each
// deck counted.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "output/dyna/d3deck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

using hxbench::deckcounts;
using hxbench::tol;
using hxbench::writedeck;

}  // namespace

int main() {
  hookinit();  // the layers' calls up, as the program has them
  const char* d3 = "/tmp/hx_bench_d3deck.d3";
  const char* kw = "/tmp/hx_bench_d3deck.k";
  for (int n : {50, 100, 150}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    tol(1e-6);
    const double tk = hxbench::seconds([&] { writedeck(kw, kwdeck); });
    const double td = hxbench::seconds([&] { writedeck(d3, d3deck); });
    const long e = n + 1;
    long kn = 0, ks = 0, dn = 0, ds = 0;
    deckcounts(kw, true, kn, ks);
    deckcounts(d3, false, dn, ds);
    hxbench::check(kn == e * e * e && dn == e * e * e && ks == long(n) * n * n && ds == long(n) * n * n,
                   "block %d^3: keyword deck %ld nodes %ld solids, DYNA3D deck %ld nodes %ld solids", n, kn, ks,
                   dn, ds);
    const double ratio = td / tk;
    std::printf("block %d^3: keyword deck %.3f s, DYNA3D deck %.3f s, ratio %.2f (%s the bar of 1.5)\n", n, tk,
                td, ratio, ratio <= 1.5 ? "within" : "over");
  }
  std::remove(d3);
  std::remove(kw);
  return hxbench::answerstatus();
}
