// The cause of a material no definition of which a deck has: see
// foreignmats.h.
#include "output/foreignmats.h"

#include "core/codetable.h"

namespace hx {

std::string foreignmat(const Mergedmats& mats, hxint m, Outcode deck) {
  const Outcode by = mats.definedby(m);
  if (by == Outcode::none || by == deck) return {};
  const Codedesc* of = codedesc(by);
  const Codedesc* to = codedesc(deck);
  if (of == nullptr || to == nullptr) return {};
  return ": it is defined for the " + std::string(of->title) + " deck, not for the " + std::string(to->title) + " deck";
}

}  // namespace hx
