// The STAR-CD material command "starmats": for the STAR-CD deck a material
// number only names a cell type, kept in header word 7; the record is all
// zero.
#pragma once

#include "core/types.h"

namespace hx {

// The material handler of code 41: found 1 when the word is "starmats", and
// then the whole command has run: the material number, the cell type word
// ("fluid", "solid" or "baffle"), the record cleared, and ";". A type word
// of none of the three is an error, after which the material is still
// made, with cell type starcell::none, and the command ends.
void matstarcd(const char* word, hxint& found);

// The cell types of header word 7.
namespace starcell {
inline constexpr hxint none = 0, fluid = 1, solid = 2, baffle = 3;
}  // namespace starcell

}  // namespace hx
