// The expression-valued commands of the part phase: values given by
// formulas of the node's position and indices, evaluated at every node of
// the region when the part is built. "x", "y", "z", "t1", "t2", "t3" and
// "pramp" (list 18, over the working region of "dom"), "tepro" (list 41),
// the "fvv" and "vacc" families (list 42), "vvhg" (list 45), "vft" and "vtm"
// (list 46), "vfl", "vrb" and "vcv" (list 47). Each expression is kept in
// work array 43 (its compiled codes, constants and text); a record names it
// by the pair of its item count and its position there.
#pragma once

#include <string_view>

#include "core/types.h"
#include "input/formula.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcexpr(Pcall& c);   // "x", "y", "z", "t1", "t2", "t3", "pramp"
void pctepro(Pcall& c);  // "tepro"
void pcfvv(Pcall& c);    // "fvv", "fvvc", "fvvs", "vacc", "vaccc", "vaccs" (form 1: the "i" words)
void pcvvhg(Pcall& c);   // "vvhg"
void pcvft(Pcall& c);    // "vft", "vtm" (form 1: "vfti", "vtmi")
void pcvfl(Pcall& c);    // "vfl", "vrb", "vcv" (form 1: "vfli", "vrbi", "vcvi")

// Compiles the expression that follows on the command line with the count
// variable words of names (8 characters each, in the order that numbers
// them); status is the compiler's error code, 0 when it compiled. Codes 1
// to 7 print their message and the line with a caret under the error.
void exprcheck(const char* names, hxint count, Exprcode& code, hxint& status);
// The characters of text (of n) before its first ";" or NUL; n when it has
// none.
hxint exprtextlen(const char* text, hxint n);
// The name the analysis definitions know it by.
inline hxint lensemi(const char* text, hxint n) { return exprtextlen(text, n); }
// Appends a compiled expression and its kept text to work array 43: the n
// item codes, the n constants, the text's length, then the text 8
// characters a word (at least one word). Returns a, the array's length
// before the append, by which records name the expression.
hxint exprkeep(const Exprcode& code, std::string_view text);

}  // namespace hx
