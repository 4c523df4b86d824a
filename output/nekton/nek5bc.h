// The fluid boundary conditions of the NEK5000 deck: six lines an element,
// E for a face that another element has on the same four nodes, W for a
// face no other element has, V and O for the faces of "il" and "ol" (on the
// element of their record). No command of the program makes the periodic
// point records that pair P faces, so the deck has none: the values of
// every line are zeros.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/nekton/nek5000.h"

namespace hx {

void nek5fluidbc(const Mergedmesh& mesh, Deck& deck, const Nek5elems& elems);

}  // namespace hx
