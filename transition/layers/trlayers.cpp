// The node layers of a face transition for the AUTODYN output: see trlayers.h.
#include "transition/layers/trlayers.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/nodescratch.h"
#include "core/settings.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "transition/cells/trcells.h"

namespace hx {

// Both dimensions must be positive to give any storage; otherwise the arrays end up empty, though
// n and m still take the values passed. Nothing survives a resize: values, node words and creation
// flags all restart at zero.
void Trptset::resize(hxint rows, hxint cols) {
  n = rows;
  m = cols;
  const auto size = static_cast<std::size_t>(rows > 0 && cols > 0 ? rows * cols : 0);
  for (auto& v : val) v.assign(size, 0.0);
  node.assign(size, 0);
  created.assign(size, 0);
}

namespace {

// One fine position of a direction: on a coarse node (boundary) or inner
// with its blend and copy indices.
struct Pos {
  // The fine index, 1-based along the direction. Of the others, node is set only on a boundary
  // position and blend and copy only on an inner one; the unused ones stay 0, which is no valid
  // index.
  hxint fine;
  bool boundary;
  hxint node, blend, copy;
};

// Lists the fine positions over coarse nodes lo to hi in rising order. Each cell adds its first
// node and its inner positions, and the last node is added once after the loop, so a node between
// two cells is not listed twice.
std::vector<Pos> positions(int ratio, hxint lo, hxint hi) {
  std::vector<Pos> out;
  if (ratio == 3) {
    for (hxint l = lo; l <= hi - 1; ++l) {
      out.push_back({3 * l - 2, true, l, 0, 0});
      // With l = 2 the inner fine positions 5 and 6 get blends 3 and 4 and copies 2 and 3, the
      // copy being the coarse node at the nearer end of the cell.
      for (hxint t = 1; t <= 2; ++t) out.push_back({3 * l - 2 + t, false, 0, 2 * (l - 1) + t, l - 1 + t});
    }
    out.push_back({3 * hi - 2, true, hi, 0, 0});
  } else {
    // At ratio 2 a cell P spans two coarse intervals and four fine ones. For lo = 3, hi = 5 only P
    // = 2 runs: fine 5 is node 3, fine 6 to 8 get blends 4 to 6 and copies 3 to 5, and fine 9
    // closes on node 5.
    for (hxint P = (lo - 1) / 2 + 1; P <= (hi - 1) / 2; ++P) {
      out.push_back({4 * P - 3, true, 2 * P - 1, 0, 0});
      for (hxint t = 1; t <= 3; ++t) out.push_back({4 * P - 3 + t, false, 0, 3 * (P - 1) + t, 2 * P - 2 + t});
    }
    out.push_back({4 * ((hi - 1) / 2) + 1, true, 2 * ((hi - 1) / 2) + 1, 0, 0});
  }
  return out;
}

// What a layer puts at one position: a point of a set (and whether its
// number is stored there), or a placeholder (set null).
struct Pick {
  const Trptset* set = nullptr;
  hxint p = 0, q = 0;
  bool store = false;
};

void fail(const std::string& why) { putmsgtext(" internal error - transition node layer: " + why); }

bool usable(const Trlaybox& b) {
  for (const auto& [ratio, lo, hi] : {std::tuple{b.ratio1, b.lo1, b.hi1}, std::tuple{b.ratio2, b.lo2, b.hi2}}) {
    if (ratio != 2 && ratio != 3) {
      fail("ratio " + std::to_string(ratio));
      return false;
    }
    // The halving in positions needs odd bounds: lo = 2 would start at coarse node 1, and hi = 4
    // would end at node 3.
    if (ratio == 2 && (lo % 2 == 0 || hi % 2 == 0)) {
      fail("coarse bounds " + std::to_string(lo) + " to " + std::to_string(hi) + " of a ratio-2 direction not odd");
      return false;
    }
  }
  return true;
}

// Lays one layer by rule(r, c) over every position, direction 2 outer,
// after checking every pick against its set.
template <class Rule>
bool lay(const Trlaybox& b, Trptset& target, const hxint code[27], Rule&& rule) {
  if (!usable(b)) return false;
  const auto rows = positions(b.ratio1, b.lo1, b.hi1), cols = positions(b.ratio2, b.lo2, b.hi2);
  // This pass only checks, so a bad pick refuses the layer before any node is added. The rule runs
  // again in the second pass and must give the same picks.
  for (const Pos& c : cols)
    for (const Pos& r : rows) {
      const Pick k = rule(r, c);
      if (k.set != nullptr && !k.set->holds(k.p, k.q)) {
        fail("point (" + std::to_string(k.p) + ", " + std::to_string(k.q) + ") outside its set");
        return false;
      }
    }
  const hxint cx = parmget(parm::exch1), cy = parmget(parm::exch2), cz = parmget(parm::exch3);
  const hxint part = parmget(parm::nparts);
  for (const Pos& c : cols)
    for (const Pos& r : rows) {
      const Pick k = rule(r, c);
      // A placeholder keeps these values and constraint 0 but is still added as a node, so every
      // layer has one node per position, in the same order.
      double w[3] = {bigreal, bigreal, bigreal};
      hxint cons = 0;
      if (k.set != nullptr) {
        const Trptset& s = *k.set;
        const std::size_t at = s.at(k.p, k.q);
        int cl[3];
        for (int d = 0; d < 3; ++d) cl[d] = trposclass(s.val[d][at], b.reg[2 * d], b.reg[2 * d + 1]);
        // The classes run from 1 to 3, the first varying fastest: classes 2, 1, 3 read entry 1 + 0
        // + 18 = 19.
        cons = code[(cl[0] - 1) + 3 * (cl[1] - 1) + 9 * (cl[2] - 1)];
        // Columns s4, s5, s6 of the record take x, y, z (their own where a
        // setting is not a column).
        const hxint col[3] = {cx, cy, cz};
        for (int d = 0; d < 3; ++d) w[col[d] >= 1 && col[d] <= 3 ? col[d] - 1 : d] = s.val[3 + d][at];
      }
      scrndadd(w[0], w[1], w[2], cons, partbox(part));
      const hxint number = meshadd(&Meshcounts::nnode);
      // The check was made on the pick's own set, so a rule that stores must pick from target
      // itself.
      if (k.store) target.node[target.at(k.p, k.q)] = number;
    }
  return true;
}

Pick point(const Trptset& s, hxint p, hxint q, bool store) { return {&s, p, q, store}; }

}  // namespace

// Takes the sign of the triple product of F's two edges at point (1, 1) and the vector from there
// to K's first point, times sign. Edges (1,0,0) and (0,1,0) with K's point 2 above give 2, hence
// 1, or -1 when sign is -1. A product of zero with a nonzero normal counts as 1. F must hold at
// least 2 by 2 points.
int trlayorder(const Trptset& F, const Trptset& K, double sign, hxint trnum) {
  auto X = [&](hxint p, hxint q, int d) { return F.val[3 + d][F.at(p, q)]; };
  double d1[3], d2[3], e[3];
  for (int d = 0; d < 3; ++d) {
    d1[d] = X(2, 1, d) - X(1, 1, d);
    d2[d] = X(1, 2, d) - X(1, 1, d);
    e[d] = K.val[3 + d][K.at(1, 1)] - X(1, 1, d);
  }
  const double n[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  const double order = (e[0] * n[0] + e[1] * n[1] + e[2] * n[2]) * sign;
  // NaN has to be caught here, since it would fail the final comparison and pass for -1.
  if (std::isnan(order) || (n[0] == 0.0 && n[1] == 0.0 && n[2] == 0.0)) {
    putmsgtext(" warning - transition " + std::to_string(trnum) +
               ": the order of its node layers is undefined, none laid");
    return 0;
  }
  return order >= 0 ? 1 : -1;
}

bool trfinelay(const Trlaybox& b, Trptset& F, const hxint code[27]) {
  return lay(b, F, code, [&](const Pos& r, const Pos& c) { return point(F, r.fine, c.fine, true); });
}

// Neighbouring cells copy the node between them twice: at ratio 3, fine positions 3 and 5 both
// pick coarse node 2. K keeps the number laid last.
bool trcoarselay(const Trlaybox& b, Trptset& K, const hxint code[27]) {
  return lay(b, K, code, [&](const Pos& r, const Pos& c) {
    return r.boundary || c.boundary ? Pick{} : point(K, r.copy, c.copy, true);
  });
}

// Only A's numbers are stored here; the points of K and B on boundary rows fill their positions
// without changing those sets' node words. At ratio 3, position (2, 3) takes A(1, 3).
bool trfg1lay2(const Trlaybox& b, Trptset& A, const Trptset& B, const Trptset& K, const hxint code[27]) {
  return lay(b, A, code, [&](const Pos& r, const Pos& c) {
    if (!r.boundary) return point(A, r.blend, c.fine, true);
    return c.boundary ? point(K, r.node, c.node, false) : point(B, r.node, c.blend, false);
  });
}

// B's numbers are stored here, at the copied row: at ratio 3, position (2, 3) stores B(1, 2),
// while (3, 4) shows K(2, 2).
bool trfg1lay3(const Trlaybox& b, Trptset& B, const Trptset& K, const hxint code[27]) {
  return lay(b, B, code, [&](const Pos& r, const Pos& c) {
    if (r.boundary) return Pick{};
    return c.boundary ? point(K, r.copy, c.node, false) : point(B, r.copy, c.blend, true);
  });
}

// The mirror of trfg1lay2: A is blended along direction 2 and fine along direction 1, so the
// column decides first.
bool trfg2lay2(const Trlaybox& b, Trptset& A, const Trptset& B, const Trptset& K, const hxint code[27]) {
  return lay(b, A, code, [&](const Pos& r, const Pos& c) {
    if (!c.boundary) return point(A, r.fine, c.blend, true);
    return r.boundary ? point(K, r.node, c.node, false) : point(B, r.blend, c.node, false);
  });
}

bool trfg2lay3(const Trlaybox& b, Trptset& B, const Trptset& K, const hxint code[27]) {
  return lay(b, B, code, [&](const Pos& r, const Pos& c) {
    if (c.boundary) return Pick{};
    return r.boundary ? point(K, r.node, c.copy, false) : point(B, r.blend, c.copy, true);
  });
}

}  // namespace hx
