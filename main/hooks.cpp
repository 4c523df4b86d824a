// The hooks of the whole program: see hooks.h.
#include "main/hooks.h"

#include "geometry/hooks.h"
#include "graphics/hooks.h"
#include "gui/hooks.h"
#include "input/hooks.h"
#include "input/xform.h"
#include "main/pointinput.h"
#include "merge/hooks.h"
#include "meshgen/hooks.h"
#include "part/hooks.h"
#include "partphase/hooks.h"

namespace hx {

namespace {

// What main registers for the lower layers: the point input of the
// commands of every phase.
void mainhooks() { setcoordreader(readcoord); }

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
