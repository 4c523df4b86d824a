// Point identifiers: "c.p", point p of 3D curve c (p = 0 its last point),
// and "s.i.j", point i, j of surface s (a number or a name; 0 the last
// index): the grid point of a gridded surface, corner j of facet i of a facet
// surface, the grid point or (i above nu) corner j of extra triangle i - nu of
// a masked patch. The curve commands and the part-phase parsers read them.
#pragma once

#include <string_view>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// What an identifier names.
struct Ptid {
  hxint kind = 0;  // 1 a curve point (a the curve, b the point), 2 a surface point (a, b, c)
  hxint a = 0, b = 0, c = 0;
};

// The refusals of the curve or surface an identifier names: the curve
// commands and the point input of every phase word them differently.
struct Ptidtexts {
  std::string_view curverange, curvenone, surfrange, surfnone;
};
inline constexpr Ptidtexts curveidtexts{
    " error - curve definition number out of range", " error - curve not defined",
    " error - surface definition number out of range", " error - surface definition does not exist"};
inline constexpr Ptidtexts pointidtexts{
    " error - 3D curve number out of range", " error - 3D curve not defined",
    " error - surface number out of range", " error - surface does not exist"};

// Parses the identifier text (letters lowered first): kind 1 or 2 with the
// indexes given as 0 replaced by the last; kind 0 after the message and the
// input-error report (or, for a surface without point data, silently).
Ptid ptidparse(std::string_view text, const Ptidtexts& texts = curveidtexts);
// A part of an identifier as a whole number (digits only); false when it is
// none.
bool ptidnumber(std::string_view f, hxint& v);
// The point an identifier of kind 1 or 2 names.
Vec3 ptidpoint(const Ptid& id);
// Reads " surface or curve point identifier:" and gives the point; status 0,
// or 1 when the input ended or the identifier was refused (reported).
void ptidcoords(double& x, double& y, double& z, hxint& status,
                const Ptidtexts& texts = curveidtexts);

}  // namespace hx
