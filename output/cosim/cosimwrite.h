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

namespace hx {

void cosimwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
