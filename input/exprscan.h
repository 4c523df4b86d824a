// The scanners of the command language's expressions: a bracketed
// expression in place of a number ([%r*cos(30)+1]) and the conditions of
// "if", "while" and "when". Each turns its text into a postfix token list
// that the evaluators of expreval.h run at once; nothing is kept.
//
// The scanners print nothing: they return an error code, for which the
// caller prints exprerrtext(err) (formula.h) and reports the input error.
// Codes: 1 illegal operation (the first word is not "[", or a number could
// not be converted), 2 wrong number of arguments, 3 illegal symbol,
// 5 unbalanced parenthesis, 6 missing operator, 7 missing operand,
// 8 the expression exceeds the token list or the 400 levels of the scanner.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint cmdmaxtokens = 400;

// The postfix token list. An entry with a blank name is a number (tvalue);
// the other names are operators ("+", "**", ">=", "&&", "ev", "xo", "||",
// "!"), function words as written ("sin", "x" ...; tvalue the argument
// count for "max" and "min"), "norm0".."norm3" and "rand0".."rand2" by
// their argument count, "%" and an array name (tvalue the index count), or
// the name of a user-defined function.
struct Cmdtokens {
  char tname[cmdmaxtokens][16];
  double tvalue[cmdmaxtokens];
  hxint ntok = 0;
};

// Scans the bracketed expression that begins at or after column startcol
// of the command line, going on over continuation lines while it is not
// closed. endcol: the column of the closing "]" (the caller goes on after
// it), or after an error the column of the token at which it was found.
void cmdexprscan(Cmdtokens& tok, hxint& err, hxint startcol, hxint& endcol);
// The rest of the command line from the read position on as one bracketed
// expression (the two columns that bracket it are put back afterwards, so
// that the journal keeps the line as typed); errcol as endcol above. The
// line is used up afterwards.
void restexprscan(Cmdtokens& tok, hxint& err, hxint& errcol);
// Scan columns startcol..endcol of the command line as a condition
// (arithmetic, comparisons, logical operators); the line is not changed.
// condscan16 compares words on 16 characters and keeps a work state of its own.
void condscan(Cmdtokens& tok, hxint& err, hxint startcol, hxint endcol);
void condscan16(Cmdtokens& tok, hxint& err, hxint startcol, hxint endcol);

}  // namespace hx
