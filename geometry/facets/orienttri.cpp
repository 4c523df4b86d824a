// The orientation of a face against a reference point: see orienttri.h.
#include "geometry/facets/orienttri.h"

#include <utility>

namespace hx {

bool orientturns(const double x[3], const double y[3], const double z[3], const double point[3], double mode,
                 double handed) {
  if (mode == 2.0) return true;
  const double a[3] = {x[2] - x[1], y[2] - y[1], z[2] - z[1]};
  const double b[3] = {x[0] - x[1], y[0] - y[1], z[0] - z[1]};
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double d = (point[0] - x[1]) * n[0] + (point[1] - y[1]) * n[1] + (point[2] - z[1]) * n[2];
  // Corners (1,0,0), (0,0,0), (0,1,0) give n = (0,0,-1); point (0,0,5) gives d = -5, so mode 1
  // with handed 1 turns the face. A zero product, from mode 0 or a point in the plane, keeps it.
  return d * mode * handed < 0.0;
}

void orienttri(const double x[3], const double y[3], const double z[3], hxint nodes[4],
               const double point[3], hxint mode, double handed, hxint& flag) {
  flag = 0;
  if (!orientturns(x, y, z, point, static_cast<double>(mode), handed)) return;
  // Both swaps together reverse the cycle: (a, b, c, d) becomes (b, a, d, c), and a triangle (a,
  // b, c, c) becomes (b, a, c, c).
  std::swap(nodes[0], nodes[1]);
  std::swap(nodes[2], nodes[3]);
  flag = 1;
}

}  // namespace hx
