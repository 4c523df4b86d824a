// The node numbering of the uniform relaxation: see unifmnumber.h.
#include "meshgen/relax/unifmnumber.h"

#include <algorithm>

#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"

namespace hx {

namespace {

// A box holds the lower bounds in 0 to 2 and the upper bounds in 3 to 5, both inclusive.
bool inbox(const Regbox& r, hxint i, hxint j, hxint k) {
  return i >= r[0] && i <= r[3] && j >= r[1] && j <= r[4] && k >= r[2] && k <= r[5];
}

hxint extended(const Regbox& r) {
  hxint n = 0;
  for (int d = 0; d < 3; ++d)
    if (r[d + 3] > r[d]) ++n;
  return n;
}

// The offsets of node (i, j, k) on a source half from its lower bounds: a
// line's along it, a face's along its axes.
void offsetson(const Regbox& r, bool line, hxint i, hxint j, hxint k, hxint& a, hxint& b) {
  const hxint at[3] = {i - r[0], j - r[1], k - r[2]};
  if (line) {
    // Two of the three differences are 0 on a line, so the sum is the offset along it whichever
    // way it runs. On (3,5,1) to (3,9,1), node (3,7,1) gives 2.
    a = at[0] + at[1] + at[2];
    b = 0;
    return;
  }
  int p = 0, q = 0;
  bbaxes(r, p, q);
  a = at[p];
  b = at[q];
}

// Tries every item on a border node: the partners' numbers become the
// node's.
void glue(std::span<const Bbfull> items, const Unumbers& nums, hxint s, hxint i, hxint j,
          hxint k) {
  // All items are tried even after a number is found, since a node on an edge or corner may lie on
  // several interfaces and all their numbers must become one.
  for (const Bbfull& t : items) {
    hxint pi = 0, pj = 0, pk = 0;
    if (!itempartner(t, i, j, k, pi, pj, pk)) continue;
    const hxint K = nums.at(pi, pj, pk);
    // The partner has no number yet. If it is visited later, the same item leads it back to this
    // node, because itempartner works from both halves.
    if (K == 0) continue;
    const hxint own = nums.at(i, j, k);
    if (own == 0) nums.set(i, j, k, K);
    else if (own != K) renumnode(nums, s, own, K);
  }
}

// Zero means not numbered yet, which glue and both numbering loops test for.
void clear(const Unumbers& nums) { std::fill(nums.w, nums.w + nums.size(), 0); }

}  // namespace

std::vector<Bbfull> bbfullitems(const Bbitems& items) {
  std::vector<Bbfull> out;
  for (hxint q = 1; q <= items.count; ++q) {
    // Code 0 has no known orientation, so no partner could be computed from it.
    if (items.code(q) <= 0) continue;
    Bbfull t;
    hxint ra[6], rb[6];
    for (int w = 0; w < 6; ++w) {
      ra[w] = items.get(q, bbitem::halfa + w);
      rb[w] = items.get(q, bbitem::halfb + w);
    }
    (void)regionfull(ra, t.a.data());
    (void)regionfull(rb, t.b.data());
    t.code = items.code(q);
    out.push_back(t);
  }
  return out;
}

void bbaxes(const Regbox& r, int& p, int& q) {
  // Stays at k when no direction has equal bounds. For a face of constant j, c = 1 gives p = 2 and
  // q = 0, that is k and i.
  int c = 2;
  for (int d = 0; d < 3; ++d)
    if (r[d] == r[d + 3]) {
      c = d;
      break;
    }
  p = (c + 1) % 3;
  q = (c + 2) % 3;
}

void bbpartner(hxint code, const Regbox& target, hxint a, hxint b, hxint& i, hxint& j, hxint& k) {
  // Starting at the lower bounds leaves the constant directions of the target in place; the
  // branches below change just the extended ones.
  hxint at[3] = {target[0], target[1], target[2]};
  if (code == 9 || code == 10) {
    for (int d = 0; d < 3; ++d)
      if (target[d] != target[d + 3]) {
        // On a target running from 1 to 9, offset 2 gives 3 with code 9 and 7 with code 10.
        at[d] = code == 9 ? target[d] + a : target[d + 3] - a;
        break;
      }
  } else {
    int p = 0, q = 0;
    bbaxes(target, p, q);
    const hxint P1 = target[p], P2 = target[p + 3], Q1 = target[q], Q2 = target[q + 3];
    hxint P = P1, Q = Q1;
    // Codes 2, 4, 5 and 7 exchange the axes, so a runs along Q. With code 2, P from 1 to 5 and Q
    // from 1 to 9, offsets (2, 1) give P = 5 - 1 = 4 and Q = 1 + 2 = 3. Going back with code 4
    // from offsets (3, 2) returns the original offsets.
    switch (code) {
      case 1: P = P1 + a, Q = Q1 + b; break;
      case 2: P = P2 - b, Q = Q1 + a; break;
      case 3: P = P2 - a, Q = Q2 - b; break;
      case 4: P = P1 + b, Q = Q2 - a; break;
      case 5: P = P1 + b, Q = Q1 + a; break;
      case 6: P = P1 + a, Q = Q2 - b; break;
      case 7: P = P2 - b, Q = Q2 - a; break;
      case 8: P = P2 - a, Q = Q1 + b; break;
      default: break;
    }
    at[p] = P;
    at[q] = Q;
  }
  i = at[0];
  j = at[1];
  k = at[2];
}

bool itempartner(const Bbfull& t, hxint i, hxint j, hxint k, hxint& pi, hxint& pj, hxint& pk) {
  const bool line = t.code == 9 || t.code == 10;
  hxint a = 0, b = 0;
  // Half A is tried first, so a node lying in both halves is mapped from A to B and not the other
  // way.
  if (inbox(t.a, i, j, k)) {
    if (!line && extended(t.a) != 2) return false;
    offsetson(t.a, line, i, j, k, a, b);
    bbpartner(t.code, t.b, a, b, pi, pj, pk);
    // Halves of different extent can map a node past the end of the other one; such a node has no
    // partner.
    return inbox(t.b, pi, pj, pk);
  }
  if (inbox(t.b, i, j, k)) {
    if (!line && extended(t.b) != 2) return false;
    offsetson(t.b, line, i, j, k, a, b);
    // Line codes are their own inverse, since counting from the opposite end twice returns to the
    // start.
    bbpartner(line ? t.code : bbinverse(t.code), t.a, a, b, pi, pj, pk);
    return inbox(t.a, pi, pj, pk);
  }
  return false;
}

// Walks the whole part at the node step for one merge, so its cost grows with the part and not
// with the number of nodes renamed. The new number comes before the old one in the arguments.
void renumnode(const Unumbers& nums, hxint s, hxint newn, hxint old) {
  for (hxint k = 1; k <= nums.nk; k += s)
    for (hxint j = 1; j <= nums.nj; j += s) {
      std::int64_t* row = nums.w + (nums.pos(1, j, k) - 1);
      for (hxint i = 0; i < nums.ni; i += s)
        if (row[i] == old) row[i] = newn;
    }
}

hxint unifmnumber(const std::int64_t* codes, std::span<const Bbfull> items,
                  std::span<const Regbox> regions, hxint s, const Unumbers& nums) {
  clear(nums);
  hxint count = 0;
  for (const Regbox& r : regions) {
    const hxint i1 = r[0], j1 = r[1], k1 = r[2], i2 = r[3], j2 = r[4], k2 = r[5];
    for (hxint k = k1; k <= k2; k += s)
      for (hxint j = j1; j <= j2; j += s) {
        // Within one step of a j or k bound the whole i row belongs to the outer layers.
        // Elsewhere, with i from 1 to 9 and s = 2, nodes 1, 3, 7 and 9 are visited and 5 is
        // skipped.
        const bool outerkj = k <= k1 + s || k >= k2 - s || j <= j1 + s || j >= j2 - s;
        const bool boundkj = k == k1 || k == k2 || j == j1 || j == j2;
        for (hxint i = i1; i <= i2; i += s) {
          // Only the two outer layers: deeper nodes are the interior sweep's.
          if (!outerkj && i > i1 + s && i < i2 - s) continue;
          const hxint p = nums.pos(i, j, k);
          // A node already numbered from an earlier region keeps that number, which joins regions
          // sharing a face.
          if (!relaxcounted(codes[p - 1]) || nums.w[p - 1] != 0) continue;
          const bool onbound = boundkj || i == i1 || i == i2;
          if (onbound && !items.empty()) glue(items, nums, s, i, j, k);
          // A new number is drawn just when no item supplied one.
          if (nums.w[p - 1] == 0) nums.w[p - 1] = ++count;
        }
      }
  }
  return count;
}

hxint bndnumber(const std::int64_t* codes, std::span<const Bbfull> items,
                std::span<const Regbox> regions, hxint s, const Unumbers& nums) {
  clear(nums);
  hxint n = 0;
  for (const Regbox& r : regions) {
    // The two extended directions e1 < e2 in the order i, j, k: e2 outer.
    int e[2] = {0, 1}, ne = 0;
    // Stops at two directions; any other direction stays at its lower bound in at.
    for (int d = 0; d < 3 && ne < 2; ++d)
      if (r[d] != r[d + 3]) e[ne++] = d;
    if (ne < 2) continue;
    hxint at[3] = {r[0], r[1], r[2]};
    const int a = e[0], b = e[1];
    for (hxint vb = r[b]; vb <= r[b + 3]; vb += s)
      for (hxint va = r[a]; va <= r[a + 3]; va += s) {
        at[a] = va;
        at[b] = vb;
        // The border row and the row one step inside it, on all four sides; the inner row is
        // numbered without trying the items.
        const bool rows = va <= r[a] + s || va >= r[a + 3] - s || vb <= r[b] + s || vb >= r[b + 3] - s;
        if (!rows) continue;
        const hxint p = nums.pos(at[0], at[1], at[2]);
        if (!relaxcounted(codes[p - 1]) || nums.w[p - 1] != 0) continue;
        const bool border = va == r[a] || va == r[a + 3] || vb == r[b] || vb == r[b + 3];
        if (border) glue(items, nums, s, at[0], at[1], at[2]);
        if (nums.w[p - 1] == 0) nums.w[p - 1] = ++n;
      }
  }
  return n;
}

}  // namespace hx
