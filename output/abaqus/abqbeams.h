// The beams of the ABAQUS deck: one "*BEAM SECTION" card for every distinct
// section signature of the 2-node beams (definition, its ABAQUS section,
// material, orientation), then, material by material, the beams of each
// entry under "*ELEMENT" cards of its set BM k.
#pragma once

#include <array>
#include <vector>

#include "output/abaqus/abqdeck.h"

namespace hx {

// The section signature of a beam: the definition, its section type, the
// section's values and integration counts, the shear stiffness, the
// temperature mode, the material and the orientation direction.
using Abqbeamsig = std::array<double, 18>;

// The beam section table and its cards (kept in sigs, entry k from 0 the
// set BM k + 1).
void abqbeamsecs(const Abqdeck& d, std::vector<Abqbeamsig>& sigs);
// The beams of material m.
void abqbeams(Abqdeck& d, hxint m, const std::vector<Abqbeamsig>& sigs);

}  // namespace hx
