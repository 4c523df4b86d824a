// Coordinate-system conversions: Cartesian, cylindrical (rho, theta, z) and
// spherical (r, theta, phi) in the same x, y, z slots, angles in degrees;
// the active local coordinate system; node lines converted with continuous
// angles; the frame of a line and a point.
//
// Azimuths computed from Cartesian coordinates lie in (-90, 270].
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The conversion factors of this file (and of the node transformations).
inline constexpr double cs_rad2deg = 57.29577951308232;
inline constexpr double cs_deg2rad = 0.017453292519943295;

// The active local coordinate system: a local point p lies at R.p + O while
// flag is exactly 1. R is stored by rows and expected orthonormal (the way
// back is R^T.(g - O)).
struct Lcsys {
  hxint flag = 0;
  double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double o[3] = {0, 0, 0};
};
namespace input {
inline Lcsys lcsys;  // the mutable instance: input/ only
}
inline const Lcsys& lcsys = input::lcsys;
// The part's local coordinate system ("cycorsy"): its flag, and its axes and
// origin.
inline void setlcsysflag(hxint flag) { input::lcsys.flag = flag; }
inline void setlcsysframe(const double r[9], const double o[3]) {
  for (int w = 0; w < 9; ++w) input::lcsys.r[w] = r[w];
  for (int w = 0; w < 3; ++w) input::lcsys.o[w] = o[w];
}
// The local coordinate system switched off (a new part starts).
void lcsysoff();

// Radii whose magnitude does not exceed zerotol ("ztol") are taken as 0 in
// the conversions to polar angles.
struct Coordtol {
  double zerotol = 0.0;
};
namespace input {
extern Coordtol coordtol;  // the mutable instance: input/ only
}
inline const Coordtol& coordtol = input::coordtol;
void setzerotol(double tol);

// Point arrays of n points (elements 1..n, in doubles or in work-space
// words), converted in place.
void tocyl(Realout x, Realout y, hxint n);                  // x, y -> rho, theta
void tocylloc(Realout x, Realout y, Realout z, hxint n);    // global -> local -> cylindrical
void tosph(Realout x, Realout y, Realout z, hxint n);       // Cartesian -> spherical
void pol2cartn(Realout x, Realout y, hxint n);              // rho, theta -> x, y
void cyl2cartloc(Realout x, Realout y, Realout z, hxint n);   // cylindrical -> local -> global
void cyl2cartlocb(Realout x, Realout y, Realout z, hxint n);  // the same
void sph2cart(Realout x, Realout y, Realout z, hxint n);    // spherical -> Cartesian
void cyl2sph(Realout x, Realout y, Realout z, hxint n);     // cylindrical -> spherical
void sph2cyl(Realout x, Realout z, hxint n);                // spherical -> cylindrical

// Single points, in place.
void pol2cartip(double& x, double& y);
void sph2cart1(double& x, double& y, double& z);
void lcstoglobal(double& x, double& y, double& z);
void globaltolcs(double& x, double& y, double& z);

// Node lines of a part's coordinate arrays x, y, z (first index fastest,
// dimensioned idim x jdim x ...): node m = 1..n lies at (i0, j0, k0) +
// (m-1).(di, dj, dk). save receives each node's angle (three coordinates
// for sph2cartline) before the conversion; ref holds a reference angle per
// node (a reference triple for cart2sphline).
void cyl2cartline(Realout x, Realout y, Realout z, Realout save, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n);
void sph2cartline(Realout x, Realout y, Realout z, Realout save, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n);
void cart2cylline(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n);
void cart2cylchain(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim,
                   hxint i0, hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n);
void cart2sphline(Realout x, Realout y, Realout z, Realarr ref, hxint idim, hxint jdim, hxint i0,
                  hxint j0, hxint k0, hxint di, hxint dj, hxint dk, hxint n);

// The frame of the line p1-p2 and the point p: u along the line, v from the
// line towards the point, w = u x v. flag 0; 1 for a line of length 0 (u is
// the zero vector, v and w untouched); 2 for a point on the line (v is the
// zero vector, w untouched).
void linefoot(double x1, double y1, double z1, double x2, double y2, double z2, double px,
              double py, double pz, double u[3], double v[3], double w[3], hxint& flag);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void coordsysreset();

}  // namespace hx
