// The nodal load cards of the NASTRAN deck: FORCE cards of the nodal forces
// (a magnitude and a unit direction) and MOMENT cards of the nodal moments
// (magnitude 1.0 and the scaled components), and PLOAD4 cards of the
// pressure faces.
#pragma once

#include <vector>

#include "core/types.h"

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
// The load sets of the face-set pressures that naspload4set writes cards of
// (the SIDs the case control selects), one for each load that has a face
// of the deck; a load whose set holds none is said to be left out.
std::vector<hxint> naspload4setsets(const Nasdeck& d);

// What the PLOAD4 cards of both NASTRAN decks share. The pressure fields
// P1-P4 from a face condition's words from its value on (word 7 of a 4-node
// face record, the corner values after it): the corner values where the
// first is given, else the value alone, the others unset (blank fields).
void pload4pressures(const hxint* value, double p[4]);
// The G1 and G34 fields of a PLOAD4 card on the face of corners f (in the
// element's numbers) of a solid of true shape count (brickdegen's) and
// nodes out, by the rule of core/faces (pload4grids): G1 f[0] (on a
// pyramid's triangle whose first corner is its apex, the next), G34 the
// corner across the face from it, a tetrahedron's corner off the face, 0
// for a triangle of a wedge. The corners of a face of three distinct ones
// come first in f, G1 first, their pressures p with them (P4 unset);
// a solid of no true shape keeps its face, G34 its third corner. Corner
// pressures that differ are written as their mean, P1 alone (*meaned set),
// which the deck says in the words of pload4meanwhy (cornermeanwarn).
hxint pload4g34(hxint count, const hxint out[20], hxint f[4], double p[4], bool* meaned = nullptr);
inline constexpr const char* pload4meanwhy = "P2 to P4 of a PLOAD4 round a solid's face are read in more than one order";

}  // namespace hx
