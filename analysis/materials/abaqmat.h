// The ABAQUS material command "abaqmats" (matabaqus, analysis/materials/matcmds.h):
// one material of an ABAQUS deck, its element type (header word 2) and its
// material and section keywords until ";": single values go to the
// material's record words, tables of values to work array abaqmat
// (analysis/materials/abaqtable.h), the record words saying where each lies.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The element-type code of an ABAQUS element name (the whole 8-character
// word); 0 for a name not in the table.
hxint abqeltype(const char* word8);

// The command after its word: the material selection and the keyword loop.
void abaqmats();

}  // namespace hx
