// IGES geometry, first form: what the part-type dispatcher calls of it (the
// cache file's version, the counts of the entity tables).
#pragma once

#include "core/types.h"
#include "geometry/iges/igestables.h"

namespace hx {

// The version code of the IGES binary file last read (igescache): 2 for
// 1.0.2, 3 for 1.0.3, 4 for 2.1.0, 5 for 2.2.0, 0 none. The projection
// refines only at 0 and 5.
hxint igesbver();

// The counts of loaded IGES NURBS surfaces, other IGES surfaces and planar
// IGES surfaces (the IGES entity tables), which bound the numbers that "sd"
// accepts for "nurbs", "igess" and "igesp".
inline hxint igesnurbscount() { return igescount(igesnurbs); }
inline hxint igesothercount() { return igescount(igessurf); }
inline hxint igesplanecount() { return igescount(igesplane); }
// The count of loaded IGES curves, which bounds the sequence numbers of
// "igc", "igcs" and "igcsa".
inline hxint igescurvecount() { return igescount(igescurve); }

}  // namespace hx
