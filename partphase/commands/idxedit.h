// The index-space commands of the part phase: "de" and "dei" record a
// deleted face or volume (list 4); "mseq" and "lmseq" change the number of
// elements between the partitions of one direction at once; "dom" sets the
// working region of the expression commands; the display-region commands
// ("rg", "arg", "rrg" and their progression forms, "darg", "darged") set the
// region graphics maps and keep their regions in list 14; "strghl",
// "strghli" and "clrghl" set or clear the highlighted index lines;
// "shtoso" and "shtosoi" record a shell edge attached inside a solid (list
// 55).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcdelete(Pcall& c);   // "de", "dei": status 2 for a point or an edge
// "mseq", "lmseq": status 1, 2 or 3 when the lists of direction i, j or k
// were changed, else 0.
void pcmseq(Pcall& c);
void pcdom(Pcall& c);      // "dom"
void pcprogs(Pcall& c);    // the display-region commands
void pcstrghl(Pcall& c);   // "strghl", "strghli", "clrghl"
void pcshtoso(Pcall& c);   // "shtoso" (form 0), "shtosoi" (form 1)

// The working region: "dom"'s, or the whole part (1, 1, 1, ni, nj, nk).
void workregion(hxint box[6]);
// The edge maps that the pictures draw, made again from the region
// graphics maps and the deletion flags.
void regionedgemaps();

}  // namespace hx
