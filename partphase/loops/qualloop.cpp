// The quality words of the block part loop: see qualloop.h.
#include "partphase/loops/qualloop.h"

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "graphics/wireframe/graphdraw.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/commands/measurecmds.h"
#include "partphase/loops/partcounts.h"
#include "partphase/pictures/elmselect.h"
#include "partphase/pictures/qualdisp.h"

namespace hx {

// A measure word is parsed into a kind first. Showing that kind is a separate step, for which the
// part's node arrays must be up to date, and a kind of 0 leaves nothing to show. The element
// selection runs in two passes, with the array sized between them.
hxint loopmeasure(hxint form) {
  uptoken();
  Pcall c{form == 0 ? "mea     " : "meai    ", form};
  pcmeasure(c);
  if (c.status != 0) return 0;
  if (c.extra == measkind::commands) {
    badcmds();
    return 0;
  }
  return c.extra;
}

bool loopshowmeasure(hxint kind, bool resets) {
  // With noplot set, the window is not requested at all and the display goes ahead.
  if (parmget(parm::noplot) == 0 && vpselect(4) != 1) {
    putmsgtext(" error - cannot open 2D window for graphics");
    return false;
  }
  if (resets) elmoff();
  setgraphword("        ");
  qualstore(pqualdisp(kind));
  return true;
}

void loopelm() {
  uptoken();
  double lo = 0.0, hi = 0.0;
  hxint n = 0;
  if (readreal(" minimum element measure:", lo, n) != Status::ok) return;
  if (readreal(" maximum element measure:", hi, n) != Status::ok) return;
  hxint count[3] = {};
  elmpart(lo, hi, 1, count);
  // Stored before the empty test, so a range without elements also replaces the earlier counts.
  setelmcounts(count);
  if (count[0] + count[1] + count[2] == 0) {
    putmsgtext(" warning - no elements found within range");
    return;
  }
  // Sized from the first pass before the second runs: counts 10, 5 and 2 ask for 40 + 40 + 24 =
  // 104 words.
  waensure(wa::specpoly, 4 * count[0] + 8 * count[1] + 12 * count[2]);
  elmpart(lo, hi, 2, count);
  setelmcounts(count);
}

void loopinfo() {
  modelsum();
  partinfo(parmget(parm::nparts));
}

}  // namespace hx
