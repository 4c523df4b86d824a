// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include "core/elemgeom.h"
#include "graphics/scenebox.h"
#include "input/builtins.h"
#include "merge/loadcurves.h"
#include "merge/namedsets.h"
#include "merge/quality.h"

namespace hx {

void mergehooks() {
  sethexmeasures({.hex8 = hexgauss, .hex20 = hex20gauss});
  builtinint("nextlc", [] { return merge::nlcrv + 1; });
  builtinreal("mass", [] { return merge::qualstate.lastmass; });
  setfsetnodeshook(fsetnodelist);
}

}  // namespace hx
