// The contact cards of the keyword deck: each sliding interface that its
// definition gave an LS-DYNA contact type becomes the sets of its two sides
// (segments, slave nodes, a node column or a part list; slave first) and one
// *CONTACT_..._ID card group with its standard and optional cards.
#pragma once

#include "core/types.h"

namespace hx {

// The contact card groups of the deck, after the initial velocities.
void contactcards();
// The one-dimensional (rebar) contacts after them: each interface of type
// 15 with slave or master nodes, its two node sets and its *CONTACT_1D card.
void rebarcontact();
// Whether the segments (segments true) or the slave and master nodes of
// interface n are written with its contact.
bool contactwritten(hxint n, bool segments);

}  // namespace hx
