// The row kernel of the Cartesian face sweeps of Thomas-Middlecoff
// relaxation and elliptic smoothing: three rows of the source set read
// where they lie when their nodes are side by side (else gathered into a
// ring of contiguous rows), and every interior node of a row worked out
// in passes without branches, for the nodes whose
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
  std::vector<std::int64_t> free, codes;  // the node words of a gathered row: none held; their new values
  std::vector<double> frame[7];  // the tangent frames (t1, t2) of a row and where they hold
  double* framep[7] = {};
  double* const* framerows() { return framep; }
  std::vector<double> ctl[2];  // the controls of a row, side by side
  // The controls v[ia cs] of a row, side by side.
  const double* ctlrow(int k, const double* v, hxint cs);
  // Room for rows of n nodes.
  void size(hxint n);
  // Row ie from position p0 of sg at stride sa into its place in the ring.
  void gather(const Nodegrid& sg, hxint p0, hxint sa, hxint ie);
  // The candidates of the interior nodes of row ie (rows ie - 1, ie and
  // ie + 1 gathered), the controls p, q of node ia at p[ia cs], q[ia cs],
  // weight w, zero tolerance tol of the node differences.
  void candidates(hxint ie, const double* p, const double* q, hxint cs, double w, double tol);
  // A row whose nodes lie side by side in both sets (first node at p0 of
  // both, the rows beside it se away), read from sg where it lies and each
  // candidate that is the answer written into tg at once with the word
  // moved, nodes held by their word (-5, and -1005 with maskedheld) left
  // alone. fast is 0 at the nodes still to be done; their count is
  // returned.
  hxint direct(const Nodegrid& sg, const Nodegrid& tg, hxint p0, hxint se, const double* p,
               const double* q, hxint cs, double w, double tol, bool maskedheld, hxint moved);
};

}  // namespace hx
