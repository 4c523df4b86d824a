// Polyline spacing before a surface is built on it: the edges of a closed
// polygon subdivided to its local size, and the points of a polyline of
// sections that nearly repeat their predecessor removed.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The statuses of polysizefit: done; the output would pass its capacity.
inline constexpr hxint sizefitok = 0, sizefitfull = 1;

// The closed polygon x, y (n points, the last repeating the first) into ox,
// oy: every edge longer than the local size at either end (1.1 times the
// distance to the nearest other edge) cut into even pieces; size gets the
// local sizes. ends lists input positions (1-based) that end sections, oends
// their output positions. count the output count on success.
[[nodiscard]] hxint polysizefit(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& size,
                                hxint n, std::vector<double>& ox, std::vector<double>& oy, hxint capacity,
                                hxint& count, const std::vector<hxint>& ends, std::vector<hxint>& oends);

// The polyline in list (x at 1..n, y at ld + 1..ld + n, 1-based) of the
// sections s(1..ns) squeezed in place: a point whose coordinates both equal
// its predecessor's within 1e-6 relative is dropped; a section ending at
// the next special position sp(q) keeps only its end point, sp(q) then its
// new position. The section starts and the end marker are updated, and the
// special position after the last one given is set to the count + 1
// (sp holds nsp + 1 entries at least).
void polysqueeze(std::vector<double>& list, hxint ld, std::vector<hxint>& sp, hxint nsp, std::vector<hxint>& s,
                 hxint ns, hxint& count);

}  // namespace hx
