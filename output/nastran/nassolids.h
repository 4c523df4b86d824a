// The solid element cards of the NASTRAN deck: every 8-node brick, then every
// 20-node brick, as the solid of its true shape (CTETRA, CPYRAM, CPENTA,
// CHEXA, their quadratic forms, CHEXA27 in a triquadratic mesh).
#pragma once

#include "core/types.h"

namespace hx {

struct Nasdeck;

// The elements counted on from d.elements; the 8-node and 20-node bricks that
// cannot be classified are written as bricks of their stored nodes, each
// of the first ten with a warning, then a count line.
void nassolids(Nasdeck& d);

}  // namespace hx
