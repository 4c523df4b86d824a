// Deletion flags of a part: see delflags.h.
#include "part/delflags.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"

namespace hx {

namespace {

// The address is worked out anew from the 1-based start of the work array on each call, so it
// follows the array wherever wabase places it. The offset of map m then selects its part.
std::int64_t* delmap(int m) {
  return workcom.block + (wabase(wa::delflags) - 1) + part::bfmaptab.deloff[m];
}

// The field of entity (i, j, k) of map m: its count, or -1 outside the map.
hxint readfield(int m, hxint i, hxint j, hxint k) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  if (!bfvalid(m, i, j, k, ni, nj, nk)) return -1;
  const hxint f = bfdelfield(m, i, j, k, ni, nj, nk);
  const std::int64_t* map = delmap(m);
  // The comparisons rely on the order of the map numbers: those up to bfedgek hold 4-bit counts,
  // those up to bffacek 2-bit counts, the rest single bits. countup must split them the same way.
  if (m <= bfedgek) return bfget4(map, f);
  if (m <= bffacek) return bfget2(map, f);
  return bfget1(map, f);
}

// Adds one block to the count of an entity. Counts stop at the largest value
// their field holds, so that a crowded entity never spills into another.
void countup(int m, hxint i, hxint j, hxint k) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  if (!bfvalid(m, i, j, k, ni, nj, nk)) return;
  const hxint f = bfdelfield(m, i, j, k, ni, nj, nk);
  std::int64_t* map = delmap(m);
  if (m <= bfedgek) {
    const hxint v = bfget4(map, f);
    if (v < 15) bfput4(map, f, v + 1);
  } else if (m <= bffacek) {
    const hxint v = bfget2(map, f);
    if (v < 3) bfput2(map, f, v + 1);
  } else {
    // A cell has one bit, so a second block on the same cell leaves it at 1.
    bfput1(map, f, 1);
  }
}

// The first reduced index of direction d whose entry has the magnitude of
// full index f; 0 when none has.
hxint reducedof(int d, hxint f) {
  // Entries may be negative, so signs are dropped on both sides: in the list 1, 5, -9 the full
  // index 9 gives 3.
  const hxint a = f < 0 ? -f : f;
  for (hxint r = 1; r <= part::idxtab.nred[d]; ++r) {
    const hxint e = part::idxtab.red[d][r - 1];
    if ((e < 0 ? -e : e) == a) return r;
  }
  return 0;
}

// Counts the entities of one index block with reduced corner (lo) and
// extent flags (ext).
void addblock(const hxint lo[3], const bool ext[3]) {
  const hxint I = lo[0], J = lo[1], K = lo[2];
  const int h = ext[0] + ext[1] + ext[2];
  if (h == 3) {
    // The three bits of c pick the corner: c = 5 gives (I + 1, J, K + 1).
    for (hxint c = 0; c < 8; ++c) countup(bfnodes, I + (c & 1), J + ((c >> 1) & 1), K + ((c >> 2) & 1));
    for (hxint a = 0; a < 2; ++a)
      for (hxint b = 0; b < 2; ++b) {
        countup(bfedgei, I, J + a, K + b);
        countup(bfedgej, I + a, J, K + b);
        countup(bfedgek, I + a, J + b, K);
      }
    for (hxint a = 0; a < 2; ++a) {
      countup(bffacei, I + a, J, K);
      countup(bffacej, I, J + a, K);
      countup(bffacek, I, J, K + a);
    }
    countup(bfcells, I, J, K);
    return;
  }
  // Blocks extended in fewer than two directions count nothing. For a shell the loop below ends at
  // its one flat direction d.
  if (h != 2) return;
  int d = 0;
  while (ext[d]) ++d;
  // a is the smaller and b the larger of the two extended directions: d = 1 gives a = 0 and b = 2.
  const int a = (d + 1) % 3 < (d + 2) % 3 ? (d + 1) % 3 : (d + 2) % 3;
  const int b = 3 - d - a;
  for (hxint s = 0; s < 2; ++s)
    for (hxint t = 0; t < 2; ++t) {
      hxint x[3] = {I, J, K};
      x[a] += s;
      x[b] += t;
      countup(bfnodes, x[0], x[1], x[2]);
    }
  for (hxint s = 0; s < 2; ++s) {
    hxint x[3] = {I, J, K};
    x[b] += s;  // edges along a at the two b positions
    countup(bfedgei + a, x[0], x[1], x[2]);
    hxint y[3] = {I, J, K};
    y[a] += s;  // edges along b at the two a positions
    countup(bfedgei + b, y[0], y[1], y[2]);
  }
  countup(bffacei + d, I, J, K);
}

}  // namespace

// Rebuilds the maps from zero, so counts never carry over from an earlier call. Blocks in a
// deleted region are left out, and with flag 1 those in a region that inbcregion reports as well.
void bfbuild(hxint flag) {
  for (int m = 0; m < 8; ++m) {
    std::int64_t* map = delmap(m);
    for (hxint w = 0; w < part::bfmaptab.delsize[m]; ++w) map[w] = 0;
  }
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::blocks)) {
    curregfull();
    hxint box[6];
    pbregion(box);
    if (indeleted(box) != 0) continue;
    if (flag == 1 && inbcregion(box) != 0) continue;
    hxint lo[3];
    bool ext[3];
    bool found = true;
    for (int d = 0; d < 3; ++d) {
      // Only the lower corner is looked up; addblock takes the block to reach one reduced index
      // further in each extended direction. A corner missing from a list drops the whole block.
      lo[d] = reducedof(d, box[d]);
      ext[d] = box[d] < box[d + 3];
      if (lo[d] == 0) found = false;
    }
    if (found) addblock(lo, ext);
  }
}

// False means either outside the map or a count of zero. Outside, value keeps what the caller had
// in it; inside, it is set even when the count is 0.
bool bfgetnode(hxint i, hxint j, hxint k, hxint& value) {
  const hxint v = readfield(bfnodes, i, j, k);
  if (v < 0) return false;
  value = v;
  return v != 0;
}

bool bfgetedge(hxint d, hxint i, hxint j, hxint k, hxint& value) {
  if (d < 1 || d > 3) return false;
  const hxint v = readfield(bfedgei + static_cast<int>(d) - 1, i, j, k);
  if (v < 0) return false;
  value = v;
  return v != 0;
}

bool bfgetface(hxint d, hxint i, hxint j, hxint k, hxint& value) {
  if (d < 1 || d > 3) return false;
  const hxint v = readfield(bffacei + static_cast<int>(d) - 1, i, j, k);
  if (v < 0) return false;
  value = v;
  return v != 0;
}

bool bfgetcell(hxint i, hxint j, hxint k) { return readfield(bfcells, i, j, k) > 0; }

// True when each entity of the region's own dimension is present. For i 1..3, j 1..2, k 1 these
// are the faces (1,1,1) and (2,1,1) of direction 3. Corners must be ascending: an upper index
// below its lower one leaves the loops empty and the result true.
bool bfregionok(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) {
  const hxint lo[3] = {i1, j1, k1}, hi[3] = {i2, j2, k2};
  const bool ext[3] = {i1 != i2, j1 != j2, k1 != k2};
  const int h = ext[0] + ext[1] + ext[2];
  hxint v = 0;
  if (h == 0) return bfgetnode(i1, j1, k1, v);
  hxint top[3];
  for (int d = 0; d < 3; ++d) top[d] = ext[d] ? hi[d] - 1 : hi[d];
  hxint x[3];
  for (x[2] = lo[2]; x[2] <= top[2]; ++x[2])
    for (x[1] = lo[1]; x[1] <= top[1]; ++x[1])
      for (x[0] = lo[0]; x[0] <= top[0]; ++x[0]) {
        bool ok = true;
        if (h == 3) {
          ok = bfgetcell(x[0], x[1], x[2]);
        } else {
          for (int d = 0; d < 3; ++d) {
            if (h == 1 && ext[d]) ok = bfgetedge(d + 1, x[0], x[1], x[2], v);
            if (h == 2 && !ext[d]) ok = bfgetface(d + 1, x[0], x[1], x[2], v);
          }
        }
        if (!ok) return false;
      }
  return true;
}

// Lowers by 100 the codes of the full-index nodes inside entities whose count is zero. It reads
// the maps that bfbuild fills, so bfbuild has to run first.
void bfmarkdel(std::int64_t* codes, hxint NI, hxint NJ, hxint NK) {
  const hxint nall = NI * NJ * NK;
  // Takes back one earlier mark, so that -105 becomes -5 and a repeated call does not add up. This
  // works for unmarked codes from -99 to 0.
  for (hxint p = 0; p < nall; ++p)
    if (codes[p] < -99) codes[p] += 100;
  hxint n[3];
  bfdims(n[0], n[1], n[2]);
  const hxint N[3] = {NI, NJ, NK};
  auto entry = [](int d, hxint r) { return part::idxtab.red[d][r - 1]; };
  // full(r): the list entry, or the previous full index plus the node step
  // for a 0 entry.
  auto full = [&](int d, hxint r) {
    // With entries 5, 0 and a node step of 4 the second index stands for 9. The first entry has no
    // predecessor and is returned as it is.
    const hxint e = entry(d, r);
    if (e != 0 || r == 1) return e;
    return entry(d, r - 1) + part::idxtab.nodestep;
  };
  // The open interval behind reduced index r; false when it is not used.
  auto interval = [&](int d, hxint r, hxint& a, hxint& b) {
    const hxint e = entry(d, r);
    if (e <= 0 || r >= n[d]) return false;
    // Entries 1, 5 give 2..4, and 5, 0, 13 give 6..12, since a single 0 entry is stepped over.
    // Adjacent entries such as 4, 5 give 5..4, an empty range.
    hxint next = entry(d, r + 1);
    if (next == 0 && r + 2 <= n[d]) next = entry(d, r + 2);
    a = e + 1;
    b = next - 1;
    if (b > N[d]) b = N[d];
    return true;
  };
  auto lower = [&](hxint a0, hxint b0, hxint a1, hxint b1, hxint a2, hxint b2) {
    // Clamping keeps the writes inside codes. A negative index from full becomes the range 1 to a
    // negative number and so lowers nothing.
    if (a0 < 1) a0 = 1;
    if (a1 < 1) a1 = 1;
    if (a2 < 1) a2 = 1;
    if (b0 > NI) b0 = NI;
    if (b1 > NJ) b1 = NJ;
    if (b2 > NK) b2 = NK;
    for (hxint K = a2; K <= b2; ++K)
      for (hxint J = a1; J <= b1; ++J)
        for (hxint I = a0; I <= b0; ++I) codes[(I - 1) + NI * ((J - 1) + NJ * (K - 1))] -= 100;
  };
  hxint v = 0;
  hxint a[3], b[3];
  // A cell spans the reduced indices r to r + 1, hence the loops stop before the last one.
  for (hxint K = 1; K < n[2]; ++K)
    for (hxint J = 1; J < n[1]; ++J)
      for (hxint I = 1; I < n[0]; ++I)
        if (!bfgetcell(I, J, K) && interval(0, I, a[0], b[0]) && interval(1, J, a[1], b[1]) &&
            interval(2, K, a[2], b[2]))
          lower(a[0], b[0], a[1], b[1], a[2], b[2]);
  for (int d = 0; d < 3; ++d) {
    // e1 and e2 are the directions in the face: d = 1 gives 0 and 2. Its nodes lie strictly
    // between the bounding edges, on the one plane full(d, x[d]).
    const int e1 = d == 0 ? 1 : 0, e2 = d == 2 ? 1 : 2;
    hxint x[3];
    for (x[2] = 1; x[2] <= n[2]; ++x[2])
      for (x[1] = 1; x[1] <= n[1]; ++x[1])
        for (x[0] = 1; x[0] <= n[0]; ++x[0]) {
          if (x[e1] >= n[e1] || x[e2] >= n[e2]) continue;
          if (bfgetface(d + 1, x[0], x[1], x[2], v)) continue;
          if (!interval(e1, x[e1], a[e1], b[e1]) || !interval(e2, x[e2], a[e2], b[e2])) continue;
          a[d] = b[d] = full(d, x[d]);
          lower(a[0], b[0], a[1], b[1], a[2], b[2]);
        }
  }
  for (int d = 0; d < 3; ++d) {
    hxint x[3];
    for (x[2] = 1; x[2] <= n[2]; ++x[2])
      for (x[1] = 1; x[1] <= n[1]; ++x[1])
        for (x[0] = 1; x[0] <= n[0]; ++x[0]) {
          if (x[d] >= n[d]) continue;
          if (bfgetedge(d + 1, x[0], x[1], x[2], v)) continue;
          if (!interval(d, x[d], a[d], b[d])) continue;
          // An edge varies only along d, so the other two ranges shrink to a single index.
          for (int e = 0; e < 3; ++e)
            if (e != d) a[e] = b[e] = full(e, x[e]);
          lower(a[0], b[0], a[1], b[1], a[2], b[2]);
        }
  }
  // Nodes have no extent, so here the last reduced index counts too.
  for (hxint K = 1; K <= n[2]; ++K)
    for (hxint J = 1; J <= n[1]; ++J)
      for (hxint I = 1; I <= n[0]; ++I)
        if (!bfgetnode(I, J, K, v)) {
          const hxint fi = full(0, I), fj = full(1, J), fk = full(2, K);
          lower(fi, fi, fj, fj, fk, fk);
        }
}

}  // namespace hx
