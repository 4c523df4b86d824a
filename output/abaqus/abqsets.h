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
// direction times the magnitude, the unit vector of the direction for a
// motion; the magnitude three times for a
// temperature; the fixity flags, each taken as 0 or 1, in pairs for a
// constraint); and a motion's unit vector, whose nonzero components are
// the freedoms it holds, a motion of amplitude 0 among them.
struct Abqnodal {
  hxint curve = 0, kind = 0;
  double v[3] = {};
  double u[3] = {};
  double amp = 0.0;  // a motion's amplitude along u (v and u hold it: not compared)
  bool operator==(const Abqnodal& o) const {
    return curve == o.curve && kind == o.kind && v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2] &&
           u[0] == o.u[0] && u[1] == o.u[1] && u[2] == o.u[2];
  }
};
// Whether a kind of nodal condition is a prescribed motion: displacement,
// velocity, acceleration.
inline bool abqmotionkind(hxint kind) { return kind == 1 || kind == 2 || kind == 20; }
// The signature of nodal-condition record rec; false for a kind that takes
// no part, and for a motion of no direction, which the deck leaves out.
bool abqnodalsig(const hxint rec[10], Abqnodal& sig);
// The distinct signatures of the nodal-condition records, in order of
// first occurrence: set n is C and n plus the node-set offset. The motions
// of no direction are named as left out.
std::vector<Abqnodal> abqnodaltable(const Abqdeck& d);

// A pressure: load curve, ABAQUS face label (0 a shell), magnitude.
struct Abqpressure {
  hxint curve = 0, label = 0;
  double magnitude = 0.0;
  bool operator==(const Abqpressure& o) const {
    return curve == o.curve && label == o.label && magnitude == o.magnitude;
  }
};
// What the sets read of a pressure face record: its four corners, load
// curve, magnitude (a *DLOAD takes one pressure a face: the mean of the
// corners' where they are given, core/faces), whether the corners' differ,
// element reference (a brick record, or minus a shell record) and face of
// the element, and which file it is of (a quadratic face lies on a
// 20-node brick or an 8-node shell).
struct Abqpressface {
  hxint corners[4] = {};
  hxint curve = 0;
  double magnitude = 0.0;
  bool varies = false;
  hxint ref = 0, face = 0;
  bool quadratic = false;
};
// The pressure face of a face record of kind -1: of the 8-node face file
// (26 words) when quadratic, else of the 4-node one (17 words).
Abqpressface abqpressface(const hxint* rec, bool quadratic);
// The pressure of face f and the number of the element it lies on; false
// for a face the deck leaves out: one whose brick is not in its file, one
// that matches no face of its collapsed brick, or one that collapsed to an
// edge (edge set when that is why).
bool abqpressureof(const Abqdeck& d, const Abqpressface& f, Abqpressure& p, hxint& element, bool& edge);
// The true shape of brick record b, of the 20-node file when quadratic,
// else of the 8-node one: brickdegen's count and distinct nodes (deck
// indices), and where corners is given its eight corners (node indices);
// false for a record out of its file's range.
bool abqsolidshape(const Abqdeck& d, bool quadratic, hxint b, hxint shape[20], hxint& count, hxint* corners = nullptr);
// Whether brick record b (of the 20-node file when quadratic) is a
// pyramid, which the deck leaves out: no set, surface or load names it.
bool abqpyramid(const Abqdeck& d, bool quadratic, hxint b);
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

// "*NSET" cards: the nodal-condition sets of the table, each transformed
// one with its "*TRANSFORM" (abqtransformed); their count, after which the
// symmetry node sets are numbered.
hxint abqnsets(const Abqdeck& d, const std::vector<Abqnodal>& table, const std::vector<char>& transformed);
// "*ELSET" cards: the pressure sets.
void abqpsets(const Abqdeck& d);

}  // namespace hx
