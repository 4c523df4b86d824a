// The seams between the halves of a face that the part build tied to
// masters a little apart (the gaps of partphase/interfaces/trbbclash),
// judged on the merged mesh: a seam holds only where the merge in force made
// one node of every two of its nodes, or of a seam node and a node of either
// master face, that lie within the halves' gap of each other as the build
// left them (the masters may abut, the gap 0), wherever the merge phase
// moved them. The tolerances that did so, whichever words gave them and
// in whatever order, are not asked: the merged numbers are what a deck
// writes.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

struct Seamtear {
  hxint part = 0;
  hxint a = 0, b = 0;  // the halves' interfaces
  double gap = 0.0;    // the largest distance the halves put a shared node apart, or the merge
                       // found two nodes of a pair left apart
  hxint pairs = 0;     // the pairs of nodes there that the merge left apart
};

// The seams that the merge in force leaves torn, in the order the parts
// made them; none before the first tolerance command (no node of any
// interface is joined then). The pairs are those the build put within the
// halves' gap of each other, wherever the merge found them: a transformation
// of the merge phase ("trprt") that moves a master tears its half's seam.
std::vector<Seamtear> seamtears();
// The places of the seams' nodes as the merge first meets them, from the
// node table just loaded, before a transformation of the merge phase moves
// any (the merge's entry, mrgload).
void seamsbuilt();

}  // namespace hx
