// The constraint equations of the keyword deck: see interpcards.h.
#include "output/lsdyna/interpcards.h"

#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The merged numbers of the members of the node set of that name, in the
// set's order; none when no set has the name.
std::vector<hxint> setmembers(std::string_view name8, const Mergednodes& nodes) {
  std::vector<hxint> out;
  const hxint n = nsetlookup(name8);
  if (n <= 0) return out;
  nsetrewind(n);
  hxint node = 0, st = 0;
  for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st))
    if (const hxint m = nodes.merged(node); m > 0) out.push_back(m);
  return out;
}

}  // namespace

void interpcards() {
  const Mergedmesh& mesh = deckmesh();
  const std::span<const std::int64_t> w = mesh.mpces;
  const auto size = static_cast<hxint>(w.size());
  auto word = [&](hxint k) { return k >= 1 && k <= size ? static_cast<hxint>(w[static_cast<std::size_t>(k - 1)]) : 0; };
  auto real = [&](hxint k) { return std::bit_cast<double>(static_cast<std::int64_t>(word(k))); };
  auto node = [&](hxint i) {
    const hxint m = mesh.nodes.merged(i);
    return m > 0 ? deckid(Idkind::node, m) : 0;
  };
  // Each record: its length (this word and the constant included), the
  // entry count, the equation, the dependent node and freedom, the kind of
  // its entries, the entries, the constant.
  for (hxint at = 1; at + 5 <= size && word(at) >= 7;) {
    const hxint len = word(at), n = word(at + 1), id = word(at + 2), kind = word(at + 5);
    const hxint next = at + len;
    std::vector<std::vector<hxint>> sets;
    bool ok = true;
    if (kind == 1) {
      for (hxint e = 0; e < n && ok; ++e) {
        const hxint packed[2] = {word(at + 6 + 3 * e), word(at + 7 + 3 * e)};
        const std::string name8 = unpackname8(packed, 2);
        sets.push_back(setmembers(name8, mesh.nodes));
        if (sets.back().empty()) {
          putmsgtext("warning - node set " + name8 + " in mpce " + msgi(id, 8) + " is empty, MPCE ignored");
          ok = false;
        }
      }
    }
    if (ok && (kind == 1 || kind == 2)) {
      deckput("*CONSTRAINED_INTERPOLATION");
      Cardline().i(id).i(node(word(at + 3))).i(word(at + 4)).put();
      output::kwstate.nodekeyword = false;
      if (kind == 1) {
        for (hxint e = 0; e < n; ++e)
          for (const hxint m : sets[static_cast<std::size_t>(e)])
            Cardline().i(deckid(Idkind::node, m)).i(word(at + 8 + 3 * e)).put();
      } else {
        for (hxint e = 0, q = at + 6; e < n && q <= next; ++e) {
          const hxint m = word(q);
          const hxint dof = word(q + m + 1);
          const double weight = real(q + m + 2);
          for (hxint j = 1; j <= m; ++j) Cardline().i(node(word(q + j))).i(dof).r(weight).put();
          q += m + 3;
        }
      }
    }
    at = next;
  }
}

void nodekeyword() {
  Kwdeck& k = output::kwstate;
  if (k.nodekeyword) return;
  deckput("*NODE");
  k.nodekeyword = true;
}

}  // namespace hx
