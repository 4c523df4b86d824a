// The flow-solver region commands of the part phase: the REFLEQS boundary
// and porosity regions ("reg", "por"; list 33), boundary zones with a
// command option ("cfc"; list 48), the named interface regions of CFX
// ("flowint", "cfxbc"; list 38, their names in the region-name table of
// work array 204), initial values and sources of solver variables
// ("setsor", "inizone"; list 34) and Neumann conditions ("neu"; list 54).
// Each has a progression form, the word with "i" appended.
#pragma once

#include "core/types.h"
#include "partphase/parseframe.h"

namespace hx {

void pcregi(Pcall& c);     // "reg", "por"
void pccfc(Pcall& c);      // "cfc"
void pccfxbc(Pcall& c);    // "flowint", "cfxbc": status 2 after their own errors
void pcinizone(Pcall& c);  // "setsor", "inizone"
void pcneu(Pcall& c);      // "neu"

}  // namespace hx
