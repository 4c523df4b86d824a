// The small-field card assembler of the NASTRAN bulk data: see nascard.h.
#include "output/nastran/nascard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/figurekeep.h"

namespace hx {

namespace {

// Places the fields in columns 1 to 72 and leaves 73 to 80 blank. A from of 1 skips the card name
// still standing in entry 0, as a continuation needs.
std::string lineof(const Nasfields& card, int from) {
  std::string line(80, ' ');
  for (int f = from; f < 9; ++f) std::memcpy(line.data() + 8 * f, card[static_cast<std::size_t>(f)].data(), 8);
  return line;
}

// The first 8 columns are not looked at, so a line with only a card name counts as empty.
bool hasdata(const std::string& line) {
  return line.find_first_not_of(' ', 8) < 72;
}

}  // namespace

void Nascard::write() {
  // Only trailing blank lines go; one in the middle stays, since the lines after it are known by
  // their position.
  std::size_t keep = lines_.size();
  while (keep > 0 && !hasdata(lines_[keep - 1])) --keep;
  if (keep > 0) lines_[keep - 1].replace(72, 8, 8, ' ');
  for (std::size_t k = 0; k < keep; ++k) deckput(lines_[k]);
  lines_.clear();
}

// Blanks the caller's own fields from index nfields on. Lines are held back until one, last or
// flush; a start discards those of a card not yet written.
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

// 99999999 still fits; 100000000 leaves the field blank and returns false.
bool nasintfield(std::array<char, 8>& f, hxint v) {
  f.fill(' ');
  const std::string t = std::to_string(v);
  if (t.size() > 8) return false;
  std::memcpy(f.data() + 8 - t.size(), t.data(), t.size());
  return true;
}

Nascardfill::Nascardfill(Nascard& card, const char* name) : card_(card) {
  for (auto& f : fields_) f.fill(' ');
  nasfield(fields_[0], name);
}

void Nascardfill::add(hxint v) {
  // A full line is put only when another number comes, so end always has a line left to close the
  // card with.
  if (used_ == 9) {
    card_.put(fields_, 9, lines_ == 0 ? nasmode::start : nasmode::more);
    ++lines_;
    used_ = 1;
  }
  if (!nasintfield(fields_[static_cast<std::size_t>(used_)], v))
    deckintrefuse(v, 8, "field " + std::to_string(used_ + 1), "the " + std::string(trimmed(fields_[0].data(), 8)) + " cards");
  ++used_;
}

void Nascardfill::end() { card_.put(fields_, used_, lines_ == 0 ? nasmode::one : nasmode::last); }

void nasreal(char* field, int w, double v, std::string_view card) {
  if (w == 16) realfmt16(field, v);
  else realfmt8(field, v);
  keepfield(field, w, v, Realform::noletter, card);
}

void Nasrealrun::put(char* field, double v, std::string_view card) {
  // Equal neighbours reuse the text, but a value that lost figures goes through nasreal each time,
  // so that keepfield sees every such field.
  if (have_ && !lossy_ && v == last_ && card == card_) {
    std::memcpy(field, text_.data(), 8);
    return;
  }
  nasreal(field, 8, v, card);
  std::memcpy(text_.data(), field, 8);
  last_ = v;
  card_ = card;
  have_ = true;
  // The negated comparison also counts a NaN difference as lossy.
  lossy_ = !(std::fabs(fieldvalue(std::string_view(field, 8)) - v) <= figurelimit * std::fabs(v));
}

}  // namespace hx
