// The constraint equations of the ABAQUS deck: the multiple point
// constraints of node sets ("mpc"), the shared-constraint joints and the
// general equations ("mpce"), each under "*EQUATION".
#pragma once

#include <vector>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// The equations tying the deck nodes (numbers as written) in freedom dof,
// so that they move together: under one "*EQUATION", for each node past
// the first the term count 2, then the node with 1.0 and the first node
// with -1.0.
void abqequation(const std::vector<hxint>& nodes, hxint dof);

// The node-set constraints, then the joints: an equation per freedom; a
// constraint of fewer than two distinct deck nodes warned of and left out.
void abqmpcjoint(const Abqdeck& d);

// The general equations: the dependent node with 1.0, then the members of
// the named sets with -1.0 or the listed nodes with their negated weights;
// an equation naming an empty set warned of and left out.
void abqmpce(const Abqdeck& d);

}  // namespace hx
