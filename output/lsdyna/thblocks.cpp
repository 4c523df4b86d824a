// The time-history blocks: see thblocks.h.
#include "output/lsdyna/thblocks.h"

#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Writes one time-history block per call, chosen by a row of thtable. thmarks first flags the
// items that the history records name, then thblocks walks the flags upward, so an item named
// twice is listed once and identifiers follow item order. The solid and thick-shell rows number
// bricks through kwstate.tshellmarks, so that map must be filled before they are written.
struct Thblock {
  hxint kind, elclass;
  const char* heading;
  hxint comment;
  const char* keyword;
  Idkind ids;
};
// The argument of thblocks, less 1, picks the row. Rows 1 and 5 read the same record kind and
// differ by element class.
constexpr Thblock thtable[5] = {
    {nckind::solidhist, 0, "SOLID ELEMENT TIME HISTORY BLOCKS ", 9, "*DATABASE_HISTORY_SOLID", Idkind::solid},
    {nckind::nodehist, 0, "NODAL TIME HISTORY BLOCKS ", 8, "*DATABASE_HISTORY_NODE", Idkind::node},
    {nckind::beamhist, 0, "BEAM ELEMENT TIME HISTORY BLOCKS ", 10, "*DATABASE_HISTORY_BEAM", Idkind::beam},
    {nckind::shellhist, 0, "SHELL ELEMENT TIME HISTORY BLOCKS ", 11, "*DATABASE_HISTORY_SHELL", Idkind::shell},
    {nckind::solidhist, 1, "SOLID SHELL ELEMENT TIME HISTORY BLOCKS ", 12, "*DATABASE_HISTORY_TSHELL",
     Idkind::tshell},
};

// Bit k (from 0) of the thick-shell map.
bool tshellbit(const std::vector<std::int64_t>& marks, hxint k) {
  // Bricks past the end of the map count as solids; the bound is tested first so that no word
  // beyond it is read.
  return k < 64 * static_cast<hxint>(marks.size()) && bfget1(marks.data(), k) != 0;
}

}  // namespace

// Item i is flagged at index i - 1. The result stays empty when no record matches, which thblocks
// takes as no block; elclass matters for solid records only.
std::vector<char> thmarks(const Mergedmesh& mesh, hxint kind, hxint elclass) {
  const hxint items = kind == nckind::nodehist    ? mesh.nodes.nmerged
                      : kind == nckind::beamhist  ? mesh.counts.nbeam2
                      : kind == nckind::shellhist ? mesh.counts.nshell4
                                                  : mesh.counts.nbrick8;
  std::vector<char> marked;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != kind) continue;
    hxint item = rec[Ncw::node];
    if (kind == nckind::nodehist) item = mesh.nodes.merged(item);
    if (kind == nckind::solidhist && mesh.mats.elclass(rec[Ncthw::mat]) != elclass) continue;
    // Items out of range are dropped without a message.
    if (item < 1 || item > items) continue;
    if (marked.empty()) marked.assign(static_cast<std::size_t>(items), 0);
    marked[static_cast<std::size_t>(item - 1)] = 1;
  }
  return marked;
}

// Returns the number of identifiers written, 0 for an unknown block.
hxint thblocks(hxint which) {
  if (which < 1 || which > 5) return 0;
  const Thblock& b = thtable[which - 1];
  const Mergedmesh& mesh = deckmesh();
  const std::vector<char> marked = thmarks(mesh, b.kind, b.elclass);
  if (marked.empty()) return 0;
  const auto items = static_cast<hxint>(marked.size());
  const std::vector<std::int64_t>& tshells = output::kwstate.tshellmarks;
  hxint written = 0, scan = 0, rank = 0;
  std::vector<hxint> pending;
  auto card = [&] {
    if (pending.empty()) return;
    std::string line;
    for (std::size_t q = 0; q < pending.size(); ++q) {
      if (q > 0) line += ' ';
      intcol(line, deckid(b.ids, pending[q]), 8);
    }
    deckpacked(std::move(line));
    pending.clear();
  };
  for (hxint i = 1; i <= items; ++i) {
    if (marked[static_cast<std::size_t>(i - 1)] == 0) continue;
    if (written++ == 0) {
      kwheading(b.heading);
      kwcomment(b.comment, -1);
      deckput(b.keyword);
    }
    hxint id = i;
    // scan and rank carry over between items, so each brick is tested once. If only brick 2 of 4
    // is a thick shell, solid 4 gets rank 3 and thick shell 2 gets rank 1.
    if (b.kind == nckind::solidhist) {
      // Its ordinal among the solids of its class.
      for (; scan < i; ++scan)
        if (tshellbit(tshells, scan) == (b.elclass == 1)) ++rank;
      id = rank;
    }
    pending.push_back(id);
    if (pending.size() == 8) card();
  }
  // Writes the remainder: ten items give cards of 8 and 2, while after exactly 8 nothing is
  // pending and no card is written.
  card();
  return written;
}

}  // namespace hx
