// The plate build: see platebuild.h.
#include "partphase/loops/platebuild.h"

#include <cstdint>

#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/zbufseg.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/curattach.h"
#include "meshgen/interp/blockspace.h"
#include "meshgen/interp/lininterp.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/equipot.h"
#include "meshgen/relax/tmrelax.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/exprfields.h"
#include "partphase/build/partscale.h"
#include "partphase/loops/nodearrays.h"

namespace hx {

namespace {

// The plate's arrays, taken again before every pass: a pass may grow an
// array and move the work space.
struct Plateviews {
  Nodegrid g;
  Realout wi, wj;   // the weight vectors (array 27)
  Realout ri, rj;   // the edge ratios along i and j (array 39)
  Realout second[3];  // the second coordinate set (the build scratch area)
};

Plateviews views(hxint nI, hxint nJ) {
  const Genstate& st = genstate;
  std::int64_t* w = wordptr(wabase(wa::temparr));
  std::int64_t* r = wordptr(wabase(wa::edgeratio));
  const hxint m = st.nri * st.nrj;
  return {partgrid(nI, nJ, 1),
          Realout(w),
          Realout(w + st.stride),
          Realout(r),
          Realout(r + m),
          {Realout(scratchstretch(0)), Realout(scratchstretch(1)), Realout(scratchstretch(2))}};
}

}  // namespace

void plategenerate(hxint nI, hxint nJ, hxint pass, bool hold) {
  Genstate& st = partphase::genstate;
  const hxint nri = st.nri, nrj = st.nrj;
  // The second coordinate set: three stretches of the build scratch area.
  const hxint need = 3 * st.scrlen + 2;
  if (zbufsegsize(2, 1) < need) zbufsegroom(2, need, 1);
  // After "update" only the commands recorded since are applied, and the
  // faces are not filled from their edges again.
  const hxint keep = partrecords.previewseq;
  setpreviewseq(savedseq);
  const bool fill = savedseq == 0;

  st.lenscale = partscale2d(views(nI, nJ).g);
  {
    const Plateviews v = views(nI, nJ);
    edgeratios2d(v.ri, v.rj, nri, nrj);
  }
  {
    const Plateviews v = views(nI, nJ);
    curattach2d(v.g, Ratioarrays{{v.ri, v.rj, v.rj}});
    distmark2d(v.g);
  }
  {
    const Plateviews v = views(nI, nJ);
    lininterpshell(v.g, 1, v.wi, v.wj, v.ri, v.rj, nri, nrj, st.lenscale);
  }
  if (fill) {
    const Plateviews v = views(nI, nJ);
    blockspace2d(v.g, 1, v.wi, v.wj, v.ri, v.rj, nri, nrj);
  }
  {
    const Plateviews v = views(nI, nJ);
    lininterpshell(v.g, 2, v.wi, v.wj, v.ri, v.rj, nri, nrj, st.lenscale);
  }
  if (fill) {
    const Plateviews v = views(nI, nJ);
    blockspace2d(v.g, 2, v.wi, v.wj, v.ri, v.rj, nri, nrj);
  }
  {
    const Plateviews v = views(nI, nJ);
    const Realout second[2] = {v.second[0], v.second[1]};
    equipotshell(v.g, second, 2, pass == 2 ? 2 : 1);
  }
  {
    const Plateviews v = views(nI, nJ);
    tmrelaxshell(v.g, v.second, st.lenscale, 2);
  }
  shellmidfill(views(nI, nJ).g);
  if (!hold) exprfields(partexprarrays(nI, nJ, 1), true);
  setpreviewseq(keep);
}

}  // namespace hx
