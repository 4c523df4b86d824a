// The true shape of a stored brick whose corners coincide: tetrahedron,
// pyramid, wedge or hexahedron, with its nodes in the canonical order and a
// positive orientation. The one reduction that the deck writers and the
// mesh-quality measures of both phases share.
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

namespace hx {

// The 24 rotations of a hexahedron: for canonical position 1..20 of the
// rotated hexahedron, the stored position it takes.
using Hexcase = std::array<int, 20>;
const std::array<Hexcase, 24>& hexrot();

// The corner neighbours: for corner c (1..8) its three neighbours along the
// edges with the stored mid-side position between them.
struct Hexedge {
  int corner, mid;
};
const std::array<std::array<Hexedge, 3>, 8>& hexedges();

// Coordinates of a node identity (a merged number, a deck node, a group of
// coinciding positions: whatever the caller's list holds).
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

// The triple product (d - b) . ((c - b) x (a - b)) of four points, and
// the largest magnitude of its three terms (the scale of its flatness test).
double tettriple(const double a[3], const double b[3], const double c[3], const double d[3],
                 double& biggest);

// Classifies the stored hexahedron nodes (8 nodes for order 1, 20 for
// order 2), two nodes being one where their identities are equal: the node
// count of the shape found (4/10, 5/13, 6/15, 8/20; 0 not classified), its
// nodes in canonical order in out, flipped 1 when the orientation was
// reversed. While the element volume test ("elvotest") is on, flat
// pyramids, wedges and tetrahedra are not classified.
hxint brickdegen(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                 hxint& flipped);
// brickdegen with its element volume test applied whatever "elvotest"
// says (the NE/NASTRAN deck's solids).
hxint brickdegenvol(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                    hxint& flipped);
// The twin for the quality measures: a hexahedron keeps the stored mid-side
// order, flat pyramids and tetrahedra are never classified (nor a wedge of
// orientation 0), and wedges and hexahedra are oriented by their
// triangles' or faces' centroids.
hxint brickdegenq(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                  hxint& flipped);

}  // namespace hx
