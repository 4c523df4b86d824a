// Command activation and deactivation: see cmdseq.h.
#include "partphase/loops/cmdseq.h"

#include "part/precstore.h"
#include "part/precwords.h"

namespace hx {

namespace {

bool switched(Plist k) { return k != Plist::blocks && k != Plist::measure; }

// Gives every record of the lists that carries number from the number to;
// the count of records changed.
hxint renumber(hxint from, hxint to) {
  hxint changed = 0;
  for (int i = 0; i < preckinds; ++i) {
    const Plist k = plistat(i);
    if (!switched(k)) continue;
    for (const Precitem r : precrecords(k)) {
      if (r.number != from) continue;
      precsetnumber(k, r.pos, to);
      ++changed;
    }
  }
  return changed;
}

}  // namespace

hxint cmddeactivate(hxint n) {
  const hxint top = precseq();
  if (n < 0 || n > top) return 0;
  if (n >= 1) return renumber(n, -n);
  // The newest command with an active record: the highest positive number.
  hxint m = 0;
  for (int i = 0; i < preckinds; ++i) {
    const Plist k = plistat(i);
    if (!switched(k)) continue;
    for (const Precitem r : precrecords(k))
      if (r.number > m && r.number <= top) m = r.number;
  }
  return m > 0 ? renumber(m, -m) : 0;
}

hxint cmdactivate(hxint n) {
  if (n < 1 || n > precseq()) return 0;
  return renumber(-n, n);
}

}  // namespace hx
