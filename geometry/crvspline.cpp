// The spline segments of the 3D curve command: see crvspline.h.
#include "geometry/crvspline.h"

namespace hx {

void crvsplinereset() { geometry::splinedata = Splinedata{}; }

}  // namespace hx
