// IGES curves as placed 3D polylines with their bounding boxes: curves of a
// closed form sampled adaptively (chords within a relative tolerance of the
// curve, the joints of composite curves kept sharp), point lists and lines
// taken as they are.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/trimming/igescrvmap.h"

namespace hx {

// Curve c of the curve table, of IGES entity type type, as a polyline out
// placed by place; box preset and widened by its points. A type without a
// polyline (any but 100, 102, 104, 106, 110, 112, 126) leaves out and the
// preset box alone. ends, when not 0, drops the auxiliary samples next to
// every member end of a composite curve. Status 0.
hxint igescurvbox(hxint c, hxint type, const Uvplace& place, std::vector<Vec3>& out, double box[6], hxint ends);

// The adaptive sampling of curve c: every chord within reltol of the
// curve's box diagonal (a composite's member by its member's box); box
// widened, not preset. Status 0.
hxint igescurvsamp(hxint c, const Uvplace& place, double reltol, std::vector<Vec3>& out, double box[6], hxint ends);

}  // namespace hx
