// The integers of the fixed-column decks held to their fields, for every
// writer: a number wider than its field (an identifier, a property or
// material number, a count) would be cut, starred or shift the fields after
// it, and the deck be read as another model; the deck is refused instead.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Whether v takes at most columns characters, its sign among them.
bool intfits(hxint v, int columns);

// Holds v to the columns of its field: true where it fits; else the deck
// being written is refused, the number kept with its field and card for
// the refusal said after the writer ("field 2", "the cards of format
// (i8,i5)"; "the PID field", "the CQUAD4 cards"). Any work thread may ask.
bool deckint(hxint v, int columns, std::string_view field, std::string_view card);

// After the writer: whether a number did not fit; the refusal said (the
// largest number refused) and the deck failed, unless the writer failed it
// itself and said why. The refusal is cleared for the next deck.
bool deckintsay();

// The per-run reset: no refusal kept.
void deckintsreset();

}  // namespace hx
