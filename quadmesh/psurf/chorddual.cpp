// The chord dual generator: see chorddual.h.
#include "quadmesh/psurf/chorddual.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "input/message.h"
#include "quadmesh/psurf/chordside.h"
#include "quadmesh/psurf/chordwalk.h"
#include "quadmesh/psurf/dualsmooth.h"

namespace hx {

namespace {

long long ll(hxint v) { return static_cast<long long>(v); }

void smooth(Dualgen& g) {
  smoothdual(g.smoothmode, 10, *g.bnodes, g.ninodes, g.nbnodes, g.parity, 1e-7);
}

// One chord from bn; 0 when laid.
hxint laychord(Dualgen& g, hxint pcnt) {
  g.bnm = g.bnode(g.bn).partner;
  g.cur = nullptr;
  g.chorddone = 0;
  g.stepped = 0;
  hxint r = getngb(g);
  // Each pass splits the side chosen in the current face, then walks on beyond it, until chorddone
  // is set or a walk returns non-zero.
  for (hxint wcnt = 1; r == 0 && g.chorddone == 0; ++wcnt) {
    if (splitsie1(g) != 0) {
      dualsay("ERROR (gendual): pcnt = %lld; wcnt = %lld; bn = %lld; bnm = %lld", ll(pcnt), ll(wcnt), ll(g.bn),
          ll(g.bnode(g.bnm).node));
      // Negative sets a failed split apart from a walk's own code; gendual turns it into 1.
      return -1;
    }
    r = walkpastsplit(g, false);
  }
  return r;
}

}  // namespace

void sortpaths(Dualgen& g) {
  struct Pair {
    hxint node;
    double len;
  };
  std::vector<Pair> pairs;
  for (hxint i = 0; i < g.nbnodes; ++i) {
    const Qmfnode& b = g.bnode(i);
    // Enters each pair once, under its lower node: with 2 and 7 partnered, i = 2 is kept and i = 7
    // skipped, since 2 <= 7.
    if (b.partner <= i || b.partner >= g.nbnodes) continue;
    const Qmfnode& m = g.bnode(b.partner);
    pairs.push_back({i, (b.u - m.u) * (b.u - m.u) + (b.v - m.v) * (b.v - m.v)});
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.len > b.len; });
  g.npairs = static_cast<hxint>(pairs.size());
  g.ndir = 0;
  if (g.ninodes > 0) {
    const auto flagged = [&](const Pair& p) { return (g.bnode(p.node).flags & fnodelinkb) != 0; };
    const auto mid = std::stable_partition(pairs.begin(), pairs.end(), flagged);
    g.ndir = static_cast<hxint>(mid - pairs.begin());
    // linkof reads this same bit to choose between link and cell, so it has to be off before
    // gendual tests which nodes are still unlinked.
    for (const Pair& p : pairs) g.bnode(p.node).flags &= ~fnodelinkb;
    g.ninodes = 0;
  } else {
    // The first j above a tenth of the pairs: 25 pairs give ndir 3, as 2 / 25 is 0.08 and 3 / 25
    // is 0.12. A single pair leaves it 0.
    for (hxint j = 0; j < g.npairs; ++j)
      if (static_cast<double>(j) / static_cast<double>(g.npairs) > 0.1) {
        g.ndir = j;
        break;
      }
  }
  g.order.clear();
  for (const Pair& p : pairs) g.order.push_back(p.node);
}

void freepaths(Dualgen& g) { g.order = {}; }

void fixedpaths(Dualgen& g) {
  g.npairs = 10;
  g.order.resize(10);
  std::iota(g.order.rbegin(), g.order.rend(), hxint{1});
}

hxint gendual(std::vector<Qmfnode>& bnodes, hxint& nextnum, hxint& nbnodes, hxint& ninodes, hxint& parity,
              hxint& faceparity, hxint& nfaces) {
  Dualgen& g = quadmesh::dualgen;
  g.bnodes = &bnodes;
  g.nextnum = nextnum, g.nbnodes = std::clamp<hxint>(nbnodes, 0, static_cast<hxint>(bnodes.size()));
  g.ninodes = ninodes, g.parity = parity, g.faceparity = faceparity, g.nfaces = nfaces;
  dualsay("gendual: size of the n-gon data structure: %lld (bytes)", ll(static_cast<hxint>(sizeof(Dualngon))));
  resetng(g);
  sortpaths(g);
  hxint result = 0;
  hxint pcnt = 0;
  for (hxint b = 0; b < g.npairs + g.nbnodes; ++b) {
    // After the ordered pairs the loop restarts over the ring itself, to pick up nodes still
    // unlinked. With 3 pairs and 6 nodes b runs 0 to 2, then 0 to 5.
    if (b == g.npairs) b = 0, g.npairs = 0;
    g.bn = g.npairs > 0 ? g.order[static_cast<std::size_t>(b)] : b;
    if (!linkof(&g.bnode(g.bn)).null()) continue;
    // A ring position without a partner in the ring has no chord.
    if (g.bnode(g.bn).partner < 0 || g.bnode(g.bn).partner >= g.nbnodes || g.bnode(g.bn).partner == g.bn) continue;
    if (b == 0) {
      g.chordmode = 1, g.smoothon = 0;
    } else if (b == g.ndir) {
      dualsay("gendual: number of paths generated based on direction: %lld", ll(g.ndir));
      dualsay("gendual: number of paths generated based on distance: %lld", ll(g.npairs - g.ndir));
      g.chordmode = 2, g.smoothon = 1;
    }
    ++pcnt;
    const hxint r = laychord(g, pcnt);
    if (r != 0) {
      result = r < 0 ? 1 : r;
      break;
    }
    // The chord at ndir is smoothed at once (pcnt % 1 is 0), later ones when pcnt is a multiple of
    // 5. With ndir 3 and nothing skipped that is after chords 4, 5, 10 and so on.
    if (g.smoothon == 1 && pcnt % (b == g.ndir ? 1 : 5) == 0) smooth(g);
  }
  if (g.smoothon == 1 && result == 0) {
    g.smoothmode = 1;
    smooth(g);
  }
  dualsay("gendual: number of boundary nodes: %lld", ll(g.nbnodes));
  dualsay("gendual: number of interior nodes generated: %lld", ll(g.ninodes));
  freepaths(g);
  // Written back after a failure too: the interior nodes already made stay in g.cells and keep
  // their numbers.
  nextnum = g.nextnum, ninodes = g.ninodes, parity = g.parity, faceparity = g.faceparity, nfaces = g.nfaces;
  return result;
}

}  // namespace hx
