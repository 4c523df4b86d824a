// The segment keywords of the 3D curve command, as the interpreter
// (geometry/curves/crv3dcmd) calls them once it has checked the current curve.
// Each reads its operands, builds its points and joins them to the current
// curve (most through crvcommonend); an error prints its message with the
// input-error report and stores nothing.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "geometry/curves/crv3dcmd.h"

namespace hx {

// What the interpreter hands a keyword.
struct Crvcall {
  Wordview word;
  hxint number;     // "igescd", "igcs", "igcsa"
  hxint copy;       // "cpcds"
  Crvxform& rec;    // the caller's transformation record
  hxint curveflag;  // handed to the IGES curve evaluation
  hxint& err;       // 0, crverrrefused, or a service's status
};
using Crvhandler = void (*)(Crvcall&);

// geometry/curves/crvpoly: "lp3", "lp3pt", "arc3".
void crvlp3(Crvcall& c);
void crvlp3pt(Crvcall& c);
void crvarc3(Crvcall& c);
// geometry/curves/crvspline: "csp3"; "bsp3" and "nrb3" (the keyword).
void crvcsp3(Crvcall& c);
void crvbsp3(Crvcall& c);
// "3dfunc": the expression curve.
void crv3dfunc(Crvcall& c);
// geometry/curves/crviges: "igc"; "igcs" (every placement) and "igcsa"
// (the placement of the entry alone).
void crvigc(Crvcall& c);
void crvigcs(Crvcall& c);
void crvigcsa(Crvcall& c);
// geometry/curves/crvsurf: "se" and "sdedge", "contour", "cpcd", "cpcds".
void crvsedge(Crvcall& c);
void crvcontour(Crvcall& c);
void crvcpcd(Crvcall& c);
void crvcpcds(Crvcall& c);
// geometry/curves/crvderived: "intcur", "projcur" and "pscur", "twsurf", "ld2d3d".
void crvintcur(Crvcall& c);
void crvprojcur(Crvcall& c);
void crvtwsurf(Crvcall& c);
void crvld2d3d(Crvcall& c);

}  // namespace hx
