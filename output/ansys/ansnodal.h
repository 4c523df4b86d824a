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
// The loads the deck writes at their amplitudes whose load curve has a
// shape of its own: the nodal forces and moments, the prescribed
// displacements and the pressures. The deck has no card for a curve's
// shape: its one load step ramps each load from 0 to its amplitude, and a
// curve that is no such ramp is left out, one warning a kind naming the
// curves.
void anscurveshapes(const Ansdeck& d);

}  // namespace hx
