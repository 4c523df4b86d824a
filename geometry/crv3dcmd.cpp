// The interpreter of the 3D curve commands, first form: see crv3dcmd.h.
#include "geometry/crv3dcmd.h"

#include "core/textfmt.h"
#include "geometry/curves3d.h"
#include "input/message.h"

namespace hx {

bool iscrv3dword(Wordview word) {
  return wordin(word, {"se", "sdedge", "rmseg", "igc", "contour", "cpcd", "cpcds", "ld2d3d",
                       "intcur", "3dfunc", "lp3", "twsurf", "arc3", "csp3", "bsp3", "nrb3",
                       "projcur", "pscur", "lp3pt"});
}

Handled crv3dcmd(Wordview word, hxint number, hxint, hxint& status) {
  status = 0;
  if (wordis(word, "igescd")) {
    if (number < 1) {
      inputerrtext(" error - curve definition number must be positive");
      status = 1;
      return Handled::taken;
    }
    setcrv3dcurrent(number);
    return Handled::taken;
  }
  if (wordin(word, {"igcs", "igcsa"})) {
    // No IGES curve is ever loaded: the IGES reader is not built.
    inputerrtext(" error - IGES curve " + fmti(number, 6) + " is not loaded");
    status = 1;
    return Handled::taken;
  }
  return Handled::no;
}

}  // namespace hx
