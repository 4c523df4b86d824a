// The pieces of the help lookup: see helptext.h.
#include "gui/dialogues/helptext.h"

#include <algorithm>

namespace hx {

bool helpused(std::string_view field, const Menumarks& marks) {
  if (field.find_first_not_of(' ') == std::string_view::npos) return true;
  if (field.find(marks.exclude) != std::string_view::npos) return false;
  return static_cast<unsigned char>(field[0]) < 'b' || field.find(marks.include) != std::string_view::npos;
}

void helptrim(std::string_view record, hxint n, hxint& first, hxint& last) {
  const std::string_view t = record.substr(0, std::min<std::size_t>(record.size(), static_cast<std::size_t>(std::max<hxint>(n, 0))));
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) {
    first = n + 1;
    last = 0;
    return;
  }
  first = static_cast<hxint>(a) + 1;
  last = static_cast<hxint>(t.find_last_not_of(' ')) + 1;
}

bool helpsentend(std::string_view record, hxint first, hxint& last) {
  for (hxint col = std::max<hxint>(first, 1); col <= last && col <= static_cast<hxint>(record.size()); ++col) {
    if (record[static_cast<std::size_t>(col - 1)] != '.') continue;
    const char before = col > 1 ? record[static_cast<std::size_t>(col - 2)] : ' ';
    if (!(before >= '0' && before <= '9') || col == last) {
      last = col;
      return true;
    }
  }
  return false;
}

void Helpacc::start(std::string_view text) {
  text_.assign(text);
  pos_ = 0;
}
void Helpacc::add(std::string_view text) { text_.append(text); }

std::string Helpacc::take(hxint n, hxint& remaining) {
  constexpr char esc = 27;
  std::string line;
  std::size_t limit = std::min(text_.size(), pos_ + static_cast<std::size_t>(std::max<hxint>(n, 0)));
  std::size_t allowance = 0;
  for (;;) {
    if (pos_ >= limit) {
      // An escape sequence just beyond the limit takes no room either.
      if (pos_ < text_.size() && text_[pos_] == esc) {
        limit = std::min(text_.size(), limit + 3);
        allowance += 3;
        continue;
      }
      break;
    }
    const char c = text_[pos_++];
    line += c;
    if (c == esc) {
      limit = std::min(text_.size(), limit + 3);
      allowance += 3;
    }
  }
  if (pos_ < text_.size() && text_[pos_] == ' ') {
    ++pos_;
  } else if (pos_ < text_.size() && line.size() == static_cast<std::size_t>(n) + allowance) {
    const std::size_t blank = line.rfind(' ');
    if (blank != std::string::npos) {
      pos_ -= line.size() - blank - 1;
      line.resize(blank);
    }
  }
  remaining = static_cast<hxint>(text_.size() - std::min(pos_, text_.size()));
  return line;
}

}  // namespace hx
