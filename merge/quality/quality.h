// Element quality measures and mass properties.
//
// First form: only what the scratch-record files need, the signed volume of
// 8- and 20-node hexahedra by Gauss integration, and the result words read
// by the command language. The mesh-quality subsystem replaces it.
#pragma once

#include "core/outcode.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

struct Qualstate {
  double lastmass = 0.0;  // the model volume of the last "mass" table (the expression word mass)
  hxint numberedblocks = 0;  // blocks whose node numbers are journalled (none numbered yet)
};
namespace merge {
inline Qualstate qualstate;  // the mutable instance: merge/ only
}
inline const Qualstate& qualstate = merge::qualstate;

// 1 after a total mass was given ("tmm"): the merge phase computes the
// densities from the masses after its next command and clears it.
namespace merge {
inline hxint tmmflag = 0;  // the mutable instance: merge/ only
}
inline const hxint& tmmflag = merge::tmmflag;
inline void settmmflag(hxint v) { merge::tmmflag = v; }

// Integrates over n x n x n Gauss points (n = 1, 2 or 3) of the 8-node
// hexahedron whose node numbers are nodes (coordinates x, y, z by node
// number). Mode 1 (signed volume): measure = sum of weight x Jacobian, net =
// (points with Jacobian >= 0) - (points with Jacobian < 0), and measure is
// negated when net < 0. Other modes and n give measure 0 and net 0.
void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode);
// The same for the 20-node hexahedron: corners 1-8 (face 1-4, then 5-8),
// mid-side nodes of the edges 1-2, 2-3, 3-4, 4-1 (9-12), 5-6, 6-7, 7-8, 8-5
// (13-16) and 1-5, 2-6, 3-7, 4-8 (17-20).
void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode);

// The Jacobian determinants of the 8-node hexahedron at its 2 x 2 x 2 Gauss
// points in the scale of the unit cube (each point stands for an eighth of
// it, so their mean is the volume): point (k, j, i), k along the first
// natural coordinate, j the second, i the third, at det[k + 2j + 4i]. The
// signed volume is returned, never turned.
double hexpointvolumes(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double det[8]);

// The signed volume of the 8-node hexahedron and its first moments (the
// integrals of x, y and z over it) on the same points.
double hexmoments(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double m[3]);

// The density word of the material record for an output code; 0 when the
// code keeps no density (or, for MARC, the material type none).
hxint matdensword(Outcode code, hxint mat);

// The densities from the total masses asked per material (work array
// mattotmass, 4 reals a request: material, total mass, volume so far,
// pending 1.0 or done 0.0): mode 1 starts every request afresh, mode 2 the
// pending ones; each pending request's material gets total mass / volume.
// First form: the volumes are those of the 8-node bricks; 4-node shells and
// 2-node beams, whose volumes need the shell and beam section rules, add
// nothing yet.
void massbymat(hxint mode);

// The node numbers of every numbered block, as comment lines of the journal
// (merged numbers from the fourth column of the merged node table).
void blknodesave();
// "size": the box of all parts' boxes printed ("     " min " < x < " max,
// then y and z) and noted in the journal as "c problem size"; with no part
// the empty box (3.16e18 to -3.16e18).
void mrgbbox();

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void qualityreset();

}  // namespace hx
