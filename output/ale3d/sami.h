// The SAMI file (output code 15, "sami"): a file made through Silo with
// its HDF5 driver of named one-dimensional arrays and directories (the
// version, the mesh data, the coordinates, the initial velocities, the
// solids' nodes and materials by material, the nodes of fixed translations
// and of the labelled node sets, the load curves,
// the faces of the sliding interfaces), written under a temporary name
// beside the output name and renamed into place when complete. A program
// built without Silo says so and writes nothing.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtsami(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
