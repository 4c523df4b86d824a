// The identifier maps of the readers: see idmaps.h.
#include "readers/frame/idmaps.h"

#include <algorithm>

namespace hx {

hxint tripfindadd(std::vector<Idtriple>& table, hxint c, hxint b, hxint a) {
  const auto n = static_cast<hxint>(table.size());
  for (hxint i = 1; i <= n; ++i) {
    Idtriple& e = table[static_cast<std::size_t>(i - 1)];
    if (a == 0) {
      if (e.first == b && e.kind == c) return i;
      if (e.first == 0 && e.second == 0) {
        e.first = b;
        e.kind = c;
        return i;
      }
      continue;
    }
    if (b == 0 && e.second == a) return i;
    if (e.first == 0) {
      if (e.second == a) {
        e.first = b;
        e.kind = c;
        return i;
      }
      continue;
    }
    if (e.first == b && e.kind == c) {
      if (e.second == 0) {
        e.second = a;
        return i;
      }
      if (e.second == a) return i;
    }
  }
  table.push_back({b, a, c});
  return n + 1;
}

hxint bsearchpair(std::span<const Idpair> table, hxint key) {
  const auto it = std::lower_bound(table.begin(), table.end(), key,
                                   [](const Idpair& p, hxint k) { return p.id < k; });
  return it != table.end() && it->id == key ? it->value : 0;
}

void sortpairs(std::span<Idpair> table) {
  // Files mostly list their nodes in order already.
  const auto less = [](const Idpair& a, const Idpair& b) { return a.id < b.id; };
  if (std::is_sorted(table.begin(), table.end(), less)) return;
  std::stable_sort(table.begin(), table.end(), less);
}

}  // namespace hx

namespace hx {

bool Pairtable::sort(Twice& twice) {
  sortpairs(pairs);
  dense_ = false;
  first_ = pairs.empty() ? 0 : pairs.front().id;
  for (std::size_t i = 1; i < pairs.size(); ++i)
    if (pairs[i].id == pairs[i - 1].id) {
      auto line = [&](hxint value) { return lines_[static_cast<std::size_t>(value - 1)]; };
      twice = {pairs[i].id, line(pairs[i - 1].value), line(pairs[i].value)};
      return false;
    }
  // Ascending ids without a repeat: a run without a gap when the last
  // follows the first by the count less one.
  dense_ = !pairs.empty() && pairs.back().id - first_ == static_cast<hxint>(pairs.size()) - 1;
  return true;
}

}  // namespace hx
