// The prescribed motions of the keyword deck: the displacements, velocities
// and accelerations prescribed on nodes (*BOUNDARY_PRESCRIBED_MOTION_NODE,
// grouped by load curve, with a *DEFINE_VECTOR for a motion along or about
// a general direction), each held against the motions already written for
// its node on the same curve (repeats dropped, over-constrained nodes
// reported), and the motions of rigid materials
// (*BOUNDARY_PRESCRIBED_MOTION_RIGID).
#pragma once

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void motioncards();

// A motion held in one of a node's three slots of a load curve: its
// direction code (0 empty, 1 a vector, 2, 3, 4 the x, y, z axis; negative
// for a motion switched off in the keyword deck), its type (0 velocity,
// 1 acceleration, 2 displacement), its amplitude and three reals (the
// vector, or for an axis the companion's two values around a 0).
struct Motionslot {
  hxint code = 0, vad = 0;
  double sf = 0.0, d[3] = {};
};
// The type of the motion of a nodal-condition kind: 0 a velocity (kinds
// 2, 60, 63), 1 an acceleration (20, 61, 64), 2 a displacement (1, 62, 65).
hxint vadof(hxint kind);
// Holds the new motion n against a node's slots s: true when its card is
// written (a repeat of a held motion is not); warn set for a motion the
// node cannot take besides those it holds (its card written all the same).
bool slotrules(Motionslot s[3], const Motionslot& n, bool& warn);

// The prescribed motions a rigid material (type 20) of the LS-DYNA
// material command keeps: their count (0 for another type, at most six),
// and motion k's (from 0) freedom code, type, load curve, scale factor and
// vector as its slot's words hold them (the further words by wordof: field
// f of the slot's fourteen, from 1).
hxint rigidmotions(const Mergedmesh& mesh, hxint m);
struct Rigidmotion {
  hxint dof = 0, vad = 0, lcid = 0;
  double sf = 0.0, v[3] = {};
};
Rigidmotion rigidmotion(const Mergedmesh& mesh, hxint m, hxint k);
double rigidmotionword(const Mergedmesh& mesh, hxint m, hxint k, hxint f);

}  // namespace hx
