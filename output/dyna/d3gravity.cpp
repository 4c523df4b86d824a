// The gravity stress initialization of the DYNA3D deck: the acceleration,
// its direction and the materials on one card, then the points of the
// density-versus-depth curve.
#include <bit>
#include <span>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"

namespace hx {

namespace {

// The materials the card has room for after the count.
constexpr std::size_t gravitymats = 12;

}  // namespace

Cardgroup d3gravity(const Mergedmesh& mesh) {
  Cardgroup g;
  const std::span<const std::int64_t> pairs = mesh.densitypairs;
  if (pairs.size() < 2) return g;
  g.add("('*',/,'*-------------------',' GRAVITY STRESS INITIALIZATION ','--------------------*',/,'*')", {});
  // A material beyond the twelfth would fall on a real field of the card:
  // it is left out, with a warning.
  const std::size_t n = std::min(mesh.densitymats.size(), gravitymats);
  if (mesh.densitymats.size() > gravitymats)
    putmsgtext(" warning - " + msgi(static_cast<hxint>(mesh.densitymats.size() - gravitymats), 6) +
               " gravity stress initialization materials after the twelfth are left out");
  std::vector<Fmtval> items{mesh.densitygravity, mesh.densitydirection, static_cast<hxint>(n)};
  for (std::size_t k = 0; k < n; ++k) items.emplace_back(mesh.densitymats[k]);
  g.add("(1p,e10.3,i1,13i5)", std::span<const Fmtval>(items));
  for (std::size_t q = 0; q + 1 < pairs.size(); q += 2) {
    g.add("(1p,2e10.3)", {std::bit_cast<double>(pairs[q]), std::bit_cast<double>(pairs[q + 1])});
    ++g.cards;
  }
  return g;
}

}  // namespace hx
