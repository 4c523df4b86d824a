// The DYNA3D and the fixed-format LS-DYNA decks of a merged block of 50^3,
// 100^3 and 150^3 cells against the keyword deck of the same mesh written
// in the same run: the time of each (best of three), their ratios to the
// keyword deck's, and the node and solid cards of each deck counted; then
// the time that writing each deck's bytes alone takes, in texts of the size
// of a large group's chunk, the floor that the file system sets for it.
// Every file is opened as the program's "write" opens a deck: one cut to
// nothing in its open (the pages of the version before freed there) and, on
// some file systems, written back within its close, would time the file
// system's handling of a cut file rather than the deck; the times of the
// decks written so follow, for comparison. Last, the decks written to the
// null device (which the program writes in place, as any device): their
// making alone, with no file system's cost of their bytes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "output/dyna/d3deck.h"
#include "output/dyna/lsfixdeck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

using hxbench::bytesalone;
using hxbench::deckcounts;
using hxbench::Deckfile;
using hxbench::tol;
using hxbench::writedeck;

// The null device, and whether it is one (a character device: never a
// file that a deck could take the place of).
constexpr const char* nullname = "/dev/null";
bool nulldevice() {
  struct stat st {};
  return ::stat(nullname, &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

int main() {
  hookinit();  // the layers' calls up, as the program has them
  const std::string dir = hxbench::deckdir();
  const std::string d3name = dir + "/hx_bench_d3deck.d3", kwname = dir + "/hx_bench_d3deck.k",
                    lfname = dir + "/hx_bench_d3deck.lsf";
  const char* d3 = d3name.c_str();
  const char* kw = kwname.c_str();
  const char* lf = lfname.c_str();
  for (int n : {50, 100, 150}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    tol(1e-6);
    const double tk = hxbench::seconds([&] { writedeck(kw, kwdeck, Deckfile::asprogram); });
    const double td = hxbench::seconds([&] { writedeck(d3, d3deck, Deckfile::asprogram); });
    const double tf = hxbench::seconds([&] { writedeck(lf, lsfixdeck, Deckfile::asprogram); });
    const long e = n + 1;
    long kn = 0, ks = 0, dn = 0, ds = 0, fn = 0, fs = 0;
    deckcounts(kw, true, kn, ks);
    deckcounts(d3, false, dn, ds);
    deckcounts(lf, false, fn, fs, '$');
    const long nodes = e * e * e, solids = long(n) * n * n;
    hxbench::check(kn == nodes && dn == nodes && fn == nodes && ks == solids && ds == solids && fs == solids,
                   "block %d^3: keyword deck %ld nodes %ld solids, DYNA3D deck %ld nodes %ld solids, fixed LS-DYNA"
                   " deck %ld nodes %ld solids",
                   n, kn, ks, dn, ds, fn, fs);
    const double rd = td / tk, rf = tf / tk;
    std::printf("block %d^3: keyword deck %.3f s, DYNA3D deck %.3f s (ratio %.2f, %s the bar of 1.5), fixed LS-DYNA"
                " deck %.3f s (ratio %.2f, %s)\n",
                n, tk, td, rd, rd <= 1.5 ? "within" : "over", tf, rf, rf <= 1.5 ? "within" : "over");
    const std::string floorname = dir + "/hx_bench_d3deck.bytes";
    const double bk = bytesalone(kw, floorname.c_str()), bd = bytesalone(d3, floorname.c_str()),
                 bf = bytesalone(lf, floorname.c_str());
    std::printf("block %d^3: the bytes alone: keyword %.3f s (%.1f MB), DYNA3D %.3f s (%.1f MB, %.2fx the keyword"
                " deck), fixed LS-DYNA %.3f s (%.1f MB, %.2fx)\n",
                n, bk, hxbench::filesize(kw) / 1e6, bd, hxbench::filesize(d3) / 1e6, bd / tk, bf,
                hxbench::filesize(lf) / 1e6, bf / tk);
    // The same decks cut and written in place, for comparison: each open
    // then frees the pages of the deck written before.
    const double ik = hxbench::seconds([&] { writedeck(kw, kwdeck); });
    const double id = hxbench::seconds([&] { writedeck(d3, d3deck); });
    const double iff = hxbench::seconds([&] { writedeck(lf, lsfixdeck); });
    std::printf("block %d^3: the decks cut and written in place: keyword %.3f s, DYNA3D %.3f s (ratio %.2f), fixed"
                " LS-DYNA %.3f s (ratio %.2f)\n",
                n, ik, id, id / ik, iff, iff / ik);
    if (nulldevice()) {
      const double nk = hxbench::seconds([&] { writedeck(nullname, kwdeck, Deckfile::asprogram); });
      const double nd = hxbench::seconds([&] { writedeck(nullname, d3deck, Deckfile::asprogram); });
      const double nf = hxbench::seconds([&] { writedeck(nullname, lsfixdeck, Deckfile::asprogram); });
      std::printf("block %d^3: the decks to the null device (their making alone): keyword %.3f s, DYNA3D %.3f s"
                  " (ratio %.2f), fixed LS-DYNA %.3f s (ratio %.2f)\n",
                  n, nk, nd, nd / nk, nf, nf / nk);
    }
  }
  std::remove(d3);
  std::remove(lf);
  std::remove(kw);
  return hxbench::answerstatus();
}
