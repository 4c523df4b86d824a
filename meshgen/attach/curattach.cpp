// The attachment of a part's edges to curves: the records of list 32 ("cur",
// "curs", "curf", "cure" on 3D curves, "edge" on a boundary edge of a
// surface, "patch" on the four sides of a grid surface, "splint" on a spline
// through the edge's own partition nodes) applied in the order of the
// commands. Each edge's ends go onto the polyline (for "cure" and "patch" to
// its ends), its interior nodes along it by the edge's distribution, every
// move carried into the attached cross edges; "curf" freezes the edge.
#include "meshgen/attach/curattach.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/splines.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/attachdist.h"
#include "meshgen/attach/facecorners.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/relax/relaxregion.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }
hxint full(int d, hxint r) { return r >= 1 && r <= idxtab.nred[d] ? mag(idxtab.red[d][r - 1]) : 0; }
constexpr char letters[3] = {'i', 'j', 'k'};

// A list-32 record, kept apart from the record buffer (the distribution
// walks lists 12 and 22 through it).
struct Attrec {
  hxint region[6] = {};
  hxint curve = 0, kind = 0, surface = 0, edge = 0, dir = 0;
  hxint given[2] = {};
  double tan[2][3] = {};
};

Attrec readrec() {
  Attrec a;
  pbregion(a.region);
  a.curve = pb(Curvew::curve);
  a.kind = pb(Curvew::kind);
  a.surface = pb(Curvew::surface);
  a.edge = pb(Curvew::edge);
  a.dir = pb(Curvew::dir);
  for (int e = 0; e < 2; ++e) {
    a.given[e] = pb(Curvew::given + e);
    for (int c = 0; c < 3; ++c) a.tan[e][c] = pb(Curvew::tangent + (3 * e + c));
  }
  return a;
}

// The direction an edge region varies in (0 i, 1 j, 2 k; k for a node).
int varying(const hxint r[6]) { return r[0] < r[3] ? 0 : (r[1] < r[4] ? 1 : 2); }

std::string redindices(const hxint r[3]) {
  std::string s = "  starting at reduced indices ";
  for (int d = 0; d < 3; ++d) s.append(fmti(r[d], 4));
  return s;
}

void cannotexecute(hxint kind, int d) {
  std::string s(" warning - cannot execute ");
  s.append(attkindname(kind)).append(" command on ").append(1, letters[d]).append("-edge");
  putmsgtext(s);
}

// The outcome of one placement.
enum class Placed { done, dropped, already };

// What a placement works with: the record, the region of this pass (a side
// of the face for "patch"), the polyline and the number the zoning shows.
struct Pass {
  const Attrec& rec;
  hxint region[6];
  std::vector<double> poly;  // x, y, z interleaved
  hxint number = 0;
  bool patchpass = false;
};

// Step 3: the index edges of the region are all present; else the record
// (a "patch" pass) is dropped with its two lines.
bool edgespresent(const Pass& p) {
  const hxint* r = p.region;
  const hxint step[3] = {std::min<hxint>(r[3] - r[0], 1), std::min<hxint>(r[4] - r[1], 1),
                         std::min<hxint>(r[5] - r[2], 1)};
  const hxint len = (r[3] - r[0]) + (r[4] - r[1]) + (r[5] - r[2]);
  hxint at[3] = {r[0], r[1], r[2]};
  for (hxint q = 0; q < len; ++q) {
    const int d = step[0] == 1 ? 0 : (step[1] == 1 ? 1 : 2);
    hxint field = 0;
    if (bfgetedge(d + 1, at[0], at[1], at[2], field)) {
      ++at[d];
      continue;
    }
    cannotexecute(p.rec.kind, d);
    std::string line = redindices(at);
    switch (p.rec.kind) {
      case attkind::edge:
        line.append(" on surface ").append(fmti(p.rec.surface, 8)).append(", edge ").append(fmti(p.rec.edge, 4));
        break;
      case attkind::patch: line.append(" on surface ").append(fmti(p.rec.surface, 8)); break;
      case attkind::splint: break;
      default: line.append(" on curve ").append(fmti(p.rec.curve, 8)); break;
    }
    putmsgtext(line);
    return false;
  }
  return true;
}

// The polyline of an "edge" record: boundary list e of a masked patch or
// facet surface, side e of a grid surface; empty after the three lines of
// a surface that has no such edge.
std::vector<double> surfaceedge(const Attrec& a) {
  const Srfdata d = srfdataof(a.surface);
  std::vector<double> out;
  const char* why = nullptr;
  std::string tail;
  if (d.kind == Srfkind::masked || d.kind == Srfkind::facet) {
    std::vector<hxint> list;
    if (srfboundary(d, a.edge, list)) {
      for (const hxint q : list) {
        const Vec3 v = d.point(q);
        out.insert(out.end(), {v.x, v.y, v.z});
      }
      return out;
    }
    why = "illegal";
  } else if (d.kind == Srfkind::undefined || (d.kind == Srfkind::grid && !d.hasdata)) {
    why = "undefined";
  } else if (d.kind == Srfkind::noedges) {
    why = "noedges";
  } else if (a.edge >= 1 && a.edge <= 4) {
    return srfgridside(d, a.edge);
  } else {
    why = "illegal";
  }
  cannotexecute(a.kind, varying(a.region));
  putmsgtext(redindices(a.region));
  std::string line = "  surface " + fmti(a.surface, 8);
  if (std::string(why) == "illegal") line.append(" with illegal edge identifier ").append(fmti(a.edge, 8));
  else if (std::string(why) == "undefined") line.append(" is undefined");
  else line.append(" illegal type with no edges");
  putmsgtext(line);
  return out;
}

// The polyline of a "splint" record: the cubic spline through the line's
// nodes at its reduced indices (coincident ones dropped), knots by chord
// length, the given end tangents scaled by the chord length, sampled in the
// part's coordinate kind into Cartesian points.
std::vector<double> splintpoly(const Nodegrid& g, const Attrec& a) {
  const hxint* r = a.region;
  const int d = varying(r);
  std::vector<double> pts, t;
  double len = 0.0;
  Vec3 last;
  for (hxint q = r[d]; q <= r[d + 3]; ++q) {
    hxint red[3] = {r[0], r[1], r[2]};
    red[d] = q;
    const hxint p = g.at(full(0, red[0]), full(1, red[1]), full(2, red[2]));
    last = {g.get(0, p), g.get(1, p), g.get(2, p)};
    if (!pts.empty()) {
      const std::size_t e = pts.size() - 3;
      const double c = norm(last - Vec3{pts[e], pts[e + 1], pts[e + 2]});
      if (!(c > 0.0)) continue;
      len += c;
    }
    pts.insert(pts.end(), {last.x, last.y, last.z});
    t.push_back(len);
  }
  if (pts.size() == 3) {
    pts.insert(pts.end(), {last.x, last.y, last.z});
    t.push_back(t[0] + 1.0);
  }
  const double lc = t.back();
  for (double& v : t) v /= lc;
  const auto n = static_cast<hxint>(t.size());
  double s[2][3];
  for (int e = 0; e < 2; ++e)
    for (int c = 0; c < 3; ++c)
      s[e][c] = a.tan[e][0] >= 1e30 ? splnotgiven : a.tan[e][c] * lc;
  std::vector<double> dd(pts.size()), u(pts.size());
  splinexyz(t.data(), pts.data(), n, s[0], s[1], dd.data(), u.data());
  return crv3dsample(t.data(), pts.data(), dd.data(), n, 1e-5, partcoordkind());
}

// The edge ratio of direction d at the reduced start (a, b, c); 1 when not
// set.
double defratio(const Ratioarrays& ra, int d, const hxint at[3]) {
  const hxint nri = idxtab.nred[0], nrj = idxtab.nred[1];
  const double v = ra.r[d](at[0] + nri * ((at[1] - 1) + nrj * (at[2] - 1)));
  return v > 0.0 ? v : 1.0;
}

// Steps 5 to 15 of a record (or a "patch" pass) whose edges are present and
// whose polyline p.poly holds points.
Placed place(const Nodegrid& g, const Ratioarrays& ra, hxint pass, Pass& p) {
  const Attrec& a = p.rec;
  hxint f[6];
  if (!regionfull(p.region, f)) return Placed::dropped;
  const hxint step[3] = {std::min<hxint>(f[3] - f[0], 1), std::min<hxint>(f[4] - f[1], 1),
                         std::min<hxint>(f[5] - f[2], 1)};
  const hxint s = (f[3] - f[0]) + (f[4] - f[1]) + (f[5] - f[2]) + 1;
  const hxint h = idxtab.nodestep;
  auto node = [&](hxint q) {  // node q of the edge, from 1
    return g.at(f[0] + (q - 1) * step[0], f[1] + (q - 1) * step[1], f[2] + (q - 1) * step[2]);
  };
  // 6. Already placed along a curve.
  if (s > h + 1 && g.code(node(1 + h)) == nodeword::curvenode) return Placed::already;
  // 7. A frozen interior node stops the attachment.
  if (a.kind != attkind::curf) {
    for (hxint q = 2; q < s; ++q) {
      if (g.code(node(q)) != nodeword::frozen) continue;
      if (p.patchpass || pass != 0) return Placed::dropped;
      cannotexecute(a.kind, varying(f));
      const hxint at[3] = {f[0] + (q - 1) * step[0], f[1] + (q - 1) * step[1], f[2] + (q - 1) * step[2]};
      putmsgtext(redindices(at) + " frozen");
      // Word 7 is a curve number for the curve kinds only.
      const hxint shown = a.kind <= attkind::cure ? a.curve : (a.kind == attkind::edge ? a.surface : 0);
      putmsgtext("  ignoring attachment to curve " + fmti(shown, 6));
      return Placed::dropped;
    }
  }
  // 8. The end nodes: frozen ones kept aside, both marked.
  const hxint ends[2] = {node(1), node(s)};
  bool keep[2];
  double kept[2][3];
  for (int e = 0; e < 2; ++e) {
    keep[e] = g.code(ends[e]) == nodeword::frozen;
    for (int c = 0; c < 3; ++c) kept[e][c] = g.get(c, ends[e]);
  }
  g.setcode(ends[0], nodeword::endmark);
  g.setcode(ends[1], nodeword::endmark);
  // 9. A cylindrical part's edge in Cartesian coordinates.
  const bool cyl = partcoordkind() == 2;
  std::vector<double> ang(static_cast<std::size_t>(s) + 1);
  if (cyl)
    cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(ang.data()), g.ni, g.nj, f[0], f[1], f[2], step[0],
                 step[1], step[2], s);
  const hxint mark = a.kind == attkind::curf ? nodeword::frozen : nodeword::curvebound;
  std::vector<double> ex(static_cast<std::size_t>(s) + 2), ey(ex), ez(ex);
  std::vector<double> t(static_cast<std::size_t>(s) + 2), scratch(static_cast<std::size_t>(
                                                              std::max({g.ni, g.nj, g.nk}) + 2));
  std::vector<char> write(static_cast<std::size_t>(s) + 1, 1);
  hxint dir = 0;  // -1 when the positions run from the edge's last node
  bool placed = false;
  const auto np = static_cast<hxint>(p.poly.size() / 3);
  if (a.kind != attkind::splint) {
    // 10. The distribution of the whole edge, and the zoning.
    const hxint n = (s - 1) / h + 1;
    const Attdist dist = attachdist(p.region, n, defratio(ra, varying(p.region), p.region), t.data());
    Zoneline zl;
    for (int c = 0; c < 3; ++c) zl.a[c] = f[c], zl.b[c] = f[c + 3];
    Zonespec z{dist.kind, dist.a, dist.b, p.number};
    placed = zoneedge(g, p.poly.data(), np, zl, ex.data(), ey.data(), ez.data(), t.data(), a.kind, z, dir);
  } else {
    // The spline's intervals: first those of the distribution records that
    // lie inside the line, then the rest with their edge ratios.
    const int d = varying(p.region);
    const hxint rs = p.region[d], re = p.region[d + 3];
    std::vector<char> done(static_cast<std::size_t>(re - rs) + 1, 0);
    auto zone = [&](const hxint rlo, const hxint rhi, hxint kind, double* tt, double a1, double b1) {
      const hxint lo = full(d, rlo), hi = full(d, rhi);
      const hxint off = lo - f[d];  // the sub-line's first node is node off + 1
      Zoneline zl;
      for (int c = 0; c < 3; ++c) zl.a[c] = f[c], zl.b[c] = f[c];
      zl.a[d] = lo;
      zl.b[d] = hi;
      zl.fixfirst = rlo == rs;
      zl.fixlast = rhi == re;
      Zonespec z{kind, a1, b1, 0};
      hxint sdir = 0;
      const hxint nsub = hi - lo + 1;
      std::vector<double> sx(static_cast<std::size_t>(nsub) + 1), sy(sx), sz(sx);
      const bool ok = zoneedge(g, p.poly.data(), np, zl, sx.data(), sy.data(), sz.data(), tt,
                               attkind::splint, z, sdir);
      // The sub-line's positions in node order; one that could not be
      // placed keeps its nodes.
      for (hxint j = 0; j < nsub && ok; ++j) {
        const auto src = static_cast<std::size_t>(sdir == -1 ? nsub - 1 - j : j);
        const auto q = static_cast<std::size_t>(off + j);
        ex[q] = sx[src], ey[q] = sy[src], ez[q] = sz[src];
      }
      for (hxint q = off + 1; q <= off + nsub && q <= s; ++q)
        if (!ok && q > off + 1 && q < off + nsub) write[static_cast<std::size_t>(q)] = 0;
      placed = placed || ok;
      for (hxint r = rlo; r < rhi; ++r) done[static_cast<std::size_t>(r - rs)] = 1;
    };
    for (const bool spacing : {true, false}) {
      for (Subdist& sd : subdistnext(spacing, p.region)) {
        if (sd.status != 0) continue;
        zone(sd.region[d], sd.region[d + 3], sd.dist.kind, sd.t.data(), sd.dist.a, sd.dist.b);
      }
    }
    for (hxint r = rs; r < re; ++r) {
      if (done[static_cast<std::size_t>(r - rs)]) continue;
      hxint at[3] = {p.region[0], p.region[1], p.region[2]};
      at[d] = r;
      const hxint nf = full(d, r + 1) - full(d, r) + 1;
      const hxint n = (nf - 1) / h + 1;
      std::vector<double> tt(static_cast<std::size_t>(n) + 1);
      if (ratiodist(tt.data(), 1, n, defratio(ra, d, at)) == -1) revparamb(tt.data(), n);
      zone(r, r + 1, 0, tt.data(), 0.0, 0.0);
    }
  }
  if (placed) {
    // 11. The interior nodes from the positions, their moves carried into
    // the cross edges.
    for (hxint q = 2; q < s; ++q) {
      if (!write[static_cast<std::size_t>(q)]) continue;
      const hxint src = dir == -1 ? s + 1 - q : q;
      const hxint at = node(q);
      const double to[3] = {ex[static_cast<std::size_t>(src - 1)], ey[static_cast<std::size_t>(src - 1)],
                            ez[static_cast<std::size_t>(src - 1)]};
      double mv[3];
      for (int c = 0; c < 3; ++c) mv[c] = to[c] - g.get(c, at);
      for (int c = 0; c < 3; ++c) g.set(c, at, to[c]);
      edgedrag(g, f[0] + (q - 1) * step[0], f[1] + (q - 1) * step[1], f[2] + (q - 1) * step[2], step, mv,
               scratch.data());
      g.setcode(at, mark);
    }
    // 12. The vertex angles as a linear run between the ends.
    if (cyl && h >= 1 && s > 1) {
      const hxint steps = (s - 1) / h;
      for (hxint m = 1; m <= (s - h - 1) / h; ++m)
        ang[static_cast<std::size_t>(m * h)] =
            ang[0] + static_cast<double>(m) * (ang[static_cast<std::size_t>(s - 1)] - ang[0]) /
                         static_cast<double>(steps);
    }
  }
  // 13. Back to cylindrical coordinates, each angle within 180 degrees of
  // its reference.
  if (cyl)
    cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(ang.data()), g.ni, g.nj, f[0], f[1], f[2], step[0],
                 step[1], step[2], s);
  // 14, 15. Frozen ends back where they were; "curf" freezes its ends.
  for (int e = 0; e < 2; ++e) {
    if (keep[e]) {
      for (int c = 0; c < 3; ++c) g.set(c, ends[e], kept[e][c]);
      g.setcode(ends[e], nodeword::frozen);
    }
    if (a.kind == attkind::curf) g.setcode(ends[e], nodeword::frozen);
  }
  return Placed::done;
}

// The surface types whose four sides a "patch" takes.
bool patchtype(hxint t) {
  switch (t) {
    case 2: case 7: case 13: case 16: case 17: case 18: case 21: case 22: case 26: case 29: return true;
    default: return false;
  }
}

bool patchsurface(const Attrec& a) {
  if (patchtype(srftype(a.surface)) && srfdataof(a.surface).hasdata) return true;
  putmsgtext(" warning - cannot patch region to surface" + fmti(a.surface, 4));
  return false;
}

// A "patch" record: the face's corners onto the surface's corners in the
// orientation that fits them best, then its four edges onto the four sides.
void patchrecord(const Nodegrid& g, const Ratioarrays& ra, hxint pass, const Attrec& a) {
  if (!patchsurface(a)) return;
  const Srfdata d = srfdataof(a.surface);
  const Vec3 sc[4] = {d.gridpt(1, 1), d.gridpt(d.nu, 1), d.gridpt(d.nu, d.nv), d.gridpt(1, d.nv)};
  const double c[12] = {sc[0].x, sc[0].y, sc[0].z, sc[1].x, sc[1].y, sc[1].z,
                        sc[2].x, sc[2].y, sc[2].z, sc[3].x, sc[3].y, sc[3].z};
  hxint fr[6];
  if (!regionfull(a.region, fr)) return;
  const double t0[3] = {0.0, 0.0, 0.0}, m1[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double best = 0.0, second = 0.0;
  const hxint v = facecorners(c, fr, 1, g, partcoordkind(), t0, m1, best, second);
  // The face's corners in its two varying indices, reduced: F1 (lo, lo),
  // F2 (hi, lo), F3 (hi, hi), F4 (lo, hi).
  const hxint* r = a.region;
  const int k = r[0] == r[3] ? 0 : (r[1] == r[4] ? 1 : 2);
  const int u = k == 0 ? 1 : 0, w = k == 2 ? 1 : 2;
  auto corner = [&](int m, hxint out[3]) {
    out[k] = r[k];
    out[u] = (m == 1 || m == 2) ? r[u + 3] : r[u];
    out[w] = (m == 2 || m == 3) ? r[w + 3] : r[w];
  };
  static constexpr int pairs[8][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {4, 1, 2, 3}, {2, 1, 4, 3},
                                      {3, 4, 1, 2}, {3, 2, 1, 4}, {2, 3, 4, 1}, {4, 3, 2, 1}};
  const bool cyl = partcoordkind() == 2;
  for (int m = 0; m < 4; ++m) {
    hxint red[3];
    corner(m, red);
    const hxint p = g.at(full(0, red[0]), full(1, red[1]), full(2, red[2]));
    if (g.code(p) == nodeword::frozen) continue;
    const Vec3 q = sc[pairs[v - 1][m] - 1];
    double x = q.x, y = q.y, z = q.z;
    if (cyl) {
      // The Cartesian corner in the part's coordinates, its angle kept near
      // the stored one.
      double ref = g.get(1, p);
      cart2cylline(Realout(&x), Realout(&y), Realout(&z), Realarr(&ref), 1, 1, 1, 1, 1, 1, 0, 0, 1);
    }
    g.set(0, p, x), g.set(1, p, y), g.set(2, p, z);
  }
  static constexpr int sides[4][8] = {{1, 4, 4, 1, 3, 2, 2, 3},
                                      {2, 3, 1, 4, 4, 1, 3, 2},
                                      {3, 2, 2, 3, 1, 4, 4, 1},
                                      {4, 1, 3, 2, 2, 3, 1, 4}};
  static constexpr int edgeends[4][2] = {{1, 2}, {2, 3}, {4, 3}, {1, 4}};  // F1-F2, F2-F3, F4-F3, F1-F4
  for (int q = 0; q < 4; ++q) {
    if (q > 0 && !patchsurface(a)) return;
    Pass p{a, {}, {}, sides[q][v - 1], true};
    hxint c1[3], c2[3];
    corner(edgeends[q][0] - 1, c1);
    corner(edgeends[q][1] - 1, c2);
    for (int dd = 0; dd < 3; ++dd) {
      p.region[dd] = std::min(c1[dd], c2[dd]);
      p.region[dd + 3] = std::max(c1[dd], c2[dd]);
    }
    if (!edgespresent(p)) continue;
    p.poly = srfgridside(d, p.number);
    if (p.poly.empty()) continue;
    if (place(g, ra, pass, p) == Placed::already) return;
  }
}

}  // namespace

void curattach3d(const Nodegrid& g, const Ratioarrays& ra, hxint pass) {
  for (const Precitem item : precwalk(Plist::curves)) {
    (void)item;
    const Attrec a = readrec();  // the distribution walks load the buffer with their records
    if (a.kind < attkind::cur || a.kind > attkind::splint) continue;
    if (a.kind == attkind::patch) {
      patchrecord(g, ra, pass, a);
      continue;
    }
    Pass p{a, {}, {}, a.curve, false};
    std::copy(a.region, a.region + 6, p.region);
    if (!edgespresent(p)) continue;
    if (a.kind == attkind::edge) {
      p.poly = surfaceedge(a);
      p.number = a.edge;
    } else if (a.kind == attkind::splint) {
      p.poly = splintpoly(g, a);
      p.number = 0;
    } else {
      p.poly = crv3dpoints(a.curve);
    }
    if (p.poly.empty()) continue;
    (void)place(g, ra, pass, p);
  }
  // The nodes placed in this call become curve nodes for the later passes.
  const hxint total = g.ni * g.nj * g.nk;
  for (hxint q = 1; q <= total; ++q)
    if (g.code(q) == nodeword::curvebound) g.setcode(q, nodeword::curvenode);
}

}  // namespace hx
