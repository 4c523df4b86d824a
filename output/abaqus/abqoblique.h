// The prescribed motions of the ABAQUS deck along a direction that is not
// an axis: in a local system of their own ("*TRANSFORM") where nothing else
// at the nodes is written in the global one, else on the axes the
// direction names.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"
#include "output/abaqus/abqsets.h"

namespace hx {

// Whether a nodal-condition signature is a motion (displacement, velocity
// or acceleration) along a direction of two or three nonzero components.
bool abqoblique(const Abqnodal& n);

// For each entry of the nodal-condition table (abqnodaltable), whether its
// set takes a "*TRANSFORM" whose local x axis is the motion's direction, so
// that the step prescribes the motion on local freedom 1 alone and leaves
// the freedoms across the direction free: an oblique motion whose every
// node has no other condition that the deck writes in global axes (a fixed
// freedom, another nodal condition but a temperature, a point mass, a
// constraint equation; the deck has no symmetry plane and no initial
// velocity of a part). Such a motion not transformed is written on the axes
// its direction names, which hold the freedoms across it as well.
std::vector<char> abqtransformed(const Abqdeck& d, const std::vector<Abqnodal>& table);

// The "*TRANSFORM" card of set name for motion n: a point on the local x
// axis (the direction) and one in the local x-y plane, the local z axis
// the global one where the direction lies across it.
void abqtransform(const std::string& name, const Abqnodal& n);

}  // namespace hx
