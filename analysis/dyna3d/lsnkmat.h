// The LS-NIKE material command (matlsnike, analysis/materials/matcmds.h):
// "lsnkmats" defines a material of an LS-NIKE material type. Each type's
// reader is a descriptor of the one reader engine
// (analysis/materials/lsdyreader.h) under the LS-NIKE rules (lsnikefamily);
// a word that a type does not know goes to matlsnikecommon, the keywords
// every LS-NIKE material shares. The words they store are the layout the
// LS-NIKE3D deck writer reads.
#pragma once

#include <span>

#include "analysis/materials/lsdyreader.h"
#include "core/types.h"

namespace hx {

// The LS-NIKE rules: " parameter or ; :" into matcmdword; a failed check is
// reported and the loop reads on; lists leave no count and keep what they
// read before a failure; matlsnikecommon; the material titles.
extern const Matfamily lsnikefamily;

// The keywords every LS-NIKE material shares (density, reference
// temperature, element kind and formulation, thicknesses, integration,
// title), for the word in matcmdword; status 1 only for ";".
void matlsnikecommon(const Lsdymodel& m, Lsdyctx& c, hxint& status);
// The rows of matlsnikecommon, in the order they are compared.
std::span<const Lsdyopt> lsnikecommonrows();

// The descriptor of an LS-NIKE material type, null for a type without a
// reader; lsniketypes0 the types 0 to 5, lsniketypes1 6 to 11, 19, 20 and
// 37, lsniketypes2 23 and 33.
const Lsdymodel* lsnikemodel(hxint type);
std::span<const Lsdymodel> lsniketypes0();
std::span<const Lsdymodel> lsniketypes1();
std::span<const Lsdymodel> lsniketypes2();

// The end-of-list check of the types that only bricks may use: an element
// kind other than brick is set back to brick, with the type's warning.
void lsnikebrickonly(Lsdyctx& c);

}  // namespace hx
