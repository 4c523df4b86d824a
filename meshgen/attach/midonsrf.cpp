// The mid-side nodes of a cylindrical part on surfaces: see midonsrf.h.
#include "meshgen/attach/midonsrf.h"

#include "input/coordsys.h"

namespace hx {

Vec3 cylcart(double r, double deg, double z) {
  double x = r, y = deg, w = z;
  pol2cartip(x, y);
  lcstoglobal(x, y, w);
  return {x, y, w};
}

Cylline::Cylline(const Nodegrid& g, hxint pa, hxint pb)
    : a{g.get(0, pa), g.get(1, pa), g.get(2, pa)}, b{g.get(0, pb), g.get(1, pb), g.get(2, pb)} {}

Vec3 Cylline::at(double t) const {
  double c[3];
  for (int d = 0; d < 3; ++d) c[d] = t == 1.0 ? b[d] : a[d] + t * (b[d] - a[d]);
  return cylcart(c[0], c[1], c[2]);
}

}  // namespace hx
