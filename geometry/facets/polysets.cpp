// Named polygon sets in the work space: see polysets.h.
#include "geometry/facets/polysets.h"

#include <algorithm>
#include <cstring>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

constexpr hxint hdrwords = 3, rootw = 3, freew = 3;  // array 191
constexpr hxint entrywords = 4;                      // array 192
constexpr hxint fw = 1, sw = 2, leftw = 3, rightw = 4;

hxint hdr(hxint n, hxint w) { return waint(wa::polysetdata, hdrwords * (n - 1) + w); }
void sethdr(hxint n, hxint w, hxint v) { wasetint(wa::polysetdata, hdrwords * (n - 1) + w, v); }
hxint ent(hxint i, hxint w) { return waint(wa::polysetmass, i + w); }
void setent(hxint i, hxint w, hxint v) { wasetint(wa::polysetmass, i + w, v); }

// Slot 1 as start-up lays it out, for a work space that has none yet.
void slot1() {
  if (walen(wa::polysetdata) >= hdrwords) return;
  waensure(wa::polysetdata, hdrwords);
  sethdr(1, freew, -1);
}

// The head of the free entries, when it names an entry of array 192.
hxint freehead() {
  const hxint i = hdr(1, freew);
  return i >= 0 && i % entrywords == 0 && i + entrywords <= walen(wa::polysetmass) ? i : -1;
}

bool valid(hxint n) { return n >= 2 && n <= npsets && hdrwords * n <= walen(wa::polysetdata); }

// (f, s) before (f2, s2) in the member order.
bool before(hxint f, hxint s, hxint f2, hxint s2) { return f < f2 || (f == f2 && s < s2); }

// The place that holds, or would hold, (f, s): the set's root word (parent
// -1) or the left or right word of the parent entry.
struct Place {
  hxint parent = -1, word = 0, entry = -1;
};
Place descend(hxint n, hxint f, hxint s) {
  Place p;
  p.entry = hdr(n, rootw);
  while (p.entry >= 0) {
    const hxint ef = ent(p.entry, fw), es = ent(p.entry, sw);
    if (ef == f && es == s) return p;
    p.parent = p.entry;
    p.word = before(f, s, ef, es) ? leftw : rightw;
    p.entry = ent(p.entry, p.word);
  }
  return p;
}
void placeset(hxint n, const Place& p, hxint v) {
  if (p.parent < 0) sethdr(n, rootw, v);
  else setent(p.parent, p.word, v);
}

void freeentry(hxint i) {
  setent(i, freew, freehead());
  sethdr(1, freew, i);
}

// The entries of set n in tree order, walked with a stack of their own.
template <class F>
void walk(hxint n, F visit) {
  if (!valid(n)) return;
  std::vector<hxint> stack;
  if (hdr(n, rootw) >= 0) stack.push_back(hdr(n, rootw));
  while (!stack.empty()) {
    const hxint i = stack.back();
    stack.pop_back();
    visit(i);
    if (ent(i, rightw) >= 0) stack.push_back(ent(i, rightw));
    if (ent(i, leftw) >= 0) stack.push_back(ent(i, leftw));
  }
}

}  // namespace

namespace {
// A set's name word: its first 8 characters, blank-padded, packed.
hxint nameword(std::string_view name) {
  char t[8];
  std::memset(t, ' ', 8);
  std::memcpy(t, name.data(), std::min<std::size_t>(name.size(), 8));
  hxint w = 0;
  packtext(t, 8, &w, 1);
  return w;
}
}  // namespace

hxint psetlookup(std::string_view name) {
  const hxint w = nameword(name);
  for (hxint n = 2; n <= npsets && hdrwords * n <= walen(wa::polysetdata); ++n)
    if (hdr(n, 1) == w && hdr(n, 2) == 0) return n;
  return 0;
}

hxint psetfind(std::string_view name) {
  slot1();
  if (const hxint n = psetlookup(name); n != 0) return n;
  const hxint w = nameword(name);
  ++geometry::npsets;
  waensure(wa::polysetdata, hdrwords * npsets);
  sethdr(npsets, 1, w);
  sethdr(npsets, 2, 0);
  sethdr(npsets, rootw, -1);
  return npsets;
}

void psetadd(hxint n, hxint s, hxint f) {
  if (!valid(n)) return;
  const Place p = descend(n, f, s);
  if (p.entry >= 0) return;
  hxint i = freehead();
  if (i >= 0) {
    sethdr(1, freew, ent(i, freew));
  } else {
    i = walen(wa::polysetmass);
    waensure(wa::polysetmass, i + entrywords);
  }
  setent(i, fw, f);
  setent(i, sw, s);
  setent(i, leftw, -1);
  setent(i, rightw, -1);
  placeset(n, p, i);
}

void psetdel(hxint n, hxint f, hxint s) {
  if (!valid(n)) return;
  const Place p = descend(n, f, s);
  const hxint i = p.entry;
  if (i < 0) return;
  const hxint l = ent(i, leftw), r = ent(i, rightw);
  hxint take = r;
  if (l >= 0) {
    // The right subtree hangs under the rightmost entry of the left one.
    if (r >= 0) {
      hxint m = l;
      while (ent(m, rightw) >= 0) m = ent(m, rightw);
      setent(m, rightw, r);
    }
    take = l;
  }
  placeset(n, p, take);
  freeentry(i);
}

hxint psetmiss(hxint n, hxint s, hxint f) { return valid(n) && descend(n, f, s).entry >= 0 ? 0 : 1; }

void psetclear(hxint n) {
  if (!valid(n)) return;
  // The leftmost entry, again and again, its right subtree in its place.
  for (;;) {
    Place p;
    p.entry = hdr(n, rootw);
    if (p.entry < 0) return;
    while (ent(p.entry, leftw) >= 0) {
      p.parent = p.entry;
      p.word = leftw;
      p.entry = ent(p.entry, leftw);
    }
    placeset(n, p, ent(p.entry, rightw));
    freeentry(p.entry);
  }
}

void psetcopy(hxint p, hxint q) {
  if (!valid(p) || !valid(q) || p == q) return;
  const auto members = psetmembers(q);
  psetclear(p);
  // In tree order: the copy has the tree's shape.
  for (const auto& [s, f] : members) psetadd(p, s, f);
}

hxint psetcount(hxint n) {
  hxint c = 0;
  walk(n, [&](hxint) { ++c; });
  return c;
}

std::vector<std::pair<hxint, hxint>> psetmembers(hxint n) {
  std::vector<std::pair<hxint, hxint>> out;
  walk(n, [&](hxint i) { out.emplace_back(ent(i, sw), ent(i, fw)); });
  return out;
}

std::vector<std::pair<hxint, hxint>> psetfacets(hxint n, hxint m) {
  std::vector<std::pair<hxint, hxint>> out;
  for (const auto& [s, f] : psetmembers(n)) {
    if (static_cast<hxint>(out.size()) >= m) break;
    if (f >= 1 && f <= psetsrffacets(s)) out.emplace_back(s, f);
  }
  return out;
}

hxint psetsrffacets(hxint surface) {
  if (surface < 1 || surface > nsurf) return 0;
  const hxint t = srftype(surface);
  if (t != 24 && t != 61) return 0;
  const hxint pos = srfentryword(surface, srfword::offset);
  return pos < 0 ? 0 : blkcount(pos, facw::nf);
}

void polysetsreset() { geometry::npsets = 1; }

}  // namespace hx
