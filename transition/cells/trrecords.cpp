// The transition record files: see trrecords.h.
#include "transition/cells/trrecords.h"

#include "core/ioerr.h"
#include "core/units.h"

namespace hx {

void trwriterec(hxint unit, const void* rec, hxint bytes, hxint& counter) {
  // The first record opens the unit as a scratch file, whichever unit it is; later calls append,
  // so the counter has to go on from the earlier records.
  if (!unitisopen(unit)) {
    Fopen how;
    how.status = Fstatus::scratch;
    how.form = Fform::unformatted;
    if (const hxint st = unitopen(unit, "", how); st != 0) ioerrwrite(unit, st, true);
  }
  ++counter;
  if (const hxint st = unitwritebin(unit, rec, bytes); st != 0) ioerrwrite(unit, st, true);
}

}  // namespace hx
