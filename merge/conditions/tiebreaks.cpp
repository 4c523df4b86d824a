// The tie-break pairs of the merge phase: see tiebreaks.h.
#include "merge/conditions/tiebreaks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/sets/namedsets.h"

namespace hx {

void tiebrkcmd() {
  char master[8], slave[8];
  double strain = 0.0;
  if (readcaseword(" node set used for master:", master) != Status::ok ||
      readcaseword(" node set used for slave:", slave) != Status::ok ||
      !readrealval(" Plastic strain at failure:", strain))
    return;
  // A set named by both is the master; of sets with one name the highest
  // number counts.
  hxint m = 0, s = 0;
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    if (samesetname(name, master)) m = n;
    else if (samesetname(name, slave)) s = n;
  }
  for (const auto& [found, name] : {std::pair{m, master}, std::pair{s, slave}}) {
    if (found != 0) continue;
    // The name right-aligned in a field of 10.
    char field[10];
    std::fill(std::copy(name, name + 8, field), field + 10, ' ');
    rjustify(field, 10);
    return inputerrtext(" error - node set " + std::string(field, 10) + " does not exist");
  }
  const hxint at = walen(wa::tiebreaks);
  waensure(wa::tiebreaks, at + 3);
  wasetint(wa::tiebreaks, at + 1, m);
  wasetint(wa::tiebreaks, at + 2, s);
  wasetreal(wa::tiebreaks, at + 3, strain);
}

}  // namespace hx
