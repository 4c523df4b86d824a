// The part display settings: see partsettings.h.
#include "partphase/pictures/partsettings.h"

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/setoption.h"
#include "graphics/wireframe/drawset.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/loops/partloops.h"
#include "partphase/pictures/partpic.h"

namespace hx {

namespace {

// A redraw of the interiors, unless one that includes it is asked already.
void raise2() {
  hxint& r = partphase::partloop.redrawmode;
  if (r % 4 < 2) r += 2;
}

// "sdint" (surfaces) or "bbint" (block boundaries): "on" or "off".
void interiors(bool surfaces) {
  uptoken();
  char w[8];
  if (readword(surfaces ? " surface interiors on or off:" : " block boundary interiors on or off:", w) !=
      Status::ok)
    return;
  hxint off = 0;
  if (wordis(w, "on")) off = 0;
  else if (wordis(w, "off")) off = 1;
  else return putmsgtext(" error - illegal interiors option");
  if (surfaces) setinteriors(off, drawset.bbintoff);
  else setinteriors(drawset.sdintoff, off);
  raise2();
}

// "update": the part's node arrays and edge ratios on the part-state file;
// the part's later previews start from them and apply only the commands
// recorded after this one.
void update(bool plate) {
  const hxint ni = lastfulli(), nj = lastfullj(), nk = plate ? 1 : lastfullk();
  const hxint n = ni * nj * nk;
  const hxint sections = plate ? 2 : 3;
  const hxint m = idxtab.nred[0] * idxtab.nred[1] * (plate ? 1 : idxtab.nred[2]);
  if (n < 1 || walen(wa::xcoord) < n || walen(wa::ycoord) < n ||
      (!plate && walen(wa::zcoord) < n) || walen(wa::nodenum) < n ||
      walen(wa::edgeratio) < sections * m)
    return;
  const std::int64_t* er = wordptr(wabase(wa::edgeratio));
  if (plate)
    scrplsnapput(wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
                 wordptr(wabase(wa::nodenum)), n, er, er + m, m);
  else
    scrsnapput(wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
               wordptr(wabase(wa::zcoord)), wordptr(wabase(wa::nodenum)), n, er, er + m,
               er + 2 * m, m);
  setsavedseq(partrecords.cmdcount);
}

// "set" on the part phase's settings: the thickness and the colour-blind
// switch redraw both windows; the plate loop redraws what its next picture
// word asks.
void set(bool plate) {
  Partdisp& d = partphase::partdisp;
  Setstate st;
  st.deftv = d.defpicword;
  st.colorstamp = &d.colorseq;
  st.imagesize = &d.imagesize;
  st.redraw = [](Setredraw r) {
    if (r == Setredraw::none) return;
    if (r == Setredraw::windows) partwinsboth();
    partphase::partloop.redrawmode = 1;
  };
  setoption(plate ? Setphase::plate : Setphase::part, st);
}

}  // namespace

bool partsettingword(const char* word) { return wordin(word, {"set", "sdint", "bbint", "update"}); }

void partsetting(const char* word, bool plate) {
  if (wordis(word, "set")) set(plate);
  else if (wordis(word, "sdint")) interiors(true);
  else if (wordis(word, "bbint")) interiors(false);
  else if (wordis(word, "update")) update(plate);
}

void partsettingsreset() { partphase::partdisp = Partdisp{}; }

}  // namespace hx
