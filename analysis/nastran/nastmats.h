// The NASTRAN material command "nastmats": one NASTRAN material (types 1 to
// 5 and 8 to 10) or one shell property ("pshell", "pcomp" with its plies)
// in a slot of the material table. A slot is not the material number: the
// NASTRAN materials are found again among the NASTRAN material slots, the
// properties among the NASTRAN property slots (the owner tag of the material
// table tells the slots of the family), and a new one is appended after the
// last material. The NASTRAN deck writer reads the slots.
#pragma once

#include "core/types.h"

namespace hx {

// The material handler of code 7: found 1 when the word is "nastmats", and
// then the whole command has run.
void matnastran(const char* word, hxint& found);
// The material handler of code 16, "nensmats": the NE/NASTRAN twin, its
// types 1 to 5, 8 and 9, each with one property reader for every kind and
// the plies from four lists.
void matnenastran(const char* word, hxint& found);

// Header word 7 of a NASTRAN property slot: the shell and composite
// properties; the material types are 1 to 10.
inline constexpr hxint nastpshellcode = 1001;
inline constexpr hxint nastpcompcode = 1002;

// Words of a NASTRAN slot's record (reals; the unset value where nothing was
// given since the slot was initialised).
namespace nastw {
inline constexpr hxint mcsid = 1;      // 1..9: origin, a point on the local z axis, on the local x axis
inline constexpr hxint params = 21;    // the first of the type's own parameters
inline constexpr hxint nonlin = 51;    // 1.0 nonlinear elastic, 2.0 plastic
inline constexpr hxint propkind = 100;  // 1 solid, 2 shell, 3 shear panel, 4 beam, 5 composite
inline constexpr hxint pshellt = 105;  // the thickness T of a shell's (or shear panel's) property
inline constexpr hxint plypos = 117;   // the link word of the slot's plies in the ply chain
inline constexpr hxint cordmz = 125;   // 125..127 the material axes' z direction, 128..130 x
inline constexpr hxint cordmx = 128;
}  // namespace nastw

// Word cordmz + 1 of a material the NASTRAN reader made while word cordmz
// holds the id of its PSOLID's CORDM, a system not yet resolved into axes.
inline constexpr double nastcordmpending = -3.16e-18;

// The kinds of word nastw::propkind.
namespace nastprop {
inline constexpr double solid = 1.0, shell = 2.0, shear = 3.0, beam = 4.0, composite = 5.0;
}  // namespace nastprop

// The record word of the mass density of a material of type (1 to 10) of
// the command (nens: "nensmats"); 0 for a type of none.
hxint nastdensword(hxint type, bool nens);

// Whether a value read for an integer of NASTRAN data gives the number
// typed: false, after the message and the input-error report, when it is
// too large to be the number typed (1e8 or more).
[[nodiscard]] bool nastintvalue(double r);

}  // namespace hx
