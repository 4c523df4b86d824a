// The packets of the PATRAN neutral file that follow its elements: the
// materials of "patmats" (03), the pressures on element faces (06), the
// nodal forces and moments (07), the displacements and fixed freedoms (08),
// the nodal and element temperatures (10, 11) and the multipoint
// constraints (14: the constraint equations, the node-set constraints and
// the joints of shared freedoms), in this order.
#pragma once

#include "core/mergedmesh.h"
#include "output/neutral/neutdeck.h"

namespace hx {

void neumats(const Mergedmesh& mesh);
// Whether material m of the file's view gets a material packet: one of a
// material type.
bool neumatpacket(const Mergedmesh& mesh, hxint m);
void neupress(const Neutdeck& d);
void neuforces(const Neutdeck& d);
void neudisps(const Neutdeck& d);
void neutemps(const Neutdeck& d);
void neuetemps(const Neutdeck& d);
void neumpc(const Neutdeck& d);

}  // namespace hx
