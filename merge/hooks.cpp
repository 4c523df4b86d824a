// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include "core/elemgeom.h"
#include "core/runreset.h"
#include "geometry/surfaces/fsetsurf.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/setviews.h"
#include "input/builtins.h"
#include "merge/pictures/conddisp.h"
#include "merge/pictures/dispwords.h"
#include "merge/loop/locwords.h"
#include "merge/conditions/rigidelems.h"
#include "merge/pictures/savedviews.h"
#include "merge/conditions/beamgen.h"
#include "merge/mesh/gather.h"
#include "merge/loop/mergecmds.h"
#include "partphase/sets/namedsets.h"
#include "merge/quality/qualkernels.h"
#include "merge/quality/quality.h"
#include "merge/pictures/slicecut.h"
#include "merge/mesh/tolerance.h"
#include "merge/pictures/viewanim.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

void mergehooks() {
  runreset(savedviewsreset);
  runreset(viewanimreset);
  runreset(locwordsreset);
  runreset(condshowreset);
  runreset(rbereset);
  runreset(dispwordsreset);
  runreset(gatherreset);
  runreset(beamgenreset);
  runreset(mergecmdsreset);
  runreset(namedsetsreset);
  runreset(qualityreset);
  runreset(slicereset);
  runreset(tolerancereset);
  sethexmeasures({.hex8 = hexgauss, .hex20 = hex20gauss});
  setqualkernels(qualkernelset());
  builtinreal("mass", [] { return merge::qualstate.lastmass; });
  setfsetnodeshook(fsetnodelist);
  setsetviews({.nsetmembers = nsetmembers, .fsetmembers = fsetmembers});
}

}  // namespace hx
