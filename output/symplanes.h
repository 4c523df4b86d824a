// Output support, first form: the symmetry-plane table of the deck writers.
// No command defines a symmetry plane yet, so the table is empty.
#pragma once

#include "core/types.h"

namespace hx {

// Readies the table before the node pass of the output dispatcher.
void symtabreset();
// Raises flags(d), d = 1..6, for the freedoms the symmetry planes fix at the
// point (x, y, z) of node i.
void symtest(hxint i, double x, double y, double z, hxint* flags);

}  // namespace hx
