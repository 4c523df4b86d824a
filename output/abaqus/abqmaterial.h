// The material cards of the ABAQUS deck: "*MATERIAL,NAME=M" and the option
// cards of the properties the ABAQUS material command gave the material.
#pragma once

#include <initializer_list>
#include <string>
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

// The words of a table of rows of the given number of values from position
// p on (the table's first word is word p + 1 of the store); a table that
// would pass the end of the store yields only what is there.
std::vector<double> abqtablewords(const Abqdeck& d, hxint p, hxint values, hxint rows);

// A keyword line compacted, then the commas at the given columns (from 0)
// made blanks: they stood in for blanks of the keyword that the
// compaction would drop.
void abqblankedcard(const std::string& card, std::initializer_list<std::size_t> columns);

// A ten-character field of a fixed line: "NULL" for an unset value, or a
// blank field where the card says blank when unset.
std::string abqten(double v, bool blankunset);

// The rows of material m's table (rows in record word rowsword, position
// in posword) as fixed lines of c ten-character fields.
void abqtenrows(const Abqdeck& d, hxint m, hxint rowsword, hxint posword, hxint c, bool blankunset);

}  // namespace hx
