// The 2 by 3 and 2 by 2 quadratic face transitions of the third group: see
// trfg3cd.h.
#include "transition/facegen/trfg3cd.h"

#include "transition/facegen/trblend3.h"

namespace hx {

namespace {

// The body's sets by source code as the stages' blends name them.
Trblend3sets stages(const Trblendsets& b) { return {b.F, b.R, b.W1, b.W2, b.X3, b.X4, b.X5}; }

bool blend3c(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3c(stages(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}
bool blend3d(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3d(stages(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}

}  // namespace

const Trquadkind trfg3ckind{Trgen::g3c, 2, 3, trratio4c, blend3c, false};
const Trquadkind trfg3dkind{Trgen::g3d, 2, 2, trratio3d, blend3d, false};

Trstatus trfg3c(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3ckind, s, a, svc, n);
}
Trstatus trfg3d(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3dkind, s, a, svc, n);
}

}  // namespace hx
