// Composite curve chaining: the members of an IGES composite curve oriented
// so that each one's end meets the next one's start, either physically in
// their records, greedily in list order (igescompflip, for the 3D curve
// commands), or as the chain reversal list of the state that the point
// evaluation applies, the joints chosen by proximity among the list
// neighbours (igescompchain, for the curve mappers).
#pragma once

#include <span>

#include "core/types.h"

namespace hx {

// The point of a member record at s = 0 or 1 by its type, untransformed (a
// spline's reversal flag applies); left as it was for a type that is not a
// curve.
void igesmemberend(hxint type, hxint paroff, double s, double& x, double& y, double& z);
// The member record reversed in place: the same points traced backwards.
void igesflipmember(hxint type, hxint paroff);
// Members (entity numbers) reversed in their records where the chain asks,
// in list order; stops at a member that is not a curve, earlier reversals
// kept.
void igescompflip(std::span<const hxint> members);
// igescompflip on the members of composite curve n.
void igescurvcomp(hxint n);
// The chain reversal list of composite curve n; its flag 1 when a member is
// reversed, else (also for a curve of fewer than two members or none
// composite) 0.
void igescompchain(hxint n);

}  // namespace hx
