// The hooks of the whole program: see hooks.h.
#include "main/hooks.h"

#include "analysis/hooks.h"
#include "core/elemgeom.h"
#include "core/endrun.h"
#include "core/hooks.h"
#include "core/msghook.h"
#include "core/nodescratch.h"
#include "core/runreset.h"
#include "core/uihooks.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/fsetsurf.h"
#include "geometry/surfaces/hermsurf.h"
#include "geometry/hooks.h"
#include "geometry/surfaces/sdcommand.h"
#include "graphics/hooks.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/preview.h"
#include "graphics/display/redraw.h"
#include "graphics/devices/winsvc.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/setviews.h"
#include "gui/dialogues/panelact.h"
#include "gui/hooks.h"
#include "gui/listtools/crv2dwin.h"
#include "gui/windows/guiloop.h"
#include "input/cmdwords.h"
#include "input/expreval.h"
#include "input/hooks.h"
#include "input/lists.h"
#include "input/xform.h"
#include "main/beamparts.h"
#include "main/blockparts.h"
#include "main/ctlpicture.h"
#include "main/defcmds.h"
#include "main/globalcmds.h"
#include "main/graphcmds.h"
#include "main/guistart.h"
#include "main/igescmds.h"
#include "main/initconst.h"
#include "main/outdispatch.h"
#include "main/partdispatch.h"
#include "main/phaseloop.h"
#include "main/pointinput.h"
#include "main/startup.h"
#include "main/textcmds.h"
#include "merge/mesh/gridglue.h"
#include "merge/hooks.h"
#include "meshgen/hooks.h"
#include "meshgen/relax/unifmsetup.h"
#include "output/hooks.h"
#include "part/bitgroups.h"
#include "part/histtable.h"
#include "partphase/commands/feathooks.h"
#include "part/hooks.h"
#include "partphase/hooks.h"
#include "partphase/pictures/qualhooks.h"
#include "quadmesh/dual/dualdefs.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/duallevel.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/qmregion.h"
#include "readers/hooks.h"

namespace hx {

namespace {

// What main registers for the lower layers: the commands of every phase,
// which the part and merge loops offer their words, and their point input,
// which the transformations and the surface definitions read.
void mainhooks() {
  // Each reset is handed over as a function and not called here. Registering changes no state by
  // itself; a reset takes effect when the registered resets are run for a new run. A module of
  // this folder that gains per-run state needs its own entry in this list, or its values carry
  // over from one run to the next.
  runreset(beampartsreset);
  runreset(blockpartsreset);
  runreset(ctlpicturereset);
  runreset(globalcmdsreset);
  runreset(igesstatereset);
  runreset(igesfilesreset);
  runreset(guistartreset);
  runreset(initconstreset);
  runreset(outdispatchreset);
  runreset(partdispatchreset);
  runreset(phaseloopreset);
  runreset(startupreset);
  runreset(textcmdsreset);
  runreset(defcmdsreset);
  // The quad mesh folder has no registration function among those hookinit calls, so its resets
  // are registered here with those of main.
  runreset(qmlimitsreset);
  runreset(dualsetreset);
  runreset(qmregionreset);
  // One reader serves two separate hooks. Both must be set, since hooksmissing checks them apart:
  // with only the coordinate reader set, pointreadermissing would still report its own.
  setcoordreader(readcoord);
  setpointreader(readcoord);
  seteveryphase(globalcmds);
  setcrv2dgraph(graphredraw);
}

}  // namespace

// Passes one list through the check of each module, which adds the names of its hooks that are
// still unset, so an empty result means that these checks found nothing missing. It registers
// nothing and is meaningful only after hookinit. A new hook needs its check added here, or a
// forgotten registration goes unnoticed until the hook is used.
Hooknames hooksmissing() {
  Hooknames m;
  uihooksmissing(m);
  msgprintermissing(m);
  endhooksmissing(m);
  nodeplacermissing(m);
  hexmeasuresmissing(m);
  surfacereadermissing(m);
  nodexyzmissing(m);
  // This check and the next two cover hooks that mainhooks sets itself.
  everyphasemissing(m);
  coordreadermissing(m);
  pointreadermissing(m);
  srfrefhookmissing(m);
  hermsamplermissing(m);
  sdfacehookmissing(m);
  picouthooksmissing(m);
  prevhexmissing(m);
  redrawhooksmissing(m);
  winservicesmissing(m);
  fsetnodeshookmissing(m);
  blockgluehookmissing(m);
  setviewsmissing(m);
  relaxhooksmissing(m);
  bbscanhookmissing(m);
  feathooksmissing(m);
  histhooksmissing(m);
  qualkernelsmissing(m);
  dualhooksmissing(m);
  duallevelhooksmissing(m);
  histselreadmissing(m);
  paneltoolsmissing(m);
  return m;
}

// Runs the registration of each layer, from core up to main. It keeps no flag of a previous call,
// so calling it just once, before any run starts, is left to the caller.
void hookinit() {
  corehooks();
  inputhooks();
  parthooks();
  geometryhooks();
  meshgenhooks();
  graphicshooks();
  partphasehooks();
  analysishooks();
  mergehooks();
  outputhooks();
  readershooks();
  guihooks();
  // Local to this file, so main's own registrations happen only through this call.
  mainhooks();
}

}  // namespace hx
