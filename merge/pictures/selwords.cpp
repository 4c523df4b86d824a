// The picture selection of the merge phase: see selwords.h.
#include "merge/pictures/selwords.h"

#include <algorithm>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/display/dispsel.h"
#include "graphics/display/qualstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/display/showwords.h"
#include "graphics/view/viewstate.h"
#include "input/cmdwords.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "merge/loop/mergecmds.h"
#include "merge/quality/measure.h"
#include "partphase/build/srfconnect.h"
#include "part/bbstore.h"
#include "part/parttable.h"

namespace hx {

namespace {

void redraw() { merge::mrgstate.viewchg = true; }
// A word that shows surfaces or curves has the next picture fit an empty
// scene again.
void refit() {
  if (viewstate.scenefit == 1) setscenefit(2);
}

// The shown flags changed: the node map follows, then the redraw.
void shownchanged() {
  mrgnodemap();
  redraw();
}

// "p", "dp", "ap", "rp", "dap", "rap".
void parts(Wordview word) {
  const hxint np = parmget(parm::nparts);
  if (wordin(word, {"dap", "rap"})) {
    for (hxint p = 1; p <= np; ++p) setpartint(p, Partint::display, wordis(word, "dap") ? 1 : 0);
    return shownchanged();
  }
  const bool only = wordin(word, {"p", "dp"});
  if (only) mrgpicgather();
  hxint p = 0;
  if (!readintval(wordis(word, "rp") ? " part #:" : " part number:", p)) return;
  if (p <= 0) return putmsgtext(" warning - illegal part number - no action taken");
  if (p > np) return putmsgtext(" warning - part number too large - no action taken");
  if (only)
    for (hxint q = 1; q <= np; ++q) setpartint(q, Partint::display, 0);
  setpartint(p, Partint::display, wordis(word, "rp") ? 0 : 1);
  shownchanged();
}

// "m", "dm", "am", "rm", "dam", "ram": the merged pictures gathered first
// where only the chosen materials stay shown.
void materials(Wordview word) {
  if (wordin(word, {"m", "dm", "dam", "ram"})) mrgpicgather();
  if (matshow(word, " material #:") != Shown::nothing) shownchanged();
}

void blockbounds(Wordview word) {
  if (bbshow(word) != Shown::nothing) redraw();
}

// The extent of the shown surfaces again, the scene fitted again, the redraw.
void surfshown() {
  surfextentshown();
  refit();
  redraw();
}

void surfaces(Wordview word) {
  if (wordin(word, {"dsds", "asds", "rsds"})) {
    const hxint mode = wordis(word, "dsds") ? 1 : wordis(word, "asds") ? 2 : 3;
    if (!showsurfs(mode)) return;
    refit();
    redraw();
    if (mode != 3) surfextentshown();
    return;
  }
  const Shown s = surfshow(word, " error - surface definition number must be positive");
  if (s == Shown::shown) surfshown();
  else if (s == Shown::hidden) redraw();
}

void curves(Wordview word) {
  if (wordin(word, {"dcds", "acds", "rcds"})) {
    if (!showcurves(wordis(word, "dcds") ? 1 : wordis(word, "acds") ? 2 : 3)) return;
    refit();
    return redraw();
  }
  const Shown s = curveshow(word, " error - 3D curve does not exist");
  if (s == Shown::nothing) return;
  if (s == Shown::shown) refit();
  redraw();
}

}  // namespace

void selword(Wordview word) {
  if (wordin(word, {"p", "dp", "ap", "rp", "dap", "rap"})) return parts(word);
  if (wordin(word, {"dps", "aps", "rps"})) {
    mrgpicgather();
    if (showparts(word)) shownchanged();
    return;
  }
  if (wordin(word, {"m", "dm", "am", "rm", "dam", "ram"})) return materials(word);
  if (wordin(word, {"dms", "ams", "rms"})) {
    mrgpicgather();
    if (showmats(word)) shownchanged();
    return;
  }
  if (wordin(word, {"dbb", "abb", "rbb", "dabb", "rabb", "dbbs", "abbs", "rbbs"})) return blockbounds(word);
  if (wordin(word, {"dsd", "asd", "rsd", "dasd", "rasd", "dsds", "asds", "rsds"})) return surfaces(word);
  if (wordin(word, {"dcd", "acd", "rcd", "dacd", "racd", "dcds", "acds", "rcds"})) return curves(word);
  if (wordis(word, "ansd")) {
    // The surfaces joined smoothly to the shown ones are shown too.
    if (ansdcmd()) surfshown();
    return;
  }
  if (wordis(word, "elm")) return elmword();
  if (wordis(word, "elmoff")) {
    uptoken();
    elmoff();
    return redraw();
  }
}

}  // namespace hx
