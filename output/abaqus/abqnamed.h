// The user's named sets in the ABAQUS deck: node sets under "*NSET",
// element sets under "*ELSET" and face sets as element-based surfaces
// under "*SURFACE", each under its own name, which the sets the deck makes
// give way to.
#pragma once

#include <string>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// The names of the named sets that the deck writes a card for, given to
// the deck's names (d.names) before any card names a set. A set's deck name
// is its 8 stored characters, the card's compaction then dropping the
// blanks and making each underscore a blank (unless an earlier set has it,
// see abqnames.h): the one name of the set for its card and for every card
// that refers to it.
void abqnamedclaims(Abqdeck& d);

// The ABAQUS label of face f (1 to 6) of brick record b of the 8-node
// (quadratic false) or 20-node file, given its corner nodes (node indices),
// by the shape the brick collapsed to; false for a face the deck leaves out
// (edge set for one collapsed onto an edge). A pyramid or ill-conditioned
// 8-node brick keeps the label of its brick face.
bool abqsolidface(const Abqdeck& d, bool quadratic, hxint b, hxint f, const hxint corners[4], hxint& label,
                  bool& edge);

// "*NSET" cards: the named node sets, each deck node once, in member order.
void abqnamednodes(const Abqdeck& d);

// "*ELSET" cards: the named element sets, kind after kind (4-node shells,
// 8-node bricks, 8-node shells, 20-node bricks, 2-node beams, 3-node
// beams), the members of a kind in the set's walk order.
void abqesets(const Abqdeck& d);

// "*SURFACE" cards: the named face sets, the sides of shells (SPOS, SNEG)
// and the faces of solids by their ABAQUS labels; a face of a collapsed
// brick that matches none of its faces, or that collapsed onto an edge, is
// left out (those of the second kind counted in one warning).
void abqfsets(const Abqdeck& d);

}  // namespace hx
