// The label command of the merge phase ("la", "labels"): the display list
// emptied, then one option word read and made an entry of it (kind code and
// operand words), for the pictures to draw when they are next drawn. The
// locate options also move the view centre to the node or element they find
// and print where it lies. "mlabs" makes the list of every option up to
// ";", each offered to the condition display first.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "part/elemfind.h"

namespace hx {

// "la", "labels".
void labelscmd(Wordview word);
// "mlabs".
void mlabscmd(Wordview word);

// One label option: error is 0, or 1 for a word that is not a label option
// and for a located node or element that does not exist. False when an
// operand could not be read (the list is left as it was).
bool labelopt(Wordview option, hxint& error);

// The coordinates of the merged node numbered n, or of the n-th element of
// a kind (the mean of its corners); false when there is none.
bool locatepoint(Lockind kind, hxint n, double c[3]);

}  // namespace hx
