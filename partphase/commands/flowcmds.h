// The flow-solver region commands of the part phase: the REFLEQS boundary
// and porosity regions ("reg", "por"; list 33), boundary zones with a
// command option ("cfc"; list 48), the named interface regions of CFX
// ("flowint", "cfxbc"; list 38, their names in the region-name table of
// work array 204), initial values and sources of solver variables
// ("setsor", "inizone"; list 34) and Neumann conditions ("neu"; list 54).
// Each has a progression form, the word with "i" appended.
#pragma once

#include <string>

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcregi(Pcall& c);     // "reg", "por"
void pccfc(Pcall& c);      // "cfc"
void pccfxbc(Pcall& c);    // "flowint", "cfxbc": status 2 after their own errors
void pcinizone(Pcall& c);  // "setsor", "inizone"
void pcneu(Pcall& c);      // "neu"

// The region-name table (work array 204): entries of 12 words, the name
// packed into 10, its kind (1 a boundary region, 2 a subdomain) and a
// count of the faces or bricks given to it. The entry of that name and
// kind, numbered from 1, appended when there is none; a count raised.
inline constexpr hxint flowlabelnamewords = 10;
inline constexpr hxint flowlabelboundary = 1;
inline constexpr hxint flowlabelsubdomain = 2;
hxint flowlabelentry(const hxint name[flowlabelnamewords], hxint kind);
void flowlabelcount(hxint entry, hxint add);
// The number of entries, and an entry's kind and name (trimmed).
hxint flowlabelentries();
hxint flowlabelkind(hxint entry);
std::string flowlabelname(hxint entry);

}  // namespace hx
