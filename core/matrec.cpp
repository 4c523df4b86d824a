// The material records: see matrec.h.
#include "core/matrec.h"


namespace hx {

Matnums core::matnums;

void setdefmatno(hxint m) { core::matnums.defmatno = m; }
void setcurmatno(hxint m) { core::matnums.curmatno = m; }
bool raisemaxmatno(hxint m) {
  if (m > matnumbermax) return false;
  if (m > core::matnums.maxmatno) core::matnums.maxmatno = m;
  matsize();
  return true;
}

void matsize() {
  const hxint n = core::matnums.maxmatno;
  if (walen(wa::matheader) >= wawords(n, matheaderwords) && walen(wa::matparams) >= wawords(n, matparamwords))
    return;
  // Both arrays asked for before the one commit, so that they move once.
  wasetlenmin(wa::matheader, wawords(n, matheaderwords));
  wasetlenmin(wa::matparams, wawords(n, matparamwords));
  wacommit();
}
void setmaxmatno(hxint m) { core::matnums.maxmatno = m; }

void matrecreset() {
  core::matnums = Matnums{};
}

}  // namespace hx
