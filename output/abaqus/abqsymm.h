// The symmetry node sets of the ABAQUS deck: the nodes held by an oblique
// symmetry plane or line, in a set of their own with the local system of
// its direction and its fixed freedoms there.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// For each direction of the symmetry table that has nodes, numbered on
// from the count of nodal-condition sets: the node set of the nodes
// constrained to a plane of that normal and that of the nodes constrained
// to a line of that direction (suffixes a and b when both exist, under one
// set naming both), "*TRANSFORM" with the direction and its perpendicular
// axis, and "*BOUNDARY" of the translation along the normal and the
// in-plane rotations (a plane), or of all but the translation along the
// line (a line).
// The supports are kept in the deck's symmholds.
void abqsymmsets(Abqdeck& d, hxint ncs);

}  // namespace hx
