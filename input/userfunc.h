// User-defined functions ("def f(a,b) = a*a + 2*b"): compiled once into the
// operation codes of compiled formulas (formula.h), with 1000 + k for
// argument k, and kept for the run in work arrays wa::fntable (five words a
// function: packed name, 0, argument count, code count c, offset o) and
// wa::fncodes (each body: c codes, then c constants). They are called by
// name in bracketed expressions and conditions, and as code -m in compiled
// formulas, and run on a stack machine of their own.
#pragma once

#include "core/types.h"

namespace hx {

struct Fnstate {
  hxint fncount = 0;  // functions defined so far
};
namespace input {
inline Fnstate fnstate;  // the mutable instance: input/ only
}
inline const Fnstate& fnstate = input::fnstate;

// Reads a definition from the command line after the word "def". status 0
// when stored; 1 no "(" after the name, 2 an argument not followed by "," or
// ")", 3 no "=" after the arguments (these print " error - illegal function
// definition" and report the input error); otherwise the compiler's code
// for the body (its message is printed and the input error reported).
void fndefine(hxint& status);
// Compiles a body: argnames are nargs formal argument names of 16 characters.
void fncompile(const char* argnames, hxint nargs, hxint* codes, double* consts, hxint& c,
               hxint& status, hxint& lasttok);
// The first function whose name equals the first 8 characters of name
// (blank-filled), with its argument count; 0 and nargs -1 when there is none.
hxint fnlookup(const char* name, hxint& nargs);
// The argument count of function m.
hxint fntabword(hxint m);
// The name of function m into text (8 characters, blank-filled).
void fnname(hxint m, char* text);
// The value of function m for the arguments fnargs (as many as it takes);
// status 0, or the failure status of fnrun.
double fneval(const double* fnargs, hxint m, hxint& status);
// Runs one compiled body of c codes: status 0, 1 after a failure (value 0),
// 8 when the first counted failure was a wrong number of array indices.
double fnrun(const double* fnargs, const hxint* codes, const double* consts, hxint c,
             hxint& status);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void userfuncreset();

}  // namespace hx
