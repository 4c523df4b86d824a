// The structures over the node numbers of the uniform relaxation: see
// unifmgroups.h.
#include "meshgen/relax/unifmgroups.h"

#include <algorithm>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/relax/relaxrec.h"
#include "part/bitfield.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The nodes of the part at the node step, k, j, i from 1: f(L, i, j, k).
template <class F>
void scannodes(const Unumbers& nums, hxint s, F f) {
  // L counts from 0, one less than pos. nodegroups and grouplists both use this scan, so the
  // members are filed in the order in which they were counted.
  for (hxint k = 1; k <= nums.nk; k += s)
    for (hxint j = 1; j <= nums.nj; j += s)
      for (hxint i = 1; i <= nums.ni; i += s) f(nums.pos(i, j, k) - 1, i, j, k);
}

// The constant direction of a face region; -1 when it is none.
int constdir(const Regbox& r) {
  // An edge or a point has two or three equal index pairs and a volume has none. All of these
  // answer -1, so such regions add no quads.
  int c = -1, n = 0;
  for (int d = 0; d < 3; ++d)
    if (r[d] == r[d + 3]) c = d, ++n;
  return n == 1 ? c : -1;
}

// Every quad of family f that may lie in a region, in the order of the
// lists: the constant index, then k, j, i of the base (the box of the
// family's regions only: a quad outside it lies in none).
template <class F>
void scanquads(const Unumbers& nums, std::span<const Regbox> regions, hxint s, F f) {
  const hxint size[3] = {nums.ni, nums.nj, nums.nk};
  for (int fam = 0; fam < 3; ++fam) {
    // The box starts inverted, so the first region of the family sets both ends.
    hxint lo[3] = {size[0], size[1], size[2]}, hi[3] = {1, 1, 1};
    bool any = false;
    for (const Regbox& r : regions) {
      if (constdir(r) != fam) continue;
      any = true;
      for (int d = 0; d < 3; ++d) {
        lo[d] = std::min(lo[d], r[d]);
        hi[d] = std::max(hi[d], r[d + 3]);
      }
    }
    if (!any) continue;
    const int a = (fam + 1) % 3, b = (fam + 2) % 3;
    // The loops run over the base; its step stays on the lattice from 1.
    auto first = [&](hxint v) { return v - (v - 1) % s; };
    for (hxint c = first(lo[fam]); c <= hi[fam]; c += s) {
      hxint at[3];
      at[fam] = c;
      // The higher axis runs outside so that the bases come in k, j, i order whatever the family.
      // quadcount and quadfill share this order.
      const int outer = std::max(a, b), inner = std::min(a, b);
      // The far corner, base + s, must also stay within the box and the part. The box may span
      // gaps between regions, so the callers still test each quad with quadinregion.
      for (hxint vo = first(lo[outer]); vo + s <= std::min(hi[outer], size[outer]); vo += s)
        for (hxint vi = first(lo[inner]); vi + s <= std::min(hi[inner], size[inner]); vi += s) {
          at[outer] = vo;
          at[inner] = vi;
          f(fam, at[0], at[1], at[2]);
        }
    }
  }
}

// The numbers of the four corners of a quad; false when one has none.
bool quadnumbers(const Unumbers& nums, hxint f, hxint s, hxint i, hxint j, hxint k, hxint u[4]) {
  // A quad with even one unnumbered corner is dropped whole; u is then only partly filled.
  for (hxint c = 1; c <= 4; ++c) {
    hxint di = 0, dj = 0, dk = 0;
    quadcorner(f, s, c, di, dj, dk);
    u[c - 1] = nums.at(i + di, j + dj, k + dk);
    if (u[c - 1] == 0) return false;
  }
  return true;
}

}  // namespace

hxint nodegroups(const std::int64_t* codes, const Unumbers& nums, hxint s, hxint n,
                 std::span<std::int64_t> D, hxint& gplus2) {
  // No group can have more members than there are nodes, so a negative size never equals the
  // marker for a number not met yet.
  const std::int64_t marker = -nums.size() - 1;
  for (hxint u = 1; u <= n; ++u) D[u - 1] = marker;
  hxint M = 0, groups = 0;
  scannodes(nums, s, [&](hxint L, hxint, hxint, hxint) {
    const hxint u = nums.w[L];
    if (u < 1 || u > n || !relaxcounted(codes[L])) return;
    std::int64_t& d = D[u - 1];
    if (d == marker) {
      d = L + 1;
    } else if (d > 0) {
      // The second node turns the stored position into size -2 and both nodes join the member
      // count; each later node adds one. Three nodes on one number leave D = -3 and add 3 to M.
      d = -2;
      M += 2;
      ++groups;
    } else {
      --d;
      ++M;
    }
  });
  for (hxint u = 1; u <= n; ++u)
    if (D[u - 1] == marker) D[u - 1] = 0;
  gplus2 = groups + 2;
  return M;
}

// Runs once, right after nodegroups, since it reads the negative entries of D as sizes and then
// overwrites them with group numbers. The codes and numbers must be unchanged between the two, or
// the members would not fit their ranges.
void grouplists(const std::int64_t* codes, const Unumbers& nums, hxint s, hxint n,
                std::span<std::int64_t> D, std::span<std::int64_t> members,
                std::span<std::int64_t> G) {
  G[0] = G[1] = 1;
  hxint q = 0;
  for (hxint u = 1; u <= n; ++u) {
    if (D[u - 1] >= 0) continue;
    ++q;
    // D holds minus the size, so subtracting it moves the start on: groups of 2 and 3 members give
    // G = 1, 3, 6.
    G[q] = G[q - 1] - D[u - 1];
    D[u - 1] = -q;
  }
  // The fill advances a copy of the starts, because G itself must keep them for the readers.
  std::vector<hxint> next(G.begin(), G.begin() + q + 1);
  scannodes(nums, s, [&](hxint L, hxint, hxint, hxint) {
    const hxint u = nums.w[L];
    if (u < 1 || u > n || !relaxcounted(codes[L]) || D[u - 1] >= 0) return;
    const hxint g = -D[u - 1];
    members[next[g - 1]++ - 1] = L;
  });
}

// The results are offsets from the base, not node indices, and overwrite what was passed in;
// callers add the base themselves. Family 1, corner 3, s = 2 gives (2, 0, 2).
void quadcorner(hxint f, hxint s, hxint c, hxint& i, hxint& j, hxint& k) {
  // Corners 1-4: base, +first, +first+second, +second of the family's axes.
  static constexpr int off[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  hxint d[3] = {0, 0, 0};
  const int a = f == 0 ? 1 : 0, b = f == 2 ? 1 : 2;
  d[a] = s * off[c - 1][0];
  d[b] = s * off[c - 1][1];
  i = d[0];
  j = d[1];
  k = d[2];
}

bool quadinregion(hxint f, hxint i, hxint j, hxint k, hxint s, std::span<const Regbox> regions) {
  const hxint at[3] = {i, j, k};
  for (const Regbox& r : regions) {
    // One region must hold the whole quad: a quad that straddles two neighbouring regions of the
    // same plane is not accepted.
    if (constdir(r) != f || r[f] != at[f]) continue;
    bool in = true;
    for (int d = 0; d < 3 && in; ++d)
      if (d != f) in = at[d] >= r[d] && at[d] + s <= r[d + 3];
    if (in) return true;
  }
  return false;
}

// Counts are kept one slot late, so that after the sums P[u] is the first entry of number u.
// quadfill then advances P[u] to the end of u, which is the start of u + 1. With two quads at
// number 1 and one at number 2, P is 1, 1, 3, 4 here and 1, 3, 4, 4 after the fill.
hxint quadcount(const Unumbers& nums, std::span<const Regbox> regions, hxint s, hxint n,
                std::span<std::int64_t> P) {
  P[0] = P[1] = 1;
  for (hxint u = 2; u <= n + 1; ++u) P[u] = 0;
  scanquads(nums, regions, s, [&](hxint f, hxint i, hxint j, hxint k) {
    hxint u[4];
    if (!quadnumbers(nums, f, s, i, j, k, u) || !quadinregion(f, i, j, k, s, regions)) return;
    // A number that sits at several corners of a quad is counted once for each, just as quadfill
    // enters it.
    for (hxint c : u) ++P[c + 1 > n + 1 ? n + 1 : c + 1];
  });
  for (hxint u = 1; u <= n; ++u) P[u + 1] += P[u];
  return P[n + 1] - 1;
}

// Needs P fresh from quadcount and the same regions and numbers. A second run on the same P would
// start from the advanced entries.
void quadfill(const Unumbers& nums, std::span<const Regbox> regions, hxint s, hxint n,
              std::span<std::int64_t> P, std::span<std::int64_t> quads) {
  scanquads(nums, regions, s, [&](hxint f, hxint i, hxint j, hxint k) {
    hxint u[4];
    if (!quadnumbers(nums, f, s, i, j, k, u) || !quadinregion(f, i, j, k, s, regions)) return;
    const hxint code = 3 * linidx(nums.ni, nums.nj, i, j, k) + f;
    for (hxint c : u)
      if (c >= 1 && c <= n) quads[P[c]++ - 1] = code;
  });
}

void fanclosed(const std::int64_t* codes, const Unumbers& nums, std::span<const Regbox> regions,
               hxint s, std::span<const std::int64_t> P, std::span<const std::int64_t> quads,
               std::span<std::int64_t> bits) {
  std::fill(bits.begin(), bits.end(), 0);
  hxint notes[2 * unifmmaxquads];
  bool struck[2 * unifmmaxquads];
  for (const Regbox& r : regions)
    for (hxint k = r[2]; k <= r[5]; k += s)
      for (hxint j = r[1]; j <= r[4]; j += s)
        for (hxint i = r[0]; i <= r[3]; i += s) {
          // In a face region the constant index equals its own bound, so every node of the region
          // passes; only nodes strictly inside a volume region fail.
          const bool onbound = i == r[0] || i == r[3] || j == r[1] || j == r[4] || k == r[2] || k == r[5];
          const hxint p = nums.pos(i, j, k);
          const hxint u = nums.w[p - 1];
          if (!onbound || codes[p - 1] == -5 || u == 0) continue;
          const hxint h = P[u] - P[u - 1];
          // The upper limit also keeps the notes within their arrays, two to a quad.
          if (h <= 2 || h > unifmmaxquads) continue;
          hxint nn = 0;
          for (hxint e = P[u - 1]; e < P[u]; ++e) {
            // Undoes the packing of quadfill: 23 gives family 2 and base L = 7.
            const hxint code = quads[e - 1];
            const hxint f = code % 3, L = code / 3;
            hxint bi = 0, bj = 0, bk = 0;
            linijk(nums.ni, nums.nj, L, bi, bj, bk);
            hxint num[4];
            for (hxint c = 1; c <= 4; ++c) {
              hxint di = 0, dj = 0, dk = 0;
              quadcorner(f, s, c, di, dj, dk);
              num[c - 1] = nums.at(bi + di, bj + dj, bk + dk);
            }
            int c = 0;
            while (c < 3 && num[c] != u) ++c;
            // Only the two corners joined to u by an edge are noted, not the one opposite.
            // Neighbouring quads of a fan share such an edge and so note the same number.
            notes[nn++] = num[(c + 1) % 4];
            notes[nn++] = num[(c + 3) % 4];
          }
          for (hxint m = 0; m < nn; ++m) struck[m] = false;
          bool closed = true;
          // Each note must pair with one of a later quad. Quads noting (a,b), (b,c), (c,d), (d,a)
          // close; without the last one, a finds no partner and the fan is open.
          for (hxint m = 0; m < nn && closed; ++m) {
            if (struck[m]) continue;
            closed = false;
            // A note of a later quad (notes 2q, 2q + 1 belong to quad q).
            for (hxint o = (m / 2 + 1) * 2; o < nn; ++o)
              if (!struck[o] && notes[o] == notes[m]) {
                struck[m] = struck[o] = true;
                closed = true;
                break;
              }
          }
          // The result depends on the number alone, so meeting it again through another node or
          // region sets the same bit.
          if (closed) bfput1(bits.data(), u - 1, 1);
        }
}

void smoothbits(const Unumbers& nums, hxint n, std::span<const std::int64_t> D,
                std::span<const std::int64_t> bits, std::span<const std::int64_t> G,
                std::span<const std::int64_t> members) {
  // With no work array to mark, there is nothing to do.
  const hxint words = walen(wa::smoothbits);
  if (words < 1) return;
  std::int64_t* map = wordptr(wabase(wa::smoothbits));
  const hxint NIr = idxtab.nred[0], NJr = idxtab.nred[1];
  for (hxint u = 1; u <= n; ++u) {
    // Negative entries must already be group numbers here, so grouplists has to run first. Numbers
    // with a single node are passed over.
    if (D[u - 1] >= 0 || bfget1(bits.data(), u - 1) == 0) continue;
    const hxint q = -D[u - 1];
    for (hxint m = G[q - 1]; m < G[q]; ++m) {
      hxint i = 0, j = 0, k = 0;
      linijk(nums.ni, nums.nj, members[m - 1], i, j, k);
      hxint ir = 0, jr = 0, kr = 0;
      redindex(i, j, k, ir, jr, kr);
      const hxint at[3] = {i, j, k}, red[3] = {ir, jr, kr};
      bool exact = true;
      for (int d = 0; d < 3 && exact; ++d) {
        // A member counts only if its reduced index leads back to exactly its own full index; the
        // sign of the table entry is ignored.
        if (red[d] < 1 || red[d] > idxtab.nred[d]) exact = false;
        else exact = std::abs(idxtab.red[d][red[d] - 1]) == at[d];
      }
      if (!exact) continue;
      // Reduced points are numbered from 0, i fastest: with NIr = 4 and NJr = 3, point (2, 3, 1)
      // is bit (0 * 3 + 2) * 4 + 1 = 9.
      const hxint bit = ((kr - 1) * NJr + jr - 1) * NIr + ir - 1;
      if (bit >= 0 && bit < 64 * words) bfput1(map, bit, 1);
    }
  }
}

}  // namespace hx
