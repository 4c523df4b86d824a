// The uniform smoothing stencil: the new position of a node from the
// hexahedral cells around it, a node-based form of the Winslow equations.
// Every cell weighs six of its corners with the cofactors of its metric
// tensor taken at the cell centre (alpha) and, for the three edge
// neighbours, at the node's corner (beta): the edge neighbours of the node
// along xi, eta, zeta get alpha11 + beta11, alpha22 + beta22, alpha33 +
// beta33, the face diagonals through the node s_xi s_eta alpha12, s_xi
// s_zeta alpha13, s_eta s_zeta alpha23 (s +1 when the node lies on the
// cell's low side in that direction); the node is the weighted mean.
//
// Cells are given by their eight corner positions in the standard order (1
// (0,0,0), 2 (1,0,0), 3 (1,1,0), 4 (0,1,0), 5-8 the same at dk = 1;
// Cartesian) and the corner (1-8) that the node occupies.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The running sums of the stencil.
struct Ustsum {
  double sx = 0.0, sy = 0.0, sz = 0.0, d = 0.0;
};

// Adds one cell with the node at corner N (1-8).
void unifmcell(const double cx[8], const double cy[8], const double cz[8], int N, Ustsum& s);

// The position the sums give: false (p untouched) for no cell or a
// neighbourhood too degenerate to divide by, where |D| <= 3.16e-18 |S| for
// one of the three sums.
[[nodiscard]] bool unifmresult(const Ustsum& s, Vec3& p);

// The cells gathered for one node: at most 25, real and ghost.
struct Ucells {
  static constexpr int cap = 25;
  double x[cap][8], y[cap][8], z[cap][8];
  int corner[cap];
  int n = 0;
};
// The new position of the node from its gathered cells (unifmresult).
[[nodiscard]] bool unifmstencil(const Ucells& cells, Vec3& p);

}  // namespace hx
