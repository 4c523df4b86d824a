// The mid-side nodes of a quadratic solid put at its edges: see midsides.h.
#include "readers/frame/midsides.h"

#include <algorithm>

namespace hx {

// Takes the squared distance of each mid-side node from every edge's middle, then picks the
// nearest edge per node. The nodes are rewritten only after all have found different edges, so an
// unplaced result leaves n as given.
Rdmidplace rdplacemids(const Nodexyz& at, hxint* n, int corners, int mids, const std::uint8_t (*edge)[2]) {
  mids = std::min(mids, 12);
  double mid[12][3];
  for (int e = 0; e < mids; ++e) {
    double a[3], b[3];
    at.at(n[edge[e][0] - 1], a);
    at.at(n[edge[e][1] - 1], b);
    for (int k = 0; k < 3; ++k) mid[e][k] = 0.5 * (a[k] + b[k]);
  }
  double dist[12][12];
  bool inorder = true;
  for (int q = 0; q < mids; ++q) {
    double p[3];
    at.at(n[corners + q], p);
    for (int e = 0; e < mids; ++e) {
      const double dx = p[0] - mid[e][0], dy = p[1] - mid[e][1], dz = p[2] - mid[e][2];
      dist[q][e] = dx * dx + dy * dy + dz * dz;
    }
    // A tie keeps the given order, as two edges of a collapsed solid can share one middle.
    for (int e = 0; e < mids; ++e)
      if (dist[q][e] < dist[q][q]) inorder = false;
  }
  if (inorder) return Rdmidplace::inorder;
  hxint to[12];
  bool taken[12] = {};
  for (int q = 0; q < mids; ++q) {
    int b = 0;
    for (int e = 1; e < mids; ++e)
      if (dist[q][e] < dist[q][b]) b = e;
    for (int e = 0; e < mids; ++e)
      if (e != b && !(dist[q][b] < dist[q][e])) return Rdmidplace::unplaced;
    if (taken[b]) return Rdmidplace::unplaced;
    taken[b] = true;
    to[b] = n[corners + q];
  }
  // As many different edges as nodes were taken, so every slot copied from to is filled.
  std::copy(to, to + mids, n + corners);
  return Rdmidplace::placed;
}

}  // namespace hx
