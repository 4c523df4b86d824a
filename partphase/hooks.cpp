// What the part phase registers at start-up: see hooks.h.
#include "partphase/hooks.h"

#include "core/runreset.h"
#include "partphase/taskblocks/taskblocks.h"
#include "geometry/surfaces/sdcommand.h"
#include "graphics/display/redraw.h"
#include "input/builtins.h"
#include "meshgen/relax/unifmsetup.h"
#include "part/bbstore.h"
#include "part/meshcounts.h"
#include "partphase/interfaces/bbmarks.h"
#include "partphase/interfaces/trbbclash.h"
#include "partphase/build/beampart.h"
#include "partphase/build/bludepart.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/enddriver.h"
#include "partphase/build/latgen.h"
#include "partphase/build/matsegs.h"
#include "partphase/commands/facesurfs.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/loops/partloops.h"
#include "partphase/pictures/partpic.h"
#include "partphase/pictures/partsettings.h"
#include "partphase/commands/runflags.h"
#include "transition/driver/trdriver.h"

namespace hx {

// Connects the part phase to lower layers by handing them its functions, so that they need not
// name it themselves. The reset functions of the part-phase modules go to runreset, three hooks
// give the interface scan, the "sd" face and the part picture set-up, and the built-in words are
// registered as small functions that read the shared counters of bbstorage and mesh.
void partphasehooks() {
  runreset(buildstatereset);
  runreset(beampartreset);
  runreset(latgenreset);
  runreset(bludepartreset);
  runreset(enddriverreset);
  runreset(tbrunreset);
  runreset(partpicreset);
  runreset(partsettingsreset);
  runreset(nodearraysreset);
  runreset(partloopsreset);
  runreset(orientremapreset);
  runreset(runflagsreset);
  runreset(matsegsreset);
  runreset(trdriverreset);
  runreset(trbbclashreset);
  setbbscanhook(bbregionscan);
  setsdfacehook(sdfacepart);
  setpartpicsetup(partpicsetup);
  // Each word is worked out when its function is called, not here, so it follows the counters as
  // they grow: with a highest interface of 12, nextbb gives 13. The element words do the same with
  // the count of their own element kind.
  builtinint("nextbb", [] { return bbstorage.highest + 1; });
  builtinint("nextlbrick", [] { return mesh.nbrick8 + 1; });
  builtinint("nextlshell", [] { return mesh.nshell4 + 1; });
  builtinint("nextqbrick", [] { return mesh.nbrick20 + 1; });
  builtinint("nextqshell", [] { return mesh.nshell8 + 1; });
  builtinint("nextlbeam", [] { return mesh.nbeam2 + 1; });
  builtinint("nextqbeam", [] { return mesh.nbeam3 + 1; });
}

}  // namespace hx
