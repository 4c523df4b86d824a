// The template, orientation, material and named-region commands of the part
// phase: "tmplt" puts a template on a face (list 51), "spp" places a
// template by a spherical projection (list 52), "sc" orients the ALE
// smoothing constraints of a face or volume (list 30), "chz" and "chzi" give
// edges or faces a material (list 57), "namreg" and "namregi" name a region
// (list 38).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pctmplt(Pcall& c);   // "tmplt"
void pcspp(Pcall& c);     // "spp"
void pcorient(Pcall& c);  // "sc"
void pcchz(Pcall& c);     // "chz" (form 0), "chzi" (form 1)
void pcnamreg(Pcall& c);  // "namreg", "namregi": status 2 when the selection has no face or volume

// The offset of template id's entry from the start of the template store
// (work array 164; 0 for the first entry); -1 when the store has no words,
// -2 when no entry has the id. An entry's word 1 is its id, words 3, 4, 5
// three counts a, b, c, and the entry is 6 + a + b + 8c + (ab - a - b)/64
// words long (the division truncated toward zero); the first entry with
// the id wins.
hxint tmpllookup(hxint id);

}  // namespace hx
