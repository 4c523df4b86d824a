// Nodal distributed loads: see ndloads.h.
//
// The corners of a face run (i, j, k), (i, j+1, k), (i, j+1, k+1), (i, j,
// k+1) on a face of constant i, (i, j, k), (i+1, j, k), (i+1, j, k+1), (i,
// j, k+1) on one of constant j and (i, j, k), (i, j+1, k), (i+1, j+1, k),
// (i+1, j, k) on one of constant k; the pressure acts along the right-hand
// normal of that order unless the orientation turns it.
#include "partphase/endsteps/ndloads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <vector>

#include "core/scratchrec.h"
#include "geometry/facets/orienttri.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/quadloads.h"

namespace hx {

namespace {

constexpr hxint offs[3][4][3] = {
    {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
};

struct Accum {
  std::vector<double> f[3];
};

// The faces of the record in the buffer (full indices) into the
// accumulators; the number of faces loaded.
hxint loadfaces(const Nodegrid& g, Accum& acc) {
  hxint lo[3], hi[3];
  bool flat[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = std::min(pb(Regionw::lo + d), pb(Regionw::hi + d));
    hi[d] = std::max(pb(Regionw::lo + d), pb(Regionw::hi + d));
    flat[d] = lo[d] == hi[d];
    if (!flat[d]) --hi[d];
  }
  const hxint n[3] = {g.ni, g.nj, g.nk};
  for (int d = 0; d < 3; ++d)
    if (lo[d] < 1 || hi[d] + (flat[d] ? 0 : 1) > n[d]) return 0;
  const int c = flat[0] ? 0 : flat[1] ? 1 : 2;
  const double amp = pb(Ndlw::amp);
  const double mode = pb(Ndlw::orptmode);
  // The orientation point is given in part coordinates; the test is made
  // in Cartesian ones, as the other face steps make it.
  double pt[3] = {pb(Ndlw::orptpoint), pb(Ndlw::orptpoint + 1), pb(Ndlw::orptpoint + 2)};
  bctocartesian(&pt[0], &pt[1], &pt[2], 1);
  hxint loaded = 0;
  for (hxint i = lo[0]; i <= hi[0]; ++i)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint k = lo[2]; k <= hi[2]; ++k) {
        hxint at[4];
        bool ok = true;
        for (int q = 0; q < 4 && ok; ++q) {
          at[q] = g.at(i + offs[c][q][0], j + offs[c][q][1], k + offs[c][q][2]);
          ok = isnode(g.code(at[q]));
        }
        if (!ok) continue;
        if (mode == 2.0) {
          std::swap(at[1], at[3]);
        } else if (mode != 0.0) {
          double cx[3], cy[3], cz[3];
          for (int q = 0; q < 3; ++q) cx[q] = g.get(0, at[q]), cy[q] = g.get(1, at[q]), cz[q] = g.get(2, at[q]);
          bctocartesian(cx, cy, cz, 3);
          if (orientturns(cx, cy, cz, pt, mode, xfstack.handed)) std::swap(at[1], at[3]);
        }
        double x[4], y[4], z[4];
        for (int q = 0; q < 4; ++q) {
          x[q] = g.get(0, at[q]);
          y[q] = g.get(1, at[q]);
          z[q] = g.get(2, at[q]);
        }
        xfstackapply(x, y, z, 4);
        const double corners[4][3] = {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}, {x[3], y[3], z[3]}};
        double f[4][3];
        quadnodeloads(amp, corners, f);
        for (int q = 0; q < 4; ++q)
          for (int d = 0; d < 3; ++d) acc.f[d][static_cast<std::size_t>(at[q] - 1)] += f[q][d];
        ++loaded;
      }
  return loaded;
}

}  // namespace

void distnodeloads(const Nodegrid& g) {
  std::set<hxint> ids;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::ndl)) ids.insert(pb(Ndlw::curve));
  if (ids.empty()) return;
  const auto n = static_cast<std::size_t>(g.ni * g.nj * g.nk);
  Accum acc;
  for (hxint id : ids) {
    for (auto& v : acc.f) v.assign(n, 0.0);
    // The forces are summed over the commands and put after them: a
    // command that loaded a face has applied.
    for (const Precitem item : precwalk(Plist::ndl)) {
      if (pb(Ndlw::curve) != id) continue;
      if (!curregfull()) continue;
      if (loadfaces(g, acc) > 0) precmark(item.number);
    }
    for (hxint k = 1; k <= g.nk; ++k)
      for (hxint j = 1; j <= g.nj; ++j)
        for (hxint i = 1; i <= g.ni; ++i) {
          const hxint at = g.at(i, j, k);
          const hxint node = g.code(at);
          if (!isnode(node)) continue;
          const auto p = static_cast<std::size_t>(at - 1);
          double f[3] = {acc.f[0][p], acc.f[1][p], acc.f[2][p]};
          const double len2 = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
          if (len2 == 0.0) continue;
          const double t = 1.110223e-16 * std::sqrt(len2);
          hxint comps = 0;
          for (double& c : f) {
            if (std::fabs(c) <= t) c = 0.0;
            else ++comps;
          }
          const hxint rec[10] = {node, id, std::bit_cast<hxint>(f[0]), std::bit_cast<hxint>(f[1]),
                                 std::bit_cast<hxint>(f[2]), std::bit_cast<hxint>(1.0), 0, 0, 0, 0};
          scrncput(rec);
          meshadd(&Meshcounts::nnodecond);
          meshadd(&Meshcounts::nnodeloads);
          meshadd(&Meshcounts::nloadcomps, comps);
        }
  }
}

}  // namespace hx
