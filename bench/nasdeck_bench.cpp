// The NASTRAN bulk-data deck, the ANSYS command deck and the MARC deck of blocks of 50^3,
// 100^3 and 150^3 cells against the keyword deck of the same merged mesh in
// the same run: each deck's best of three, its card counts checked, and its
// time as a multiple of the keyword deck's; then the time that writing each
// deck's bytes alone takes, the floor that the file system sets for it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/deck.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "output/ansys/ansdeck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/marc/marcdeck.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace nasbench {

using namespace hx;

using hxbench::tol;

enum class Kind { keyword, nastran, ansys, marc };

void writedeck(Kind kind, const char* name) {
  constexpr void (*writers[])(const Mergedmesh&, Deck&) = {kwdeck, nasdeck, ansdeck, marcdeck};
  hxbench::writedeck(name, writers[static_cast<int>(kind)]);
}

// The node and solid cards of a deck: keyword lines under *NODE and
// *ELEMENT_SOLID, NASTRAN GRID* and CHEXA cards (first lines), ANSYS "N,"
// and "EN," commands, MARC lines of the CONNECTIVITY and COORDINATES blocks
// after each block's count line (a block ends at a keyword or a comment).
void deckcounts(Kind kind, const char* name, long& nodes, long& solids) {
  nodes = solids = 0;
  FILE* f = std::fopen(name, "r");
  if (f == nullptr) return;
  char line[256];
  long* group = nullptr;
  bool counting = false;  // MARC: past the block's count line
  auto starts = [&](const char* s) { return std::strncmp(line, s, std::strlen(s)) == 0; };
  while (std::fgets(line, sizeof line, f) != nullptr) {
    switch (kind) {
      case Kind::keyword:
        if (line[0] == '*') group = starts("*NODE") ? &nodes : starts("*ELEMENT_SOLID") ? &solids : nullptr;
        else if (line[0] != '$' && group != nullptr) ++*group;
        break;
      case Kind::nastran:
        nodes += starts("GRID*   ") ? 1 : 0;
        solids += starts("CHEXA   ") ? 1 : 0;
        break;
      case Kind::ansys:
        nodes += starts("    N,") ? 1 : 0;
        solids += starts("    EN,") ? 1 : 0;
        break;
      case Kind::marc:
        if (std::isalpha(static_cast<unsigned char>(line[0])) != 0 || line[0] == '$') {
          group = starts("CONNECTIVITY") ? &solids : starts("COORDINATES") ? &nodes : nullptr;
          counting = false;
        } else if (group != nullptr) {
          if (counting) ++*group;
          counting = true;
        }
        break;
    }
  }
  std::fclose(f);
}

}  // namespace nasbench

// An argument "nastran", "ansys" or "marc" writes that deck alone (for a
// profile); a second, a number of cells, builds that block alone (any
// size: the growth of a deck's time with the block).
int main(int argc, char** argv) {
  using namespace nasbench;
  const std::string_view only = argc > 1 ? argv[1] : "";
  const int onesize = argc > 2 ? std::atoi(argv[2]) : 0;
  hookinit();  // the layers' calls up, as the program has them
  const std::string base = hxbench::deckdir() + "/hx_nasbench";
  const std::string paths[4] = {base + ".k", base + ".nas", base + ".ans", base + ".dat"};
  const char* names[4] = {paths[0].c_str(), paths[1].c_str(), paths[2].c_str(), paths[3].c_str()};
  const char* labels[4] = {"keyword", "NASTRAN", "ANSYS", "MARC"};
  // The MARC deck's node and element numbers fill five columns: a block
  // of more than 99999 nodes has no MARC deck (the deck says so and writes
  // none), so its figure is taken at 45^3, the largest block it holds.
  const auto marcfits = [](int n) { return long(n + 1) * (n + 1) * (n + 1) <= 99999; };
  std::vector<int> sizes{45, 50, 100, 150};
  if (onesize > 0) sizes.assign(1, onesize);
  for (const int n : sizes) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    tol(1e-6);
    double t[4] = {0, 0, 0, 0}, size[4] = {0, 0, 0, 0}, floor[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const Kind kind = static_cast<Kind>(k);
      if (!only.empty() && !(k == 1 && only == "nastran") && !(k == 2 && only == "ansys") &&
          !(k == 3 && only == "marc"))
        continue;
      if (kind == Kind::marc && !marcfits(n)) continue;
      t[k] = hxbench::seconds([&] { writedeck(kind, names[k]); });
      long nodes = 0, solids = 0;
      deckcounts(kind, names[k], nodes, solids);
      const long e = n + 1;
      hxbench::check(nodes == e * e * e && solids == long(n) * n * n,
                     "block %d^3: the %s deck has %ld node and %ld solid cards, not %ld and %ld", n, labels[k],
                     nodes, solids, e * e * e, long(n) * n * n);
      // Each deck goes once counted: the three of the largest block hold
      // 1.7 GB of a shared disk.
      size[k] = hxbench::filesize(names[k]) / 1e6;
      std::remove(names[k]);
      const auto bytes = static_cast<std::size_t>(size[k] * 1e6);
      floor[k] = hxbench::seconds([&] { hxbench::writebytes(names[k], bytes, hx::Deck::blockbytes); });
      std::remove(names[k]);
    }
    if (!only.empty()) continue;
    std::printf("block %d^3: keyword %.3f s (%.1f MB), NASTRAN %.3f s (%.1f MB, %.2fx), ANSYS %.3f s (%.1f MB, "
                "%.2fx)",
                n, t[0], size[0], t[1], size[1], t[1] / t[0], t[2], size[2], t[2] / t[0]);
    if (marcfits(n)) std::printf(", MARC %.3f s (%.1f MB, %.2fx)", t[3], size[3], t[3] / t[0]);
    std::printf("\nblock %d^3: the bytes alone: keyword %.3f s, NASTRAN %.3f s (%.2fx the keyword deck), ANSYS %.3f s "
                "(%.2fx)",
                n, floor[0], floor[1], floor[1] / t[0], floor[2], floor[2] / t[0]);
    if (marcfits(n)) std::printf(", MARC %.3f s (%.2fx)", floor[3], floor[3] / t[0]);
    std::printf("\n");
  }
  for (const char* name : names) std::remove(name);
  return hxbench::answerstatus();
}
