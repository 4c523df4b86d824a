// The IGES curve segments of the 3D curve command: "igc" (typed: an IGES
// curve's sequence number and a placement) and "igcs"/"igcsa" (the IGES
// loading loops and the surface constructors: the number alone, the caller's
// placement). The sequence number is checked before anything is reserved;
// no IGES curve can be loaded yet (the IGES reader is not built), so every
// number is out of range.
#include <algorithm>

#include "geometry/curves/crvkeys.h"
#include "geometry/iges/igesfirst.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// The sequence number within 1 .. the loaded IGES curves; 0 names none.
bool inrange(hxint n) {
  if (n >= 1 && n <= igescurvecount()) return true;
  inputerrtext(" error - IGES curve sequence number out of range");
  return false;
}

}  // namespace

void crvigc(Crvcall& c) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" IGES curve sequence number:", r, n) != Status::ok) return;
  setcrvlastnum(n);
  if (n < 1) {
    inputerrtext(" error - curve definition number must be positive");
    return;
  }
  double m[9], t[3], normrec[5];
  hxint got = 1;
  readxform(m, t, got, normrec);
  if (got < 1) return;
  std::copy(m, m + 9, c.rec.m);
  std::copy(t, t + 3, c.rec.t);
  (void)inrange(n);
}

void crvigcs(Crvcall& c) {
  setcrvlastnum(c.number);
  (void)inrange(c.number);
}

}  // namespace hx
