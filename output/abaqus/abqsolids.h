// The solid elements of the ABAQUS deck (8-, 20- and 27-node bricks and the
// wedges and tetrahedra of collapsed ones) with their material and their
// solid or cohesive section, and the section controls and orientation that
// finish a section card.
#pragma once

#include <string>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// The solids of material m, in record order, under "*ELEMENT" cards of the
// set PM and m; the material and section cards before the first of them.
void abqsolids(Abqdeck& d, hxint m);

// Finishes and writes a section card begun in card for material m:
// "*SECTION_CONTROLS" and "*ORIENTATION" cards before it when the material
// gives them, their names and (letter 'H', a cohesive section) the cohesive
// parameters appended, then the card, then a cohesive section's thickness
// line.
void abqsectctl(const Abqdeck& d, char letter, hxint m, std::string card);

// The element type of a solid: the formulation code's name for the shape's
// node count (8, 6, 4, 20, 15, 10), the 27-node names in triquadratic mode;
// plain is set when the code has no name for the shape and the column's
// plain name is given.
std::string abqsolidtype(hxint code, hxint count, bool triquadratic, bool& plain);

// Whether the 27-node bricks of material m of eight distinct corners are
// written in their 20-node form: its formulation code has no 27-node name
// (the deck's centre nodes are left out of them, output/centrenodes).
bool abqpartial27(const Mergedmesh& mesh, hxint m);

}  // namespace hx
