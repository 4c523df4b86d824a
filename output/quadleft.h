// The elements a deck leaves out: a code that takes 8-node bricks only
// (Cap::linearsolids) drops the 20- and 27-node bricks, one that takes
// 4-node shells only (Cap::linearshells) the 8-node shells, and one whose
// deck holds 8-node bricks alone (Cap::solidsonly) every other element too,
// and one whose deck holds 4-node shells alone (Cap::shellsonly) every
// other element but those, one that holds its 4-node shells only where the
// mesh has no 8-node brick (Cap::shellsbutsolids) the shells of a mesh of
// both, and one of no card for beams (Cap::nobeams) its beams. (The nodes that only they hold go with them: output/centrenodes.)
// The dispatcher asks here around every writer, so that no deck loses them
// without a word, no deck left with none of the mesh's elements is written,
// and a deck written of an empty mesh says so.
#pragma once

#include <string>

#include "core/codetable.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// What the deck of a code leaves out of a mesh: its quadratic solids and
// shells, the other elements of a deck of 8-node bricks alone (8-node
// shells where it names no 4-node ones in their place, 4-node shells,
// beams, point elements), and whether they are all of its elements (for a
// deck of 8-node bricks alone: whether it holds none, the mesh of no
// element at all too), and whether the mesh has no node and no element.
struct Quadleft {
  hxint solids = 0;
  hxint shells = 0;
  hxint bricks8 = 0, shells8 = 0, shells4 = 0, beams = 0, points = 0;
  bool empty = false;
  bool all = false;
};
Quadleft quadleft(const Mergedmesh& mesh, const Codedesc& desc);
// The other elements of q by kind, "4 solids (8-node bricks) and 2 beams"
// ("" for none).
std::string othersleft(const Quadleft& q);

// Before the writer: a deck that would hold none of the mesh's elements is
// not written; said, and marked failed. False then: the writer is not run.
[[nodiscard]] bool quadleftwrite(const Mergedmesh& mesh, const Codedesc& desc);
// After the writer: one warning naming how many quadratic elements of
// which kind the deck left out, or that the mesh had no node and no
// element (none for a deck that failed: its writer said why).
void quadleftwarn(const Mergedmesh& mesh, const Codedesc& desc);

}  // namespace hx
