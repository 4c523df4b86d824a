// The settings of the dual templates and their resets: see dualdefs.h.
#include "quadmesh/dual/dualdefs.h"

#include "quadmesh/psurf/chordrec.h"

#include "quadmesh/qmlimits.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

void qmdualdefs() {
  quadmesh::qmlimits.critang = Qmlimits{}.critang;
  quadmesh::dualsettings.grouptol = Dualsettings{}.grouptol;
  quadmesh::qmsettings.qmsnaptol = Qmsettings{}.qmsnaptol;
}

void qmgendefs() { dualgendefs(); }

void dualsetreset() { quadmesh::dualsettings = Dualsettings{}; }

}  // namespace hx
