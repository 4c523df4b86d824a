// The hooks of the whole program: see hooks.h.
#include "main/hooks.h"

#include "geometry/analytic.h"
#include "geometry/hooks.h"
#include "graphics/hooks.h"
#include "gui/events.h"
#include "gui/hooks.h"
#include "input/cmdwords.h"
#include "input/hooks.h"
#include "input/xform.h"
#include "main/globalcmds.h"
#include "main/pointinput.h"
#include "merge/hooks.h"
#include "meshgen/hooks.h"
#include "part/hooks.h"
#include "partphase/hooks.h"
#include "partphase/partloops.h"

namespace hx {

namespace {

// What main registers for the lower layers: the commands of every phase,
// which the part and merge loops offer their words, and their point input,
// which the transformations and the surface definitions read.
void mainhooks() {
  setcoordreader(readcoord);
  setpointreader(readcoord);
  seteveryphase(globalcmds);
  setpartevent(postevent);
}

}  // namespace

void hookinit() {
  inputhooks();
  parthooks();
  geometryhooks();
  meshgenhooks();
  graphicshooks();
  partphasehooks();
  mergehooks();
  guihooks();
  mainhooks();
}

}  // namespace hx
