// The quadratic 2 by 2 face transition of a region: see trfg4d.h.
#include "transition/facegen/trfg4d.h"

namespace hx {

const Trquadkind trfg4dkind{Trgen::g4d, 2, 2, trratio1d, trblend4d, true};

hxint trfg4dcells(hxint nf) { return trquadcells(nf, 2); }

void trfg4dsize(Trfg4dsets& s, hxint nf1, hxint nf2) { trquadsize(trfg4dkind, s, nf1, nf2); }

Trstatus trfg4d(Trfg4dsets& s, const Trfg4dargs& a, const Trfgservices& svc, Trfg4dcounts& n) {
  return trquadrun(trfg4dkind, s, a, svc, n);
}

}  // namespace hx
