// The reals of the decks: no deck holds a real that is no number or
// infinite. While a deck is written (a Realguard lives), a number field
// that meets one keeps its refusal (the first, with the field and the card
// being written) and writes a field of stars or nothing of it; the deck is
// refused after its writer (output's deckcheck). Outside a deck (the
// messages) the fields spell such a value as they always did.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// For its life, the formatters refuse the reals that are no numbers.
class Realguard {
 public:
  Realguard();
  ~Realguard();
  Realguard(const Realguard&) = delete;
  Realguard& operator=(const Realguard&) = delete;
};

// Whether a Realguard lives.
bool realguarded();

// The refusal of v, which is no number or infinite, met by the field named
// field ("a real field of 10 columns"): kept while a Realguard lives (any
// thread may call it); true when it was kept, so that the caller writes no
// text of the value.
[[gnu::cold]] bool realrefuse(double v, std::string_view field);

// The first refusal of the deck: the value's name ("NaN", "Infinity",
// "-Infinity"), its field and the card being written ("" when the writer
// names none); taken, the refusal is cleared.
struct Realrefusal {
  bool any = false;
  std::string value, field, card;
};
Realrefusal realrefusaltake();
// Whether a refusal is kept.
bool realrefused();

// The name of the card being written, for the refusal (registered by the
// writers' layer at start-up).
using Realcardname = std::string (*)();
void setrealcardname(Realcardname fn);

}  // namespace hx
