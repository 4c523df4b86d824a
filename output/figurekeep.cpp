// The figures a deck's real fields keep: see figurekeep.h.
#include "output/figurekeep.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/types.h"

#include "input/message.h"

namespace hx {

namespace {

// What one card has lost so far. The worst error, its value and its text are replaced together, so
// the warning shows a matching trio.
struct Loss {
  std::string card;
  hxint count = 0;
  double worst = 0.0;  // relative error of the worst
  double value = 0.0;
  std::string text;
};

// A handful of cards at most: a plain list in the order first met.
std::vector<Loss> losses;

void note(std::string_view card, double v, std::string_view text, double err, hxint count = 1) {
  Loss* l = nullptr;
  for (Loss& k : losses)
    if (k.card == card) l = &k;
  if (l == nullptr) {
    losses.push_back(Loss{std::string(card), 0, 0.0, 0.0, {}});
    l = &losses.back();
  }
  l->count += count;
  // The total equals count only on a card's first note, which therefore fills the record whatever
  // its error. Later only a strictly larger error replaces it, so among equal errors the earliest
  // stays.
  if (err > l->worst || l->count == count) {
    l->worst = err;
    l->value = v;
    // Fields are blank-padded: "  0.0 " is kept as "0.0", and an all-blank field as empty text.
    std::size_t a = 0, z = text.size();
    while (a < z && text[a] == ' ') ++a;
    while (z > a && text[z - 1] == ' ') --z;
    l->text.assign(text.substr(a, z - a));
  }
}

}  // namespace

void keepfield(char* field, int w, double v, Realform form, std::string_view card) {
  // This must come before the note, as it may rewrite the field whose text is then quoted.
  const double err = keepfigures(field, w, v, form);
  if (err > figurelimit) note(card, v, std::string_view(field, static_cast<std::size_t>(w)), err);
}

void figurenote(std::string_view card, hxint count, double v, std::string_view text, double err) {
  // A count of 0 would otherwise open an entry and yield a warning of "0 values".
  if (count > 0) note(card, v, text, err, count);
}

void figurewarn(std::string_view deck) {
  for (const Loss& l : losses) {
    char value[32];
    std::snprintf(value, sizeof value, "%.8g", l.value);
    const std::string what = l.count == 1 ? "1 value" : std::to_string(l.count) + " values";
    putwarnlong(" warning - " + what + " of the " + std::string(deck) + " deck's " + l.card + " cards " +
                (l.count == 1 ? "keeps" : "keep") + " less than 1e-4 of " + (l.count == 1 ? "its" : "their") +
                " figures: the worst, " + value + ", is written " + l.text);
  }
  // Emptied so that the next deck does not repeat these losses.
  losses.clear();
}

void figurereset() { losses.clear(); }

}  // namespace hx
