// What the interpolation and relaxation register at start-up: see hooks.h.
#include "meshgen/hooks.h"

#include "meshgen/relax/regionpass.h"
#include "part/bitgroups.h"

namespace hx {

void meshgenhooks() {
  setrelaxhooks({.splitdel = regsplitdel,
                 .bbpairs = regbbpairs,
                 .touchpairs = regtouchpairs,
                 .regclass = regclasslists,
                 .kernel3d = regkernellists,
                 .resultpost = regresultpost});
}

}  // namespace hx
