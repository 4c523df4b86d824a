// The row kernel of the Cartesian face sweeps of Thomas-Middlecoff
// relaxation and elliptic smoothing: three rows of the source set read
// where they lie when their nodes are side by side (else gathered into a
// ring of contiguous rows), and every interior node of a row worked out
// in one pass without branches, for the nodes whose first tangent frame
// (the diagonals of the ring) holds and whose first candidate lies on the
// inner side of every edge of the ring, nearly all of them. The sweep
// leaves the others to its node-by-node form, which gives the same answer
// the long way, so the result is bit for bit that of the node-by-node form.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The tangent frame of a face node from two differences across its ring
// (d1, d2): t1 along d1, t2 at right angles to it in the plane of the two,
// both as long as d1. The plane coordinates of a sweep need two axes of one
// length only: the Winslow point and the winding of the ring come out the
// same at any scale, so the frame is not made of unit vectors (one square
// root and one division a node). The frame holds when neither difference is
// 0 and the squared sine of their angle is above lim. Where it does not, t2
// may be undefined.
inline bool tanframe(double d1x, double d1y, double d1z, double d2x, double d2y, double d2z,
                     double lim, double& t1x, double& t1y, double& t1z, double& t2x, double& t2y,
                     double& t2z) {
  const double s1 = d1x * d1x + d1y * d1y + d1z * d1z;
  const double s2 = d2x * d2x + d2y * d2y + d2z * d2z;
  const double nx = d1y * d2z - d1z * d2y, ny = d1z * d2x - d1x * d2z, nz = d1x * d2y - d1y * d2x;
  const double nn = nx * nx + ny * ny + nz * nz;
  const double r = 1.0 / std::sqrt(nn);
  t1x = d1x;
  t1y = d1y;
  t1z = d1z;
  t2x = (ny * d1z - nz * d1y) * r;
  t2y = (nz * d1x - nx * d1z) * r;
  t2z = (nx * d1y - ny * d1x) * r;
  return (s1 > 0.0) & (s2 > 0.0) & (nn > lim * (s1 * s2));
}

// Twice the signed area of the triangle from the ring edge (um, vm) to
// (uk, vk) to the point (x, y): negative with the point on the edge's right.
inline double ringleft(double um, double vm, double uk, double vk, double x, double y) {
  return (uk - um) * (y - vm) - (x - um) * (vk - vm);
}

struct Facerows {
  hxint na = 0;
  std::vector<double> row[3][3];   // ring row % 3, coordinate: na values each
  std::vector<double> out[3];      // the candidates of one row
  std::vector<double> fast;  // 1 where the candidate is the answer (a double: one width in the loop)
  std::vector<std::int64_t> free, codes;  // the node words of a gathered row: none held; their new values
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
