// Element quality measures and mass properties.
//
// The Gauss integration of hexahedra (volumes, moments, point Jacobian
// measures), the result words read by the command language, the densities
// from total masses and the journal of block nodes.
#pragma once

#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/realarr.h"
#include "core/types.h"
#include "core/settings.h"
#include "part/parttable.h"

#include <algorithm>

namespace hx {

struct Qualstate {
  double lastmass = 0.0;  // the model volume of the last "mass" table (the expression word mass)
  hxint numberedblocks = 0;  // blocks whose node numbers are journalled (none numbered yet)
  hxint measure = 0;  // the code of the last measure taken (0: none yet), the one "elm" selects by
};
namespace merge {
inline Qualstate qualstate;  // the mutable instance: merge/ only
}
inline const Qualstate& qualstate = merge::qualstate;

// The part ranges of one record kind, part by part: visit(part, record)
// for each record of the part's range, in file order.
template <class Visit>
void byparts(Partint first, Partint last, hxint count, Visit visit) {
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p)
    for (hxint r = std::max<hxint>(partint(p, first), 1); r <= std::min(partint(p, last), count); ++r) visit(p, r);
}

// 1 after a total mass was given ("tmm"): the merge phase computes the
// densities from the masses after its next command and clears it.
namespace merge {
inline hxint tmmflag = 0;  // the mutable instance: merge/ only
}
inline const hxint& tmmflag = merge::tmmflag;
inline void settmmflag(hxint v) { merge::tmmflag = v; }

// Gauss integration over the 8-node hexahedron whose node numbers are
// nodes (coordinates x, y, z by node number), mapped trilinearly from the
// unit cube (corner 1 at (0, 0, 0), 2 along the first natural coordinate,
// 4 along the second, 5 along the third): n x n x n points, n 1 or 2 (a
// higher order integrates as 2; below 1 no point), each of weight 1 / n^3.
// values[k + 2j + 4i] receives the Jacobian determinant of point (k, j, i)
// (k along the first coordinate), or in mode 3 its relative Jacobian and in
// mode 16 its stiffness (failedpoint where that fails or is 0). balance is
// +1 for each point of non-negative determinant, -1 for each other. By
// mode: 1 res1 = the volume, negated when balance < 0 (so an inside-out
// element gives +|V| with balance -n^3); 2 res2 = the absolute volume; 4
// res1 = the volume and moments its first moments; 18 res1 and res2 the
// smallest and the largest weighted determinant; the other modes leave
// res1 and res2 as they were.
void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double values[8],
              double& res1, double& res2, double& balance, double moments[3], hxint mode);
// The same for a 20-node hexahedron (corners 1-8, then the mid-side nodes
// of the edges 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8)
// or, triquadratic, a 27-node one (entries 23-29 the centres of the faces
// 1-4-8-5, 2-3-7-6, 1-2-6-5, 3-4-8-7, bottom, top, then the body; 21 and
// 22 not read): hexgauss over its eight straight-sided sub-hexahedra, block
// s of values for sub-hexahedron s (failedpoint where no point falls). In
// mode 1 res1 sums the signed sub-volumes and balance counts sub-hexahedra
// (+1 for a non-negative one), res1 negated when balance < 0; in mode 18
// the extremes over all of them; otherwise res1 and res2 are the sums.
void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint* nodes, bool triquadratic,
                double values[64], double& res1, double& res2, double& balance, double moments[3],
                hxint mode);
// The derivatives at (xi, eta, zeta) of the unit cube of the trilinear
// interpolant of the eight corner values q.
void hexunitderiv(double xi, double eta, double zeta, const double q[8], double& dxi,
                  double& deta, double& dzeta);
// The value at the centre of an 8-node serendipity face with corners c and
// mid-sides m.
double quad8centre(double c1, double c2, double c3, double c4, double m1, double m2, double m3,
                   double m4);
// v[0..19] one coordinate of the 20 nodes of a hexahedron: fills v[20..26],
// the body centre, then the centres of the faces 1-2-3-4, 1-2-6-5, 2-3-7-6,
// 3-4-8-7, 1-4-8-5, 5-6-7-8.
void hex20centres(double v[27]);

// The lumped shares of the 20 nodes of the solid that stands for an
// 8-node shell, from the 64 cell values of hex20gauss (mode 4, order 2)
// times scale: in each octant the cells at the face centres and the body
// move onto the corner, its two edges in the shell's plane and the edge
// across the thickness (fractions 0.2612038749637414 and twice
// 0.3693980625181293), which keep all of it; slots[k - 1] the share of
// node k.
void shell8cellshares(const double values[64], double scale, double slots[20]);

// Mode 1 of hexgauss and hex20gauss in the form of the orientation checks
// (elemgeom's Hexgauss): measure = res1 (0 in the modes that do not set
// it), net = the sign balance.
void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode);
void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode);

// The Jacobian determinants of the 8-node hexahedron at its 2 x 2 x 2 Gauss
// points in the scale of the unit cube (each point stands for an eighth of
// it, so their mean is the volume): point (k, j, i), k along the first
// natural coordinate, j the second, i the third, at det[k + 2j + 4i] (the
// values of hexgauss). The signed volume is returned, never turned.
double hexpointvolumes(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double det[8]);

// The signed volume of the 8-node hexahedron and its first moments (the
// integrals of x, y and z over it) on the same points.
double hexmoments(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double m[3]);

// Where the decks of code keep the density of material m: the slot of the
// definition they read (the NASTRAN family's slot of the identifier m, found
// by its search; else slot m, where a command of the code or of a code whose
// records these decks read defined it) and the density's word there (by the
// material's type for MARC and the NASTRAN family). Slot 0 where no slot
// holds it for them, word 0 where the code keeps no density.
struct Densityslot {
  hxint slot = 0, word = 0;
};
Densityslot densityslot(const Mergedmats& mats, Outcode code, hxint m);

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
