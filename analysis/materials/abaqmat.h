// The ABAQUS material command "abaqmats" (matabaqus, analysis/materials/matcmds.h):
// one material of an ABAQUS deck, its element type (header word 2) and its
// material and section keywords until ";": single values go to the
// material's record words, tables of values to work array abaqmat
// (analysis/materials/abaqtable.h), the record words saying where each lies.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The record word of the acoustic table's position: a word of its own, past
// the cohesive words, so that the hourglass code of word 139 and the
// acoustic table are both kept whichever option comes last.
inline constexpr hxint abqacousticpos = 158;

// The element-type code of an ABAQUS element name (the whole 8-character
// word); 0 for a name not in the table.
hxint abqeltype(const char* word8);

// The command after its word: the material selection and the keyword loop.
void abaqmats();

}  // namespace hx
