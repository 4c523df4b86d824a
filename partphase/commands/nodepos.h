// The node-position commands of block, cylinder and blude parts: "pa"
// ("pt"), "pb" place nodes at given coordinates, "pas", "pbs" at the point
// of a surface or curve point identifier, "ma", "mb"
// and "mbi" move them by offsets, "q" copies a node's position, "tr"
// transforms a region, "ilin" and "ilini" mark regions for the initial
// interpolation of their partition nodes. Each records into list 5 (27
// words); "pa" to "mbi" also move the nodes of the part's present mesh at
// once.
#pragma once

#include <string_view>

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcmovepts(Pcall& c);   // "pa", "pas", "pb", "pbs", "ma", "mb"
void pcmoveprog(Pcall& c);  // "mbi"
void pcnodecopy(Pcall& c);  // "q"
void pcregxform(Pcall& c);  // "tr"
void pcilin(Pcall& c);      // "ilin" (form 0), "ilini" (form 1)

// Keeps a command's text in the command text store (work array 43): a word
// with its length, then the text 8 characters a word; returns the position
// of the length word.
hxint pctextkeep(std::string_view text);

}  // namespace hx
