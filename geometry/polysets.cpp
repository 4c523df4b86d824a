// Named polygon sets, first form: see polysets.h.
#include "geometry/polysets.h"

#include "geometry/srfblocks.h"
#include "geometry/surftable.h"

namespace hx {

namespace {

// Keeps a registry of named sets of (surface, facet) pairs in geometry::polysets. Names and
// members are parallel vectors, and a set's number is its index plus 1. Looking up an unknown name
// creates an empty set, so polysetfind comes before polysetadd, which ignores numbers out of
// range.
std::string trimname(std::string_view name) {
  std::string s(name.substr(0, 16));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

hxint polysetfind(std::string_view name) {
  const std::string n = trimname(name);
  auto& p = geometry::polysets;
  for (std::size_t k = 0; k < p.names.size(); ++k)
    if (p.names[k] == n) return static_cast<hxint>(k + 1);
  p.names.push_back(n);
  p.members.emplace_back();
  return static_cast<hxint>(p.names.size());
}

hxint polysetcount(hxint set) {
  const auto& p = geometry::polysets;
  return set >= 1 && set <= static_cast<hxint>(p.members.size())
             ? static_cast<hxint>(p.members[static_cast<std::size_t>(set - 1)].size())
             : 0;
}

std::vector<std::pair<hxint, hxint>> polysetlist(hxint set, hxint capacity) {
  std::vector<std::pair<hxint, hxint>> out;
  const auto& p = geometry::polysets;
  if (set < 1 || set > static_cast<hxint>(p.members.size())) return out;
  for (const auto& [s, f] : p.members[static_cast<std::size_t>(set - 1)]) {
    // Only accepted pairs count towards the capacity.
    if (static_cast<hxint>(out.size()) >= capacity) break;
    const hxint t = srftype(s);
    if (t != 24 && t != 61) continue;
    const hxint pos = srfentryword(s, srfword::offset);
    // Members are checked on reading, not on adding, so the list can be shorter than polysetcount
    // says.
    if (pos < 0 || f < 1 || f > blkcount(pos, facw::nf)) continue;
    out.push_back({s, f});
  }
  return out;
}

void polysetadd(hxint set, hxint surface, hxint facet) {
  auto& p = geometry::polysets;
  if (set >= 1 && set <= static_cast<hxint>(p.members.size()))
    p.members[static_cast<std::size_t>(set - 1)].push_back({surface, facet});
}

// Set numbers obtained earlier no longer hold after this; names must be looked up again.
void polysetsreset() { geometry::polysets = Polysets{}; }

}  // namespace hx
