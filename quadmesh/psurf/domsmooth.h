// The domain smoothing that gives a polygon surface's interior nodes their
// disk parameters: a corner graph (one point per element corner and two
// fixed control points per boundary chord) relaxed by star means, a corner
// whose star would tangle handed to the untangling instead, each interior
// node then the mean of its corner points.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The corner graph of a surface: the values of its slots (the 2 nbnd
// boundary control points, then one slot per element corner, triangles
// first) and the five slots of every corner's star (its own, the previous
// corner's, the points across the previous and its own edge, the next
// corner's).
struct Cornergraph {
  hxint nbnd = 0, ntri = 0, ncorner = 0;
  std::vector<double> U, V;
  std::vector<hxint> star;  // 5 a corner
  hxint slot(hxint corner) const { return 2 * nbnd + corner; }
  // The element and local corner of a corner index.
  void corner(hxint c, hxint& e, hxint& k) const {
    if (c < 3 * ntri) {
      e = c / 3, k = c % 3;
    } else {
      e = ntri + (c - 3 * ntri) / 4, k = (c - 3 * ntri) % 4;
    }
  }
};

// The slot of the corner of element e at node n (its first corner there).
hxint cornerslot(const Qmpsurf& p, hxint e, hxint n);

// u and v of the interior nodes of p from its boundary's (p.u, p.v of
// nodes 0 .. nbnd - 1 set). False, its cause recorded (qmfault),
// when a star reaches outside the slots: a boundary edge whose ends are no
// boundary nodes, as a second loop or elements of opposite sense give; or
// when the map stays folded (smoothdomain).
[[nodiscard]] bool domsmooth(Qmpsurf& p);

// The corner graph of p: the boundary control points from its boundary's
// disk parameters, the corner slots zero, every corner's star; false (its
// cause recorded) when a star reaches outside the graph.
[[nodiscard]] bool cornergraph(const Qmpsurf& p, Cornergraph& g);

// The relaxation of the corner slots of g (tol the move below which the
// second phase ends early); sweeps, when given, the sweeps of each phase.
// One sweep of the second phase that finds more tangled corners than twice
// the first phase's sweeps and an eighth of all corners ends it: the map,
// settled at the star means' fixed point (solved at once), is the result
// when no element turns over in it; else false, after its message, a map
// folded across its area.
[[nodiscard]] bool smoothdomain(const Qmpsurf& p, Cornergraph& g, double tol, hxint* sweeps = nullptr);

}  // namespace hx
