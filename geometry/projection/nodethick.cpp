// The node thicknesses of the surface-pair shells: see nodethick.h.
#include "geometry/projection/nodethick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/elemgeom.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/placeline.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

struct Sums {
  std::vector<hxint> owner;  // the surface-pair item of merged number m, at m
  std::vector<double> sum;   // three reals a merged number
  // One corner normal n of a shell of item at merged number m.
  void add(hxint m, hxint item, const double n[3]) {
    if (m < 1 || m >= static_cast<hxint>(owner.size())) return;
    double* s = &sum[3 * static_cast<std::size_t>(m)];
    if (owner[static_cast<std::size_t>(m)] == 0) {
      owner[static_cast<std::size_t>(m)] = item;
      for (int a = 0; a < 3; ++a) s[a] = n[a];
      return;
    }
    const double sign = s[0] * n[0] + s[1] * n[1] + s[2] * n[2] >= 0.0 ? 1.0 : -1.0;
    for (int a = 0; a < 3; ++a) s[a] += sign * n[a];
  }
};

}  // namespace

bool nodethick(double size) {
  const hxint rows = parmget(parm::nodesize), k = std::max<hxint>(parmget(parm::lastnode), 0);
  if (rows < 1 || walen(wa::work7) < nodecols * rows) return false;
  waensure(wa::nodethick, k);
  // The table is read through its array: the projections may grow others.
  auto merged = [&](hxint r) { return r >= 1 && r <= rows ? waint(wa::work7, nodecolpos(rows, Nodecol::merged, r)) : 0; };
  auto coord = [&](hxint r, int a) { return wareal(wa::work7, nodecolpos(rows, coordcol(a), r)); };
  // The first row of each merged number, as the merge's numbering keeps it.
  const hxint nfirst = std::min(walen(wa::mergedfirst), k);
  auto first = [&](hxint m) { return m >= 1 && m <= nfirst ? waint(wa::mergedfirst, m) : 0; };
  Sums s;
  s.owner.assign(static_cast<std::size_t>(k) + 1, 0);
  s.sum.assign(3 * (static_cast<std::size_t>(k) + 1), 0.0);
  const hxint nparts = parmget(parm::nparts);
  auto lastof = [&](hxint p, Partint w, hxint count) {
    return partintpos(p, w) <= walen(wa::parttab44) ? std::min(partint(p, w), count) : 0;
  };
  // The corners of a shell at the first rows of their merged numbers.
  auto corners = [&](const hxint* nodes, int n, double* x, double* y, double* z, hxint* m) {
    for (int c = 0; c < n; ++c) {
      m[c] = merged(nodes[c]);
      const hxint r = first(m[c]);
      const bool in = r >= 1 && r <= rows;
      x[c] = in ? coord(r, 0) : 0.0;
      y[c] = in ? coord(r, 1) : 0.0;
      z[c] = in ? coord(r, 2) : 0.0;
    }
  };
  if (mesh.nshell4 > 0) {
    scrfc4rew();
    hxint rec[17], done = 0;
    for (hxint p = 1; p <= nparts; ++p)
      for (const hxint last = lastof(p, Partint::lastface4, mesh.nface4rec); done < last; ++done) {
        scrfc4get(rec);
        if (rec[Fc4w::mat] <= 0 || rec[Fc4w::srfpair] <= 0) continue;
        // A triangle repeats its third corner.
        hxint nodes[4] = {rec[0], rec[1], rec[2], rec[3] >= 1 ? rec[3] : rec[2]};
        double x[4], y[4], z[4], nrm[4][3];
        hxint m[4];
        corners(nodes, 4, x, y, z, m);
        const hxint local[4] = {1, 2, 3, 4};
        facecornorm(x, y, z, local, nrm);
        for (int c = 0; c < 4; ++c) s.add(m[c], rec[Fc4w::srfpair], nrm[c]);
      }
  }
  if (mesh.nshell8 > 0) {
    scrfc8rew();
    hxint rec[26], done = 0;
    for (hxint p = 1; p <= nparts; ++p)
      for (const hxint last = lastof(p, Partint::lastface8, mesh.nface8rec); done < last; ++done) {
        scrfc8get(rec);
        if (rec[Fc8w::mat] <= 0 || rec[Fc8w::srfpair] <= 0) continue;
        // Around the face: corner 1, mid-side 1, corner 2, ...
        hxint nodes[8];
        for (int c = 0; c < 4; ++c) nodes[2 * c] = rec[c], nodes[2 * c + 1] = rec[4 + c];
        double x[8], y[8], z[8], nrm[8][3];
        hxint m[8];
        corners(nodes, 8, x, y, z, m);
        const hxint local[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        face8cornorm(x, y, z, local, nrm);
        for (int c = 0; c < 8; ++c) s.add(m[c], rec[Fc8w::srfpair], nrm[c]);
      }
  }
  for (hxint m = 1; m <= k; ++m) {
    const hxint item = s.owner[static_cast<std::size_t>(m)];
    const hxint r = first(m);
    double res = -1.0;
    if (item >= 1 && r >= 1 && r <= rows) {
      double* d = &s.sum[3 * static_cast<std::size_t>(m)];
      const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      if (len > 0.0)
        for (int a = 0; a < 3; ++a) d[a] /= len;
      Pairpoints pp;
      res = projsrfpairat({coord(r, 0), coord(r, 1), coord(r, 2)}, {d[0], d[1], d[2]}, item, 0.001 * size, pp);
    }
    wasetreal(wa::nodethick, m, res);
  }
  return true;
}

}  // namespace hx
