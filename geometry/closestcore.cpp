// What the closest-point searches share: see closestcore.h.
#include "geometry/closestcore.h"

#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/closest.h"
#include "geometry/surftable.h"
#include "input/message.h"

namespace hx {

namespace {

Srfcache caches[4];
Candset set;
std::vector<hxint> reported;  // surfaces reported out of reach

}  // namespace

// Slots hold one surface each. A different surface number or a new generation makes the slot
// fresh, and both built flags drop so that the caller builds its tables again; pos may then be -1.
Srfcache& srfcache(int which, hxint n, bool& fresh) {
  Srfcache& c = caches[which];
  fresh = c.surface != n || c.generation != srfgeneration();
  if (fresh) {
    c.surface = n;
    c.generation = srfgeneration();
    c.pos = srfblockpos(n);
    c.built[0] = c.built[1] = false;
  }
  return c;
}

Candset& searchset() { return set; }

// Gives -1 for a number outside 1 to nsurf, a type below 1, or an offset outside the surface
// array, so callers must test the result before reading from it.
hxint srfblockpos(hxint n) {
  if (n < 1 || n > nsurf || srftype(n) < 1) return -1;
  const hxint pos = srfentryword(n, srfword::offset);
  return pos >= 0 && pos < walen(wa::surfaces) ? pos : -1;
}

// The bounds lie as low, high pairs per axis from pos + 3 on. Cell counts below 1 become 1, and
// start and entry count from 1, hence the - 1.
Ringgrid ringgridof(hxint pos, hxint nx, hxint ny, hxint nz, double c, hxint start, hxint entry) {
  Ringgrid g;
  g.lo = {wareal(wa::surfaces, pos + 3), wareal(wa::surfaces, pos + 5), wareal(wa::surfaces, pos + 7)};
  g.hi = {wareal(wa::surfaces, pos + 4), wareal(wa::surfaces, pos + 6), wareal(wa::surfaces, pos + 8)};
  g.nx = nx < 1 ? 1 : nx;
  g.ny = ny < 1 ? 1 : ny;
  g.nz = nz < 1 ? 1 : nz;
  g.c = c;
  g.start = wordptr(wabase(wa::surfaces) + start - 1);
  g.entry = wordptr(wabase(wa::surfaces) + entry - 1);
  return g;
}

void lowlevelerror(int which) {
  // Quiet mode is lifted so that the two lines are printed even in a silent run.
  const hxint quiet = msgstate.msgquiet;
  setmsgquiet(0);
  putmsgtext(" error - low level error #" + std::to_string(which) + " has occurred at in Hexmaker,");
  putmsgtext("         likely due to an over constrained region.");
  setmsgquiet(quiet);
  endrun(2);
}

void outofreach(hxint n) {
  // Each surface is reported once until closestreset clears the list.
  for (const hxint r : reported)
    if (r == n) return;
  reported.push_back(n);
  putmsgtext(" warning - no node of surface " + fmti(n, 6) + " can be reached, nothing projected");
}

void closestreset() {
  reported.clear();
  for (Srfcache& c : caches) c = Srfcache{};
  geometry::lastcell = Lastcell{};
}

}  // namespace hx
