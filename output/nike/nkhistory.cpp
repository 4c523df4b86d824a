// The time-history blocks of the NIKE-family decks: see nksections.h.
#include <cstdint>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"

namespace hx {

namespace {

// Turns the time-history requests of one kind into a card of item ranges. nkhistory marks the
// requested items in a bit set, which merges duplicates and puts them in ascending order, then
// scans it for runs of consecutive numbers. The first five runs are written as first and last
// item, while h.runs counts further ones too, so that a caller can report what was left out.
struct Historykind {
  hxint kind;
  const char* banner;
  hxint comment;
  const char* what;
};
// The rows must follow the numeric order of the kinds, since nkhistory finds its row by
// subtracting nodehist.
constexpr Historykind historykinds[4] = {
    {nckind::nodehist, "*--------------------- NODAL TIME HISTORY BLOCKS ----------------------*", 8, "nodes"},
    {nckind::beamhist, "*----------------- BEAM ELEMENT TIME HISTORY BLOCKS -------------------*", 10, "beams"},
    {nckind::shellhist, "*----------------- SHELL ELEMENT TIME HISTORY BLOCKS ------------------*", 11, "shells"},
    {nckind::solidhist, "*----------------- SOLID ELEMENT TIME HISTORY BLOCKS ------------------*", 9, "solids"},
};

}  // namespace

Nkhistory nkhistory(const Nkdeck& d, hxint kind) {
  Nkhistory h;
  h.kind = kind;
  const Mergedmesh& mesh = d.m();
  const Historykind& k = historykinds[kind - nckind::nodehist];
  const hxint items = kind == nckind::nodehist    ? d.nodes
                      : kind == nckind::beamhist  ? mesh.counts.nbeam2
                      : kind == nckind::shellhist ? mesh.counts.nshell4
                                                  : mesh.counts.nbrick8;
  // Without items of this kind the requests are not read, so no warning is printed and runs stays
  // 0.
  if (items < 1) return h;
  // The items selected, nodes by their deck numbers; a request naming no
  // item of the deck is left out and counted.
  std::vector<std::uint64_t> bits(static_cast<std::size_t>((items - 1) / 64 + 1), 0);
  hxint outside = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != kind) continue;
    const hxint v = kind == nckind::nodehist ? d.deck(rec[Ncw::node]) : rec[Ncw::node];
    if (v < 1 || v > items) {
      ++outside;
      continue;
    }
    const auto b = static_cast<std::uint64_t>(v - 1);
    // Item v has bit v - 1: item 65 is bit 0 of word 1.
    bits[b / 64] |= std::uint64_t{1} << (b % 64);
  }
  if (outside > 0)
    putmsgtext(" warning - " + msgi(outside, 8) + " time history requests name no " + k.what +
               " of the deck: left out");
  // The runs of consecutive items, the first five kept.
  std::vector<Fmtval> blocks;
  hxint start = 0;
  auto close = [&](hxint last) {
    if (start == 0) return;
    // h.runs already includes the run being closed, so the fifth is kept and the sixth only
    // counted.
    if (h.runs <= 5) {
      blocks.emplace_back(start);
      blocks.emplace_back(last);
    }
    start = 0;
  };
  // Items 3, 4, 5 and 9 give the pairs 3 5 and 9 9.
  for (hxint v = 1; v <= items; ++v) {
    const auto b = static_cast<std::uint64_t>(v - 1);
    if (((bits[b / 64] >> (b % 64)) & 1) != 0) {
      if (start == 0) {
        start = v;
        ++h.runs;
      }
    } else {
      close(v - 1);
    }
  }
  // A run that reaches the last item meets no gap, so it is closed here.
  close(items);
  if (blocks.empty()) return h;
  nkbanner(h.cards, k.banner);
  if (d.comment) nkcomment(h.cards, k.comment, -1);
  // Each block is two numbers, so five blocks make ten, which fit one line in either format.
  h.cards.cards = static_cast<hxint>(blocks.size()) / 2;
  nkadd(h.cards, d.widenumbers() ? "(10i8)" : "(16i5)", blocks);
  return h;
}

}  // namespace hx
