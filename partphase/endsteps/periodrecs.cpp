// Periodic interface records: see periodrecs.h.
#include "partphase/endsteps/periodrecs.h"

#include <bit>
#include <string>

#include "core/linsolve.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// A periodic side of list 24 in the record buffer: full region, side,
// type, and the matrix the mapping applies (the inverse for side 1).
struct Periodside {
  hxint box[6] = {};
  hxint iface = 0, side = 0, type = 0;
  double t[3] = {}, M[9] = {};
};

// The side in the record buffer; false when it is not periodic, its region
// names no node, or its side-1 matrix has no inverse (reported).
bool readperiodside(Periodside& s, bool inverse) {
  s.type = pb(Bbw::periodic);
  if (s.type != 1 && s.type != 2) return false;
  s.iface = pb(Bbw::iface);
  s.side = pb(Bbw::side);
  for (int w = 0; w < 3; ++w) s.t[w] = pb(Bbw::shift + w);
  double M[9];
  for (int w = 0; w < 9; ++w) M[w] = pb(Bbw::matrix + w);
  if (!curregfull()) return false;
  pbregion(s.box);
  if (inverse && s.side == 1) {
    if (inv3x3(M, s.M) != 0) {
      putmsgtext(" error - the transformation of periodic interface " + fmti(s.iface, 6) +
                 " has no inverse: the interface is left out");
      return false;
    }
  } else {
    for (int w = 0; w < 9; ++w) s.M[w] = M[w];
  }
  return true;
}

void nodecond(hxint word, const Periodside& s, const double p[3], hxint side) {
  const hxint rec[10] = {word, s.iface, std::bit_cast<hxint>(p[0]), std::bit_cast<hxint>(p[1]),
                         std::bit_cast<hxint>(p[2]), side, s.type == 1 ? 49 : 50, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

void mapnode(const Nodegrid& g, hxint p, const Periodside& s, hxint side, double out[3]) {
  for (int d = 0; d < 3; ++d) out[d] = g.get(d, p);
  periodmap(out, side, s.t, s.M);
}

Elemmap buildmap(const Nodegrid& g) {
  return {{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, g.ni, g.nj};
}

// The open directions of a face region (false for any other region).
bool faceregion(const hxint b[6], hxint off[3]) {
  int open = 0;
  for (int d = 0; d < 3; ++d) {
    off[d] = b[d + 3] > b[d] ? 1 : 0;
    open += static_cast<int>(off[d]);
  }
  return open == 2;
}

// The element on the upper side of the face at (i, j, k) (offsets off, one
// of them 0), else the one below, with its local face number.
Faceelems faceelement(const Nodegrid& g, hxint i, hxint j, hxint k, const hxint off[3], hxint s) {
  const hxint whole[6] = {1, 1, 1, g.ni, g.nj, g.nk};
  return faceelems(buildmap(g), whole, i, j, k, off[0] * s, off[1] * s, off[2] * s, 0, s,
                   xfstack.handed);
}

void linearrecs(const Nodegrid& g, const Periodside& s) {
  const hxint* b = s.box;
  for (hxint k = b[2]; k <= b[5]; ++k)
    for (hxint j = b[1]; j <= b[4]; ++j)
      for (hxint i = b[0]; i <= b[3]; ++i) {
        const hxint p = g.at(i, j, k);
        double q[3];
        mapnode(g, p, s, s.side, q);
        nodecond(g.code(p), s, q, s.side);
      }
  hxint off[3];
  if (!faceregion(b, off)) return;
  for (hxint i = b[0]; i <= b[3] - off[0]; ++i)
    for (hxint j = b[1]; j <= b[4] - off[1]; ++j)
      for (hxint k = b[2]; k <= b[5] - off[2]; ++k) {
        const Faceelems fe = faceelement(g, i, j, k, off, 1);
        if (fe.e1 <= 0) continue;
        hxint c[4];
        face4words(i, j, k, off[0], off[1], off[2], g.words, g.ni, g.nj, c);
        hxint rec[17] = {c[0], c[1], c[2], c[3], fc4kiva4, s.type == 1 ? 14 : 15};
        rec[15] = fe.e1;
        rec[16] = fe.f1;
        scrfc4put(rec);
        meshadd(&Meshcounts::nface4rec);
      }
}

// A face-centre record of kind 69 (side 1) or 70 (side 2): the element,
// its face and the mean of the four corners carried through the side's
// mapping.
void centrerec(hxint elem, hxint face, const double corners[4][3], const Periodside& s) {
  double centre[3] = {};
  for (int q = 0; q < 4; ++q) {
    double p[3] = {corners[q][0], corners[q][1], corners[q][2]};
    periodmap(p, s.side, s.t, s.M);
    for (int d = 0; d < 3; ++d) centre[d] += 0.25 * p[d];
  }
  const hxint rec[10] = {elem, face, std::bit_cast<hxint>(centre[0]), std::bit_cast<hxint>(centre[1]),
                         std::bit_cast<hxint>(centre[2]), s.iface,
                         s.side == 1 ? nckind::periodsource : nckind::periodtarget, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// The transition faces (nfaces records of the face file at the node step)
// of the bricks that lie in the side's region, each given to f.
template <class F>
void sidetrfaces(const Periodside& s, hxint nfaces, F f) {
  if (nfaces < 1) return;
  trfaces(nfaces, idxtab.nodestep, [&](const Trface& t) {
    if (t.elem > 0 && trfacein(s.box, t.box)) f(t);
  });
}

void quadrecs(const Nodegrid& g, const Periodside& s, hxint nfaces) {
  if (s.side != 1 && s.side != 2) return;
  hxint off[3];
  const hxint* b = s.box;
  if (!faceregion(b, off)) return;
  for (hxint i = b[0]; i <= b[3] - 2 * off[0]; i += 2)
    for (hxint j = b[1]; j <= b[4] - 2 * off[1]; j += 2)
      for (hxint k = b[2]; k <= b[5] - 2 * off[2]; k += 2) {
        hxint c[4];
        face4words(i, j, k, 2 * off[0], 2 * off[1], 2 * off[2], g.words, g.ni, g.nj, c);
        bool present = true;
        for (const hxint w : c) present = present && isnode(w);
        if (!present) continue;
        const Faceelems fe = faceelement(g, i, j, k, off, 2);
        if (fe.e1 <= 0) continue;
        // The corners at the ends of both open directions.
        double corners[4][3];
        const int u = off[0] != 0 ? 0 : 1, v = off[2] != 0 ? 2 : 1;
        for (int q = 0; q < 4; ++q) {
          hxint at[3] = {i, j, k};
          at[u] += q == 1 || q == 2 ? 2 : 0;
          at[v] += q >= 2 ? 2 : 0;
          const hxint p = g.at(at[0], at[1], at[2]);
          for (int d = 0; d < 3; ++d) corners[q][d] = g.get(d, p);
        }
        centrerec(fe.e1, fe.f1, corners, s);
      }
  // The faces of the region that a transition made, from their own corner
  // points.
  sidetrfaces(s, nfaces, [&](const Trface& t) {
    const double corners[4][3] = {{t.xyz[0][0], t.xyz[0][1], t.xyz[0][2]},
                                  {t.xyz[1][0], t.xyz[1][1], t.xyz[1][2]},
                                  {t.xyz[2][0], t.xyz[2][1], t.xyz[2][2]},
                                  {t.xyz[3][0], t.xyz[3][1], t.xyz[3][2]}};
    centrerec(t.elem, t.face, corners, s);
  });
}

}  // namespace

void periodmap(double p[3], hxint side, const double t[3], const double M[9]) {
  if (genstate.coordkind == 2) pol2cartip(p[0], p[1]);
  lcstoglobal(p[0], p[1], p[2]);
  double q[3] = {p[0], p[1], p[2]};
  if (side == 1)
    for (int d = 0; d < 3; ++d) q[d] -= t[d];
  if (side == 1 || side == 2) {
    for (int d = 0; d < 3; ++d) p[d] = M[3 * d] * q[0] + M[3 * d + 1] * q[1] + M[3 * d + 2] * q[2];
    if (side == 2)
      for (int d = 0; d < 3; ++d) p[d] += t[d];
  }
  xfstackapply(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), 1);
}

void periodrecs(const Nodegrid& g, hxint nfaces) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::periodic) == 0) continue;
    Periodside s;
    if (!readperiodside(s, true)) continue;
    linearrecs(g, s);
    if (idxtab.nodestep == 2) quadrecs(g, s, nfaces);
  }
}

void periodtrans(hxint nfaces, hxint nnodes) {
  if (!precany(Plist::bb)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    Periodside s;
    if (!readperiodside(s, false)) continue;
    // The transition's element faces in the region, as the grid's own (a
    // quadratic part's have their centre records, periodrecs).
    if (idxtab.nodestep == 1) sidetrfaces(s, nfaces, [&](const Trface& t) {
      hxint rec[17] = {t.nodes[0], t.nodes[1], t.nodes[2], t.nodes[3], fc4kiva4, s.type == 1 ? 14 : 15};
      rec[15] = t.elem;
      rec[16] = t.face;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
    });
    if (nnodes < 1) continue;
    trnodes(nnodes, [&](const Trnode& t) {
      if (!trnodein(t, s.box)) return;
      double p[3] = {t.x, t.y, t.z};
      periodmap(p, 2, s.t, s.M);
      nodecond(t.node, s, p, 2);
    });
  }
}

}  // namespace hx
