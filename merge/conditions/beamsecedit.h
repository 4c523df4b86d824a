// The beam-section editor of "bms": the section data of existing 2-node and
// 3-node beams (an element set's, or listed by number) changed after the
// merge. The options are read at " next beam section option:" up to ";"
// and then written into every selected record of the two beam files; a
// value not given leaves its word as it was, and a command that fails or
// meets the end of input changes nothing.
#pragma once

#include <span>
#include <string_view>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// word: "set"/"s" (setname names the element set) or "lbm"/"qbm" (list
// holds the 2-node or the 3-node beam numbers).
void beamoptcmd(Wordview word, std::string_view setname, std::span<const hxint> list);

}  // namespace hx
