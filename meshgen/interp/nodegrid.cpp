// The node arrays of a part as a grid: see nodegrid.h.
#include "meshgen/interp/nodegrid.h"

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

Nodegrid partgrid(hxint ni, hxint nj, hxint nk) {
  return Nodegrid{{Realout(wordptr(wabase(wa::xcoord))), Realout(wordptr(wabase(wa::ycoord))),
                   Realout(wordptr(wabase(wa::zcoord)))},
                  wordptr(wabase(wa::nodenum)),
                  ni,
                  nj,
                  nk};
}

}  // namespace hx
