// Block-boundary interface storage and node tests: see bbstore.h (first form).
#include "core/runreset.h"
#include "part/bbstore.h"

#include "part/bitfield.h"
#include "part/precstore.h"

namespace hx {

namespace {

bool nodein(hxint kind, hxint word, hxint value, hxint extra, hxint extravalue, hxint i, hxint j,
            hxint k) {
  if (part::bbstorage.ifcount <= 0) return false;
  precrewind(kind);
  hxint end = 0;
  for (precnext(kind, end); end == 0; precnext(kind, end)) {
    if (pbi(word) != value || (extra > 0 && pbi(extra) != extravalue)) continue;
    if (i >= pbi(1) && i <= pbi(4) && j >= pbi(2) && j <= pbi(5) && k >= pbi(3) && k <= pbi(6))
      return true;
  }
  return false;
}

const bool reset = runreset([] { part::bbstorage = Bbstorage{}; });

}  // namespace

bool bbdefined(hxint v) { return v >= 1 && v <= bbmaxinterfaces && bfget1(part::bbstorage.defined, v - 1) != 0; }

void bbsetdefined(hxint v) {
  if (v >= 1 && v <= bbmaxinterfaces) bfput1(part::bbstorage.defined, v - 1, 1);
}

bool bbmapnodein(hxint i, hxint j, hxint k) { return nodein(24, 8, 2, 30, 1, i, j, k); }

bool bbnodein(hxint i, hxint j, hxint k) { return nodein(26, 24, 1, 0, 0, i, j, k); }

}  // namespace hx
