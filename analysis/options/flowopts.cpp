// The flow-code option handlers and the TASCflow interface switch: see
// flowopts.h.
#include "analysis/options/flowopts.h"

#include "analysis/options/optcmds.h"
#include "core/textfmt.h"
#include "input/tokens.h"

namespace hx {

namespace {

hxint tascintflag = 0;

}  // namespace

hxint tasintgen(hxint v) {
  const hxint was = tascintflag;
  if (v != -1) tascintflag = v;
  return was;
}

void tascintreset() { tascintflag = 0; }

// The CFX-4/FLOW3D and FLUENT options have no words of their own: every
// word goes on to the phase's other commands.
void optflow(const char*, hxint& found) { found = 0; }
void optfluent(const char*, hxint& found) { found = 0; }

// "tascint": "on" generates the interfaces (flag 0), "off" writes region
// pairs (flag 1); any other answer changes nothing and says nothing.
void opttascint(const char* word, hxint& found) {
  found = 1;
  if (!wordis(word, "tascint")) {
    found = 0;
    return;
  }
  char w[8];
  if (readword("Interface Generation on/off:", w) != Status::ok) return;
  if (wordis(w, "on")) (void)tasintgen(0);
  else if (wordis(w, "off")) (void)tasintgen(1);
}

}  // namespace hx
