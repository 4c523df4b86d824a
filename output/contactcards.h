// The contact cards of the keyword deck: each sliding interface that its
// definition gave an LS-DYNA contact type becomes the sets of its two sides
// (segments, slave nodes, a node column or a part list; slave first) and one
// *CONTACT_..._ID card group with its standard and optional cards.
#pragma once

#include "core/types.h"

namespace hx {

// The contact card groups of the deck, after the initial velocities.
void contactcards();
// Whether interface n has a contact type that contactcards writes (its
// segments and slave nodes are written with it).
bool contactwritten(hxint n);

}  // namespace hx
