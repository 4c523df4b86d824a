// The surface connection check: whether defined surfaces meet along their
// borders with a smooth join (a border point of one lies on the other
// within a gap, and the two normals there make an angle within a limit).
// The grid surfaces test the points of their grid's border rows and
// columns, the patch and facet surfaces the points of their boundary
// chains. srfneighbours is the search of "ansd": from the shown surfaces it
// shows the surfaces reached through smooth joins, step by step;
// srfconnect checks that a list of surfaces is one smoothly joined set and
// gives each member the sense of its normal against the first.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"

namespace hx {

// The border of grid surface a against surface b: 0 no join, +1 a join
// whose normals agree in sense, -1 one of opposite sense. gap2 a squared
// distance, cosTol the least |cosine| of the angle between the normals.
hxint gridsrftouch(hxint a, hxint b, double gap2, double cosTol);
// The boundary chains of patch or facet surface a against b: 1 a join, else 0.
hxint chainsrftouch(hxint a, hxint b, double gap2, double cosTol);

// The neighbour search over the surface table: the sources of step a are
// the surfaces whose display word is a; a surface not shown (0) joined to
// one of them with normals of the same sense gets a + 1; after a search
// that joined any, every display word above 1 becomes 2 (to be placed in
// the pictures). The number of joins.
hxint srfneighbours(double gap2, double cosTol, hxint steps);
// The check of a list of surfaces: labels +1 for the members whose normal
// has the first member's sense, -1 the opposite sense, 0 not joined (each
// such member said with " surface  ... not connected or not tangent to
// other surfaces"); false when any is not joined.
bool srfconnect(std::span<const hxint> list, double gap2, std::vector<hxint>& labels);

// "ansd": reads the gap, the angle (degrees) and the number of steps and
// runs the neighbour search; false when the command was abandoned.
bool ansdcmd();

}  // namespace hx
