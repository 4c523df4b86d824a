// The messages of one kind that a pass may give many times (one an element,
// a face, a condition, a number): the first ten are printed, every one is
// counted for the end of the run whether printed or not, and the pass's
// closing line gives their count with those not printed, so that a
// million alike say eleven lines and the run's count is a million.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "input/message.h"

namespace hx {

// The tail of a closing line of count messages of which the first shown
// were printed: ", N not printed", empty when none were held back.
std::string notprinted(hxint count, hxint shown);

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
  // A line of a message taken: printed, not counted again.
  static void say(std::string_view line) { putmsgnotcounted(line); }
  // One message of one line: taken, and its line said while among the
  // first ten.
  void warn(std::string_view line);
  // n more messages counted, none of them printed: those a work thread
  // found past the first ten of its share, which it kept no line of.
  void countmore(hxint n);
  hxint count() const { return count_; }
  // More were counted than printed: the closing line is due.
  bool over() const { return count_ > printed; }
  // The closing line of the pass when over(): text, then notprinted().
  // It counts nothing: its messages were counted one by one.
  void close(std::string_view text) const;
  // The tail of a closing line: ", N not printed" for the messages past
  // the first ten, empty when none are.
  std::string notprinted() const;

 private:
  Msgcount kind_ = Msgcount::warning;
  hxint count_ = 0;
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
