// The side search and splitting of the chord dual generator: see chordside.h.
#include "quadmesh/psurf/chordside.h"

#include <cmath>
#include <cstdio>

#include "input/message.h"

namespace hx {

namespace {

long long ll(hxint v) { return static_cast<long long>(v); }

// Slot k of end e of a split side pointed at the new node n: a factor
// node's link (slot 0), an interior node's slot. 1 on a bad slot.
hxint relinkend(Qmmember e, int k, Qmcell* n) {
  if (k < 0 || k > 3) return 1;
  if (e.f != nullptr) {
    if (k != 0) return 1;
    setlink(e.f, Qmmember{nullptr, n});
    return 0;
  }
  if (e.c == nullptr) return 1;
  setslot(e.c, k, Qmmember{nullptr, n});
  return 0;
}

// Side sie relinked through n, and n's slots 1 and 3 on its ends.
hxint relinkside(Dualgen& g, Qmcell* n) {
  const Dualside& s = g.ng.sie[static_cast<std::size_t>(g.sie)];
  // The ends are handled independently: a bad slot on one still lets the other be relinked, and n
  // takes both ends either way, so 1 can mean a half-made split.
  hxint r = relinkend(s.from, s.k1, n);
  r |= relinkend(s.to, s.k2, n);
  setslot(n, 1, s.from);
  setslot(n, 3, s.to);
  return r;
}

// A new node of a circuit chained after cur (slot 2 of cur, slot 0 of the
// new one), the levelling marks set; the circuit's first becomes circfirst.
Qmcell* chainnode(Dualgen& g) {
  Qmcell* h = g.cur;
  Qmcell* n = dualnewnode(g);
  const unsigned lp = g.lpass & 1u;
  // Both marks are rewritten in full from the low bit of lpass: cleared on an even pass, set on an
  // odd one.
  n->flags &= ~(celllmark | (15u << celllinkshift));
  if (lp != 0) n->flags |= celllmark | (15u << celllinkshift);
  if (h != nullptr) {
    setslot(h, 2, Qmmember{nullptr, n});
    setslot(n, 0, Qmmember{nullptr, h});
  } else {
    g.circfirst = n;
  }
  return n;
}

// Position of n on side sie: splitratio from to toward from (midsplit),
// else the crossing point.
void placeonside(Dualgen& g, Qmcell* n) {
  const Dualside& s = g.ng.sie[static_cast<std::size_t>(g.sie)];
  if (g.midsplit == 1) {
    const double r = g.splitratio;
    // The ratio weighs the from end: with splitratio 0.25, from.u 0 and to.u 1, u is 0.75, nearer
    // the to end.
    n->u = r * s.from.u() + (1.0 - r) * s.to.u();
    n->v = r * s.from.v() + (1.0 - r) * s.to.v();
  } else {
    n->u = g.crossu, n->v = g.crossv;
  }
}

// Side sie split by the circuit's new node n, which becomes cur. 1 when
// there is no such side or a slot is bad.
hxint splitchained(Dualgen& g, Qmcell* n) {
  // cur moves on before the side is checked, so after a failure it still names the chain's last
  // node.
  g.cur = n;
  if (g.sie < 0 || g.sie >= g.ng.nsie()) return 1;
  const hxint r = relinkside(g, n);
  placeonside(g, n);
  return r;
}

bool inclass(const Dualgen& g, Qmmember m) { return m.c != nullptr && m.c->cls == g.curclass; }

}  // namespace

hxint findsie1(Dualgen& g) {
  const Qmmember at = g.stepped == 0 ? Qmmember{g.startb, nullptr} : Qmmember{nullptr, g.cur};
  const double su = at.u(), sv = at.v();
  const Qmfnode& m = g.bnode(g.bnm);
  const double tu = m.u, tv = m.v;
  const double ds = std::hypot(su - tu, sv - tv);
  hxint cross = -1, nearest = -1, crossmid = 0;
  double emin = 1e10;
  for (hxint i = 0; i < g.ng.nsie(); ++i) {
    const Dualside& s = g.ng.sie[static_cast<std::size_t>(i)];
    // Position 2 is the first segment a getngi1 walk records: the half of the side just split that
    // runs from cur to the old from node. Choosing it would split a segment that cur itself ends.
    // The sides of a getngb walk start at 3 or later.
    if (s.pos == 2) continue;
    const double p1u = s.from.u(), p1v = s.from.v(), p2u = s.to.u(), p2v = s.to.v();
    // Once a crossing is held this block is skipped, which also keeps crossu and crossv at that
    // crossing.
    if (cross < 0) {
      const double den = (tu - su) * (p1v - p2v) - (p1u - p2u) * (tv - sv);
      if (den == 0.0) continue;
      // t runs along the line from the current point to bnm, sp along the side from its from node
      // to its to node. From (0,0) toward (4,0), a side (1,-1) to (1,1) gives den -8, t 0.25, sp
      // 0.5 and the crossing (1,0).
      const double t = ((p1u - su) * (p1v - p2v) - (p1u - p2u) * (p1v - sv)) / den;
      const double sp = ((tu - su) * (p1v - sv) - (p1u - su) * (tv - sv)) / den;
      g.crossu = su + t * (tu - su), g.crossv = sv + t * (tv - sv);
      if (t > 0.0 && t < 1.0 && sp > 0.0 && sp < 1.0) {
        cross = i, crossmid = 0;
      } else if (t == 0.0 || sp == 1.0) {
        cross = i, crossmid = 1;
      } else if (sp == 0.0) {
        dualsay("WARNING (findsie1): Unexpected result; s = %f", sp + 0.0);  // never "-0.000000"
        continue;
      } else if (t == 1.0) {
        dualsay("WARNING (findsie1): Unexpected result; t = %f", t);
        continue;
      }
    }
    if (std::hypot(p1u - p2u, p1v - p2v) < 1e-6) continue;
    const double w = std::hypot(0.5 * (p1u + p2u) - tu, 0.5 * (p1v + p2v) - tv);
    if (w < emin) nearest = i, emin = w;
  }
  g.sie = -1;
  // A crossing gives way only when chordmode is not 1 and some midpoint is closer to bnm than the
  // current point is: with ds 0.8, emin 0.5 picks the nearest side, emin 0.9 the crossing.
  if (cross >= 0 && (g.chordmode == 1 || nearest < 0 || emin >= ds)) {
    g.sie = cross, g.midsplit = crossmid;
  } else if (nearest >= 0) {
    g.sie = nearest, g.midsplit = 1;
  }
  return g.sie < 0 ? 1 : 0;
}

hxint splitsie1(Dualgen& g) {
  if (findsie1(g) != 0) {
    const Qmmember at = g.stepped == 0 ? Qmmember{g.startb, nullptr} : Qmmember{nullptr, g.cur};
    dualsay("ERROR (splitsie1): sie = %lld; nsie = %lld; (u,v) = (%f,%f)", ll(g.sie), ll(g.ng.nsie()), at.u(), at.v());
    return 1;
  }
  const bool first = g.stepped == 0 || g.cur == nullptr;
  Qmcell* n = dualnewnode(g);
  if (first) {
    setslot(n, 0, Qmmember{g.startb, nullptr});
    setlink(g.startb, Qmmember{nullptr, n});
  } else {
    setslot(n, 0, Qmmember{nullptr, g.cur});
    setslot(g.cur, 2, Qmmember{nullptr, n});
  }
  const hxint r = relinkside(g, n);
  const Dualside& s = g.ng.sie[static_cast<std::size_t>(g.sie)];
  if (g.midsplit == 1) {
    n->u = 0.5 * (s.from.u() + s.to.u()), n->v = 0.5 * (s.from.v() + s.to.v());
  } else {
    n->u = g.crossu, n->v = g.crossv;
  }
  // cur changes last, since the links above still need the previous node.
  g.cur = n;
  return r;
}

hxint nextsieiec(Dualgen& g) {
  // With no sides recorded this leaves sie at -1, which splitchained refuses.
  g.sie = g.ng.nsie() - 1;
  for (hxint i = 0; i < g.ng.nsie(); ++i) {
    const Dualside& s = g.ng.sie[static_cast<std::size_t>(i)];
    if (s.pos == 2) continue;
    if (inclass(g, s.to) && (s.from.f != nullptr || (s.from.c != nullptr && s.from.c->cls != g.curclass))) {
      g.sie = i;
      break;
    }
  }
  return 0;
}

hxint findsieiec(Dualgen& g) {
  const bool chained = g.cur != nullptr;
  Qmcell* n = chainnode(g);
  if (chained) (void)nextsieiec(g);
  return splitchained(g, n);
}

hxint findsie3(Dualgen& g) {
  g.sie = -1;
  const hxint ng = g.nguide();
  if (ng < 2) return 1;
  // guideseg may lie outside the polygon: with 4 points, -1 gives -1 + 4 = 3, and k1 then wraps to
  // 0, the closing segment.
  const auto k = static_cast<std::size_t>(((g.guideseg % ng) + ng) % ng);
  const auto k1 = static_cast<std::size_t>((static_cast<hxint>(k) + 1) % ng);
  const double au = g.guideu[k], av = g.guidev[k], bu = g.guideu[k1], bv = g.guidev[k1];
  for (hxint i = 0; i < g.ng.nsie(); ++i) {
    const Dualside& s = g.ng.sie[static_cast<std::size_t>(i)];
    if (s.pos == 2) continue;
    const double p1u = s.from.u(), p1v = s.from.v(), p2u = s.to.u(), p2v = s.to.v();
    const double den = (bu - au) * (p1v - p2v) - (bv - av) * (p1u - p2u);
    if (den == 0.0) continue;
    const double o = ((p1u - au) * (p1v - p2v) - (p1v - av) * (p1u - p2u)) / den;
    g.crossu = au + o * (bu - au), g.crossv = av + o * (bv - av);
    // The bounds are strict, so a hit exactly on a guide point does not count. crossu and crossv
    // are overwritten before this test and hold a valid crossing only when 0 is returned.
    if (!(o > 0.0 && o < 1.0)) continue;
    const double sp = ((bu - au) * (p1v - av) - (bv - av) * (p1u - au)) / den;
    if (sp > 0.0 && sp < 1.0) {
      g.sie = i;
      break;
    }
  }
  return g.sie < 0 ? 1 : 0;
}

hxint splitsie3(Dualgen& g) {
  Qmcell* n = chainnode(g);
  if (g.midsplit == 0 && findsie3(g) != 0) {
    dualsay("ERROR (splitsie3): sie = %lld; nsie = %lld", ll(g.sie), ll(g.ng.nsie()));
    // The node is already chained, so cur must follow it even without a side; otherwise the next
    // node would overwrite the slot 2 that leads to it.
    g.cur = n;
    return 1;
  }
  return splitchained(g, n);
}

hxint joinsie(Dualgen& g) {
  if (g.sie < 0 || g.sie >= g.ng.nsie()) return 1;
  const Dualside& s = g.ng.sie[static_cast<std::size_t>(g.sie)];
  const auto join = [](Qmmember e, int k, Qmmember to) -> hxint {
    if (k < 0 || k > 3) return 1;
    if (e.f != nullptr) {
      if (k != 0) return 1;
      setlink(e.f, to);
      return 0;
    }
    if (e.c == nullptr) return 1;
    setslot(e.c, k, to);
    return 0;
  };
  // The bitwise or runs both joins even if the first fails. k1 and k2 are the slots relinkside
  // pointed at the split's node; that node keeps its own slots 1 and 3.
  return join(s.from, s.k1, s.to) | join(s.to, s.k2, s.from);
}

}  // namespace hx
