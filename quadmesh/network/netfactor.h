// The circuits of the finished network handed out one by one as factors,
// the parity check of every circuit before that, the finest spacing of the
// segment grid's cells on the surface, and the side record of an edge.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// A circuit as a factor: per node its position and fz, and the side
// record of the edge from the node before (entry 0: from the last node).
struct Netfactor {
  std::vector<double> x, y, z;
  std::vector<hxint> fz, edge;
  hxint size() const { return static_cast<hxint>(x.size()); }
};

// The next circuit of fragment 0 (first: the first of the run); empty when
// none is left, or when the walk was ended by its bounds (`net.walk.broken`
// then tells). The walk goes on between calls.
Netfactor getnextfactor(Qmnet& net, hxint first);
// The side record of the edge from x to y (through intermediate nodes), or
// -1.
hxint findedge(const Qmnet& net, hxint x, hxint y);
// 1 when a circuit of some fragment has an odd number of nodes, or when a
// walk was ended by its bounds.
[[nodiscard]] hxint oddcircuits(Qmnet& net);
// The smallest distance in space between the corners of the grid's cells
// inside the parameter disk (1e15 when none is).
double gridminspacing(const Qmnet& net, const Qmpsurf& s);

}  // namespace hx
