// The tied node sets of a keyword file read as one node each: see rdties.h.
#include "readers/frame/rdties.h"

#include <algorithm>

#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

hxint Rdties::join(const Pairtable& ids, hxint n) {
  if (tied_.empty()) return n;
  const auto size = static_cast<std::size_t>(n) + 1;
  // A tree of each node's first node of its tied sets, its root the
  // smallest of their positions.
  root_.resize(size);
  for (std::size_t k = 0; k < size; ++k) root_[k] = static_cast<hxint>(k);
  auto top = [&](hxint k) {
    while (root_[static_cast<std::size_t>(k)] != k) k = root_[static_cast<std::size_t>(k)];
    return k;
  };
  sortpairs(members_);
  Wavector<hxint> at;
  for (const hxint sid : tied_) {
    // The set's nodes: the run of its id among the sorted members.
    const auto first = std::lower_bound(members_.begin(), members_.end(), sid,
                                        [](const Idpair& p, hxint v) { return p.id < v; });
    at.clear();
    bool all = true;
    for (auto m = first; m != members_.end() && m->id == sid; ++m) {
      const hxint k = ids.find(m->value);
      all = all && k != 0;
      if (k != 0) at.push_back(top(k));
    }
    if (at.empty() || !all) {
      ++missing_;
      continue;
    }
    const hxint r = *std::min_element(at.begin(), at.end());
    for (const hxint k : at) root_[static_cast<std::size_t>(k)] = r;
    ++joined_;
  }
  // Every node's root, and the nodes that stay numbered in file order.
  kept_.assign(size, 0);
  hxint stay = 0;
  for (std::size_t k = 1; k < size; ++k) {
    root_[k] = top(static_cast<hxint>(k));
    kept_[k] = root_[k] == static_cast<hxint>(k) ? ++stay : kept_[static_cast<std::size_t>(root_[k])];
  }
  return stay;
}

void Rdties::report(double apart) const {
  if (joined_ > 0) putmsgtext(" Tied node sets read as one node each:" + fmti(joined_, 9));
  if (apart > 0.0)
    putmsgtext(" warning - tied nodes that lie apart (by up to " + fmte(apart, 10, 3) +
               ") are one node at the place of the first of them");
  if (missing_ > 0)
    putmsgtext(" warning - " + fmti(missing_, 8) +
               " tied node sets name nodes or a set the file does not give: their nodes stay apart");
}

}  // namespace hx
