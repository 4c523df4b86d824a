// Embedded shells: see eshfaces.h.
#include "partphase/endsteps/eshfaces.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/vec3.h"
#include "geometry/projection/placeline.h"
#include "geometry/facets/orienttri.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// One recorded command, kept apart from the record buffer.
struct Esh {
  hxint region[6];
  double mode;
  double point[3];
  hxint mat;
  double thick;
  hxint form;
  hxint surf[2];  // the two surfaces of a variable thickness ("vth")
};

// The thickness at the four corners at positions p of the coordinate
// arrays x, y, z (in the order of the face's nodes): the command's, or with
// "vth" the distance between the two surfaces along the face's normal at
// each corner.
void thickness(Realarr x, Realarr y, Realarr z, const Esh& e, const hxint p[4], double t[4]) {
  for (int q = 0; q < 4; ++q) t[q] = e.thick;
  if (e.form != 2) return;
  double nrm[4][3];
  if (genstate.coordkind == 2) cylcornorm(x, y, z, p, nrm);
  else facecornorm(x, y, z, p, nrm);
  for (int q = 0; q < 4; ++q) {
    Pairpoints hits;
    hxint status = 0;
    t[q] = projsrfpairn(Vec3{x(p[q]), y(p[q]), z(p[q])}, Vec3{nrm[q][0], nrm[q][1], nrm[q][2]}, e.surf[0],
                        e.surf[1], genstate.lenscale, hits, status);
  }
}

// The 4-node shell record of corners c with thicknesses t.
void shell4(const hxint c[4], const double t[4], hxint mat) {
  hxint rec[17] = {c[0], c[1], c[2], c[3], mat, 0};
  for (int q = 0; q < 4; ++q) rec[6 + q] = std::bit_cast<hxint>(t[q]);
  rec[14] = 4096;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nshell4);
  if (mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
}

// A recorded command's words.
Esh eshread() {
  Esh e{};
  pbregion(e.region);
  e.mode = pb(Eshw::orptmode);
  for (int q = 0; q < 3; ++q) e.point[q] = pb(Eshw::orptpoint + q);
  e.mat = pb(Eshw::mat);
  e.thick = pb(Eshw::thick);
  e.form = pb(Eshw::form);
  for (int q = 0; q < 2; ++q) e.surf[q] = pb(Eshw::surfaces + q);
  return e;
}

// The positions of the element face at (i, j, k) with extents (di, dj,
// dk), one of them 0, at node step n: its four corners, the first edge along
// the direction after the normal in the cycle i, j, k, and with n = 2 the
// mid-side nodes of the edges 1-2, 2-3, 3-4 and 4-1 in p[4] to p[7].
void corners(const Nodegrid& g, hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk, hxint n,
             hxint p[8]) {
  // The two directions along the face, in the cycle after the normal.
  hxint a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
  if (di == 0) a[1] = dj, b[2] = dk;
  else if (dj == 0) a[2] = dk, b[0] = di;
  else a[0] = di, b[1] = dj;
  const auto at = [&](hxint u, hxint v) {
    return g.at(i + u * a[0] + v * b[0], j + u * a[1] + v * b[1], k + u * a[2] + v * b[2]);
  };
  p[0] = at(0, 0), p[1] = at(n, 0), p[2] = at(n, n), p[3] = at(0, n);
  if (n == 2) p[4] = at(1, 0), p[5] = at(2, 1), p[6] = at(1, 2), p[7] = at(0, 1);
}

void shells(const Nodegrid& g, const Esh& e) {
  const hxint* r = e.region;
  const hxint di = r[3] > r[0] ? 1 : 0, dj = r[4] > r[1] ? 1 : 0, dk = r[5] > r[2] ? 1 : 0;
  if (di + dj + dk != 2) return;
  const int normal = di == 0 ? 1 : (dj == 0 ? 2 : 3);
  const hxint* L[3] = {idxtab.red[0], idxtab.red[1], idxtab.red[2]};
  for (hxint I = r[0]; I <= r[3] - di; ++I)
    for (hxint J = r[1]; J <= r[4] - dj; ++J)
      for (hxint K = r[2]; K <= r[5] - dk; ++K) {
        const hxint ia = L[0][I - 1], ib = L[0][I + di - 1], ja = L[1][J - 1],
                    jb = L[1][J + dj - 1], ka = L[2][K - 1], kb = L[2][K + dk - 1];
        if (ia == 0 || ib == 0 || ja == 0 || jb == 0 || ka == 0 || kb == 0) continue;
        hxint v = 0;
        if (!bfgetface(normal, I, J, K, v)) continue;
        const hxint box[6] = {I, J, K, I + di, J + dj, K + dk};
        hxint f[6];
        trsideflags(box, f);
        if (f[0] == 2 || f[2] == 2 || f[4] == 2) continue;
        // The element rows, the rows beside a transitional interface left
        // out.
        const hxint n = idxtab.nodestep;
        const hxint i0 = std::min(ia + n * f[0], ib), i1 = std::max(ia, ib - n * (1 + f[1]));
        const hxint j0 = std::min(ja + n * f[2], jb), j1 = std::max(ja, jb - n * (1 + f[3]));
        const hxint k0 = std::min(ka + n * f[4], kb), k1 = std::max(ka, kb - n * (1 + f[5]));
        const int count = n == 2 ? 8 : 4;
        for (hxint i = i0; i <= i1; i += n)
          for (hxint j = j0; j <= j1; j += n)
            for (hxint k = k0; k <= k1; k += n) {
              hxint p[8];
              corners(g, i, j, k, di, dj, dk, n, p);
              bool present = true;
              for (int q = 0; q < count; ++q) {
                const hxint w = g.code(p[q]);
                if (w < -99 || w == unsetnode) present = false;
              }
              if (!present) continue;
              hxint c[8];
              for (int q = 0; q < count; ++q)
                c[q] = g.code(p[q]) > 0 ? g.code(p[q]) : numbernode(g, p[q]);
              double x[3], y[3], z[3];
              for (int q = 0; q < 3; ++q) {
                x[q] = g.get(0, p[q]);
                y[q] = g.get(1, p[q]);
                z[q] = g.get(2, p[q]);
              }
              hxint turned = 0;
              if (e.mode != 0.0)
                orienttri(x, y, z, c, e.point, static_cast<hxint>(e.mode), xfstack.handed, turned);
              // The corner positions in the order of the nodes.
              hxint at[4] = {p[0], p[1], p[2], p[3]};
              if (turned != 0) {
                std::swap(at[0], at[1]);
                std::swap(at[2], at[3]);
              }
              double t[4];
              thickness(g.c[0], g.c[1], g.c[2], e, at, t);
              if (n == 2) {
                // A turned face keeps each mid-side node between its corners.
                if (turned != 0) std::swap(c[5], c[7]);
                hxint rec[26] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], 0, 0, e.mat};
                for (int q = 0; q < 4; ++q) rec[11 + q] = std::bit_cast<hxint>(t[q]);
                rec[19] = 4096;
                scrfc8put(rec);
                meshadd(&Meshcounts::nface8rec);
                meshadd(&Meshcounts::nshell8);
                if (e.mat > mesh.maxmat) meshset(&Meshcounts::maxmat, e.mat);
              } else {
                shell4(c, t, e.mat);
              }
            }
      }
}

}  // namespace

void trsideflags(const hxint b[6], hxint f[6]) {
  for (int q = 0; q < 6; ++q) f[q] = 0;
  const auto inside = [](const hxint e[6], const hxint s[6]) {
    for (int d = 0; d < 3; ++d)
      if (e[d] < s[d] || e[d + 3] > s[d + 3]) return false;
    return true;
  };
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
    hxint s[6];
    pbregion(s);
    for (int d = 0; d < 3; ++d)
      if (b[d] == b[d + 3] && s[d] == s[d + 3] && s[d] == b[d]) {
        f[2 * d] = 2;
        return;
      }
    // The edges of the face, each a box: the two lines at either end of
    // each direction the face runs along.
    for (int d = 0; d < 3; ++d) {
      if (b[d] == b[d + 3]) continue;
      for (int end = 0; end < 2; ++end) {
        hxint e[6] = {b[0], b[1], b[2], b[3], b[4], b[5]};
        e[d] = e[d + 3] = b[d + 3 * end];
        if (inside(e, s)) f[2 * d + end] = 1;
      }
    }
  }
}

void eshfaces(const Nodegrid& g) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::esh)) {
    // The walks of the transitional interfaces load the buffer: the
    // command's words are kept first.
    shells(g, eshread());
  }
}

void eshtrans(hxint nfaces) {
  if (nfaces < 1 || !precany(Plist::esh)) return;
  // The commands' regions in full indices; a region that lands on a null
  // partition makes no shells.
  std::vector<Esh> cmds;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::esh))
    if (curregfull()) cmds.push_back(eshread());
  for (const Esh& e : cmds) {
    std::vector<Trface> taken;
    trfaces(nfaces, 1, [&](const Trface& t) {
      if (trfacein(e.region, t.box)) taken.push_back(t);
    });
    for (const Trface& f : taken) {
      hxint c[4] = {f.nodes[0], f.nodes[1], f.nodes[2], f.nodes[3]};
      if (c[0] < 1 || c[1] < 1 || c[2] < 1 || c[3] < 1) continue;
      double x[3], y[3], z[3];
      for (int q = 0; q < 3; ++q) x[q] = f.xyz[q][0], y[q] = f.xyz[q][1], z[q] = f.xyz[q][2];
      hxint turned = 0;
      if (e.mode != 0.0) orienttri(x, y, z, c, e.point, static_cast<hxint>(e.mode), xfstack.handed, turned);
      // The corner coordinates in the order of the nodes.
      int order[4] = {0, 1, 2, 3};
      if (turned != 0) {
        std::swap(order[0], order[1]);
        std::swap(order[2], order[3]);
      }
      double cx[4], cy[4], cz[4];
      for (int q = 0; q < 4; ++q) cx[q] = f.xyz[order[q]][0], cy[q] = f.xyz[order[q]][1], cz[q] = f.xyz[order[q]][2];
      const hxint at[4] = {1, 2, 3, 4};
      double t[4];
      thickness(Realarr(cx), Realarr(cy), Realarr(cz), e, at, t);
      shell4(c, t, e.mat);
    }
  }
}

}  // namespace hx
