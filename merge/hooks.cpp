// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include <string_view>
#include <vector>

#include "core/elemgeom.h"
#include "core/runreset.h"
#include "geometry/surfaces/fsetsurf.h"
#include "graphics/shaded/viewmerge.h"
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
#include "merge/quality/anglemeasures.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/duallevel.h"
#include "merge/quality/quality.h"
#include "merge/pictures/slicecut.h"
#include "merge/mesh/tolerance.h"
#include "merge/pictures/viewanim.h"
#include "partphase/pictures/qualhooks.h"

namespace hx {

namespace {

// The pictures' views of the named sets: a name that no set has gives
// nothing, and no set is made for it.
bool picfsetnodes(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes) {
  // The test comes before the list is asked for; on false the caller's nodes and sizes are left as
  // they were.
  if (fsetlookup(name8) == 0) return false;
  fsetnodelist(name8, nodes, sizes);
  return true;
}

}  // namespace

// Registers two kinds of things. The runreset handlers put the merge phase's own state back for a
// new run. The setters hand functions to the element geometry, quadrilateral mesher and picture
// code, which can then call them through a hook. Nothing is computed here, so the hooks must be in
// place before code that relies on them runs.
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
  setdualcornerdev(cornerdev);
  setduallevelwarp(quadwarp);
  // The value is read when "mass" is used, not at registration, so it follows the latest lastmass.
  builtinreal("mass", [] { return merge::qualstate.lastmass; });
  setfsetnodeshook(picfsetnodes);
  setviewslicehook(slicesection);
  // The two members are given by name, so node sets and face sets cannot be swapped unnoticed.
  setsetviews({.nsetmembers = nsetmembersfound, .fsetmembers = fsetmembersfound});
}

}  // namespace hx
