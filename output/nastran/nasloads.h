// The nodal load cards of the NASTRAN deck: FORCE cards of the nodal forces
// (a magnitude and a unit direction) and MOMENT cards of the nodal moments
// (magnitude 1.0 and the scaled components).
#pragma once

namespace hx {

struct Nasdeck;

void nasforce(const Nasdeck& d);
void nasmoment(const Nasdeck& d);

}  // namespace hx
