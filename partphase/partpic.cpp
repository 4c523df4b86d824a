// The pictures of the part being defined: see partpic.h.
#include "partphase/partpic.h"

#include <algorithm>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/partwire.h"
#include "graphics/projpart.h"
#include "graphics/redraw.h"
#include "graphics/scenebox.h"
#include "graphics/viewstate.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "partphase/enddriver.h"
#include "partphase/idxedit.h"
#include "partphase/nodearrays.h"
#include "partphase/partloops.h"
#include "partphase/partsettings.h"
#include "partphase/partview.h"

namespace hx {

namespace {

// The windows the next picture goes to.
struct Partwins {
  hxint physwin = 1, compwin = 1;
};
Partwins wins;

// The open part projected for the physical window (work arrays 1 to 3
// after the first N' words) and the computational window (work array 27).
void project(bool phys, bool comp) {
  const hxint nn = std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1) *
                   std::max<hxint>(lastfullk(), 1);
  const hxint np = nn + (nn & 1);
  const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nj = std::max<hxint>(idxtab.nred[1], 1),
              nk = std::max<hxint>(idxtab.nred[2], 1);
  const hxint nr = ni * nj * nk;
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensuremin(a, 2 * np);
  waensuremin(wa::piccoord, 3 * nr);
  if (phys) {
    partpicsetup();
    const Partgrid g = openpartgrid();
    const Viewstate& v = viewstate;
    projpart(g, Realout(wordptr(wabase(wa::ycoord)) + np), Realout(wordptr(wabase(wa::xcoord)) + np),
             Realout(wordptr(wabase(wa::zcoord)) + np), v.scenemin, v.scenemax, v.axscale, v.angle, v.zoom, false);
  }
  if (comp) {
    compviewfit();
    double* b = reinterpret_cast<double*>(wordptr(wabase(wa::piccoord)));
    for (hxint q = 0; q < 3 * nr; ++q) b[q] = 0.0;
    projidxnodes(ni, nj, nk, compview.rot, b, b + nr, b + 2 * nr, compview.ascale, compview.angle, compview.zoom);
  }
  redrawpartmesh(nn);
}

// The open plate projected flat for the physical window (work arrays 1
// and 2 after the first N' words) and its index plane for the
// computational window (work array 27).
void projectplate(bool phys, bool comp) {
  const hxint nn = std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1);
  const hxint np = nn + (nn & 1);
  const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nr = ni * std::max<hxint>(idxtab.nred[1], 1);
  for (hxint a : {wa::xcoord, wa::ycoord}) waensuremin(a, 2 * np);
  waensuremin(wa::piccoord, 3 * nr);
  if (phys) {
    const Partgrid g = openpartgrid();
    platefit(platescenebox(g));
    const Viewstate& v = viewstate;
    projplate(openpartgrid(), Realout(wordptr(wabase(wa::ycoord)) + np),
              Realout(wordptr(wabase(wa::xcoord)) + np), v.scenemin, v.scenemax, v.axscale, v.zoom);
  }
  if (comp) {
    compviewfit();
    double* b = reinterpret_cast<double*>(wordptr(wabase(wa::piccoord)));
    for (hxint q = 0; q < 3 * nr; ++q) b[q] = 0.0;
    projidx2d(ni, b, b + nr, compview.ascale, compview.zoom);
  }
  redrawplatemesh(nn);
}

// The wire frame of the open part (or plate) drawn in the windows chosen,
// the edge maps made first from the faces that the face maps leave in.
void drawnow(bool plate) {
  regionedgemaps();
  if (plate) projectplate(wins.physwin == 1, wins.compwin == 1);
  else project(wins.physwin == 1, wins.compwin == 1);
  redrawpartdrawn(wins.physwin == 1, wins.compwin == 1);
  if (wins.physwin == 1) redrawpart("p");
  if (wins.compwin == 1) redrawpart("c");
}

// A wire frame of the part phase was drawn before: the one a redraw repeats.
bool drawnbefore() { return redrawstate.partpicstate == 2 || redrawstate.compkind == 2; }

}  // namespace

void partpicsetup() { viewfit(partscenebox(openpartgrid()), true); }

bool partdisplay(const char* word) {
  const bool on = parmget(parm::noplot) == 0 && !gnogui();
  if (wordin(word, {"comp", "phys", "both"})) {
    wins.physwin = wordis(word, "comp") ? 0 : 1;
    wins.compwin = wordis(word, "phys") ? 0 : 1;
    return true;
  }
  const bool phys = wins.physwin == 1, comp = wins.compwin == 1;
  if (partviewsetting(word)) return partviewword(word, phys, comp);
  const bool draw = wordin(word, {"draw", "poor"});
  const bool refresh = wordis(word, "refresh");
  const bool setting = partsettingword(word);
  if (!draw && !refresh && !setting && !partviewword(word, false, false, true)) return false;
  // The picture path shows the part as its recorded commands now make it,
  // pictures on or off (the end of the part builds it again).
  if (partloop.partchanged != 0) {
    partnodeinit(lastfulli(), lastfullj(), lastfullk());
    partpreview(lastfulli(), lastfullj(), lastfullk());
  }
  if (setting) {
    partsetting(word);
    return true;
  }
  if (refresh) {
    if (on && drawnbefore()) drawnow(false);
    return true;
  }
  if (!draw) return partviewword(word, phys, comp);
  if (on) drawnow(false);
  return true;
}

bool platedisplay(const char* word) {
  const bool refresh = wordis(word, "refresh");
  if (!refresh && !wordin(word, {"draw", "poor", "disp", "display"})) return false;
  if (parmget(parm::noplot) == 0 && !gnogui() && (!refresh || drawnbefore())) drawnow(true);
  return true;
}

void partredraw(bool plate) {
  hxint& r = partphase::partloop.redrawmode;
  if (r == 0 || !lineused()) return;
  r = 0;
  if (parmget(parm::noplot) != 0 || gnogui()) return;
  if (drawnbefore()) drawnow(plate);
}

void partwinsboth() { wins = Partwins{}; }

void partpicreset() { wins = Partwins{}; }

}  // namespace hx
