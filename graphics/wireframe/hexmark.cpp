// The hexagon marker: see hexmark.h.
#include "graphics/wireframe/hexmark.h"

#include "graphics/devices/picout.h"

namespace hx {

// Joins seven tabled corners, the last equal to the first, by six segments; with scale 2 each
// table value is multiplied by 0.02.
void drawhexmark(double x, double y, double scale) {
  static constexpr double vx[7] = {0.0, -1.0, -1.0, 0.0, 1.0, 1.0, 0.0};
  static constexpr double vy[7] = {1.0, 0.5, -0.5, -1.0, -0.5, 0.5, 1.0};
  const double e = 0.01 * scale;
  for (int k = 0; k < 6; ++k) drawseg(x + e * vx[k], y + e * vy[k], x + e * vx[k + 1], y + e * vy[k + 1]);
}

}  // namespace hx
