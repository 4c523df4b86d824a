// The pieces of the help lookup over a menu data file: which records it
// uses by their availability field, where a record's text and its first
// sentence end, and the paragraph accumulator that hands out lines of a
// visible width (escape sequences take no room on a line).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/menuload.h"

namespace hx {

// True when the help lookup uses a record with this availability field.
bool helpused(std::string_view field, const Menumarks& marks);
// The first and last non-blank columns (from 1) among the first n of the
// record; an all-blank text gives n + 1 and 0.
void helptrim(std::string_view record, hxint n, hxint& first, hxint& last);
// True when a full stop at a column from first to last ends a sentence (the
// character before it is no digit, or it stands at last); last becomes its
// column.
bool helpsentend(std::string_view record, hxint first, hxint& last);

// The text of the paragraph being collected, with its read position: a
// string of its own, so that a help request leaves the interface's pending
// command lines alone.
class Helpacc {
 public:
  // Mode 1 of the lookup: emptied, then the text appended; mode 0: appended.
  void start(std::string_view text);
  void add(std::string_view text);
  // The next line of at most n visible characters, cut after its last blank
  // when it is full; remaining is what is left after it.
  std::string take(hxint n, hxint& remaining);
  bool empty() const { return pos_ >= text_.size(); }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace hx
