// The output selections of the DYNA3D deck: the time-history blocks of
// nodes, hexahedra, beams, shells and solid shells (runs of consecutive
// deck numbers) and the cross sections for forces (their nodes and
// elements), the requests those that the keyword deck gathers.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/thblocks.h"
#include "output/lsdyna/xsections.h"

namespace hx {

namespace {

// The pairs a group holds at most: the control card announces no more.
constexpr hxint mostblocks = 2000;

struct Thgroup {
  hxint kind, elclass;
  const char* heading;
  hxint comment;
  const char* what;
};
// In the order of the deck and of control card #3.
constexpr Thgroup thgroups[5] = {
    {nckind::nodehist, 0, "('*',/,'*---------------------',' NODAL TIME HISTORY BLOCKS ','----------------------*',/,'*')", 8,
     "nodal"},
    {nckind::solidhist, matclass::brick,
     "('*',/,'*-----------------',' SOLID ELEMENT TIME HISTORY BLOCKS ','------------------*',/,'*')", 9, "solid element"},
    {nckind::beamhist, 0, "('*',/,'*-----------------',' BEAM ELEMENT TIME HISTORY BLOCKS ','-------------------*',/,'*')", 10,
     "beam element"},
    {nckind::shellhist, 0, "('*',/,'*-----------------',' SHELL ELEMENT TIME HISTORY BLOCKS ','------------------*',/,'*')",
     11, "shell element"},
    {nckind::solidhist, matclass::tshell,
     "('*',/,'*--------------',' SOLID SHELL ELEMENT TIME HISTORY BLOCKS ','---------------*',/,'*')", 12,
     "solid shell element"},
};

// The requested items of a solid group as the deck numbers of their class;
// a brick written in the other section is none of this group's.
std::vector<char> solidnumbers(const Mergedmesh& mesh, const std::vector<char>& marked, hxint elclass) {
  std::vector<char> out;
  if (marked.empty()) return out;
  const std::vector<hxint> ranks = d3solidranks(mesh, elclass);
  hxint most = 0;
  for (const hxint k : ranks) most = std::max(most, k);
  for (std::size_t r = 0; r < ranks.size() && r < marked.size(); ++r) {
    if (marked[r] == 0 || ranks[r] == 0) continue;
    if (out.empty()) out.assign(static_cast<std::size_t>(most), 0);
    out[static_cast<std::size_t>(ranks[r] - 1)] = 1;
  }
  return out;
}

}  // namespace

std::vector<hxint> d3solidranks(const Mergedmesh& mesh, hxint elclass) {
  std::vector<hxint> ranks(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)), 0);
  hxint rank = 0;
  // The bricks that the solid and thick-shell sections write, in their order.
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    const hxint section = mesh.mats.elclass(b.mat) == matclass::tshell ? matclass::tshell : matclass::brick;
    if (section == elclass) ranks[static_cast<std::size_t>(r - 1)] = ++rank;
  });
  return ranks;
}

Historygroup d3thblocks(const Mergedmesh& mesh) {
  Historygroup out;
  for (std::size_t q = 0; q < 5; ++q) {
    const Thgroup& t = thgroups[q];
    std::vector<char> marked = thmarks(mesh, t.kind, t.elclass);
    if (t.kind == nckind::solidhist) marked = solidnumbers(mesh, marked, t.elclass);
    // The runs of marked items, five pairs a card.
    std::vector<hxint> pairs;
    hxint blocks = 0, start = 0;
    const auto items = static_cast<hxint>(marked.size());
    for (hxint i = 1; i <= items + 1; ++i) {
      const bool on = i <= items && marked[static_cast<std::size_t>(i - 1)] != 0;
      if (on && start == 0) start = i;
      if (!on && start != 0) {
        if (++blocks <= mostblocks) {
          pairs.push_back(start);
          pairs.push_back(i - 1);
        }
        start = 0;
      }
    }
    if (blocks == 0) continue;
    Cardgroup& g = out.cards;
    g.add(t.heading, {});
    commentlines(g, t.comment, -1, Deckkind::dyna3d);
    for (std::size_t at = 0; at < pairs.size(); at += 10) {
      std::vector<Fmtval> items;
      for (std::size_t k = at; k < pairs.size() && k < at + 10; ++k) items.emplace_back(pairs[k]);
      g.add("(10i8)", std::span<const Fmtval>(items));
    }
    out.blocks[q] = static_cast<hxint>(pairs.size() / 2);
    if (blocks > mostblocks)
      putmsgtext(" warning - " + msgi(blocks - mostblocks, 8) + " " + t.what +
                 " time history blocks after the 2000th are left out");
  }
  return out;
}

Cardgroup d3xsect(const Mergedmesh& mesh) {
  Cardgroup g;
  auto list = [&](const std::vector<hxint>& v) {
    for (std::size_t at = 0; at < v.size(); at += 8) {
      std::vector<Fmtval> items;
      for (std::size_t k = at; k < v.size() && k < at + 8; ++k) items.emplace_back(v[k]);
      g.add("(8i10)", std::span<const Fmtval>(items));
    }
  };
  xsectionwalk(mesh, [&](hxint, const std::vector<hxint>& nodes, const std::vector<hxint>& elems) {
    if (g.cards++ == 0)
      g.add("('*',/,'*-------------------',' CROSS SECTIONS FOR FORCES ','-------------------*',/,'*')", {});
    // The element count is that of the elements listed.
    g.add("(3i5)", {static_cast<hxint>(nodes.size()), hxint{0}, static_cast<hxint>(elems.size())});
    list(nodes);
    list(elems);
  });
  return g;
}

}  // namespace hx
