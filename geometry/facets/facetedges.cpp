// The edges of a facet mesh: see facetedges.h.
#include "geometry/facets/facetedges.h"

#include <cmath>

namespace hx {

namespace {

// The corners of a facet: 3 for a triangle, else 4.
int corners(const Facet4& f) { return f[3] == f[2] ? 3 : 4; }

// The neighbours of node i over its facets, in order of first appearance,
// with their use counts and the opposite nodes of their first two facets.
struct Nb {
  // opp2 stays 0 until a second facet is met, so it is a usable node number only once count has
  // reached 2.
  hxint node, count, opp1, opp2;
};
void neighbours(const std::vector<Facet4>& facets, const Incidence& inc, hxint i,
                std::vector<Nb>& out) {
  (void)facets;
  out.clear();
  for (hxint e = inc.start[static_cast<std::size_t>(i - 1)]; e < inc.start[static_cast<std::size_t>(i)]; ++e) {
    // p and q are the two neighbours of i in one facet, so each serves as the other's opposite
    // node. In a quadrilateral that is the adjacent corner, not the diagonal one.
    const hxint p = inc.around[static_cast<std::size_t>(e - 1)][0], q = inc.around[static_cast<std::size_t>(e - 1)][1];
    auto add = [&](hxint b, hxint opp) {
      for (Nb& x : out)
        if (x.node == b) {
          if (++x.count == 2) x.opp2 = opp;
          return;
        }
      out.push_back({b, 1, opp, 0});
    };
    add(p, q);
    add(q, p);
  }
}

// Lets pick choose among each node's neighbours and packs the choices into one list. off[i] is set
// after node i's entries are in, so a node with no choice gets off[i] equal to off[i - 1].
template <class Pick>
Edgelists lists(const std::vector<Facet4>& facets, const Incidence& inc, hxint nn, Pick pick) {
  Edgelists e;
  e.off.assign(static_cast<std::size_t>(nn + 1), 1);
  std::vector<Nb> nb;
  std::vector<hxint> chosen;
  for (hxint i = 1; i <= nn; ++i) {
    neighbours(facets, inc, i, nb);
    chosen.clear();
    pick(i, nb, chosen);
    e.list.insert(e.list.end(), chosen.begin(), chosen.end());
    e.off[static_cast<std::size_t>(i)] = static_cast<hxint>(e.list.size()) + 1;
  }
  return e;
}

}  // namespace

// Counts, sums and fills in two passes over the facets. Every corner must lie in 1 to nn, as it is
// used as an index unchecked.
Incidence facetincidence(const std::vector<Facet4>& facets, hxint nn) {
  Incidence inc;
  inc.start.assign(static_cast<std::size_t>(nn + 1), 0);
  auto each = [&](const Facet4& f, auto g) {
    const int n = corners(f);
    for (int c = 0; c < n; ++c) {
      // A node repeated within a facet is listed once, at its first corner; both passes use this
      // same test, so the counts match the fill.
      bool dup = false;
      for (int d = 0; d < c; ++d) dup = dup || f[static_cast<std::size_t>(d)] == f[static_cast<std::size_t>(c)];
      if (!dup) g(f[static_cast<std::size_t>(c)]);
    }
  };
  for (const Facet4& f : facets) each(f, [&](hxint v) { ++inc.start[static_cast<std::size_t>(v)]; });
  inc.start[0] = 1;
  // Triangles {1,2,3,3} and {2,4,3,3} with nn = 4 give counts 1, 2, 2, 1 and so start = 1, 2, 4,
  // 6, 7, six entries in all.
  for (hxint i = 1; i <= nn; ++i) inc.start[static_cast<std::size_t>(i)] += inc.start[static_cast<std::size_t>(i - 1)];
  const std::size_t t = static_cast<std::size_t>(inc.start[static_cast<std::size_t>(nn)] - 1);
  inc.list.assign(t, 0);
  inc.around.assign(t, {0, 0});
  // next holds each node's free place and moves on during the fill, while start stays intact.
  std::vector<hxint> next(inc.start.begin(), inc.start.end() - 1);
  for (std::size_t k = 0; k < facets.size(); ++k) {
    const Facet4& f = facets[k];
    const int n = corners(f);
    int c = 0;
    each(f, [&](hxint v) {
      while (f[static_cast<std::size_t>(c)] != v) ++c;
      const std::size_t at = static_cast<std::size_t>(next[static_cast<std::size_t>(v - 1)]++ - 1);
      inc.list[at] = static_cast<hxint>(k + 1);
      // In {1,2,3,3} node 1 gets {3, 2}: n is 3, so the repeated fourth corner never appears as a
      // neighbour.
      inc.around[at] = {f[static_cast<std::size_t>((c + n - 1) % n)], f[static_cast<std::size_t>((c + 1) % n)]};
    });
  }
  return inc;
}

Edgelists facetadj(const std::vector<Facet4>& facets, const Incidence& inc, hxint nn) {
  return lists(facets, inc, nn, [](hxint, const std::vector<Nb>& nb, std::vector<hxint>& out) {
    // Two neighbours used once each mean a single facet. In the two triangles above, node 1 stores
    // -3, -2 and node 2 stores 1, 4; edge 2-3 has count 2 and is left out.
    const bool single = nb.size() == 2 && nb[0].count == 1 && nb[1].count == 1;
    for (const Nb& b : nb)
      if (b.count != 2) out.push_back(single ? -b.node : b.node);
  });
}

Edgelists featureedges(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                       const Incidence& inc, hxint nn, double t) {
  return lists(facets, inc, nn, [&](hxint i, const std::vector<Nb>& nb, std::vector<hxint>& out) {
    const Vec3 P = nodes[static_cast<std::size_t>(i - 1)];
    for (const Nb& b : nb) {
      if (b.count != 2) continue;
      const Vec3 d = nodes[static_cast<std::size_t>(b.node - 1)] - P;
      const Vec3 a1 = nodes[static_cast<std::size_t>(b.opp1 - 1)] - P;
      const Vec3 a2 = nodes[static_cast<std::size_t>(b.opp2 - 1)] - P;
      // Written as !(x > 0) so that NaN is skipped as well as zero length, before unit divides by
      // it.
      if (!(norm2(d) > 0.0) || !(norm2(a1) > 0.0) || !(norm2(a2) > 0.0)) continue;
      // The reversed second product makes both normals point the same way on a flat pair, whatever
      // the facets' corner order. Flat gives a dot product of 1 and a right-angled fold 0, so t =
      // 0.5 lists only the fold.
      const Vec3 c1 = cross(unit(d), unit(a1)), c2 = cross(unit(a2), unit(d));
      if (!(norm2(c1) > 0.0) || !(norm2(c2) > 0.0)) continue;
      if (t > dot(unit(c1), unit(c2))) out.push_back(b.node);
    }
  });
}

// Each call removes one chain, clearing an edge at both its ends. On the two triangles' boundary
// lists the calls return 1 3 4, then 1 2 4, then an empty chain.
std::vector<hxint> edgechain(int& phase, Edgelists& e, hxint nn) {
  std::vector<hxint> chain;
  auto first = [&](hxint i) { return e.off[static_cast<std::size_t>(i - 1)] - 1; };
  auto last = [&](hxint i) { return e.off[static_cast<std::size_t>(i)] - 1; };  // one past
  auto entry = [&](hxint k) -> hxint& { return e.list[static_cast<std::size_t>(k)]; };
  // The consuming walk from prev to c.
  auto consume = [&](hxint prev, hxint c) {
    for (;;) {
      chain.push_back(c);
      bool ended = false;
      for (hxint k = first(c); k < last(c); ++k) {
        if (entry(k) == -prev) {
          entry(k) = 0;
          ended = true;
          break;
        }
        // The link back to prev must be cleared, or the walk would turn round on the same edge.
        // Arriving at the chain's first node closes a loop, whose first node is then repeated at
        // the end.
        if (entry(k) == prev && prev != 0) {
          entry(k) = 0;
          if (c == chain.front()) ended = true;
          break;
        }
      }
      if (ended) return;
      hxint nxt = 0;
      for (hxint k = first(c); k < last(c); ++k)
        if (entry(k) != 0) {
          nxt = entry(k) < 0 ? -entry(k) : entry(k);
          entry(k) = 0;
          break;
        }
      if (nxt == 0) return;
      prev = c;
      c = nxt;
    }
  };
  // Feature lists hold no negative entry, so for them this search finds nothing and falls through
  // to the second phase.
  if (phase == 1) {
    for (hxint i = e.from1; i <= nn; ++i)
      for (hxint k = first(i); k < last(i); ++k)
        if (entry(k) < 0) {
          e.from1 = i;
          const hxint b = -entry(k);
          entry(k) = 0;
          chain.push_back(i);
          consume(i, b);
          return chain;
        }
    e.from1 = nn + 1;
    phase = 0;
  }
  // The second phase first walks without clearing anything, to find an open end or a loop.
  // Starting the chain at node i itself could split it in two when i lies in its middle.
  e.onpath.resize(static_cast<std::size_t>(nn + 1), 0);
  for (hxint i = e.from2; i <= nn; ++i)
    for (hxint k = first(i); k < last(i); ++k) {
      if (entry(k) == 0) continue;
      e.from2 = i;
      std::vector<hxint> path{i};
      e.onpath[static_cast<std::size_t>(i)] = 1;
      // The path's marks cleared whichever way the walk ends.
      struct Unmark {
        // Held by reference, so nodes added to the path later are unmarked too.
        std::vector<hxint>& p;
        std::vector<char>& m;
        ~Unmark() {
          for (const hxint v : p) m[static_cast<std::size_t>(v)] = 0;
        }
      } unmark{path, e.onpath};
      hxint p = i, c = entry(k) < 0 ? -entry(k) : entry(k);
      for (;;) {
        hxint count = 0, back = -1, other = -1;
        for (hxint q = first(c); q < last(c); ++q) {
          if (entry(q) == 0) continue;
          ++count;
          const hxint to = entry(q) < 0 ? -entry(q) : entry(q);
          if (to == p && back < 0) back = q;
          else if (to != p && other < 0) other = q;
        }
        // c is an open end: nothing remains but the way back. A count of 0 means that c does not
        // list the edge, possible for feature edges since the angle is measured at each end
        // separately.
        if (count == 0 || (count == 1 && back >= 0)) {
          if (back >= 0) entry(back) = 0;
          chain.push_back(c);
          consume(c, p);
          return chain;
        }
        const hxint qn = entry(other) < 0 ? -entry(other) : entry(other);
        // The path has met itself, so the loop is cut at this link and consumed from c. A loop
        // 1-2-3 found from node 1 comes out as 3 1 2 3.
        if (e.onpath[static_cast<std::size_t>(qn)] != 0) {
          entry(other) = 0;
          chain.push_back(c);
          consume(c, qn);
          return chain;
        }
        path.push_back(c);
        e.onpath[static_cast<std::size_t>(c)] = 1;
        p = c;
        c = qn;
      }
    }
  e.from2 = nn + 1;
  return chain;
}

// Each edge is taken from its lower node only, so duplicates need be sought just within the
// current group. The two triangles give (1,3), (1,2), (2,3), (2,4), (3,4).
std::vector<std::array<hxint, 2>> facetedges(const std::vector<Facet4>& facets, const Incidence& inc,
                                             hxint nn) {
  (void)facets;  // read through the incidence lists
  std::vector<std::array<hxint, 2>> out;
  for (hxint j = 1; j <= nn; ++j) {
    const std::size_t group = out.size();
    auto add = [&](hxint k) {
      if (k <= j) return;
      for (std::size_t q = group; q < out.size(); ++q)
        if (out[q][1] == k) return;
      out.push_back({j, k});
    };
    for (hxint e = inc.start[static_cast<std::size_t>(j - 1)]; e < inc.start[static_cast<std::size_t>(j)]; ++e) {
      add(inc.around[static_cast<std::size_t>(e - 1)][0]);
      add(inc.around[static_cast<std::size_t>(e - 1)][1]);
    }
  }
  return out;
}

}  // namespace hx
