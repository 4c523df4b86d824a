// The element conditions of the elements that the transition generators
// made, read from the transition element file once per part: element print
// blocks ("epb"), volume heat generation ("vhg", "vhgi"), its expression
// form ("vvhg") and momentum deposition ("mdep"), as the nodal-condition
// records the part's own elements get. A volume region takes the bricks
// whose boxes meet it, a face region the shells in its plane that meet it,
// a line or point region no element; "mdep" takes the bricks whose boxes
// lie inside its region, whatever its shape.
#pragma once

#include "core/types.h"

namespace hx {

// n the records of the transition element file.
void trcondprint(hxint n);
void trcondvhg(hxint n);
void trcondmdep(hxint n);
void trexprheatgen(hxint n);

}  // namespace hx
