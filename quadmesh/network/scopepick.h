// The corner a circuit makes at a node (its turning angle and its bend out
// of the surface come from these angles), and the choice of the target a
// new fragment from a node runs to among the candidates it sees.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The frame (side a, normal n, tangent c) at p1 between p0 and p2, and the
// angles in degrees of a, n and c with the directions in and out.
void nodeangles(const Qmpsurf& s, Vec3 p0, Vec3 p1, Vec3 p2, std::array<Vec3, 3>& frame, std::array<double, 6>& ang);

// The modes of picknnscope: from the unification and the refinement, the
// second of each for a start node that ends a dangling branch.
enum : hxint { pickunify = -10, pickunifyend = -11, pickrefine = -20, pickrefineend = -21 };

// The index of the chosen candidate (-1 entries are none): sharp corners
// of the reference circuit (the island's first circuit, or the start
// circuit without islands) and, in the strict modes, targets behind the
// node dropped while two remain; the rest scored by direction, distance,
// connectors and concavity, or by distance alone when one is a dangling
// end. A concave winner is marked served. A candidate off the reference
// circuit ends the run with its message.
hxint picknnscope(Qmnet& net, const Qmpsurf& s, hxint t, const std::vector<Circnode>& start, std::vector<hxint>& cand,
                  Vec3 dir, hxint mode, const std::vector<std::vector<Circnode>>& islands);

}  // namespace hx
