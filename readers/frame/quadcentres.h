// The quadratic bricks of a read joined to the model: the decks write
// every quadratic brick of a model with the same nodes (27 in the 27-node
// mode, else 20), so that a file's 20-node solids beside its 27-node bricks
// (a deck of 27-node bricks writes its wedges, pyramids and tetrahedra in
// their 15-, 13- and 10-node forms, having none of 27) are given their
// centre nodes, and a file's 27-node bricks are kept from a model of
// 20-node ones.
#pragma once

#include <vector>

#include "core/brickshape.h"
#include "core/nodescratch.h"
#include "core/types.h"

namespace hx {

// Whether a file's 20-node and 27-node bricks (n20, n27) may join the
// model, whose quadratic bricks before number before: false after the
// message and the input-error report where the file's 27-node bricks would
// stand beside 20-node ones of the model before (those are in the model
// already and have no centre nodes to be given).
[[nodiscard]] bool rdquadkinds(hxint before, hxint n20, hxint n27);

// The model's quadratic bricks made those of 27 nodes, the 27-node mode,
// for the part read and the parts after it (as "triquadr" makes them): a
// file's 27-node bricks or 9-node shells, which the decks write as such in
// that mode alone.
void rdtriquadratic();

// Whether the read's 20-node bricks (n20 of them, beside n27 of 27 nodes)
// are to be given their centre nodes: the read's own 27-node bricks or the
// 27-node mode make every quadratic brick of the model one of 27.
bool rdneedcentres(hxint n20, hxint n27);

// Gives each brick of the 20-node form among the count 20-node records
// after record first its seven centre nodes (words 23-29: the centres of
// its faces 1-4-8-5, 2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4, 5-6-7-8 and of its
// body), the points of its 20-node shape there: a face that it shares with
// another of the read's bricks takes that brick's centre node, a face
// collapsed to an edge or a point the node in its middle; every other
// centre is a new node, appended to added (numbered on from next, code 0).
// xyz gives the coordinates of the nodes the records name.
void rdcentres(hxint first, hxint count, const Nodexyz& xyz, hxint next, std::vector<Nodeentry>& added);

// The coordinates of a read's nodes kept as their entries: node base + k
// is entry k (from 1).
struct Rdentries final : Nodexyz {
  Rdentries(const Nodeentry* e, hxint b) : entries(e), base(b) {}
  void at(hxint node, double p[3]) const override {
    const Nodeentry& e = entries[node - base - 1];
    p[0] = e.x, p[1] = e.y, p[2] = e.z;
  }
  const Nodeentry* entries;
  hxint base;
};

}  // namespace hx
