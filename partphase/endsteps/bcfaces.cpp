// The boundary-condition faces of a part: see bcfaces.h.
//
// A record's region is clipped to the box: a region constant in a
// direction must lie in the box there (and not on a face of the block that
// a transition takes), a region running along it is cut to the box, less
// the layer a transition takes at either face. Faces are walked i
// outermost, then j, then k; the corners come in the order of face4words
// (face8words for quadratic parts) and are turned by the record's "orpt"
// mode. A line region of a shell block becomes segments (two-node records
// written with repeated nodes), each with the shell beside it and its edge
// number.
#include "partphase/endsteps/bcfaces.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/orienttri.h"
#include "input/coordsys.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/commands/feathooks.h"
#include "partphase/endsteps/faceselect.h"

namespace hx {

namespace {

// Condition codes of list 16 that the step treats on its own.
constexpr hxint codepr = -1, codesi = -2;

// A value a command did not give.
const hxint novalue = std::bit_cast<hxint>(-3.16e18);

hxint raw(hxint w) { return pb(Iword{w}); }

}  // namespace

void bcfamilycount(hxint code, hxint s) {
  bcfamilycount(code, s, code == -6 ? static_cast<double>(pb(Bcw::operand)) : 0.0);
}

void bcfamilycount(hxint code, hxint s, double obstruct) {
  switch (code) {
    case codepr: meshadd(s == 1 ? &Meshcounts::nprface4 : &Meshcounts::nprface8); break;
    case -3:
    case -7: meshadd(&Meshcounts::nfluxface); break;
    case -4: meshadd(&Meshcounts::nconvface); break;
    case -5: meshadd(&Meshcounts::nradface); break;
    case -6:
      meshadd(&Meshcounts::nreface);
      if (obstruct == 0.0) meshadd(&Meshcounts::nreobst);
      break;
    case -12: meshadd(&Meshcounts::nnrface); break;
    case -15: meshadd(&Meshcounts::nsyfface); break;
    case -16: meshadd(&Meshcounts::nissface); break;
    case -17: meshadd(&Meshcounts::ncvtface); break;
    default: break;
  }
}

void bcslavenode(hxint node, bool full) {
  hxint rec[10] = {node, pb(Bcw::siface), 0, 0, 0, 0, 43, 0, 0, 0};
  if (full) {
    rec[2] = raw(Bcw::sifailure.n);
    rec[3] = raw(Bcw::sifailure.n + 1);
    rec[4] = raw(Bcw::siexponent.n + 1);
    rec[5] = raw(Bcw::siexponent.n);
  }
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
  meshadd(&Meshcounts::nsibeamnodes);
}

bool bcrecordregion(hxint r[6]) {
  if (!curregfull()) return false;
  pbregion(r);
  for (int d = 0; d < 3; ++d)
    if (r[d] > r[d + 3]) std::swap(r[d], r[d + 3]);
  return true;
}

void bcsiface() {
  const hxint n = pb(Bcw::siface) + xfsioffset();
  pbset(Bcw::siface, n);
  if (n > feathooks.sidhighest()) feathooks.sidraise(n);
}

void bctocartesian(double* x, double* y, double* z, hxint n) {
  if (genstate.coordkind == 2) pol2cartn(Realout(x), Realout(y), n);
  if (genstate.coordkind == 3) sph2cart(Realout(x), Realout(y), Realout(z), n);
}

namespace {

// The outlets and inlets of a part built as task blocks are named in its
// pieces, which the multi-block decks write: their face records say so.
hxint piecemark(hxint code) {
  return genstate.structured != 0 && (code == bckind::outflow || code == bckind::inflow) ? 1 : 0;
}

struct Step {
  const Nodegrid& g;
  const hxint* box;
  const hxint* block;
  const hxint* tr;
  hxint orient;
  hxint s;
  Elemmap map;
  const std::int64_t* pramp;  // the nodal pressures, or null
  const std::int64_t* xyz[3];
  hxint shellfound = 0, shellsign = 0;
  double shellpoint[3] = {};
  bool l60 = false;  // the records are the boundary face groups of list 60

  hxint node(hxint i, hxint j, hxint k) const { return g.code(g.at(i, j, k)); }
  double pressure(hxint i, hxint j, hxint k) const {
    return pramp != nullptr ? std::bit_cast<double>(pramp[g.at(i, j, k) - 1]) : 0.0;
  }

  void record();
  void segments(const hxint r[6], int along, hxint code);
  void faces(const hxint r[6], const hxint f[3], hxint code, bool pflag);
  bool lefthanded(hxint i, hxint j, hxint k, int d) const;
};

// Whether the cell of the face at (i, j, k) normal to direction d (the one
// above it in the block, or below it at the block's high face) is
// left-handed where the part lies: its i, j and k run as a mirror image's
// of x, y and z, by its Jacobian at its centre and the transformation's
// hand.
bool Step::lefthanded(hxint i, hxint j, hxint k, int d) const {
  hxint at[3] = {i, j, k};
  if (at[d] >= block[d + 3]) at[d] -= s;
  double x[8], y[8], z[8];
  for (int n = 0; n < 8; ++n) {
    const hxint c[3] = {at[0] + s * (n & 1 ? 1 : 0), at[1] + s * (n & 2 ? 1 : 0), at[2] + s * (n & 4 ? 1 : 0)};
    if (c[0] > g.ni || c[1] > g.nj || c[2] > g.nk) return false;
    const hxint p = g.at(c[0], c[1], c[2]);
    // The corners in a brick's order: 1-4 around the low face, 5-8 above.
    static constexpr int order[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    const int o = order[n];
    x[o] = g.get(0, p), y[o] = g.get(1, p), z[o] = g.get(2, p);
  }
  bctocartesian(x, y, z, 8);
  const double jac = hexcentrejac(x, y, z);
  return jac != 0.0 && (jac < 0.0) != (xfstack.handed < 0.0);
}

// The element-map word beside a segment of a line along direction `along`
// starting at index t, and its edge number; false when the box is flat in
// neither of the two other directions.
bool segmentowner(const Step& st, const hxint r[6], int along, hxint t, hxint& word, hxint& edge) {
  const hxint* b = st.box;
  const hxint s = st.s;
  auto at = [&](int sect, hxint i, hxint j, hxint k) { word = st.map.at(sect, i, j, k); };
  const bool flat[3] = {b[0] == b[3], b[1] == b[4], b[2] == b[5]};
  const hxint i1 = r[0], j1 = r[1], k1 = r[2];
  if (along == 1) {
    if (flat[0]) {
      edge = k1 == b[2] ? 1 : 3;
      at(0, b[0], t, k1 == b[2] ? k1 : k1 - s);
      return true;
    }
    if (flat[2]) {
      edge = i1 == b[0] ? 4 : 2;
      at(2, i1 == b[0] ? i1 : i1 - s, t, b[2]);
      return true;
    }
  } else if (along == 2) {
    if (flat[0]) {
      edge = j1 == b[1] ? 4 : 2;
      at(0, b[0], j1 == b[1] ? j1 : j1 - s, t);
      return true;
    }
    if (flat[1]) {
      edge = i1 == b[0] ? 4 : 2;
      at(1, i1 == b[0] ? i1 : i1 - s, b[1], t);
      return true;
    }
  } else {
    if (flat[1]) {
      edge = k1 == b[2] ? 1 : 3;
      at(1, t, b[1], k1 == b[2] ? k1 : k1 - s);
      return true;
    }
    if (flat[2]) {
      edge = j1 == b[1] ? 1 : 3;
      at(2, t, j1 == b[1] ? j1 : j1 - s, b[2]);
      return true;
    }
  }
  return false;
}

void Step::segments(const hxint r[6], int along, hxint code) {
  const hxint n = (r[along + 3] - r[along]) / s;
  for (hxint m = 0; m < n; ++m) {
    hxint a[3] = {r[0], r[1], r[2]};
    a[along] += m * s;
    hxint b[3] = {a[0], a[1], a[2]};
    b[along] += s;
    const hxint c1 = node(a[0], a[1], a[2]), c2 = node(b[0], b[1], b[2]);
    if (!isnode(c1) || !isnode(c2)) continue;
    hxint word = 0, edge = 0;
    if (!segmentowner(*this, r, along, a[along], word, edge)) continue;
    const hxint rec[17] = {c1,
                           c2,
                           c2,
                           c1,
                           code,
                           raw(Bcw::curve.n),
                           raw(Bcw::value.n),
                           raw(Bcw::operand.n),
                           raw(Bcw::operand.n + 1),
                           raw(Bcw::operand.n + 2),
                           raw(Bcw::facemode.n),
                           raw(Bcw::friction.n),
                           raw(Bcw::friction.n + 1),
                           0,  // an edge's segment names no piece: the multi-block decks have no place for it
                           0,
                           word,
                           edge};
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
  }
  if (code == codesi && pb(Bcw::simaster) == 0) {
    hxint e[3] = {r[0], r[1], r[2]};
    e[along] = r[along + 3];
    const hxint end = node(e[0], e[1], e[2]);
    if (isnode(end)) bcslavenode(end, along == 2);
  }
}

void Step::faces(const hxint r[6], const hxint f[3], hxint code, bool pflag) {
  const hxint imax = g.ni, jmax = g.nj, kmax = g.nk;
  const hxint di = s * f[0], dj = s * f[1], dk = s * f[2];
  const double mode = pb(Bcw::orptmode);
  double point[3] = {pb(Bcw::orptpoint), pb(Bcw::orptpoint + 1), pb(Bcw::orptpoint + 2)};
  bctocartesian(&point[0], &point[1], &point[2], 1);
  double shellref[3] = {shellpoint[0], shellpoint[1], shellpoint[2]};
  bctocartesian(&shellref[0], &shellref[1], &shellref[2], 1);
  const Realarr coords[3] = {xyz[0], xyz[1], xyz[2]};
  const hxint form = uses27nodes() ? 3 : 0;
  bool told = partphase::genstate.turnedfaces != 0;
  for (hxint i = r[0]; i <= std::max(r[0], r[3] - s); i += s)
    for (hxint j = r[1]; j <= std::max(r[1], r[4] - s); j += s)
      for (hxint k = r[2]; k <= std::max(r[2], r[5] - s); k += s) {
        // Corners c1-c4, then m12, m23, m34, m41 and the centre word.
        hxint c[9] = {};
        if (s == 1) face4words(i, j, k, f[0], f[1], f[2], g.words, imax, jmax, c);
        else face8words(i, j, k, f[0], f[1], f[2], g.words, imax, jmax, form, c);
        const int nc = s == 1 ? 4 : 8;
        bool present = true;
        for (int q = 0; q < nc; ++q) present = present && isnode(c[q]);
        if (!present) continue;
        const Faceelems fe = faceelemsflip(map, coords, block, i, j, k, di, dj, dk, orient, s, xfstack.handed, kmax);
        if (fe.e1 == 0) continue;
        // A condition on a brick face of a left-handed part acts by the
        // normal of its corners all the same, which points the other way
        // there: the build says so once (a cell of each region tells).
        if (fe.e1 > 0 && !told) {
          told = true;
          if (lefthanded(i, j, k, f[0] == 0 ? 0 : f[1] == 0 ? 1 : 2)) partphase::genstate.turnedfaces = 1;
        }
        // A face group whose material lies on its low side turns its face.
        if (l60 && s == 1 && raw(Matsegw::side.n) > 0) std::swap(c[1], c[3]);
        if (!l60) bcfamilycount(code, s);
        // The pressures at c1-c4 and m12-m41.
        double p[8] = {};
        if (pflag) {
          hxint at[9] = {};
          if (s == 1) {
            face4words(i, j, k, f[0], f[1], f[2], pramp, imax, jmax, at);
          } else {
            face8words(i, j, k, f[0], f[1], f[2], pramp, imax, jmax, 0, at);
          }
          for (int q = 0; q < nc; ++q) p[q] = std::bit_cast<double>(at[q]);
          double face = 0.0;
          if (s == 1) {
            face = (p[0] + p[1] + p[2] + p[3]) / 4.0;
          } else {
            face = 0.5 * (p[4] + p[5] + p[6] + p[7]) - 0.25 * (p[0] + p[1] + p[2] + p[3]);
          }
          pbset(Bcw::value, face);
        }
        hxint side = fe.e1 > 0 ? fe.f1 : 1;
        if (mode == 2.0) {
          std::swap(c[1], c[3]);
          std::swap(p[1], p[3]);
          std::swap(c[4], c[7]);
          std::swap(c[5], c[6]);
          std::swap(p[4], p[7]);
          std::swap(p[5], p[6]);
          if (fe.e1 < 0) side = 2;
        } else if (mode != 0.0) {
          hxint w[3][4];
          for (int d = 0; d < 3; ++d) face4words(i, j, k, di, dj, dk, xyz[d], imax, jmax, w[d]);
          double x[4], y[4], z[4];
          for (int q = 0; q < 4; ++q) {
            x[q] = std::bit_cast<double>(w[0][q]);
            y[q] = std::bit_cast<double>(w[1][q]);
            z[q] = std::bit_cast<double>(w[2][q]);
          }
          bctocartesian(x, y, z, 4);
          const hxint m = static_cast<hxint>(mode);
          hxint turned = 0;
          if (fe.e1 < 0 && (shellsign == 1 || shellsign == -1)) {
            hxint copy[4] = {c[0], c[1], c[2], c[3]};
            hxint shellturned = 0;
            orienttri(x, y, z, copy, shellref, shellsign, xfstack.handed, shellturned);
            orienttri(x, y, z, c, point, m, xfstack.handed, turned);
            side = turned == shellturned ? 1 : 2;
          } else {
            orienttri(x, y, z, c, point, m, xfstack.handed, turned);
            if (fe.e1 < 0) side = turned != 0 ? 2 : 1;
          }
          if (turned != 0) {
            // The corners went (b, a, d, c): the mid-nodes of the second and
            // fourth edges change places, and the pressures with them.
            std::swap(p[0], p[1]);
            std::swap(p[2], p[3]);
            if (s == 2) {
              std::swap(c[5], c[7]);
              std::swap(p[5], p[7]);
            }
          }
        }
        if (l60 && s == 1 && xfstack.handed < 0.0) {
          // A mirrored part: the corners reordered by the side.
          if (side == 2 || side == 3) {
            std::swap(c[0], c[3]);
            std::swap(c[1], c[2]);
          } else if (side == 4 || side == 5) {
            std::swap(c[0], c[1]);
            std::swap(c[2], c[3]);
          } else {
            std::swap(c[1], c[3]);
          }
        }
        const bool pressure = code == codepr;
        if (s == 1) {
          hxint rec[17] = {c[0], c[1], c[2], c[3], code, raw(Bcw::curve.n), raw(Bcw::value.n)};
          for (int q = 0; q < 4; ++q) {
            rec[7 + q] = !pressure ? raw(Bcw::operand.n + q)
                                   : (pflag ? std::bit_cast<hxint>(p[q]) : novalue);
          }
          rec[11] = raw(Bcw::friction.n);
          rec[12] = raw(Bcw::friction.n + 1);
          rec[Fc4w::piece] = piecemark(code);
          rec[15] = fe.e1;
          rec[16] = side;
          scrfc4put(rec);
          meshadd(&Meshcounts::nface4rec);
        } else {
          hxint rec[26] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], code,
                           raw(Bcw::curve.n), raw(Bcw::value.n)};
          const hxint others[8] = {raw(Bcw::operand.n),     raw(Bcw::operand.n + 1),
                                   raw(Bcw::operand.n + 2), raw(Bcw::facemode.n),
                                   raw(Bcw::friction.n),    raw(Bcw::friction.n + 1),
                                   0,                       0};
          for (int q = 0; q < 8; ++q)
            rec[12 + q] = !pressure ? others[q] : (pflag ? std::bit_cast<hxint>(p[q]) : novalue);
          rec[24] = fe.e1;
          rec[25] = side;
          scrfc8put(rec);
          meshadd(&Meshcounts::nface8rec);
        }
      }
}

void Step::record() {
  hxint r[6];
  if (!bcrecordregion(r)) return;
  const hxint code = pb(Bcw::kind);
  // The region within the block, which the slave nodes of a sliding
  // interface cover whole (the transition layers too).
  hxint inblock[6];
  if (!clipregion(r, inblock, box, tr, s, l60 || code == codesi)) return;
  if (l60) {
    // One constant direction: a direction the clipping closed counts as one.
    const bool c3[3] = {r[0] == r[3], r[1] == r[4], r[2] == r[5]};
    if (c3[0] + c3[1] + c3[2] != 1) return;
    const hxint f[3] = {c3[0] ? 0 : 1, c3[1] ? 0 : 1, c3[2] ? 0 : 1};
    faces(r, f, code, false);
    return;
  }
  if (code == codesi) bcsiface();
  const bool pflag = code == codepr && parmget(parm::partexprs) == 1 && pb(Bcw::value) == 0.0;
  const bool ci = r[0] == r[3], cj = r[1] == r[4], ck = r[2] == r[5];
  if (ci && cj) {
    segments(r, 2, code);
  } else if (ci && ck) {
    segments(r, 1, code);
  } else if (cj && ck) {
    segments(r, 0, code);
  } else {
    const hxint f[3] = {ci ? 0 : 1, cj ? 0 : 1, (ci || cj) ? 1 : (ck ? 0 : 1)};
    faces(r, f, code, pflag);
  }
  if (code != codesi || pb(Bcw::simaster) != 0) return;
  for (hxint i = inblock[0]; i <= inblock[3]; ++i)
    for (hxint j = inblock[1]; j <= inblock[4]; ++j)
      for (hxint k = inblock[2]; k <= inblock[5]; ++k) {
        const hxint w = node(i, j, k);
        if (isnode(w)) bcslavenode(w, true);
      }
}

}  // namespace

bool clipregion(hxint r[6], hxint inblock[6], const hxint box[6], const hxint tr[6], hxint s,
                bool keepflat) {
  for (int d = 0; d < 3; ++d) {
    const hxint b1 = box[d], b2 = box[d + 3];
    const hxint low = tr[d], high = tr[d + 3];
    if (r[d] == r[d + 3]) {
      if (r[d] < b1 || r[d] > b2) return false;
      if (r[d] == b1 && low != 0) return false;
      if (r[d] == b2 && r[d] != b1 && high != 0) return false;
      inblock[d] = inblock[d + 3] = r[d];
    } else {
      if (b1 == b2 || b1 >= r[d + 3] || b2 <= r[d]) return false;
      inblock[d] = std::max(r[d], b1);
      inblock[d + 3] = std::min(r[d + 3], b2);
      r[d] = std::max(r[d], b1 + s * low);
      r[d + 3] = std::min(r[d + 3], b2 - s * high);
      if (r[d] >= r[d + 3] && !keepflat) return false;
    }
  }
  return true;
}

namespace {

void facesteps(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
               hxint orient, Plist list) {
  if (!precany(list)) return;
  const std::int64_t* pramp = nullptr;
  if (parmget(parm::partexprs) == 1 && walen(wa::work71) >= 2 * genstate.nn)
    pramp = wordptr(wabase(wa::work71)) + genstate.nn;
  Step st{g,
          box,
          block,
          tr,
          orient,
          idxtab.nodestep,
          Elemmap{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, g.ni, g.nj},
          pramp,
          {wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)), wordptr(wabase(wa::zcoord))}};
  st.l60 = list == Plist::matsegs;
  if (block[0] == block[3] || block[1] == block[4] || block[2] == block[5]) {
    shellorient(block, st.shellfound, st.shellsign, st.shellpoint);
    if (st.shellfound == 0) st.shellsign = 0;
  }
  for ([[maybe_unused]] const Precitem item : precwalk(list)) st.record();
}

}  // namespace

void bcfaces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
             hxint orient) {
  facesteps(g, box, block, tr, orient, Plist::bcs);
}

void l60faces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
              hxint orient) {
  facesteps(g, box, block, tr, orient, Plist::matsegs);
}

}  // namespace hx
