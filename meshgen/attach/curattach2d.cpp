// The attachment of plate and disk edges to 2D curves: see curattach.h.
#include <algorithm>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/splines.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/attachdist.h"
#include "meshgen/attach/curattach.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/relaxregion.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Moves the nodes of plate and disk edges onto 2D curves, one attachment record at a time. For
// each record the reduced index line is checked for absent edges, a polyline is taken from the
// stored curve or from a spline through the edge's own nodes, and zoneedge2d computes positions on
// it that are then written to the grid with their code words. Cylindrical parts have their vertex
// nodes made Cartesian for the zoning and turned back after it. Refusals come before the first
// change to the grid, and the end states are saved before any conversion, so frozen ends can be
// put back exactly.
hxint mag(hxint v) { return v < 0 ? -v : v; }
// The sign of the table entry is dropped, and a reduced index outside 1 to nred gives 0 instead of
// a read beyond the table.
hxint full(int d, hxint r) { return r >= 1 && r <= idxtab.nred[d] ? mag(idxtab.red[d][r - 1]) : 0; }

// One node between the part's cylindrical (radius, angle) and Cartesian
// coordinates in the plane.
void tocart(double& x, double& y, double& ang) {
  double z = 0.0;
  // A 1 by 1 grid, zero steps and a count of 1 reduce the line routine to this single node; ang
  // keeps its angle, from which the reference for tocyl is later formed.
  cyl2cartline(Realout(&x), Realout(&y), Realout(&z), Realout(&ang), 1, 1, 1, 1, 1, 0, 0, 0, 1);
}
void tocyl(double& x, double& y, double ref) {
  double z = 0.0;
  cart2cylline(Realout(&x), Realout(&y), Realout(&z), Realarr(&ref), 1, 1, 1, 1, 1, 0, 0, 0, 1);
}

// The polyline of 2D curve c as (x, y) pairs.
std::vector<double> curve2d(hxint c) {
  const Crv2dref r = crv2dref(c);
  std::vector<double> pts(static_cast<std::size_t>(2 * r.count));
  for (hxint q = 0; q < 2 * r.count; ++q) pts[static_cast<std::size_t>(q)] = wareal(wa::c2ddef, r.pos + q);
  return pts;
}

}  // namespace

void curattach2d(const Nodegrid& g, const Ratioarrays& ra) {
  const hxint h = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  for (const Precitem item : precwalk(Plist::curves)) {
    (void)item;
    hxint r[6];
    pbregion(r);
    r[2] = r[5] = 1;
    const hxint kind = pb(Curvew::kind), curve = pb(Curvew::curve);
    double tan[2][3];
    for (int e = 0; e < 2; ++e)
      for (int c = 0; c < 3; ++c) tan[e][c] = pb(Curvew::tangent + (3 * e + c));
    if (kind < attkind::cur || kind > attkind::splint || kind == attkind::edge || kind == attkind::patch)
      continue;
    // The index edges along the line.
    const int d = r[0] < r[3] ? 0 : 1;
    bool present = true;
    // The first absent index edge ends the search, so a record gives at most one warning however
    // many of its edges are deleted.
    for (hxint q = r[d]; q < r[d + 3] && present; ++q) {
      hxint at[3] = {r[0], r[1], 1}, field = 0;
      at[d] = q;
      if (bfgetedge(d + 1, at[0], at[1], at[2], field)) continue;
      present = false;
      const char* letter = d == 0 ? "i" : "j";
      const char* other = d == 0 ? "j" : "i";
      std::string line(" warning - cannot cur deleted ");
      line.append(letter).append("-edge from ").append(fmti(full(d, q), 5)).append(" to ");
      line.append(fmti(full(d, q + 1), 5)).append(", ").append(other).append("= ");
      line.append(fmti(full(1 - d, at[1 - d]), 5));
      putmsgtext(line);
    }
    if (!present) continue;
    // The polyline, (x, y) pairs.
    std::vector<double> poly;
    if (kind == attkind::splint) {
      std::vector<double> pts, t;
      double len = 0.0;
      double lx = 0.0, ly = 0.0;
      // The nodes are read here while still in the part's own coordinates, before the conversion
      // further down. A node at the same place as the last kept one is skipped, so the chord
      // lengths in t strictly increase, as the spline's parameter must.
      for (hxint q = r[d]; q <= r[d + 3]; ++q) {
        hxint at[2] = {r[0], r[1]};
        at[d] = q;
        const hxint p = g.at(full(0, at[0]), full(1, at[1]), 1);
        lx = g.get(0, p), ly = g.get(1, p);
        if (!pts.empty()) {
          const double c = std::hypot(lx - pts[pts.size() - 3], ly - pts[pts.size() - 2]);
          if (!(c > 0.0)) continue;
          len += c;
        }
        pts.insert(pts.end(), {lx, ly, 0.0});
        t.push_back(len);
      }
      // When all nodes coincide just one point is left; a copy of it one unit further on gives the
      // spline two knots and keeps the total length from being zero in the division below.
      if (pts.size() == 3) {
        pts.insert(pts.end(), {lx, ly, 0.0});
        t.push_back(t[0] + 1.0);
      }
      const double lc = t.back();
      for (double& v : t) v /= lc;
      double s[2][3];
      for (int e = 0; e < 2; ++e) {
        // The knots were divided by the chord length lc, so a slope per unit length has to be
        // multiplied by lc to fit the 0 to 1 parameter. A first component of 1e30 or more means
        // that no tangent was given at that end.
        for (int c = 0; c < 3; ++c) s[e][c] = tan[e][0] >= 1e30 ? splnotgiven : tan[e][c] * lc;
        if (tan[e][0] < 1e30) s[e][2] = 0.0;
      }
      const auto n = static_cast<hxint>(t.size());
      std::vector<double> dd(pts.size()), u(pts.size());
      splinexyz(t.data(), pts.data(), n, s[0], s[1], dd.data(), u.data());
      const std::vector<double> smp = crv3dsample(t.data(), pts.data(), dd.data(), n, 1e-5, partcoordkind());
      for (std::size_t q = 0; q < smp.size(); q += 3) poly.insert(poly.end(), {smp[q], smp[q + 1]});
    } else {
      poly = curve2d(curve);
    }
    if (poly.empty()) continue;
    hxint f[6];
    if (!regionfull(r, f)) continue;
    f[2] = f[5] = 1;
    // s counts the full nodes of the line, mid-side ones included, and node(q) takes q from 1 to
    // s.
    const hxint s = f[d + 3] - f[d] + 1;
    auto node = [&](hxint q) { return d == 0 ? g.at(f[0] + q - 1, f[1], 1) : g.at(f[0], f[1] + q - 1, 1); };
    // Frozen interior nodes refuse every kind.
    bool frozen = false;
    for (hxint q = 2; q < s && !frozen; ++q) {
      if (g.code(node(q)) != nodeword::frozen) continue;
      frozen = true;
      const hxint i = d == 0 ? f[0] + q - 1 : f[0], j = d == 0 ? f[1] : f[1] + q - 1;
      std::string line(" warning - node i=");
      line.append(fmti(i, 5)).append(", j=").append(fmti(j, 5)).append(" is frozen - cur ignored");
      putmsgtext(line);
    }
    if (frozen) continue;
    const hxint ends[2] = {node(1), node(s)};
    bool keep[2];
    double kept[2][2];
    // The position is saved in the part's own coordinates and the code before endmark replaces it;
    // the last steps of the loop need both to restore a frozen end.
    for (int e = 0; e < 2; ++e) {
      keep[e] = g.code(ends[e]) == nodeword::frozen;
      kept[e][0] = g.get(0, ends[e]), kept[e][1] = g.get(1, ends[e]);
      g.setcode(ends[e], nodeword::endmark);
    }
    // Cylindrical parts: the vertex nodes in Cartesian coordinates.
    const hxint n = (s - 1) / h + 1;
    std::vector<double> ang(static_cast<std::size_t>(s) + 1);
    if (cyl)
      for (hxint m = 1; m <= n; ++m) {
        const hxint p = node(1 + (m - 1) * h);
        double x = g.get(0, p), y = g.get(1, p);
        tocart(x, y, ang[static_cast<std::size_t>(m - 1)]);
        g.set(0, p, x), g.set(1, p, y);
      }
    const double a0 = ang[0], a1 = ang[static_cast<std::size_t>(n - 1)];
    std::vector<double> ex(static_cast<std::size_t>(s) + 2), ey(ex), t(static_cast<std::size_t>(s) + 2);
    std::vector<char> write(static_cast<std::size_t>(s) + 1, 1);
    const auto np = static_cast<hxint>(poly.size() / 2);
    hxint dir = 0;
    bool placed = false;
    if (kind != attkind::splint) {
      const hxint at[3] = {r[0], r[1], 1};
      const hxint nri = idxtab.nred[0], nrj = idxtab.nred[1];
      // The ratio arrays are indexed from 1 with i fastest: with nri = 5, the edge starting at i =
      // 3, j = 2 is entry 3 + 5 * 1 = 8. The first reduced edge's ratio stands for the whole line,
      // and one that is not positive counts as 1.
      double r0 = ra.r[d](at[0] + nri * ((at[1] - 1) + nrj * (at[2] - 1)));
      if (!(r0 > 0.0)) r0 = 1.0;
      const Attdist dist = attachdist(r, n, r0, t.data());
      Zoneline zl;
      for (int c = 0; c < 3; ++c) zl.a[c] = f[c], zl.b[c] = f[c + 3];
      Zonespec z{dist.kind, dist.a, dist.b, curve};
      placed = zoneedge2d(g, poly.data(), np, zl, ex.data(), ey.data(), t.data(), kind, z, dir);
    } else {
      const hxint rs = r[d], re = r[d + 3];
      std::vector<char> done(static_cast<std::size_t>(re - rs) + 1, 0);
      // Zones the reduced range rlo to rhi as a piece of the line and copies the result to its
      // offset in ex and ey. A reversed result is turned round here, so dir stays 0 for splint and
      // the write loop below must not reverse again.
      auto zone = [&](hxint rlo, hxint rhi, hxint zk, double* tt, double za, double zb) {
        const hxint lo = full(d, rlo), hi = full(d, rhi), off = lo - f[d], nsub = hi - lo + 1;
        Zoneline zl;
        zl.a[0] = zl.b[0] = f[0], zl.a[1] = zl.b[1] = f[1], zl.a[2] = zl.b[2] = 1;
        zl.a[d] = lo, zl.b[d] = hi;
        // Just the zone ends that are also ends of the whole line are flagged as fixed.
        zl.fixfirst = rlo == rs, zl.fixlast = rhi == re;
        Zonespec z{zk, za, zb, 0};
        hxint sdir = 0;
        std::vector<double> sx(static_cast<std::size_t>(nsub) + 1), sy(sx);
        const bool ok = zoneedge2d(g, poly.data(), np, zl, sx.data(), sy.data(), tt, attkind::splint, z, sdir);
        for (hxint j = 0; j < nsub && ok; ++j) {
          const auto src = static_cast<std::size_t>(sdir == -1 ? nsub - 1 - j : j);
          ex[static_cast<std::size_t>(off + j)] = sx[src], ey[static_cast<std::size_t>(off + j)] = sy[src];
        }
        // A failed zone holds back its interior nodes only: with off = 4 and nsub = 5 it covers q
        // = 5 to 9, and 6 to 8 are cleared.
        for (hxint q = off + 2; q < off + nsub && !ok; ++q) write[static_cast<std::size_t>(q)] = 0;
        placed = placed || ok;
        // Marked even after a failure, so the fallback below does not zone these edges a second
        // time.
        for (hxint q = rlo; q < rhi; ++q) done[static_cast<std::size_t>(q - rs)] = 1;
      };
      // Distribution records come after spacing records, so where both cover a node and succeed,
      // the distribution's position is the one that stays.
      for (const bool spacing : {true, false})
        for (Subdist& sd : subdistnext(spacing, r))
          if (sd.status == 0) zone(sd.region[d], sd.region[d + 3], sd.dist.kind, sd.t.data(), sd.dist.a, sd.dist.b);
      // Reduced edges that no record covered are zoned one by one, each with its own ratio.
      for (hxint q = rs; q < re; ++q) {
        if (done[static_cast<std::size_t>(q - rs)]) continue;
        const hxint nf = full(d, q + 1) - full(d, q) + 1;
        hxint at[3] = {r[0], r[1], 1};
        at[d] = q;
        const hxint nri = idxtab.nred[0], nrj = idxtab.nred[1];
        double r0 = ra.r[d](at[0] + nri * ((at[1] - 1) + nrj * (at[2] - 1)));
        if (!(r0 > 0.0)) r0 = 1.0;
        const hxint nv = (nf - 1) / h + 1;
        std::vector<double> tt(static_cast<std::size_t>(nf) + 1);
        if (ratiodist(tt.data(), 1, nv, r0) == -1) revparamb(tt.data(), nv);
        zone(q, q + 1, 0, tt.data(), 0.0, 0.0);
      }
    }
    const hxint mark = kind == attkind::curf ? nodeword::frozen : nodeword::curvenode;
    if (placed)
      for (hxint q = 2; q < s; ++q) {
        if (!write[static_cast<std::size_t>(q)]) continue;
        // ex and ey count from 0. With s = 5, node q = 2 takes entry 1, or entry 3 when the zoning
        // ran backwards.
        const auto src = static_cast<std::size_t>((dir == -1 ? s + 1 - q : q) - 1);
        g.set(0, node(q), ex[src]);
        g.set(1, node(q), ey[src]);
        g.setcode(node(q), mark);
      }
    // Cylindrical parts: back, each angle near a linear run between the
    // ends' saved angles.
    if (cyl)
      for (hxint q = 1; q <= s; ++q) {
        // A mid-side node left as it was is still cylindrical.
        const bool vertex = (q - 1) % h == 0;
        if (!vertex && !(placed && write[static_cast<std::size_t>(q)])) continue;
        const hxint p = node(q);
        double x = g.get(0, p), y = g.get(1, p);
        // The reference keeps angles continuous along the line: between saved end angles of 350
        // and 370 with s = 5, the node q = 3 is referred to 360. The test on s avoids a division
        // by zero.
        tocyl(x, y, s > 1 ? a0 + (a1 - a0) * static_cast<double>(q - 1) / static_cast<double>(s - 1) : a0);
        g.set(0, p, x), g.set(1, p, y);
      }
    for (int e = 0; e < 2; ++e) {
      if (keep[e]) {
        g.set(0, ends[e], kept[e][0]), g.set(1, ends[e], kept[e][1]);
        g.setcode(ends[e], nodeword::frozen);
      }
      if (kind == attkind::curf) g.setcode(ends[e], nodeword::frozen);
    }
    // The mid-side marks beside the edge, for the mid-side pass to place
    // again (quadratic parts, while the preview holds records back).
    if (h == 2 && partrecords.previewseq != 0) {
      // The box takes the edge's interior and one row on either side, cut off at the grid's
      // border: an i edge from 1 to 9 at j = 3 gives i 2 to 8 and j 2 to 4. An edge without
      // interior nodes gives an empty box, which is skipped.
      hxint box[6];
      if (d == 0) {
        const hxint b[6] = {f[0] + 1, std::max<hxint>(f[1] - 1, 1), 1, f[3] - 1, std::min(f[4] + 1, g.nj), 1};
        std::copy(b, b + 6, box);
      } else {
        const hxint b[6] = {std::max<hxint>(f[0] - 1, 1), f[1] + 1, 1, std::min(f[3] + 1, g.ni), f[4] - 1, 1};
        std::copy(b, b + 6, box);
      }
      if (box[0] <= box[3] && box[1] <= box[4]) midmarkclear(g, box);
    }
  }
}

}  // namespace hx
