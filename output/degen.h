// Degenerate element classification: the true shape of a stored hexahedron
// whose corners coincide (tetrahedron, pyramid, wedge or hexahedron), with
// its nodes in the canonical order and a positive orientation.
//
// Canonical orders: hexahedron corners as stored, mid-sides 9-12 bottom
// edges, 13-16 vertical edges, 17-20 top edges; wedge 1-2-3, 4-5-6 (4 on 1),
// mid-sides 7-9 first triangle, 10-12 joining edges, 13-15 second triangle;
// pyramid base 1-4, apex 5, mid-sides 6-9 base, 10-13 slant edges;
// tetrahedron 1-4, mid-sides of (1,2), (2,3), (3,1), (1,4), (2,4), (3,4).
#pragma once

#include <array>

#include "core/elemgeom.h"
#include "core/types.h"
#include "partphase/sets/setscan.h"

namespace hx {

// The 24 rotations of a hexahedron: for canonical position 1..20 of the
// rotated hexahedron, the stored position it takes.
using Hexcase = std::array<int, 20>;
const std::array<Hexcase, 24>& hexrot();

// Volume test switch ("elvotest"): while on, flat pyramids, wedges and
// tetrahedra are not classified.
namespace output {
inline bool elvotest = true;  // the mutable instance: output/ only
}
inline const bool& elvotest = output::elvotest;

// Coordinates of a node number (through the output order list).
struct Nodexyz {
  virtual ~Nodexyz() = default;
  virtual void at(hxint node, double p[3]) const = 0;
};

// The coordinates of the eight nodes c; the lookups of a final kind of
// Nodexyz are made without a virtual call.
template <class Xyz>
void nodecorners(const Xyz& xyz, const hxint* c, double x[8], double y[8], double z[8]) {
  for (int k = 0; k < 8; ++k) {
    double p[3];
    xyz.at(c[k], p);
    x[k] = p[0];
    y[k] = p[1];
    z[k] = p[2];
  }
}
// The centre Jacobian of the hexahedron of the eight nodes c.
template <class Xyz>
double nodejac(const Xyz& xyz, const hxint* c) {
  double x[8], y[8], z[8];
  nodecorners(xyz, c, x, y, z);
  return hexcentrejac(x, y, z);
}
// The same, and whether the hexahedron has no volume (hexflat).
template <class Xyz>
double nodejac(const Xyz& xyz, const hxint* c, bool& flat) {
  double x[8], y[8], z[8];
  nodecorners(xyz, c, x, y, z);
  const double j = hexcentrejac(x, y, z);
  flat = hexflat(x, y, z, j);
  return j;
}

// Classifies the stored hexahedron nodes (8 nodes for order 1, 20 for
// order 2): the node count of the shape found (4/10, 5/13, 6/15, 8/20; 0
// not classified), its nodes in canonical order in out, flipped 1 when the
// orientation was reversed.
hxint brickdegen(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                 hxint& flipped);
// brickdegen for the nearest-element query: rows of the merged mesh m
// (their coordinates m's), the shape's node count and canonical order.
hxint brickshaperows(const Setmesh& m, const hxint* rows, hxint order, hxint out[20]);
// The twin for the quality measures: a hexahedron keeps the stored mid-side
// order, flat shapes are never classified, and wedges and hexahedra are
// oriented by their triangles' or faces' centroids.
hxint brickdegenq(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                  hxint& flipped);

// The corner neighbours: for corner c (1..8) its three neighbours along the
// edges with the stored mid-side position between them.
struct Hexedge {
  int corner, mid;
};
const std::array<std::array<Hexedge, 3>, 8>& hexedges();
// The 6 symmetries of a wedge and the 4 rotations of a pyramid: for
// canonical position 1..15 (1..13) the position it takes.
const std::array<std::array<int, 15>, 6>& wedsym();
const std::array<std::array<int, 13>, 4>& pyrrot();

// Shape codes of elemshape.
namespace eshape {
inline constexpr hxint hexa = 8, wedge = 7, pyramid = 6, tetra = 5, quad = 4, tri = 3, line = 2;
}  // namespace eshape

// Takes an element of the given shape down to its true shape and checks it:
// shape out, its nodes and count, and the result: 0 same shape valid, 1 same
// shape reordered, 2 same shape not valid, 3 reduced valid, 4 reduced and
// reordered, 5 reduced not valid (2 and 5 give the input back, a
// hexahedron in canonical order). flipped: brickdegen's.
void elemshape(hxint shape, const hxint* nodes, hxint count, const Nodexyz& xyz, hxint& flipped,
               hxint& shapeout, hxint out[20], hxint& countout, hxint& result);
// One reduction step each: a hexahedron (stored order) with its top face
// collapsed to an edge to a wedge, a wedge with a joining edge collapsed to a
// pyramid, a pyramid with a base edge collapsed to a tetrahedron. pos: the
// input positions used; changed 1 when the step applied. A wrong count is
// reported on the standard output.
void briwed(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
void wedpyr(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
void pyrtet(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
// A hexahedron (canonical order) or wedge with repeated corners turned so
// that its first face has distinct ones: status 0 no repeated node, 1
// reordered, 2 impossible.
void unibri(const hxint* nodes, hxint count, hxint out[20], hxint& status);
void uniwed(const hxint* nodes, hxint count, hxint out[15], hxint& status);
// The solid of a quadrilateral shell of the given thickness: measure 0 when
// it is too flat; code 1 a count other than 4, 2 a thickness <= 0 (measure
// not set).
void quadsolidcheck(const double x[4], const double y[4], const double z[4], hxint count,
                    double thickness, double& measure, hxint& code);

// A face of a stored hexahedron on the reduced shape: the face reordered in
// place (a triangle to its three distinct nodes first; comp moves with
// it), its node count, the flags of the shape's nodes that it holds and its
// face number (wedge: lines 1-4, 2-5, 3-6 -7, -8, -9; triangles 1-2-3,
// 4-5-6 1, 2; quadrilaterals 1-2-5-4, 1-4-6-3, 2-3-6-5 3, 4, 5; pyramid:
// base 1, triangles 1-5-2, 2-5-3, 3-5-4, 4-5-1 2 to 5; tetrahedron: 1-2-3,
// 1-2-4, 2-3-4, 1-3-4 1 to 4); unmatched 1 when it is none of them.
void quaddegen(const hxint wedge[6], hxint face[4], hxint comp[4], hxint& count, hxint flags[6],
               hxint& facenum, hxint& unmatched);
void pyrfacedegen(const hxint pyr[5], hxint face[4], hxint flags[5], hxint comp[4], hxint& count,
                  hxint& facenum, hxint& unmatched);
void tridegen(const hxint tet[4], hxint face[4], hxint comp[4], hxint& count, hxint flags[4],
              hxint& facenum, hxint& unmatched);

// The face of brick e (kind 2: an 8-node brick, kind 4: a 20-node brick)
// whose corners are given as merged numbers, numbered on the brick's true
// shape (its nodes taken as merged numbers): a wedge's face by quaddegen, a
// tetrahedron's by tridegen; the stored face code for the other shapes, a
// brick that does not exist or a face that matches none.
hxint facecodeonshape(hxint kind, hxint e, hxint facecode, const hxint corners[4]);

// The first node j, searching upward from m[k - 1], whose merged number
// m[j - 1] is k; 0 when none of the n nodes has it.
hxint mergedfirst(hxint k, const hxint* m, hxint n);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void degenreset();

}  // namespace hx
