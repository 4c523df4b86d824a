// The shell thickness solids of the "display" picture: see hlthick.h.
#include "graphics/hiddenline/hlthick.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/pointitems.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx::hl {

// Builds the solid of each shown shell and hands it to f with its record. The depth range and the
// drawing both come through here, so they cover the same shells. n tells f the kind, 8 points for
// a linear shell and 26 for a quadratic one; p is a local array, valid only during the call.
void forthickslabs(const Mrgctx& c, const std::function<void(const double (*p)[3], int n, const hxint* rec)>& f) {
  // The material number is checked before matflag is asked, so a shell without a material is
  // passed over.
  auto shown = [](hxint part, hxint mat) { return partint(part, Partint::display) == 1 && mat >= 1 && matflag(mat) == 1; };
  if (mesh.nshell4 > 0)
    forpartshells(c, [&](const hxint* rec, hxint part) {
      if (!shown(part, rec[Fc4w::mat])) return;
      double t[4], r = 0.5, p[8][3];
      if (!shell4thick(c, rec, t, r)) return;
      shell4slab(c, rec, t, r, p);
      f(p, 8, rec);
    });
  if (mesh.nshell8 > 0)
    forpartshells8(c, [&](const hxint* rec, hxint part) {
      if (!shown(part, rec[Fc8w::mat])) return;
      double x[8], y[8], z[8], t[8], r = 0.5, up[8][3], down[8][3], p[26][3];
      if (!shell8ring(c, rec, x, y, z, t, r)) return;
      shell8slab(x, y, z, t, r, up, down);
      for (int k = 0; k < 8; ++k)
        for (int a = 0; a < 3; ++a) {
          // The order of the 26 points is fixed by the edge table in dspshellthick: the shell's
          // own ring at 0 to 7, the up ring at 8 to 15, the down ring at 16 to 23, then the
          // centres of down and up.
          p[k][a] = a == 0 ? x[k] : a == 1 ? y[k] : z[k];
          p[8 + k][a] = up[k][a];
          p[16 + k][a] = down[k][a];
        }
      // The centres of the two outer faces as the quadratic face shape
      // places them.
      for (int a = 0; a < 3; ++a) {
        // The midside points weigh 0.5 and the corners -0.25, in sum 1, so a flat face at height 3
        // gets its centre at 6 - 3 = 3.
        p[24][a] = 0.5 * (p[17][a] + p[19][a] + p[21][a] + p[23][a]) - 0.25 * (p[16][a] + p[18][a] + p[20][a] + p[22][a]);
        p[25][a] = 0.5 * (p[9][a] + p[11][a] + p[13][a] + p[15][a]) - 0.25 * (p[8][a] + p[10][a] + p[12][a] + p[14][a]);
      }
      f(p, 26, rec);
    });
}

namespace {

// The slab's points are not mesh nodes and have no entry in the merged projection, so they are
// projected here.
void project(const double (*p)[3], int n, Nodeat* q, const Itemctx& x) {
  const Viewstate& v = viewstate;
  for (int k = 0; k < n; ++k) {
    double wx = 0.0, wy = 0.0, wz = 0.0;
    projpoint(wx, wy, wz, p[k][0], p[k][1], p[k][2], v.angle, v.zoom);
    q[k] = pointat(x, wx, wy, wz);
  }
}

}  // namespace

void zrshellthick(const Itemctx& x, Zrange& r) {
  if (x.c != nullptr) zrshellthick(*x.c, r);
}

void zrshellthick(const Mrgctx& c, Zrange& r) {
  forthickslabs(c, [&](const double (*p)[3], int n, const hxint*) {
    const Viewstate& v = viewstate;
    for (int k = 0; k < n; ++k) {
      double wx = 0.0, wy = 0.0, wz = 0.0;
      projpoint(wx, wy, wz, p[k][0], p[k][1], p[k][2], v.angle, v.zoom);
      // All points count, with no window test, including the two face centres that no edge uses: a
      // curved face can reach further there than at its rim.
      r.widen(wz);
    }
  });
}

void dspshellthick(const Itemctx& x, Hlsink& out) {
  const Itemframe f(x);
  f.heading("Hexmaker view shell thickness");
  pencolor(itemcolor(3));
  if (x.c == nullptr || x.r == nullptr) return;
  Degencount degen;
  // The edges, points counted from 1: the box; the quadratic rings and the
  // corner lines (points 25 and 26 take none).
  static constexpr int box[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {5, 6},
                                     {6, 7}, {7, 8}, {8, 5}, {2, 6}, {3, 7}, {4, 8}};
  static constexpr int rings[24][2] = {{17, 18}, {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 17},
                                       {9, 10},  {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 9},
                                       {17, 1},  {1, 9},   {19, 3},  {3, 11},  {21, 5},  {5, 13},  {23, 7},  {7, 15}};
  forthickslabs(*x.c, [&](const double (*p)[3], int n, const hxint* rec) {
    // Counted once for each slab drawn; the total is reported after the walk.
    degen.face(*x.c, rec);
    Nodeat q[26];
    project(p, n, q, x);
    Hlend e[26];
    for (int k = 0; k < n; ++k) {
      e[k] = rasterend(x, q[k]);
      // A depth at or past the raster's limit is held one unit below it, so the edge is still
      // handed on with an end inside the range.
      e[k].d = std::min(e[k].d, x.r->limit - 1.0);
    }
    // The point count picks the table: 12 edges for the box, 24 for the rings with their corner
    // lines.
    const int edges = n == 8 ? 12 : 24;
    for (int k = 0; k < edges; ++k) {
      const int* ab = n == 8 ? box[k] : rings[k];
      // Fresh copies, since a point belongs to several edges: each corner of the box ends three.
      Hlend a = e[ab[0] - 1], b = e[ab[1] - 1];
      hlseg(*x.r, a, b, out);
    }
  });
  degen.warn(" degenerate shell elements in shell thickness");
}

}  // namespace hx::hl
