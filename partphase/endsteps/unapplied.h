// The condition commands of a part that applied nothing: a region that
// holds none of what its command acts on (no face, no node, no element, no
// line of the beam's direction) is told, one warning a command, where the
// build would otherwise drop it in silence.
#pragma once

#include "core/types.h"

namespace hx {

// After the first build of a part that made elements: each active command of the condition
// lists that put no record while the build applied it (the marks of
// part/precstore.h, cleared before the build), named with its region. A
// quadratic part's commands of linear elements alone are left out of this:
// linearonlywarn names them.
void unappliedwarn(hxint partno);

}  // namespace hx
