// The quadratic face transitions of the third group: see trfg3.h.
#include "transition/facegen/trfg3.h"

#include "transition/facegen/trblend3.h"

namespace hx {

namespace {

// The third group's blends on the body's sets and ranges: the sets by
// source code, the ranges in the blends' own cell codes.
Trblend3sets bycode(const Trblendsets& b) { return {b.F, b.R, b.W1, b.W2, b.X3, b.X4, b.X5}; }

// The four wrappers share one signature so that a kind can hold any of them as its blend; each
// unpacks r1 and then r2 into four bounds and returns the blend's verdict unchanged.
bool blend3a(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3a(bycode(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}
bool blend3b(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3b(bycode(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}
bool blend3c(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3c(bycode(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}
bool blend3d(const Trblendsets& b, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner) {
  return trblend3d(bycode(b), r1.first, r1.second, r2.first, r2.second, ew, iw, corner);
}

}  // namespace

// The two ratios, the ratio check and the blend of a row must describe the same cell, since
// nothing here compares them.
const Trquadkind trfg3akind{Trgen::g3a, 3, 3, trratio3a, blend3a, false};
// The one kind of the four that sets the last flag.
const Trquadkind trfg3bkind{Trgen::g3b, 3, 2, trratio3b, blend3b, true};
// The ratio check is trratio4c, so a change to that function also reaches this transition.
const Trquadkind trfg3ckind{Trgen::g3c, 2, 3, trratio4c, blend3c, false};
const Trquadkind trfg3dkind{Trgen::g3d, 2, 2, trratio3d, blend3d, false};

// The four entries differ only in the kind they pass; sets, counts and status go straight through
// trquadrun, with no check made here.
Trstatus trfg3a(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3akind, s, a, svc, n);
}
Trstatus trfg3b(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3bkind, s, a, svc, n);
}
Trstatus trfg3c(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3ckind, s, a, svc, n);
}
Trstatus trfg3d(Trfg3sets& s, const Trquadargs& a, const Trfgservices& svc, Trquadcounts& n) {
  return trquadrun(trfg3dkind, s, a, svc, n);
}

}  // namespace hx
