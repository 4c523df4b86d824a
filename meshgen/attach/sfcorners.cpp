// The corner pass of the surface attachments: every index-grid corner of a
// 3D part onto all the surfaces that claim it (see attachpass.h).
#include <algorithm>
#include <vector>

#include "geometry/projection/projisect.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/srflist.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/edgewalk.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

namespace {

bool handled(hxint c) {
  return c == -1 || c == nodeword::blockdef || c == nodeword::endmark ||
         c == nodeword::curvenode || c == nodeword::srfnode;
}

bool oncurve(hxint c) { return c == nodeword::endmark || c == nodeword::curvenode; }

// The common point of four or more surfaces: the candidates of every three,
// weighted by how near each comes to all of them.
Vec3 cornermeet(Vec3 p, const Srflist& l, double tol, Projnode id, hxint& nwarn) {
  // Eight surfaces, the most a list holds, make 8 * 7 * 6 / 6 = 56 triples.
  constexpr int maxcand = 56;
  Vec3 cand[maxcand];
  double dist[maxcand];
  int nc = 0;
  const hxint m = l.n;
  {
    Msgmute quiet(1);
    for (hxint a = 0; a < m; ++a)
      for (hxint b = a + 1; b < m; ++b)
        for (hxint c = b + 1; c < m; ++c) {
          // Messages are muted for all triples but the last, before which the earlier level
          // returns, so one corner does not report the same trouble for every triple.
          if (a == m - 3 && b == m - 2 && c == m - 1) setmsgquiet(quiet.before);
          Vec3 x = p;
          projmulti(x, l.e[a], l.e[b], l.e[c], 15, tol, id, nwarn);
          cand[nc++] = x;
        }
  }
  double dmin = 3.16e18;
  // A candidate is rated by the sum of its distances to all m surfaces, not just to the three it
  // came from.
  for (int q = 0; q < nc; ++q) {
    double d = 0.0;
    for (hxint s = 0; s < m; ++s) {
      Vec3 f = cand[q];
      projsrfavg(f, 1, std::span<const Srfentry>(&l.e[s], 1));
      d += norm(f - cand[q]);
    }
    dist[q] = d;
    dmin = std::min(dmin, d);
  }
  Vec3 sum;
  double wsum = 0.0;
  for (int q = 0; q < nc; ++q) {
    // Distances 0.1, 0.2 and 0.4 give weights 1, 0.5 and 0.25. The test also keeps a zero distance
    // out of the division; when dmin is 0, only candidates lying on all the surfaces count.
    const double w = dist[q] <= dmin ? 1.0 : dmin / dist[q];
    sum = sum + w * cand[q];
    wsum += w;
  }
  return wsum > 0.0 ? (1.0 / wsum) * sum : p;
}

}  // namespace

// Works through the reduced corners one at a time: gather the surfaces that hold the corner,
// project it by their number, carry the shift into adjoining curve edges, then store it.
void projsfedges(const Nodegrid& g, double tol) {
  const hxint h = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  // The scratch lines are sized for the longest of the three directions, since edges in any
  // direction use them.
  const std::size_t room = static_cast<std::size_t>(std::max({g.ni, g.nj, g.nk}) + 2);
  std::vector<double> t(room), keep(room);
  hxint nwarn = 0;
  for (hxint a = 1; a <= idxtab.nred[0]; ++a)
    for (hxint b = 1; b <= idxtab.nred[1]; ++b)
      for (hxint c = 1; c <= idxtab.nred[2]; ++c) {
        const hxint f[3] = {redfull(0, a), redfull(1, b), redfull(2, c)};
        if (f[0] == 0 || f[1] == 0 || f[2] == 0) continue;
        const hxint pc = g.at(f[0], f[1], f[2]);
        const hxint code = g.code(pc);
        hxint v = 0;
        if (!handled(code) || !bfgetnode(a, b, c, v)) continue;
        Srflist l;
        // The box is the single point f, so a surface counts when its region holds this corner.
        srfgather(l, f, f);
        if (l.n == 0) continue;
        double angle = 0.0;
        const Vec3 p = nodecart(g, f[0], f[1], f[2], cyl, angle);
        Vec3 x = p;
        const Projnode id{f[0], f[1], f[2]};
        hxint bflag = 0;
        if (l.n == 1) {
          projsrfavg(x, 1, l.entries());
        } else if (l.n == 2) {
          projsrf2(x, l.e[0], l.e[1], 90, tol, id, nwarn, bflag);
        } else if (l.n == 3) {
          projmulti(x, l.e[0], l.e[1], l.e[2], 15, tol, id, nwarn);
        } else {
          x = cornermeet(p, l, tol, id, nwarn);
        }
        // The shift is taken from the untouched start p, as x has already been projected.
        const Vec3 dmove = x - p;
        if (oncurve(code)) {
          // The edges placed along curves follow the corner.
          const hxint red[3] = {a, b, c};
          for (int d = 0; d < 3; ++d)
            for (const int sgn : {-1, 1}) {
              hxint n1[3] = {f[0], f[1], f[2]};
              n1[d] += sgn * h;
              // The neighbour is checked against the grid before its code is read; an edge follows
              // only if its first node beyond the corner is on a curve too.
              if (n1[d] < 1 || n1[d] > (d == 0 ? g.ni : d == 1 ? g.nj : g.nk)) continue;
              const hxint far = redfull(d, red[d] + sgn);
              if (far == 0 || !oncurve(g.code(g.at(n1[0], n1[1], n1[2])))) continue;
              hxint e[3] = {f[0], f[1], f[2]};
              e[d] = far;
              hxint near[3] = {f[0], f[1], f[2]};
              near[d] += sgn;
              // Nodes from the one next to the corner to the far end, both counted: a corner at 5
              // with far = 1 has near = 4 and cnt = 4.
              const hxint cnt = (far - near[d]) * sgn + 1;
              hxint st[3] = {0, 0, 0};
              st[d] = sgn;
              if (cyl)
                cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(keep.data()), g.ni, g.nj, near[0],
                             near[1], near[2], st[0], st[1], st[2], cnt);
              // The walk needs Cartesian coordinates, so in a cylindrical part the edge is
              // converted before it and back after it; keep carries the values that the way back
              // needs.
              edgewalk(g, t.data(), f[0], f[1], f[2], e[0], e[1], e[2], dmove.x, dmove.y,
                       dmove.z);
              if (cyl)
                cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(keep.data()), g.ni, g.nj, near[0],
                             near[1], near[2], st[0], st[1], st[2], cnt);
            }
        } else {
          // Corners on curves keep their code, by which oncurve recognises them when a
          // neighbouring corner is handled.
          g.setcode(pc, nodeword::srfnode);
        }
        // The corner itself is stored only after its edges have been walked.
        nodeput(g, f[0], f[1], f[2], x, cyl, angle);
      }
}

}  // namespace hx
