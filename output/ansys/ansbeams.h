// The 1D elements of the ANSYS deck: the 2-node and 3-node beams, links
// and spars, each under its element type (its material's where it releases
// nothing; else one of its own per material type and end-release code,
// with the releases as KEYOPT 7 and 8), material, section and real-constant
// set, with an orientation node made where the element needs one and names
// none (from its reference point, else normal to its axis).
#pragma once

#include "core/mergedmesh.h"
#include "output/ansys/ansdeck.h"
#include "output/beamrecs.h"
#include "output/centrenodes.h"

namespace hx {

// After the shells; nothing when there are no beams.
void ansbeamwrite(Ansdeck& d);

// Whether the deck leaves a beam out: of a material of an ANSYS element type
// whose real-constant set its section gives none of (no section, or one of
// another type whose words the set does not read), which a set of zeros
// would make a beam of no stiffness; and the code's rule of the elements it
// leaves out (output/centrenodes), of that.
bool ansbeamrefused(const Mergedmesh& mesh, const Beamrec& b);
bool ansbeamleft(const Leftelem& e);

}  // namespace hx
