// The fluid boundary conditions of the NEK5000 deck: six lines an element,
// E for a face that another element has on the same four nodes, W for a
// face no other element has, V and O for the faces of "il" and "ol" (on the
// element of their record), P for the two faces of a periodic pair, each
// line naming the other's element and face.
#pragma once

#include <array>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/nekton/nek5000.h"

namespace hx {

// A periodic pair: a face of a target record of a periodic interface and
// the face of the source record of that interface whose centre lies
// nearest its own, as deck elements and NEKTON faces.
struct Nek5pair {
  hxint elem, face, partner, partnerface;
};
struct Nek5pairs {
  std::vector<Nek5pair> pairs;
  // The records (brick and face) on no element of the deck, and the
  // targets of no source.
  std::vector<std::array<hxint, 2>> lost, unmatched;
};
Nek5pairs nek5pairs(const Mergedmesh& mesh, const Nek5elems& elems);

void nek5fluidbc(const Mergedmesh& mesh, Deck& deck, const Nek5elems& elems);

}  // namespace hx
