// The shell element kernels: the areas and the Jacobian measures of
// triangles of 3 and 6 nodes and quadrilaterals of 4, 8 and 9 nodes in
// space, each shell extruded along its normals into a solid as thick as its
// mean corner-to-corner edge and measured at its mid-surface; and the
// surface tangents of the quadratic faces that the angle measures share.
//
// A shell lists its corners first, in circuit (their order fixes the normal
// by the right-hand rule), then its mid-side nodes (triangles: 4 on 1-2, 5
// on 2-3, 6 on 3-1; quadrilaterals: 5 on 1-2 to 8 on 4-1), a 9-node one its
// centre last. Quadrilaterals run over (xi, eta) in [-1, 1]^2 with corner 1
// at (-1, -1); triangles over two area coordinates, corner 1 where the first
// is 1, corner 2 where the second is 1, corner 3 at (0, 0).
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// The measures of a 3- or 4-node shell (nnodes; set to 0 for any other
// count) by mode over the rule of order order: 1 the area in res1 (negated
// when the surface folds back against its first corner), 2 the absolute area
// in res2, 6 the one-point area in res1, 18 the smallest and largest point
// area; 3 and 16 the relative Jacobian and stiffness at every point (the
// failed-point marker where one fails), any other mode det J at every point.
void eljacobian(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, hxint mode,
                Gaussout& out);
// The same for a 6-node triangle and 8- and 9-node quadrilaterals (nnodes
// 0 or less, or any other count, set to 0).
void qeljacobian(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, hxint mode,
                 Gaussout& out);

// The Jacobian determinant, relative Jacobian and stiffness at the corners
// of a face of nnodes (3 or 4) distinct corners, from the solid that stands
// for it: the four corners of a quadrilateral, the constant Jacobian of a
// triangle at its three; a measure that fails is stored as the
// failed-point marker. nnodes is set to 0 for any other count.
void shjacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, double* dets, double* rels,
                double* stiffs);

// The same at the nodes of a quadratic shell of nnodes (6, 8 or 9; set to 0
// for any other count), from the solid that its area kernel's Jacobian
// measures take, at each node's own place on the mid-surface.
void qshjacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, double* dets,
                 double* rels, double* stiffs);

// The tangents d/d(first) and d/d(second) of a quadratic face of n = 6, 8
// or 9 nodes c at the parametric point (p, q): area coordinates for the
// triangle, (xi, eta) for the quadrilaterals.
void facetangents(hxint n, const Vec3* c, double p, double q, Vec3& t1, Vec3& t2);

// The measures of the 4-node quadrilateral c as the hexahedron of corners
// c_j -/+ t n_j (n_j the unit normal at corner j from its two edges) on the
// unit cube, bottom corners first. Modes 1, 2 and 18: its volume by the
// 2 x 2 x 2 rule of hexgauss (res1 signed, res2 absolute, or in mode 18 the
// smallest and largest point share); a corner without a normal makes it the
// plate 2 t times the area of the diagonals' cross product (each point an
// eighth of it in mode 18). Other modes, as the shell kernels: at the 2 x 2
// mid-surface points of the hexahedron c_j -/+ h n_j (h half the mean
// corner-to-corner edge), the relative Jacobian (3), the stiffness (16) or
// det J in the scale of the unit cube, in values with count and balance.
void quadthickmeas(double t, const Vec3 c[4], hxint mode, Gaussout& out);
// The same for the 8-node quadrilateral c, cut into four 4-node ones about
// its serendipity centre (corner 1's first): the smallest and largest of
// theirs in mode 18, their sums otherwise; point values 4k..4k+3 those of
// quadrilateral k, the 16 starting as the failed-point marker.
void quad8thickmeas(double t, const Vec3 c[8], hxint mode, Gaussout& out);
// One coordinate of the 27-node hexahedron layered on a 9-node shell of
// values v and offsets off (node order of the shell): bottom (v - off) and
// top (v + off) corners, bottom and top mid-sides, v of the corners, v of
// nodes 8, 6, 5, 7 (the faces xi = -1, xi = 1, eta = -1, eta = 1), the
// bottom, top and v of node 9.
void layerpoints(const double v[9], const double off[9], double s[27]);
// The unit normals at the nine nodes p of a 9-node quadrilateral, each the
// unit surface vector at the node's own position (a zero one stays zero).
void quad9ptnormals(const Vec3 p[9], Vec3 nrm[9]);

}  // namespace hx
