// The ABAQUS deck of merged blocks of 50^3, 100^3 and 150^3 cells with one
// material and a pressure on the top faces (the pressure set P0001 of
// every top brick), against the keyword deck of the same merged mesh in
// the same run: each deck's best of three, its node and element lines and
// pressure set members counted, its time as a multiple of the keyword
// deck's (the bar: 1.5) and per cell (linear growth). The mesh is made in
// the process as the part build leaves it (tests/support/meshfixture.h);
// no step is defined (a step adds its *DLOAD line of the one set).
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "output/abaqus/abqdeck.h"
#include "output/lsdyna/kwdeck.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/support/meshfixture.h"

namespace abqbench {

// The pressure faces of the top of the block part p of n^3 cells: the
// k+ face (face 5) of every brick of the top layer, load curve 1.
void topfaces(hx::hxint p, long n) {
  using namespace hx;
  const long e = n + 1;
  auto id = [&](long i, long j, long k) { return 1 + i + e * (j + e * k); };
  for (long j = 0; j < n; ++j)
    for (long i = 0; i < n; ++i) {
      const hxint brick = 1 + i + n * (j + n * (n - 1));
      const hxint rec[17] = {id(i, j, n), id(i + 1, j, n), id(i + 1, j + 1, n), id(i, j + 1, n),
                             fc4pressure, 1, std::bit_cast<hxint>(2.5), std::bit_cast<hxint>(-3.16e18),
                             0, 0, 0, 0, 0, 0, 0, brick, 5};
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec, 1);
    }
  partlastnums(p);
}

// The lines under the ABAQUS deck's *NODE and *ELEMENT cards, the members
// of its P sets.
void abqcounts(const char* name, long& nodes, long& elements, long& members) {
  nodes = elements = members = 0;
  FILE* f = std::fopen(name, "r");
  if (f == nullptr) return;
  char line[256];
  long* group = nullptr;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (line[0] == '*') {
      group = std::strncmp(line, "*NODE,", 6) == 0      ? &nodes
              : std::strncmp(line, "*ELEMENT,", 9) == 0 ? &elements
              : std::strncmp(line, "*ELSET,ELSET=P", 14) == 0 ? &members
                                                          : nullptr;
      continue;
    }
    if (group == &members) {
      for (const char* c = line; *c != '\0'; ++c) members += *c == ',' ? 1 : 0;
      members += line[std::strlen(line) > 1 ? std::strlen(line) - 2 : 0] == ',' ? 0 : 1;
    } else if (group != nullptr) {
      ++*group;
    }
  }
  std::fclose(f);
}

}  // namespace abqbench

// Sizes may be given as arguments (default 50 100 150).
int main(int argc, char** argv) {
  using namespace hx;
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  const char* kw = "/tmp/hx_abqbench.k";
  const char* abq = "/tmp/hx_abqbench.inp";
  hookinit();  // the layers' calls up, as the program has them
  for (long n : sizes) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    setmatint(1, Matint::number, 1);  // the ABAQUS material command's mark of material 1
    const hxint p = m.block(int(n), int(n), int(n), {0, 0, 0}, 1.0 / double(n), 1);
    abqbench::topfaces(p, n);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-6);
    const double tk = hxbench::seconds([&] {
      hxbench::Quiet quiet;
      hxbench::writedeck(kw, kwdeck);
    });
    const double ta = hxbench::seconds([&] {
      hxbench::Quiet quiet;
      hxbench::writedeck(abq, abqdeck);
    });
    long kn = 0, ks = 0, an = 0, ae = 0, ap = 0;
    hxbench::deckcounts(kw, true, kn, ks);
    abqbench::abqcounts(abq, an, ae, ap);
    const long e = n + 1;
    hxbench::check(kn == e * e * e && an == e * e * e && ks == n * n * n && ae == n * n * n && ap == n * n,
                   "block %ld^3: keyword deck %ld nodes %ld solids, ABAQUS deck %ld nodes %ld elements %ld "
                   "pressure set members",
                   n, kn, ks, an, ae, ap);
    const double ratio = ta / tk;
    std::printf("block %ld^3: keyword deck %.3f s (%.1f MB), ABAQUS deck %.3f s (%.1f MB), ratio %.2f (%s the bar "
                "of 1.5), %.0f ns a cell\n",
                n, tk, hxbench::filesize(kw) / 1e6, ta, hxbench::filesize(abq) / 1e6, ratio,
                ratio <= 1.5 ? "within" : "over", 1e9 * ta / double(n * n * n));
  }
  std::remove(kw);
  std::remove(abq);
  return hxbench::answerstatus();
}
