// The centroids of a 4-node shell face and of an 8-node hexahedron of a
// part's node arrays, in Cartesian or cylindrical part coordinates: the
// end-of-part steps and the merge phase evaluate element values there.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The centroid of the 4-node shell face (kind 2: the arrays hold r, theta
// in degrees and z, and so does the result, its angle near the corners'):
// that of the solid that stands for it, its corners moved half a thickness
// along their normals to either side, the thickness `thick` times the
// root of half the summed squared diagonals (corner 1 for a face without
// area, the corners' mean for a solid without volume against its size).
void shellcentroid(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[4], double& cx,
                   double& cy, double& cz, double thick = 0.05);
// The centroid of the 8-node hexahedron (the corners' mean where its volume
// is nil against the cube of its size).
void hexcentroid(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& cx,
                 double& cy, double& cz);

}  // namespace hx
