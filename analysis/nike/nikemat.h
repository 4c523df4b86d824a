// The NIKE3D material command (active codes 4, 6 and 10): "nikemats"
// defines one material of a NIKE3D model type. Each type's reader is a
// descriptor of the one reader engine (analysis/materials/lsdyreader.h)
// under the NIKE3D rules (nikefamily); a word that a type does not know
// goes to nikecommon, the keywords every NIKE3D material shares. The words
// they store are the record layout the NIKE3D deck writer reads.
#pragma once

#include <span>

#include "analysis/materials/lsdyreader.h"
#include "core/types.h"

namespace hx {

// The NIKE3D rules: " parameter or ; :" into matcmdword; a failed check is
// reported and the loop reads on; lists leave no count; nikecommon.
extern const Matfamily nikefamily;

// "nikemats" in matcmdword: found 1, the material number, the type (tested
// before anything is stored), header word 7, record words 10 to 13 := 1.0,
// for the laminate (23) a fresh block of the lamination array, then the
// type's reader. Any other word: found 0.
void matnike(hxint& found);

// The keywords every NIKE3D material shares (damping, density, reference
// temperature, element kind, section, title), for the word in matcmdword;
// status 1 only for ";". The pairs that share a record word (14: "sloc"
// and "sarea"; 19: "propt" and "bmcross") warn when both are given in one
// definition; the later value is kept.
void nikecommon(const Lsdymodel& m, Lsdyctx& c, hxint& status);
// The rows of nikecommon, in the order they are compared.
std::span<const Lsdyopt> nikecommonrows();

// A keyword of one of the pairs that share a record word was given (the
// pairs of nikecommon, and "lctpt" and "g1" (54), "lccpt" and "g2" (55) of
// the thermo-plastic melt): the second of a pair in one definition warns,
// once.
void nikepairmark(Lsdyctx& c, const char* word8);

// The thermo-plastic melt (type 16) shares record words 54 and 55 between
// load curves ("lctpt", "lccpt") and Gurson parameters ("g1", "g2"): word
// flags holds bit 1 while word 54 is a load curve and bit 2 while word 55
// is, so that the deck checks only the curves.
namespace nikemeltcurves {
inline constexpr hxint first = 54, second = 55, flags = 69;
}  // namespace nikemeltcurves

// The end check at ";": a kind of element that the type does not allow is
// replaced by the type's fallback kind, with its two warnings.
void nikekindcheck(Lsdyctx& c);

// The descriptor of a NIKE3D material type, null for a type the family
// does not have; nikemodels all of them.
const Lsdymodel* nikemodel(hxint type);
std::span<const Lsdymodel> nikemodels();

}  // namespace hx
