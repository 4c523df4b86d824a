// The rivet hole command of the part phase: "hole" asks for a cylindrical
// hole through a face of the part (a point on its axis, the axis, the
// outer radius, and the options of an inner radius, a cone angle, the
// elements across the cylinder's thickness and a second orientation
// vector) and records it in list 59; the part counts its holes.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pchole(Pcall& c);  // "hole"

}  // namespace hx
