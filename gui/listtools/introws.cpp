// The integer rows of the list tools: see introws.h.
#include "gui/listtools/introws.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "input/lexutil.h"

namespace hx {

// Keeps numbered rows in a vector, row n at index n - 1, with the value unset marking an empty
// row. The vector holds at least one row: clear and the delete operation both put an unset one
// back. The current row is stored unchecked and may lie past the last row, so isset tests the
// range before it reads, and writing at the current row extends the vector first.
bool Introws::isset(hxint n) const { return n >= 1 && n <= count() && rows_[static_cast<std::size_t>(n - 1)] != unset; }

bool Introws::has(hxint v) const { return std::find(rows_.begin(), rows_.end(), v) != rows_.end(); }

std::vector<hxint> Introws::numbers() const {
  std::vector<hxint> out;
  for (hxint v : rows_)
    if (v != unset) out.push_back(v);
  return out;
}

// Takes the first word up to a blank or comma: "  12,7" gives 12. The number equal to unset is
// refused, since a row holding it would read as empty.
bool Introws::readint(const char* text, hxint len, hxint& v) {
  if (text == nullptr) return false;
  std::string_view s(text, static_cast<std::size_t>(std::clamp<hxint>(len, 0, 32)));
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  std::size_t b = s.find_first_of(" ,", a);
  if (b == std::string_view::npos) b = s.size();
  return numtoint(s.substr(a, b - a), v) && v != unset;
}

// With row 3 current and set, insert mode opens row 4, makes it current and stores v there. An
// unset current row is filled in place. A full table returns false before anything changes.
bool Introws::put(hxint v, bool insert) {
  hxint len = 1;
  if (insert && isset(cur_)) {
    hxint at = cur_ + 1;
    if (!cell(at, nullptr, len, 7, 0)) return false;
    cur_ = at;
  }
  return cell(v, nullptr, len, -1, 0);
}

void Introws::clear() {
  rows_.assign(1, unset);
  cur_ = 1;
}

bool Introws::cell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  const auto row = [this](hxint k) -> hxint& { return rows_[static_cast<std::size_t>(k - 1)]; };
  switch (op) {
    case 1: {
      if (!isset(n)) return false;
      const std::string s = std::to_string(row(n));
      // The text is cut to textlen and gets no terminator; len carries its length.
      const std::size_t m = std::min<std::size_t>(s.size(), static_cast<std::size_t>(std::max<hxint>(textlen, 0)));
      if (m > 0) std::memcpy(text, s.data(), m);
      len = static_cast<hxint>(m);
      return true;
    }
    case 4: {
      hxint v = 0;
      if (n < 1 || n > capacity || !readint(text, std::min(len, textlen), v)) return false;
      // Typing in row 5 of a two-row list leaves rows 3 and 4 unset.
      if (n > count()) rows_.resize(static_cast<std::size_t>(n), unset);
      row(n) = v;
      return true;
    }
    case 5:
      if (n >= 1 && n <= count()) row(n) = unset;
      return true;
    case 6: return isset(n);
    case 7:
      // n = count() + 1 is allowed and appends.
      if (n < 1 || n > count() + 1 || len < 0 || count() + len > capacity) return false;
      rows_.insert(rows_.begin() + (n - 1), static_cast<std::size_t>(len), unset);
      return true;
    case 8: {
      if (n < 1 || n > count() || len < 0) return false;
      // Deleting 10 rows from row 4 of 5 removes two.
      const hxint k = std::min(len, count() - n + 1);
      rows_.erase(rows_.begin() + (n - 1), rows_.begin() + (n - 1 + k));
      if (rows_.empty()) rows_.push_back(unset);
      return true;
    }
    case 9: cur_ = n; return true;
    case 10: n = cur_; return true;
    case 11: n = 1; return true;
    case 12: n = capacity; return true;
    case 13: n = count(); return true;
    case -1:
      if (cur_ <= 0 || cur_ > capacity) return false;
      if (cur_ > count()) rows_.resize(static_cast<std::size_t>(cur_), unset);
      row(cur_) = n;
      return true;
    case -11:
      if (!isset(n)) return false;
      len = row(n);
      return true;
    default: return true;
  }
}

}  // namespace hx
