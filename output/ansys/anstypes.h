// The ANSYS element types by the elements they are: a line element (beam,
// link, pipe), a solid, a shell, a point mass, a spring or damper, as the
// element library names them, so that no element of the deck is written
// under a type of another kind (a beam as a three-node SOLID45).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

struct Ansdeck;

// The kind of element an ANSYS element type number is; unknown for a
// number the table does not hold (its elements are written as they come).
enum class Ansfamily { unknown, line, solid, shell, point, spring };
Ansfamily ansfamily(hxint type);

// Whether an element of the kind may be written under the element type: a
// type of its kind, or one the table does not know.
bool ansfits(Ansfamily kind, hxint type);

// Whether the deck leaves out the elements of a kind of material mat: the
// material has an element type of its own (a number the deck gave it) of
// another kind, which type receives.
bool ansmisfit(const Ansdeck& d, hxint mat, Ansfamily kind, hxint& type);
// The warning of the elements of a material left out so ("the beam
// elements"): " warning - the beam elements of material 1 are not written:
// its element type 45 is a solid element".
std::string ansmisfitwarning(std::string_view elements, hxint mat, hxint type);

}  // namespace hx
