// The card frame of the NIKE-family and TOPAZ-family decks: see nkcards.h.
#include "output/nike/nkcards.h"

#include <cmath>
#include <optional>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/deckreals.h"
#include "output/dyna/d3deck.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

// Formats cards into the lines of a group and notes in one shared guard the fields that do not
// fit. nkputdeck drives a deck: it clears the guard, has the groups made, and writes them only
// when nothing was refused. It asks again after writing, since the large groups are formatted only
// then. The guard outlives a deck, so it must be cleared before the first card of the next one.
// The counting helpers give sections their sizes before any card exists.
void cardguardreset() { output::cardguard = Cardguard{}; }
void nkcardsreset() { cardguardreset(); }

void cardover(std::string what) {
  Cardguard& g = output::cardguard;
  // Later fields are only counted; the error names the first.
  if (g.over++ == 0) g.first = std::move(what);
}

void nkadd(Cardgroup& g, std::string_view format, std::span<const Fmtval> items) {
  // Receives the places of the fields that did not fit, counted from 1, hence items[k - 1] below.
  // The loop stops at the first that is not an integer, so one card is noted at most once.
  std::vector<std::size_t> over;
  if (g.card.empty()) fmtlinesto(g.lines, format, items, &over);
  else fmtlinesto(g.lines, format, items, keepfor(g.card), &over);
  // An integer too wide for its field has refused the deck (deckint).
  for (const std::size_t k : over)
    if (items[k - 1].kind != Fmtval::Kind::integer)
      return cardover("field " + std::to_string(k) + " of a card of format " + std::string(format));
}
void nkadd(Cardgroup& g, std::string_view format, std::initializer_list<Fmtval> items) {
  nkadd(g, format, std::span<const Fmtval>(items.begin(), items.size()));
}

bool nkfits(hxint v, int w, std::string_view field, std::string_view card) { return deckint(v, w, field, card); }

void nkbanner(Cardgroup& g, std::string_view middle) {
  g.lines.emplace_back("*");
  g.lines.emplace_back(middle);
  g.lines.emplace_back("*");
}

void nkcomment(Cardgroup& g, hxint type, hxint object) { commentlines(g, type, object, Deckkind::dyna3d); }

namespace {

// Whether v may be cut to an integer: a NaN, a value past 2^62 and the
// unset real of the records (no number of the model) may not.
bool integral(double v) { return std::isfinite(v) && std::fabs(v) < 4.6e18 && v != unsetreal; }

}  // namespace

// The test comes first because converting a NaN or an out-of-range real to an integer is undefined
// in C++. The two functions part on negative values: -2.7 gives -2 here and -3 from nearest.
hxint plushalf(double v) { return integral(v) ? static_cast<hxint>(v + 0.5) : 0; }
hxint nearest(double v) { return integral(v) ? static_cast<hxint>(std::llround(v)) : 0; }

std::string r10(double v, std::string_view card) { return keptreal10(v, card); }

std::vector<hxint> nkcountchunks(hxint n, hxint chunk,
                                 const std::function<hxint(hxint, hxint, std::vector<Cardwarning>&)>& count,
                                 const std::function<void(hxint, int, hxint)>& warn) {
  // Rounded up: 10 items in chunks of 4 make 3 chunks, items 1-4, 5-8 and 9-10. With no items the
  // result is the single entry 0.
  const hxint chunks = n > 0 ? (n + chunk - 1) / chunk : 0;
  struct Counted {
    hxint cards = 0;
    std::vector<Cardwarning> warnings;
  };
  // Made at full size before the threads start, so each chunk fills only its own entry and needs
  // no lock.
  std::vector<Counted> counted(static_cast<std::size_t>(chunks));
  const hxint threads = slotthreads(chunks, workthreads());
  spanchunks(chunks, 1, threads, [&](hxint from, hxint to) {
    for (hxint q = from; q < to; ++q) {
      Counted& c = counted[static_cast<std::size_t>(q)];
      const hxint first = q * chunk + 1;
      c.cards = count(first, std::min(n, first + chunk - 1), c.warnings);
    }
  });
  // Chunks of 4, 3 and 5 cards give 0, 4, 7, 12. A warning on card 2 of the third chunk is then
  // said of card 7 + 2 = 9.
  std::vector<hxint> before(static_cast<std::size_t>(chunks) + 1, 0);
  // Runs after the counting is done and in chunk order, so the warnings do not depend on the
  // number of threads.
  for (std::size_t q = 0; q < counted.size(); ++q) {
    for (const Cardwarning& w : counted[q].warnings) warn(before[q] + w.card, w.what, w.value);
    before[q + 1] = before[q] + counted[q].cards;
  }
  return before;
}

std::vector<Sisegs> sisegments(const Mergedmesh& mesh) {
  std::vector<Sisegs> s(static_cast<std::size_t>(std::max<hxint>(mesh.interfaces, 0)));
  // A record naming an interface outside 1 to the count is ignored, and a side other than 0 counts
  // as master.
  auto add = [&](hxint n, hxint side, bool eight) {
    if (n < 1 || n > static_cast<hxint>(s.size())) return;
    Sisegs& e = s[static_cast<std::size_t>(n - 1)];
    (side == 0 ? (eight ? e.slave8 : e.slave4) : (eight ? e.master8 : e.master4)) += 1;
  };
  if (s.empty()) return s;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == fc4slideseg) add(f[Fc4w::siface], f[Fc4w::siside], false);
  }
  hxint e[26];
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    mesh.face8(r, e);
    if (e[Fc8w::kind] == fc4slideseg) add(e[Fc8w::siface], e[Fc8w::siside], true);
  }
  return s;
}

void nkputdeck(const Mergedmesh& given, Deck& deck,
               const std::function<Cardgroup(const Mergedmesh&, const std::string&)>& lines,
               std::span<const Outcode> own) {
  // Must live as long as mesh below, which may refer to the mesh it holds.
  std::optional<Ownmaterials> mats;
  if (!own.empty()) mats.emplace(given, own, Outcode::none);
  const Mergedmesh& mesh = mats ? mats->mesh() : given;
  const Deckscope scope(deck, mesh);
  mesh.check();
  cardguardreset();
  unsetreset();
  const Cardgroup g = lines(mesh, decknow());
  // A number refused for its field is said after the writer (deckint).
  auto refuse = [] {
    if (deckintrefused()) return;
    putmsgtext(" error - " + cardguard.first + " does not fit its columns: no deck is written");
    setdeckfailed(1);
  };
  // Refused before the first line: nothing of the groups is put out.
  if (nkrefused()) return refuse();
  putgroup(g);
  // The closures left by nkchunks have run inside putgroup, so a field too narrow in a large group
  // is known only now.
  if (nkrefused()) return refuse();
  unsetwarn();
  mesh.check();
}

}  // namespace hx
