// A foreign mesh file read card by card: opened read-only under the name
// exactly as given (no shell, no search path), refused when it is not a
// regular file, read line by line as cards of a fixed width with their
// carriage returns blanked, counted, rewound for another pass, and closed
// without ever being written or removed.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "core/unitpool.h"

namespace hx {

inline constexpr std::size_t cardwidth = 80;

class Cardfile {
 public:
  // Lines cut after width columns, shorter ones padded to pad columns.
  explicit Cardfile(std::size_t width = cardwidth, std::size_t pad = cardwidth) : width_(width), pad_(pad) {}
  ~Cardfile() { close(); }
  Cardfile(const Cardfile&) = delete;
  Cardfile& operator=(const Cardfile&) = delete;
  // False when the name reaches no regular file, or it does not open.
  [[nodiscard]] bool open(std::string_view name);
  bool isopen() const { return file_.unit() > 0; }
  // The next line into card, cut after the width, its carriage returns
  // blanked and padded with blanks: 0, iostat_eof at the end,
  // or the status of a failed read. Every line read counts.
  [[nodiscard]] hxint next(std::string& card);
  // The columns of the last line before its padding.
  std::size_t length() const { return length_; }
  // Lines read since the open or the last rewind.
  hxint line() const { return line_; }
  // Back to the first line, the count to 0; the status of the rewind.
  [[nodiscard]] hxint rewind();
  void close();

 private:
  std::size_t width_, pad_, length_ = 0;
  hxint line_ = 0;
  Poolfile file_;
};

}  // namespace hx
