// The merged-mesh picture's set-up run again: see mrgpic.h.
#include "gui/pictures/mrgpic.h"

#include "core/nodetable.h"
#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picwin.h"
#include "graphics/display/redraw.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"

namespace hx {

// Projects the merged mesh again through mrgproject once state, picture and mesh checks pass;
// mrgpicredo adds a test for phase 4.
void mrgpicsetup() {
  const hxint s = redrawstate.mrgpicstate;
  if (s != 1 && s != 4 && s != 5) return;
  if (!picturesdrawn()) return;
  const hxint n = mesh.nnode;
  // The work array must have room for nodecols entries per node before projecting.
  if (n < 1 || walen(wa::work7) < nodecols * n) return;
  mrgproject();
}

void mrgpicredo() {
  if (picwins().phasecode == 4) mrgpicsetup();
}

}  // namespace hx
