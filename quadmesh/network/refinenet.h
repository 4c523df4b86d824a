// The refinement of the unified network: circuits split by further
// fragments, from the concave outline nodes the unification left
// unconnected, or from every circuit with a concave run or a sharp concave
// node, one job a circuit per pass, until a pass lays nothing or the
// fragments laid reach a bound from the circuits' size.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The modes of refinenetwork and refinesubnet.
enum : hxint { refinebends = 0, refineconcave = 1 };

// One new fragment of a circuit: its start and target, the parity of its
// point count, and the start's neighbours on the circuit (start -1: none).
struct Subnetjob {
  hxint start = -1, target = -1;
  hxint parity = 0;
  hxint next = -1, prev = -1;
};

// False (its message printed) when the circuits are still being split
// after twice as many fragments as they had nodes at the start, and ten:
// a refinement that does not settle.
[[nodiscard]] bool refinenetwork(Qmnet& net, const Qmpsurf& s, hxint mode);
// The job of the circuit r (its turning angles filled), or none; the job's
// fragment is tried with the settings as they stand, at most triesleft
// times in vain (counted down).
void refinesubnet(Qmnet& net, const Qmpsurf& s, hxint mode, std::vector<Circnode>& r, Subnetjob& job,
                  hxint& triesleft);
// The start of the concave run ending at t: one node back when a sharply
// concave t is followed by a strongly convex node.
hxint backupconcave(const std::vector<Circnode>& r, hxint t, hxint count);

}  // namespace hx
