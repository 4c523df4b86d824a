// The deck being written: its text collects in one large buffer that goes
// to the deck's unit in big blocks, so a writer formats its fields straight
// into memory and makes no call per line. Blocks formatted elsewhere (by
// the threads of a large card group) join in the order they are put.
//
// A write that fails ends the run through the I/O error report of the unit:
// the deck, opened under a temporary name, is dropped and never reaches its
// name.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/types.h"

namespace hx {

class Deck {
 public:
  // Bytes held before they go to the unit.
  static constexpr std::size_t blockbytes = std::size_t{1} << 22;
  // Text of at least this many bytes is written without a copy: the chunks
  // that the threads of a card group format (a few hundred kilobytes) go to
  // the unit as they stand.
  static constexpr std::size_t directbytes = std::size_t{1} << 16;

  explicit Deck(hxint unit);
  ~Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // Room for at least n bytes at the end of the text (n at most blockbytes);
  // the caller writes there and hands the end of what it wrote to done.
  char* room(std::size_t n) {
    if (cap_ - len_ < n) makeroom(n);
    return buf_.get() + len_;
  }
  void done(const char* end) { len_ = static_cast<std::size_t>(end - buf_.get()); }
  // A line: text and its line end.
  void line(std::string_view text);
  // Text that holds its own line ends.
  void text(std::string_view text);
  // Everything so far to the unit.
  void flush();
  hxint unit() const { return unit_; }
  // Bytes put so far.
  std::size_t bytes() const { return written_ + len_; }
  // Drops the text put since bytes() was mark, when all of it is still
  // held (none of it went to the unit yet): a heading that its group
  // turned out not to need. False, and nothing dropped, otherwise.
  bool dropsince(std::size_t mark) {
    if (mark < written_ || mark > bytes()) return false;
    len_ = mark - written_;
    return true;
  }

 private:
  void makeroom(std::size_t n);
  hxint unit_;
  std::unique_ptr<char[]> buf_;
  std::size_t cap_ = 0;
  std::size_t len_ = 0;
  std::size_t written_ = 0;
};

}  // namespace hx
