// The parameter-data (P) lines of the IGES entities "wiges" writes: 114
// parametric spline surface, 112 parametric spline curve, 110 line, 120
// surface of revolution and 124 transformation matrix, with the real text
// they share. Each writer takes the unit of the file the P lines go to, the
// entity's directory pointer and the running P sequence number, which it
// advances by one a line; a failed write ends the run (ioerrwrite).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// The columns a P line's parameter text may fill: 65-72 hold the pointer.
inline constexpr hxint igesptextcols = 64;

// The text of x right-justified in 20 characters: "0.0" for zero of either
// sign, fixed point with 15 down to 10 decimals by magnitude from 1e-9 to
// 1e8 (trailing zeros dropped below 1e6, one kept after the point), the
// D exponent form with 13 decimals outside that range (a three-digit
// exponent with its D: 21 characters when negative).
std::string igesfmtreal(double x);
// The characters from the first non-blank of the first w of field to
// position w; 0 when they are all blank.
hxint igestextlen(std::string_view field, hxint w);

// Entity 114: nu, nv breakpoints tu, tv; coef 48 reals a patch for the
// (nu - 1)(nv - 1) patches, u index fastest. Behind every row of patches a
// zero patch, and a last row of zero patches: the (M + 1)(N + 1) groups a
// reader takes.
void igeswspsrf(hxint unit, hxint deptr, hxint& pseq, const double* coef, hxint nu, hxint nv,
                const double* tu, const double* tv, hxint ctype, hxint ptype);
// Entity 112 of the cubic spline through n >= 2 points pts (x, y, z
// triples) at increasing parameters t with second derivatives d2 (triples).
void igeswspcrv(hxint unit, hxint deptr, hxint& pseq, const double* pts, const double* d2, hxint n,
                const double* t, hxint ctype, hxint ndim);
// Entity 110 from (x1, y1, z1) to (x2, y2, z2).
void igeswline(hxint unit, hxint deptr, hxint& pseq, double x1, double y1, double z1, double x2,
               double y2, double z2);
// Entity 120 of the curve at DE curvede about the line at DE axisde, from
// angle sa to ta (radians).
void igeswrevsrf(hxint unit, hxint deptr, hxint& pseq, hxint axisde, hxint curvede, double sa,
                 double ta);
// Entity 124 carrying local coordinates onto the right-handed orthonormal
// frame with origin (x0, y0, z0) whose z axis is the direction (ux, uy, uz),
// made of unit length.
void igeswxform(hxint unit, hxint deptr, hxint& pseq, double x0, double y0, double z0, double ux,
                double uy, double uz);

}  // namespace hx
