// Small card groups of the fixed-format LS-DYNA deck: see lsfgroups.h.
#include "output/dyna/lsfgroups.h"

#include <bit>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/lsfmats.h"

namespace hx {

namespace {

// The records keep integers and reals in the same words, so this reads the stored bits as a double
// and converts nothing; w must be a word written as a real.
double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

void heading(Cardgroup& g, const char* line) { g.lines.insert(g.lines.end(), {"$", line, "$"}); }

}  // namespace

Cardgroup lsfmomentum(const Mergedmesh& mesh, const std::vector<hxint>& solids) {
  Lsfreals t;
  Cardgroup cards;
  // One flag per entry of solids, indexed by the same element number less one.
  std::vector<char> seen(solids.size(), 0);
  Warnlimit twice;
  hxint lost = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::momentum) continue;
    const hxint e = rec[Ncw::node];
    // The element number counts from 1. One outside solids becomes 0, the same as an element
    // without a deck number, so both end in the lost count and the indexing below stays within
    // range.
    const hxint s = e >= 1 && e <= static_cast<hxint>(solids.size()) ? solids[static_cast<std::size_t>(e - 1)] : 0;
    if (s == 0) {
      ++lost;
      continue;
    }
    if (seen[static_cast<std::size_t>(e - 1)] != 0) {
      twice.warn(" warning - node " + msgi(s, 6) + " appears more than once in momentum deposition ");
      continue;
    }
    // Set at the first deposition in record order, so that one is written and later ones on the
    // solid are only counted and warned of.
    seen[static_cast<std::size_t>(e - 1)] = 1;
    cards.add("(i8,4a10)", {s, t(real(rec, 2)), t(real(rec, 3)), t(real(rec, 4)), t(real(rec, 5))});
    ++cards.cards;
  }
  if (twice.count() > 0)
    twice.say(" warning - " + msgi(twice.count(), 6) + " duplicate nodes in momentum deposition" + twice.notprinted());
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " momentum depositions on elements not in the deck are not written");
  Cardgroup g;
  // The cards are gathered apart from the heading so that a run with every deposition left out
  // returns an empty group, without heading or comment lines.
  if (cards.cards == 0) return g;
  heading(g, "$--------------- MOMENTUM DEPOSITION IN SOLID ELEMENTS ----------------$");
  commentlines(g, 35, -1, Deckkind::lsfixed);
  g.add(std::move(cards));
  return g;
}

Cardgroup lsftracers(const Mergedmesh& mesh) {
  Lsfreals t;
  Cardgroup g;
  for (hxint p = 1; p <= mesh.npoints(); ++p) {
    if (mesh.pointword(p, 1) != 2.0) continue;
    if (g.cards == 0) heading(g, "$----------------------- TRACER PARTICLES -----------------------$");
    auto w = [&](hxint q) { return mesh.pointword(p, q); };
    // The tracking option is truncated after a quarter is added (0.8 is 1).
    const double option = w(5) + 0.25;
    // The range test comes before the cast, which is undefined for a value the integer cannot
    // hold; a NaN fails both comparisons and also gives 0. An option of 0.7 becomes 0.95 and
    // prints 0.
    const hxint opt = option > -1e9 && option < 1e9 ? static_cast<hxint>(option) : 0;
    g.add("(a10,i5,3a10)", {t(w(6)), opt, t(w(2)), t(w(3)), t(w(4))});
    ++g.cards;
  }
  return g;
}

Cardgroup lsfalesmooth(const Mergedmesh& mesh) {
  Cardgroup g;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::alesmooth) continue;
    hxint m[3];
    // The comparison below needs the numbers after the merge: two nodes distinct in the record may
    // have become one. A merged number of 0 counts as no node.
    for (int q = 0; q < 3; ++q) m[q] = mesh.nodes.merged(rec[Ncalew::nodes + q]);
    // A constraint whose nodes are not all distinct nodes of the deck
    // smooths nothing.
    if (m[0] == m[1] || m[1] == m[2] || m[0] == m[2] || m[0] == 0 || m[1] == 0 || m[2] == 0) continue;
    if (g.cards == 0) heading(g, "$------------------- ALE SMOOTHING CONSTRAINTS -------------------$");
    g.add("(3i8)", {m[0], m[1], m[2]});
    ++g.cards;
  }
  return g;
}

namespace {

// The whole groups of the list: position (from 0) and counts of each; bad
// is set when a group's counts are negative or run past the list.
struct Tiegroup {
  std::size_t at;
  hxint s, t;
};
std::vector<Tiegroup> tiegroups(std::span<const hxint> list, bool& bad) {
  std::vector<Tiegroup> out;
  bad = false;
  for (std::size_t at = 0; at + 1 < list.size();) {
    const hxint s = list[at], t = list[at + 1];
    const auto room = static_cast<hxint>(list.size() - at - 2);
    // Testing t against room - s avoids the sum s + t, which could overflow on bad counts; s is
    // tested first, so the difference is not negative. In the list 1 2 7 8 9 room is 3, and t = 2
    // just fits; t = 3 would set bad.
    if (s < 0 || t < 0 || s > room || t > room - s) {
      bad = true;
      break;
    }
    out.push_back({at, s, t});
    at += 2 + static_cast<std::size_t>(s + t);
  }
  return out;
}

}  // namespace

// Walks the list with the same function as lsfshelltied, so the count on the control card matches
// the groups written, also when a bad group ends the list early.
hxint tiegroupcount(std::span<const hxint> list) {
  bool bad = false;
  return static_cast<hxint>(tiegroups(list, bad).size());
}

Cardgroup lsfshelltied(std::span<const hxint> list) {
  Cardgroup g;
  if (list.empty()) return g;
  heading(g, "$----------------- SHELL PARTS TIED TO SOLID PARTS -----------------$");
  bool bad = false;
  for (const Tiegroup& tg : tiegroups(list, bad)) {
    g.add("(16i5)", {tg.s, tg.t});
    // The parts of each side two a card; a side of none an empty card.
    auto side = [&](std::size_t from, hxint n) {
      // The empty line keeps the place of a side without parts, so the cards after it are not
      // taken for that side.
      if (n == 0) g.lines.emplace_back();
      for (hxint q = 0; q < n; q += 2) {
        // With three parts q takes 0 and 2: one card of two parts, then one with a single part.
        if (q + 1 < n) g.add("(2i5)", {list[from + static_cast<std::size_t>(q)], list[from + static_cast<std::size_t>(q) + 1]});
        else g.add("(2i5)", {list[from + static_cast<std::size_t>(q)]});
      }
    };
    side(tg.at + 2, tg.s);
    side(tg.at + 2 + static_cast<std::size_t>(tg.s), tg.t);
    ++g.cards;
  }
  // The whole groups before the bad one have been written and counted by now.
  if (bad) putmsgtext(" warning - the shell parts tied to solid parts end at a group that runs past their list");
  return g;
}

}  // namespace hx
