// The placements of an IGES object through subfigures: every chain of
// subfigure definitions (308) and singular instances (408) that leads to
// the object's entity gives one composed placement.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

// A placement: the origin T1 T2 T3, then the 3 x 3 matrix by rows.
using Igesplace = std::array<double, 12>;

// The items a walk holds at once, as the reader's work lists; and the most
// placements one object gets (a few items can give very many chains).
inline constexpr hxint igesinstitems = 100;
inline constexpr hxint igesinstplaces = 10000;

namespace igesinstst {
inline constexpr hxint ok = 0;
inline constexpr hxint badkind = -1;   // kind not 1..4
inline constexpr hxint badentry = -2;  // n not an entry of the kind's table
inline constexpr hxint itemsfull = -3; // the walk needs more than capacity items
inline constexpr hxint placesfull = -4;  // more chains than outcap
}  // namespace igesinstst

// The placements of entry n of a kind's pointer table (1 NURBS, 2 other
// surfaces, 3 planes, 4 curves), depth first in directory order, into
// places (emptied first; none when no subfigure holds the entity or no
// instance was read). A chain ends at an instance or at a definition that
// nothing holds or instances; its placement applies the deepest item's
// matrix last, an instance's translation and scale folded into its own.
// A full item list or output stops the walk with its status, the
// placements found so far kept.
[[nodiscard]] hxint igesinstances(hxint n, hxint kind, hxint capacity, hxint outcap,
                                  std::vector<Igesplace>& places);

}  // namespace hx
