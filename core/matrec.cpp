// The material records: see matrec.h.
#include "core/matrec.h"

#include "core/runreset.h"

namespace hx {

Matnums core::matnums;

namespace {

const bool reset = runreset([] { core::matnums = Matnums{}; });

}  // namespace

void setdefmatno(hxint m) { core::matnums.defmatno = m; }
void setcurmatno(hxint m) { core::matnums.curmatno = m; }
void raisemaxmatno(hxint m) {
  if (m > core::matnums.maxmatno) core::matnums.maxmatno = m;
}
void setmaxmatno(hxint m) { core::matnums.maxmatno = m; }

}  // namespace hx
