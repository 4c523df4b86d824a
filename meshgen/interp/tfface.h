// Face interpolation: the interior nodes of one face of a 3D part filled
// from its four boundary edges by transfinite (Coons) interpolation in
// parameter space. tfedgeparm gives the edge nodes normalised parameters
// (a spacing ratio's progression, or the arc length of the placed nodes),
// tfinnerparm blends them into the interior, tfblend places the interior
// nodes from the edge curves at those parameters. Also the Cartesian
// difference of two nodes of the part arrays.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// A face of the index space: flat direction f (0 i, 1 j, 2 k) at full index
// at; the two extended directions P and Q (in the order i, j, k) with full
// ranges p1..p2 and q1..q2; their reduced counterparts; the node step.
struct Tfface {
  int flat = 0;
  hxint at = 0, p1 = 0, p2 = 0, q1 = 0, q2 = 0;
  hxint rf = 0, rp1 = 0, rp2 = 0, rq1 = 0, rq2 = 0;
  hxint s = 1;

  int pdir() const { return flat == 0 ? 1 : 0; }
  int qdir() const { return flat == 2 ? 1 : 2; }
  // The full position of node (p, q) of the face.
  hxint pos(const Nodegrid& g, hxint p, hxint q) const {
    hxint idx[3];
    idx[flat] = at;
    idx[pdir()] = p;
    idx[qdir()] = q;
    return g.at(idx[0], idx[1], idx[2]);
  }
};

// The Cartesian vector from node a to node b of the part arrays, for the
// part's coordinate kind (2 cylindrical r, theta degrees, z; 3 spherical r,
// theta, phi degrees); a component within 5e-7 of the larger coordinate, or
// within tol, is 0.
void cartpair(const Nodegrid& g, hxint kind, hxint a, hxint b, double tol, double d[3]);

// The parameters of the face's four edge nodes into P (the P-parameter
// array over the full index space) and Q: pair A (the edges q = q1, q2 along
// P) and pair B (p = p1, p2 along Q), each from the part's spacing records
// (lists 12 and 22), the held nodes next to the corners and the stored
// ratios (Rp, Rq over the reduced index space, reduced counts nr).
void tfedgeparm(const Nodegrid& g, const Tfface& f, Realout P, Realout Q, Realarr Rp, Realarr Rq,
                const hxint nr[3]);
// The interior parameters: each interior node the crossing of the straight
// lines joining its column's and its row's parameters on opposite edges.
void tfinnerparm(const Nodegrid& g, const Tfface& f, Realout P, Realout Q);
// The interior nodes blended from the edge points at their parameters;
// their words become -10.
void tfblend(const Nodegrid& g, const Tfface& f, Realarr P, Realarr Q);

}  // namespace hx
