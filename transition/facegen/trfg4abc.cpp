// The 3 by 3, 3 by 2 and 2 by 3 quadratic face transitions of the fourth
// group: see trfg4abc.h.
#include "transition/facegen/trfg4abc.h"

namespace hx {

const Trquadkind trfg4akind{Trgen::g4a, 3, 3, trratio4a, trblend4a, false};
const Trquadkind trfg4bkind{Trgen::g4b, 3, 2, trratio4b, trblend4b, false};
const Trquadkind trfg4ckind{Trgen::g4c, 2, 3, trratio4c, trblend4c, false};

Trstatus trfg4a(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg4akind, s, a, svc, n);
}

Trstatus trfg4b(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg4bkind, s, a, svc, n);
}

Trstatus trfg4c(Trquadsets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg4ckind, s, a, svc, n);
}

}  // namespace hx
