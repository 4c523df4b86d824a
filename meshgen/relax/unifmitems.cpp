// The same-part interface items of the uniform relaxation: see unifmitems.h.
#include "meshgen/relax/unifmitems.h"

#include <cmath>
#include <cstring>

#include "core/vec3.h"
#include "input/coordsys.h"
#include "meshgen/relax/relaxregion.h"
#include "part/bbstore.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Counts the directions in which a region has extent: 0 for a point, 1 for a line, 2 for a face, 3
// for a volume.
hxint extended(const hxint r[6]) {
  hxint n = 0;
  for (int d = 0; d < 3; ++d)
    if (r[d + 3] > r[d]) ++n;
  return n;
}

// The position of node (i, j, k) as a Cartesian point.
Vec3 nodeat(const Nodegrid& g, hxint coordkind, hxint i, hxint j, hxint k) {
  const hxint p = g.at(i, j, k);
  double x = g.get(0, p), y = g.get(1, p);
  // Distances between corners are only meaningful in Cartesian form, so polar x and y are
  // converted first; z stays as it is.
  if (coordkind == 2) pol2cartip(x, y);
  return {x, y, g.get(2, p)};
}

// The four corners of a face (full indices) in the order of the corner
// table, as (i, j, k).
void facecorners(const hxint f[6], hxint c[4][3]) {
  // The corners go around the face, so that edges 1-2 and 2-3 are real sides. Edge 1-2 runs along
  // j, k or i for constant i, j or k, and facecounts must follow the same choice.
  const hxint i1 = f[0], j1 = f[1], k1 = f[2], i2 = f[3], j2 = f[4], k2 = f[5];
  if (i1 == i2) {
    const hxint t[4][3] = {{i1, j1, k1}, {i1, j2, k1}, {i1, j2, k2}, {i1, j1, k2}};
    std::memcpy(c, t, sizeof t);
  } else if (j1 == j2) {
    const hxint t[4][3] = {{i1, j1, k1}, {i1, j1, k2}, {i2, j1, k2}, {i2, j1, k1}};
    std::memcpy(c, t, sizeof t);
  } else {
    const hxint t[4][3] = {{i1, j1, k1}, {i2, j1, k1}, {i2, j2, k1}, {i1, j2, k1}};
    std::memcpy(c, t, sizeof t);
  }
}

// The node counts of a face along its edges 1-2 and 2-3.
void facecounts(const hxint f[6], hxint& e12, hxint& e23) {
  // Both ends count: indices 3 to 7 are 5 nodes.
  const hxint n[3] = {f[3] - f[0] + 1, f[4] - f[1] + 1, f[5] - f[2] + 1};
  if (f[0] == f[3]) e12 = n[1], e23 = n[2];
  else if (f[1] == f[4]) e12 = n[2], e23 = n[0];
  else e12 = n[0], e23 = n[1];
}

// Tries the eight corner orders of bbcorner and keeps the one with the least sum of corner
// distances. Answers its number from 1, or 0 when none is possible or the node counts disagree.
hxint facecode(hxint coordkind, const Nodegrid& g, const hxint a[6], const hxint b[6]) {
  hxint ca[4][3], cb[4][3];
  facecorners(a, ca);
  facecorners(b, cb);
  Vec3 pa[4], pb[4];
  for (int n = 0; n < 4; ++n) {
    pa[n] = nodeat(g, coordkind, ca[n][0], ca[n][1], ca[n][2]);
    pb[n] = nodeat(g, coordkind, cb[n][0], cb[n][1], cb[n][2]);
  }
  // A corner of A at the indices of a corner of B is fixed to the first such.
  int fixed[4] = {0, 0, 0, 0};
  for (int n = 0; n < 4; ++n)
    for (int o = 0; o < 4; ++o)
      if (ca[n][0] == cb[o][0] && ca[n][1] == cb[o][1] && ca[n][2] == cb[o][2]) {
        fixed[n] = o + 1;
        break;
      }
  double best = 3.16e18;
  hxint win = 0;
  for (int m = 0; m < 8; ++m) {
    bool ok = true;
    double sum = 0.0;
    for (int n = 0; n < 4 && ok; ++n) {
      const int t = bbcorner[m][n];
      // A fixed corner adds no distance but rules out every order that sends it elsewhere.
      if (fixed[n] != 0) ok = fixed[n] == t;
      else sum += norm(pa[n] - pb[t - 1]);
    }
    // On equal sums the earlier order wins.
    if (ok && sum < best) {
      best = sum;
      win = m + 1;
    }
  }
  if (win == 0) return 0;
  hxint a12 = 0, a23 = 0, b12 = 0, b23 = 0;
  facecounts(a, a12, a23);
  facecounts(b, b12, b23);
  // These four orders lay edge 1-2 of A along edge 1-2 of B; the others lay it along edge 2-3. A 5
  // by 3 face thus fits a 3 by 5 one only through a swapped order.
  const bool straight = win == 1 || win == 3 || win == 6 || win == 8;
  const bool fit = straight ? (a12 == b12 && a23 == b23) : (a12 == b23 && a23 == b12);
  return fit ? win : 0;
}

}  // namespace

// Items that do not fit the table are counted but not stored, so the answer can exceed what the
// table holds.
hxint bbpairs(std::span<std::int64_t> table, hxint mindim) {
  hxint count = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    hxint second[6];
    pbregion(second);
    if (bbisidentity() != 0 || extended(second) < mindim) continue;
    // Read before the inner walk, during which pb refers to the records of that walk.
    const hxint iface = pb(Bbw::iface), seq = pb(Bbpairw::masterseq);
    bool found = false;
    hxint first[6] = {};
    {
      const Precbufkeep keep;
      for (const Precitem side : precwalk(Plist::bb)) {
        if (side.number != seq || pb(Bbw::iface) != iface) continue;
        // The first record with this number and interface decides: if its identity is not 0, the
        // pair is dropped and the search ends.
        found = bbisidentity() == 0;
        pbregion(first);
        break;
      }
    }
    if (!found) continue;
    const std::size_t at = static_cast<std::size_t>(bbitem::words * count);
    if (at + bbitem::words <= table.size()) {
      for (int w = 0; w < 6; ++w) {
        table[at + bbitem::halfa - 1 + w] = first[w];
        table[at + bbitem::halfb - 1 + w] = second[w];
      }
      // Stays 0, no correspondence, until bborient sets the code.
      table[at + bbitem::code - 1] = 0;
    }
    ++count;
  }
  return count;
}

// Sets each item's code: 1 to 8 for faces, 9 or 10 for lines, 0 when the halves do not match. The
// stored regions stay as they are; the full indices are worked out in local copies.
void bborient(hxint coordkind, const Nodegrid& g, const Bbitems& items) {
  for (hxint q = 1; q <= items.count; ++q) {
    hxint ra[6], rb[6], a[6], b[6];
    for (int w = 0; w < 6; ++w) {
      ra[w] = items.get(q, bbitem::halfa + w);
      rb[w] = items.get(q, bbitem::halfb + w);
    }
    (void)regionfull(ra, a);
    (void)regionfull(rb, b);
    // Only lines onto lines and faces onto faces can correspond node by node.
    if (extended(a) != extended(b) || extended(a) < 1 || extended(a) > 2) {
      items.set(q, bbitem::code, 0);
      continue;
    }
    if (extended(a) == 1) {
      const Vec3 a1 = nodeat(g, coordkind, a[0], a[1], a[2]);
      const Vec3 a2 = nodeat(g, coordkind, a[3], a[4], a[5]);
      const Vec3 b1 = nodeat(g, coordkind, b[0], b[1], b[2]);
      const Vec3 b2 = nodeat(g, coordkind, b[3], b[4], b[5]);
      // Compares the end distances both ways round. 9 means the lines run alike, 10 that they run
      // opposite; equal sums give 10.
      const bool same = norm(a1 - b1) + norm(a2 - b2) < norm(a1 - b2) + norm(a2 - b1);
      items.set(q, bbitem::code, same ? 9 : 10);
      continue;
    }
    items.set(q, bbitem::code, facecode(coordkind, g, a, b));
  }
}

}  // namespace hx
