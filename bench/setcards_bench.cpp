// The set writers of the keyword deck on a 100^3 block: 10 to 100 named node
// sets and 10 to 100 named solid sets of 10^4 members each, written alone
// (after one whole deck, so that the identifiers are fixed), against a plain
// loop writing the same identifiers eight to a line with std::to_chars into
// one buffer. Prints the MB/s of both and the time per member, which stays
// the same from 10 to 100 sets when the writers are linear.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/hxrun.h"
#include "core/deck.h"
#include "core/settings.h"
#include "core/units.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "partphase/sets/namedsets.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;

constexpr int cells = 100;
constexpr hxint members = 10000;

using hxbench::filesize;

// Runs w with a deck open on the file name.
template <class W>
void ondeck(const char* name, W w) {
  if (unitopen(deckunit, name, {.status = Fstatus::replace}) != 0) std::abort();
  output::deckstate.failed = 0;
  {
    hx::Deck d(deckunit);
    w(d);
    d.flush();
  }
  if (unitclose(deckunit) != 0) std::abort();
}

// The set cards alone: the node sets (kinds 1), the solid sets (2) or both (3).
void setdeck(const char* name, int kinds = 3) {
  ondeck(name, [kinds](Deck& d) {
    const Deckscope scope(d, mrgview());
    hxint written = 0;
    std::vector<hxint> ids;
    if ((kinds & 1) != 0) nodesetcards(written, mrgview().nodes.mergeds, ids);
    if ((kinds & 2) != 0) solidsetcards(written, {}, 2);
  });
}

// The same identifiers by std::to_chars: each set's keyword, identifier
// card and members eight to a line.
void tocharssets(const char* name, int sets) {
  std::string buf;
  buf.reserve(static_cast<std::size_t>(2) * sets * members * 10);
  char t[32];
  auto put = [&](long v) {
    const auto r = std::to_chars(t, t + sizeof t, v);
    buf.append(t, r.ptr);
  };
  for (int kind = 0; kind < 2; ++kind)
    for (int s = 0; s < sets; ++s) {
      buf += kind == 0 ? "*SET_NODE_LIST\n" : "*SET_SOLID\n";
      put(s + 1);
      buf += kind == 0 ? ",0.0,0.0,0.0,0.0\n" : "\n";
      for (hxint q = 0; q < members; ++q) {
        put(s * members + q + 1);
        buf += q % 8 == 7 || q == members - 1 ? '\n' : ',';
      }
    }
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, buf.data(), buf.size()) != static_cast<ssize_t>(buf.size())) std::abort();
  ::close(fd);
}

// The member lines of the set groups of a deck, and whether their
// identifiers run 1, 2, 3 ... as the sets were filled.
long memberlines(const char* name, bool& inorder) {
  FILE* f = std::fopen(name, "r");
  inorder = f != nullptr;
  if (f == nullptr) return 0;
  char line[256];
  long lines = 0, next = 0;
  bool head = false;
  int kind = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (line[0] == '$') continue;
    if (line[0] == '*') {
      const int k = std::strncmp(line, "*SET_NODE", 9) == 0 ? 0 : 1;
      if (k != kind) next = 0;
      kind = k;
      head = true;
      continue;
    }
    if (head) {
      head = false;
      continue;
    }
    ++lines;
    for (char* p = line; *p != '\0' && *p != '\n';) {
      long v = 0;
      const auto r = std::from_chars(p, p + std::strlen(p), v);
      if (r.ec != std::errc() || v != next + 1) inorder = false;
      next = v;
      p = const_cast<char*>(r.ptr);
      while (*p == ',' || *p == ' ') ++p;
    }
  }
  std::fclose(f);
  return lines;
}

}  // namespace

int main() {
  hookinit();
  const char* deck = "/tmp/hx_bench_sets.k";
  const char* ref = "/tmp/hx_bench_setsref.k";
  std::printf("Set writers: node and solid sets of %lld members on a %d^3 block\n",
              static_cast<long long>(members), cells);
  double perten = 0.0;
  for (int sets : {10, 20, 50, 100}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(cells, cells, cells, {0, 0, 0}, 1.0 / cells, 1);
    // Node s * members + q + 1 and brick s * members + q + 1, q < members,
    // in set s + 1: the identifiers the deck writes are the same numbers.
    for (int s = 0; s < sets; ++s) {
      char name[16];
      hxint n = 0, st = 0;
      std::snprintf(name, sizeof name, "ns%-6d", s + 1);
      nsetfind(std::string_view(name, 8), n, st);
      for (hxint q = 0; q < members; ++q) nsetaddtail(n, s * members + q + 1);
      std::snprintf(name, sizeof name, "es%-6d", s + 1);
      esetfind(std::string_view(name, 8), n);
      for (hxint q = 0; q < members; ++q) esetadd(n, 2, s * members + q + 1, 1);
    }
    hxtest::Meshfixture::load();
    char t[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    tolapply(t, 1e-6, false);
    ondeck(deck, [](Deck& d) { kwdeck(mrgview(), d); });
    const double s = hxbench::seconds([&] { setdeck(deck); });
    const double mb = filesize(deck) / 1e6;
    bool inorder = false;
    const long lines = memberlines(deck, inorder);
    const long want = 2L * sets * ((members + 7) / 8);
    hxbench::check(lines == want && inorder, "%d sets: %ld member lines (not %ld), identifiers %s", sets,
                   lines, want, inorder ? "in order" : "out of order");
    const double sn = hxbench::seconds([&] { setdeck(deck, 1); });
    const double ss = hxbench::seconds([&] { setdeck(deck, 2); });
    const double base = hxbench::seconds([&] { tocharssets(ref, sets); });
    const double mbr = filesize(ref) / 1e6;
    const double permember = s / (2.0 * sets * members) * 1e9;
    if (sets == 10) perten = permember;
    std::printf("%3d + %3d sets: %.4f s (%.1f MB, %.1f MB/s, %.1f ns a member); std::to_chars %.4f s "
                "(%.1f MB, %.1f MB/s); ratio %.2f; per member against 10 sets %.2f\n",
                sets, sets, s, mb, mb / s, permember, base, mbr, mbr / base, (mb / s) / (mbr / base),
                permember / perten);
    std::printf("    the node sets alone %.4f s, the solid sets alone %.4f s\n", sn, ss);
  }
  std::remove(deck);
  std::remove(ref);
  return hxbench::answerstatus();
}
