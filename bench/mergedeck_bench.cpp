// The merge and the keyword deck on meshes made in the program, as the part
// build leaves them: B4, the merge of 8 parts of 50^3 cells that share their
// faces ("t 1e-6"), and B5, the writing of the deck of a 100^3 block on one
// thread and on all of them against std::to_chars of the same numbers into
// one buffer written with one call. Also the load, merge and write of blocks
// of 50^3, 100^3 and 150^3 cells, and the checks that follow every deck
// (deckcheck: folds, faces held three times) with their share of the whole;
// the same checks of the 8 merged parts, whose interfaces they look at.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "output/deckcheck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

using hxbench::tol;

using hxbench::filesize;

void writedeck(const char* name) { hxbench::writedeck(name, kwdeck); }

// The same numbers as the deck's node and element lines by std::to_chars,
// into one buffer written with one call.
void tocharsdeck(const char* name, int n) {
  std::string buf;
  buf.reserve(static_cast<std::size_t>(120) * (n + 1) * (n + 1) * (n + 1));
  char t[32];
  auto put = [&](auto v) {
    const auto r = std::to_chars(t, t + sizeof t, v);
    buf.append(t, r.ptr);
  };
  const double h = 1.0 / n;
  long id = 0;
  buf += "*NODE\n";
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        put(++id);
        buf += ',';
        put(h * i);
        buf += ',';
        put(h * j);
        buf += ',';
        put(h * k);
        buf += ",0,0\n";
      }
  buf += "*ELEMENT_SOLID\n";
  auto nd = [&](int i, int j, int k) { return 1L + i + (n + 1L) * (j + (n + 1L) * k); };
  id = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        put(++id);
        buf += ",1";
        for (long v : {nd(i, j, k), nd(i + 1, j, k), nd(i + 1, j + 1, k), nd(i, j + 1, k), nd(i, j, k + 1),
                       nd(i + 1, j, k + 1), nd(i + 1, j + 1, k + 1), nd(i, j + 1, k + 1)}) {
          buf += ',';
          put(v);
        }
        buf += '\n';
      }
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, buf.data(), buf.size()) != static_cast<ssize_t>(buf.size())) std::abort();
  ::close(fd);
}

void deckcounts(const char* name, long& nodes, long& solids) { hxbench::deckcounts(name, true, nodes, solids); }

}  // namespace

int main() {
  hookinit();  // the layers' calls up, as the program has them
  const char* deck = "/tmp/hx_bench_deck.k";
  const char* ref = "/tmp/hx_bench_ref.k";
  std::printf("B4: 8 parts of 50^3 cells sharing their faces, \"t 1e-6\"\n");
  {
    hxtest::Meshfixture m;
    for (int c = 0; c < 8; ++c)
      m.block(50, 50, 50, {static_cast<double>(c & 1), static_cast<double>((c >> 1) & 1),
                           static_cast<double>((c >> 2) & 1)}, 1.0 / 50, 1);
    hxtest::Meshfixture::load();
    const double s = hxbench::seconds([] { tol(1e-6); });
    const double checks = hxbench::seconds([] { (void)solidfaults(mrgview()); });
    std::printf("  %lld nodes, %lld merged, merge %.3f s, the deck checks %.3f s\n", static_cast<long long>(mesh.nnode),
                static_cast<long long>(parmget(parm::lastnode)), s, checks);
    hxbench::check(mesh.nnode == 8 * 51 * 51 * 51 && parmget(parm::lastnode) == 101 * 101 * 101,
                   "B4: %lld nodes merged to %lld, not %d to %d", static_cast<long long>(mesh.nnode),
                   static_cast<long long>(parmget(parm::lastnode)), 8 * 51 * 51 * 51, 101 * 101 * 101);
  }
  for (int n : {50, 100, 150}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    // The first load gathers the display lists; later ones find them done.
    double load = hxbench::once([] { hxtest::Meshfixture::load(); });
    double merge = hxbench::seconds([] { tol(1e-6); });
    double write = hxbench::seconds([&] { writedeck(deck); });
    const double mb = filesize(deck) / 1e6;
    long nodes = 0, solids = 0;
    deckcounts(deck, nodes, solids);
    const long e = n + 1;
    hxbench::check(parmget(parm::lastnode) == e * e * e && nodes == e * e * e && solids == long(n) * n * n,
                   "block %d^3: %lld numbers, a deck of %ld nodes and %ld solids", n,
                   static_cast<long long>(parmget(parm::lastnode)), nodes, solids);
    const double checks = hxbench::seconds([] { (void)solidfaults(mrgview()); });
    std::printf("block %d^3: load %.3f s, merge %.3f s, deck %.3f s (%.1f MB, %.1f MB/s), the deck checks %.3f s "
                "(%.1f %% of the four)\n",
                n, load, merge, write, mb, mb / write, checks, 100.0 * checks / (load + merge + write + checks));
    if (n == 100) {
      setworkthreads(1);
      const double one = hxbench::seconds([&] { writedeck(deck); });
      setworkthreads(0);
      const double base = hxbench::seconds([&] { tocharsdeck(ref, n); });
      const double mbr = filesize(ref) / 1e6;
      std::printf("B5: the deck on 1 thread %.3f s (%.1f MB/s), on %lld threads %.3f s (%.1f MB/s)\n", one,
                  mb / one, static_cast<long long>(workthreads()), write, mb / write);
      std::printf("B5: std::to_chars into one buffer: %.3f s (%.1f MB, %.1f MB/s); ratio 1 thread %.2f, "
                  "all threads %.2f\n",
                  base, mbr, mbr / base, (mb / one) / (mbr / base), (mb / write) / (mbr / base));
    }
  }
  std::remove(deck);
  std::remove(ref);
  return hxbench::answerstatus();
}
