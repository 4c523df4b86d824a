// The time-history blocks of the fixed-format LS-DYNA deck: see
// lsfthblocks.h.
#include "output/dyna/lsfthblocks.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

std::vector<hxint> lsfsolidnumbers(const Mergedmesh& mesh, int mode) {
  std::vector<hxint> n(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)), 0);
  hxint count = 0;
  // The test of the element cards: a record of a material and a first node,
  // a thick shell by its material's class.
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    const int section = mesh.mats.elclass(b.mat) == matclass::tshell ? 1 : 0;
    if (section == mode) n[static_cast<std::size_t>(r - 1)] = ++count;
  });
  return n;
}

std::vector<std::pair<hxint, hxint>> thruns(const std::vector<char>& marks, std::size_t most, hxint& dropped) {
  std::vector<std::pair<hxint, hxint>> runs;
  dropped = 0;
  const auto n = static_cast<hxint>(marks.size());
  for (hxint k = 0; k < n; ++k) {
    if (marks[static_cast<std::size_t>(k)] == 0) continue;
    hxint last = k;
    while (last + 1 < n && marks[static_cast<std::size_t>(last + 1)] != 0) ++last;
    if (runs.size() < most) runs.emplace_back(k + 1, last + 1);
    else ++dropped;
    k = last;
  }
  return runs;
}

namespace {

// The blocks the deck holds of one kind.
constexpr std::size_t mostblocks = 2000;

struct Thkind {
  hxint kind;
  const char* heading;
  hxint comment;
  const char* what;  // the warning's name of the kind
};

// The blocks of one kind; entries the entry count, number the deck's
// number of an entry (0: not written), or null for the entry itself.
hxint thgroup(Cardgroup& deck, const Mergedmesh& mesh, const Thkind& k, hxint entries,
              const std::vector<hxint>* number) {
  if (entries <= 0) return 0;
  std::vector<char> marks;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != k.kind) continue;
    hxint e = rec[Ncw::node];
    if (k.kind == nckind::nodehist) e = mesh.nodes.merged(e);
    if (e < 1 || e > entries) continue;
    if (number != nullptr && (*number)[static_cast<std::size_t>(e - 1)] == 0) continue;
    if (marks.empty()) marks.assign(static_cast<std::size_t>(entries), 0);
    marks[static_cast<std::size_t>(e - 1)] = 1;
  }
  if (marks.empty()) return 0;
  hxint dropped = 0;
  const std::vector<std::pair<hxint, hxint>> runs = thruns(marks, mostblocks, dropped);
  if (dropped > 0)
    putmsgtext(" warning - " + msgi(dropped, 8) + " " + k.what + " time history blocks past the 2000 of the deck are left out");
  deck.lines.insert(deck.lines.end(), {"$", k.heading, "$"});
  commentlines(deck, k.comment, -1, Deckkind::lsfixed);
  // The entries as the deck numbers them (the solids each kind by itself).
  auto at = [&](hxint e) { return number != nullptr ? (*number)[static_cast<std::size_t>(e - 1)] : e; };
  for (std::size_t q = 0; q < runs.size(); q += 5) {
    std::vector<Fmtval> v;
    for (std::size_t p = q; p < std::min(q + 5, runs.size()); ++p) {
      v.emplace_back(at(runs[p].first));
      v.emplace_back(at(runs[p].second));
    }
    deck.add("(10i8)", std::span<const Fmtval>(v));
  }
  return static_cast<hxint>(runs.size());
}

}  // namespace

Lsfthblocks lsfthblocks(const Mergedmesh& mesh, const std::vector<hxint>& solids, const std::vector<hxint>& tshells) {
  Lsfthblocks out;
  Cardgroup& g = out.cards;
  out.nodes = thgroup(g, mesh,
                      {nckind::nodehist, "$--------------------- NODAL TIME HISTORY BLOCKS ----------------------$", 8, "nodal"},
                      mesh.nodes.nmerged, nullptr);
  out.solids = thgroup(
      g, mesh, {nckind::solidhist, "$----------------- SOLID ELEMENT TIME HISTORY BLOCKS ------------------$", 9, "solid"},
      mesh.counts.brick8recs, &solids);
  out.beams = thgroup(
      g, mesh, {nckind::beamhist, "$----------------- BEAM ELEMENT TIME HISTORY BLOCKS -------------------$", 10, "beam"},
      mesh.counts.nbeam2, nullptr);
  out.shells = thgroup(
      g, mesh, {nckind::shellhist, "$----------------- SHELL ELEMENT TIME HISTORY BLOCKS ------------------$", 11, "shell"},
      mesh.counts.nshell4, nullptr);
  out.tshells = thgroup(g, mesh,
                        {nckind::solidhist, "$-------------- SOLID SHELL ELEMENT TIME HISTORY BLOCKS ---------------$", 12,
                         "solid shell"},
                        mesh.counts.brick8recs, &tshells);
  return out;
}

}  // namespace hx
