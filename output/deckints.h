// The integers of the fixed-column decks held to their fields, for every
// writer: a number wider than its field (an identifier, a property or
// material number, a count) would be cut, starred or shift the fields after
// it, and the deck be read as another model; the deck is refused instead.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "core/types.h"
#include "output/cardtext.h"

namespace hx {

// Whether v takes at most columns characters, its sign among them: one
// compare for the fields of up to 18 columns.
inline bool intfits(hxint v, int columns) {
  // v fits c columns when v + 10^(c-1) - 1, taken without sign, lies below
  // 10^c + 10^(c-1) - 1.
  struct Bounds {
    std::uint64_t lo[19], span[19];
  };
  static constexpr Bounds b = [] {
    Bounds t{};
    std::uint64_t p = 1;  // 10^(c-1)
    for (int c = 1; c <= 18; ++c, p *= 10) {
      t.lo[c] = p - 1;
      t.span[c] = 10 * p + p - 1;
    }
    return t;
  }();
  if (columns >= 1 && columns <= 18) [[likely]]
    return static_cast<std::uint64_t>(v) + b.lo[columns] < b.span[columns];
  // 19 columns hold every number but those of 19 digits and a sign.
  return columns >= 20 || (columns == 19 && v > -1000000000000000000);
}

// The refusal of v, wider than the columns of its field: kept (the largest
// such number, with its field and card) for deckintsay; any work thread may
// call it.
[[gnu::cold]] void deckintrefuse(hxint v, int columns, std::string_view field, std::string_view card);
// The same of a record real that stands for the field's integer but lies
// past the integers (or is no number): named by its own digits.
[[gnu::cold]] void deckintrefuse(double v, int columns, std::string_view field, std::string_view card);

// Holds v to the columns of its field: true where it fits; else the deck
// being written is refused, the number kept with its field and card for
// the refusal said after the writer ("field 2", "the cards of format
// (i8,i5)"; "the PID field", "the CQUAD4 cards"). Any work thread may ask.
inline bool deckint(hxint v, int columns, std::string_view field, std::string_view card) {
  if (intfits(v, columns)) [[likely]]
    return true;
  deckintrefuse(v, columns, field, card);
  return false;
}

// The fixed fields of the writers, held to their columns as they are
// written: putcols, putiw and fmti with deckint's check (the text of a
// number that does not fit is theirs, asterisks, in a deck that is refused).
inline char* deckputcols(char* p, hxint v, int w, std::string_view field, std::string_view card) {
  if (!intfits(v, w)) [[unlikely]]
    deckintrefuse(v, w, field, card);
  return putcols(p, v, w);
}
inline char* deckputiw(char* p, hxint v, int w, std::string_view field, std::string_view card) {
  if (!intfits(v, w)) [[unlikely]]
    deckintrefuse(v, w, field, card);
  return putiw(p, v, w);
}
inline std::string deckfmti(hxint v, int w, std::string_view field, std::string_view card) {
  if (!intfits(v, w)) [[unlikely]]
    deckintrefuse(v, w, field, card);
  return fmti(v, w);
}

namespace output {
inline std::atomic<bool> deckintrefused{false};  // the mutable instance: output/deckints only
}
// Whether a number of the deck being written was refused: a writer may end
// its deck there, and a file it made beside the deck is not kept.
inline bool deckintrefused() { return output::deckintrefused.load(std::memory_order_relaxed); }

// After the writer: whether a number did not fit; the refusal said (the
// largest number refused) and the deck failed, unless the writer failed it
// itself and said why. The refusal is cleared for the next deck.
bool deckintsay();

// The per-run reset: no refusal kept.
void deckintsreset();

}  // namespace hx
