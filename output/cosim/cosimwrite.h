// The COSIM files of output code 59: the finite-element data file
// (".fe"), the geometry file (".geo") and the interface file (".int"), named
// from the whole output name. One COSIM part (a structure, numbered from 0)
// for each material number, its elements and nodes numbered from 1 within
// it: in ".fe" its comment line, counts, nodes and element records; in
// ".geo" its element lists and topology records; in ".int" the nodes on the
// exterior faces of more than one part, with their numbers in each. The
// files are written beside their names and renamed into place when
// complete.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/cosim/cosimmesh.h"

namespace hx {

void cosimwrite(const Mergedmesh& mesh, Deck& deck);

// The node records of the ".fe" files of COSIM and MPACT: "node", the
// record's number (q + 1 for nodes[q]) and the coordinates of the new
// number in the digits of "ndigits" (within the zero tolerance written as
// 0, none changed).
void fenoderecords(const Cosimmesh& cm, std::span<const std::int32_t> nodes, Deck& d);

}  // namespace hx
