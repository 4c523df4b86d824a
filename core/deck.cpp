// The deck being written: see deck.h.
#include "core/deck.h"

#include <cstring>

#include "core/ioerr.h"
#include "core/units.h"

namespace hx {

Deck::Deck(hxint unit) : unit_(unit) {}

// What is still held goes out with the last flush; a writer that ends by
// an error end drops it with the deck.
Deck::~Deck() = default;

void Deck::makeroom(std::size_t n) {
  if (len_ > 0) flush();
  if (cap_ < n || cap_ < blockbytes) {
    cap_ = n > blockbytes ? n : blockbytes;
    // Not cleared: every byte is written before it goes out, and a deck
    // whose large groups go out as they stand touches only the pages of
    // what it holds.
    buf_ = std::make_unique_for_overwrite<char[]>(cap_);
  }
}

// An empty text may have no storage at all: it copies nothing (a copy from
// a null address is undefined even for no bytes).
void Deck::line(std::string_view t) {
  char* p = room(t.size() + 1);
  if (!t.empty()) std::memcpy(p, t.data(), t.size());
  p[t.size()] = '\n';
  done(p + t.size() + 1);
}

void Deck::text(std::string_view t) {
  if (t.empty()) return;
  // A large block goes out as it stands rather than through the buffer.
  if (t.size() >= directbytes) {
    flush();
    if (const hxint st = unitwritetext(unit_, t); st != 0) ioerrwrite(unit_, st, true);
    written_ += t.size();
    return;
  }
  char* p = room(t.size());
  std::memcpy(p, t.data(), t.size());
  done(p + t.size());
}

void Deck::flush() {
  if (len_ == 0) return;
  const std::size_t n = len_;
  len_ = 0;
  if (const hxint st = unitwritetext(unit_, std::string_view(buf_.get(), n)); st != 0)
    ioerrwrite(unit_, st, true);
  written_ += n;
}

}  // namespace hx
