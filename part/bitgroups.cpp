// The one-bit map groups of the generation passes: see bitgroups.h.
#include "part/bitgroups.h"

#include <cstdint>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Sets, tests and clears bits in four groups of one-bit maps, one bit for each node, edge, face or
// cell of the reduced index space. Single bits go through setbit and getbit, which pass over
// entities outside the map. The marking and testing functions build a Box and let foreachentity
// hand them its entities with a bound count, from which they tell inner from boundary entities.
// bfmarkregions also marks nodes reported by the relaxation, reached through a hook table that has
// to be registered first. The map layout and reduced dimensions must be those of the current part
// before bits are touched.
Relaxhooks relax;

}  // namespace

// Bound to the private table itself, so readers see whatever setrelaxhooks stored last; that call
// replaces all the entries together.
const Relaxhooks& relaxhooks = relax;
void setrelaxhooks(const Relaxhooks& hooks) { relax = hooks; }

// A hook added to Relaxhooks needs its line here too: bfmarkregions calls its hooks without
// testing them for null.
void relaxhooksmissing(Hooknames& m) {
  hookneed(m, "relaxhooks.splitdel", relax.splitdel);
  hookneed(m, "relaxhooks.bbpairs", relax.bbpairs);
  hookneed(m, "relaxhooks.touchpairs", relax.touchpairs);
  hookneed(m, "relaxhooks.regclass", relax.regclass);
  hookneed(m, "relaxhooks.kernel3d", relax.kernel3d);
  hookneed(m, "relaxhooks.resultpost", relax.resultpost);
}

namespace {

// Words of group n; groups 2..4 have no cell map.
hxint groupwords(hxint n) {
  hxint w = 0;
  for (int m = 0; m < (n == 1 ? 8 : 7); ++m) w += part::bfmaptab.size1[static_cast<std::size_t>(m)];
  return w;
}

// Callers check n and m beforehand, because n - 1 indexes the offset table and groups 2 to 4 have
// no cell map. Work array bases count from 1 and the map offsets from 0, hence the - 1.
std::int64_t* groupmap(hxint n, int m) {
  return workcom.block + (wabase(wa::rebuild) - 1) + part::bfmaptab.group[n - 1][m];
}

bool validgroup(hxint n) { return n >= 1 && n <= 4; }

void setbit(hxint n, int m, hxint i, hxint j, hxint k) {
  // A bad group, a cell outside group 1 or an entity outside the map is dropped silently, so
  // callers may pass entities without testing them.
  if (!validgroup(n) || (m == bfcells && n != 1)) return;
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  if (!bfvalid(m, i, j, k, ni, nj, nk)) return;
  bfput1(groupmap(n, m), bfgrpfield(m, i, j, k, ni, nj, nk), 1);
}

bool getbit(hxint n, int m, hxint i, hxint j, hxint k) {
  if (!validgroup(n) || (m == bfcells && n != 1)) return false;
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  if (!bfvalid(m, i, j, k, ni, nj, nk)) return false;
  return bfget1(groupmap(n, m), bfgrpfield(m, i, j, k, ni, nj, nk)) != 0;
}

}  // namespace

bool bfgetbit(hxint n, int m, hxint i, hxint j, hxint k) { return getbit(n, m, i, j, k); }

bool bfsetbit(hxint n, int m, hxint i, hxint j, hxint k) {
  if (!validgroup(n) || (m == bfcells && n != 1)) return false;
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  // A false result has two meanings, outside the map or already set; a caller that counts new
  // marks can treat both as nothing new.
  if (!bfvalid(m, i, j, k, ni, nj, nk) || getbit(n, m, i, j, k)) return false;
  setbit(n, m, i, j, k);
  return true;
}

namespace {

// A region with its low and high index per direction.
struct Box {
  hxint lo[3], hi[3];
  Box(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) : lo{i1, j1, k1}, hi{i2, j2, k2} {}
  int dim() const { return (hi[0] > lo[0]) + (hi[1] > lo[1]) + (hi[2] > lo[2]); }
  // A flat direction has lo equal to hi, so every entity is bound in it. The tests on D + h below
  // build on this.
  int bound(int e, hxint v) const { return v == lo[e] || v == hi[e] ? 1 : 0; }
};

// Calls f(map, i, j, k, D) for every node, edge and face of the region, with
// D the entity's number of bound directions. Faces are visited only in the
// directions where the region has the two spanning extents.
template <class F>
void foreachentity(const Box& b, F&& f) {
  hxint x[3];
  for (x[2] = b.lo[2]; x[2] <= b.hi[2]; ++x[2])
    for (x[1] = b.lo[1]; x[1] <= b.hi[1]; ++x[1])
      for (x[0] = b.lo[0]; x[0] <= b.hi[0]; ++x[0])
        f(static_cast<int>(bfnodes), x[0], x[1], x[2], b.bound(0, x[0]) + b.bound(1, x[1]) + b.bound(2, x[2]));
  // An edge is named by its low end, so its own direction stops one short of the high index; a
  // flat direction then yields no edges. Box (1,1,1)-(3,2,1) gives 6 nodes, 4 edges along i, 3
  // along j and none along k.
  for (int d = 0; d < 3; ++d) {
    hxint top[3] = {b.hi[0], b.hi[1], b.hi[2]};
    top[d] = b.hi[d] - 1;
    for (x[2] = b.lo[2]; x[2] <= top[2]; ++x[2])
      for (x[1] = b.lo[1]; x[1] <= top[1]; ++x[1])
        for (x[0] = b.lo[0]; x[0] <= top[0]; ++x[0]) {
          int D = 0;
          for (int e = 0; e < 3; ++e)
            if (e != d) D += b.bound(e, x[e]);
          f(static_cast<int>(bfedgei) + d, x[0], x[1], x[2], D);
        }
  }
  // A face spans the two directions other than d, and both stop one short. The same box
  // (1,1,1)-(3,2,1) gives 2 faces normal to k and none normal to i or j, as k has no extent.
  for (int d = 0; d < 3; ++d) {
    hxint top[3] = {b.hi[0] - 1, b.hi[1] - 1, b.hi[2] - 1};
    top[d] = b.hi[d];
    for (x[2] = b.lo[2]; x[2] <= top[2]; ++x[2])
      for (x[1] = b.lo[1]; x[1] <= top[1]; ++x[1])
        for (x[0] = b.lo[0]; x[0] <= top[0]; ++x[0])
          f(static_cast<int>(bffacei) + d, x[0], x[1], x[2], b.bound(d, x[d]));
  }
}

bool isnode(int m) { return m == bfnodes; }
// The range tests here, and the sums such as bfedgei + d, need the i, j, k maps to stay
// consecutive in Bfmap.
bool isedge(int m) { return m >= bfedgei && m <= bfedgek; }
bool isface(int m) { return m >= bffacei && m <= bffacek; }

// Marks an entity in group n (counted) or, with counted false, in group 4 only.
void markentity(hxint n, int m, hxint i, hxint j, hxint k, bool counted, hxint& count) {
  // count goes up for each counted entity, even when its bit was already set by an overlapping
  // region.
  if (counted) {
    setbit(n, m, i, j, k);
    ++count;
  }
  if (n != 4 || !counted) setbit(4, m, i, j, k);
}

}  // namespace

void bfclear1(hxint n) {
  if (!validgroup(n)) return;
  // The group is cleared as one run from its node map, which relies on its maps lying one after
  // another in the layout.
  std::int64_t* p = groupmap(n, 0);
  const hxint w = groupwords(n);
  for (hxint i = 0; i < w; ++i) p[i] = 0;
}

void bfsetunit1(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) {
  const bool ext[3] = {i2 > i1, j2 > j1, k2 > k1};
  const int h = ext[0] + ext[1] + ext[2];
  int m = bfnodes;
  if (h == 3) {
    m = bfcells;
  } else if (h == 1) {
    for (int d = 0; d < 3; ++d)
      if (ext[d]) m = bfedgei + d;
  } else if (h == 2) {
    // A face takes the map of its flat direction: (2,3,4)-(3,3,5) is flat in j and sets bit
    // (2,3,4) of bffacej. The low corner names the entity in every case.
    for (int d = 0; d < 3; ++d)
      if (!ext[d]) m = bffacei + d;
  }
  setbit(n, m, i1, j1, k1);
}

void bfmarkinner(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint& count,
                 hxint keep, hxint mode) {
  count = 0;
  const Box b(i1, j1, k1, i2, j2, k2);
  const int h = b.dim();
  if (mode == 0) {
    foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int D) {
      // D + h is 3 plus the number of extended directions in which the entity is bound, because
      // each flat direction adds one to D. Inner entities thus give 3 whatever the shape of the
      // region: a node inside a flat region has D = 1 and h = 2, one on its rim D = 2 and a sum of
      // 4. With keep 1 a sum of 4 passes too, but 5 does not, so corners of a flat region stay
      // out. The faces of a flat region go to group 4 alone and are not counted.
      if ((isnode(m) || isedge(m)) && D + h < 4 + keep) markentity(n, m, i, j, k, true, count);
      else if (isface(m) && D + h < 4) markentity(n, m, i, j, k, h != 2, count);
    });
    return;
  }
  if (mode < 1 || mode > 3) return;
  const int d = static_cast<int>(mode) - 1;
  foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int) {
    const hxint x[3] = {i, j, k};
    // With keep 0 the nodes on the two end planes of direction d are left out; if the region is
    // flat in d, that is all of them.
    if (isnode(m) && (keep != 0 || b.bound(d, x[d]) == 0)) markentity(n, m, i, j, k, true, count);
    else if (m == bfedgei + d && b.hi[d] > b.lo[d]) markentity(n, m, i, j, k, true, count);
  });
}

void bfmarkouter(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint a1,
                 hxint b1, hxint c1, hxint a2, hxint b2, hxint c2, hxint& count) {
  count = 0;
  const Box r(i1, j1, k1, i2, j2, k2);
  const hxint slo[3] = {a1, b1, c1}, shi[3] = {a2, b2, c2};
  const int h = r.dim();
  foreachentity(r, [&](int m, hxint i, hxint j, hxint k, int D) {
    // The entity's own extent: one step along its direction(s).
    hxint lo[3] = {i, j, k}, hi[3] = {i, j, k};
    // The entity counts as inside S only with its whole extent. An edge along i at i = 4 reaches
    // 5, so it is marked when S ends at 4, though its low node may lie inside.
    if (isedge(m)) ++hi[m - bfedgei];
    if (isface(m))
      for (int e = 0; e < 3; ++e)
        if (e != m - bffacei) ++hi[e];
    bool inside = true;
    for (int e = 0; e < 3; ++e)
      if (lo[e] < slo[e] || hi[e] > shi[e]) inside = false;
    if (inside) return;
    // Nodes outside S are marked even on the boundary of R. Edges are dropped only along the outer
    // edge lines of a volume, where D = 2 and h = 3, and faces only on the outside of a volume.
    if (isnode(m)) markentity(n, m, i, j, k, true, count);
    else if (isedge(m) && D + h < 5) markentity(n, m, i, j, k, true, count);
    else if (isface(m) && D + h < 4) markentity(n, m, i, j, k, h != 2, count);
  });
}

bool bfanybound1(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint mode) {
  const Box b(i1, j1, k1, i2, j2, k2);
  const int h = b.dim();
  if (h == 0) return false;
  bool found = false;
  if (mode == 0) {
    // Nodes first, then edges, then the boundary faces, as the test reads them.
    foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int D) {
      if (!found && isnode(m) && D + h > 3) found = getbit(n, m, i, j, k);
    });
    // On a line region the edges all give D + h = 3 and are inner, so only its two end nodes were
    // worth reading. Once found is set, the walk goes on but reads no more bits.
    if (!found && h >= 2)
      foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int D) {
        if (!found && isedge(m) && D + h > 3) found = getbit(n, m, i, j, k);
      });
    if (!found && h == 3)
      foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int D) {
        if (!found && isface(m) && D == 1) found = getbit(n, m, i, j, k);
      });
    return found;
  }
  if (mode < 1 || mode > 3) return false;
  const int d = static_cast<int>(mode) - 1;
  foreachentity(b, [&](int m, hxint i, hxint j, hxint k, int) {
    const hxint x[3] = {i, j, k};
    if (!found && isnode(m) && b.bound(d, x[d])) found = getbit(n, m, i, j, k);
  });
  return found;
}

bool bfoutsidepairs(hxint pairarr, hxint m, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
                    hxint k2) {
  // Pair records hold full indices, so the box is converted from reduced ones first; an index
  // outside the table's 1 to 300 becomes 0.
  auto full = [](int d, hxint r) { return r >= 1 && r <= 300 ? part::idxtab.red[d][r - 1] : 0; };
  const hxint blo[3] = {full(0, i1), full(1, j1), full(2, k1)};
  const hxint bhi[3] = {full(0, i2), full(1, j2), full(2, k2)};
  auto within = [&](const hxint lo[3], const hxint hi[3]) {
    for (int e = 0; e < 3; ++e)
      if (lo[e] > blo[e] || hi[e] < bhi[e]) return false;
    return true;
  };
  const hxint base = wabase(pairarr);
  for (hxint p = 0; p < m; ++p) {
    // Record p = 2 starts 28 words after the first. Its two regions have their corners in words 0
    // to 5 and 7 to 12.
    const hxint w = base + 14 * p;
    hxint a[3] = {wgeti(w), wgeti(w + 1), wgeti(w + 2)};
    hxint c[3] = {wgeti(w + 3), wgeti(w + 4), wgeti(w + 5)};
    // The corners may be stored in either order. The first region is put in order by the first
    // direction in which its corners differ, the second is swapped only when its first corner is
    // not below the other in any direction.
    const bool before = a[0] != c[0] ? a[0] < c[0] : a[1] != c[1] ? a[1] < c[1] : a[2] < c[2];
    if (before ? within(a, c) : within(c, a)) return false;
    hxint s[3] = {wgeti(w + 7), wgeti(w + 8), wgeti(w + 9)};
    hxint t[3] = {wgeti(w + 10), wgeti(w + 11), wgeti(w + 12)};
    const bool swap = s[0] >= t[0] && s[1] >= t[1] && s[2] >= t[2];
    if (swap ? within(t, s) : within(s, t)) return false;
  }
  return true;
}

void bfmarkregions(hxint n, Regionlists& lists, hxint count, hxint workarr, hxint pairarr, hxint m,
                   hxint& total) {
  total = 0;
  // Called with unit edges of a region's rim, which the inner marking leaves out. An edge inside a
  // pair region is marked here, without its end nodes, since those are bound and keep is 0.
  auto inpair = [&](hxint a1, hxint b1, hxint c1, hxint a2, hxint b2, hxint c2) {
    if (bfoutsidepairs(pairarr, m, a1, b1, c1, a2, b2, c2)) return;
    hxint cnt = 0;
    bfmarkinner(n, a1, b1, c1, a2, b2, c2, cnt, 0, 0);
    total += cnt;
  };
  for (hxint r = 0; r < count; ++r) {
    const hxint i1 = lists.r[0][r], j1 = lists.r[1][r], k1 = lists.r[2][r];
    const hxint i2 = lists.r[3][r], j2 = lists.r[4][r], k2 = lists.r[5][r];
    hxint cnt = 0;
    bfmarkinner(n, i1, j1, k1, i2, j2, k2, cnt, 0, 0);
    total += cnt;
    // The flat direction decides which four rim lines are walked; the last branch takes regions of
    // constant k, where k1 equals k2.
    if (i1 == i2) {
      for (hxint kk : {k1, k2})
        for (hxint j = j1; j < j2; ++j) inpair(i1, j, kk, i1, j + 1, kk);
      for (hxint jj : {j1, j2})
        for (hxint k = k1; k < k2; ++k) inpair(i1, jj, k, i1, jj, k + 1);
    } else if (j1 == j2) {
      for (hxint kk : {k1, k2})
        for (hxint i = i1; i < i2; ++i) inpair(i, j1, kk, i + 1, j1, kk);
      for (hxint ii : {i1, i2})
        for (hxint k = k1; k < k2; ++k) inpair(ii, j1, k, ii, j1, k + 1);
    } else {
      for (hxint jj : {j1, j2})
        for (hxint i = i1; i < i2; ++i) inpair(i, jj, k1, i + 1, jj, k2);
      for (hxint ii : {i1, i2})
        for (hxint j = j1; j < j2; ++j) inpair(ii, j, k1, ii, j + 1, k2);
    }
  }
  const hxint ni = part::idxtab.nred[0], nj = part::idxtab.nred[1], nk = part::idxtab.nred[2];
  const hxint NI = ni > 0 ? part::idxtab.red[0][ni - 1] : 0;
  const hxint NJ = nj > 0 ? part::idxtab.red[1][nj - 1] : 0;
  const hxint NK = nk > 0 ? part::idxtab.red[2][nk - 1] : 0;
  hxint nres = 0;
  // The order matters: the regions are classified before the kernel runs, and resultpost receives
  // the kernel's nres and may change it before the records are read.
  relaxhooks.regclass(lists, count, pairarr, m, workarr);
  relaxhooks.kernel3d(workarr, NI < 0 ? -NI : NI, NJ < 0 ? -NJ : NJ, NK < 0 ? -NK : NK, lists,
                      count, pairarr, m, nres);
  relaxhooks.resultpost(pairarr, m, nres);
  for (hxint q = 0; q < nres; ++q) {
    // Result records follow the m pair records: with m = 2 and q = 1 the record begins at word 28
    // + 51 + 1 = 80.
    const hxint at = 14 * m + 51 * q + 1;
    auto markpoint = [&](hxint w) {
      hxint ri = 0, rj = 0, rk = 0;
      redindex(waint(pairarr, at + w - 1), waint(pairarr, at + w), waint(pairarr, at + w + 1), ri, rj,
               rk);
      hxint cnt = 0;
      // A single-node box has h = 0 and D = 3, a sum of 3, so the node counts as inner and is
      // marked even with keep 0.
      bfmarkinner(n, ri, rj, rk, ri, rj, rk, cnt, 0, 0);
      total += cnt;
    };
    markpoint(1);
    // Up to four more points stand at words 35, 38, 41 and 44; the first one whose leading index
    // is not positive ends the list.
    for (hxint w = 35; w <= 44; w += 3) {
      if (waint(pairarr, at + w - 1) <= 0) break;
      markpoint(w);
    }
  }
}

bool bfedgeaccept(const hxint[6], const Regionlists&) { return true; }

bool bfboundhit(const Regionlists& lists, hxint count, hxint n, hxint pairarr, hxint m) {
  auto hit = [&](hxint a1, hxint b1, hxint c1, hxint a2, hxint b2, hxint c2) {
    // For a unit edge, mode 0 reads just the two end nodes. A marked edge that lies in a pair
    // region is no hit.
    if (!bfanybound1(n, a1, b1, c1, a2, b2, c2, 0)) return false;
    if (!bfoutsidepairs(pairarr, m, a1, b1, c1, a2, b2, c2)) return false;
    const hxint edge[6] = {a1, b1, c1, a2, b2, c2};
    return bfedgeaccept(edge, lists);
  };
  for (hxint r = 0; r < count; ++r) {
    const hxint i1 = lists.r[0][r], j1 = lists.r[1][r], k1 = lists.r[2][r];
    const hxint i2 = lists.r[3][r], j2 = lists.r[4][r], k2 = lists.r[5][r];
    if (i1 == i2) {
      for (hxint k = k1; k < k2; ++k)
        for (hxint jj : {j1, j2})
          if (hit(i1, jj, k, i1, jj, k + 1)) return true;
      for (hxint j = j1; j < j2; ++j)
        for (hxint kk : {k1, k2})
          if (hit(i1, j, kk, i1, j + 1, kk)) return true;
    } else if (j1 == j2) {
      for (hxint k = k1; k < k2; ++k)
        for (hxint ii : {i1, i2})
          if (hit(ii, j1, k, ii, j1, k + 1)) return true;
      for (hxint i = i1; i < i2; ++i)
        for (hxint kk : {k1, k2})
          if (hit(i, j1, kk, i + 1, j1, kk)) return true;
    } else {
      for (hxint j = j1; j < j2; ++j)
        for (hxint ii : {i1, i2})
          if (hit(ii, j, k1, ii, j + 1, k1)) return true;
      for (hxint i = i1; i < i2; ++i)
        for (hxint jj : {j1, j2})
          if (hit(i, jj, k1, i + 1, jj, k1)) return true;
    }
  }
  return false;
}

void bitgroupsreset() {
  // The registered hooks and the map bits are left as they are. Setting the count to 0 empties the
  // region lists without clearing their entries.
  part::passstate = Bfpass{};
  part::regionlists.count = 0;
}

}  // namespace hx
