// The face transitions of a face of constant i: its frame (j as the
// generators' direction 1, k as direction 2) and its table of eight cases,
// the part's side or the master's finer by 3 or 2 along each of j and k.
#pragma once

#include <span>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/faces/trfacecase.h"

namespace hx {

// The cases of a face of constant i, in the order they are tried.
std::span<const Trcase> trfaceicases();
// The frame of a face of constant i.
inline constexpr Trframe trfaceiframe{0, 1, 2};

// The face transition of the driver's current record, a face of constant
// i, on the block box with the record's pattern options: true, with the
// face's flag set to 1, when it was made; false when it was refused (a
// pair of ratios that no case takes among the refusals), the part left as
// it was.
bool trfacei(const Trcontext& ctx, const hxint box[6], hxint flags[6]);

}  // namespace hx
