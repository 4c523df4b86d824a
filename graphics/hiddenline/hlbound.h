// The boundary faces the flow-solver decks need, marked in the merge
// phase's "display" picture by the visible pieces of their two diagonals:
// outlets and inlets, Fluent zones, STAR-CD regions, Kiva boundaries and
// CFX regions, one routine a kind of one family, each counting and warning
// of the collapsed faces of shown parts while setting 47 is armed; and the
// part test of a node that the pictures share.
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"

namespace hx {

// The first part (in table order) whose node range holds node n; 0 when
// none does.
hxint nodepart(hxint n);
// The display flag of that part; 0 when no part holds n.
hxint nodepartshown(hxint n);

}  // namespace hx

namespace hx::hl {

// Outlets (selector 1) or inlets (kinds 55, 62); the Fluent zone, STAR-CD
// region, Kiva boundary type and CFX region of the entry's word (kinds 91,
// 92, 93, 38).
void dspinoutlets(const Itemctx& x, hxint selector);
void dspfluentbc(const Itemctx& x, hxint zone);
void dspstarbc(const Itemctx& x, hxint region);
void dspkivabc(const Itemctx& x, hxint type);
void dspcfxbc(const Itemctx& x, hxint region);
// The heading of the routine of a kind (55, 62, 91, 92, 93 or 38) for its
// selector ("" for none).
std::string boundheading(hxint kind, hxint selector);
// The region's text of that routine's degenerate-face warning ("" for
// none: a Kiva type outside the table).
std::string boundwarning(hxint kind, hxint selector);

}  // namespace hx::hl
