// The boundary faces of one template brick: see trfgsides.h.
#include "transition/facegen/trfgsides.h"

#include <algorithm>
#include <string>

#include "core/keystore.h"
#include "input/message.h"
#include "transition/facegen/trfgwindow.h"

namespace hx {

namespace {

// The face flag a cell face number sets (face mask order), and the element
// corners of each cell face as the cell face rule numbers them.
constexpr int faceslot[6] = {1, 3, 6, 4, 5, 2};
constexpr int cellface[6][4] = {{1, 2, 3, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 4, 8, 5}, {5, 6, 7, 8}};

}  // namespace

void trfgsides(const Trtemplate& t, const Trfgsidebox& b, const Trfgcorner cn[8], const hxint nodes[8],
               const hxint elem[8], const double frac[24], const Trfgservices& svc, hxint flags[6]) {
  for (int g = 0; g < t.nfaces; ++g) {
    const Trfacetype type = t.faces[static_cast<std::size_t>(g)];
    const int ti = static_cast<int>(type);
    const hxint* fbox = b.box[ti];
    if (fbox == nullptr) continue;
    hxint q[4];
    // The set order is handed to the cell face search and the check only; the record itself is
    // written in the order trhandover gives.
    for (int m = 0; m < 4; ++m) q[m] = nodes[trcellsetorder[ti][m] - 1];
    const hxint f = svc.cellset(elem, q);
    // The four nodes must be distinct and make up the face found, or the
    // record would name another face of the brick.
    bool face = f >= 1 && f <= 6;
    // A node repeated in q, as on a collapsed face, or not found exactly once among the four
    // corners of face f ends the check. The range test on f comes first because cellface is
    // indexed by f - 1.
    for (int m = 0; face && m < 4; ++m)
      face = std::count(q, q + 4, q[m]) == 1 &&
             std::count_if(cellface[f - 1], cellface[f - 1] + 4, [&](int c) { return elem[c - 1] == q[m]; }) == 1;
    if (!face) {
      putmsgtext(" internal error - face transition " + std::to_string(b.trnum) +
                 ": a boundary face of a brick that is no face of its cell");
      continue;
    }
    hxint fb[6];
    std::copy(fbox, fbox + 6, fb);
    const bool side = b.fitrows ? (type == Trfacetype::firstrow || type == Trfacetype::lastrow)
                                : (type == Trfacetype::firstcol || type == Trfacetype::lastcol);
    if (t.adjusted && side)
      for (int d = 0; d < 3; ++d) {
        // Only a direction in which the box is flat takes its bounds from the corners; one that
        // already spans a range keeps it.
        if (fb[d] != fb[d + 3]) continue;
        // Direction d starts at frac[8 * d] and corners count from 1, so corner 5 along j is
        // frac[12].
        double lo = frac[8 * d + trfacecornerslocal[ti][0] - 1], hi = lo;
        for (int m = 1; m < 4; ++m) {
          const double v = frac[8 * d + trfacecornerslocal[ti][m] - 1];
          lo = std::min(lo, v);
          hi = std::max(hi, v);
        }
        fb[d] = trfitbound(lo);
        fb[d + 3] = trfitbound(hi);
      }
    const int* hand = trhandover(type, b.code);
    hxint hn[4];
    double pts[4][3];
    for (int m = 0; m < 4; ++m) {
      // Node and point are taken through the same hand entry, so pts[m] stays the position of
      // hn[m].
      const Trfgcorner& c = cn[hand[m] - 1];
      hn[m] = nodes[hand[m] - 1];
      for (int d = 0; d < 3; ++d) pts[m][d] = c.p->val[3 + d][c.at];
    }
    svc.wrface(fb, hn, pts, f);
    // Cell face 3 (corners 2, 3, 7, 6) has slot 6 and so sets flags[5].
    flags[faceslot[f - 1] - 1] = 1;
  }
}

Trptset& trfgset(Trfgsets& s, Trset set) {
  switch (set) {
    case Trset::F: return s.F;
    case Trset::K: return s.K;
    case Trset::A: return s.A;
    case Trset::B: return s.B;
  }
  return s.F;
}

void trfgcornernode(const Trfgcorner& c, const Trwinbox& box, const Trwinbox& cell, hxint trnum,
                    const Trfgservices& svc) {
  Trptset& p = *c.p;
  const std::size_t q = c.at;
  // Bricks share corners through the set element, so the first one to reach a point settles its
  // node and the later ones stop here.
  if (p.node[q] > 0) return;
  const double f[3] = {p.val[0][q], p.val[1][q], p.val[2][q]};
  const bool edge = box.onedge(f) || cell.onedge(f);
  if (edge) p.node[q] = keyposfind(trnum, f);
  if (p.node[q] > 0) return;
  svc.newnode(p.node[q], p.created[q], p.val[3][q], p.val[4][q], p.val[5][q], f);
  // This must follow newnode, which fills in the node number kept here.
  if (edge) keyposkeep(trnum, f, p.node[q]);
}

}  // namespace hx
