// Analysis options, first form: see optcmds.h.
#include "analysis/options/optcmds.h"

#include "analysis/options/abqstep.h"
#include "core/codetable.h"

namespace hx {

// The ABAQUS options: the step command.
void optabaqstep(const char* word, hxint& found) {
  found = wordis(word, "abstep") ? 1 : 0;
  if (found == 1) abqstep();
}

void optionhandler(Outcode code, const char* word, hxint& found) {
  if (const Cmdfn f = codecmds(code).option; f != nullptr) f(word, found);
}

}  // namespace hx
