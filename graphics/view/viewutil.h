// Small operations around the view: a window-axis vector back into model
// axes, products of 3 by 3 matrices (stored column after column), projected
// points into the units of a raster and back, and the slicing plane as a
// linear function of raster coordinates for the shaded pictures.
#pragma once

#include "core/types.h"

namespace hx {

// o_i = (sum over j of Cf(i,j) s_j) / d_i, Cf the cofactor matrix of A (A
// itself for an orthonormal A).
void adjtransform(const double a[9], const double d[3], const double s[3], double o[3]);
// P = B A^T and P = B A; P shares no storage with A or B.
void mat3mulat(const double a[9], const double b[9], double p[9]);
void mat3mul(const double a[9], const double b[9], double p[9]);

// n projected points to raster units in place: ((X - x0) fx, (Y - y0) fy,
// (D - d0) fd), a point with an offset beyond 3.16e18 (unset or far) taking
// the depth offset 1; sets the shaded raster's size factor |fx Z / fd|
// (times 0.5 / tan(angle / 2) in perspective) even for n below 1.
void picnormpts(double* y, double* x, double* d, double x0, double y0, double d0, double fx,
                double fy, double fd, hxint n);
// The same mapping alone, the size factor left as it stands (for the
// pictures' many small point lists once the factor is set).
void picmappts(double* y, double* x, double* d, double x0, double y0, double d0, double fx, double fy, double fd,
               hxint n);
// Triples (x, y, z) to ((x - x0) sx, (y - y0) sy, (z - z0) sz) in place; the
// same for the first n points of a 1500-word buffer (x in words 1-500, y in
// 501-1000, z in 1001-1500); and one point back.
void scalepts3(double* t, double x0, double y0, double z0, double sx, double sy, double sz,
               hxint n);
void scalepts500(double* buf, double x0, double y0, double z0, double sx, double sy, double sz,
                 hxint n);
void unscalept3(double& x, double& y, double& z, double x0, double y0, double z0, double sx,
                double sy, double sz);

// The slicing plane as r0 + h1 x + h2 y + h3 w = 0 in window coordinates x,
// y and projected depth w; mode 1 and 2 store its raster form g1, g2, g3, g0
// (mode 1 over the raster sizes N1, N2, mode 2 over the raster extent), any
// other mode nothing. Returns r0.
double viewlinfn(hxint mode);

}  // namespace hx
