// The NIKE3D, NE/NASTRAN and TOPAZ3D2 decks of a merged block of 50^3,
// 100^3 and 150^3 cells (and the TOPAZ3D deck, whose node numbers take
// five columns, of a block of 40^3): the time of each (best of three), the
// time that writing the deck's own bytes alone takes through the deck's
// unit (the floor the file system sets), their ratio against the bar of
// 1.3, and the memory a deck's writing holds beyond the view of the merged
// mesh (the peak resident size during the write less the size before it),
// in bytes a node. Every file is opened as the program's "write" opens a
// deck.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "main/hooks.h"
#include "output/nenastran/nendeck.h"
#include "output/nike/nkdeck.h"
#include "output/topaz/tzdeck.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

using hxbench::bytesalone;
using hxbench::Deckfile;
using hxbench::tol;
using hxbench::writedeck;

// A field of /proc/self/status in kilobytes (VmRSS, VmHWM); 0 when absent.
long statuskb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return 0;
}

// The resident bytes the write adds at its peak: the peak mark reset
// first (clear_refs 5), then the peak during the write less the size
// before it; -1 where the kernel keeps no resettable mark.
long writebytesheld(const char* name, void (*writer)(const Mergedmesh&, Deck&)) {
  {
    std::ofstream c("/proc/self/clear_refs");
    if (!c) return -1;
    c << "5";
  }
  const long before = statuskb("VmRSS");
  writedeck(name, writer, Deckfile::asprogram);
  const long peak = statuskb("VmHWM");
  return (peak - before) * 1024;
}

// The lines of a file that begin with prefix.
long linesbeginning(const char* name, const char* prefix) {
  std::ifstream in(name);
  long n = 0;
  const std::string p(prefix);
  for (std::string line; std::getline(in, line);) n += line.rfind(p, 0) == 0 ? 1 : 0;
  return n;
}

// The view as the dispatcher hands it to the writers: its brick gate, the
// bricks its pre-pass leaves for them (every brick of the block), set.
template <void (*writer)(const Mergedmesh&, Deck&)>
void gated(const Mergedmesh& mesh, Deck& deck) {
  Mergedmesh view = mesh;
  view.brickgate = mesh.counts.nbrick8;
  writer(view, deck);
}

struct Deckrun {
  const char* what;
  void (*writer)(const Mergedmesh&, Deck&);
  std::string name;
};

void measure(int n, Deckrun& d, const std::string& floorname) {
  const double t = hxbench::seconds([&] { writedeck(d.name.c_str(), d.writer, Deckfile::asprogram); });
  const double b = bytesalone(d.name.c_str(), floorname.c_str());
  const long held = writebytesheld(d.name.c_str(), d.writer);
  // The deck to the null device: its making alone, no file system's cost.
  const double z = hxbench::seconds([&] { writedeck("/dev/null", d.writer, Deckfile::asprogram); });
  const long e = n + 1;
  const long nodes = e * e * e;
  std::printf("block %d^3: %s deck %.3f s, %.1f MB, its bytes alone %.3f s: ratio %.2f (%s the bar of 1.3);"
              " made to the null device %.3f s; memory held while written %.1f bytes a node\n",
              n, d.what, t, hxbench::filesize(d.name.c_str()) / 1e6, b, t / b, t / b <= 1.3 ? "within" : "over", z,
              held < 0 ? 0.0 : static_cast<double>(held) / static_cast<double>(nodes));
}

}  // namespace

int main() {
  hookinit();
  const std::string dir = hxbench::deckdir();
  const std::string floorname = dir + "/hx_bench_nikedeck.bytes";
  Deckrun nike{"NIKE3D", gated<nikedeck>, dir + "/hx_bench_nikedeck.n"};
  Deckrun nen{"NE/NASTRAN", gated<nendeck>, dir + "/hx_bench_nikedeck.bdf"};
  Deckrun tz2{"TOPAZ3D2", gated<topaz2deck>, dir + "/hx_bench_nikedeck.t2"};
  Deckrun tz{"TOPAZ3D", gated<topaz3ddeck>, dir + "/hx_bench_nikedeck.t"};
  for (int n : {40, 50, 100, 150}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    tol(1e-6);
    if (n == 40) {
      measure(n, tz, floorname);
      continue;
    }
    for (Deckrun* d : {&nike, &nen, &tz2}) measure(n, *d, floorname);
    const long e = n + 1;
    const long grids = linesbeginning(nen.name.c_str(), "GRID "), hexes = linesbeginning(nen.name.c_str(), "CHEXA ");
    hxbench::check(grids == e * e * e && hexes == long(n) * n * n, "block %d^3: NE/NASTRAN deck %ld GRID %ld CHEXA", n,
                   grids, hexes);
    // The NIKE3D deck: a node card and a brick card of 77 columns or more
    // each, besides its head.
    const double nikebytes = hxbench::filesize(nike.name.c_str());
    hxbench::check(nikebytes > 77.0 * (e * e * e + long(n) * n * n), "block %d^3: NIKE3D deck of %.0f bytes", n,
                   nikebytes);
  }
  for (Deckrun* d : {&nike, &nen, &tz2, &tz}) std::remove(d->name.c_str());
  return hxbench::answerstatus();
}
