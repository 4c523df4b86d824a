// "pset" at the merge prompt: a named polygon set (facets of facet-list
// surfaces, each a surface number and a facet number) filled or combined
// by a set operator and a list of (surface, facet) pairs or another
// polygon set. Operators: "=" and "rpl" (lists) the set replaced, "U"
// added, "-" removed, "^" the set keeps what the selection holds (by way of
// the scratch set "        ").
#pragma once

namespace hx {

// Reads the command and changes the set.
void psetcmd();

}  // namespace hx
