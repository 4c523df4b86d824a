// The failure nodes of the keyword deck: see failnodes.h.
#include "output/lsdyna/failnodes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/interpcards.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/nodetexts.h"
#include "output/lsdyna/setcards.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint tiedcomment = 22;  // the saved comments of type "ti"
constexpr hxint tiedmax = 26;      // the largest tied set written

// The node index of the parent of group g (merged number p); 0 when it is
// not a node of the deck.
hxint parentnode(hxint p) {
  // The order table is indexed by merged number, so p is range-checked before the lookup. Callers
  // take a result of 0 or below as no parent to place duplicates on.
  const Kwdeck& k = kwstate;
  return p >= 1 && p <= k.nmerged ? k.order[static_cast<std::size_t>(p)] : 0;
}

void lostparents(hxint lost, const char* what) {
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " " + what + " of parents not in the deck are not written");
}

}  // namespace

// Word 2 of a group is the length of its list and word 3 the position where it starts. With n = 3,
// s = 10 and a merged node's number at position 10, the duplicates are 11 to 12.
Faildups faildups(hxint g, hxint nmerged) {
  const Mergedfail& f = deckmesh().fail;
  const hxint n = f.word(g, 2), s = f.word(g, 3);
  Faildups d;
  // Testing n first keeps an empty group from reading a list entry that is not its own.
  d.parentlisted = n > 0 && f.listed(s) <= nmerged;
  d.first = s + (d.parentlisted ? 1 : 0);
  d.last = s + n - 1;
  return d;
}

void failnodecards() {
  const Mergedmesh& mesh = deckmesh();
  const Mergedfail& f = mesh.fail;
  if (f.count <= 0) return;
  Kwdeck& k = output::kwstate;
  hxint lost = 0;
  for (hxint g = 1; g <= f.ngroups(); ++g) {
    const Faildups d = faildups(g, k.nmerged);
    // Groups without duplicates are passed over before the parent is looked up, so they never
    // count as lost.
    if (d.last < d.first) continue;
    const hxint p = f.word(g, 1), t = parentnode(p);
    if (t <= 0) {
      ++lost;
      continue;
    }
    // The parent's own codes, without its symmetry planes.
    hxint c[6];
    // Codes are looked up by merged number p, coordinates by node index t; the two must not be
    // swapped.
    octunpack6(c, mesh.nodes.code(p));
    const hxint tc = kwdof(c), rc = kwdof(c + 3);
    double raw[3], x[3];
    for (int a = 0; a < 3; ++a) {
      raw[a] = mesh.nodes.coord(t, a);
      x[a] = tolcoord(raw[a], coordtol.zerotol);
    }
    hxint list[symmlistmax], np = 0;
    // The planes are found from the coordinates as stored, not from the tolerance-adjusted ones
    // that are printed. failplanenodes does the same, so both agree on which planes a parent lies
    // on.
    symmonplanes(raw[0], raw[1], raw[2], list, np);
    for (hxint q = 0; q < np; ++q)
      if (std::find(k.foundplanes.begin(), k.foundplanes.end(), list[q]) == k.foundplanes.end())
        k.foundplanes.push_back(list[q]);
    char text[3][17] = {};
    for (int a = 0; a < 3; ++a) realfmt16(text[a], x[a]);
    for (hxint j = d.first; j <= d.last; ++j) {
      nodekeyword();
      Cardline card;
      card.i(deckid(Idkind::node, f.listed(j)));
      for (const char* t16 : text) card.text(std::string_view(t16, 16));
      card.i(tc).i(rc).put();
    }
  }
  lostparents(lost, "failure nodes");
}

// Applies the same group and parent tests as failnodecards. The numbers returned are those of the
// list, not yet passed through deckid.
std::vector<hxint> failplanenodes(hxint ord) {
  const Mergedmesh& mesh = deckmesh();
  const Mergedfail& f = mesh.fail;
  std::vector<hxint> out;
  if (f.count <= 0) return out;
  for (hxint g = 1; g <= f.ngroups(); ++g) {
    const Faildups d = faildups(g, kwstate.nmerged);
    const hxint t = parentnode(f.word(g, 1));
    if (d.last < d.first || t <= 0) continue;
    hxint list[symmlistmax], np = 0;
    symmonplanes(mesh.nodes.coord(t, 0), mesh.nodes.coord(t, 1), mesh.nodes.coord(t, 2), list, np);
    if (std::find(list, list + np, ord) == list + np) continue;
    for (hxint j = d.first; j <= d.last; ++j) out.push_back(f.listed(j));
  }
  return out;
}

std::vector<Tiedset> tiedsets(const Mergedfail& f, hxint nmerged, hxint& oversize) {
  std::vector<Tiedset> sets;
  oversize = 0;
  for (hxint g = 1; g <= f.ngroups(); ++g) {
    const hxint n = f.word(g, 2), s = f.word(g, 3);
    // True where the list lacks its parent, which then has to be put in front and counted. With
    // nmerged = 100 and a list of 105, 106, z is 3; with 5, 105 it stays 2.
    const bool leads = n > 0 && f.listed(s) > nmerged;
    const hxint z = n + (leads ? 1 : 0);
    // The added parent counts towards the limit: 26 listed duplicates without their parent make
    // 27, and the group is left out.
    if (z > tiedmax) ++oversize;
    if (z < 2 || z > tiedmax) continue;
    Tiedset t{g, {}};
    if (leads) t.members.push_back(f.word(g, 1));
    for (hxint j = s; j <= s + n - 1; ++j) t.members.push_back(f.listed(j));
    sets.push_back(std::move(t));
  }
  std::stable_sort(sets.begin(), sets.end(),
                   [](const Tiedset& a, const Tiedset& b) { return a.members.size() < b.members.size(); });
  return sets;
}

void tiedfailcards() {
  const Mergedfail& f = deckmesh().fail;
  if (f.count <= 0) return;
  Kwdeck& k = output::kwstate;
  hxint oversize = 0;
  const std::vector<Tiedset> sets = tiedsets(f, k.nmerged, oversize);
  if (sets.empty()) return;
  kwheading("TIED NODE SETS WITH FAILURE ");
  kwcomment(tiedcomment, -1);
  const std::vector<hxint> names = nsetnumnames();
  // The sets by their size, the smallest first; within a size in table order.
  for (const Tiedset& t : sets) {
    ++k.nodesets;
    const hxint id = nsetid(0, names);
    // The first member opens the set and the rest follow in the closing call. tiedsets returns no
    // set of fewer than two members, so the second call has at least one.
    setlistcard(0, id, "NODE", t.members.data(), 1);
    setlistcard(0, -1, "NODE", t.members.data() + 1, static_cast<hxint>(t.members.size()) - 1);
    deckput("*CONSTRAINED_TIED_NODES_FAILURE");
    // Sorting has moved the sets, so strain and word 4 are read through the group number kept in
    // each, not the loop position.
    Cardline().i(id).r(f.strain(t.group)).i(f.word(t.group, 4) - 1).put();
  }
}

}  // namespace hx
