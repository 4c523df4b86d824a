// The region interpolation drivers: see tfinterp.h.
#include "meshgen/interp/tfinterp.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "part/partidx.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/lininterp.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/interp/tfface.h"
#include "meshgen/interp/tfvolume.h"
#include "part/partidx.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {


// The face of flat direction flat of the full region box at full index at
// (reduced region red, the face's own reduced index rf), interpolated.
void face(const Nodegrid& g, const hxint box[6], const hxint red[6], int flat, hxint at, hxint rf,
          const Realarr R[3], const Tfscratch& w) {
  Tfface f;
  f.flat = flat;
  f.at = at;
  f.rf = rf;
  const int P = f.pdir(), Q = f.qdir();
  f.p1 = box[P], f.p2 = box[P + 3], f.q1 = box[Q], f.q2 = box[Q + 3];
  f.rp1 = red[P], f.rp2 = red[P + 3], f.rq1 = red[Q], f.rq2 = red[Q + 3];
  f.s = idxtab.nodestep;
  const hxint nr[3] = {idxtab.nred[0], idxtab.nred[1], idxtab.nred[2]};
  // Each direction owns one parameter array, so a k face (P = 0, Q = 1) works in pi and pj.
  std::int64_t* const arr[3] = {w.pi, w.pj, w.pk};
  const Realout PP(arr[P]), QQ(arr[Q]);
  // The order matters: the inner step crosses the edge parameters just written, and the blend
  // reads both edge and inner ones.
  tfedgeparm(g, f, PP, QQ, R[P], R[Q], nr);
  tfinnerparm(g, f, PP, QQ);
  tfblend(g, f, PP, QQ);
}

// Words of the interior nodes of the box (node step s) set to code.
void recode(const Nodegrid& g, const hxint box[6], hxint code) {
  const hxint s = idxtab.nodestep;
  hxint lo[3], hi[3];
  // A flat direction keeps its single index, while the others lose one step at each end: 1..9 with
  // step 2 gives 3..7, and 1..3 gives 3..1, an empty loop.
  for (int d = 0; d < 3; ++d) {
    lo[d] = box[d] == box[d + 3] ? box[d] : box[d] + s;
    hi[d] = box[d] == box[d + 3] ? box[d] : box[d + 3] - s;
  }
  for (hxint k = lo[2]; k <= hi[2]; k += s)
    for (hxint j = lo[1]; j <= hi[1]; j += s)
      for (hxint i = lo[0]; i <= hi[0]; i += s) g.setcode(g.at(i, j, k), code);
}

// Codes -4, -10 and -13 written here count as placed, and so does a held node's -5.
bool placed(const Nodegrid& g, hxint i, hxint j, hxint k) { return g.code(g.at(i, j, k)) < -3; }

std::string regiontext(const hxint box[6]) {
  std::string t;
  for (int w = 0; w < 6; ++w) t += fmti(box[w], 4) + " ";
  return t;
}

}  // namespace

void tfinterp(const Nodegrid& g, Realarr Ri, Realarr Rj, Realarr Rk, hxint pass, const Tfscratch& w) {
  const Realarr R[3] = {Ri, Rj, Rk};
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    const hxint sub = pb(Relaxw::subtype);
    if (sub != relaxsub::tfface && sub != relaxsub::tfvol) continue;
    // The record's regions, copied before any inner walk reuses the buffer.
    hxint red[6];
    pbregion(red);
    // Tested on the reduced indices, but reported only after the checks below, so a record they
    // reject gives no warning.
    const bool present = bfregionok(red[0], red[1], red[2], red[3], red[4], red[5]);
    // The region words are read again after this call, now as full indices, so red has to be taken
    // before it.
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (regiondimchk(box, pass) != 0) continue;
    if (regionhasval(g, box, -5, 1) != 0) continue;
    if (!present) {
      putmsgtext(" warning - cannot tf deleted region " + regiontext(box));
      continue;
    }
    if (pass == 2) {
      // The first direction with equal ends is the flat one; k is assumed when neither i nor j
      // qualifies.
      const int flat = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
      face(g, box, red, flat, box[flat], red[flat], R, w);
      projsfnodes(g, box, -13, 1);
      // The blend already wrote -10; writing it again after the projection fixes the final code
      // whatever projsfnodes left.
      recode(g, box, -10);
    } else {
      tfvolume(g, box, w);
      // tfvolume sets coordinates only, so the codes have to be written here.
      recode(g, box, -13);
    }
    if (s == 2) midmarkclear(g, box);
  }
}

void blockinterp(const Nodegrid& g, Realarr Ri, Realarr Rj, Realarr Rk, hxint pass,
                 const Tfscratch& w) {
  const Realarr R[3] = {Ri, Rj, Rk};
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    hxint red[6];
    pbregion(red);
    if (!curregfull()) continue;
    hxint b[6];
    pbregion(b);
    // True when at least one node lies strictly between the ends: with step 2, 1..5 qualifies and
    // 1..3 does not.
    const bool wi = b[0] + s < b[3], wj = b[1] + s < b[4], wk = b[2] + s < b[5];
    if (pass == 2) {
      // Each face unless its four inner corner nodes are placed already.
      for (int flat : {2, 1, 0}) {
        const int P = flat == 0 ? 1 : 0, Q = flat == 2 ? 1 : 2;
        const bool wide[3] = {wi, wj, wk};
        if (!wide[P] || !wide[Q]) continue;
        for (int side = 0; side < 2; ++side) {
          const hxint at = b[flat + 3 * side];
          bool all = true;
          // One unplaced corner is enough to refill the whole interior, including nodes placed
          // before. With a single inner node, the corners coincide.
          for (const hxint p : {b[P] + s, b[P + 3] - s})
            for (const hxint q : {b[Q] + s, b[Q + 3] - s}) {
              hxint x[3];
              x[flat] = at, x[P] = p, x[Q] = q;
              all = all && placed(g, x[0], x[1], x[2]);
            }
          if (all) continue;
          // Only the copy is collapsed onto this side, since b still serves the remaining faces.
          hxint fb[6] = {b[0], b[1], b[2], b[3], b[4], b[5]};
          fb[flat] = fb[flat + 3] = at;
          face(g, fb, red, flat, at, red[flat + 3 * side], R, w);
          // Replaces the blend's -10. As -4 counts as placed, a later block sharing this face
          // skips it.
          recode(g, fb, -4);
        }
      }
    } else if (wi && wj && wk) {
      bool all = true;
      for (const hxint i : {b[0] + s, b[3] - s})
        for (const hxint j : {b[1] + s, b[4] - s})
          for (const hxint k : {b[2] + s, b[5] - s}) all = all && placed(g, i, j, k);
      // Same rule as for faces, judged by the eight inner corners.
      if (all) continue;
      tfvolume(g, b, w);
      recode(g, b, -4);
    }
  }
}

}  // namespace hx
