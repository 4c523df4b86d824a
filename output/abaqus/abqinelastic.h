// The inelastic and special material cards of the ABAQUS deck: concrete,
// plasticity, creep, swelling, hyper-, hypo- and porous elasticity, clay
// plasticity, cycled plasticity, viscoelasticity and their kin.
#pragma once

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// Writes material m's inelastic and special cards, each under its
// condition, in the deck's order (after its elastic card).
void abqinelastic(const Abqdeck& d, hxint m);

}  // namespace hx
