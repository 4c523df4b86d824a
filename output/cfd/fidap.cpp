// The FIDAP neutral file: see fidap.h.
#include "output/cfd/fidap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/deckcheck.h"
#include "output/degen.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "output/fmtlist.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

struct Group {
  hxint part, mat, shape, count;
};

// An element of the file: its brick record and its number, both within
// the file's 32-bit limits (its fields hold at most eight digits).
struct Elem {
  std::int32_t record, number;
};

// The element of brick b as the file writes it: its shape (0 an
// ill-conditioned brick, written as a hexahedron of its eight corners) and
// its nodes.
hxint fidapnodes(const Mergednodes& nd, const Firstxyz& xyz, const Brick8& b, hxint nodes[8], int& n) {
  hxint c[8];
  for (int q = 0; q < 8; ++q) c[q] = nd.merged(b.nodes[q]);
  hxint out[20], flipped = 0;
  // A brick of a node the file does not hold is a pyramid, left out with
  // its nodes (the dispatcher's view).
  if (std::find(c, c + 8, hxint{0}) != c + 8) return 5;
  const hxint shape = brickdegen(xyz, c, 1, out, flipped);
  // Of no shape (an edge drawn to a point): its corners, the right way out.
  if (shape == 0) (void)brickformturn(xyz, c);
  static constexpr int hexorder[8] = {0, 1, 3, 2, 4, 5, 7, 6};
  n = 8;
  if (shape == 8 || shape == 0) {
    const hxint* from = shape == 8 ? out : c;
    for (int q = 0; q < 8; ++q) nodes[q] = from[hexorder[q]];
  } else if (shape != 5) {
    n = static_cast<int>(shape);
    for (int q = 0; q < n; ++q) nodes[q] = out[q];
  }
  return shape;
}

}  // namespace

void wrtfidap(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating FIDAP NEUTRAL FILE input deck");
  deckfigures(11, nullptr, "the 11 significant figures of the nodal coordinates change by more than a tenth: the model lies too far from the origin for its size");
  const Mergednodes& nd = mesh.nodes;
  const Firstxyz xyz(nd);
  // The groups in the order first met and each brick's group; a pyramid,
  // which the file has no element for, is left out with a counted warning.
  // The elements are made again from their bricks as their groups are
  // written.
  if (mesh.counts.brick8recs > std::numeric_limits<std::int32_t>::max()) {
    putmsgtext(" error - the FIDAP file takes at most " + std::to_string(std::numeric_limits<std::int32_t>::max()) +
               " elements: no file is written");
    setdeckfailed(1);
    return;
  }
  std::vector<Group> groups;
  std::vector<std::int32_t> groupof;
  std::vector<Elem> elems;
  Warnlimit ill, pyramids;
  hxint part = 1;
  hxint number = 0;
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0) return;
    while (part < mesh.nparts() && r > mesh.part(part).lastbrick8) ++part;
    if (b.nodes[0] == 0) return;
    const hxint e = ++number;
    hxint nodes[8];
    int n = 0;
    const hxint shape = fidapnodes(nd, xyz, b, nodes, n);
    if (shape == 5) {
      if (pyramids.take())
        pyramids.say(" warning - solid element number " + msgi(e, 8) + " is a pyramid: the file has no element for it");
      return;
    }
    if (shape == 0 && ill.take()) ill.say(" warning - solid element number " + msgi(e, 8) + " is ill-conditioned");
    std::size_t g = 0;
    while (g < groups.size() && !(groups[g].part == part && groups[g].mat == b.mat && groups[g].shape == shape)) ++g;
    if (g == groups.size()) groups.push_back({part, b.mat, shape, 0});
    ++groups[g].count;
    groupof.push_back(static_cast<std::int32_t>(g));
    elems.push_back({static_cast<std::int32_t>(r), static_cast<std::int32_t>(e)});
  });
  // The elements group after group, each group's in their order.
  {
    std::vector<std::int64_t> at(groups.size() + 1, 0);
    for (std::size_t g = 0; g < groups.size(); ++g) at[g + 1] = at[g] + groups[g].count;
    std::vector<Elem> bygroup(elems.size());
    for (std::size_t k = 0; k < elems.size(); ++k)
      bygroup[static_cast<std::size_t>(at[static_cast<std::size_t>(groupof[k])]++)] = elems[k];
    std::vector<std::int32_t>().swap(groupof);
    elems.swap(bygroup);
  }
  ill.close(" warning - there were " + msgi(ill.count(), 8) + " ill-conditioned solid elements");
  pyramids.close(" warning - there were " + msgi(pyramids.count(), 8) + " pyramids left out");

  deck.line("** FIDAP NEUTRAL FILE");
  deck.line(std::string(titles.output, 80));
  deck.line("VERSION   " + fmtf(7.0, 5, 2));
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (datetime(y, mo, d, h, mi, s) == 0) y = mo = d = h = mi = s = 0;
  deck.line(" " + fmti(mo, 2) + "/" + fmti(d, 2) + "/" + fmti(y % 100, 2) + "    " + fmti(h, 2) + ":" + fmti(mi, 2) + ":" +
            fmti(s, 2) + " ");
  deck.line("");
  deck.line(deckfmti(nd.nmerged, 15, "the node count", "the count line") +
            deckfmti(static_cast<hxint>(elems.size()), 15, "the element count", "the count line") +
            deckfmti(static_cast<hxint>(groups.size()), 15, "the group count", "the count line") + fmti(3, 15) + fmti(3, 15));
  deck.line("");
  deck.line(fmti(0, 15) + fmti(0, 15) + fmti(0, 15) + fmti(0, 15));
  deck.line("");
  std::string zeros;
  for (int k = 0; k < 16; ++k) zeros += " 0";
  deck.line(zeros);
  deck.line("");
  deck.line(fmti(0, 10) + fmti(0, 10) + fmti(0, 10));
  deck.line("NODAL COORDINATES");
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nd.nmerged; ++k) {
    const hxint i = nd.first(k);
    char* p = deck.room(80);
    p = deckputiw(p, k, 10, "the node number field", "the NODAL COORDINATES lines");
    p = putpe(p, tolcoord(nd.x(i), tol), 20, 10);
    p = putpe(p, tolcoord(nd.y(i), tol), 20, 10);
    p = putpe(p, tolcoord(nd.z(i), tol), 20, 10);
    *p++ = '\n';
    deck.done(p);
  }
  deck.line("BOUNDARY CONDITIONS");
  deck.line(fmti(0, 10) + fmti(0, 10) + fmti(0, 10) + fmtpe(0.0, 20, 10));
  deck.line("ELEMENT GROUPS");
  std::size_t done = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const Group& gr = groups[g];
    const hxint code = gr.shape == 4 ? 5 : gr.shape == 6 ? 4 : 3;
    deck.line("GROUP:    " + deckfmti(static_cast<hxint>(g) + 1, 5, "the GROUP field", "the GROUP lines") + " ELEMENTS:" +
              deckfmti(gr.count, 10, "the ELEMENTS field", "the GROUP lines") + " NODES:  " +
              fmti(gr.shape, 10) + " GEOMETRY:" + fmti(code, 5) + " TYPE:" + fmti(code, 4));
    std::string name = "P" + std::to_string(gr.part) + "M" + std::to_string(gr.mat) + "E" + std::to_string(gr.shape);
    name.resize(20, ' ');
    deck.line("ENTITY NAME:   " + name);
    for (hxint k = 0; k < gr.count; ++k) {
      const Elem& e = elems[static_cast<std::size_t>(done++)];
      Brick8 b{};
      mesh.bricks8(e.record, 1, &b);
      hxint nodes[8];
      int n = 0;
      fidapnodes(nd, xyz, b, nodes, n);
      std::vector<Fmtval> items{hxint{e.number}};
      for (int q = 0; q < n; ++q) items.emplace_back(nodes[q]);
      for (const std::string& l : fmtlines("(9i8,:,/,1(8x,9i8,:))", items)) deck.line(l);
    }
  }
}

}  // namespace hx
