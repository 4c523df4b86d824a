// Named polygon sets, first form: see polysets.h.
#include "geometry/facets/polysets.h"

#include <algorithm>

#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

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
    if (static_cast<hxint>(out.size()) >= capacity) break;
    if (f >= 1 && f <= polysetfacets(s)) out.push_back({s, f});
  }
  return out;
}

void polysetadd(hxint set, hxint surface, hxint facet) {
  auto& p = geometry::polysets;
  if (set >= 1 && set <= static_cast<hxint>(p.members.size()) && !polysethas(set, surface, facet))
    p.members[static_cast<std::size_t>(set - 1)].push_back({surface, facet});
}

bool polysethas(hxint set, hxint surface, hxint facet) {
  const auto& p = geometry::polysets;
  if (set < 1 || set > static_cast<hxint>(p.members.size())) return false;
  const auto& m = p.members[static_cast<std::size_t>(set - 1)];
  return std::find(m.begin(), m.end(), std::pair<hxint, hxint>{surface, facet}) != m.end();
}

void polysetdel(hxint set, hxint surface, hxint facet) {
  auto& p = geometry::polysets;
  if (set < 1 || set > static_cast<hxint>(p.members.size())) return;
  auto& m = p.members[static_cast<std::size_t>(set - 1)];
  const auto it = std::find(m.begin(), m.end(), std::pair<hxint, hxint>{surface, facet});
  if (it != m.end()) m.erase(it);
}

void polysetclear(hxint set) {
  auto& p = geometry::polysets;
  if (set >= 1 && set <= static_cast<hxint>(p.members.size())) p.members[static_cast<std::size_t>(set - 1)].clear();
}

void polysetcopy(hxint to, hxint from) {
  auto& p = geometry::polysets;
  const auto n = static_cast<hxint>(p.members.size());
  if (to < 1 || to > n || from < 1 || from > n || to == from) return;
  p.members[static_cast<std::size_t>(to - 1)] = p.members[static_cast<std::size_t>(from - 1)];
}

hxint polysetfacets(hxint surface) {
  if (surface < 1 || surface > nsurf) return 0;
  const hxint t = srftype(surface);
  if (t != 24 && t != 61) return 0;
  const hxint pos = srfentryword(surface, srfword::offset);
  return pos < 0 ? 0 : blkcount(pos, facw::nf);
}


void polysetsreset() { geometry::polysets = Polysets{}; }

}  // namespace hx
