// The whole-model loads and the initial conditions of points, elements and
// boundary faces in the keyword deck: the base accelerations and angular
// velocities (*LOAD_BODY_X ... _RZ), the detonation points
// (*INITIAL_DETONATION), the tracer particles (*DATABASE_TRACER), the momentum deposited in solids
// (*INITIAL_MOMENTUM) and the non-reflecting boundaries (a segment set and
// *BOUNDARY_NON_REFLECTING).
#pragma once

#include <array>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// One of the six whole-model loads of the options, in the order x, y, z
// base acceleration, angular velocity about x, y, z: its scale factor (a
// direction is active when it is not 0), its load curve, its dynamic
// relaxation curve, its centre of rotation (angular velocities only) and
// the key of its saved comment.
struct Bodydir {
  double sf;
  hxint curve, dr;
  const double* centre;
  hxint comment;
};
std::array<Bodydir, 6> bodydirs(const Mergedmesh& mesh);
// The load curve a card of direction q (0..5) names: the direction's
// curve, a curve not defined warned of and one below 1 replaced by curve 1
// (with a second message), named an angular velocity curve for q 3 to 5
// with angular, else a base acceleration curve; with relaxation, a dynamic
// relaxation curve given and not defined warned of as well. A deck that
// writes a curve of its own for a load of none gives it as none: a curve
// below 1 is then that one, unsaid.
hxint bodycurve(const Mergedmesh& mesh, int q, const Bodydir& d, bool relaxation, bool angular, hxint none = 0);

// The keyword deck's own curve of the value 1 at every time, for what holds
// for all time given no curve (a body load, a temperature profile): its
// *DEFINE_CURVE written at the first call, its number returned by every
// call.
hxint kwconstantcurve();

// flags: the directions X, Y, Z, RX, RY, RZ that are active.
void bodyloadcards(const hxint flags[6]);
void momentumcards();
void detonationcards();
void tracercards();
void nonreflcards();

}  // namespace hx
