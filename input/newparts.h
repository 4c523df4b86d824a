// The settings of new parts that the commands of every phase change, and
// that the deck writers read: the default temperature ("temp") and whether
// it was given, the global temperature of the NASTRAN decks ("gtemp"), the
// radial factor for holes, the local rotations of global loads and the
// mesh scale factor.
#pragma once

#include "core/types.h"

namespace hx {

struct Newparts {
  double deftemp = 0.0;  // the default temperature ("temp")
  hxint tempflag = 0;    // 1 once "temp" was given
  double gtemp = 0.0;    // the global temperature of the NASTRAN decks ("gtemp")
  bool gtempgiven = false;  // "gtemp" was given
  double rfholes = 1.95;  // the radial factor for holes ("rfholes")
  hxint lcrtgl = 0;      // local rotations applied to global loads ("lcrtgl": -1 on)
  hxint meshscale = 1;   // the mesh scale factor ("meshscal")
};
inline Newparts newparts;

}  // namespace hx
