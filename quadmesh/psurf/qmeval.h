// The closest point of a polygon surface to a point in space (qmevalsrf),
// through its 3D bucket grid, and the same search in its disk parameters
// through the 2D grid (qmevaluv): the nearest nodes found by growing
// shells, the elements at them projected, neighbours added where a foot
// lies on an element's rim, the nearest foot winning (the first on ties);
// once a foot lies within a hundredth of a grid cell of the point, an
// element whose corners' box lies farther than the nearest foot so far (or
// than the foot on the nearest node's element, projected first) is passed
// over unprojected.
// Both keep their search lists in one scratch store: calls must not nest.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// A foot on a polygon surface: the point, the element's unit normal there,
// the element (-1: none) and its local parameters (a quadrilateral's s, t
// and 0.5; a triangle's weights of corners 2, 0, 1). Status 0 over the
// surface, -1 beyond a boundary edge or boundary node, 1 on the boundary
// (moved onto it within the snap distance).
struct Qmfoot {
  Vec3 p{}, n{};
  hxint elem = -1;
  double w[3] = {0.0, 0.0, 0.0};
  hxint status = -1;
};

// The closest point of s to p (s with its 3D grid); snaptol > 0 moves a
// foot whose point lies within snaptol of a boundary node or edge of the
// element (measured in the element's plane) onto it. A surface without an
// element gives elem -1 and status -1, p unchanged.
Qmfoot qmevalsrf(const Qmpsurf& s, Vec3 p, double snaptol);

// The closest point of s to p and its unit normal when s lies wholly in
// one plane z = c of its box and p's own foot in that plane lies inside an
// element, clear of its sides, where no snap within snaptol onto the
// boundary can move it: the foot itself, where the search's is that of
// the element's Newton steps, the same point to their tolerance. False
// otherwise, foot and normal unset.
bool qmplanefoot(const Qmpsurf& s, Vec3 p, double snaptol, Vec3& foot, Vec3& normal);

// The foot of p on element e alone (elem -1 for an element too degenerate
// to project onto), and the status step of qmevalsrf on a foot: the
// search's two parts, which a brute-force search over all elements can use.
Qmfoot qmelemfoot(const Qmpsurf& s, hxint e, Vec3 p);
void qmfootstatus(const Qmpsurf& s, Qmfoot& f, Vec3 p, double snaptol);

// The nearest point of the disk parameters' domain to (u, v), through the
// 2D grid (reach the first search step); status 1 on a boundary edge or
// boundary node (within 0.01 in local parameters), else 0; -1 (elem -1,
// (u, v) as given) when no element is found.
struct Qmuvfoot {
  double u = 0.0, v = 0.0;
  hxint elem = -1;
  double w[3] = {0.0, 0.0, 0.0};
  hxint status = -1;
};
Qmuvfoot qmevaluv(const Qmpsurf& s, double u, double v, double reach);

// The value of a node field f at local parameters w of element e.
double qminterp(const Qmpsurf& s, hxint e, const double w[3], const std::vector<double>& f);

}  // namespace hx
