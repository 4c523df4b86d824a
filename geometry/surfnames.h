// Surfaces, first form: the surface count and the reader of a surface given
// by number or by name. The surface definitions are not built yet, so the
// named-surface index is empty.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Number of defined surfaces.
inline hxint nsurf = 0;

// A surface number from the next token: a word is looked up as a surface
// name, a number (or "%", "[") is read as a real. status 1 when the command
// is abandoned; the number is then not set.
void readsurface(std::string_view prompt, hxint& number, hxint& status);

}  // namespace hx
