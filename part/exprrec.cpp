// The compiled expression of an expression-assignment record: see exprrec.h.
#include "part/exprrec.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/precstore.h"
#include "part/precwords.h"

namespace hx {

bool exprrecord(std::vector<hxint>& ops, std::vector<double>& consts) {
  const hxint nops = pb(Exprw::expr);
  const hxint at = pb(Exprw::expr + 1);
  // The codes are followed directly by as many constants. With nops = 3 and at = 10, the codes are
  // words 11 to 13 and the constants 14 to 16, so the array needs at least 16 words.
  if (nops < 1 || at < 0 || at + 2 * nops > walen(wa::expressions)) return false;
  ops.resize(static_cast<std::size_t>(nops));
  consts.resize(static_cast<std::size_t>(nops));
  for (hxint k = 0; k < nops; ++k) {
    ops[static_cast<std::size_t>(k)] = waint(wa::expressions, at + 1 + k);
    consts[static_cast<std::size_t>(k)] = wareal(wa::expressions, at + nops + 1 + k);
  }
  return true;
}

}  // namespace hx
