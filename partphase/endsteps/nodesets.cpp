// The node sets of a part: see nodesets.h.
//
// Membership is tested on the node bitmap (work array bitarrays, bit n - 1
// for node n), cleared for each record, never by searching a member list;
// appends run from the set's cursor, rewound once before a run of them.
#include "partphase/endsteps/nodesets.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

hxint tmpset(hxint seq) {
  hxint n = 0, status = 0;
  nsetfind(nsettmpname(seq), n, status);
  return n;
}

// The node bitmap, its words over the nodes so far cleared.
std::int64_t* clearedbitmap() {
  const hxint words = floordiv(mesh.nnode - 1, 64) + 1;
  if (walen(wa::bitarrays) < words) waensure(wa::bitarrays, words);
  std::int64_t* map = wordptr(wabase(wa::bitarrays));
  std::fill(map, map + words, 0);
  return map;
}

// The record's region in full indices, its bounds as given.
bool fullregion(hxint r[6]) {
  if (!curregfull()) return false;
  pbregion(r);
  return true;
}

}  // namespace

// A blank first, so that a temporary name is never one a user gives: past
// 9999999 commands the last seven digits.
std::string nsettmpname(hxint seq) { return fmti(seq % 10000000, 8); }

void nsetcentres(hxint first, hxint last, const hxint box[6]) {
  if (!precany(Plist::nsets) || last < first) return;
  for (const Precitem item : precwalk(Plist::nsets)) {
    hxint r[6];
    if (!fullregion(r)) continue;
    bool holds = true;
    for (int d = 0; d < 3; ++d)
      holds = holds && std::max(r[d], r[d + 3]) >= box[d + 3] && std::min(r[d], r[d + 3]) <= box[d];
    if (!holds) continue;
    // Once each, as the regions' nodes: a progression whose regions hold
    // the block takes its centre nodes once.
    const hxint t = tmpset(item.number);
    std::int64_t* map = clearedbitmap();
    nsetbits(map, t, 1);
    nsetrewind(t);
    for (hxint n = first; n <= last; ++n) {
      if (bfget1(map, n - 1) != 0) continue;
      nsetaddtail(t, n);
      bfput1(map, n - 1, 1);
    }
  }
}

void nsetcollect(hxint ni, hxint nj, hxint nk, hxint ntrans) {
  if (!precany(Plist::nsets)) return;
  const Nodegrid g = partgrid(ni, nj, nk);
  for (const Precitem item : precwalk(Plist::nsets)) {
    hxint r[6];
    if (!fullregion(r)) continue;
    const hxint t = tmpset(item.number);
    std::int64_t* map = clearedbitmap();
    nsetbits(map, t, 1);
    nsetrewind(t);
    auto valid = [](hxint v) { return isnode(v) && v <= mesh.nnode; };
    // The transition nodes inside the region, within 0.01 of its bounds:
    // they come after the walk's, those the walk meets left out.
    std::vector<hxint> late;
    if (ntrans >= 1) {
      hxint box[6];
      for (int d = 0; d < 3; ++d) {
        box[d] = std::min(r[d], r[d + 3]);
        box[d + 3] = std::max(r[d], r[d + 3]);
      }
      trnodes(ntrans, [&](const Trnode& tn) {
        if (trnodein(tn, box) && valid(tn.node)) late.push_back(tn.node);
      });
    }
    // The members written in the walk's order straight into the set as the
    // walk meets them, the room taken for every position of the region.
    hxint most = static_cast<hxint>(late.size());
    {
      hxint cells = 1;
      for (int d = 0; d < 3; ++d) cells *= (r[d + 3] >= r[d] ? r[d + 3] - r[d] : r[d] - r[d + 3]) + 1;
      most += cells;
    }
    Nsettail tail(t, most, true);
    map = wordptr(wabase(wa::bitarrays));  // the room taken may have moved it
    constexpr hxint piece = 1024;
    hxint buf[piece], used = 0;
    auto take = [&](hxint v) {
      if (!valid(v) || bfget1(map, v - 1) != 0) return;
      bfput1(map, v - 1, 1);
      buf[used++] = v;
      if (used == piece) tail.put(buf, used), used = 0;
    };
    const hxint step[3] = {r[3] >= r[0] ? 1 : -1, r[4] >= r[1] ? 1 : -1, r[5] >= r[2] ? 1 : -1};
    for (hxint k = r[2];; k += step[2]) {
      for (hxint j = r[1];; j += step[1]) {
        for (hxint i = r[0];; i += step[0]) {
          take(g.code(g.at(i, j, k)));
          if (i == r[3]) break;
        }
        if (j == r[4]) break;
      }
      if (k == r[5]) break;
    }
    for (const hxint v : late) take(v);
    tail.put(buf, used);
    tail.close();
  }
}

void nsetapply() {
  if (!precany(Plist::nsets)) return;
  hxint last = 0;
  for (const Precitem item : precwalk(Plist::nsets)) {
    if (item.number == last) continue;
    last = item.number;
    const hxint t = tmpset(item.number);
    const hxint s = pb(Setw::set);
    std::int64_t* map = clearedbitmap();
    switch (pb(Setw::op)) {
      case 1:
        nsetbits(map, t, 1);
        nsetkeepbits(s, map, 0);
        break;
      case 2:
        nsetbits(map, t, 1);
        nsetkeepbits(s, map, 1);
        break;
      case 3: {
        // An empty set takes T's members as they are (T holds no repeats).
        if (nsetisempty(s)) {
          nsetmove(s, t);
          break;
        }
        nsetbits(map, s, 1);
        nsetrewind(s);
        nsetrewind(t);
        std::vector<hxint> add;
        for (;;) {
          hxint node = 0, end = 0;
          nsetnext(t, node, end);
          if (end != 0) break;
          if (node >= 1 && node <= mesh.nnode && bfget1(map, node - 1) != 0) continue;
          add.push_back(node);
          if (node >= 1 && node <= mesh.nnode) bfput1(map, node - 1, 1);
        }
        nsetaddtailmany(s, add);
        break;
      }
      case 4:
        nsetclear(s);
        nsetmove(s, t);
        break;
      case 5: nsetappend(s, t); break;
      default: break;
    }
  }
}

}  // namespace hx
