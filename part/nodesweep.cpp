// The node-code sweep between generation passes: see nodesweep.h.
#include "part/nodesweep.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Zeroes node codes around the nodes and edges marked in bit group n, changing the caller's code
// array in place. Sweep ties the reduced indices of the part to full indices and to positions in
// that array. Phase 1 visits the marked nodes and clears points on the adjoining edges and faces;
// phase 2 visits the marked edges and clears points on the adjoining faces. Each such point lies
// nodestep past the lower reduced index, and a mark in group 4 normally protects it. The pass
// number is read from the shared passstate, which also receives the count of resets.
struct Sweep {
  hxint n;
  hxint N[3];
  hxint nr[3];
  hxint s;
  std::int64_t* codes;

  hxint full(int d, hxint r) const { return part::idxtab.red[d][r - 1]; }
  // A zero table entry marks an index that isn't in use. The range test must come first, as full
  // reads the table without a check.
  bool live(int d, hxint r) const { return r >= 1 && r <= nr[d] && full(d, r) != 0; }
  bool inside(const hxint f[3]) const {
    for (int d = 0; d < 3; ++d)
      if (f[d] < 1 || f[d] > N[d]) return false;
    return true;
  }
  std::int64_t& code(const hxint f[3]) const {
    // The first index runs fastest and all count from 1: with sizes 5, 4, 3 the point (2, 3, 1) is
    // at 1 + 5 * 2 = 11. Callers test inside first.
    return codes[(f[0] - 1) + N[0] * ((f[1] - 1) + N[1] * (f[2] - 1))];
  }
  // Room of the reduced edge along d from L to L + 1.
  bool room(int d, hxint L) const { return full(d, L) + s < full(d, L + 1); }
  bool groupbit(hxint g, int m, const hxint r[3]) const {
    hxint ni = nr[0], nj = nr[1], nk = nr[2];
    // A position that has no field for this kind of mark counts as unmarked, and the map isn't
    // read.
    if (!bfvalid(m, r[0], r[1], r[2], ni, nj, nk)) return false;
    const std::int64_t* map = workcom.block + (wabase(wa::rebuild) - 1) + part::bfmaptab.group[g - 1][m];
    return bfget1(map, bfgrpfield(m, r[0], r[1], r[2], ni, nj, nk)) != 0;
  }
};

bool activenodecode(hxint c) {
  return c == -4 || c == -6 || c == -7 || c == -8 || (c <= -10 && c >= -14);
}

bool activeedgecode(hxint c) { return c == -4 || c == -5 || c == -8 || (c <= -10 && c >= -14); }

}  // namespace

void bfnodesweep(hxint n, hxint NI, hxint NJ, hxint NK, std::int64_t* codes) {
  // Cleared before the range check, so a call with an invalid group reports zero resets and not
  // those of an earlier sweep.
  part::passstate.resets = 0;
  if (n < 1 || n > 4) return;
  Sweep sw{n, {NI, NJ, NK}, {part::idxtab.nred[0], part::idxtab.nred[1], part::idxtab.nred[2]}, part::idxtab.nodestep, codes};

  // Phase 1: nodes marked in group n.
  hxint r[3];
  for (r[2] = 1; r[2] <= sw.nr[2]; ++r[2])
    for (r[1] = 1; r[1] <= sw.nr[1]; ++r[1])
      for (r[0] = 1; r[0] <= sw.nr[0]; ++r[0]) {
        if (!sw.live(0, r[0]) || !sw.live(1, r[1]) || !sw.live(2, r[2])) continue;
        const hxint f[3] = {sw.full(0, r[0]), sw.full(1, r[1]), sw.full(2, r[2])};
        if (!sw.inside(f)) continue;
        const hxint c = sw.code(f);
        bool active = activenodecode(c);
        // Code -5 isn't in activenodecode because it depends on the place: the node takes part
        // only if one of these two lookups finds something.
        if (c == -5) active = inbbside2(r[0], r[1], r[2]) != 0 || intrbb(r[0], r[1], r[2]) != 0;
        if (!active || !sw.groupbit(n, bfnodes, r)) continue;

        // flag[d][0] toward the lower, flag[d][1] toward the upper neighbour.
        bool flag[3][2] = {};
        for (int d = 0; d < 3; ++d)
          for (int side = 0; side < 2; ++side) {
            const hxint nb = r[d] + (side == 0 ? -1 : 1);
            if (!sw.live(d, nb)) continue;
            hxint lo[3] = {r[0], r[1], r[2]};
            lo[d] = side == 0 ? nb : r[d];
            hxint p[3] = {f[0], f[1], f[2]};
            p[d] = sw.full(d, lo[d]) + sw.s;
            const bool hasroom = sw.room(d, lo[d]);
            const hxint cp = hasroom && sw.inside(p) ? sw.code(p) : 0;
            // This leaves the flag false as well, so the face step below won't disregard marks on
            // account of this edge.
            if (hasroom && cp == -5) continue;
            hxint e0[3] = {f[0], f[1], f[2]}, e1[3] = {f[0], f[1], f[2]};
            e0[d] = sw.full(d, lo[d]);
            e1[d] = sw.full(d, lo[d] + 1);
            const bool endfive = (sw.inside(e0) && sw.code(e0) == -5) || (sw.inside(e1) && sw.code(e1) == -5);
            // An edge with a -5 end is flagged only while the pass number is below 1. The flag is
            // stored before the room test, since the face step uses it even when the edge has no
            // point to clear.
            const bool fl = endfive && part::passstate.pass < 1;
            flag[d][side] = fl;
            if (!hasroom) continue;
            // Codes -6 and -7 survive unless the edge is flagged; codes below -99 survive in
            // either case.
            if ((cp == -6 || cp == -7) && !fl) continue;
            if (cp < -99) continue;
            if (sw.groupbit(4, bfedgei + d, lo)) continue;
            sw.code(p) = 0;
            // Counts clearings on flagged edges only, including points that were zero already.
            if (fl) ++part::passstate.resets;
          }

        for (int d = 0; d < 3; ++d) {
          // The two directions other than d, which span the face: d = 0 gives 1 and 2, d = 1 gives
          // 0 and 2, d = 2 gives 0 and 1. The loops below then visit the four faces around the
          // node in that plane.
          const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
          for (int sa = 0; sa < 2; ++sa)
            for (int sb = 0; sb < 2; ++sb) {
              const hxint na = r[a] + (sa == 0 ? -1 : 1), nb = r[b] + (sb == 0 ? -1 : 1);
              if (!sw.live(a, na) || !sw.live(b, nb)) continue;
              hxint lo[3] = {r[0], r[1], r[2]};
              lo[a] = sa == 0 ? na : r[a];
              lo[b] = sb == 0 ? nb : r[b];
              const bool hasroom = sw.room(a, lo[a]) && sw.room(b, lo[b]);
              if (!hasroom) continue;
              hxint p[3] = {f[0], f[1], f[2]};
              p[a] = sw.full(a, lo[a]) + sw.s;
              p[b] = sw.full(b, lo[b]) + sw.s;
              if (!sw.inside(p)) continue;
              const hxint cp = sw.code(p);
              if (cp == -5 || cp < -99) continue;
              // One flagged edge beside the face is enough to override its group 4 mark. All six
              // flags must therefore be set before this loop begins.
              const bool disregard = flag[a][sa] || flag[b][sb];
              if (!disregard && sw.groupbit(4, bffacei + d, lo)) continue;
              sw.code(p) = 0;
            }
        }
      }

  // Phase 2: edges marked in group n, reading the codes as phase 1 left them.
  for (int d = 0; d < 3; ++d) {
    for (r[2] = 1; r[2] <= sw.nr[2]; ++r[2])
      for (r[1] = 1; r[1] <= sw.nr[1]; ++r[1])
        for (r[0] = 1; r[0] <= sw.nr[0]; ++r[0]) {
          if (!sw.live(0, r[0]) || !sw.live(1, r[1]) || !sw.live(2, r[2]) || !sw.live(d, r[d] + 1))
            continue;
          // Without room between the two ends the edge has no point of its own. For full indices 4
          // and 6, a step of 1 leaves room (5 < 6) and a step of 2 does not.
          if (!sw.room(d, r[d])) continue;
          hxint p[3] = {sw.full(0, r[0]), sw.full(1, r[1]), sw.full(2, r[2])};
          p[d] += sw.s;
          if (!sw.inside(p) || !activeedgecode(sw.code(p))) continue;
          if (!sw.groupbit(n, bfedgei + d, r)) continue;
          for (int fdir = 0; fdir < 3; ++fdir) {
            if (fdir == d) continue;
            // The third direction, across the edge within the face: d = 0 and fdir = 2 give 1. The
            // direction indices sum to 3.
            const int e = 3 - d - fdir;
            for (int side = 0; side < 2; ++side) {
              const hxint ne = r[e] + (side == 0 ? -1 : 1);
              if (!sw.live(e, ne)) continue;
              hxint lo[3] = {r[0], r[1], r[2]};
              lo[e] = side == 0 ? ne : r[e];
              if (!sw.room(e, lo[e])) continue;
              hxint q[3] = {p[0], p[1], p[2]};
              q[e] = sw.full(e, lo[e]) + sw.s;
              if (!sw.inside(q)) continue;
              const hxint cq = sw.code(q);
              if (cq == -5 || cq < -99) continue;
              // No flag overrides the group 4 mark in this phase, and the clearing below doesn't
              // add to the resets.
              if (sw.groupbit(4, bffacei + fdir, lo)) continue;
              sw.code(q) = 0;
            }
          }
        }
  }
}

}  // namespace hx
