// The real fields of the fixed-column decks of the DYNA3D and NIKE3D
// families and of ALE3D: each keeps every figure its width holds, and no
// unset value of the records reaches one as a number. Any thread may keep
// a field (the chunks of the large groups); the notes are the deck's.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "output/fmtlist.h"

namespace hx {

// A field of w columns that a deck's formatter filled with v, for its
// cards named card ("material"): the unset real of the records, which no
// deck writes as a number, as w blanks (the format's empty field, which
// its readers take as 0), noted for unsetwarn; any other value kept byte
// for byte where it reads back as nearly as the best form, else given the
// best form (keepfield, the exponent with its letter).
void keepreal(char* field, int w, double v, std::string_view card);
// A list's keeping of its cards' real fields through keepreal.
inline Fmtkeep keepfor(std::string_view card) { return Fmtkeep{keepreal, card}; }
// The text of the field of w columns that format (a realfmt of that width)
// makes of v, kept.
std::string keptreal(void (*format)(char*, double), int w, double v, std::string_view card);
// A record's real of an integer field, made by toint (its rounding), where
// the deck writes it: the unset real as 0 (the integer fields' empty
// value), noted for unsetwarn, never the rounding of the marker.
hxint unsetint(hxint (*toint)(double), double v, std::string_view card);
// keptreal of realfmt10.
std::string keptreal10(double v, std::string_view card);
// The text of v's field Ew.d under 1P (putpe's), kept: the E fields of the
// cards that a large group makes as texts.
std::string keptpe(double v, int w, int d, std::string_view card);
// After a deck of the output code chosen: one warning for each card whose
// fields were left blank for values not set (" warning - 2 values of the
// NIKE3D deck's material cards are not set: their fields are left blank");
// then nothing noted.
void unsetwarn();
// A new deck: nothing noted.
void unsetreset();

}  // namespace hx
