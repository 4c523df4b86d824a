// The ends of a spring as the decks take them: see springends.h.
#include "output/springends.h"

#include <string>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"

namespace hx {

namespace {

// The one freedom a code names (1 to 6), 0 for none or several.
int onefreedom(hxint code) {
  hxint f[6];
  octunpack6(f, code);
  int n = 0, k = 0;
  // k keeps the last freedom set, so it counts only when n is 1: flags 0,1,0,0,0,0 give 2, while
  // 1,1,0,0,0,0 give 0.
  for (int j = 0; j < 6; ++j)
    if (f[j] != 0) ++n, k = j + 1;
  return n == 1 ? k : 0;
}

}  // namespace

int springfreedom(hxint code1, hxint code2, bool grounded) {
  const int a = onefreedom(code1);
  if (grounded) return a;
  return a != 0 && a == onefreedom(code2) ? a : 0;
}

bool springgrounded(const Mergedmesh& mesh, hxint s) {
  constexpr hxint sw = Mergedmesh::springwords;
  // A number outside the list is answered with false before any word is read.
  if (s < 1 || sw * s > static_cast<hxint>(mesh.springs.size())) return false;
  const auto w = [&](hxint k) { return mesh.springs[static_cast<std::size_t>(sw * (s - 1) + k - 1)]; };
  const bool one = w(1) > 0 && w(2) > 0, two = w(4) > 0 && w(5) > 0;
  // Exactly one end must be complete, and the other's first word must not be positive: with words
  // 1, 2 and 4 above 0 but word 5 zero, the second end is incomplete, yet the spring is not
  // grounded.
  return one != two && (one ? w(4) : w(1)) <= 0;
}

hxint groundedleft(const Mergedmesh& mesh, std::string_view deck) {
  hxint n = 0;
  for (hxint s = 1; s <= static_cast<hxint>(mesh.springs.size()) / Mergedmesh::springwords; ++s)
    n += springgrounded(mesh, s) ? 1 : 0;
  if (n > 0)
    putmsgtext(" warning - the " + std::string(deck) + " deck has no card for a spring to ground: " +
               counted(n, "numbered spring", "numbered springs") + " of one end left out");
  return n;
}

}  // namespace hx
