// Wire-frame chains: see wirechains.h.
#include "partphase/build/wirechains.h"

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

// Appends one chain when it holds two nodes or more; the words appended.
hxint putchain(const std::vector<hxint>& nodes) {
  // A record is the node count followed by the nodes, so nodes 7, 9, 12 go in as 3, 7, 9, 12 and 4
  // is returned. Words are numbered from 1: the count lands just past the old length.
  const hxint c = static_cast<hxint>(nodes.size());
  if (c < 2) return 0;
  const hxint at = walen(wa::wirecoord);
  waensure(wa::wirecoord, at + c + 1);
  wasetint(wa::wirecoord, at + 1, c);
  for (hxint q = 0; q < c; ++q) wasetint(wa::wirecoord, at + 2 + q, nodes[static_cast<std::size_t>(q)]);
  return c + 1;
}

// The line of a grid from (a0, b0) by (da, db) for count points.
hxint gridline(std::span<const hxint> g, hxint m, hxint a0, hxint b0, hxint da, hxint db,
               hxint count, std::vector<hxint>& buf) {
  buf.clear();
  // Grid positions count from 1 and the first direction runs fastest, with m points. For m = 4, a
  // start of (4, 1) and a step of (0, 1) read elements 3, 7, 11. A line of one point stores
  // nothing, as putchain drops it.
  for (hxint q = 0; q < count; ++q)
    buf.push_back(g[static_cast<std::size_t>((a0 + q * da - 1) + (b0 + q * db - 1) * m)]);
  return putchain(buf);
}

hxint corner(std::span<const hxint> g, hxint m, hxint a, hxint b) {
  return g[static_cast<std::size_t>((a - 1) + (b - 1) * m)];
}

hxint joins(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
            hxint nb, bool edgeorder) {
  // Both tables list the corners in the same order, so one index pairs a corner of a with the like
  // corner of b. Each join is a two-node chain of 3 words, 12 for the four.
  const hxint pa[4][2] = {{1, 1}, {1, n}, {m, 1}, {m, n}};
  const hxint pb[4][2] = {{1, 1}, {1, nb}, {mb, 1}, {mb, nb}};
  // edgechains joins (1,1), (1,n), (m,1), (m,n); gridchains (1,1), (m,1), (1,n), (m,n).
  static constexpr int edge[4] = {0, 1, 2, 3}, grid[4] = {0, 2, 1, 3};
  hxint words = 0;
  for (int q = 0; q < 4; ++q) {
    const int c = edgeorder ? edge[q] : grid[q];
    words += putchain({corner(a, m, pa[c][0], pa[c][1]), corner(b, mb, pb[c][0], pb[c][1])});
  }
  return words;
}

}  // namespace

// Collects the chains along the edges of a box whose lower bounds are box[0..2] and upper bounds
// box[3..5], in the layout putchain stores, without touching the workspace.
void regionchainwords(const Nodegrid& g, const hxint box[6], std::vector<hxint>& out) {
  std::vector<hxint> buf;
  for (int d = 0; d < 3; ++d) {
    if (box[d + 3] <= box[d]) continue;
    const int p = d == 0 ? 1 : 0, q = d == 2 ? 1 : 2;
    const bool both = box[p + 3] > box[p] && box[q + 3] > box[q];
    // Opposite corners come first because a flat region takes just the first two entries. For box
    // {1,1,1,5,3,1} and d = 0 these are (1,1) and (3,1), its two distinct edges.
    const hxint at[4][2] = {{box[p], box[q]}, {box[p + 3], box[q + 3]}, {box[p + 3], box[q]},
                            {box[p], box[q + 3]}};
    for (int c = 0; c < (both ? 4 : 2); ++c) {
      buf.clear();
      hxint x[3];
      x[p] = at[c][0];
      x[q] = at[c][1];
      for (x[d] = box[d]; x[d] <= box[d + 3]; ++x[d]) {
        const hxint pos = g.at(x[0], x[1], x[2]);
        const hxint w = g.code(pos);
        // A position without a usable node is passed over without ending the chain, so the nodes
        // on either side of it become neighbours.
        if (w > 0 && w != unsetnode && g.get(0, pos) < bigreal) buf.push_back(w);
      }
      if (buf.size() < 2) continue;
      out.push_back(static_cast<hxint>(buf.size()));
      out.insert(out.end(), buf.begin(), buf.end());
    }
  }
}

// The words must already carry each chain's count, since they are copied unchanged.
hxint appendchainwords(const std::vector<hxint>& words) {
  const hxint n = static_cast<hxint>(words.size());
  if (n == 0) return 0;
  const hxint at = walen(wa::wirecoord);
  waensure(wa::wirecoord, at + n);
  for (hxint q = 0; q < n; ++q) wasetint(wa::wirecoord, at + 1 + q, words[static_cast<std::size_t>(q)]);
  return n;
}

hxint regionchains(const Nodegrid& g, const hxint box[6]) {
  std::vector<hxint> words;
  regionchainwords(g, box, words);
  return appendchainwords(words);
}

// Stores the same chains as gridchains in another order. With two 2 x 2 grids, eight lines of 3
// words and 12 words of joins return 36.
hxint edgechains(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
                 hxint nb) {
  std::vector<hxint> buf;
  hxint w = 0;
  w += gridline(a, m, 1, 1, 0, 1, n, buf);
  w += gridline(a, m, m, 1, 0, 1, n, buf);
  w += gridline(a, m, 1, 1, 1, 0, m, buf);
  w += gridline(a, m, 1, n, 1, 0, m, buf);
  w += gridline(b, mb, 1, 1, 1, 0, mb, buf);
  w += gridline(b, mb, 1, nb, 1, 0, mb, buf);
  w += gridline(b, mb, 1, 1, 0, 1, nb, buf);
  w += gridline(b, mb, mb, 1, 0, 1, nb, buf);
  return w + joins(a, m, n, b, mb, nb, true);
}

hxint gridchains(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
                 hxint nb) {
  std::vector<hxint> buf;
  hxint w = 0;
  w += gridline(a, m, 1, 1, 1, 0, m, buf);
  w += gridline(a, m, 1, n, 1, 0, m, buf);
  w += gridline(a, m, 1, 1, 0, 1, n, buf);
  w += gridline(a, m, m, 1, 0, 1, n, buf);
  w += gridline(b, mb, 1, 1, 0, 1, nb, buf);
  w += gridline(b, mb, mb, 1, 0, 1, nb, buf);
  w += gridline(b, mb, 1, 1, 1, 0, mb, buf);
  w += gridline(b, mb, 1, nb, 1, 0, mb, buf);
  return w + joins(a, m, n, b, mb, nb, false);
}

}  // namespace hx
