// Material commands: see matcmds.h.
#include "analysis/materials/matcmds.h"

#include "core/codetable.h"

namespace hx {

void materialhandler(Outcode code, const char* word, hxint& found) {
  if (const Cmdfn f = codecmds(code).material; f != nullptr) f(word, found);
}

}  // namespace hx
