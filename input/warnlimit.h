// The messages of one kind that a pass may give many times (one an element,
// a face, a condition, a number): the first ten are printed, every one is
// counted for the end of the run whether printed or not, and the pass's
// closing line gives their count with those not printed, so that a
// million alike say eleven lines and the run's count is a million.
//
// A message that names a number (a material, a load curve, an interface, a
// set) is capped by its number: the first message of each number is
// printed, for the first ten numbers of its kind; a repeat of a number
// already named is counted and not printed; the numbers past the tenth are
// named before the closing line, in one line (" warning   the same for
// materials 11 to 14, 20 and 31"), in increasing order and in runs of
// consecutive numbers, ten items at most, the numbers after them counted
// with their range (", and 990 others from 31 to 2009"). So no number is
// hidden among the repeats of another, and a thousand numbers print no
// more lines than eleven do.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"
#include "input/message.h"

namespace hx {

// The tail of a closing line of count messages of which the first shown
// were printed: ", N not printed", empty when none were held back.
std::string notprinted(hxint count, hxint shown);

// The runs of the numbers runs holds (each first, last), merged and in
// increasing order, numbers that follow each other or overlap joined.
std::vector<std::pair<hxint, hxint>> mergedruns(std::vector<std::pair<hxint, hxint>> runs);
// The runs named as a list in increasing order ("11 to 14, 20 and 31"; a
// run of two is its two numbers), at most shown items, the numbers of the
// runs after them counted with their range (", and 990 others from 31 to
// 2009"); runs merged and in increasing order.
std::string runlist(const std::vector<std::pair<hxint, hxint>>& runs, std::size_t shown);
// The numbers of runs (any order, overlapping) named after a colon as the
// capped warnings name them (": material 3", ": materials 3 and 76"), one
// and many the word for one number and for more; empty for none.
std::string runsnamed(std::vector<std::pair<hxint, hxint>> runs, std::string_view one, std::string_view many);

class Warnlimit {
 public:
  static constexpr hxint printed = 10;
  // Each message counts as a warning at the end of the run; or as kind
  // (none: its printed lines count themselves).
  Warnlimit() = default;
  explicit Warnlimit(Msgcount kind) : kind_(kind) {}
  // Counts one message: true while it is among the first ten, whose
  // lines the caller prints with say.
  [[nodiscard]] bool take();
  // Counts one message that names number, of the kind whose numbers the
  // closing line names as numbers (the plural, "materials"): true when it
  // is the first of its number among the first ten numbers of the kind.
  [[nodiscard]] bool take(hxint number, std::string_view numbers);
  // The same for a message that names the numbers first to last (a run of
  // them, each met once): true while it is among the first ten of the kind.
  [[nodiscard]] bool takerun(hxint first, hxint last, std::string_view numbers);
  // The same for a message that names a set by its name (names: "side
  // sets"); the names past the tenth are named in increasing order.
  [[nodiscard]] bool take(std::string_view name, std::string_view names);
  // A line of a message taken: printed, not counted again.
  static void say(std::string_view line) { putmsgnotcounted(line); }
  // One message of one line: taken, and its line said while among the
  // first ten (of its number's kind: named once for each number).
  void warn(std::string_view line);
  void warn(hxint number, std::string_view numbers, std::string_view line);
  // n more messages counted, none of them printed: those a work thread
  // found past the first ten of its share, which it kept no line of (or
  // repeats of a number it kept); they count among the first ten of take().
  void countmore(hxint n);
  hxint count() const { return count_; }
  // More were counted than printed: the closing line is due.
  bool over() const { return count_ > shown_; }
  // The closing line of the pass when over(): the numbers not named (a
  // line of each kind), then text and notprinted(). It counts nothing:
  // its messages were counted one by one.
  void close(std::string_view text) const;
  // The same whether over() or not: a pass whose closing line is said
  // whenever it warned at all.
  void closeline(std::string_view text) const;
  // The tail of a closing line: ", N not printed" for the messages not
  // printed, empty when none are.
  std::string notprinted() const;

 private:
  // The numbers (or names) of one kind: those named, and those past the
  // tenth, kept as runs (each number or run as met; merged when the list
  // doubles).
  struct Numbered {
    std::string numbers;
    std::vector<std::pair<hxint, hxint>> named, rest;
    std::vector<std::string> namednames, restnames;
    std::size_t merged = 0;  // the length of rest (or restnames) when last merged
  };
  Numbered& kindof(std::string_view numbers);
  bool named(Numbered& k, hxint first, hxint last);
  Msgcount kind_ = Msgcount::warning;
  hxint count_ = 0, shown_ = 0;
  hxint plain_ = 0;  // the messages of take() and countmore()
  std::vector<Numbered> kinds_;
};

// The closing line of a Warnlimit said when the scope ends, on every way
// out of a pass that returns from many places: text(count) gives it.
template <class Text>
class Closeatend {
 public:
  Closeatend(const Warnlimit& w, Text text) : w_(w), text_(text) {}
  Closeatend(const Closeatend&) = delete;
  Closeatend& operator=(const Closeatend&) = delete;
  ~Closeatend() { w_.close(text_(w_.count())); }

 private:
  const Warnlimit& w_;
  Text text_;
};

}  // namespace hx
