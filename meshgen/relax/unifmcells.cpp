// The cell lists and node sets of the uniform relaxation: see unifmcells.h.
#include "meshgen/relax/unifmcells.h"

#include <algorithm>

#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "part/bitfield.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The three faces of a cell at corner N, each by its other three corners
// (edge neighbour, diagonal, edge neighbour).
constexpr int cornerfaces[8][3][3] = {
    {{2, 3, 4}, {4, 8, 5}, {2, 6, 5}}, {{3, 4, 1}, {3, 7, 6}, {1, 5, 6}},
    {{2, 1, 4}, {2, 6, 7}, {4, 8, 7}}, {{3, 7, 8}, {3, 2, 1}, {1, 5, 8}},
    {{1, 2, 6}, {1, 4, 8}, {6, 7, 8}}, {{2, 3, 7}, {2, 1, 5}, {5, 8, 7}},
    {{3, 2, 6}, {3, 4, 8}, {6, 5, 8}}, {{4, 3, 7}, {5, 6, 7}, {4, 1, 5}}};

// The cells that may have eight numbered corners: those in the box of the
// numbered nodes, k0, j0, i0 in steps of s from 1, in the order of the lists.
template <class F>
void scancells(const Unumbers& nums, hxint s, F f) {
  // Starting from an inverted box means that with no numbered node hi stays 0, and the cell loops
  // below run zero times.
  hxint lo[3] = {nums.ni, nums.nj, nums.nk}, hi[3] = {0, 0, 0};
  for (hxint k = 1; k <= nums.nk; k += s)
    for (hxint j = 1; j <= nums.nj; j += s)
      for (hxint i = 1; i <= nums.ni; i += s)
        if (nums.at(i, j, k) != 0) {
          const hxint at[3] = {i, j, k};
          for (int d = 0; d < 3; ++d) {
            lo[d] = std::min(lo[d], at[d]);
            hi[d] = std::max(hi[d], at[d]);
          }
        }
  // lo comes from the stepped scan, so cell origins stay on the lattice 1, 1 + s, and so on. The
  // bound keeps the far corner inside the box: with s = 2 and numbered nodes from 3 to 7, cells
  // start at 3 and 5.
  for (hxint k = lo[2]; k + s <= hi[2]; k += s)
    for (hxint j = lo[1]; j + s <= hi[1]; j += s)
      for (hxint i = lo[0]; i + s <= hi[0]; i += s) {
        hxint u[8];
        bool all = true;
        for (int c = 0; c < 8 && all; ++c) {
          u[c] = nums.at(i + s * ucorner[c][0], j + s * ucorner[c][1], k + s * ucorner[c][2]);
          all = u[c] != 0;
        }
        if (all) f(i, j, k, u);
      }
}

}  // namespace

// First of two passes: sizes the per-node lists and returns their total length, while cellfill
// writes them. off needs nn + 2 words. The count of node n goes one slot up, into off[n + 1], so
// that the running sum leaves off[n] as the 1-based start of its list. Corners numbered above nn
// make a cell valid but get no list.
hxint cellcount(const Unumbers& nums, hxint s, hxint nn, std::span<std::int64_t> off) {
  off[0] = off[1] = 1;
  for (hxint n = 2; n <= nn + 1; ++n) off[n] = 0;
  scancells(nums, s, [&](hxint, hxint, hxint, const hxint u[8]) {
    for (int c = 0; c < 8; ++c)
      if (u[c] >= 1 && u[c] <= nn) ++off[u[c] + 1];
  });
  for (hxint n = 1; n <= nn; ++n) off[n + 1] += off[n];
  return off[nn + 1] - 1;
}

// Uses off as write cursors, so it must run exactly once after cellcount, with the same numbering
// and step. Afterwards off[n] has moved to the end of list n, which then occupies off[n - 1] to
// off[n] - 1. With two cells at node 1 and one at node 2, off goes from 1, 1, 3, 4 to 1, 3, 4, 4.
void cellfill(const Unumbers& nums, hxint s, hxint nn, std::span<std::int64_t> off,
              std::span<std::int64_t> cells) {
  scancells(nums, s, [&](hxint i, hxint j, hxint k, const hxint u[8]) {
    const hxint id = cellid(nums.ni, nums.nj, i, j, k);
    for (int c = 0; c < 8; ++c)
      if (u[c] >= 1 && u[c] <= nn) cells[off[u[c]]++ - 1] = id;
  });
}

// Expects off as cellfill leaves it. A node strictly inside a region gets the interior bit alone;
// one on a region's boundary gets both bits if each cell face meeting at it is shared with another
// listed cell.
void unifmenclosed(const Unumbers& nums, std::span<const Regbox> regions, hxint s,
                   std::span<const std::int64_t> off, std::span<const std::int64_t> cells,
                   std::span<std::int64_t> enclosed, std::span<std::int64_t> interior) {
  std::fill(enclosed.begin(), enclosed.end(), 0);
  std::fill(interior.begin(), interior.end(), 0);
  struct Key {
    hxint a, b, c;
  };
  Key keys[3 * unifmmaxcells];
  bool used[3 * unifmmaxcells];
  for (const Regbox& r : regions)
    for (hxint k = r[2]; k <= r[5]; k += s)
      for (hxint j = r[1]; j <= r[4]; j += s)
        for (hxint i = r[0]; i <= r[3]; i += s) {
          const hxint n = nums.at(i, j, k);
          if (n == 0) continue;
          const bool inside = i != r[0] && i != r[3] && j != r[1] && j != r[4] && k != r[2] && k != r[5];
          if (inside) {
            bfput1(interior.data(), n - 1, 1);
            continue;
          }
          const hxint ncell = off[n] - off[n - 1];
          // The upper limit also protects keys and used, which hold three entries per cell.
          if (ncell <= 3 || ncell > unifmmaxcells) continue;
          hxint nk = 0;
          for (hxint e = off[n - 1]; e < off[n]; ++e) {
            hxint i0 = 0, j0 = 0, k0 = 0;
            cellijk(nums.ni, nums.nj, cells[e - 1], i0, j0, k0);
            hxint u[8];
            int N = -1;
            for (int c = 0; c < 8; ++c) {
              u[c] = nums.at(i0 + s * ucorner[c][0], j0 + s * ucorner[c][1], k0 + s * ucorner[c][2]);
              if (N < 0 && u[c] == n) N = c;
            }
            if (N < 0) N = 0;
            for (const auto& f : cornerfaces[N]) {
              const hxint na = u[f[0] - 1], nb = u[f[1] - 1], nc = u[f[2] - 1];
              // Two cells may list the edge neighbours of a shared face in opposite order, so
              // these are sorted: neighbours 7 and 4 with diagonal 9 give 4, 9, 7 from either
              // side. The diagonal keeps its own place. Comparing numbers instead of positions
              // also matches cells that meet where positions share a number.
              keys[nk++] = {std::min(na, nc), nb, std::max(na, nc)};
            }
          }
          for (hxint m = 0; m < nk; ++m) used[m] = false;
          bool closed = true;
          // Searching later cells is enough, since a match with an earlier one has already marked
          // this key used. One key without a partner leaves the node open and ends the search.
          for (hxint m = 0; m < nk && closed; ++m) {
            if (used[m]) continue;
            closed = false;
            // A key of a later cell (keys 3c .. 3c + 2 belong to cell c).
            for (hxint o = (m / 3 + 1) * 3; o < nk; ++o)
              if (!used[o] && keys[o].a == keys[m].a && keys[o].b == keys[m].b &&
                  keys[o].c == keys[m].c) {
                used[m] = used[o] = true;
                closed = true;
                break;
              }
          }
          if (!closed) continue;
          bfput1(enclosed.data(), n - 1, 1);
          bfput1(interior.data(), n - 1, 1);
        }
}

// Needs the interior set from unifmenclosed, whose nodes are passed over here. Records apply in
// list order, so a later one can clear a bit set earlier, while the returned flag stays true once
// a selected record has set any bit.
bool neumannmark(const Unumbers& nums, std::span<const Regbox> reduced, hxint s,
                 const std::int64_t sel[20], std::span<const std::int64_t> interior,
                 std::span<std::int64_t> neumann) {
  std::fill(neumann.begin(), neumann.end(), 0);
  bool flag = false;
  const hxint maxbits = 64 * Relaxw::livewords;
  hxint m = -1;
  for (const Precitem rec : precrecords(Plist::neu)) {
    ++m;
    // Records past the 1,280 bits of the selection count as not selected.
    if (m >= maxbits || bfget1(sel, m) == 0) continue;
    hxint nr[6];
    for (int w = 0; w < 6; ++w) nr[w] = precword(rec.pos, Regionw::lo + w);
    const bool on = precword(rec.pos, Neuw::on) == 1;
    for (const Regbox& r : reduced) {
      hxint box[6];
      bool empty = false;
      // The overlap is taken in recorded indices, before the conversion to full ones. Touching
      // boxes count: 3 to 7 against 7 to 9 leaves the plane 7.
      for (int d = 0; d < 3; ++d) {
        box[d] = std::max(nr[d], r[d]);
        box[d + 3] = std::min(nr[d + 3], r[d + 3]);
        if (box[d] > box[d + 3]) empty = true;
      }
      if (empty) continue;
      hxint full[6];
      (void)regionfull(box, full);
      for (hxint k = full[2]; k <= full[5]; k += s)
        for (hxint j = full[1]; j <= full[4]; j += s)
          for (hxint i = full[0]; i <= full[3]; i += s) {
            const hxint n = nums.at(i, j, k);
            if (n == 0 || bfget1(interior.data(), n - 1) != 0) continue;
            bfput1(neumann.data(), n - 1, on ? 1 : 0);
            if (on) flag = true;
          }
    }
  }
  return flag;
}

}  // namespace hx
