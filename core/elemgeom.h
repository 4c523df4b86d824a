// Geometry of single mesh entities: unit normals of quadrilateral faces
// (as a whole, at the corners of 4-node faces, at the nodes of 8-node
// faces), the area of a triangle, the volume of a tetrahedron, volume
// centroids of pyramids, wedges and hexahedra (the distance from a point to
// the faces of a hexahedron is geometry/projection/quadclosest, beside the closest-point
// numerics it needs).
//
// Node-list forms take the node coordinate arrays x, y, z (indexed by node
// number) with the entity's node numbers; corner-array forms take short
// arrays of just the corners. Corner orders: a 4-node face 1-2-3-4 around
// it; an 8-node face around it with the corners at 1, 3, 5, 7; a hexahedron
// 1-4 below 5-8 (k + 4 above k); a wedge 1-2-3 below 4-5-6; a pyramid base
// 1-2-3-4 and apex 5. A normal that cannot be formed is the zero vector.
#pragma once

#include <cstdint>

#include "core/hookcheck.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The signed volumes of 8- and 20-node hexahedra by Gauss integration
// (hexgauss and hex20gauss of the mesh-quality subsystem, which registers
// them at start-up): n x n x n points; in mode 1 measure is the signed
// volume and net the count of points with a non-negative Jacobian less the
// others. The orientation checks of the scratch files and the face lists
// call them.
using Hexgauss = void (*)(hxint n, Realarr x, Realarr y, Realarr z, const hxint* nodes,
                          double& measure, hxint& net, hxint mode);
struct Hexmeasures {
  Hexgauss hex8 = nullptr;
  Hexgauss hex20 = nullptr;
};
extern const Hexmeasures& hexmeasures;
void sethexmeasures(const Hexmeasures& m);
void hexmeasuresmissing(Hooknames& missing);

// Unit normal of the face as a whole: the normalised sum of the corner normals.
void quadnormal(const double x[4], const double y[4], const double z[4], double& nx, double& ny,
                double& nz);
// Unit normals at the four corners: (next - p) x (previous - p).
void facecornorm(Realarr x, Realarr y, Realarr z, const hxint nodes[4], double nrm[4][3]);
// The same for nodes given as r, theta (degrees), z.
void cylcornorm(Realarr r, Realarr theta, Realarr z, const hxint nodes[4], double nrm[4][3]);
// Unit normals at the eight nodes of the serendipity face.
void face8cornorm(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double nrm[8][3]);

double triarea(const double x[3], const double y[3], const double z[3]);
// Never negative.
double tetvol(const double x[4], const double y[4], const double z[4]);
void centroid4(const double x[4], const double y[4], const double z[4], double& cx, double& cy,
               double& cz);
// Volume centroids from a cut into tetrahedra; the mean of the nodes when
// the volume is not positive.
void pyrcentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[5], double& cx, double& cy,
                 double& cz);
void wedgecentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[6], double& cx, double& cy,
                   double& cz);
void brickcentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& cx, double& cy,
                   double& cz);

}  // namespace hx

namespace hx {

// The stored mid-side position (9..20) of the hexahedron edge between
// corners a and b (1..8), 0 when a and b share no edge. Stored order:
// 9-12 the edges 1-2, 2-3, 3-4, 4-1, 13-16 the edges 5-6, 6-7, 7-8, 8-5,
// 17-20 the edges 1-5, 2-6, 3-7, 4-8.
int hexedgemid(int a, int b);

// The Jacobian determinant at the centre of the trilinear hexahedron with
// corners 1-4 around the bottom and 5-8 above them: positive for a
// right-handed brick.
double hexcentrejac(const double x[8], const double y[8], const double z[8]);

// Whether the hexahedron has a corner at which it is not of the hand its
// centre Jacobian gives (sign: that Jacobian's, 1 for a right-handed
// brick): the triple product of the three edges that meet at the corner
// (in the right-handed order of that corner), times sign, is no more than
// a ten-millionth of the product of their lengths. Such a brick is folded
// (tangled, or flat at a corner): turning it over mends nothing.
bool hexcornerfold(const double x[8], const double y[8], const double z[8], double sign = 1.0);

// The smallest and the largest cell diagonal of a face of a structured
// block of ni x nj x nk points (x, y, z with i fastest): the face of
// constant i when i1 = i2, else of constant j when j1 = j2, else of
// constant k when k1 = k2 (at that index), measured whole over both
// diagonals of every cell. Each result is the root of its square where
// that is positive, else 0; no equal index pair, or no cell: dmin is the
// root of 3.16e18 and dmax 0. The surface constructors measure their grids
// so, with nk = 1.
void blkseglen(hxint ni, hxint nj, hxint nk, Realarr x, Realarr y, Realarr z, hxint i1, hxint j1,
               hxint k1, hxint i2, hxint j2, hxint k2, double& dmin, double& dmax);
// The same for a structured patch of ni x nj points whose cells flagged in
// mask (one char a cell, (i, j) at (i - 1) + (ni - 1)(j - 1), non-zero
// left out; null: none) are not measured.
void patchdiag(hxint ni, hxint nj, Realarr x, Realarr y, Realarr z, const char* mask, double& dmin,
               double& dmax);

// Whether the hexahedron whose centre Jacobian (hexcentrejac) is j has no
// volume: j is zero to the rounding of its corners' coordinates, as it is
// where they all lie in one plane.
bool hexflat(const double x[8], const double y[8], const double z[8], double j);

// The orientation of a hexahedron as the deck writers judge it, kept for
// each 8-node brick where its coordinates are at hand: orientknown, with
// orientturned when its centre Jacobian is negative and orientswapturned
// when that of the brick with its two layers exchanged is (each the sign
// that hexcentrejac gives), and orientfolded as well when it is folded at
// a corner (hexcornerfold); orientknown and orientflat alone for a brick
// of no volume (hexflat), which has no orientation.
inline constexpr std::uint8_t orientknown = 1, orientturned = 2, orientswapturned = 4, orientflat = 8,
                              orientfolded = 16;
std::uint8_t hexorient(const double x[8], const double y[8], const double z[8]);
// The orientations of n bricks at once, the same bits as hexorient gives
// each: corner k of brick c (from 1) at x[k](c), y[k](c), z[k](c), its
// orientation into out[c - 1]. From 16 bricks on they are measured 16 at a
// time in vector lanes (the cells of a row: each corner's array holds the
// bricks' values one after another).
void hexorients(const Realarr x[8], const Realarr y[8], const Realarr z[8], hxint n,
                std::uint8_t* out);

// Whether a map of the cube whose Jacobian columns each lie within r of
// those of a parallelepiped (in length, or in the sum of the components'
// sizes, which bounds it; a, b, d the sizes of the parallelepiped's
// columns taken alike, j0 their determinant) is of the hand sign and
// folded nowhere, as hexcornerfold judges a fold: its determinant differs
// from j0 by at most (a + r)(b + r)(d + r) - abd = M - abd and its columns'
// lengths multiply to at most M, so that j0 past that by twice a
// ten-millionth of M, with a margin far above the rounding of either,
// leaves no point folded. r holds the rounding of the columns' differences
// already. The vector lanes of hexorients and the quadratic bricks'
// measure pass so over the bricks near a parallelepiped.
[[gnu::always_inline]] inline bool clearoffold(double sign, double j0, double a, double b, double d, double r) {
  const double m = (a + r) * (b + r) * (d + r);
  return sign * j0 - (m - a * b * d) * (1.0 + 1e-12) - 1e-12 * m > 2e-7 * m;
}

}  // namespace hx
