// The nodal conditions given at " merge>": loads, prescribed motions,
// temperatures, potentials, constraints and sliding-interface memberships
// of single nodes of the merged mesh (by number or nearest to a point) or
// of every member of a node set. Each becomes one nodal-condition record
// per node in the nodal-condition file (two for "frb"), which the deck
// writers read back; "b" without a set id changes the constraint codes of
// the merged node table in place instead.
//
// Records and node sets hold rows of the merged node table, not merged
// numbers. A real field of a record holds the bits of a double.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The selection of a condition: one row of the merged node table, or the
// members of node set `set`.
struct Nodesel {
  hxint row = 0;  // the row, or 0 for a node set
  hxint set = 0;  // the node set's number, or 0
};

// " type of node specification:" (unless sel is not blank: then it is the
// answer), then the node: "nset" a node set by name (made when unknown),
// "n" the first row of a merged number, "rt", "cy", "sp" the row nearest a
// point. False after an abort or an error, which is reported.
[[nodiscard]] bool readnodesel(Wordview sel, Nodesel& s);

// The row nearest (x, y, z): rows in table order, a row taking part while
// its merged number is not below the count of rows taken before it; the
// first of equal distances. 0 when the table is empty.
hxint nearestrow(double x, double y, double z);

// The condition word with its selection word (blank: asked for): "fd",
// "acc", "fv", "fc", "ve", "fa", "mom", "b", "lb", "sw", "ft", "frb",
// "ffc", "fmom", "fvv", "vacc", "te", "tm", "mp", "v", "si", "npb",
// "tepro", "dis".
void nodecondcmd(Wordview word, Wordview sel);

// The nodal-condition words of the table above, "si" aside.
bool isnodecondword(Wordview word);

}  // namespace hx
