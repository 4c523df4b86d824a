// Part-phase command parsers, first form: the state the command language
// reads of them.
#pragma once

#include "core/runreset.h"
#include "core/types.h"

namespace hx {

// Block-boundary identifiers given so far by the part command "bb".
namespace partphase {
inline hxint nbbid = 0;  // the mutable instance: partphase/ only
}
inline const hxint& nbbid = partphase::nbbid;
inline const bool nbbidreset = runreset([] { partphase::nbbid = 0; });

}  // namespace hx
