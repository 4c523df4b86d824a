// The output list of factor meshes and the reset of the factor code's state,
// both over the mesher's dual state (quadmesh/polygons/qmngon.h).
#pragma once

#include "quadmesh/polygons/qmngon.h"

namespace hx {

// The current factor (its boundary count, quad count, quad parity and
// boundary nodes) appended to the output list and counted.
void qmaddfactorout(Qmesh& m);
// The list emptied (head null, count 0); the records stay with the mesher.
void qmclearlist(Qmfactor*& head, hxint& count);
// The output list emptied and the factor meshes' records freed.
void qmclearout(Qmesh& m);
// The factor code's state back to that before the first cell: no surface,
// no factor, an empty output list, the records freed.
void qmfactorreset();

}  // namespace hx
