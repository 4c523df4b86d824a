// The part's face surfaces: see facesurfs.h.
#include "partphase/commands/facesurfs.h"

#include "core/runmode.h"
#include "geometry/surfaces/facesurf.h"
#include "input/message.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "part/regions.h"
#include "partphase/build/buildstate.h"
#include "partphase/commands/parseframe.h"

namespace hx {

// Builds its own parse frame with the word "sd", since it is called with only the surface number.
// The phase is tested first, before any region is read from the line.
void sdfacepart(hxint n) {
  // The part phase with pictures (2) or without (100002).
  if (runmode.cmdphase != 2 && runmode.cmdphase != 100002) {
    inputerrtext(" error - surface face defined only in the part phase");
    return;
  }
  Pcall c{"sd      "};
  pcclear();
  if (!pcregion(c)) return;
  hxint p = 0, e = 0, f = 0, v = 0;
  // The region is sorted into counts of points, edges, faces and volumes; a face mixed with any
  // other kind is refused too.
  regiontype(idxtab.regin, p, e, f, v);
  if (f == 0 || p != 0 || e != 0 || v != 0) {
    inputerrtext(" error - surface region must be a face");
    return;
  }
  pbset(Sdfacew::surface, n);
  pcrecord(Plist::sdfaces, Sdfacew::words);
}

// The walk brings each record into the pb words, which is why the loop variable itself goes
// unused. Records that fail either region test are passed over silently.
void facesurfbuild(hxint ni, hxint nj, hxint nk) {
  const Facepart part{ni, nj, nk, genstate.coordkind, genstate.elemkind == 3};
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::sdfaces)) {
    if (!bfregionok(pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1), pb(Regionw::i2),
                    pb(Regionw::j2), pb(Regionw::k2)))
      continue;
    if (!curregfull()) continue;
    // facesetsurf takes the bounds paired by axis, i1 i2 j1 j2 k1 k2, while bfregionok above takes
    // one corner and then the other.
    const hxint region[6] = {pb(Regionw::i1), pb(Regionw::i2), pb(Regionw::j1),
                             pb(Regionw::j2), pb(Regionw::k1), pb(Regionw::k2)};
    (void)facesetsurf(part, region, pb(Sdfacew::surface));
  }
}

}  // namespace hx
