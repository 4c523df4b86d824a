// The one thickness a deck of one thickness a shell gives a shell whose
// corner thicknesses differ, and the one warning that names those shells,
// which every such deck prints in the same words.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The thickness a deck gives such a shell: its first corner's, or the mean
// of its corners' (each distinct corner once, core/faces facemean).
enum class Onethick { firstcorner, mean };

// " warning - the DECK deck gives 2 shells whose corner thicknesses differ
// the thickness of their first corner" (or "their mean thickness"), for
// the shells counted; nothing for none.
void onethickwarn(std::string_view deck, hxint shells, Onethick taken);

}  // namespace hx
