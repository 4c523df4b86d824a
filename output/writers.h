// The deck writers as the code table knows them: output/ attaches the writer
// of every code that names a deck to its descriptor at start-up
// (output/hooks). A writer that
// cannot finish its deck marks it as failed, so that the main program drops
// the file instead of leaving a half deck under the name.
#pragma once

#include "core/types.h"

namespace hx {

// Set by a writer that could not write its deck; the main program then
// removes the file and does not count it. Cleared before each deck.
struct Deckstate {
  hxint failed = 0;
};
namespace output {
inline Deckstate deckstate;  // the mutable instance: output/ only
}
inline const Deckstate& deckstate = output::deckstate;
// The deck marked as failed (1), or cleared (0) before the next one.
void setdeckfailed(hxint failed);

// The most words a room estimate of a writer may reach: the largest work
// space the "len=" option can give.
inline constexpr hxint roomlimit = 25000000000;

// The next room estimate of a writer that retries with more room: doubled
// (CFX-4) or the integer part of 1.1 times (FLUENT). False, with an error
// and the deck marked failed, when it would pass roomlimit: the retries stop
// there instead of growing without end.
[[nodiscard]] bool growroom(hxint& estimate, bool doubling);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void writersreset();

}  // namespace hx
