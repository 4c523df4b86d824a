// The small-field card assembler of the NASTRAN bulk data: see nascard.h.
#include "output/nastran/nascard.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "output/cardtext.h"

namespace hx {

namespace {

std::string lineof(const Nasfields& card, int from) {
  std::string line(80, ' ');
  for (int f = from; f < 9; ++f) std::memcpy(line.data() + 8 * f, card[static_cast<std::size_t>(f)].data(), 8);
  return line;
}

bool hasdata(const std::string& line) {
  return line.find_first_not_of(' ', 8) < 72;
}

}  // namespace

void Nascard::write() {
  std::size_t keep = lines_.size();
  while (keep > 0 && !hasdata(lines_[keep - 1])) --keep;
  if (keep > 0) lines_[keep - 1].replace(72, 8, 8, ' ');
  for (std::size_t k = 0; k < keep; ++k) deckput(lines_[k]);
  lines_.clear();
}

void Nascard::put(Nasfields& card, hxint nfields, hxint mode) {
  if (mode != nasmode::flush && nfields < 9)
    for (hxint f = std::max<hxint>(nfields, 0); f < 9; ++f) card[static_cast<std::size_t>(f)].fill(' ');
  switch (mode) {
    case nasmode::start:
    case nasmode::one:
      lines_.clear();
      lines_.push_back(lineof(card, 0));
      if (mode == nasmode::one) write();
      return;
    case nasmode::more:
    case nasmode::last: {
      if (!lines_.empty()) lines_.back().replace(72, 8, 8, ' ');
      std::string line = lineof(card, 1);
      lines_.push_back(std::move(line));
      if (mode == nasmode::last) write();
      return;
    }
    case nasmode::flush:
      write();
      return;
    default:
      return;
  }
}

void nasfield(std::array<char, 8>& f, const char* text) {
  f.fill(' ');
  const std::size_t n = std::min<std::size_t>(std::strlen(text), 8);
  std::memcpy(f.data(), text, n);
}

bool nasintfield(std::array<char, 8>& f, hxint v) {
  f.fill(' ');
  const std::string t = std::to_string(v);
  if (t.size() > 8) return false;
  std::memcpy(f.data() + 8 - t.size(), t.data(), t.size());
  return true;
}

}  // namespace hx
