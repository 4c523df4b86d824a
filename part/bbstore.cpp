// Block-boundary interface state: see bbstore.h.
#include "part/bbstore.h"

#include "part/bitfield.h"
#include "part/precstore.h"

namespace hx {

bool bbdefined(hxint v) {
  return v >= 1 && v <= bbmaxinterfaces && bfget1(part::bbstorage.defined, v - 1) != 0;
}

void bbsetdefined(hxint v) {
  if (v >= 1 && v <= bbmaxinterfaces) bfput1(part::bbstorage.defined, v - 1, 1);
}

hxint inbbside2(hxint i, hxint j, hxint k) {
  if (bbstorage.highest <= 0) return 0;
  precrewind(24);
  hxint end = 0;
  for (precnext(24, end); end == 0; precnext(24, end)) {
    if (pbi(8) != 2 || pbi(30) != 1) continue;
    if (i >= pbi(1) && i <= pbi(4) && j >= pbi(2) && j <= pbi(5) && k >= pbi(3) && k <= pbi(6))
      return -1;
  }
  return 0;
}

hxint intrbb(hxint i, hxint j, hxint k) {
  if (bbstorage.highest <= 0) return 0;
  precrewind(26);
  hxint end = 0;
  for (precnext(26, end); end == 0; precnext(26, end)) {
    if (pbi(24) != 1) continue;
    if (i >= pbi(1) && i <= pbi(4) && j >= pbi(2) && j <= pbi(5) && k >= pbi(3) && k <= pbi(6))
      return -1;
  }
  return 0;
}

void bbstorereset() {
  part::bbstorage = Bbstorage{};
}

}  // namespace hx
