// The joint, spot-weld and rigid-element words of the merge phase: the
// operands the phase reads itself and the sizing of the records before it
// hands over. "jt" fills a joint's local node with a merged node or a new
// one, "jtinfo" lists the joints, "rbe" defines a rigid element; "spwf"
// makes spot welds on new nodes at points or along a 3D curve; "spwd"
// gives a spot-weld definition its properties, "spw" a weld its node list
// (the "locc" nodes moved, every row of their merged number), "spotinfo"
// lists a weld.
#pragma once

#include "core/textfmt.h"

namespace hx {

// "jt", "jtinfo", "rbe", "spwf", "spwd", "spw", "spotinfo".
void jointword(Wordview word);

}  // namespace hx
