// The nodal cards of the ANSYS deck: the nodes with rotational freedoms
// (those of shells and beams), the D cards of the fixed freedoms and of the
// prescribed displacements and rotations, the F cards of the nodal forces
// and moments, the D cards of the prescribed potentials.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// The rotation flag of every deck node: set for a node of a shell or of a
// 2-node beam.
void ansrotnodes(Ansdeck& d);
// The fixed freedoms, then the prescribed displacements (the amplitude
// along the unit vector of the direction, on the global axes, an oblique
// one said in one warning) and rotations.
void ansdisp(const Ansdeck& d);
// The nodal forces and moments.
void ansforce(const Ansdeck& d);
// The prescribed electric and magnetic potentials.
void ansvolt(const Ansdeck& d);

}  // namespace hx
