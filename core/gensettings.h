// The generation and output settings that the commands of every phase set
// and later subsystems read: the digits of reals in some decks, the NEK5000
// curvature tolerance, the transition blending parameter, the defaults of
// mesh generation, the curve attachment of picked edges, the fold check of
// NURBS projections, the projection of shell-part nodes, the element volume
// test and the order of integration. Each keeps its value until the
// command is given again.
#pragma once

#include "core/types.h"

namespace hx {

struct Gensettings {
  hxint digitsflag = 0;     // 1 once "ndigits" was given
  hxint ndigits = 7;        // digits of reals, 5..14 ("ndigits")
  double nektol2 = 1.0e-8;  // squared curvature tolerance of the NEK5000 writer ("nektol")
  double inttr = 0.5;       // transition interpolation parameter, in (0, 1) ("inttr")
  hxint maxpasses = 4;      // maximum number of passes of part generation ("mxp")
  hxint interptype = 1;     // default interpolation, 1 or 2 ("intyp")
  hxint curvetype = 1;      // curve attachment: 0 "cur", 1 "curs", 2 "cure", 3 "curf" ("curtyp")
  hxint foldcheck = 0;      // fold checking of NURBS projections: -1 on, 0 off ("chkfolds")
  hxint shellproj = -1;     // projection of shell-part nodes: -1 on, 0 off ("prtrnd")
  hxint elvotest = 1;       // element volume test: 1 on, 0 off ("elvotest")
  hxint intorder = 2;       // order of integration, 1..5 ("vigq")
};

// Read-only view for every reader; the commands of every phase set its
// fields.
const Gensettings& gensettings();
void setndigits(hxint n);  // also marks "ndigits" as given
void setnektol2(double t);
void setinttr(double p);
void setmaxpasses(hxint n);
void setinterptype(hxint n);
void setcurvetype(hxint c);
void setfoldcheck(hxint c);
void setshellproj(hxint c);
void setelvotest(hxint c);
void setintorder(hxint n);

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void gensettingsreset();

}  // namespace hx
