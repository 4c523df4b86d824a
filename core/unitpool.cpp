// The pool of file units: see unitpool.h.
#include "core/unitpool.h"

#include <cerrno>

#include "core/units.h"

namespace hx {

// Keeps the list of reserved units and searches for free ones. Reserving, releasing and the
// search's test go through unitlist, which compares magnitudes, so -12 and 12 are one unit;
// Poolfile joins search, open, reservation, close and release.
bool unitlist(hxint unit, hxint op) {
  if (op < -1 || op > 1) return false;
  const hxint u = unit < 0 ? -unit : unit;
  Unitpool& p = core::unitpool;
  hxint at = -1;
  for (hxint i = 0; i < p.count; ++i)
    if (p.reserved[i] == u) at = i;
  if (op == 0) return at < 0;
  if (op == 1) {
    if (at >= 0 || p.count >= unitpoolsize) return false;
    p.reserved[p.count++] = u;
    return true;
  }
  if (at < 0) return false;
  // Closes the gap, keeping the order of reservation.
  for (hxint i = at; i + 1 < p.count; ++i) p.reserved[i] = p.reserved[i + 1];
  --p.count;
  return true;
}

void unitreserve(hxint unit, hxint& status) { status = unitlist(unit, 1) ? 0 : 1; }

void unitrelease(hxint unit, hxint& status) { status = unitlist(unit, -1) ? 0 : 1; }

hxint unitfind(hxint start) {
  const hxint s = start <= 0 ? 10 : start;
  // With start 0 this tries 10 to 100, then 1 to 9, and 10 once more.
  for (hxint i = s; i <= s + 100; ++i) {
    const hxint u = (i - 1) % 100 + 1;
    if (!unitlist(u, 0)) continue;
    const Unitinfo info = unitinquire(u);
    if (!info.exists || info.opened) continue;
    if (unitopen(u, "", {.status = Fstatus::scratch}) != 0) continue;
    if (unitclose(u, true) != 0) continue;
    return u;
  }
  return 0;
}

bool Poolfile::open(std::string_view name, const Fopen& how) {
  (void)close(true);
  const hxint u = unitfind(0);
  status_ = u <= 0 ? EMFILE : unitopen(u, name, how);
  // unit_ is still 0 here, so a later close does nothing.
  if (status_ != 0) return false;
  unit_ = u;
  hxint st = 0;
  unitreserve(u, st);
  return true;
}

hxint Poolfile::close(bool remove) {
  if (unit_ <= 0) return 0;
  const hxint st = unitclose(unit_, remove);
  hxint rst = 0;
  // Released even when the close failed; zeroing unit_ makes a second close harmless.
  unitrelease(unit_, rst);
  unit_ = 0;
  return st;
}

// Empties the list only; files open on its units stay open.
void unitpoolreset() {
  core::unitpool = Unitpool{};
}

}  // namespace hx
