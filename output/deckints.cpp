// The integers of the fixed-column decks held to their fields: see deckints.h.
#include "output/deckints.h"

#include <charconv>
#include <limits>
#include <mutex>
#include <string>
#include <tuple>

#include "input/message.h"
#include "output/writers.h"

namespace hx {

namespace {

// The refusal kept: of the largest number (then the first card and field
// by their names), so that the threads' order does not choose it.
struct Refusal {
  bool any = false;
  hxint value = 0;
  std::string text;  // the number's digits
  int columns = 0;
  std::string field, card;
};
std::mutex refusallock;
Refusal refusal;

void keep(hxint v, std::string_view text, int columns, std::string_view field, std::string_view card) {
  const std::lock_guard<std::mutex> hold(refusallock);
  Refusal& r = refusal;
  if (!r.any || std::tie(v, card, field) > std::tie(r.value, r.card, r.field)) {
    r.any = true;
    r.value = v;
    r.text = std::string(text);
    r.columns = columns;
    r.field = std::string(field);
    r.card = std::string(card);
  }
  output::deckintrefused.store(true, std::memory_order_relaxed);
}

}  // namespace

void deckintrefuse(hxint v, int columns, std::string_view field, std::string_view card) {
  keep(v, std::to_string(v), columns, field, card);
}

void deckintrefuse(double v, int columns, std::string_view field, std::string_view card) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  const std::string_view digits(text, ec == std::errc() ? static_cast<std::size_t>(end - text) : 0);
  // Past the integers: kept as the widest of its sign.
  const hxint key = !(v < 0.0) ? std::numeric_limits<hxint>::max() : std::numeric_limits<hxint>::min();
  keep(key, digits, columns, field, card);
}

bool deckintsay() {
  Refusal r;
  {
    const std::lock_guard<std::mutex> hold(refusallock);
    r = refusal;
    refusal = Refusal{};
    output::deckintrefused.store(false, std::memory_order_relaxed);
  }
  if (!r.any) return false;
  if (deckstate.failed == 0) {
    putmsgtext(" error - " + r.text + " does not fit the " + std::to_string(r.columns) +
               " columns of " + r.field + " of " + r.card + ": no deck is written");
    setdeckfailed(1);
  }
  return true;
}

void deckintsreset() {
  const std::lock_guard<std::mutex> hold(refusallock);
  refusal = Refusal{};
  output::deckintrefused.store(false, std::memory_order_relaxed);
}

}  // namespace hx
