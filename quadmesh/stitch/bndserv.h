// The boundary services of the quad mesher's stitching stage that the cut,
// the trimming and the converters call: the fold of a quadrilateral, the
// nearest point of a surface's boundary loop with its element and local
// parameters, a point kept off an edge's ends, and two trial points either
// side of a boundary or an interior edge point.
#pragma once

#include <optional>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// N.M of the unit normals N = (P2 - P1) x (P4 - P1) and M = (P4 - P3) x
// (P2 - P3) of the two halves of a quadrilateral cut along P2-P4: 1 flat
// and convex, less the more it folds, 0 when a half is degenerate.
double quadfold(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);

// The nearest point of the boundary loop: its edge na -> nb (nb the next
// boundary node), the element holding that edge (-1 for none) and the
// point's local parameters there.
struct Bndpoint {
  Vec3 p{};
  hxint elem = -1, na = -1, nb = -1;
  double w[3] = {0.0, 0.0, 0.0};
  double t = 0.0;  // along the edge from na
};
// None without a boundary edge of positive length; the first edge at the
// smallest distance wins.
std::optional<Bndpoint> bndclosest(const Qmpsurf& s, Vec3 p);

// The parameter along the planar line (x1, y1) -> (x2, y2) of the foot of
// the perpendicular from (px, py), not clamped; 100 for a line of no
// length. No stage calls it.
double qmlineparm(double x1, double y1, double x2, double y2, double px, double py);

// p kept tol from the ends of the edge a-b: the edge's midpoint when it is
// not longer than 2 tol, else moved to tol from the end it is nearer than
// tol to (a first).
void edgeslide(Vec3& p, Vec3 a, Vec3 b, double tol);

// The two points of the boundary loop at arc length d either way from the
// boundary point nearest p (backwards first); both p when d <= 0.
void bndtrialpts(const Qmpsurf& s, Vec3 p, double d, Vec3& a, Vec3& b);

// The two points just inside the elements on either side of the edge of
// p's element nearest its foot (the second the first again when no element
// lies across), pushed in by the fraction frac.
void edgetrialpts(const Qmpsurf& s, Vec3 p, double tol, double frac, Vec3& a, Vec3& b);

}  // namespace hx
