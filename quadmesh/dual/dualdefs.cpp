// The settings of the dual templates and their resets: see dualdefs.h.
#include "quadmesh/dual/dualdefs.h"

#include "quadmesh/qmlimits.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

void qmdualdefs() {
  quadmesh::qmlimits.critang = Qmlimits{}.critang;
  quadmesh::dualsettings.grouptol = Dualsettings{}.grouptol;
  quadmesh::qmsettings.qmsnaptol = Qmsettings{}.qmsnaptol;
}

void qmgendefs() {
  Dualsettings& d = quadmesh::dualsettings;
  const Dualsettings z;
  d.pathmode = z.pathmode, d.splitfrac = z.splitfrac, d.levelon = z.levelon, d.levelmode = z.levelmode;
  d.warpcut = z.warpcut, d.cutoff2 = z.cutoff2, d.circuit = z.circuit;
}

void dualsetreset() { quadmesh::dualsettings = Dualsettings{}; }

}  // namespace hx
