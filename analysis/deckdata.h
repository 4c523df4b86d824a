// What the definitions of the control and merge phases leave for the decks,
// read by the writers through these typed accessors rather than by array
// and word: the user's verbatim lines, the layer angles of the shell
// materials, the temperature tables of the laminates, the equation-of-state
// curve points, the shell integration rules, the thermal materials of
// LS-DYNA, the FSI vectors and the shell-to-solid groups.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

// The lines of the "verbatim" command, in order (at most 80 characters each).
std::vector<std::string> verbatimlines();

// The layer angles of the list that starts at position p of the shell
// material angles (a count, then the angles); empty when p names no whole
// list.
std::vector<double> matangles(hxint p);
// Word k (from 1) of the shell material angles, where the user-defined
// models also keep their constants; 0 outside the array.
double matangleword(hxint k);

// The temperature tables of a model-23 material: 13 tables of 48 values
// in its block of the lamination array, which starts after word p. Value
// j (1..48) of table k (0..12); 0 for a place outside the array.
inline constexpr hxint matlamtables = 13, matlampoints = 48;
double matlamvalue(hxint p, hxint k, hxint j);

// The k points of an equation-of-state curve stored after position p of
// the EOS curve data: excess compression and pressure, in pairs; empty
// when k < 1 or the k pairs do not all lie within the data.
std::vector<double> eospoints(hxint p, hxint k);

// True when shell integration rule n is defined.
bool shellruledefined(hxint n);

// The LS-DYNA thermal model type of material l (0 none) and its real word k.
hxint thermtype(hxint l);
double thermword(hxint l, hxint k);

// The FSI vectors of "*DATABASE_FSI": their count and vector s (1..count),
// its unset components unsetreal.
hxint fsicount();
void fsivector(hxint s, double v[3]);


}  // namespace hx
