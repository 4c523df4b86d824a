// The material cards of the NASTRAN deck, from the slots of the "nastmats"
// command: each material's MAT card (MAT1 to MAT10) after the CORD2R of its
// own coordinate system, its solid or shear-panel property (PSOLID, PSHEAR)
// and its stress-dependent card (MATS1, MATS3, MATS8), in large fields.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

struct Nasdeck;

// A large field of 16 columns.
using Nasfield16 = std::array<char, 16>;

// The material section; d.systems numbers the CORD2R cards on. Records the
// property numbers of its PSOLID cards (d.psolid); slots of another code's
// material command are skipped, with a warning each whose number no
// "nastmats" material or property of this deck has.
void nastmatcards(Nasdeck& d);

// One formatted write of a large-field card: the 8-column name, then the
// fields, first fields on the first line and four on each continuation line
// ("*" and seven blanks), as many lines as a format of capacity fields
// gives: a last value that completes a line before the format ends is
// followed by a line holding only "*".
void naslargecard(const char* name, const std::vector<Nasfield16>& fields, std::size_t first,
                  std::size_t capacity);

// The warning of a material id that the property card (its name and PID)
// names in field (its name, "MID2") and the deck defines no material of:
// its field is left blank.
std::string nasmidundefined(std::string_view card, hxint pid, std::string_view field, hxint mid);

// Whether v is an option that the PSOLID card takes in the field of the
// material's word k: 101 IN (0, 2, 3), 102 STRESS and 103 ISOP (0, 1).
bool nassolidoption(hxint k, hxint v);

// A real of card in 16 columns (nasreal), 16 blanks for the unset real.
Nasfield16 nasreal16(double v, std::string_view card);
// An integer right-aligned in 16 columns.
Nasfield16 nasint16(hxint v);
Nasfield16 nasblank16();

}  // namespace hx
