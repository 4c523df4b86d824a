// What the closest-point searches share: see closestcore.h.
#include "geometry/projection/closestcore.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/closest.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"

namespace hx {

namespace {

// The surfaces each member keeps, the most recently searched first: a
// composite of a few tabulated surfaces keeps all of them.
constexpr std::size_t cacheways = 8;
std::vector<Srfcache> caches[4];
Candset set;
std::vector<hxint> reported;  // surfaces reported out of reach

}  // namespace

// The reference holds until the next call for the same member, which may rotate the entries or
// overwrite one.
Srfcache& srfcache(int which, hxint n, bool& fresh) {
  std::vector<Srfcache>& v = caches[which];
  const hxint gen = srfgeneration();
  std::size_t at = v.size();
  // An entry of another table generation does not match, so a changed surface table forces a new
  // reading; the stale entry stays until it drops off the end.
  for (std::size_t k = 0; k < v.size(); ++k)
    if (v[k].surface == n && v[k].generation == gen) at = k;
  fresh = at == v.size();
  if (fresh) {
    if (v.size() < cacheways) v.emplace_back();
    at = v.size() - 1;  // the least recently used when full
    Srfcache& c = v[at];
    // The whole entry is reset so that the built flags are false and no bucket index or facet mesh
    // of the evicted surface is used for n.
    c = Srfcache{};
    c.surface = n;
    c.generation = gen;
    c.pos = srfblockpos(n);
  }
  // Most recently used first.
  if (at != 0) std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  return v.front();
}

Candset& searchset() { return set; }

hxint srfblockpos(hxint n) {
  // The range of n is tested first, so srftype is not asked about a number outside the table.
  if (n < 1 || n > nsurf || srftype(n) < 1) return -1;
  const hxint pos = srfentryword(n, srfword::offset);
  return pos >= 0 && pos < walen(wa::surfaces) ? pos : -1;
}

Ringgrid ringgridof(hxint pos, hxint nx, hxint ny, hxint nz, double c, hxint start, hxint entry) {
  Ringgrid g;
  g.lo = {wareal(wa::surfaces, pos + 3), wareal(wa::surfaces, pos + 5), wareal(wa::surfaces, pos + 7)};
  g.hi = {wareal(wa::surfaces, pos + 4), wareal(wa::surfaces, pos + 6), wareal(wa::surfaces, pos + 8)};
  g.nx = nx < 1 ? 1 : nx;
  g.ny = ny < 1 ? 1 : ny;
  g.nz = nz < 1 ? 1 : nz;
  g.c = c;
  // Element `start` becomes index 0 of the pointer, hence the - 1: word k of the table is
  // g.start[k - 1].
  g.start = wordptr(wabase(wa::surfaces) + start - 1);
  g.entry = wordptr(wabase(wa::surfaces) + entry - 1);
  return g;
}

void lowlevelerror(int which) {
  const hxint quiet = msgstate.msgquiet;
  setmsgquiet(0);
  putmsgtext(" error - low level error #" + std::to_string(which) + " has occurred at in Hexmaker,");
  putmsgtext("         likely due to an over constrained region.");
  setmsgquiet(quiet);
  endrun(2);
}

void outofreach(hxint n) {
  // Later calls for the same surface are silent until closestreset empties the list.
  for (const hxint r : reported)
    if (r == n) return;
  reported.push_back(n);
  putmsgtext(" warning - no node of surface " + fmti(n, 6) + " can be reached, nothing projected");
}

void closestreset() {
  reported.clear();
  // This also drops the bucket indexes and renumbered facet meshes, which the next searches must
  // build again.
  for (auto& v : caches) v.clear();
  geometry::lastcell = Lastcell{};
}

}  // namespace hx
