// The amplitudes of the ABAQUS deck: one "*AMPLITUDE,NAME=LCRV" and the
// curve number for every load curve with points, which the step loads of
// that load case name.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

void abqamplitude(const Abqdeck& d);

}  // namespace hx
