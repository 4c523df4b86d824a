// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include "core/elemgeom.h"
#include "core/runreset.h"
#include "graphics/scenebox.h"
#include "input/builtins.h"
#include "merge/dynaopts.h"
#include "merge/features.h"
#include "merge/gather.h"
#include "merge/loadcurves.h"
#include "merge/lsdymat.h"
#include "merge/mattable.h"
#include "merge/mergecmds.h"
#include "merge/namedsets.h"
#include "merge/planes.h"
#include "merge/quality.h"
#include "merge/tolerance.h"

namespace hx {

void mergehooks() {
  runreset(nlcrvreset);
  runreset(planesreset);
  runreset(dynareset);
  runreset(featuresreset);
  runreset(gatherreset);
  runreset(lsdymatreset);
  runreset(mattablereset);
  runreset(mergecmdsreset);
  runreset(namedsetsreset);
  runreset(qualityreset);
  runreset(tolerancereset);
  sethexmeasures({.hex8 = hexgauss, .hex20 = hex20gauss});
  builtinint("nextlc", [] { return merge::nlcrv + 1; });
  builtinreal("mass", [] { return merge::qualstate.lastmass; });
  setfsetnodeshook(fsetnodelist);
}

}  // namespace hx
