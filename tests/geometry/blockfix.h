// Surfaces with data blocks for the closest-point tests: a grid record and
// a facet record from their points (stored by the production writers), and
// a masked patch block written here word by word in the layout of
// geometry/surfaces/srfblocks.h.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "core/realarr.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"
#include "part/bitfield.h"

namespace hxtest {

using hx::hxint;
using hx::Vec3;

// Appends n words to array 46; returns the position before them.
inline hxint blockgrow(hxint n) {
  const hxint pos = hx::walen(hx::wa::surfaces);
  hx::waensure(hx::wa::surfaces, pos + n);
  return pos;
}

// Defines surface n (growing the table) with type t, parameter 4 its own
// number, the block at pos.
inline void definesurface(hxint n, hxint t, hxint pos) {
  hx::srfgrow(n);
  double p[hx::srfparmwords] = {};
  p[3] = static_cast<double>(n);
  hx::srfsetparms(n, p);
  for (hxint w = 1; w <= hx::srfentrywords; ++w) hx::srfsetword(n, w, 0);
  hx::srfsetword(n, hx::srfword::type, t);
  hx::srfsetword(n, hx::srfword::offset, pos);
  hx::srfsetword(n, hx::srfword::offset2, pos);
  hx::srfsetword(n, hx::srfword::display, 1);
}

// Surface n of type t as a grid record of ni x nj points (first direction
// fastest, gridstore), the identity placement, edge mask kept for the
// bucket grid's collapsed sides (the registration of gridstore enters every
// point), and the grid parameters 0..1 in the tail.
inline hxint putgrid(hxint n, hxint t, hxint ni, hxint nj, const std::vector<Vec3>& p) {
  hx::Gridpts pts(ni, nj);
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const Vec3& q = p[static_cast<std::size_t>((i - 1) + ni * (j - 1))];
      pts.put(i, j, q.x, q.y, q.z);
    }
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  hx::Gridrec r;
  if (hx::gridstore(pts, id, false, 2 + ni + nj, false, r) != 0) return -1;
  const hxint w = hx::gridparamw(r.off, t);
  hx::waensuremin(hx::wa::surfaces, r.off + w + ni + nj);
  for (hxint i = 1; i <= ni; ++i)
    hx::blksetreal(r.off, w + i - 1, ni > 1 ? static_cast<double>(i - 1) / static_cast<double>(ni - 1) : 0.0);
  for (hxint j = 1; j <= nj; ++j)
    hx::blksetreal(r.off, w + ni + j - 1, nj > 1 ? static_cast<double>(j - 1) / static_cast<double>(nj - 1) : 0.0);
  definesurface(n, t, r.off);
  return r.off;
}

// Surface n of type t as a facet surface of the given nodes and facets
// (4 node numbers each, a triangle repeating its third), stored by
// facetstore.
inline hxint putfacets(hxint n, hxint t, const std::vector<Vec3>& nodes,
                       const std::vector<std::array<hxint, 4>>& facets) {
  hxint off = 0;
  if (hx::facetstore(nodes, facets, nullptr, off) != 0) return -1;
  definesurface(n, t, off);
  return off;
}

// Surface n of type t as a masked patch block: an ni x nj grid whose cells
// on[(nj - 1) i0 + j0] are switched on, and triangles over their own
// vertices.
inline hxint putmask(hxint n, hxint t, hxint ni, hxint nj, const std::vector<Vec3>& grid,
                     const std::vector<bool>& on, const std::vector<Vec3>& verts,
                     const std::vector<std::array<hxint, 3>>& tris) {
  const hxint L = ni * nj, f = static_cast<hxint>(verts.size()), d = static_cast<hxint>(tris.size());
  const hxint P = L + f, W = (L - 1) / 64 + 1;
  std::vector<Vec3> all = grid;
  all.insert(all.end(), verts.begin(), verts.end());
  double box[6] = {1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
  for (const Vec3& v : all) {
    const double c[3] = {v.x, v.y, v.z};
    for (int a = 0; a < 3; ++a) box[2 * a] = std::min(box[2 * a], c[a]), box[2 * a + 1] = std::max(box[2 * a + 1], c[a]);
  }
  const hx::Binbox b1 = hx::binbox(box, L), b2 = hx::binbox(box, f);
  std::vector<double> x, y, z;
  for (const Vec3& v : all) x.push_back(v.x), y.push_back(v.y), z.push_back(v.z);
  hx::Bingrid g1, g2;
  g1.xmin = g2.xmin = b1.box[0], g1.ymin = g2.ymin = b1.box[2], g1.zmin = g2.zmin = b1.box[4];
  g1.scale = 1.0 / b1.e, g2.scale = 1.0 / b2.e;
  g1.nx = b1.nx, g1.ny = b1.ny, g1.nz = b1.nz;
  g2.nx = b2.nx, g2.ny = b2.ny, g2.nz = b2.nz;
  std::vector<hxint> list(static_cast<std::size_t>(std::max(g1.ncell(), g2.ncell()))), start1(static_cast<std::size_t>(g1.ncell() + 2));
  hxint e1 = 0;
  (void)hx::bingridsize(x, y, z, ni, nj, g1, e1, list);
  std::vector<hxint> ent1(static_cast<std::size_t>(L + e1));
  (void)hx::binpatch(x, y, z, ni, nj, g1, list, ent1, start1);
  std::vector<hxint> ent2(static_cast<std::size_t>(std::max<hxint>(f, 1))), start2(static_cast<std::size_t>(g2.ncell() + 2));
  if (f > 0)
    hx::binpoints(std::span<const double>(x).subspan(static_cast<std::size_t>(L)),
                  std::span<const double>(y).subspan(static_cast<std::size_t>(L)),
                  std::span<const double>(z).subspan(static_cast<std::size_t>(L)), g2, f, ent2, start2);
  // Triangle adjacency: the next triangle round each corner, the triangle
  // across each edge (itself on an open edge).
  std::vector<std::array<hxint, 9>> rec(static_cast<std::size_t>(d));
  std::vector<hxint> first(static_cast<std::size_t>(f), 0);
  for (hxint a = 0; a < d; ++a) {
    auto& r = rec[static_cast<std::size_t>(a)];
    for (int c = 0; c < 3; ++c) r[static_cast<std::size_t>(c)] = tris[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)];
    for (int c = 0; c < 3; ++c) {
      const hxint v = r[static_cast<std::size_t>(c)];
      if (first[static_cast<std::size_t>(v - 1)] == 0) first[static_cast<std::size_t>(v - 1)] = a + 1;
      // next triangle containing v after a (cyclic)
      hxint nx = a + 1;
      for (hxint s = 1; s <= d; ++s) {
        const hxint b = (a + s) % d;
        const auto& q = tris[static_cast<std::size_t>(b)];
        if (q[0] == v || q[1] == v || q[2] == v) {
          nx = b + 1;
          break;
        }
      }
      r[static_cast<std::size_t>(3 + c)] = nx;
      const hxint u = r[static_cast<std::size_t>((c + 1) % 3)];
      hxint across = a + 1;
      for (hxint b = 0; b < d; ++b) {
        if (b == a) continue;
        const auto& q = tris[static_cast<std::size_t>(b)];
        const bool hv = q[0] == v || q[1] == v || q[2] == v, hu = q[0] == u || q[1] == u || q[2] == u;
        if (hv && hu) across = b + 1;
      }
      r[static_cast<std::size_t>(6 + c)] = across;
    }
  }
  const hxint body = 3 * P + W + 9 * d + f + (L + e1) + (g1.ncell() + 2) + f + (g2.ncell() + 2) + 1 + ni + nj;
  const hxint pos = blockgrow(hx::blockhead + body);
  hx::Masksizes ms;
  ms.ni = ni, ms.nj = nj, ms.f = f, ms.d = d, ms.ent1 = L + e1;
  ms.nx1 = g1.nx, ms.ny1 = g1.ny, ms.nz1 = g1.nz, ms.nx2 = g2.nx, ms.ny2 = g2.ny, ms.nz2 = g2.nz;
  auto seti = [&](hxint w, hxint v) { hx::blksetint(pos, w, v); };
  auto setr = [&](hxint w, double v) { hx::blksetreal(pos, w, v); };
  setr(hx::maskw::ni, static_cast<double>(ni));
  setr(hx::maskw::nj, static_cast<double>(nj));
  for (int w = 0; w < 6; ++w) setr(hx::maskw::xmin + w, b1.box[w]);
  setr(hx::maskw::nx1, static_cast<double>(g1.nx)), setr(hx::maskw::ny1, static_cast<double>(g1.ny)), setr(hx::maskw::nz1, static_cast<double>(g1.nz));
  setr(hx::maskw::nx2, static_cast<double>(g2.nx)), setr(hx::maskw::ny2, static_cast<double>(g2.ny)), setr(hx::maskw::nz2, static_cast<double>(g2.nz));
  setr(hx::maskw::ent1, static_cast<double>(L + e1));
  setr(hx::maskw::cell1, b1.e), setr(hx::maskw::cell2, b2.e);
  double diag = 0, edge = -3.16e-18;
  for (hxint j = 1; j < nj; ++j)
    for (hxint i = 1; i < ni; ++i) {
      const hxint k = (j - 1) * ni + i;
      diag = std::max({diag, hx::norm(all[static_cast<std::size_t>(k - 1)] - all[static_cast<std::size_t>(k + ni)]),
                       hx::norm(all[static_cast<std::size_t>(k)] - all[static_cast<std::size_t>(k + ni - 1)])});
    }
  for (const auto& q : tris)
    for (int c = 0; c < 3; ++c)
      edge = std::max(edge, hx::norm(verts[static_cast<std::size_t>(q[static_cast<std::size_t>(c)] - 1)] - verts[static_cast<std::size_t>(q[static_cast<std::size_t>((c + 1) % 3)] - 1)]));
  setr(hx::maskw::diag, diag);
  setr(hx::maskw::triedge, edge);
  setr(hx::maskw::nvert, static_cast<double>(f));
  setr(hx::maskw::ntri, static_cast<double>(d));
  for (hxint k = 1; k <= P; ++k) {
    setr(ms.xw() - 1 + k, x[static_cast<std::size_t>(k - 1)]);
    setr(ms.xw() - 1 + P + k, y[static_cast<std::size_t>(k - 1)]);
    setr(ms.xw() - 1 + 2 * P + k, z[static_cast<std::size_t>(k - 1)]);
  }
  std::int64_t* bits = hx::wordptr(hx::wabase(hx::wa::surfaces) + pos + ms.bitw() - 1);
  for (hxint c = 0; c < static_cast<hxint>(on.size()); ++c) hx::bfput1(bits, c, on[static_cast<std::size_t>(c)] ? 1 : 0);
  for (hxint a = 0; a < d; ++a)
    for (int w = 0; w < 9; ++w) seti(ms.triw() + 9 * a + w, rec[static_cast<std::size_t>(a)][static_cast<std::size_t>(w)]);
  for (hxint v = 0; v < f; ++v) seti(ms.firstw() + v, first[static_cast<std::size_t>(v)]);
  for (hxint k = 0; k < L + e1; ++k) seti(ms.entry1w() + k, ent1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g1.ncell() + 2; ++k) seti(ms.start1w() + k, start1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < f; ++k) seti(ms.list2w() + k, ent2[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g2.ncell() + 2; ++k) seti(ms.start2w() + k, f > 0 ? start2[static_cast<std::size_t>(k)] : 1);
  seti(hx::maskw::runs, pos + ms.runsw() - 1);
  seti(ms.runsw(), 0);
  setr(hx::maskw::params, static_cast<double>(ms.runsw()));
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int w = 0; w < 12; ++w) setr(hx::maskw::place + w, id[w]);
  definesurface(n, t, pos);
  return pos;
}

}  // namespace hxtest
