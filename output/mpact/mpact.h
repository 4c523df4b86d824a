// The MPACT files of output code 58 ("mpact"): the finite-element data
// file (".fe": the nodes and the element records, their materials 0), the
// geometry file (".geo": a group for the elements of each kind, material
// and part, and the boundary model of the topology patches the part build
// made, faces, edges and vertices), and the data file (".dat": the groups'
// materials, the time tables, the fixed nodes, nodal forces and pressures
// attached to the largest model entities that carry them, the verbatim
// lines), named from the whole output name (the run's output name is left
// as it is; a second "write" replaces them). All three are written beside
// their names and renamed into place when complete.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtmpact(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
