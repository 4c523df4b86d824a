// The candidate set of the closest-point searches and their box distances.
//
// The set holds the numbers of the cells or facets that a search examines,
// in the order in which they joined it, each once, at most 2000 of them
// (further numbers are dropped, the search goes on with what it has). The
// grid searches also ask whether it holds fewer entries than the limit of
// the "linear list" set by "npll" (0 to 1499, 30 by default): past it the
// cells entered directly in the bucket grids no longer join.
// Numbers are kept as they are, whatever their size.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

inline constexpr hxint candcapacity = 2000;

class Candset {
 public:
  Candset();
  // Empties the set for a new search.
  void clear();
  hxint count() const { return static_cast<hxint>(items_.size()); }
  // Entry i, 1..count, in the order of joining.
  hxint at(hxint i) const { return items_[static_cast<std::size_t>(i - 1)]; }
  // Adds k unless it is there or the set is full (candadd).
  void add(hxint k);
  bool contains(hxint k) const;
  // Fewer entries than the npll limit.
  bool underlimit() const;

 private:
  std::vector<hxint> items_;
  // Open addressing over numbers, cleared by a new stamp.
  std::vector<hxint> keys_;
  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 1;
};

// The node-to-facet lists of a facet surface: the facets of node k are
// list(start(k)) .. list(start(k + 1) - 1), both read from 1-based words.
struct Nodefacets {
  const std::int64_t* start = nullptr;  // word 1 is start(1)
  const std::int64_t* list = nullptr;   // word 1 is list(1)
  hxint first(hxint k) const { return start[k - 1]; }
  hxint end(hxint k) const { return start[k]; }
  hxint facet(hxint e) const { return list[e - 1]; }
};
// Every facet of node k, in list order.
void candnode(const Nodefacets& nf, Candset& set, hxint k);
// Every facet that nodes a and b share, in the order of b's list.
void candedge(const Nodefacets& nf, Candset& set, hxint a, hxint b);

// Distance from p to the box [b, b + d] (0 inside and on it), and to its
// farthest corner.
double boxdist(Vec3 p, Vec3 b, Vec3 d);
double boxfar(Vec3 p, Vec3 b, Vec3 d);

}  // namespace hx
