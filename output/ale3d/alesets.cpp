// The named-set blocks of the ALE3D deck: see alesets.h.
#include "output/ale3d/alesets.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/lsdyna/constrcards.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The members of a list, per cards on each card.
void members(Alesection& s, std::string_view format, const std::vector<hxint>& v) {
  std::vector<Fmtval> items(v.begin(), v.end());
  // An empty list writes no line, and the format is reused until the items run out, so 23 nodes
  // under (10i10) fill three lines.
  if (!items.empty()) fmtlinesto(s.lines, format, items);
}

}  // namespace

// A set without a label, or with no nodes left after merging, is passed over, so callers can
// divide by and index on a list of at least one node, in ascending order.
std::vector<Labelledset> labellednodesets(const Mergedmesh& mesh) {
  std::vector<Labelledset> out;
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    Labelledset l;
    if (!setlabel(name, nsetdesc, l.text)) continue;
    l.nodes = nsetmergednodes(mesh, n);
    if (l.nodes.empty()) continue;
    std::sort(l.nodes.begin(), l.nodes.end());
    out.push_back(std::move(l));
  }
  return out;
}

// The indices of solidat are brick records and its values the deck's solid numbers, 0 for a brick
// not written; solids is the offset of the elements numbered after the solids.
Alesets alesets(const Mergedmesh& mesh, const std::vector<std::int32_t>& solidat, hxint solids) {
  Alesets a;
  for (const Labelledset& l : labellednodesets(mesh)) {
    const auto c = static_cast<hxint>(l.nodes.size());
    // The header gives the lines that follow, rounded up: 10 nodes make 1, 11 make 2.
    a.nodes.add("('gpnbc ',i10,i10,1x,a)", {(c - 1) / 10 + 1, c, l.text});
    members(a.nodes, "(10i10)", l.nodes);
    // The count grows by members, not by lines written.
    a.nodes.cards += c;
  }
  // The set store numbers the bricks over those of a material: its number
  // k of a brick is the deck's bynumber[k].
  std::vector<hxint> bynumber(1, 0);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    // A brick not in the deck still takes its place, as 0, or the numbers of all later bricks
    // would shift.
    if (b.mat > 0) bynumber.push_back(r < static_cast<hxint>(solidat.size()) ? solidat[static_cast<std::size_t>(r)] : 0);
  });
  auto solid = [&](hxint k) { return k >= 1 && k < static_cast<hxint>(bynumber.size()) ? bynumber[static_cast<std::size_t>(k)] : 0; };
  hxint lost = 0;
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    char name[8];
    fsetname(n, name);
    std::string text;
    if (!setlabel(name, fsetdesc, text)) continue;
    std::vector<std::vector<hxint>> cards;
    for (hxint k = 1; k <= 2; ++k) {
      const hxint nodeword = k == 1 ? 4 : 5;  // a brick face has a second key first
      for (const hxint e : fsetentries(n, k)) {
        std::vector<hxint> card(6, 0);
        for (int q = 0; q < 4; ++q) card[static_cast<std::size_t>(q)] = mesh.nodes.merged(fsetentryword(e, nodeword + q));
        const std::int64_t key = setkey(fsetentryword(e, 1));
        if (k == 1) {
          card[4] = key / 2;
        } else {
          // The key packs brick and face: 43 is face 3 of brick 5, which then goes through
          // bynumber.
          card[4] = solid(key / 8);
          card[5] = key % 8;
          if (card[4] == 0) {
            ++lost;
            continue;
          }
        }
        cards.push_back(std::move(card));
      }
    }
    // Tested after the losses, so a set whose faces were all dropped leaves no header.
    if (cards.empty()) continue;
    const auto c = static_cast<hxint>(cards.size());
    a.faces.add("('gpfbc ',i10,1x,a)", {c, text});
    for (const std::vector<hxint>& card : cards) members(a.faces, "(6i11)", card);
    a.faces.cards += c;
  }
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    char name[8];
    esetname(n, name);
    std::string text;
    if (!setlabel(name, esetdesc, text)) continue;
    std::vector<hxint> list;
    // With 100 solids, key 7 becomes element 107.
    for (const hxint key : esetkeys(n, 1)) list.push_back(setkey(key) + solids);
    for (const hxint key : esetkeys(n, 2)) {
      const hxint s = solid(setkey(key));
      if (s == 0) ++lost;
      else list.push_back(s);
    }
    if (list.empty()) continue;
    const auto c = static_cast<hxint>(list.size());
    a.elems.add("('gpebc ',i10,1x,i10,1x,a)", {(c - 1) / 6 + 1, c, text});
    members(a.elems, "(6i11)", list);
    a.elems.cards += c;
  }
  // One total for face and element sets together; a brick missing from two sets counts twice.
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " members of named sets on solids not in the deck are left out");
  return a;
}

}  // namespace hx
