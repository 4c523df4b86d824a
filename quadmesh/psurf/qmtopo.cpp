// The topology queries of a polygon surface: see qmtopo.h.
#include "quadmesh/psurf/qmtopo.h"

#include <algorithm>
#include <cmath>

#include "input/message.h"
#include "quadmesh/qmfault.h"

namespace hx {

// Answers adjacency, angle and nearest-boundary questions by reading the surface's node and
// element tables. The adjacency search relies on triangles being numbered before quadrilaterals,
// and tries a's own diagonals before the elements around na. The boundary search takes nodes 0 to
// nbnd - 1, in order, as a closed loop.
hxint qmfindpair(const Qmpsurf& s, hxint a, hxint na, hxint nb) {
  if (a >= s.ntri && a < s.nelem()) {
    const auto c = s.corners(a);
    for (int k = 0; k < 4; ++k)
      if (c[static_cast<std::size_t>(k)] == na && c[static_cast<std::size_t>((k + 2) % 4)] == nb) return a;
  }
  if (na < 0 || na >= s.nnode) return -1;
  for (const hxint e : s.elems(na)) {
    if (e < 0 || e >= s.nelem()) {
      qmfault("a node of the surface names an element the surface does not hold");
      continue;
    }
    if (e == a) continue;
    const auto c = s.corners(e);
    const std::size_t m = c.size();
    for (std::size_t k = 0; k < m; ++k) {
      if (c[k] != na) continue;
      // A triangle holds every pair of its corners as an edge.
      if (c[(k + 1) % m] == nb || c[(k + m - 1) % m] == nb) return e;
    }
  }
  return -1;
}

double qmangle(Vec3 a, Vec3 v, Vec3 b, Vec3 n) {
  Vec3 u = a - v;
  if (!(norm2(u) > 0.0)) return 0.0;
  u = unit(u);
  Vec3 w = b - v;
  if (!(norm2(w) > 0.0)) return 0.0;
  w = unit(w);
  const double theta = std::acos(std::clamp(dot(u, w), -1.0, 1.0));
  // Legs along +x and -y about +z give an acos of 1.5708 and a negative triple product, hence
  // 4.7124.
  return dot(cross(u, w), n) < 0.0 ? qmtwopi - theta : theta;
}

std::optional<Vec3> qmbndclosest(const Qmpsurf& s, Vec3 p) {
  double best = 1e18;
  std::optional<Vec3> q;
  for (hxint i = 0; i < s.nbnd; ++i) {
    const Vec3 a = s.pos(i), d = s.pos((i + 1) % s.nbnd) - a;
    const double l2 = norm2(d);
    if (!(l2 > 0.0)) continue;
    // Clamping keeps the foot on the edge: a raw t of 1.5 becomes 1, the edge's far end.
    const double t = std::clamp(dot(d, p - a) / l2, 0.0, 1.0);
    const Vec3 f = a + t * d;
    const double d2 = norm2(p - f);
    if (d2 < best) {
      best = d2;
      q = f;
    }
  }
  return q;
}

}  // namespace hx
