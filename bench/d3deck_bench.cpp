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

void tol(double t) {
  char w[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  tolapply(w, t, false);
}

void writedeck(const char* name, void (*writer)(const Mergedmesh&, Deck&)) {
  if (unitopen(deckunit, name, {.status = Fstatus::replace}) != 0) std::abort();
  output::deckstate.failed = 0;
  {
    hx::Deck d(deckunit);
    writer(mrgview(), d);
    d.flush();
  }
  if (unitclose(deckunit) != 0) std::abort();
}

// The card lines of the node and solid groups of a deck: in the keyword
// deck those after "*NODE" and "*ELEMENT_SOLID" up to the next keyword; in
// the DYNA3D deck those after the "NODE DEFINITIONS" and "ELEMENT CARDS
// FOR SOLID ELEMENTS" headings up to the next heading ("*" comment lines).
void deckcounts(const char* name, bool keyword, long& nodes, long& solids) {
  nodes = solids = 0;
  FILE* f = std::fopen(name, "r");
  if (f == nullptr) return;
  char line[256];
  long* group = nullptr;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (keyword && line[0] == '*') {
      group = std::strncmp(line, "*NODE", 5) == 0            ? &nodes
              : std::strncmp(line, "*ELEMENT_SOLID", 14) == 0 ? &solids
                                                              : nullptr;
    } else if (!keyword && line[0] == '*') {
      if (std::strstr(line, "NODE DEFINITIONS") != nullptr)
        group = &nodes;
      else if (std::strstr(line, "ELEMENT CARDS FOR SOLID ELEMENTS") != nullptr)
        group = &solids;
      else if (std::strncmp(line, "*---", 4) == 0)
        group = nullptr;
    } else if (line[0] != '$' && group != nullptr) {
      ++*group;
    }
  }
  std::fclose(f);
}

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
