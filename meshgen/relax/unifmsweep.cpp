// The interior and boundary-layer sweeps of the uniform relaxation: see
// unifmsweep.h.
#include "meshgen/relax/unifmsweep.h"

#include <utility>

#include "geometry/projection/projrelax.h"
#include "input/coordsys.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifmcells.h"
#include "meshgen/relax/unifmgroups.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Computes new node positions from the source set and stores them in the destination set. The
// stencil works on Cartesian points, so cylindrical parts are converted on reading and converted
// back before blending. The interior sweep addresses its eight cells directly by index offsets,
// while the boundary-layer sweep goes by number: it finds the members, gathers the listed cells,
// forms one point and writes it to all members. usurfsadd must have filled the surface lists
// before a sweep that is to project onto them.
bool cyl(const Uvol& u) { return u.coordkind == partcylindrical; }

void tocart(Vec3& p) {
  double a = 0.0;
  cyl2cartline(&p.x, &p.y, &p.z, &a, 1, 1, 1, 1, 1, 0, 0, 0, 1);
}
// Back to the part's cylindrical coordinates, the angle within half a turn
// of ref.
void tocyl(Vec3& p, double ref) { cart2cylline(&p.x, &p.y, &p.z, &ref, 1, 1, 1, 1, 1, 0, 0, 0, 1); }

Vec3 srcat(const Ubuffers& b, hxint p) { return {b.src[0](p), b.src[1](p), b.src[2](p)}; }

// The common write step of node p: P (in the part's coordinates) blended
// with its source position Q.
void blendwrite(const Uvol& u, const Ubuffers& b, hxint p, Vec3 P, double w) {
  // The blend is taken in the part's own coordinates: w = 0.5 with P.x = 2 and Q.x = 1 stores 1.5.
  // For a cylindrical part y is an angle, so P must already be on Q's turn; 359 and 1 degrees
  // would otherwise average to 180 instead of 0.
  const Vec3 Q = srcat(b, p);
  b.dst[0].set(p, w * P.x + (1.0 - w) * Q.x);
  b.dst[1].set(p, w * P.y + (1.0 - w) * Q.y);
  b.dst[2].set(p, w * P.z + (1.0 - w) * Q.z);
  u.g.setcode(p, relaxmoved);
}

void keep(const Ubuffers& b, hxint p) {
  // The destination set is the next pass's source when the buffers swap, so an unmoved node needs
  // its position there too. Its code stays as it is.
  for (int c = 0; c < 3; ++c) b.dst[c].set(p, b.src[c](p));
}

}  // namespace

void usurfsadd(Usurfs& surfs, hxint n, const Unumbers& nums, std::span<const std::int64_t> D,
               std::span<const std::int64_t> G, std::span<const std::int64_t> members) {
  // A number that already has a list is left alone, so repeated calls for it add nothing.
  if (n < 1 || n > static_cast<hxint>(D.size()) || surfs.bynumber.count(n) != 0) return;
  std::vector<hxint> ii, jj, kk;
  auto add = [&](hxint L) {
    hxint i = 0, j = 0, k = 0;
    linijk(nums.ni, nums.nj, L, i, j, k);
    ii.push_back(i), jj.push_back(j), kk.push_back(k);
  };
  // A positive entry is a node position from 1, a negative one a group, zero no node. For -2 with
  // G[1] = 4 and G[2] = 7 the members are entries 4 to 6, stored at indices 3 to 5.
  const hxint d = D[n - 1];
  if (d > 0) add(d - 1);
  else if (d < 0)
    for (hxint e = G[-d - 1]; e < G[-d]; ++e) add(members[e - 1]);
  if (ii.empty()) return;
  std::vector<Srfentry> list;
  srfattachlist(ii, jj, kk, list);
  if (list.empty()) return;
  // The map holds the index the list is about to get, not a pointer, so it stays valid while lists
  // grows.
  surfs.bynumber[n] = surfs.lists.size();
  surfs.lists.push_back(std::move(list));
}

namespace unifm {

int membersof(const Uvol& u, hxint n, hxint L[]) {
  const hxint d = u.D[n - 1];
  if (d == 0) return 0;
  if (d > 0) {
    // Codes are looked up by position from 1, while L holds linear indices from 0; hence the shift
    // by one here and in the group branch.
    if (u.g.code(d) == -5) return 0;
    L[0] = d - 1;
    return 1;
  }
  const hxint q = -d;
  const hxint first = u.G[q - 1], last = u.G[q];
  // Tested before the copy, because the caller's L has room for unifmmaxmembers entries.
  if (last - first > unifmmaxmembers) return 0;
  int m = 0;
  for (hxint e = first; e < last; ++e) {
    L[m] = u.members[e - 1];
    // One held member holds the whole group, since all members take the same point; what is
    // already in L is then meaningless.
    if (u.g.code(L[m] + 1) == -5) return 0;
    ++m;
  }
  return m;
}

Vec3 cartat(const Uvol& u, const Ubuffers& b, hxint p) {
  Vec3 v = srcat(b, p);
  if (cyl(u)) tocart(v);
  return v;
}

bool gathercell(const Uvol& u, const Ubuffers& b, hxint id, hxint n, Ucells& c) {
  hxint i0 = 0, j0 = 0, k0 = 0;
  cellijk(u.nums.ni, u.nums.nj, id, i0, j0, k0);
  int N = 0;
  const int slot = c.n;
  for (int q = 0; q < 8; ++q) {
    const hxint p = u.g.at(i0 + u.s * ucorner[q][0], j0 + u.s * ucorner[q][1], k0 + u.s * ucorner[q][2]);
    // The first corner carrying n wins, so a cell that touches a group at two corners enters the
    // stencil once, from the lower corner.
    if (N == 0 && u.nums.w[p - 1] == n) N = q + 1;
    const Vec3 v = cartat(u, b, p);
    c.x[slot][q] = v.x;
    c.y[slot][q] = v.y;
    c.z[slot][q] = v.z;
  }
  // The slot has been written but c.n has not moved, so the next cell overwrites it. The caller
  // makes sure that c.n is below the capacity on entry.
  if (N == 0) return false;
  c.corner[slot] = N;
  ++c.n;
  return true;
}

void writemembers(const Uvol& u, const Ubuffers& b, hxint n, const hxint L[], int m, Vec3 P,
                  double w, hxint& nwarn) {
  if (const std::vector<Srfentry>* list = u.surfs.ofnumber(n)) {
    hxint i = 0, j = 0, k = 0;
    linijk(u.nums.ni, u.nums.nj, L[0], i, j, k);
    // Projection works in the part's coordinates, with the first member standing for the group;
    // the point then returns to Cartesian so that each member can take its own angle below.
    if (cyl(u)) tocyl(P, b.src[1](L[0] + 1));
    projsrflist(P, u.coordkind, *list, Projnode{i, j, k}, u.scale, nwarn);
    if (cyl(u)) tocart(P);
  }
  for (int q = 0; q < m; ++q) {
    const hxint p = L[q] + 1;
    Vec3 v = P;
    // Members may lie a full turn apart: a point at 5 degrees becomes 365 for a member whose
    // source angle is 362.
    if (cyl(u)) tocyl(v, b.src[1](p));
    blendwrite(u, b, p, v, w);
  }
}

void keepmembers(const Uvol&, const Ubuffers& b, const hxint L[], int m) {
  for (int q = 0; q < m; ++q) keep(b, L[q] + 1);
}

}  // namespace unifm

void unifmintsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn) {
  const Nodegrid& g = u.g;
  const hxint s = u.s;
  // The eight cells around the node, k offset, then j, then i, the lower
  // side first; the node is corner 7, 8, 6, 5, 3, 4, 2, 1 of them.
  static constexpr int nodecorner[8] = {7, 8, 6, 5, 3, 4, 2, 1};
  // Steps in linear position: with ni = 10, nj = 5 and s = 2 they are 2, 20 and 100.
  const hxint di = s, dj = s * g.ni, dk = s * g.ni * g.nj;
  double cx[8], cy[8], cz[8];
  for (const Regbox& r : u.regions)
    for (hxint k = r[2]; k <= r[5]; k += s)
      for (hxint j = r[1]; j <= r[4]; j += s)
        for (hxint i = r[0]; i <= r[3]; i += s) {
          const hxint p = g.at(i, j, k);
          const bool onbound = i == r[0] || i == r[3] || j == r[1] || j == r[4] || k == r[2] || k == r[5];
          // A node on the region's border that carries a number is left to the sweeps that go by
          // number; one without a number is treated here.
          if (onbound && u.nums.w[p - 1] != 0) continue;
          // The node's own code first; its neighbours must lie in the part.
          const hxint own = g.code(p);
          if (!relaxcounted(own) || own == -5) continue;
          // The neighbours are reached by linear offsets, so at i = 1 a step back would land on
          // the end of another row instead of failing.
          if (i - s < 1 || i + s > g.ni || j - s < 1 || j + s > g.nj || k - s < 1 || k + s > g.nk)
            continue;
          bool live = true;
          // All 27 nodes of the block must count, the node itself included; the first that does
          // not ends the search.
          for (int c = -1; c <= 1 && live; ++c)
            for (int bq = -1; bq <= 1 && live; ++bq)
              for (int a = -1; a <= 1 && live; ++a)
                live = relaxcounted(g.code(p + a * di + bq * dj + c * dk));
          if (!live) continue;
          Ustsum sum;
          // cell runs in step with nodecorner: cell 0 lies on the low side in all directions and
          // has the node at its corner 7, cell 7 starts at the node and has it at corner 1.
          int cell = 0;
          for (int ck = -1; ck <= 0; ++ck)
            for (int cj = -1; cj <= 0; ++cj)
              for (int ci = -1; ci <= 0; ++ci, ++cell) {
                const hxint base = p + ci * di + cj * dj + ck * dk;
                for (int q = 0; q < 8; ++q) {
                  const hxint at = base + ucorner[q][0] * di + ucorner[q][1] * dj + ucorner[q][2] * dk;
                  cx[q] = b.src[0](at);
                  cy[q] = b.src[1](at);
                  cz[q] = b.src[2](at);
                  if (cyl(u)) {
                    Vec3 v{cx[q], cy[q], cz[q]};
                    tocart(v);
                    cx[q] = v.x, cy[q] = v.y, cz[q] = v.z;
                  }
                }
                unifmcell(cx, cy, cz, nodecorner[cell], sum);
              }
          Vec3 P;
          if (!unifmresult(sum, P)) {
            keep(b, p);
            continue;
          }
          const Vec3 Q = srcat(b, p);
          // The angle is brought to the source's turn before projection and blending, both of
          // which use the part's coordinates.
          if (cyl(u)) tocyl(P, Q.y);
          // A node at no partition index in any direction skips the map lookup.
          if (u.part[0][i - 1] || u.part[1][j - 1] || u.part[2][k - 1])
            if (const std::vector<Srfentry>* list = u.surfs.ofpos(p))
              projsrflist(P, u.coordkind, *list, Projnode{i, j, k}, u.scale, nwarn);
          blendwrite(u, b, p, P, w);
        }
}

void unifmbndsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn) {
  Ucells c;
  hxint L[unifmmaxmembers];
  for (hxint n = 1; n <= u.nn; ++n) {
    // Numbers run from 1, the bits of the set from 0.
    if (bfget1(u.enclosed.data(), n - 1) == 0) continue;
    const int m = unifm::membersof(u, n, L);
    if (m == 0) continue;
    // Offsets count from 1: 9 and 17 stand for the eight entries 9 to 16.
    const hxint first = u.off[n - 1], last = u.off[n];
    // Tested before gathering, which keeps the slot index inside the fixed arrays of Ucells.
    if (last - first > Ucells::cap) continue;
    c.n = 0;
    bool ok = true;
    for (hxint e = first; e < last && ok; ++e) {
      const hxint id = u.cells[e - 1];
      hxint i0 = 0, j0 = 0, k0 = 0;
      cellijk(u.nums.ni, u.nums.nj, id, i0, j0, k0);
      // All eight corners must count before the cell is gathered. One failing cell drops the
      // number, and nothing is written for it in this sweep.
      for (int q = 0; q < 8 && ok; ++q)
        ok = relaxcounted(u.g.code(u.g.at(i0 + u.s * ucorner[q][0], j0 + u.s * ucorner[q][1],
                                          k0 + u.s * ucorner[q][2])));
      if (ok) ok = unifm::gathercell(u, b, id, n, c);
    }
    if (!ok) continue;
    Vec3 P;
    // Here the cells were complete but their sums could not be divided, so the members' source
    // positions are carried over instead.
    if (!unifmstencil(c, P)) {
      unifm::keepmembers(u, b, L, m);
      continue;
    }
    unifm::writemembers(u, b, n, L, m, P, w, nwarn);
  }
}

}  // namespace hx
