// The equipotential point of an interior node: see winslow.h.
#include "meshgen/relax/winslow.h"

namespace hx {

void winslowpt(const double xs[18], const double ys[18], const double zs[18], double& x,
               double& y, double& z) {
  double n[3][18];
  for (int m = 0; m < 18; ++m) {
    n[0][m] = xs[m];
    n[1][m] = ys[m];
    n[2][m] = zs[m];
  }
  double o[3];
  winslowkernel(n, o);
  x = o[0];
  y = o[1];
  z = o[2];
}

}  // namespace hx
