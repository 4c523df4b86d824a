// The nodal conditions switched off, on again and listed at " merge>":
// "rml" switches off the matching conditions of the selected nodes (their
// kind becomes -10000 - kind in place: no record leaves the file), "rsl"
// switches them on again and "infol" prints them as the "LOAD TABLE". The
// deck writers pass over the records switched off.
#pragma once

#include "core/textfmt.h"

namespace hx {

// "rml", "rsl" or "infol": the node specification, the type of condition
// (with its curve, wall, system or interface number), then the records.
void nodeloadcmd(Wordview word);

}  // namespace hx
