// Vector, line and angle kernels: cross products, unit normals and frames,
// the safe arc tangent, angles at a vertex, polyline lengths and arc-length
// parameters, closest approach of lines and segments, rotation about an
// axis, and a few plane constructions (circle through three points, the
// meeting points of two circles, the Fermat point).
//
// Points and vectors are three reals, as scalars or as 3-word arrays; angles
// are radians unless a name says degrees. Degenerate geometry never divides
// by zero: each kernel gives its stated fallback. A returned status is 0 for
// success and 1 for a degenerate case (the outputs then left unchanged
// unless stated).
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// c = a x b.
void crossprod(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
               double by, double bz);
void crossprod2(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
                double by, double bz);
void crossprod3(double& cx, double& cy, double& cz, double ax, double ay, double az, double bx,
                double by, double bz);
void crossvec(const double a[3], const double b[3], double c[3]);
// c = (a x b)/|a x b|; a zero cross product is stored as it is.
void unitcross(const double a[3], const double b[3], double c[3]);
// Orthonormal frame by columns e1, d x e1, d with d the unit direction;
// the identity for d = 0.
void dirframe(double dx, double dy, double dz, double f[9]);
// Two vectors perpendicular to d (a not normalised, b = d/|d| x a).
void perpaxes(double dx, double dy, double dz, double& ax, double& ay, double& az, double& bx,
              double& by, double& bz);
void perpaxes2pt(double x1, double y1, double z1, double x2, double y2, double z2, double& ax,
                 double& ay, double& az, double& bx, double& by, double& bz);
// Moves the point by dist along d/|d|.
void stepalong(double& x, double& y, double& z, double dx, double dy, double dz, double dist);
// Rotates p about the axis through p0 along d by the angle (right-handed).
void rotaxis(double x0, double y0, double z0, double dx, double dy, double dz, double angle,
             double& px, double& py, double& pz);

// atan2 in (-pi, pi]: 0 for (0, 0), +-pi/2 when |x| <= 3.16e-18 |y|.
double safeatan2(double y, double x);
double safeatan2b(double y, double x);
// Angle at p0 between p1 - p0 and p2 - p0, 0..pi; 0 for a leg of zero length.
double vtxangle(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                double y2, double z2);
double vtxangleb(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                 double y2, double z2);
// The same in degrees; a leg of zero length gives 0 and flag 1.
void vtxangledeg(double x1, double y1, double z1, double x0, double y0, double z0, double x2,
                 double y2, double z2, double& angle, hxint& flag);
// Signed angle from leg 1 to leg 2 in a plane, -pi..pi (negative when leg 2
// lies counter-clockwise from leg 1).
double vtxangle2d(double x1, double y1, double x0, double y0, double x2, double y2);

// Lengths of polylines given as interleaved points (x1, y1, x2, ...).
double polylen2(const double* pts, hxint n);
double polylen2b(const double* pts, hxint n);
double polylen3(const double* pts, hxint n);
// Normalised arc-length parameters t(1) = 0 ... t(n) = 1 of n 3-D points
// (uniform when they have no length; a coordinate difference within 2e-6
// of the sum of the two magnitudes counts as none); answers the length.
double arcparams(const double* pts, double* t, hxint n);
// Length of the node line of a part from (i1, j1, k1) to (i2, j2, k2) in
// steps of step, over coordinate arrays dimensioned (idim, jdim, kdim).
void idxlinelen(Realarr x, Realarr y, Realarr z, hxint idim, hxint jdim, hxint kdim, hxint i1,
                hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint step, double& len);

// Parameters of the closest points p1 + t1 d1 and p2 + t2 d2 of two lines;
// parallel lines give t1 = t2 = 100 and status 1.
[[nodiscard]] hxint lineline(double x1, double y1, double z1, double dx1, double dy1, double dz1,
                             double x2, double y2, double z2, double dx2, double dy2, double dz2,
                             double& t1, double& t2);
// Midpoint of the common perpendicular of the lines A1B1 and A2B2.
[[nodiscard]] hxint linelinemid(double ax1, double ay1, double az1, double bx1, double by1,
                                double bz1, double ax2, double ay2, double az2, double bx2,
                                double by2, double bz2, double& mx, double& my, double& mz);
// Shortest distance between the segments A1B1 and A2B2.
double segdist(double ax1, double ay1, double az1, double bx1, double by1, double bz1, double ax2,
               double ay2, double az2, double bx2, double by2, double bz2);
// True when some part of the segment from point 2 to point 1 lies within
// the radius of the axis through p0 along d.
bool segincyl(double x0, double y0, double z0, double dx, double dy, double dz, double radius,
              double x1, double y1, double z1, double x2, double y2, double z2);
// Circle through three points of a plane; 1 when they are collinear.
[[nodiscard]] hxint circum2d(double& r, double& xc, double& yc, double x1, double y1, double x2,
                             double y2, double x3, double y3);
// The two points where the circles cut from two spheres by the plane
// through q with unit normal n meet; 1 when their centres coincide.
[[nodiscard]] hxint circlecross3d(double x1, double y1, double z1, double r1, double x2, double y2,
                                  double z2, double r2, double qx, double qy, double qz, double nx,
                                  double ny, double nz, double& ax, double& ay, double& az,
                                  double& bx, double& by, double& bz);
// Signed area of the quadrilateral 1-2-3-4 (positive counter-clockwise).
double quadarea2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
// The point inside the triangle from which every side is seen at 120
// degrees (mode 1: of the triangle of the side midpoints), or the corner
// whose angle is 120 degrees or more; 1 when the triangle is degenerate
// (a side or the height at most 1e-5 of the longest side).
[[nodiscard]] hxint fermatpt(double x1, double y1, double z1, double x2, double y2, double z2,
                             double x3, double y3, double z3, hxint mode, double& fx, double& fy,
                             double& fz);

}  // namespace hx
