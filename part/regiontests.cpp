// Region tests over the recorded part commands: see regiontests.h.
#include "part/regiontests.h"

#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// True when box lies inside the record's region, taken in full indices.
bool inrecordregion(const hxint box[6]) {
  curregfull();
  for (int d = 0; d < 3; ++d)
    if (pbi(d + 1) > box[d] || pbi(d + 4) < box[d + 3]) return false;
  return true;
}

}  // namespace

hxint indeleted(const hxint box[6]) {
  precrewind(4);
  hxint end = 0;
  for (precnext(4, end); end == 0; precnext(4, end))
    if (inrecordregion(box)) return 1;
  return 0;
}

hxint inbcregion(const hxint box[6]) {
  precrewind(7);
  hxint end = 0;
  for (precnext(7, end); end == 0; precnext(7, end)) {
    if (!inrecordregion(box)) continue;
    if (pbi(7) != 1) return 0;
    if (pbi(8) == 2) return 1;
  }
  return 0;
}

}  // namespace hx
