// The cause of a material no definition of which a deck has: see
// foreignmats.h.
#include "output/foreignmats.h"

#include <algorithm>
#include <vector>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

std::string foreignmat(const Mergedmats& mats, hxint m, Outcode deck) {
  const Outcode by = mats.definedby(m);
  if (by == Outcode::none || by == deck) return {};
  const Codedesc* of = codedesc(by);
  const Codedesc* to = codedesc(deck);
  if (of == nullptr || to == nullptr) return {};
  return ": it is defined for the " + std::string(of->title) + " deck, not for the " + std::string(to->title) + " deck";
}

namespace {

// Whether material m holds a definition: a code's material command or a
// reader gave it words (its display flag and colour stamp aside, which
// any material number takes).
bool matgiven(const Mergedmats& mats, hxint m) {
  if (mats.definedby(m) != Outcode::none) return true;
  for (hxint k = 1; k <= matheaderwords; ++k)
    if (k != static_cast<hxint>(Matint::display) && k != static_cast<hxint>(Matint::colour) && mats.headerword(m, k) != 0)
      return true;
  for (hxint k = 1; k <= matparamwords; ++k)
    if (mats.paramword(m, k) != 0.0) return true;
  return false;
}

}  // namespace

hxint materialsleft(const Mergedmats& mats, std::string_view deck, const std::function<bool(hxint)>& written,
                    std::string_view tail) {
  hxint n = 0;
  std::vector<Outcode> codes;
  for (hxint m = 1; m <= mats.count; ++m) {
    const Outcode by = mats.definedby(m);
    if (!matgiven(mats, m) || written(m)) continue;
    ++n;
    if (by != Outcode::none && std::find(codes.begin(), codes.end(), by) == codes.end()) codes.push_back(by);
  }
  if (n == 0) return 0;
  std::vector<std::string> decks;
  for (const Outcode c : codes)
    if (const Codedesc* d = codedesc(c); d != nullptr) decks.push_back("the " + std::string(d->title) + " deck");
  putwarnlong(" warning - the " + std::string(deck) + " deck has no card for " + counted(n, "material", "materials") +
              (decks.empty() ? std::string() : " (defined for " + andlist(decks) + ")") + ": left out" + std::string(tail));
  return n;
}

}  // namespace hx
