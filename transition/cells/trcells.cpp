// The element creation of the transition generators: see trcells.h.
#include "transition/cells/trcells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "core/scratchrec.h"
#include "geometry/facets/orienttri.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "transition/cells/trrecords.h"

namespace hx {

namespace {

// The one corner table all cells share: trcellset and trcorntabset overwrite it and trwrface reads
// a brick's corners from it, so a cell's faces have to be written before the next cell is set.
Trcorntab corntab;

// The corners of each cell face, in the face's own order.
constexpr int facecorners[6][4] = {{1, 2, 3, 4}, {1, 5, 6, 2}, {2, 3, 7, 6},
                                   {4, 8, 7, 3}, {1, 4, 8, 5}, {5, 6, 7, 8}};

// The face of the diagonal from corner a (1 or 7) to the node opposite it.
void diagonal(const hxint c[8], const hxint q[4], int pos, bool fromone, hxint& face) {
  // q runs round the quadrilateral, so the opposite node stands two places on: pos 3 gives q[1].
  const hxint opp = q[(pos + 2) % 4];
  if (fromone) {
    // Corner 1 lies on three faces, and the opposite corner differs on each (3, 6 and 8), so one
    // diagonal is enough to name the face.
    if (opp == c[2]) face = 1;
    else if (opp == c[5]) face = 2;
    else if (opp == c[7]) face = 5;
  } else {
    // Likewise corner 7 faces corner 2, 4 or 5 across the three faces that corner 1 is not on.
    if (opp == c[1]) face = 3;
    else if (opp == c[3]) face = 4;
    else if (opp == c[4]) face = 6;
  }
}

}  // namespace

const Trcorntab& trcorntab() { return corntab; }
void trcorntabset(const hxint* words, int n) {
  // Words past n keep what an earlier call left, so after trcellset words 9 to 27 may belong to
  // another cell.
  for (int w = 0; w < n && w < 27; ++w) corntab.w[w] = words[w];
}

void trfaceorient(const hxint c[8], const hxint q[4], hxint& face) {
  // Both diagonals are tried, so that no earlier answer stands for a
  // quadrilateral that is no face of the cell.
  face = 0;
  for (int p = 0; p < 4 && face == 0; ++p)
    if (q[p] == c[0]) diagonal(c, q, p, true, face);
  for (int p = 0; p < 4 && face == 0; ++p)
    if (q[p] == c[6]) diagonal(c, q, p, false, face);
}

void trcellset(const hxint c[8], const hxint q[4], hxint& face) {
  trcorntabset(c, 8);
  trfaceorient(c, q, face);
}

int trposclass(double x, hxint b1, hxint b2) {
  // b1 is tested first, so equal bounds give class 1. With bounds 3 and 7, 3.005 is class 1, 5 is
  // class 2 and 6.995 is class 3.
  if (std::fabs(static_cast<double>(b1) - x) <= 0.01) return 1;
  if (std::fabs(static_cast<double>(b2) - x) <= 0.01) return 3;
  return 2;
}

void trproject(const double f[3], double p[3]) {
  const Trstate& s = trstate();
  const int c = s.constdir;
  // The point counts as on the joined face only if it is in the face's plane and within the side's
  // region in both other directions; the driver state must already describe that side.
  bool onface = std::fabs(f[c] - static_cast<double>(s.faceidx)) <= 0.01;
  for (int d = 0; d < 3 && onface; ++d)
    if (d != c)
      onface = f[d] >= static_cast<double>(s.trreg[d]) - 0.01 && f[d] <= static_cast<double>(s.trreg[d + 3]) + 0.01;
  if (!onface) projtrnode(f[0], f[1], f[2], p);
}

void trnewnode(const Trcontext& ctx, const hxint box[6], hxint& count89, hxint& word, hxint& created,
               double& x, double& y, double& z, const double f[3], const hxint code[27],
               const hxint bounds[6]) {
  // A node that is already there leaves x, y, z, created and the counter untouched, so the caller
  // must have set created beforehand.
  if (word > 0) return;
  Trnode r;
  for (int w = 0; w < 6; ++w) r.words[w] = box[w];
  int cls[3];
  for (int d = 0; d < 3; ++d) {
    cls[d] = trposclass(f[d], bounds[d], bounds[d + 3]);
    // The class comes from bounds but the value from box: a box range of 3 to 7 becomes 3, 3 for
    // class 1 and 7, 7 for class 3, and stays 3, 7 for class 2.
    if (cls[d] == 1) r.words[d + 3] = r.words[d];
    if (cls[d] == 3) r.words[d] = r.words[d + 3];
  }
  double p[3] = {x, y, z};
  trproject(f, p);
  x = p[0], y = p[1], z = p[2];
  created = 1;
  // Classes 1, 3, 2 pick code[0 + 6 + 9] = code[15]. Numbering follows the projection, so that
  // node and record carry the same final point.
  word = ctx.svc.newnode(x, y, z, code[(cls[0] - 1) + 3 * (cls[1] - 1) + 9 * (cls[2] - 1)]);
  r.node = word;
  r.x = x, r.y = y, r.z = z;
  r.fi = f[0], r.fj = f[1], r.fk = f[2];
  trwriterec(trnodeunit, &r, sizeof r, count89);
}

hxint trwrbrick(const hxint c[8], hxint mat, const hxint box[6], hxint& count87, const double centre[3],
                const double frac[24], const double centroid[3], const hxint flags[6]) {
  hxint faces = 0;
  for (int f = 0; f < 6; ++f) faces += flags[f] != 0 ? 1 : 0;
  const hxint number = meshadd(&Meshcounts::nbrick8);
  meshadd(&Meshcounts::nbrick8b);
  meshadd(&Meshcounts::nlinface, faces);
  const bool reflected = xfstack.handed < 0.0;
  hxint rec[10];
  // A reflection turns the brick inside out; storing corners 5-8 before 1-4 turns it back. Only
  // the first two face flags change places with the layers, as each side face keeps its own four
  // corners.
  for (int n = 0; n < 8; ++n) rec[n] = reflected ? c[(n + 4) % 8] : c[n];
  const hxint f1 = flags[reflected ? 1 : 0] != 0, f2 = flags[reflected ? 0 : 1] != 0;
  rec[8] = mat;
  // Flags 1, 0, 0, 1, 0, 0 give 32 + 4 = 36, or 16 + 4 = 20 when reflected.
  rec[9] = 32 * f1 + 16 * f2 + 8 * (flags[2] != 0) + 4 * (flags[3] != 0) + 2 * (flags[4] != 0) +
           (flags[5] != 0);
  scrbr8put(rec);
  Trelem e;
  for (int w = 0; w < 6; ++w) e.box[w] = box[w];
  e.elem = number;
  e.mat = mat;
  for (int d = 0; d < 3; ++d) {
    e.centrefrac[d] = centre[d];
    e.centre[d] = centroid[d];
  }
  // These stay in the caller's corner order even when the brick was stored with its layers
  // exchanged.
  std::memcpy(e.nodefrac, frac, sizeof e.nodefrac);
  trwriterec(trelemunit, &e, sizeof e, count87);
  return number;
}

hxint trwrshell(const Trcontext& ctx, const hxint blk[3], hxint refsign, hxint remapdir, hxint found, hxint item,
                hxint mode, const double point[3], hxint ownsign, const hxint nodes[4], const double x[4],
                const double y[4], const double z[4], hxint& mat) {
  mat = ctx.mat;
  if (ctx.remapon == 1 && ctx.svc.remap != nullptr) {
    // The remapping takes eight points; a shell fills the first four and leaves the others zero.
    double xr[8] = {}, yr[8] = {}, zr[8] = {};
    std::copy(x, x + 4, xr);
    std::copy(y, y + 4, yr);
    std::copy(z, z + 4, zr);
    ctx.svc.remap(xr, yr, zr, blk[0], blk[1], blk[2], mat, remapdir);
  }
  hxint sign = ownsign;
  if (found == 1) {
    // With refsign and ownsign both 1, mode 2 gives -1 and so a reversed shell. In the other modes
    // ownsign plays no part: the corner test alone decides.
    if (mode == 2) sign = -ownsign;
    else sign = orientturns(x, y, z, point, static_cast<double>(mode), xfstack.handed) ? -refsign : refsign;
  }
  const bool reversed = sign != refsign;
  meshadd(&Meshcounts::nface4rec);
  const hxint number = meshadd(&Meshcounts::nshell4);
  hxint rec[17] = {};
  // Reversal keeps the first node and exchanges the second and fourth: 11, 12, 13, 14 becomes 11,
  // 14, 13, 12.
  static constexpr int order[2][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}};
  for (int n = 0; n < 4; ++n) rec[Fc4w::nodes + n] = nodes[order[reversed ? 1 : 0][n]];
  rec[Fc4w::mat] = mat;
  rec[Fc4w::kind] = ctx.intset;
  // The record holds integer words, so reals go in by their bits; a plain conversion would cut off
  // the fraction.
  for (int n = 0; n < 4; ++n) rec[Fc4w::thick + n] = std::bit_cast<hxint>(ctx.thick);
  rec[Fc4w::offset] = std::bit_cast<hxint>(ctx.offset);
  rec[Fc4w::srfpair] = item;
  scrfc4put(rec);
  return number;
}

bool trwrface(const hxint box[6], const hxint nodes[4], const double p[4][3], hxint elem, hxint face,
              hxint& count88) {
  // The hand-over orders the record's first two nodes may be found in: the
  // four turns of the given cycle, then the four of its reverse.
  static constexpr int orders[8][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2},
                                       {0, 3, 2, 1}, {3, 2, 1, 0}, {2, 1, 0, 3}, {1, 0, 3, 2}};
  hxint rec[trfacewords1];
  for (int w = 0; w < 6; ++w) rec[w] = box[w];
  const int* from = orders[0];
  hxint written = face;
  if (elem > 0) {
    // f picks the row of facecorners, while written goes on file: face 0 reads row 6 but is
    // recorded as 0.
    int f = face >= 1 && face <= 5 ? static_cast<int>(face) : 6;
    // Under a reflecting transformation the brick file holds corners 5-8
    // before 1-4 (trwrbrick): the record names the face, and lists its
    // nodes, as the brick is stored, where the cell's faces 1 and 6
    // change places.
    const bool reflected = xfstack.handed < 0.0;
    if (reflected && (f == 1 || f == 6)) f = 7 - f;
    if (reflected && (face == 1 || face == 6)) written = 7 - face;
    for (int k = 0; k < 4; ++k) {
      const int c = facecorners[f - 1][k] - 1;
      // Reflected, face 1 reads row 6 (5, 6, 7, 8), and the shift by four brings back the cell's
      // corners 1, 2, 3, 4: the same nodes under the stored brick's face number.
      rec[6 + k] = corntab.w[reflected ? (c + 4) % 8 : c];
    }
    const int* found = nullptr;
    for (const auto& o : orders)
      if (nodes[o[0]] == rec[6] && nodes[o[1]] == rec[7]) {
        // Two neighbouring nodes fix both start and sense. If the face is 11, 12, 13, 14 and 13,
        // 12, 11, 14 is handed over, the order 2, 1, 0, 3 matches.
        found = o;
        break;
      }
    // The handed-over nodes must be the face's, each once, so that every
    // point stands with its node.
    bool whole = found != nullptr;
    for (int k = 0; whole && k < 4; ++k)
      whole = nodes[found[k]] == rec[6 + k] && std::count(rec + 6, rec + 10, rec[6 + k]) == 1;
    if (!whole) {
      putmsgtext(" internal error - a transition face handed over that is no face " + std::to_string(f) +
                 " of its brick " + std::to_string(elem));
      // Nothing has been written or counted yet, so count88 still agrees with the file.
      return false;
    }
    from = found;
  } else {
    for (int k = 0; k < 4; ++k) rec[6 + k] = nodes[k];
  }
  // The points fill words 10 to 21 in the order of the nodes in words 6 to 9; without a brick,
  // from is still the identity order.
  for (int k = 0; k < 4; ++k)
    for (int d = 0; d < 3; ++d) std::memcpy(&rec[10 + 3 * k + d], &p[from[k]][d], sizeof(double));
  rec[22] = elem;
  rec[23] = written;
  trwriterec(trfaceunit, rec, sizeof rec, count88);
  return true;
}

}  // namespace hx
