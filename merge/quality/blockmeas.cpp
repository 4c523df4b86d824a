// The block measures: see blockmeas.h.
#include "merge/quality/blockmeas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "input/message.h"
#include "merge/quality/qualkernels.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The saved grid lines' first key.
constexpr hxint gridkey = 1;

// The six integers of a saved grid line, i1, i2, j1, j2, k1, k2; false
// when it holds fewer or one that is not an integer of the node numbers.
bool gridline(const char* text, hxint n, hxint v[6]) {
  const char* p = text;
  const char* end = text + n;
  for (int a = 0; a < 6; ++a) {
    while (p < end && *p == ' ') ++p;
    long long w = 0;
    const auto r = std::from_chars(p, end, w);
    if (r.ec != std::errc{} || (r.ptr < end && *r.ptr != ' ')) return false;
    if (w < -std::numeric_limits<hxint>::max() / 4 || w > std::numeric_limits<hxint>::max() / 4) return false;
    v[a] = static_cast<hxint>(w);
    p = r.ptr;
  }
  return true;
}

class Blockwalk {
 public:
  Blockwalk(hxint code, hxint order, hxint nnode, const Qualvisit& visit)
      : code(code), order(order), nnode(nnode), visit(visit) {}

  void block(const Gridblock& b) {
    for (int d = 0; d < 3; ++d) n[d] = b.hi[d] - b.lo[d] + 1;
    offset = b.offset;
    if (code <= 10) return cells(b);
    lines(b, code - 11);
  }

 private:
  hxint code, order, nnode;
  const Qualvisit& visit;
  hxint n[3] = {}, offset = 0;
  Qualelem e;
  Gaussout g;
  double gx[9] = {}, gy[9] = {}, gz[9] = {};  // gathered coordinates, from 1

  // The node of offsets (a, b, c) from the block's first corner.
  hxint node(hxint a, hxint b, hxint c) const { return offset + a + n[0] * (b + n[1] * c) + 1; }
  hxint step(int d) const { return d == 0 ? 1 : (d == 1 ? n[0] : n[0] * n[1]); }
  void point(hxint r, double& x, double& y, double& z) const {
    x = wareal(wa::work7, nodecolpos(nnode, coordcol(0), r));
    y = wareal(wa::work7, nodecolpos(nnode, coordcol(1), r));
    z = wareal(wa::work7, nodecolpos(nnode, coordcol(2), r));
  }

  // The volume of the cell whose first node is r, its nodes into nodes.
  double volume(hxint r, hxint* nodes) {
    const hxint s = n[0], t = n[0] * n[1];
    const hxint c[8] = {r, r + 1, r + 1 + s, r + s, r + t, r + 1 + t, r + 1 + s + t, r + s + t};
    static constexpr hxint list[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int a = 0; a < 8; ++a) {
      if (nodes != nullptr) nodes[a] = c[a];
      point(c[a], gx[a + 1], gy[a + 1], gz[a + 1]);
    }
    elgauss(order, gx, gy, gz, list, 8, code, g);
    return g.res1;
  }

  // Every cell with a next one along the measure's direction: the next
  // cell's volume over the cell's.
  void cells(const Gridblock&) {
    const int d = static_cast<int>(code - 8);
    const hxint last[3] = {n[0] - 2, n[1] - 2, n[2] - 2};
    for (hxint c = 0; c <= last[2]; ++c)
      for (hxint b = 0; b <= last[1]; ++b)
        for (hxint a = 0; a <= last[0]; ++a) {
          const hxint at[3] = {a, b, c};
          if (at[d] >= last[d]) continue;
          qualbegin(e, Qualelem::Kind::solid, 8);
          e.linear = true;
          e.form = 8;
          const hxint r = node(a, b, c);
          const double v0 = volume(r, e.nodes);
          const double v1 = volume(r + step(d), nullptr);
          if (std::fabs(v0) > smallreal * std::fabs(v1)) qualadd(e, v1 / v0);
          if (qualready(e)) visit(e);
        }
  }

  // Every node with two segments after it along direction d: the second
  // segment's length over the first's.
  void lines(const Gridblock&, int d) {
    const hxint s = step(d);
    hxint at[3];
    for (at[2] = 0; at[2] < n[2]; ++at[2])
      for (at[1] = 0; at[1] < n[1]; ++at[1])
        for (at[0] = 0; at[0] < n[0]; ++at[0]) {
          if (at[d] >= n[d] - 2) continue;
          const hxint r = node(at[0], at[1], at[2]);
          double p[3][3];
          for (int a = 0; a < 3; ++a) point(r + a * s, p[a][0], p[a][1], p[a][2]);
          const auto dist = [&](int a, int b) {
            return std::hypot(p[b][0] - p[a][0], p[b][1] - p[a][1], p[b][2] - p[a][2]);
          };
          const double l0 = dist(0, 1), l1 = dist(1, 2);
          qualbegin(e, Qualelem::Kind::line, 0);
          e.linear = true;
          e.seg[0] = r;
          e.seg[1] = 0;
          e.seg[2] = r + s;
          if (l0 > smallreal * l1) qualadd(e, l1 / l0);
          if (qualready(e)) visit(e);
        }
  }
};

}  // namespace

std::vector<Gridblock> gridblocks(hxint nnode, bool warn) {
  std::vector<Gridblock> blocks;
  // Every key a grid line may have been saved under: one per block, or one
  // per part.
  const hxint last = std::max(mesh.ngridcmt, parmget(parm::nparts));
  hxint offset = 0;
  for (hxint b = 1; b <= last; ++b) {
    char text[78];
    hxint st = 0;
    commentget(gridkey, b, text, 78, st);
    if (st != 0) continue;
    hxint v[6];
    if (!gridline(text, 78, v)) break;
    Gridblock k;
    hxint count = 1;
    bool ok = true;
    for (int d = 0; d < 3; ++d) {
      k.lo[d] = v[2 * d];
      k.hi[d] = v[2 * d + 1];
      const hxint m = k.hi[d] - k.lo[d] + 1;
      ok = ok && m >= 1;
      // Formed no larger than one past the node count.
      if (ok) count = m > nnode || count > nnode / m ? nnode + 1 : count * m;
    }
    if (!ok) break;
    if (count > nnode - offset) {
      if (warn)
          putmsgtext(" warning - the nodes of block" + fmti(b, 8) + " pass the" + fmti(nnode, 10) +
                   " nodes of the mesh");
      break;
    }
    k.offset = offset;
    offset += count;
    blocks.push_back(k);
  }
  return blocks;
}

void blockwalk(hxint code, hxint order, const std::vector<Gridblock>& blocks, hxint nnode,
               const Qualvisit& visit) {
  if (code < 8 || code > 13 || nnode < 1 || walen(wa::work7) < nodecols * nnode) return;
  Blockwalk w(code, order, nnode, visit);
  for (const Gridblock& b : blocks) w.block(b);
}

}  // namespace hx
