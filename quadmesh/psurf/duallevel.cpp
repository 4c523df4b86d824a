// The levelling of a chord dual: see duallevel.h.
#include "quadmesh/psurf/duallevel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/vec3.h"
#include "quadmesh/psurf/chordside.h"
#include "quadmesh/psurf/chordwalk.h"
#include "quadmesh/psurf/dualfree.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

// Rates the interior nodes of a chord dual, groups those above a cutoff and lays closed circuits
// of new nodes around them. leveldual walks the dual once to rate and count and, only when bad
// nodes turn up, a second time to collect them; levelcircuit then classes them and splits side
// after side until each circuit closes, and finishcircuit places the new nodes. All of them work
// on one Dualgen state, whose counters, cutoffs and threshold must be loaded before leveldual
// runs. replicate3 starts from the circuit held in circfirst and lays parallel ones.
Levelwarpfn warphook = nullptr;

long long ll(hxint v) { return static_cast<long long>(v); }

// The levelling's pass bit of a node and of its link k.
unsigned lmarkof(const Qmcell* c) { return (c->flags & celllmark) != 0 ? 1u : 0u; }
void setlmark(Qmcell* c, unsigned p) { c->flags = p != 0 ? c->flags | celllmark : c->flags & ~celllmark; }
unsigned linkmark(const Qmcell* c, int k) { return c->flags >> (celllinkshift + k) & 1u; }
void setlinkmark(Qmcell* c, int k, unsigned p) {
  const unsigned bit = 1u << (celllinkshift + k);
  c->flags = p != 0 ? c->flags | bit : c->flags & ~bit;
}

// Interior numbers run from nbnodes to nextnum - 1: with nbnodes 12 and nextnum 40, nodes 12 and
// 39 pass and 11 and 40 do not.
bool isinode(const Dualgen& g, Qmmember m) { return m.c != nullptr && m.c->node >= g.nbnodes && m.c->node < g.nextnum; }
bool isbad(const Dualgen& g, Qmmember m) { return m.c != nullptr && m.c->quality > g.threshold; }

// The neighbours' links to v marked in this pass, then v itself.
void lmarknode(Dualgen& g, Qmcell* v) {
  // Marking a node writes the pass bit into each neighbour's slot that points back to it. A bit
  // already set in v therefore means that the neighbour was marked earlier in this pass, or that
  // levelpass marked a boundary slot, and there is nothing to write back.
  const unsigned p = g.lpass & 1u;
  for (int k = 0; k < 4; ++k) {
    if (linkmark(v, k) == p) continue;
    const Qmmember m = sideof(v, k);
    if (m.c == nullptr) continue;
    const int j = slotof(m.c, Qmmember{nullptr, v});
    if (j >= 0) setlinkmark(m.c, j, p);
  }
  setlmark(v, p);
}

// One traversal from the factor nodes: the nodes rated in the first pass
// (list null), the bad ones collected in the second. Returns the count of
// nodes visited.
hxint levelpass(Dualgen& g, std::vector<Qmcell*>* list, hxint& nbad) {
  g.stack.clear();
  g.stackmax = 0;
  g.prevn = g.nextn = Qmmember{};
  // The meaning of the bit is swapped instead of clearing every node: if the last pass left 1, p
  // is now 0 and a 1 reads as not yet visited. Nodes must therefore enter a pass with the bit the
  // last one wrote.
  g.lpass ^= 1u;
  const unsigned p = g.lpass & 1u;
  const auto nb = static_cast<std::size_t>(std::clamp<hxint>(g.nbnodes, 0, static_cast<hxint>(g.bnodes->size())));
  Qmcell* first = nullptr;
  for (std::size_t i = 0; i < nb; ++i) {
    Qmfnode& b = (*g.bnodes)[i];
    Qmcell* l = (b.flags & fnodelinkb) != 0 ? nullptr : b.cell;
    if (l == nullptr) continue;
    if (first == nullptr) first = l;
    if (lmarkof(l) == p) continue;
    for (int k = 0; k < 4; ++k) {
      if (!l->boundary(k) || l->fside[k] == nullptr) continue;
      l->fside[k]->flags |= fnodelvisit | fnodellink;
      setlinkmark(l, k, p);
    }
  }
  hxint visited = 0;
  if (first == nullptr) return 0;
  // A node is marked when pushed, not when popped, so it enters the stack and the visited count
  // once although several neighbours can reach it.
  lmarknode(g, first);
  (void)dualpush(g, first);
  while (dualpop(g) == 0) {
    Qmcell* x = g.nextn.c;
    for (int k = 0; k < 4; ++k) {
      const Qmmember m = sideof(x, k);
      if (isinode(g, m) && lmarkof(m.c) != p) {
        lmarknode(g, m.c);
        (void)dualpush(g, m.c);
      }
    }
    // The collecting pass reads the stored qualities; rating again would print the warpage lines
    // of each bad node twice.
    if (list == nullptr) (void)inodequality(g, x);
    if (x->quality > g.threshold) {
      if (list != nullptr) list->push_back(x);
      ++nbad;
    }
    ++visited;
  }
  return visited;
}

// The side from n to b of a one-sided n-gon, its slots found: 1 when one
// of them holds no link to the other.
hxint oneside(Dualgen& g, Qmmember n, Qmcell* b) {
  // The n-gon is reduced to side 0, with g.sie set to it. A factor node's slot is taken as 0
  // without a search; for an interior end a negative slot means that the two are not linked.
  g.ng.ng = 2;
  g.ng.sie.assign(1, Dualside{});
  g.sie = 0;
  Dualside& s = g.ng.sie[0];
  s.from = n, s.to = Qmmember{nullptr, b};
  s.k1 = n.f != nullptr ? 0 : slotof(n.c, s.to);
  s.k2 = slotof(b, n);
  return s.k1 < 0 || s.k2 < 0 ? 1 : 0;
}

// A bound on the steps of one circuit: it cannot split more sides than
// the dual has.
hxint circuitbound(const Dualgen& g) { return 4 * static_cast<hxint>(g.cells.size()) + g.nbnodes + 8; }

}  // namespace

void setduallevelwarp(Levelwarpfn f) { warphook = f; }
void duallevelhooksmissing(Hooknames& m) { hookneed(m, "dual.levelwarp", warphook); }

// The state keeps pointers to srfrec and bnodes after the return, so both must outlive its later
// use; the counters are copies that reach the caller only through the write-back.
hxint qmleveldual(const Qmpsurf* srfrec, std::vector<Qmfnode>& bnodes, hxint& nextnum, hxint& nbnodes, hxint& ninodes,
                  hxint& parity, hxint& faceparity, hxint& nfaces, double wcutoff, double acutoff) {
  Dualgen& g = quadmesh::dualgen;
  g.srfrec = srfrec;
  g.bnodes = &bnodes;
  g.nextnum = nextnum, g.nbnodes = nbnodes, g.ninodes = ninodes;
  g.parity = parity, g.faceparity = faceparity, g.nfaces = nfaces;
  g.wcutoff = wcutoff, g.acutoff = acutoff;
  // inodequality picks its measure by the same test on wcutoff; if the two differed, degrees would
  // be compared with a ratio.
  g.threshold = wcutoff > 0.0 ? wcutoff : acutoff;
  const hxint r = leveldual(g);
  nextnum = g.nextnum, nbnodes = g.nbnodes, ninodes = g.ninodes;
  parity = g.parity, faceparity = g.faceparity, nfaces = g.nfaces;
  return r;
}

hxint leveldual(Dualgen& g) {
  hxint nbad = 0, result = 0, visited = levelpass(g, nullptr, nbad);
  if (nbad > 0) {
    std::vector<Qmcell*> badlist;
    badlist.reserve(static_cast<std::size_t>(nbad));
    nbad = 0;
    visited = levelpass(g, &badlist, nbad);
    result = levelcircuit(g, badlist);
  }
  if (g.wcutoff > 0.0) {
    dualsay("\nwarpage cutoff = %f deg", g.wcutoff);
    dualsay("number of inodes > warpage cutoff: %lld", ll(nbad));
  } else {
    dualsay("\naspect ratio cutoff = %f", g.acutoff);
    dualsay("number of inodes > aspect ratio cutoff: %lld", ll(nbad));
  }
  dualsay("\nSTATS (leveldual): Maximum length of stack = %lld", ll(g.stackmax));
  dualsay("STATS (leveldual): Num inodes visited = %lld", ll(visited));
  return result;
}

hxint inodequality(Dualgen& g, Qmcell* x) {
  if (g.wcutoff > 0.0) {
    x->quality = 0.0;
    for (const Qmmeshnode* c : x->corner)
      if (c == nullptr) return 0;
    const Vec3 p1 = x->corner[0]->p, p2 = x->corner[1]->p, p3 = x->corner[2]->p, p4 = x->corner[3]->p;
    // a and b are the normals at corners 1 and 3, so their angle is the fold along the diagonal
    // from corner 2 to corner 4. For a unit square with corner 3 lifted by 1, a is (0, 0, 1), b is
    // (-1, -1, 1) and the warpage is about 54.7 degrees.
    const Vec3 a = cross(p2 - p1, p4 - p1), b = cross(p4 - p3, p2 - p3);
    const double la = norm(a), lb = norm(b);
    if (!(la > 0.0) || !(lb > 0.0)) return 0;
    // The cosine clamped: rounding past -1 would rate a folded quad as good.
    const double cosab = std::clamp(dot(a, b) / (la * lb), -1.0, 1.0);
    x->quality = std::acos(cosab) * 180.0 / 3.141592654;
    if (x->quality > g.wcutoff) {
      double wx[5] = {0, p1.x, p2.x, p3.x, p4.x}, wy[5] = {0, p1.y, p2.y, p3.y, p4.y}, wz[5] = {0, p1.z, p2.z, p3.z, p4.z};
      const hxint list[4] = {1, 2, 3, 4};
      double w[2] = {0.0, 0.0};
      if (warphook != nullptr) warphook(wx, wy, wz, list, w);
      dualsay("\nwarpages for the following 4 triples = %f  %f (deg)", x->quality, w[0]);
      for (int k = 1; k <= 4; ++k) dualsay(" %f %f %f", wx[k], wy[k], wz[k]);
    }
    return 0;
  }
  const Vec3 p = x->c;
  const auto d2 = [&](int k) {
    const Vec3 d = mempos(sideof(x, k)) - p;
    return dot(d, d);
  };
  // Distances of 2 in slots 0 and 2 and of 1 in slots 1 and 3 give h = 8, gg = 2 and a ratio of 2.
  // Equal sums, two zeros included, take the 1.0 branch and so never reach 0 / 0.
  const double h = d2(0) + d2(2), gg = d2(3) + d2(1);
  x->quality = h > gg ? std::sqrt(h / gg) : gg > h ? std::sqrt(gg / h) : 1.0;
  return 0;
}

void fillclass(Dualgen& g, Qmcell* p) {
  // Depth first with an explicit stack: slot 0 first, as the recursion.
  std::vector<std::pair<Qmcell*, int>> st{{p, 0}};
  while (!st.empty()) {
    // node and k refer into st, whose storage the emplace_back below may move; k is advanced
    // before that, and neither is used again until the next turn rebinds them.
    auto& [node, k] = st.back();
    if (k == 4) {
      st.pop_back();
      continue;
    }
    const Qmmember m = sideof(node, k++);
    if (m.c != nullptr && m.c->node >= g.nbnodes && m.c->cls == 0 && isbad(g, m)) {
      m.c->cls = g.curclass;
      st.emplace_back(m.c, 0);
    }
  }
}

hxint levelcircuit(Dualgen& g, std::vector<Qmcell*>& badlist) {
  g.curclass = 0;
  hxint isolated = 0;
  for (Qmcell* b : badlist) {
    bool alone = true;
    // A bad node is isolated when none of its four neighbours is a bad interior node. Its nonzero
    // class also keeps fillclass off it.
    for (int k = 0; k < 4; ++k) alone = alone && !(isinode(g, sideof(b, k)) && isbad(g, sideof(b, k)));
    if (alone) b->cls = dualisolated, ++isolated;
  }
  if (isolated < static_cast<hxint>(badlist.size())) {
    for (Qmcell* b : badlist) {
      if (b->cls != 0) continue;
      // Past 250 classes the numbers step over the isolated class.
      if (++g.curclass == dualisolated) ++g.curclass;
      b->cls = g.curclass;
      fillclass(g, b);
    }
  }
  dualsay("STATS (levelcircuit): Number of isolated nodes: %lld", ll(isolated));
  std::vector<hxint> count(250, 0);
  for (const Qmcell* b : badlist)
    if (b->cls >= 1 && b->cls < 250) ++count[static_cast<std::size_t>(b->cls)];
  for (hxint c = 1; c < 250 && count[static_cast<std::size_t>(c)] > 0; ++c)
    dualsay("STATS (levelcircuit): Number of connected nodes in class %lld: %lld", ll(c), ll(count[static_cast<std::size_t>(c)]));
  const hxint nclasses = std::min<hxint>(g.curclass, 250);
  hxint result = 0;
  for (hxint l = 1; l <= std::min<hxint>(250, nclasses + isolated); ++l) {
    g.curclass = l <= nclasses ? l : dualisolated;
    Qmcell* b = nullptr;
    Qmmember n;
    for (Qmcell* e : badlist) {
      if (e->cls != g.curclass) continue;
      for (int k = 0; k < 4 && n.null(); ++k) {
        const Qmmember m = sideof(e, k);
        if (m.f != nullptr || (m.c != nullptr && m.c->cls != g.curclass)) n = m;
      }
      if (!n.null()) {
        b = e;
        break;
      }
    }
    if (b == nullptr) continue;
    // The isolated node takes the number l so that the next turn finds a different one. With 3
    // connected classes and 2 isolated nodes, l = 4 and l = 5 both search for dualisolated and
    // leave the two nodes classed 4 and 5.
    if (b->cls == dualisolated) b->cls = l, g.curclass = l;
    result = oneside(g, n, b);
    if (result != 0) continue;
    g.cur = nullptr;
    g.circdone = 0, g.midsplit = 1;
    // Taken before the splitting, so a growing dual does not raise the limit: 100 cells and 20
    // factor nodes allow 4 * 100 + 20 + 8 = 428 steps.
    const hxint bound = circuitbound(g);
    hxint while_count = 0;
    while (g.circdone == 0) {
      ++while_count;
      if (while_count > bound || findsieiec(g) != 0) {
        dualsay("ERROR (levelcircuit): while_count = %lld", ll(while_count));
        result = 1;
        break;
      }
      if (while_count == 1) g.circstart = g.cur;
      result = walkpastsplit(g, true);
      if (result != 0) break;
    }
    if (g.circdone == 1) finishcircuit(g, g.circstart);
  }
  return result;
}

hxint replicate3(Dualgen& g) {
  g.midsplit = 1;
  for (hxint n = 0; n <= g.nreplic - 2; ++n) {
    resetng(g);
    resetng2(g);
    Qmcell* f0 = g.circfirst;
    if (f0 == nullptr) return 1;
    // q starts one node behind f0, so that the first step along slot 2 lands on f0 itself. This
    // needs the old circuit to be a closed ring, slot 2 forward and slot 0 back.
    Qmmember q = sideof(f0, 0);
    g.cur = nullptr;
    g.circdone = 0;
    const hxint bound = circuitbound(g);
    hxint while_count = 0;
    while (g.circdone == 0) {
      q = q.c != nullptr ? sideof(q.c, 2) : Qmmember{};
      const Qmmember out = q.c != nullptr ? sideof(q.c, 3) : Qmmember{};
      const bool bad = q.c == nullptr || out.null() || oneside(g, out, q.c) != 0;
      // The side runs from q to its slot 3: its from and to exchanged.
      if (!bad) {
        Dualside& s = g.ng.sie[0];
        std::swap(s.from, s.to);
        std::swap(s.k1, s.k2);
      }
      ++while_count;
      if (bad || while_count > bound || splitsie3(g) != 0) {
        dualsay("ERROR (replicate3): n = %lld; while_count = %lld", ll(n), ll(while_count));
        return 1;
      }
      if (while_count == 1) g.circstart = g.cur;
      // q is the last node of the old ring when its slot 2 leads to f0. The new ring is closed in
      // both directions, because the next turn enters it through slot 0.
      if (sideof(q.c, 2).c == f0) {
        setslot(g.cur, 2, Qmmember{nullptr, g.circfirst});
        setslot(g.circfirst, 0, Qmmember{nullptr, g.cur});
        g.circdone = 1;
      }
    }
    finishcircuit(g, g.circstart);
  }
  return 0;
}

void finishcircuit(Dualgen& g, Qmcell* start) {
  if (start == nullptr) return;
  const unsigned par = (g.parity & 1) != 0 ? cellparity | cellparity2 : 0u;
  const hxint bound = static_cast<hxint>(g.cells.size());
  Qmcell* c = start;
  for (hxint i = 0; i < bound; ++i) {
    // Both bits are set to the current parity, which later walks read as not yet visited; collect
    // in the dual smoothing, for one, would pass over a node with the opposite visit bit.
    c->flags = (c->flags & ~(cellparity | cellparity2)) | par;
    const Vec3 mid = 0.5 * (mempos(sideof(c, 1)) + mempos(sideof(c, 3)));
    c->c = mid;
    if (g.srfrec != nullptr) {
      Vec3 foot = mid, normal{};
      qmprojsrf(*g.srfrec, mid, foot, normal);
      c->c = foot, c->n = normal;
    }
    ++g.nfaces;
    const Qmmember next = sideof(c, 2);
    if (next.c == nullptr || next.c == start) return;
    c = next.c;
  }
}

}  // namespace hx
