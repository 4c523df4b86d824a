// The node sets and pressure element sets of the ABAQUS deck whose numbers
// the step loads refer to: one "C" node set per distinct nodal-condition
// signature and one "P" element set per distinct pressure (load curve,
// face label, magnitude), with the tables that both the sets and the loads
// build from the same records.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// The kinds of nodal conditions that take part: forces, displacements,
// velocities, temperatures, accelerations, moments and constraints.
bool abqnodalkind(hxint kind);
// A nodal-condition signature: load curve, kind and three values (the
// direction times the magnitude; the magnitude three times for a
// temperature; the fixity flags, each taken as 0 or 1, in pairs for a
// constraint).
struct Abqnodal {
  hxint curve = 0, kind = 0;
  double v[3] = {};
  bool operator==(const Abqnodal& o) const {
    return curve == o.curve && kind == o.kind && v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2];
  }
};
// The signature of nodal-condition record rec; false for a kind that takes
// no part.
bool abqnodalsig(const hxint rec[10], Abqnodal& sig);
// The distinct signatures of the nodal-condition records, in order of
// first occurrence: set n is C and n plus the node-set offset.
std::vector<Abqnodal> abqnodaltable(const Abqdeck& d);

// A pressure: load curve, ABAQUS face label (0 a shell), magnitude.
struct Abqpressure {
  hxint curve = 0, label = 0;
  double magnitude = 0.0;
  bool operator==(const Abqpressure& o) const {
    return curve == o.curve && label == o.label && magnitude == o.magnitude;
  }
};
// The pressure of 4-node face record rec (of kind -1) and the number of
// the element it lies on; false for a face the deck leaves out: one that
// matches no face of its collapsed brick, or one that collapsed to an edge
// (edge set when that is why).
bool abqpressureof(const Abqdeck& d, const hxint rec[17], Abqpressure& p, hxint& element, bool& edge);
// The ABAQUS label of brick face f (1 to 6: 1, 3, 4, 5, 6, 2); 0 outside.
hxint abqbricklabel(hxint f);

// The ABAQUS label of a face of a solid of count nodes (brickdegen's shape,
// deck indices) given by its brick face number (1 to 6) and its four
// corners (deck indices): 1 with the label set; 0 for a face that matches
// no face of a collapsed brick, or one collapsed onto an edge (edge set);
// -1 for a shape that has no labels of its own (a pyramid, an
// ill-conditioned brick).
int abqfacelabel(hxint count, const hxint shape[20], hxint corners[4], hxint face, hxint& label, bool& edge);

// The distinct pressures of the face records, in order of first
// occurrence: set n is P and n plus the element-set offset.
std::vector<Abqpressure> abqpressuretable(const Abqdeck& d);

// "*NSET" cards: the nodal-condition sets; their count, after which the
// symmetry node sets are numbered.
hxint abqnsets(const Abqdeck& d);
// "*ELSET" cards: the pressure sets.
void abqpsets(const Abqdeck& d);

}  // namespace hx
