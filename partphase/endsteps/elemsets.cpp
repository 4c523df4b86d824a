// The element sets of a part: see elemsets.h.
#include "partphase/endsteps/elemsets.h"

#include "partphase/endsteps/trnodefile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

hxint tmpset(hxint seq) {
  hxint n = 0;
  esetfind(nsettmpname(seq), n);
  return n;
}

// The region of each "eset" command of the part that the build covers
// whole.
std::vector<Esetregion> esetregions() {
  std::vector<Esetregion> out;
  for (const Precitem item : precwalk(Plist::esets)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    Esetregion g{item.number, {}, {}};
    for (int d = 0; d < 3; ++d) {
      g.lo[d] = std::min(r[d], r[d + 3]);
      g.hi[d] = std::max(r[d], r[d + 3]);
    }
    out.push_back(g);
  }
  return out;
}

// The map words a position reads: a section (0 to 2), the offsets (in node
// steps below the position) and whether a brick (else a shell) is taken.
struct Look {
  int sect;
  int di, dj, dk;
  bool brick;
};

// The looks of each region shape, in the order they are read: index 0 a
// volume, 1 to 3 faces of constant i, j, k, 4 to 6 lines along i, j, k, 7
// a point.
const std::vector<Look>& looks(int shape) {
  static const std::vector<Look> table[8] = {
      {{0, 0, 0, 0, true}},
      {{0, 0, 0, 0, false}, {0, 0, 0, 0, true}, {0, 1, 0, 0, true}},
      {{1, 0, 0, 0, false}, {0, 0, 0, 0, true}, {0, 0, 1, 0, true}},
      {{2, 0, 0, 0, false}, {0, 0, 0, 0, true}, {0, 0, 0, 1, true}},
      {{1, 0, 0, 0, false},
       {1, 0, 0, 1, false},
       {2, 0, 0, 0, false},
       {2, 0, 1, 0, false},
       {0, 0, 0, 0, true},
       {0, 0, 1, 0, true},
       {0, 0, 0, 1, true},
       {0, 0, 1, 1, true}},
      {{0, 0, 0, 0, false},
       {0, 0, 0, 1, false},
       {2, 0, 0, 0, false},
       {2, 1, 0, 0, false},
       {0, 0, 0, 0, true},
       {0, 1, 0, 0, true},
       {0, 0, 0, 1, true},
       {0, 1, 0, 1, true}},
      {{0, 0, 0, 0, false},
       {0, 0, 1, 0, false},
       {1, 0, 0, 0, false},
       {1, 1, 0, 0, false},
       {0, 0, 0, 0, true},
       {0, 1, 0, 0, true},
       {0, 0, 1, 0, true},
       {0, 1, 1, 0, true}},
      {{0, 0, 0, 0, false}, {0, 0, 1, 0, false}, {0, 0, 0, 1, false}, {0, 0, 1, 1, false},
       {1, 0, 0, 0, false}, {1, 1, 0, 0, false}, {1, 0, 0, 1, false}, {1, 1, 0, 1, false},
       {2, 0, 0, 0, false}, {2, 1, 0, 0, false}, {2, 0, 1, 0, false}, {2, 1, 1, 0, false},
       {0, 0, 0, 0, true},  {0, 1, 0, 0, true},  {0, 0, 1, 0, true},  {0, 1, 1, 0, true},
       {0, 0, 0, 1, true},  {0, 1, 0, 1, true},  {0, 0, 1, 1, true},  {0, 1, 1, 1, true}},
  };
  return table[shape];
}

// The positions of a direction: bound to bound by the node step when it
// runs (the cells' low corners), its index when constant.
std::vector<hxint> positions(hxint a, hxint b, hxint s) {
  std::vector<hxint> v;
  if (a < b) {
    for (hxint x = a; x <= b - s; x += s) v.push_back(x);
  } else if (a > b) {
    for (hxint x = a - s; x >= b; x -= s) v.push_back(x);
  } else {
    v.push_back(a);
  }
  return v;
}

void collect(hxint t, const hxint r[6]) {
  const hxint s = idxtab.nodestep;
  const Elemmap map{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, genstate.ni, genstate.nj};
  const bool runs[3] = {r[0] != r[3], r[1] != r[4], r[2] != r[5]};
  const int n = runs[0] + runs[1] + runs[2];
  int shape = 0;
  if (n == 2) shape = !runs[0] ? 1 : (!runs[1] ? 2 : 3);
  else if (n == 1) shape = runs[0] ? 4 : (runs[1] ? 5 : 6);
  else if (n == 0) shape = 7;
  const hxint shellkind = s == 1 ? 1 : 3;
  const std::vector<hxint> pi = positions(r[0], r[3], s), pj = positions(r[1], r[4], s),
                           pk = positions(r[2], r[5], s);
  const std::vector<Look>& at = looks(shape);
  // The members marked in bitmaps (bit e for element e), then added at
  // once: the order they are met in does not matter. Look by look, a row of
  // the map at a time; a constant direction has one position. The bricks
  // of a row are mostly numbered one after another: such a run is marked
  // at once.
  std::vector<std::uint64_t> shells, bricks;
  struct Run {
    std::vector<std::uint64_t>& bits;
    hxint lo = 1, hi = 0;  // the elements met last, not marked yet
    void add(hxint e) {
      if (e == hi + 1) return void(hi = e);
      flush();
      lo = hi = e;
    }
    void flush() {
      if (hi >= lo) esetmarkrun(bits, lo, hi);
      lo = 1, hi = 0;
    }
  };
  {
    Run shellrun{shells}, brickrun{bricks};
    for (const Look& l : at)
      for (const hxint k : pk)
        for (const hxint j : pj) {
          const hxint b = j - s * l.dj, c = k - s * l.dk;
          if (b < 1 || c < 1) continue;
          const std::int64_t* row = &map.sect[l.sect][map.imax * ((b - 1) + map.jmax * (c - 1))];
          for (const hxint i : pi) {
            const hxint a = i - s * l.di;
            if (a < 1) continue;
            const hxint w = row[a - 1];
            if (l.brick && w > 0) brickrun.add(w);
            if (!l.brick && w < 0) shellrun.add(-w);
          }
        }
    shellrun.flush();
    brickrun.flush();
  }
  esetaddbits(t, shellkind, shells);
  esetaddbits(t, shellkind + 1, bricks);
}

}  // namespace

void esetcollect() {
  if (!precany(Plist::esets)) return;
  for (const Precitem item : precwalk(Plist::esets)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    collect(tmpset(item.number), r);
  }
}

void esettrans(hxint n) {
  if (n < 1 || !precany(Plist::esets)) return;
  struct Region {
    hxint set;
    Esetregion box;
    int runs;
  };
  std::vector<Region> regions;
  for (const Esetregion& b : esetregions()) {
    Region g{tmpset(b.seq), b, 0};
    for (int d = 0; d < 3; ++d) g.runs += b.lo[d] != b.hi[d] ? 1 : 0;
    regions.push_back(g);
  }
  trelems(n, [&](const Trelem& t) {
    const int nodes = t.elem < 0 ? 4 : 8;
    for (const Region& g : regions) {
      int count = 0;
      for (int q = 0; q < nodes; ++q) {
        bool in = true;
        for (int d = 0; d < 3; ++d) in = in && trfracin(t.nodefrac[8 * d + q], g.box.lo[d], g.box.hi[d]);
        count += in ? 1 : 0;
      }
      if (count >= (1 << g.runs)) esetadd(g.set, t.elem < 0 ? 1 : 2, t.elem < 0 ? -t.elem : t.elem, 1);
    }
  });
}

Esetbeams::Esetbeams() {
  if (!precany(Plist::esets)) return;
  for (const Esetregion& b : esetregions()) {
    Region g{b, true, unset};
    for (int d = 0; d < 3; ++d) g.point = g.point && b.lo[d] == b.hi[d];
    regions_.push_back(g);
  }
}

void Esetbeams::add(const hxint a[3], const hxint b[3], hxint kind, hxint elem) {
  for (Region& g : regions_) {
    bool ina = true, inb = true;
    for (int d = 0; d < 3; ++d) {
      ina = ina && a[d] >= g.box.lo[d] && a[d] <= g.box.hi[d];
      inb = inb && b[d] >= g.box.lo[d] && b[d] <= g.box.hi[d];
    }
    if (!(g.point ? (ina || inb) : (ina && inb))) continue;
    if (g.slot == unset) {
      const hxint set = tmpset(g.box.seq);
      g.slot = 0;
      while (g.slot < sets_.size() && sets_[g.slot].set != set) ++g.slot;
      if (g.slot == sets_.size()) sets_.push_back({set, {}});
    }
    sets_[g.slot].beams[kind - 5].push_back(elem);
  }
}

void Esetbeams::close() {
  for (Members& m : sets_)
    for (hxint k = 5; k <= 6; ++k) esetaddinorder(m.set, k, m.beams[k - 5], 1);
  sets_.clear();
}

void esetapply() {
  if (!precany(Plist::esets)) return;
  hxint last = 0;
  for (const Precitem item : precwalk(Plist::esets)) {
    if (item.number == last) continue;
    last = item.number;
    const hxint t = tmpset(item.number);
    const hxint s = pb(Setw::set);
    // The members of T kind by kind, in the order of T's own tree (root
    // first): a set made from them takes the shape of T, where keys taken
    // in ascending order would make of it one branch as long as the set.
    auto each = [&](auto f) {
      for (hxint k = 1; k <= esetkinds; ++k)
        for (const hxint e : esetentries(t, k)) f(k, esetentryword(e, 1));
    };
    switch (pb(Setw::op)) {
      case 1: each([&](hxint k, hxint key) { esetdel(s, k, key, 0); }); break;
      case 2: {
        hxint u = 0;
        esetfind("        ", u);
        esetempty(u, 0);
        each([&](hxint k, hxint key) {
          if (esetmiss(s, k, key, 0) == 0) esetadd(u, k, key, 0);
        });
        esetmove(s, u);
        break;
      }
      case 3:
        // A kind that S does not hold yet takes T's tree as it is, the same
        // members in the same shape as T's walk would give it.
        for (hxint k = 1; k <= esetkinds; ++k) {
          if (esetroot(s, k) < 0) {
            esetmove(s, t, k);
            continue;
          }
          std::vector<hxint> keys;
          for (const hxint e : esetentries(t, k)) keys.push_back(esetentryword(e, 1));
          esetaddmany(s, k, keys, 0);
        }
        break;
      case 4: esetmove(s, t); break;
      default: break;
    }
    esetempty(t, 0);
  }
}

}  // namespace hx
