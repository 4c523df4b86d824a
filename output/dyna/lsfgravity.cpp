// The gravity stress initialization of the fixed-format LS-DYNA deck: see
// lsfgravity.h.
#include "output/dyna/lsfgravity.h"

#include <bit>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/lsfmats.h"

namespace hx {

// Writes a heading, one card of general values and then one card for each pair; with less than one
// whole pair the group stays empty, so the heading never stands alone.
Cardgroup lsfgravinit(const Mergedmesh& mesh) {
  Cardgroup g;
  if (mesh.densitypairs.size() < 2) return g;
  Lsfreals t;
  g.add("('$',/,'$ GRAVITY STRESS INITIALIZATION',/,'$')", {});
  // The card holds the count and twelve numbers.
  constexpr std::size_t room = 12;
  const std::size_t n = mesh.densitymats.size();
  std::vector<Fmtval> v{t(mesh.densitygravity), mesh.densitydirection};
  if (n == 0) {
    v.emplace_back(hxint{0});
  } else {
    // The count is capped like the list, so the two agree: 14 materials give a count of 12 and
    // twelve numbers, filling 13i5.
    v.emplace_back(static_cast<hxint>(std::min(n, room)));
    for (std::size_t k = 0; k < std::min(n, room); ++k) v.emplace_back(mesh.densitymats[k]);
  }
  if (n > room)
    putmsgtext(" warning - gravity stress initialization: material " + msgi(mesh.densitymats[room], 6) +
               " left out, the card holds twelve");
  g.add("(a10,i1,13i5)", std::span<const Fmtval>(v));
  // The words hold the bits of doubles, hence the bit_cast; an odd last word is ignored, five
  // words giving two cards.
  for (std::size_t q = 0; q + 1 < mesh.densitypairs.size(); q += 2) {
    g.add("(2a10)", {t(std::bit_cast<double>(mesh.densitypairs[q])), t(std::bit_cast<double>(mesh.densitypairs[q + 1]))});
    ++g.cards;
  }
  return g;
}

}  // namespace hx
