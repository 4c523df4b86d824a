// Compiled arithmetic formulas: a formula typed in a command (a load curve in
// u, a surface in u and v, a node edit in x, y, z, i, j, k ...) is compiled
// once into a postfix program of operation codes with a parallel list of
// constants, which the evaluators of formeval.h run many times.
//
// Operation codes (the position of the name in exprops):
//   1 number (the constant), 2-10 x y z i j k t1 t2 t3, 11-16 + - * / ** ^,
//   17 mod, 18 sign, 19/20 max/min (argument count in the constant),
//   21-37 sin cos tan asin acos atan atan2 sinh cosh tanh log log10 exp sqrt
//   abs int nint, 38-41 norm with 3, 2, 1, 0 arguments, 42-44 rand with 2, 1,
//   0 arguments, 45 u, 46 v, 47 pramp; -m user-defined function m;
//   10000 + a element of data array a (index count in the constant);
//   0 a variable word of the caller that has no code (does nothing).
// Inside the bodies of user-defined functions 1000 + k pushes argument k.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint exprmaxops = 400;     // entries of ops and consts
inline constexpr hxint exprmaxstack = 100;   // values of an evaluation stack
inline constexpr hxint exprmaxlevels = 400;  // nested levels of the compilers and scanners
inline constexpr hxint exprtextmax = 1024;

// Error codes of the compilers and scanners.
inline constexpr hxint experr_operation = 1;  // a number that cannot be converted
inline constexpr hxint experr_args = 2;       // wrong number of arguments
inline constexpr hxint experr_symbol = 3;     // an operand that is nothing known
inline constexpr hxint experr_result = 4;     // kept for the callers' message table
inline constexpr hxint experr_paren = 5;      // unbalanced parenthesis
inline constexpr hxint experr_operator = 6;   // a word after a complete expression
inline constexpr hxint experr_operand = 7;    // an operand missing
inline constexpr hxint experr_limit = 8;      // the formula exceeds the fixed tables

inline constexpr hxint op_number = 1;
inline constexpr hxint op_x = 2, op_y = 3, op_z = 4, op_i = 5, op_j = 6, op_k = 7;
inline constexpr hxint op_t1 = 8, op_t2 = 9, op_t3 = 10;
inline constexpr hxint op_add = 11, op_sub = 12, op_mul = 13, op_div = 14, op_pow = 15,
                       op_caret = 16;
inline constexpr hxint op_mod = 17, op_sign = 18, op_max = 19, op_min = 20;
inline constexpr hxint op_sin = 21, op_cos = 22, op_tan = 23, op_asin = 24, op_acos = 25,
                       op_atan = 26, op_atan2 = 27, op_sinh = 28, op_cosh = 29, op_tanh = 30,
                       op_log = 31, op_log10 = 32, op_exp = 33, op_sqrt = 34, op_abs = 35,
                       op_int = 36, op_nint = 37;
inline constexpr hxint op_norm3 = 38, op_norm2 = 39, op_norm1 = 40, op_norm0 = 41;
inline constexpr hxint op_rand2 = 42, op_rand1 = 43, op_rand0 = 44;
inline constexpr hxint op_u = 45, op_v = 46, op_pramp = 47;
inline constexpr hxint op_arg = 1000;     // + k: argument k of a user-defined function
inline constexpr hxint op_array = 10000;  // + a: data array a

// The operation names, code k at index k-1 (blank for the number).
inline constexpr std::string_view exprops[47] = {
    "",     "x",     "y",     "z",     "i",     "j",     "k",     "t1",    "t2",   "t3",
    "+",    "-",     "*",     "/",     "**",    "^",     "mod",   "sign",  "max",  "min",
    "sin",  "cos",   "tan",   "asin",  "acos",  "atan",  "atan2", "sinh",  "cosh", "tanh",
    "log",  "log10", "exp",   "sqrt",  "abs",   "int",   "nint",  "norm3", "norm2", "norm1",
    "norm0", "rand2", "rand1", "rand0", "u",    "v",     "pramp"};

// The function words of formulas and of the command language's expressions.
inline constexpr std::string_view exprfuncwords[23] = {
    "abs",  "sqrt", "exp",   "log",  "sin",  "cos",   "tan",  "asin",  "mod",  "sign", "max", "min",
    "sinh", "cosh", "tanh", "log10", "acos", "atan", "atan2", "int", "nint", "rand", "norm"};

// A compiled formula as callers usually keep it.
struct Exprcode {
  hxint ops[exprmaxops] = {};
  double consts[exprmaxops] = {};
  hxint nops = 0;
};

// The text of the formula compiled last: "     =" and the lines read, joined.
// Commands that record a formula put their target word into the first six
// characters and copy the record.
struct Exprtext {
  char text[exprtextmax];
  hxint len = 0;
  Exprtext() {
    for (char& c : text) c = ' ';
  }
};
namespace input {
inline Exprtext exprtext;  // the mutable instance: input/ only
}
inline const Exprtext& exprtext = input::exprtext;

// Compiles the formula that starts at the read position of the command line
// (further lines are taken after a final "&", or when the line is used up).
// names: nnames variable words of 8 characters each, one after another.
// ops and consts have room for exprmaxops entries. err 0, or the error code
// (the lists then hold an unfinished program that must not be run); lasttok:
// the ordinal on the last line read of the token at which compilation
// stopped. On return the read position is the column after that token, or
// lineend. The input-error caret (cmdline.tokstart) is left on the last token taken.
void exprparse(const char* names, hxint nnames, hxint* ops, double* consts, hxint& nops,
               hxint& err, hxint& lasttok);

// The compiler of exprparse for the body of a user-defined function: argnames
// are nargs formal argument names of 16 characters each.
void exprcompilebody(const char* argnames, hxint nargs, hxint* ops, double* consts, hxint& nops,
                     hxint& err, hxint& lasttok);

// The message of an error code of the compilers and scanners, without
// printing it; codes outside 1..7 give the text for any other error.
std::string_view exprerrtext(hxint err);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void formulareset();

}  // namespace hx
