// The pass over the entities of an IGES file once its terminate section is
// reached: D-section pointers turned into entity numbers, entities whose
// references cannot be met dropped (until nothing more drops), the
// transformation chains composed, the derived words of composite curves
// and surfaces of revolution, and the kind numbers of offset and trimmed
// surfaces.
#pragma once

#include <span>

#include "core/status.h"
#include "core/types.h"

namespace hx {

// The entities first .. first + count - 1 of the file just read. Failed
// after its messages (the file fails).
[[nodiscard]] Status igespostproc(hxint first, hxint count);

// A D-section sequence number in word turned into the entity number of the
// file's entry that has it (mark: that entry is flagged as referenced); a
// word <= 0 is left. Failed after the message, word 0, when none has it.
[[nodiscard]] Status igesde2ent(hxint& word, bool mark, hxint first, hxint count);

// The axis of a surface of revolution from the record of its axis line:
// out = end - start, then start, both moved by the line's own matrix.
void igesrevaxis(hxint lineoff, std::span<double, 6> out);

// A parameter range cleared.
void igeszero4(std::span<double, 4> range);

}  // namespace hx
