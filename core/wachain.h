// Chains of variable-length records kept in one work-space array.
#pragma once

#include "core/types.h"

namespace hx {

// Appends one record to a chain of records kept in array n. An absent array
// starts the chain with its end word (-1); each record is its link (the
// position of the word after it), the nhead head words, the nbody body words,
// and the chain's new end word. Returns the record's first word (its link).
hxint wachainappend(hxint n, const double* head, hxint nhead, const double* body, hxint nbody);

}  // namespace hx
