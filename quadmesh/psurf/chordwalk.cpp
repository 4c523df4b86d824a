// The n-gon walks of the chord dual generator: see chordwalk.h.
#include "quadmesh/psurf/chordwalk.h"

#include <cstdio>
#include <functional>
#include <string>

#include "input/message.h"

namespace hx {

namespace {

int turn(int k) { return (k + 3) % 4; }

// The ring position of a factor node (outside 0..nbnodes - 1 for a record
// of another array: the records disagree).
hxint ringpos(const Dualgen& g, const Qmfnode* b) {
  const Qmfnode* lo = g.bnodes->data();
  const Qmfnode* hi = lo + g.bnodes->size();
  const std::less<const Qmfnode*> before;
  if (before(b, lo) || !before(b, hi)) return -1;
  return static_cast<hxint>(b - lo);
}

void record(Dualgen& g, Qmmember from, Qmmember to, int k1, int k2) {
  Dualside s;
  s.pos = g.ng.ng + 1;
  s.from = from, s.to = to, s.k1 = k1, s.k2 = k2;
  g.ng.sie.push_back(s);
}

// A face has at most one side per chord segment and one position per
// boundary node and side: past that the records are not a dual, and the
// run ends as past the n-gon's limit.
void checklimit(const Dualgen& g, const char* walk) {
  const hxint cap = g.nbnodes + 4 * g.ninodes + 4;
  if (g.ng.nsie() <= cap && g.ng.ng <= 2 * cap) return;
  char text[512];
  std::snprintf(text, sizeof text, "ERROR (%s): Exceeded static limits; nsie = %lld", walk,
                static_cast<long long>(g.ng.nsie()));
  fatalmsg(text, static_cast<hxint>(std::string(text).size()));
}

// The walk along the boundary from curb after a side into a factor node;
// circuit: the walk of a circuit (no partner; closes at circfirst).
// Returns 0 when the next interior node to go on from is set (nextn), 2
// when the chord ended at its partner, 1 on a failed recorder.
hxint boundarywalk(Dualgen& g, bool circuit, const char* walk) {
  for (;;) {
    g.curb = (g.curb + 1) % g.nbnodes;
    ++g.ng.ng;
    checklimit(g, walk);
    Qmfnode* b = &g.bnode(g.curb);
    const Qmmember l = linkof(b);
    if (l.null()) {
      if (!circuit && g.curb == g.bnm) {
        setslot(g.cur, 2, Qmmember{b, nullptr});
        setlink(b, Qmmember{nullptr, g.cur});
        g.chorddone = 1;
        resetng(g);
        return 2;
      }
      continue;
    }
    ++g.ng.ng;
    if (l.f != nullptr) {
      if (addsiebb(g) != 0) return 1;
      continue;
    }
    if (l.c == g.cur) {
      g.nextn = l;
      return 0;
    }
    if (circuit && l.c == g.circfirst) {
      g.nextn = l;
      return 0;
    }
    return addsiebi(g);
  }
}

// The walk of getngi1 and getngi3.
hxint ngwalk(Dualgen& g, bool circuit, const char* walk) {
  g.ng.ng = 1;
  for (;;) {
    checklimit(g, walk);
    if (g.nextn.c == g.cur) {
      siecount(g);
      return 0;
    }
    if (circuit && g.nextn.c == g.circfirst && g.circfirst != nullptr) {
      setslot(g.cur, 2, Qmmember{nullptr, g.circfirst});
      setslot(g.circfirst, 0, Qmmember{nullptr, g.cur});
      g.circdone = 1;
      resetng(g);
      return 0;
    }
    if (g.nextin == 1) {
      if (addsieii(g) != 0) return 1;
      continue;
    }
    if (addsieib(g) != 0) return 1;
    const hxint r = boundarywalk(g, circuit, walk);
    if (r == 2) return 0;
    if (r != 0) return r;
  }
}

}  // namespace

hxint addsiebi(Dualgen& g) {
  Qmfnode* b = &g.bnode(g.curb);
  Qmcell* l = b->cell;
  if (l == nullptr) return 1;
  const Qmmember me{b, nullptr};
  const int k = slotof(l, me);
  if (k < 0) return 1;
  record(g, me, Qmmember{nullptr, l}, 0, k);
  g.nextn = sideof(l, turn(k));
  g.nextin = l->boundary(turn(k)) ? 0 : 1;
  g.prevn = Qmmember{nullptr, l};
  ++g.ng.ng;
  return 0;
}

hxint addsieii(Dualgen& g) {
  Qmcell* p = g.prevn.c;
  Qmcell* n = g.nextn.c;
  if (p == nullptr || n == nullptr) return 1;
  const int k2 = slotof(n, Qmmember{nullptr, p}), k1 = slotof(p, Qmmember{nullptr, n});
  if (k1 < 0 || k2 < 0) return 1;
  record(g, g.prevn, g.nextn, k1, k2);
  g.prevn = g.nextn;
  g.nextn = sideof(n, turn(k2));
  g.nextin = n->boundary(turn(k2)) ? 0 : 1;
  ++g.ng.ng;
  return 0;
}

hxint addsieib(Dualgen& g) {
  Qmcell* p = g.prevn.c;
  Qmfnode* b = g.nextn.f;
  if (p == nullptr || b == nullptr) return 1;
  const int k1 = slotof(p, Qmmember{b, nullptr});
  if (k1 < 0) return 1;
  const hxint at = ringpos(g, b);
  if (at < 0 || at >= g.nbnodes) return 1;
  record(g, g.prevn, g.nextn, k1, 0);
  g.curb = at;
  return 0;
}

hxint addsiebb(Dualgen& g) {
  Qmfnode* b = &g.bnode(g.curb);
  Qmfnode* q = b->link;
  if (q == nullptr) return 1;
  const hxint at = ringpos(g, q);
  if (at < 0 || at >= g.nbnodes) return 1;
  record(g, Qmmember{b, nullptr}, Qmmember{q, nullptr}, 0, 0);
  g.curb = at;
  return 0;
}

hxint getngb(Dualgen& g) {
  g.startb = &g.bnode(g.bn);
  g.curb = g.bn;
  g.ng.ng = 1;
  for (;;) {
    checklimit(g, "getngb");
    g.curb = (g.curb + 1) % g.nbnodes;
    if (g.curb == g.bnm) {
      Qmfnode* m = &g.bnode(g.bnm);
      setlink(m, Qmmember{g.startb, nullptr});
      setlink(g.startb, Qmmember{m, nullptr});
      g.chorddone = 1;
      resetng(g);
      return 0;
    }
    ++g.ng.ng;
    if (g.curb == g.bn) {
      siecount(g);
      return 0;
    }
    const Qmmember l = linkof(&g.bnode(g.curb));
    if (l.null()) continue;
    if (l.f != nullptr) {
      if (addsiebb(g) != 0) return 1;
      continue;
    }
    if (addsiebi(g) != 0) return 1;
    while (g.nextin == 1) {
      checklimit(g, "getngb");
      if (addsieii(g) != 0) return 1;
    }
    if (addsieib(g) != 0) return 1;
  }
}

hxint getngi1(Dualgen& g) { return ngwalk(g, false, "getngi1"); }

hxint getngi3(Dualgen& g) { return ngwalk(g, true, "getngi3"); }

hxint dualnoop() { return 0; }

hxint walkpastsplit(Dualgen& g, bool circuit) {
  const Dualside& s = g.ng.sie[static_cast<std::size_t>(g.sie)];
  g.prevn = Qmmember{nullptr, g.cur};
  g.nextn = s.from;
  g.nextin = s.from.c != nullptr ? 1 : 0;
  g.stepped = 1;
  saveng(g);
  resetng(g);
  return circuit ? getngi3(g) : getngi1(g);
}

}  // namespace hx
