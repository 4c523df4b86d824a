// The nodal load cards of the NASTRAN deck: FORCE cards of the nodal forces
// (a magnitude and a unit direction) and MOMENT cards of the nodal moments
// (magnitude 1.0 and the scaled components), and PLOAD4 cards of the
// pressure faces.
#pragma once

namespace hx {

struct Nasdeck;

void nasforce(const Nasdeck& d);
void nasmoment(const Nasdeck& d);
// The PLOAD4 cards of the pressure faces: a solid's face at once with its
// corners G1 and G34, the shells' faces of equal pressures and set in runs
// of consecutive element numbers ("THRU"). The element numbers are those
// the element cards were written with; a face of an element the deck left
// out is counted in one warning.
void naspload4(const Nasdeck& d);
// The PLOAD4* cards of the pressures on named face sets: one per face of
// the set, kind by kind, with the pressure and its direction.
void naspload4set(const Nasdeck& d);

}  // namespace hx
