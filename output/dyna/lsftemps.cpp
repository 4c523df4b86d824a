// The temperatures of the fixed-format LS-DYNA deck: see lsftemps.h.
#include "output/dyna/lsftemps.h"

namespace hx {

Lsftemps lsftemps(const Mergedmesh& mesh, const Decknodes& num, hxint given, hxint constant) {
  Lsftemps out;
  out.option = d3thermaloption(mesh, given);
  out.cards = d3temperatures(mesh, num, out.option, constant, Deckkind::lsfixed);
  return out;
}

}  // namespace hx
