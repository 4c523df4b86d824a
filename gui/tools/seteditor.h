// The set editor's work with the model: the merged mesh's counts that size
// its membership, a named set of the store loaded into it, and the save of
// its set as set-command text handed to the command reader a line an idle
// turn (the request toolreq::setwrite brings the next line).
#pragma once

#include <string_view>

#include "core/types.h"
#include "gui/tools/setedit.h"

namespace hx {

// The counts of the merged mesh as the gathering left them, with the
// entries of the surface table and the facets of its polygon surfaces.
Setedcounts setedcountsnow();

// What a save did.
enum class Setsaved {
  blank,    // a blank name: nothing
  badname,  // a name the set commands cannot take: the bell and a status line
  busy,     // a save still under way: the bell
  empty,    // " Saving Set " shown, no command text
  started,  // the header given to the command reader, the runs to follow
};
// The save of the editor's set under the first 8 characters of field: the
// set is taken as it stands (node members by their merged numbers, so that
// "NSET ... = L" names the same nodes again), the header appended to the
// built command text, and the next line asked for.
Setsaved setedsave(std::string_view field);
// The next line of the save under way (the action of toolreq::setwrite,
// registered by setedsavereset); it asks again while lines remain.
void setedsavenext();
bool setedsaving();

// The named set of the editor's kind loaded into it, the set emptied
// first: node sets by their node rows, element sets by the element numbers
// of the kind, face sets by their faces' bits, polygon sets by their
// facets' bits (the polygon counts rebuilt). Returns the set's number
// for a node set (also when it is empty), else the members loaded; 0 when
// no set has the name (the set then unchanged), or, for the other kinds,
// when it has no member of the kind.
hxint setedopen(std::string_view name);

// The per-run reset: no save under way, the idle action registered (after
// the tools' requests are reset, which drops the actions).
void setedsavereset();

}  // namespace hx
