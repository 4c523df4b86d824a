// Element quality kernels of the solids: Gauss volumes (tetrahedra and
// wedges renumbered so that their most nearly right-angled corner takes the
// reference's right angle), the Jacobian at each point and at the nodes
// with its relative Jacobian and stiffness, the centre Jacobian and the
// edges of linear solids and faces; the same volumes and Jacobians of the
// quadratic solids of 10, 13 (in the 20-node layout), 15, 20 and 27 nodes;
// the distinct corners of a face. A brick whose corners coincide is
// measured in its true shape (elcompact.h). The shell kernels (shellkernels.h) and the
// angle measures (anglemeasures.h) complete the set that qualkernelset
// hands to the part phase.
//
// Coordinates x, y, z are indexed from 1 by the entries of the node lists,
// which follow the measure layouts (partphase/pictures/qualhooks.h).
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "merge/quality/anglemeasures.h"
#include "merge/quality/elcompact.h"
#include "merge/quality/shellkernels.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

// The relative Jacobian and the Jacobian stiffness of a 3 x 3 Jacobian
// matrix (by rows): |det J| over the cube of the middle singular value, and
// the largest over the smallest singular value, each negated when det J is
// negative; -3.16e18 when the solvers fail or the smallest singular value is
// at most 1e-6 of the largest; NaN for a J that is not finite.
double reljac(const double J[9]);
double jacstiff(const double J[9]);

// The Jacobian determinant at the parametric centre of the solid of n nodes
// in its measure layout, the list taken as it stands: n 4 (constant), 5 and
// 8 (the trilinear map, apex in positions 5-8), 6 (zeta 0, r = s = 1/3), 10
// (its centroid), 13 and 20 (the 20-node map), 15, 27; 0 for any other n.
double elcentredet(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n);
void elnodelayout(hxint* list, hxint n);
// The Jacobian determinant at the parametric centre of the brick of the
// eight corners x8, y8, z8 (from 0) in its true shape (a pyramid as the
// hexahedron of its eight corners), zero within 1e-5 of the largest of its
// six products: the shape's positions (from 1) into list, their count into
// count.
double elcentrejac(const double x8[8], const double y8[8], const double z8[8], hxint list[8],
                   hxint& count);
// The same for a quadratic brick of n positions of x, y, z (from 1; 20, or
// 27 on a triquadratic mesh) taken in the part phase, a 13-node result as
// the 20-node brick it came from, a triquadratic one in its 27-node form.
double qelcentrejac(Xyz x, Xyz y, Xyz z, hxint n, hxint list[27], hxint& count);
// The merge-phase form: the record nodes' merged numbers.
double qelcentrejac(const Nodexyz& xyz, const hxint merged[20], Xyz x, Xyz y, Xyz z, hxint n,
                    hxint list[27], hxint& count);

void elgauss(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
             Gaussout& out);
// The Jacobian determinant, relative Jacobian and stiffness at the nodes of
// a linear solid of kind 8 (its corners), 5 (base corners, then the apex),
// 6 (its nodes as the corner selection renumbers them) or 4 (the constant
// Jacobian four times); a measure that fails is stored as 0.
void eljacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, double* dets, double* rels,
                double* stiffs, hxint kind);
// The same at the nodes of a quadratic solid: kinds 27 and 20 at their node
// positions, 15 at those of its renumbered nodes, 13 (in the 20-node
// layout) at its base corners, apex, base and slant mid-nodes, 10 at the
// reference positions of its renumbered nodes 3, 2, 4, 1, 6, 9, 10, 7, 5, 8.
void qeljacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, double* dets, double* rels,
                 double* stiffs, hxint kind);
// Which node each slot of the nodal kernels' results belongs to: for slot
// i (from 0) the position (from 1) in list of the element's node, the
// renumbering of the wedges and tetrahedra undone, the 13 values of the
// pyramid given to its 20-node layout's positions 1-5, 9-12 and 17-20.
// Answers the number of slots (0 for a kind without nodal values).
hxint elnodalslots(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint slots[27]);
void qelgauss(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, hxint mode,
              Gaussout& out);
// Whether the 20- or 27-node hexahedron (kind) of nodes c, in the measure
// layout, is folded where an analysis takes its Jacobian: at a node or at
// a Gauss point of the rules of two and three points a direction, its
// determinant times sign (the hand it is written in) is no more than a
// ten-millionth of the product of its columns' lengths (as a corner of an
// 8-node brick, hexcornerfold), or not a number. A brick whose nodes lie
// near an affine image of the cube is passed at once (clearoffold).
bool qhexfolded(hxint kind, const Vec3* c, double sign);
double elminedge(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code);
double qminedge(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code);
double eledgeratio(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code);
double qedgeratio(Xyz x, Xyz y, Xyz z, const hxint* list, hxint code);
// The shortest of the six distances between the four nodes of list.
double tetminedge(Xyz x, Xyz y, Xyz z, const hxint* list);
// The longest side of the quadrilateral of the four list entries over its
// shortest side that has a length against it (0 when every side is nil).
double quadedgeratio(Xyz x, Xyz y, Xyz z, const hxint* list);
hxint facedistinct(hxint order, Xyz x, Xyz y, Xyz z, hxint n, hxint* out);

// All of them, as the part phase takes them.
Qualkernels qualkernelset();

}  // namespace hx
