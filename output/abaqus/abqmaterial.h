// The material cards of the ABAQUS deck: "*MATERIAL,NAME=M" and the option
// cards of the properties the ABAQUS material command gave the material.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

// Writes material m's cards (before its first element); the deck's
// material name and formulation code are set (the name "unknown" and the
// code 0 for a material never defined, which gets a warning line instead).
void abqmaterial(Abqdeck& d, hxint m);

// The rows of a table by the table line rule: each row's c values in
// lines of at most eight 9-character fields joined by commas, a line
// followed by more values of its row ending in a comma; an unset value
// an empty field. The table's first value is words[0].
void abqtablelines(const std::vector<double>& words, hxint c, hxint rows);

}  // namespace hx
