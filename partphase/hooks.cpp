// What the part phase registers at start-up: see hooks.h.
#include "partphase/hooks.h"

#include "core/runreset.h"
#include "partphase/taskblocks.h"
#include "geometry/sdcommand.h"
#include "graphics/redraw.h"
#include "input/builtins.h"
#include "meshgen/unifmsetup.h"
#include "part/bbstore.h"
#include "part/meshcounts.h"
#include "partphase/bbmarks.h"
#include "partphase/buildstate.h"
#include "partphase/enddriver.h"
#include "partphase/matsegs.h"
#include "partphase/facesurfs.h"
#include "partphase/nodearrays.h"
#include "partphase/orientremap.h"
#include "partphase/partloops.h"
#include "partphase/partpic.h"
#include "partphase/partsettings.h"
#include "partphase/runflags.h"

namespace hx {

void partphasehooks() {
  runreset(buildstatereset);
  runreset(enddriverreset);
  runreset(tbrunreset);
  runreset(partpicreset);
  runreset(partsettingsreset);
  runreset(nodearraysreset);
  runreset(partloopsreset);
  runreset(orientremapreset);
  runreset(runflagsreset);
  runreset(matsegsreset);
  setbbscanhook(bbregionscan);
  setsdfacehook(sdfacepart);
  setpartpicsetup(partpicsetup);
  builtinint("nextbb", [] { return bbstorage.highest + 1; });
  builtinint("nextlbrick", [] { return mesh.nbrick8 + 1; });
  builtinint("nextlshell", [] { return mesh.nshell4 + 1; });
  builtinint("nextqbrick", [] { return mesh.nbrick20 + 1; });
  builtinint("nextqshell", [] { return mesh.nshell8 + 1; });
  builtinint("nextlbeam", [] { return mesh.nbeam2 + 1; });
  builtinint("nextqbeam", [] { return mesh.nbeam3 + 1; });
}

}  // namespace hx
