// The NIKE3D and LS-NIKE3D analysis options: the twin handlers optnike
// (codes NIKE3D, ONIKE3D, ENIKE3D) and optlsnike (LS-NIKE3D), declared with
// the other option handlers in analysis/options/optcmds.h, store into the
// NIKE option fields of dynaopt (analysis/options/dynaopts.h). Each keyword
// is one row of a table with a column per twin: its prompt, field, check,
// message and what a failed check does to the field (set to 0, kept as read
// or refused).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

enum class Niketwin : std::uint8_t { nike, lsnike };

// One option keyword of the twin with its operands: found 0 when the word
// is none of its keywords (nothing read, nothing changed), else 1, also
// when an operand was refused.
void nikeoption(Niketwin twin, const char* word, hxint& found);

}  // namespace hx
