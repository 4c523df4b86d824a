// The constructors of the analytic surfaces (planes, spheres, cylinders,
// cones, tori, ellipsoids, the paraboloid, surfaces of revolution and
// cylinders of 2D curves) and of the composite surface.
//
// Each constructor prompts for its operands, checks them and leaves the
// type and the parameters it sets in e (the others as the caller had them:
// the sd command zeroes all 20 first). With the picture flag 1 (the sd
// command) it also appends its picture grid to array 46 and returns its
// data offset (array 46's length before); the part-phase parsers pass 0
// and take only e. Statuses:
//   0 success;
//   1 a zero axis, a parabola that cannot be formed, a sphere radius,
//     collinear points, a null composite surface;
//   2 the input ended (nothing printed);
//   3 a 2D curve number, an ellipsoid, cylinder or torus radius, a cone
//     angle, a point the point reader refused;
//   4 a negative cone radius.
// Every failure but the end of input has printed its " error - " message
// and the input-error report.
#pragma once

#include <string>

#include "core/hookcheck.h"
#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The point reader of the commands of every phase (a point by coordinate
// option; status 0 read, 2 the input ended, 3 refused), which the planes
// through two or three points read their points with. The commands of every
// phase register it at start-up; without it those planes are refused.
using Pointreader = void (*)(double& x, double& y, double& z, std::string& text, hxint& status);
void setpointreader(Pointreader reader);
void pointreadermissing(Hooknames& missing);
// A point through the registered point reader: its status (0 read, 1 a
// point identifier refused, 2 the input ended, 3 refused), 3 after
// " error - points cannot be read here" when none is registered.
[[nodiscard]] hxint readcoordpt(Vec3& v);

// Normalises the axis P4-P6 of e; status 1 (after " error - zero length of
// axis in surface definition" and the input-error report) when its squared
// length is not above 3.16e-18.
[[nodiscard]] hxint axisnorm(Srfentry& e);
// The origin of a local system into P1-P3 and its axis into P4-P6,
// normalised: status 0, 1 a zero axis, 2 the input ended.
[[nodiscard]] hxint srfreadlocal(Srfentry& e);
// The quadratic r(t) = a2 t^2 + a1 t + a0 through three points (r, t);
// flag 1 when the points do not determine it (the coefficients untouched).
[[nodiscard]] hxint parfit(double r1, double t1, double r2, double t2, double r3, double t3,
                           double& a2, double& a1, double& a0);

// "pr": paraboloid of revolution (type 1).
[[nodiscard]] hxint srfparab(hxint& offset, hxint picflag, Srfentry& e);
// "cr", "crx", "cry", "crz" (the keyword): revolved 2D curve (type 3).
[[nodiscard]] hxint srfrev2d(const char* word8, hxint& offset, hxint picflag, Srfentry& e);
// "cp": 2D curve extruded in a transformed local system (type 4).
[[nodiscard]] hxint srfcyl2d(hxint& offset, hxint picflag, Srfentry& e);
// "sp", "sphe": sphere (type 5).
[[nodiscard]] hxint srfsphere(hxint& offset, hxint picflag, Srfentry& e);
// "er": ellipsoid of revolution (type 6).
[[nodiscard]] hxint srfellips(hxint& offset, hxint picflag, Srfentry& e);
// Planes (type 9) by point and normal (variant 1) or by a transformation
// whose xy (2), yz (3) or xz (4) plane it is.
[[nodiscard]] hxint srfplane(hxint& offset, hxint picflag, hxint variant, Srfentry& e);
// "pl3", "pl3o" (the keyword): the plane through three points, pl3o moved
// along its normal.
[[nodiscard]] hxint srfplane3(const char* word8, hxint& offset, hxint picflag, Srfentry& e);
// "pl2": the plane through the first of two points, normal to the line
// through both.
[[nodiscard]] hxint srfplane2(hxint& offset, hxint picflag, Srfentry& e);
// "iplan": the plane a x + b y + c z = d (type 19).
[[nodiscard]] hxint srfiplane(hxint& offset, hxint picflag, Srfentry& e);
// "sds": the composite of a list of surfaces (type 10); its members with
// display word 0 take the display value when it is not 0.
[[nodiscard]] hxint srfcomp(hxint display, Srfentry& e);
// Cylinders (type 11), variants 1 "cy", "cyli"; 2, 3, 4 "xcy", "ycy",
// "zcy"; 5 "cy3"; 6 "cyr2"; 7 "cyr3".
[[nodiscard]] hxint srfcyl(hxint& offset, hxint picflag, hxint variant, Srfentry& e);
// "cone", "cn2p" (the keyword): circular cone (type 12).
[[nodiscard]] hxint srfcone(const char* word8, hxint& offset, hxint picflag, Srfentry& e);
// "ts", "toru": torus (type 14).
[[nodiscard]] hxint srftorus(hxint& offset, hxint picflag, Srfentry& e);

// The length of the picture record at array-46 position pos of an analytic
// surface of type type (3 m1 m2 + 40 words); 0 when the type keeps none or
// the words there are no such record.
[[nodiscard]] hxint picrecordlen(hxint type, hxint pos);

}  // namespace hx
