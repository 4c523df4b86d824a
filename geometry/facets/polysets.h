// Named polygon sets: what the polygon-set surfaces ("sd" n "poly") read of
// them and what "pset" fills. A set is a list of members in the order they
// were added, each a facet of a facet surface (surface number, facet
// number), never twice; a set named for the first time is made empty.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"

namespace hx {

struct Polysets {
  std::vector<std::string> names;  // set k at k - 1, names of up to 16 characters
  std::vector<std::vector<std::pair<hxint, hxint>>> members;
};
namespace geometry {
inline Polysets polysets;  // the mutable instance: geometry/ only
}
inline const Polysets& polysets = geometry::polysets;

// The number of the set of that name (blanks at the end ignored), an empty
// set of that name made when there is none.
hxint polysetfind(std::string_view name);
hxint polysetcount(hxint set);
// The members of set that are facets of facet surfaces (types 24, 61) with a
// facet number within that surface's facet count, at most capacity.
std::vector<std::pair<hxint, hxint>> polysetlist(hxint set, hxint capacity);
// Adds a member to a set unless it holds it already.
void polysetadd(hxint set, hxint surface, hxint facet);
bool polysethas(hxint set, hxint surface, hxint facet);
void polysetdel(hxint set, hxint surface, hxint facet);
void polysetclear(hxint set);
// Set to becomes a copy of set from.
void polysetcopy(hxint to, hxint from);
// The facet count of a facet surface (types 24, 61); 0 for any other.
hxint polysetfacets(hxint surface);
// The per-run reset (registered at start-up by geometry/hooks).
void polysetsreset();

}  // namespace hx
