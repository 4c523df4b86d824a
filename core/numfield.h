// Number fields of the fixed-column decks: one double into one field of 5 to
// 99 characters, each width with its own chain of magnitude thresholds, the
// unset real printed as "NULL" or blanks where a deck wants that; and the
// packing of names into 8-byte words for the records.
//
// Every formatter writes exactly its width into the caller's buffer (no
// terminating zero) and touches nothing else; realfmtw always writes 20.
// Rounding is to the nearest decimal of the exact binary value (ties to
// even), done with integer arithmetic: no printf on the common path.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The unset real of the records (bits 0xC3C5ED49A0F91E00).
inline constexpr double unsetreal = -bigreal;

void realfmt5(char* field, double v);
void realfmt6(char* field, double v);
void realfmt7(char* field, double v);
void realfmt8(char* field, double v);
void realfmt8b(char* field, double v);  // the unset real as 8 blanks
void realfmt9(char* field, double v);
void realfmt10(char* field, double v);  // the unset real as "   NULL   "
void realfmt12(char* field, double v);
void realfmt16(char* field, double v);
// A real in 16 columns with every significant figure they hold, up to 15
// (at least nine): the general form right-aligned, its exponent after an
// "E", a point always written; 0 as realfmt16 writes it.
void realfmt16full(char* field, double v);
void realfmt20(char* field, double v);  // the unset real as "        NULL        "
// General form of width w (8 to 99; other widths are taken as the nearest of
// those) with trailing zeros removed. Always writes 20 characters and, when w
// is above 20, w: the field must hold max(w, 20).
void realfmtw(hxint w, char* field, double v);
// The field of realfmtw(w) with its blanks dropped, written at text (room
// for max(w, 20) characters); its length. The fixed forms are made from one
// rounding to significant digits, the others through realfmtw.
int realwtext(hxint w, char* text, double v);

// A real's field of a free-format deck, where commas part the fields: the
// exponent form whose three-digit exponent dropped its letter (d.ddd-100,
// which a fixed-column reader takes) gets its "E" back before the sign, in
// a leading blank when the field has one, else one character wider. text
// holds n characters and has room for one more; the new length is returned.
// The letter is "E" unless given ("D" for a file of the D form).
int freeexponent(char* text, int n, char letter = 'E');
std::string freeexponent(std::string text, char letter = 'E');
// putpe (the scaled exponent form of w columns) for a file whose readers
// are not Fortran programs, which read 1.0+100 as two numbers: a
// three-digit exponent keeps its "E", the field one column wider when it
// has no leading blank to give. out has room for w + 1 characters.
char* putpeletter(char* out, double v, int w, int d);
// The compact exponent form of exactly five characters ("123e1", "-4e-4").
void expfmt5(char* field, double v);

// The significant figures of v rounded to most figures (1 to 17), its
// trailing zeros dropped (0 for 0 and a value that is not finite): a field
// of that many figures holds v as nearly as one of most. No reading back: a
// writer may ask it of every node.
int sigfigures(double v, int most);

// 10 to the power n as a double, by repeated multiplication (1/10^|n| for n < 0).
double pow10int(hxint n);

// Moves the word at the start of an n-character field to its right end.
void rjustify(char* field, hxint n);

// Packs characters 1..min(n, 8m) of text into m words, the first character
// in the lowest byte; unused bytes are 0.
void packtext(const char* text, hxint n, hxint* words, hxint m);
// Unpacks up to len characters (len is the capacity on entry, the length on
// return); a 0 byte or the end of the m words ends the text. Characters are
// the low seven bits of their bytes.
void unpacktext(const hxint* words, hxint m, char* text, hxint& len);

// The building blocks, for writers that need a form of their own.
// Fixed form F(w, d): d decimals, the point always present, the zero before
// the point only when there is room; w asterisks when it does not fit.
void fieldf(char* field, int w, double v, int d);
// Exponent form E(w, d): one nonzero digit, the point, d digits, "E" and a
// signed two-digit exponent (a three-digit exponent drops the "E").
void fielde(char* field, int w, double v, int d);

}  // namespace hx
