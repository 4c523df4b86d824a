// The store of recorded part commands, first form: the record buffer that
// parsers fill before appending a record and that the iterators fill when
// they return one. The store itself is not built yet.
#pragma once

#include <bit>
#include <cstdint>

#include "core/types.h"

namespace hx {

// The record buffer: words 1-6 the region of the current record (minimum
// i, j, k, maximum i, j, k), word 7 onward further data words.
inline constexpr int precbufwords = 64;
inline std::int64_t precbuf[precbufwords] = {};
inline hxint pbi(hxint w) { return precbuf[w - 1]; }
inline double pbr(hxint w) { return std::bit_cast<double>(precbuf[w - 1]); }
inline void pbseti(hxint w, hxint v) { precbuf[w - 1] = v; }
inline void pbsetr(hxint w, double v) { precbuf[w - 1] = std::bit_cast<std::int64_t>(v); }

}  // namespace hx
