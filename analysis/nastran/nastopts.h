// The NASTRAN and NE/NASTRAN option cards: the handlers of codes 7 and 16
// ("grav", "nlparm", "randps", "randt1", "tstep", "tstepnl", NASTRAN's
// "sol" and NE/NASTRAN's "ddamdat"). Every card
// is a record of work array 182, addressed by its offset (the words in
// front of it), and the records of one kind are chained in a list that both
// codes share; the deck writers walk each list from its first record.
#pragma once

#include "core/types.h"

namespace hx {

void optnastran(const char* word, hxint& found);
void optnenastran(const char* word, hxint& found);

// The card kinds, in the order of their list heads.
enum class Nastcard : int { grav, nlparm, randps, randt1, tstep, tstepnl, ddamdat };
inline constexpr int nastcardkinds = 7;

// Words of a card record, from its offset o at o + word.
namespace nastcw {
inline constexpr hxint next = 1;    // offset of the next record of the kind, -1 for the last
inline constexpr hxint id = 2;      // identification number; -1 for a superseded TSTEP
inline constexpr hxint fields = 3;  // the card's fields from here on
}  // namespace nastcw

// Record lengths of the fixed-length cards, and the words of a TSTEP record
// before its rows (three words a row: steps, increment, skip factor).
inline constexpr hxint gravwords = 10, randpswords = 7, randt1words = 5, tstephead = 3;
inline constexpr hxint nlparmwords = 20, tstepnlwords = 25, ddamwords = 24;

// The list heads (first and last offset of each kind, -1 while empty) and
// the solution number of the NASTRAN deck's "SOL" line.
struct Nastcards {
  hxint first[nastcardkinds] = {-1, -1, -1, -1, -1, -1, -1};
  hxint last[nastcardkinds] = {-1, -1, -1, -1, -1, -1, -1};
  hxint sol = 1;
};
namespace analysis {
extern Nastcards nastcards;  // the mutable instance: analysis/nastran only
}
inline const Nastcards& nastcards = analysis::nastcards;

// The first record of the list from first on whose id word is id; -1 when
// there is none.
hxint optrecfind(hxint id, hxint first);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void nastcardsreset();

}  // namespace hx
