// TASCflow grid files, first form: see tascflow.h.
#include "output/tascflow.h"

namespace hx {

void tascsize(std::string_view name, hxint& r, hxint& i, hxint& st) {
  (void)name;
  (void)r;
  (void)i;
  st = 0;
}

}  // namespace hx
