// The mode of the run: see runmode.h.
#include "core/runmode.h"

#include <cstring>

#include "core/settings.h"

namespace hx {

// Holds the single mutable run state that the setters here change, while readers go through the
// header's const reference.
Runmode core::runmode;

void setguiflag(hxint flag) { core::runmode.guiflag = flag; }
void setrunname(int slot, std::string_view text) { core::runmode.names.put(slot, text); }
void setcmdphase(hxint phase) { core::runmode.cmdphase = phase; }
void setpartphasecode(hxint code) { core::runmode.partphasecode = code; }

void setoutname(std::string_view name) {
  core::runmode.names.put(2, name);
  core::runmode.outcount = 0;
}

// With 3 decks counted, k = -1 leaves 2, in the parameter as well.
void countdecks(hxint k) { setoutcount(core::runmode.outcount + k); }

void countwritten() { ++core::runmode.written; }

void setoutcount(hxint n) {
  core::runmode.outcount = n;
  parmset(parm::outfiles, n);
}

bool gnogui() {
  // Index 4 is slot 5.
  const char* g = runmode.names.name[4];
  if (std::memcmp(g, "nogui", 5) != 0) return false;
  // The field must be blank to its end, so "nogui2" does not match.
  for (hxint i = 5; i < linelen + 1; ++i)
    if (g[i] != ' ') return false;
  return true;
}

bool picturesdrawn() { return parmget(parm::noplot) == 0 && !gnogui(); }

void runmodereset() {
  core::runmode = Runmode{};
}

}  // namespace hx
