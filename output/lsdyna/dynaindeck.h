// The dynain deck (output code 50): an LS-DYNA keyword deck without
// "*KEYWORD" and "*END" that gives the nodes, solids and shells of a mesh
// read from a dynain file back under their file identifiers, copies the
// initial stresses of the elements still there from that file, and ties the
// nodes that share a merged number, with failure. Nodes and elements that
// have no file identifier (no dynain file read, parts made after it) take
// identifiers above the file's largest.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// Writes the dynain deck of the merged mesh: the writer of its code.
void dynaindeck(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
