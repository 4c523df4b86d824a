// The best form of a real in a deck's field: every significant figure that
// w columns can hold in a form the deck's readers take, and the check that
// keeps a formatter's own text where it already holds the value as nearly.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// How the readers of a deck take a real's exponent.
enum class Realform : int {
  letter,    // "1.23457E-5", "2.05679E11": the letter always (Fortran's E, F and G input, C's strtod)
  noletter,  // "1.6667-5", "1.2346+7" as well: the sign of the power standing for its letter (NASTRAN)
};

// The text of v in at most w columns (1 to 40) with the most significant
// figures of every form the deck's readers take: the fixed form with as
// many decimals as fit (".0012345", no zero before the point) or the
// exponent form of the shortest power, the point placed among its figures
// where that shortens the power (".54205-9", "20568.+7"; "d.ddd" where the
// value's own power is as short), whichever reads back nearer v (the fixed
// form on a tie); trailing zeros dropped (one kept after the point); the
// point always written; 0 as "0.0". Written left-aligned at
// text (room for w characters, no terminating zero); its length, 0 where no
// form fits (a value that is not finite, or w too narrow for its power).
int realbest(char* text, int w, double v, Realform form);

// A real field as a reader takes it: blanks around it, an exponent of "E",
// "e", "D" or "d", or of its sign alone ("1.5-07"); NaN where it holds no
// number.
double fieldvalue(std::string_view text);

// A field of w columns (1 to 40) that a deck's own formatter filled with v:
// kept byte for byte where it reads back as v as nearly as the best form
// does, else replaced by the best form, right-aligned (left-aligned where
// the formatter's text began in the field's first column and left room
// after it); with Realform::letter a text whose power has no letter is no
// number, and is replaced. The relative error |written - v| / |v| of what the field
// holds then (0 for v = 0 written as 0; 1 for a value that no form holds).
double keepfigures(char* field, int w, double v, Realform form);

// The same on a path that meets every node's coordinates, reading nothing
// back: the formatter's text kept where its last figure lies no coarser
// than the best form's (its rounding then as near: the best form's texts
// are among those it could write), else replaced by the best form as
// keepfigures puts it. Half the unit of the last figure kept, relative to
// |v| (a bound of the error; 0 for v = 0, 1 where no form holds v).
double keepfinest(char* field, int w, double v, Realform form);

// A real of a free-format deck (commas part its fields, any width): every
// figure of the double, the fewest that read back as v exactly, in the
// fixed form ("293.15", "0.00001") or, where that is longer, the exponent
// form ("1.65E-05", "2.0567891E+11"); the point always written.
std::string realall(double v);
// The text a free-format deck's own formatter gave v, kept byte for byte
// where it reads back as v exactly, else realall's.
std::string keepall(std::string_view given, double v);

}  // namespace hx
