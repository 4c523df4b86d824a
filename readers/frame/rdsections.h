// The beam section definitions a reader makes of a file's beam properties
// (NASTRAN's, IGES's, the keyword deck's element sections): the next
// record of the model's definitions, every word unset but the release
// flags (none released), counted.
#pragma once

#include "analysis/features/beamsects.h"

namespace hx {

bsd::Section rdnewsection();

}  // namespace hx
