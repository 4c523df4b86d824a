// The LS-DYNA database output options: the words that choose and shape the
// output databases (ASCII history files, binary databases, their extents,
// the output format, ADAMS, nodal force groups, FSI, spring forward,
// superplastic forming). They only store values in dynaopt and dynadb
// (analysis/options/dynaopts.h); the keyword deck writes them as "*DATABASE_" cards.
#pragma once

#include "core/types.h"

namespace hx {

// The database reader of the LS-DYNA options command: found 1 when the word
// was one of its own (also when its operands then failed), 0 otherwise.
void lsdydbase(const char* word, hxint& found);

// The extent words ("neiph" ... "nintsld", "lsavs", "lsmpgs", "lsmovie",
// "ssstatex"); true when the word was one of them.
bool lsdyextent(const char* word);

// The cross section of form 1 ("cplane": the plane values unset) or 2
// ("idhead": the heading blank and the id unset) cleared; another form
// clears nothing.
void xsecreset(hxint form);
// The operands of "cplane" (form 1) or "idhead" (form 2).
void lsdyxsec(hxint form);

// The eight settings of binary database n (1..10) back to the unset value.
void bindbreset(hxint n);

}  // namespace hx
