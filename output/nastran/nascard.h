// The small-field card assembler of the NASTRAN bulk data: the lines of one
// card, ten fields of eight columns each (field 1 the name on the first line,
// blank on continuation lines, field 10 always blank), collected and written
// to the deck when the card is complete. The buffer has no fixed room: a card
// of any length is held whole and written as one piece.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The caller's card: fields 1 to 9 of 8 columns each.
using Nasfields = std::array<std::array<char, 8>, 9>;

// Modes of nascard.
namespace nasmode {
inline constexpr hxint more = 0;   // add a continuation line
inline constexpr hxint start = 1;  // start a new card (nothing written yet)
inline constexpr hxint last = 2;   // add a continuation line, then write the card
inline constexpr hxint one = 3;    // start a new card and write it at once
inline constexpr hxint flush = 4;  // write the card without adding a line
}  // namespace nasmode

class Nascard {
 public:
  // Fields nfields + 1 to 9 of card are blanked first (not in mode 4, nor for
  // nfields of 9 or more); then the mode's line is added and the card written
  // when the mode says so. Trailing lines with nothing in columns 9 to 72 are
  // not written; every written line is 80 columns.
  void put(Nasfields& card, hxint nfields, hxint mode);
  hxint held() const { return static_cast<hxint>(lines_.size()); }

 private:
  void write();
  std::vector<std::string> lines_;
};

// Puts text into a field, blank-padded and cut at 8 columns; an integer
// right-aligned (false, the field left blank, when it has more than 8
// characters).
void nasfield(std::array<char, 8>& f, const char* text);
[[nodiscard]] bool nasintfield(std::array<char, 8>& f, hxint v);

// A card of whole numbers: fields 2 to 9 filled one value after another,
// each full line handed to the assembler, continuation lines as many as
// the values take; a number too wide for its field refuses the deck.
class Nascardfill {
 public:
  Nascardfill(Nascard& card, const char* name);
  void add(hxint v);
  void end();

 private:
  Nascard& card_;
  Nasfields fields_;
  hxint used_ = 1, lines_ = 0;
};

// A real into a field of w columns, 8 or (a large field) 16: the deck's own
// form (realfmt8, realfmt16), then every figure the field holds, the power's
// letter dropped as NASTRAN reads it ("1.6667-5"); a value the field still
// holds to less than 1e-4 of itself is noted for the warning of card (the
// card's name: "PBAR").
void nasreal(char* field, int w, double v, std::string_view card);

// nasreal in 8 columns for a field of every element, whose values mostly
// repeat (the shells of a mesh share their thickness): the last value's
// field is taken again, unless it held that value to less than 1e-4 of it,
// which each field is noted for.
class Nasrealrun {
 public:
  void put(char* field, double v, std::string_view card);

 private:
  double last_ = 0.0;
  std::string card_;
  std::array<char, 8> text_{};
  bool have_ = false, lossy_ = false;
};

}  // namespace hx
