// The pieces of the help lookup over a menu data file: which records it
// uses by their availability field, where a record's text and its first
// sentence end, and the paragraph accumulator that hands out lines of a
// visible width (escape sequences take no room on a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The line width of the Help window: its width in characters less one, at
// most helpwidthmax.
inline constexpr hxint helpwidthmax = 50;
hxint helpwidth(hxint winwidth, hxint charw);

// The rows a help lookup gives, each its indentation and its text, and its
// first part: for a section 1 when it has more than one paragraph, for an
// item the number of the item's own rows before its further explanation.
struct Helprows {
  std::vector<std::string> lines;
  hxint firstpart = 0;
};

// The help text of a topic in a menu data file's text, in lines of at most
// w characters. An odd mode gives the section key: the first sentence of
// each of its paragraphs. An even mode gives the item key of the section
// sectionkey, then the blocks of its further explanation (the headers of
// key in column 1 after it). A topic not found gives no rows. Records are
// used by their availability field (helpused); a paragraph still being
// collected at the end of the file is shown.
Helprows helpformat(std::string_view filetext, std::string_view key, hxint w, int mode, std::string_view sectionkey,
                    const Menumarks& marks);

// The same over the phase's menu data file with the kept marks, for a Help
// window winwidth picture units wide with characters of charw (a file that
// cannot be read ends the run).
Helprows helplookup(std::string_view key, hxint winwidth, hxint charw, int mode, std::string_view sectionkey);

// The help of a topic of the Help window in the phase's menu data file, in
// lines of at most w characters: a category (a top-menu item) as the
// summary of its menu (the odd mode); any other topic as its menu item,
// looked for in every menu from the top menu "PART" on, with the further
// help after it (the even mode), or, when no menu holds it as an item, as a
// section of its own.
Helprows helptopic(std::string_view filetext, std::string_view key, hxint w, bool category, const Menumarks& marks);

}  // namespace hx
