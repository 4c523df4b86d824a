// The node location words of the merge phase: "nodcor" / "snodcor" print
// (not the silent form) and store the coordinates of a merged node, "pn"
// moves a merged node (every row that carries its number, with a record of
// the move that a fresh entry applies again), "refe" / "referenc" and
// "cenref" set and drop the reference point of the moments of inertia,
// "ajnp" / "sajnp" find the merged node nearest to a point (its number in
// parm::pickednode, its coordinates as "nodcor" stores them). And
// nodepos, the first row of the merged node table that carries a merged
// number.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The reference point of the mass properties: used while use is 1, else
// the moments are about the centre of mass.
struct Massref {
  double p[3] = {0.0, 0.0, 0.0};
  hxint use = 0;
};
namespace merge {
inline Massref massref;  // the mutable instance: merge/ only
}
inline const Massref& massref = merge::massref;

// "nodcor", "snodcor", "pn", "refe", "referenc", "cenref", "ajnp", "sajnp".
void locword(Wordview word);

// The first of rows 1..count whose merged number is n, counting the distinct
// numbers as they first appear; 0 when there is none.
hxint nodepos(hxint count, hxint n);

// The first part, in part order, whose rows enclose row r has its box
// widened to take point c.
void widenpartbox(hxint r, const double c[3]);

// Every row that carries merged number n moved to c, each move recorded
// (a fresh entry applies it again) and the box of the row's part widened;
// false when no row carries n.
bool movenumber(hxint n, const double c[3]);

// The per-run reset (registered at start-up by merge/hooks).
void locwordsreset();

}  // namespace hx
