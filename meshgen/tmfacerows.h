// The row kernel of the Cartesian face sweeps of Thomas-Middlecoff
// relaxation and elliptic smoothing: the rows of the source set gathered
// three at a time into a ring of contiguous rows, and every interior node
// of a row worked out in one pass without branches, for the nodes whose
// first tangent frame (the diagonals of the ring) holds and whose first
// candidate stays inside the ring, nearly all of them. The sweep leaves the
// others to its node-by-node form, which gives the same answer the long
// way, so the result is bit for bit that of the node-by-node form.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

struct Facerows {
  hxint na = 0;
  std::vector<double> row[3][3];   // ring row % 3, coordinate: na values each
  std::vector<double> out[3];      // the candidates of one row
  std::vector<double> fast;  // 1 where the candidate is the answer (a double: one width in the loop)
  // Room for rows of n nodes.
  void size(hxint n);
  // Row ie from position p0 of sg at stride sa into its place in the ring.
  void gather(const Nodegrid& sg, hxint p0, hxint sa, hxint ie);
  // The candidates of the interior nodes of row ie (rows ie - 1, ie and
  // ie + 1 gathered), the controls p, q of node ia at p[ia cs], q[ia cs],
  // weight w, zero tolerance tol of the node differences.
  void candidates(hxint ie, const double* p, const double* q, hxint cs, double w, double tol);
};

}  // namespace hx
