// Parameters of the command language and parameter arrays.
//
// A parameter is a named value: a 16-character name, a real, an integer and
// an 8-character kind ("a" an array, any other kind a scalar). An operand
// "%name" takes its value. Array parameters keep a 23-word descriptor per
// definition in work array 214 (parameter number, data offset, number of
// dimensions, the extents) and their elements, reals with the first index
// fastest, in work array 215. Array codes 1..11 are the built-in data arrays,
// a + 11 the user array of definition a.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint maxparams = 10000;
inline constexpr hxint maxarraydims = 20;
inline constexpr hxint arrdescwords = 23;
// The value of array elements defined without values.
inline constexpr double undefinedelement = bigreal;

struct Paramentry {
  char name[16];
  double real = 0.0;
  hxint integer = 0;
  char kind[8];
};

struct Paramtab {
  std::vector<Paramentry> entry;  // in order of first definition
  std::unordered_map<std::string, hxint> index;  // name -> parameter number (1-based)
};
namespace input {
inline Paramtab paramtab;  // the mutable instance: input/ only
}
inline const Paramtab& paramtab = input::paramtab;

// Defines or redefines a scalar parameter (names and kinds blank-filled
// fields of 16 and 8 characters). A new name beyond 10000 parameters is an
// input error and nothing is stored.
void paramset(const char* name16, double real, hxint integer, const char* kind8);
// The value of a name: a built-in data array (arraycode 1..11, values 0), a
// defined parameter (a scalar's values and arraycode 0; an array: arraycode
// non-zero, values 0), a built-in function word, or else a warning and 0.
void paramlookup(const char* name16, double& real, hxint& integer, hxint& arraycode);
// Classifies a name for indexing: code 1..11 a built-in data array, a + 11
// the latest definition of a user array, with its number of indices; 0 a
// defined scalar; -1 any other name.
void builtinarr(const char* name16, hxint& code, hxint& nidx);
// builtinarr's code for the name of a "%" word of n characters (the "%"
// and the name, of which 16 characters are taken).
hxint percentarray(const char* word, hxint n);
// Number of indices of an array code.
void arrrank(hxint code, hxint& nidx);
// One element: status 0 found, 1 illegal indices, 2 array not available.
// The integer is the real nudged and truncated while its magnitude is at most
// 2.147e9, else 0.
void arrget(hxint code, const hxint* indices, double& real, hxint& integer, hxint& status);
// The element at indices given as reals, as the evaluators hold them on
// their stacks: each value rounded to the nearest whole number (a magnitude
// beyond 9e18 counts as 0). status as arrget, or 3 when m is not the array's
// number of indices (or more than maxarraydims).
void arrgetreal(hxint code, const double* values, hxint m, double& real, hxint& status);
// Stores into one element of a user array: status 0, 1 illegal indices,
// 2 not a user array.
void arrparamset(hxint code, const hxint* indices, double value, hxint& status);

// Reads the index list of an array reference from the command line, starting
// one column after pos (which stands on the "(" that ends the name): each
// argument, up to a "," or ")" outside parentheses and brackets (or a whole
// bracketed text), is evaluated as an expression; "&" continues on the next
// line. status 0 when the list ended with ")" (pos then after it); 1 when
// it is unterminated, malformed or longer than max; 2 when an argument's
// expression failed (its error printed already). values gets count values.
void readarglist(double* values, hxint max, hxint& count, hxint& status);

// The command "painfo": the defined parameters.
void paramlist();
// "para": parameters and elements of parameter arrays, name and value
// after name and value, until ";" (or, with zeroends, the name "0").
void paramcmd(bool zeroends = false);
// "para" of the plate and disk part loop: each name a word of 8 characters
// (no parameter arrays) and a plain parameter, until the name "0" or ";".
void paramcmd8();
// The command "pwd": the current directory.
void showcwd();
// "cd": " change directory to:" and the change, then "pwd"; a failure is
// reported with the path and the input-error report.
void changedir();
// The command "array", read from the current line after the word.
void arraydef();

// The parameter number (1-based) of a name, 0 when it is not defined.
hxint paramfind(const char* name16);

// "para": parameters and elements of parameter arrays, as many as follow,
// until the name ";" (the command of the control and merge phases).

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void paramsreset();

}  // namespace hx
