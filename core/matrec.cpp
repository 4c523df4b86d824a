// The material records: see matrec.h.
#include "core/matrec.h"


namespace hx {

Matnums core::matnums;

void setdefmatno(hxint m) { core::matnums.defmatno = m; }
void setcurmatno(hxint m) { core::matnums.curmatno = m; }
void raisemaxmatno(hxint m) {
  if (m > core::matnums.maxmatno) core::matnums.maxmatno = m;
}
void setmaxmatno(hxint m) { core::matnums.maxmatno = m; }

void matrecreset() {
  core::matnums = Matnums{};
}

}  // namespace hx
