// Trimmed IGES surfaces as masked patch surfaces: see trimsurf.h.
#include "geometry/iges/trimsurf.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "core/elemgeom.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/projection/bingrid.h"
#include "geometry/projection/refine.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/trimming/crv3dsrfmap.h"
#include "geometry/trimming/igescurvbox.h"
#include "geometry/trimming/igescrvmap.h"
#include "geometry/surfaces/bspsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/trimming/bandmesh.h"
#include "geometry/trimming/bndloop.h"
#include "geometry/trimming/gridgeom.h"
#include "input/message.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Turns trimmed surfaces and bounded planes into mask blocks appended to array 46: a sampled grid
// with one bit per cell, plus triangles along the trimming loops. The loops are brought into the
// parameter plane, cleaned and checked, the surface is sampled over their window, and trimbandmesh
// decides the cells and triangles. The resulting Trimpatch goes to maskpatchbuild, which has
// maskblock write one block per placement and defines the further placements as surfaces of their
// own. Blocks can be read back and written anew with moved points. The variable here is the state
// the calls share: the sizes of trimmed NURBS surfaces, gathered until nrbsizereset.
Nrbsizes sizes;

// p placed by 12 words t1, t2, t3, a11 .. a33 by rows.
Vec3 placed(const double* P, const Vec3& p) {
  return {P[3] * p.x + P[4] * p.y + P[5] * p.z + P[0], P[6] * p.x + P[7] * p.y + P[8] * p.z + P[1],
          P[9] * p.x + P[10] * p.y + P[11] * p.z + P[2]};
}

// The block of one placement after the end of array 46, the points placed
// by P and the placement words given stored; its position.
hxint maskblock(const Trimpatch& t, const double* P, const double* stored) {
  const hxint ni = t.grid.ni, nj = t.grid.nj, L = ni * nj;
  const hxint f = static_cast<hxint>(t.vert.size()), d = static_cast<hxint>(t.mesh.tri.size());
  // The grid points come first and the f loop vertices after them, so vertex v, counted from 1, is
  // at index L + v - 1 of x, y and z. The edge loop further down relies on this order.
  const hxint np = L + f;
  std::vector<double> x(static_cast<std::size_t>(np)), y(x.size()), z(x.size());
  double box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  for (hxint k = 0; k < np; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    const Vec3 p = placed(P, k < L ? Vec3{t.grid.x[q], t.grid.y[q], t.grid.z[q]}
                                   : t.vert[static_cast<std::size_t>(k - L)]);
    x[q] = p.x, y[q] = p.y, z[q] = p.z;
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) box[2 * a] = std::fmin(box[2 * a], c[a]), box[2 * a + 1] = std::fmax(box[2 * a + 1], c[a]);
  }
  // Bucket grid 1 over the grid points and quads, 2 over the vertices, on
  // one box.
  const Binbox b1 = binbox(box, L), b2 = binbox(box, std::max<hxint>(f, 1));
  const Bingrid g1 = b1.grid();
  Bingrid g2 = b2.grid();
  // The block stores one box, that of grid 1, so grid 2 must start at the same corner; the cell
  // sizes stay separate and are both stored.
  g2.xmin = g1.xmin, g2.ymin = g1.ymin, g2.zmin = g1.zmin;
  std::vector<hxint> list(static_cast<std::size_t>(std::max<hxint>(g1.ncell(), 1)));
  // The sizing pass has to run before binpatch, since ent1 takes L + e1 entries and e1 is not
  // known until then.
  hxint e1 = 0;
  (void)bingridsize(x, y, z, ni, nj, g1, e1, list);
  std::vector<hxint> ent1(static_cast<std::size_t>(L + e1)), start1(static_cast<std::size_t>(g1.ncell() + 2));
  (void)binpatch(x, y, z, ni, nj, g1, list, ent1, start1);
  // Without vertices binpoints is skipped and the starts all stay 1, so no bucket of grid 2 has an
  // entry. The list keeps one element even then, but just f words of it are stored.
  std::vector<hxint> ent2(static_cast<std::size_t>(std::max<hxint>(f, 1))), start2(static_cast<std::size_t>(g2.ncell() + 2), 1);
  if (f > 0)
    binpoints(std::span<const double>(x).subspan(static_cast<std::size_t>(L)),
              std::span<const double>(y).subspan(static_cast<std::size_t>(L)),
              std::span<const double>(z).subspan(static_cast<std::size_t>(L)), g2, f, ent2, start2);
  // A record has nine words and begins with the triangle's three vertex numbers; trirings needs
  // those in place before it is called. Readers that want the triangles alone take the first three
  // words.
  std::vector<std::array<hxint, 9>> rec(t.mesh.tri.size());
  std::vector<hxint> first;
  for (std::size_t a = 0; a < rec.size(); ++a) std::copy(t.mesh.tri[a].begin(), t.mesh.tri[a].end(), rec[a].begin());
  trirings(rec, first, f);
  // Each run is flattened as its length followed by its entries, and a zero length ends the list:
  // runs {3, 4, 5} and {7} become 3 3 4 5 1 7 0. An empty run would therefore read as the end.
  std::vector<hxint> runs;
  for (const auto& r : t.mesh.runs) {
    runs.push_back(static_cast<hxint>(r.size()));
    runs.insert(runs.end(), r.begin(), r.end());
  }
  // The offsets asked of ms below follow from these counts, so every count must be set before the
  // first of them is used.
  Masksizes ms;
  ms.ni = ni, ms.nj = nj, ms.f = f, ms.d = d, ms.ent1 = L + e1;
  ms.nx1 = g1.nx, ms.ny1 = g1.ny, ms.nz1 = g1.nz, ms.nx2 = g2.nx, ms.ny2 = g2.ny, ms.nz2 = g2.nz;
  const hxint lr = static_cast<hxint>(runs.size());
  const hxint q = ms.runsw() + lr;  // the zero word after the runs
  // The block begins at the array's present end, and its words are counted from 1 relative to pos.
  // It takes q words up to the zero after the runs, then ni + nj parameter values. The room is
  // claimed before any word is written and before the bit pointer is taken.
  const hxint pos = walen(wa::surfaces);
  waensure(wa::surfaces, pos + q + ni + nj);
  for (hxint w = 1; w <= blockhead; ++w) blksetint(pos, w, 0);
  for (hxint k = 1; k <= np; ++k) {
    const std::size_t s = static_cast<std::size_t>(k - 1);
    blksetreal(pos, ms.xw() - 1 + k, x[s]);
    blksetreal(pos, ms.xw() - 1 + np + k, y[s]);
    blksetreal(pos, ms.xw() - 1 + 2 * np + k, z[s]);
  }
  // The bit words must be cleared first, because the loop below puts ones and leaves the bits of
  // the other cells alone.
  for (hxint w = 0; w < ms.bitwords(); ++w) blksetint(pos, ms.bitw() + w, 0);
  std::int64_t* bits = wordptr(wabase(wa::surfaces) + pos + ms.bitw() - 1);
  for (std::size_t c = 0; c < t.mesh.on.size(); ++c)
    if (t.mesh.on[c]) bfput1(bits, static_cast<hxint>(c), 1);
  for (hxint a = 0; a < d; ++a)
    for (int w = 0; w < maskw::triwords; ++w)
      blksetint(pos, ms.triw() + maskw::triwords * a + w, rec[static_cast<std::size_t>(a)][static_cast<std::size_t>(w)]);
  for (hxint v = 0; v < f; ++v) blksetint(pos, ms.firstw() + v, first[static_cast<std::size_t>(v)]);
  for (hxint k = 0; k < L + e1; ++k) blksetint(pos, ms.entry1w() + k, ent1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g1.ncell() + 2; ++k) blksetint(pos, ms.start1w() + k, start1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < f; ++k) blksetint(pos, ms.list2w() + k, ent2[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g2.ncell() + 2; ++k) blksetint(pos, ms.start2w() + k, start2[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < lr; ++k) blksetint(pos, ms.runsw() + k, runs[static_cast<std::size_t>(k)]);
  blksetint(pos, q, 0);
  for (hxint k = 0; k < ni; ++k) blksetreal(pos, q + 1 + k, t.pu[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < nj; ++k) blksetreal(pos, q + 1 + ni + k, t.pv[static_cast<std::size_t>(k)]);
  // The largest cell diagonal and the longest triangle edge.
  double dmin = 0.0, dmax = 0.0;
  patchdiag(ni, nj, x.data(), y.data(), z.data(), nullptr, dmin, dmax);
  // Squared lengths are compared and the root is taken once at the end. Without triangles the
  // value stays negative, which the test before the root lets through unchanged, so the stored
  // word tells this case from a real length.
  double edge = -smallreal;
  for (const auto& tr : t.mesh.tri)
    for (int c = 0; c < 3; ++c) {
      const std::size_t v1 = static_cast<std::size_t>(L + tr[static_cast<std::size_t>(c)] - 1);
      const std::size_t v2 = static_cast<std::size_t>(L + tr[static_cast<std::size_t>((c + 1) % 3)] - 1);
      const double dx = x[v1] - x[v2], dy = y[v1] - y[v2], dz = z[v1] - z[v2];
      edge = std::fmax(edge, dx * dx + dy * dy + dz * dz);
    }
  if (edge > 0.0) edge = std::sqrt(edge);
  raisepicgrid(np);
  // The counts in the head are stored as reals, while the position of the runs is an integer word;
  // a reader must use the matching access for each.
  blksetreal(pos, maskw::ni, static_cast<double>(ni));
  blksetreal(pos, maskw::nj, static_cast<double>(nj));
  for (int w = 0; w < 6; ++w) blksetreal(pos, maskw::xmin + w, b1.box[w]);
  blksetreal(pos, maskw::nx1, static_cast<double>(g1.nx)), blksetreal(pos, maskw::ny1, static_cast<double>(g1.ny));
  blksetreal(pos, maskw::nz1, static_cast<double>(g1.nz)), blksetreal(pos, maskw::nx2, static_cast<double>(g2.nx));
  blksetreal(pos, maskw::ny2, static_cast<double>(g2.ny)), blksetreal(pos, maskw::nz2, static_cast<double>(g2.nz));
  blksetreal(pos, maskw::ent1, static_cast<double>(L + e1));
  // Since q is the zero word after the runs, u value k, from 1, is block word q + k and v value k
  // is word q + ni + k, which is how maskblockmoved finds them.
  blksetreal(pos, maskw::params, static_cast<double>(q));
  blksetreal(pos, maskw::cell1, b1.e), blksetreal(pos, maskw::cell2, b2.e);
  blksetreal(pos, maskw::diag, dmax);
  blksetreal(pos, maskw::triedge, edge);
  blksetreal(pos, maskw::nvert, static_cast<double>(f));
  blksetreal(pos, maskw::ntri, static_cast<double>(d));
  blksetint(pos, maskw::runs, pos + ms.runsw() - 1);
  // These words can differ from P: a moved block has its points placed already and passes the
  // identity as P, yet keeps the placement of the block it came from.
  for (int w = 0; w < 12; ++w) blksetreal(pos, maskw::place + w, stored[w]);
  return pos;
}

// The parameter-space curve c of entry k sampled into a closed loop in the
// surface's parameters (a NURBS surface's own, the unit square of another
// surface, whose curves refer to the window win); false when it leaves the
// domain or does not close. secs its sections as the sampler gives them.
bool loopof(bool nurbs, hxint k, hxint c, const Uvwindow& win, std::vector<Uvpt>& loop, std::vector<hxint>& secs) {
  const double g = geomset().getol;
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  if (nurbs) {
    const Igesnurbs* en = igesnurbsof(k);
    const Nurbsdef& d = en->def;
    // The evaluator holds a reference to the entity's definition, not a copy, so it must not
    // outlive this call. It gives points in the surface's own frame; the entity's rotation and
    // translation go to the mapper separately in pl.
    Uvnurbs srf{[&d](double u, double v) {
                  Vec3 s, su, sv;
                  d.eval(u, v, s, su, sv);
                  return s;
                },
                d.ku, d.kv, d.cu, d.cv, d.uknot, d.vknot, d.umin, d.umax, d.vmin, d.vmax};
    Uvplace pl;
    std::copy(en->rot, en->rot + 9, pl.R), std::copy(en->trans, en->trans + 3, pl.T);
    const hxint st = igescrvmap(c, pl, 5e-5 * g, srf, b, uvbox, box);
    // A curve mapped with a crease is accepted like a plain one; any other status rejects the
    // loop.
    if (st != crvmapok && st != crvmapcrease) return false;
  } else {
    const Igessurf* eo = igessurfof(k);
    const Uvpoint at = [eo](double u, double v) {
      Vec3 s, su, sv;
      eo->eval(u, v, s, su, sv);
      return s;
    };
    if (igescrvsrfmap(c, Uvplace{}, at, 1e-5 * g, win, b, uvbox, box) != crvsrfok) return false;
  }
  loop.clear();
  for (hxint q = 0; q < b.count(); ++q) loop.push_back({b.u[static_cast<std::size_t>(q)], b.v[static_cast<std::size_t>(q)]});
  secs = b.secs;
  // Fewer than three points cannot enclose an area, so such a loop counts as failed.
  return loop.size() >= 3;
}

// The model-space curve c of entry k (in the surface's own frame) mapped
// into a loop in the surface's parameters, each point projected from the
// nearest of a 17 x 17 sampling; trimunresolved when the curve is not closed
// or its loop has no extent.
hxint modelloop(bool nurbs, hxint k, hxint c, bool outer, std::vector<Uvpt>& loop, std::vector<hxint>& secs) {
  const Igescurve* cv = igescurveof(c);
  if (cv == nullptr || cv->pts.size() < 3) return trimbadcurve;
  const Igesnurbs* en = nurbs ? igesnurbsof(k) : nullptr;
  const Igessurf* eo = nurbs ? nullptr : igessurfof(k);
  // The parameter range is the NURBS surface's own, or the unit square for another surface, in the
  // order umin, umax, vmin, vmax.
  const double r[4] = {nurbs ? en->def.umin : 0.0, nurbs ? en->def.umax : 1.0, nurbs ? en->def.vmin : 0.0,
                       nurbs ? en->def.vmax : 1.0};
  const Uvderiv srf = [&](double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
    if (nurbs) en->def.eval(u, v, s, su, sv);
    else eo->eval(u, v, s, su, sv);
  };
  constexpr int ns = 17;
  std::vector<Vec3> samp;
  std::vector<Uvpt> par;
  for (int j = 0; j < ns; ++j)
    for (int i = 0; i < ns; ++i) {
      // Both ends of the range are sampled: on 0..1 the 17 values are 0, 0.0625, 0.125 and so on
      // up to 1.
      const double u = r[0] + (r[1] - r[0]) * i / (ns - 1), v = r[2] + (r[3] - r[2]) * j / (ns - 1);
      Vec3 p, su, sv;
      srf(u, v, p, su, sv);
      samp.push_back(p);
      par.push_back({u, v});
    }
  // A linear search over the 289 samples gives the projection its starting parameters. On equal
  // distances the earlier sample wins, the one with the lower v row and then the lower u.
  const Uvstart start = [&](const Vec3& q, double& u, double& v) {
    std::size_t best = 0;
    for (std::size_t s = 1; s < samp.size(); ++s)
      if (norm2(samp[s] - q) < norm2(samp[best] - q)) best = s;
    u = par[best].u, v = par[best].v;
  };
  const double g = geomset().getol;
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  // The first getol multiple is larger for the inner loops of a NURBS surface than in the other
  // cases: with getol 0.01 it is 5e-7 there and 1e-8 elsewhere. The second depends on the kind of
  // surface alone.
  const Crv3dset set{outer ? 1 : 0, (nurbs && !outer ? 5e-5 : 1e-6) * g, (nurbs ? 5e-5 : 1e-5) * g, 5};
  const hxint st = nurbs ? crv3dsrfmap(cv->pts, start, srf, r, set, b, uvbox, box)
                         : crv3digesmap(cv->pts, start, srf, 1.0, 1.0, set, b, uvbox, box);
  // The box starts inverted, so a mapping that adds no point fails here as well. Written as
  // negated comparisons, the tests also reject a box that is not a number.
  if (st != crv3dok || !(uvbox[1] > uvbox[0]) || !(uvbox[3] > uvbox[2])) return trimunresolved;
  loop.clear();
  for (hxint q = 0; q < b.count(); ++q) loop.push_back({b.u[static_cast<std::size_t>(q)], b.v[static_cast<std::size_t>(q)]});
  secs = b.secs;
  return trimbuilt;
}

// The domain that the parameter-space curves of another IGES surface refer
// to, as the CAD system that wrote them lays it out: u from u0 to u1 after
// the curve's u values are scaled by g, v from v0 to v1, u and v swapped
// first when swap is set.
struct Curvedomain {
  double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0, g = 1.0;
  bool swap = false;
};

// By the surface's entity type and the options "proe" (1 on, 2 "118"),
// "catia" (bits: 16 swap, 8 v on 0..1, 4 u on 0..1, 2 v reversed, 1 u
// reversed) and "unigraf", from the entity's domain words; false when a
// direction does not run upwards.
bool curvedomain(const Igessurf& s, Curvedomain& d) {
  const double* w = s.trim.dom;
  const hxint proe = parmget(parm::igesproe), catia = parmget(parm::igescatia);
  // The entity's own domain words are the default; the options below replace them for certain
  // entity types.
  d = Curvedomain{w[0], w[1], w[2], w[3], 1.0, false};
  if (s.basetype == 120 && proe == 1) {
    // With domain words 1 and 5, g is 0.25, and the caller's division by g gives the curves a u
    // window of 0..4. Equal words make g infinite, which the finiteness test at the end turns into
    // false, as u0 < u1 alone would still hold.
    d.u0 = 0.0, d.u1 = 1.0, d.g = 1.0 / (w[1] - w[0]);
  } else if ((s.basetype == 118 && proe == 0) || (s.basetype == 122 && parmget(parm::igesunigraf) == 1)) {
    d.u0 = 0.0, d.u1 = 1.0, d.v0 = 0.0, d.v1 = 1.0;
  }
  // These settings come after the ones above and set both ranges again. The value 12, which is 8 +
  // 4, puts u and v on 0..1 without a swap; 16 keeps the entity's ranges and swaps u and v.
  if (s.basetype == 120 && catia >= 1) {
    d.swap = (catia & 16) != 0;
    d.v0 = (catia & 8) != 0 ? 0.0 : w[2], d.v1 = (catia & 8) != 0 ? 1.0 : w[3];
    d.u0 = (catia & 4) != 0 ? 0.0 : w[0], d.u1 = (catia & 4) != 0 ? 1.0 : w[1];
    if ((catia & 2) != 0) std::swap(d.v0, d.v1);
    if ((catia & 1) != 0) std::swap(d.u0, d.u1);
  }
  return d.u0 < d.u1 && d.v0 < d.v1 && std::isfinite(d.g);
}

// The loop l cleaned (bndunloop2d, or bndcross2d when cross is set) in
// the unit square of the window r (umin, umax, vmin, vmax): closed by a
// repeat of its first point, in the sections its maker gave (one section
// when it gave none); the crossing flag.
hxint cleanloop(std::vector<Uvpt>& l, const std::vector<hxint>& secs, const double r[4], bool cross) {
  const double su = r[1] - r[0], sv = r[3] - r[2];
  // A loop of fewer than two points or a window without extent leaves the loop as it is and
  // returns 0, which also keeps the divisions below from a zero width.
  if (l.size() < 2 || !(su > 0.0) || !(sv > 0.0)) return 0;
  std::vector<double> x, y;
  for (const Uvpt& p : l) x.push_back((p.u - r[0]) / su), y.push_back((p.v - r[2]) / sv);
  // The comparison is exact: a last point that differs from the first in the slightest gets a
  // closing point after it.
  if (l.back().u != l.front().u || l.back().v != l.front().v) x.push_back(x.front()), y.push_back(y.front());
  hxint n = static_cast<hxint>(x.size());
  std::vector<hxint> S = secs;
  // For five open points in one section {1, 5}, closing makes n = 6 and the section list {1, 6};
  // otherwise the closing segment would belong to no section.
  if (!S.empty() && S.back() == n - 1) S.back() = n;  // the closing point added
  if (S.empty()) S = {1, n};
  hxint ns = static_cast<hxint>(S.size()), flag = 0;
  if (cross) bndcross2d(x, y, n, S, ns, flag);
  else bndunloop2d(x, y, n, S, ns, flag);
  // The loop is rebuilt from the n points left by the cleaner, scaled back to the window. The
  // caller's section list is not updated, so it no longer describes the loop after this.
  l.clear();
  for (hxint k = 0; k < n; ++k)
    l.push_back({r[0] + su * x[static_cast<std::size_t>(k)], r[2] + sv * y[static_cast<std::size_t>(k)]});
  return flag;
}

// An empty loop leaves the box inverted, with bigreal as the low and -bigreal as the high ends, so
// a test that the high end exceeds the low one rejects it.
void extentof(const std::vector<Uvpt>& l, double e[4]) {
  e[0] = e[2] = bigreal, e[1] = e[3] = -bigreal;
  for (const Uvpt& p : l) {
    e[0] = std::fmin(e[0], p.u), e[1] = std::fmax(e[1], p.u);
    e[2] = std::fmin(e[2], p.v), e[3] = std::fmax(e[3], p.v);
  }
}

// The work space the trimming needs for an m x n grid and npt loop points,
// against the "ltrim" limit.
bool roomfor(hxint m, hxint n, hxint npt) {
  // For a 7 x 7 grid and 8 loop points: e = 9, pts = 32, p = 86, q = 290, r = 1076 and bitsw = 2,
  // so need = 46 + 172 + 5510 + 2 + 1076 + 20000 = 26806. The limit must be at least that.
  const hxint e = npt + 1;
  hxint pts = 4 * e - 4;
  if (pts % 2 != 0) ++pts;
  const hxint p = std::max(m * n + 4 + 2 * e, (m + 2) * (n + 2) + 5);
  const hxint q = 15 * (m + n) - 10 + 10 * e;
  const hxint r = 15 * e + p + 3 * q - 15;
  const hxint bitsw = 2 * floordiv(m * n - 1, 64) + 2;
  const hxint need = (m + n + pts) + 2 * p + 19 * q + bitsw + r + 20000;
  return parmget(parm::igesltrim) >= need;
}

// The triangulator's answer as a builder's status.
hxint fromtrimtri(hxint st) {
  switch (st) {
    case trimok: return trimbuilt;
    case trimbadloop: return trimbadcurve;
    case trimnocut: return trimnotinside;
    default: return trimunresolved;
  }
}

// The first placement into d and e, the further ones stored.
hxint placeall(hxint kind, hxint k, hxint type, const Trimpatch& t, const double xf[12], hxint copy, Srfdef& d,
               Srfentry& e) {
  std::vector<double> places;
  if (!igesplaces(k, kind, xf, xf + 3, copy, places)) return trimreported;
  // The number of placements is taken from the list after a single copy has been picked out, so
  // one chosen copy counts as one placement and reserves no numbers.
  maskpatchbuild(t, places, type, kind, k, igesplacefirst(static_cast<hxint>(places.size() / 12), copy), d);
  d.iges = true;
  d.igesentry = k;
  d.igesbase = k;
  e.type = type;
  for (double& p : e.p) p = 0.0;
  return trimbuilt;
}

}  // namespace

const Nrbsizes& nrbsizetab() { return sizes; }

void nrbsizereset() { sizes = Nrbsizes{}; }

// Keeps the 50 largest sizes seen since the last reset, in no particular order. A 4 x 4 surface
// with ku = kv = 8 counts 192 + 4 + 4 + 8 + 8 = 216 when rational, and 32 more when not.
void nrbsizeadd(hxint nu, hxint nv, hxint ku, hxint kv, bool rational) {
  const hxint s = 12 * nu * nv + nu + nv + ku + kv + (rational ? 0 : 2 * nu * nv);
  if (sizes.size.size() < 50) {
    sizes.size.push_back(s);
    return;
  }
  // With the table full, the smallest entry gives way if the new size is larger; an equal or
  // smaller one is dropped.
  auto it = std::min_element(sizes.size.begin(), sizes.size.end());
  if (*it < s) *it = s;
}

// Placements of one entity share its directory pointer, so the entry for placement j is the one
// with entry n's pointer and that placement number. The result is -1 when n or kind is out of
// range or there is no such entry.
hxint igesinstfind(hxint n, hxint kind, hxint j) {
  if (kind < 1 || kind > igeskinds || n < 1 || n > igescount(kind)) return -1;
  const hxint dir = igesentry(kind, n).dirptr;
  for (hxint e = 1; e <= igescount(kind); ++e) {
    const Igesentry t = igesentry(kind, e);
    if (t.dirptr == dir && t.placement == j) return e;
  }
  return -1;
}

// The words of places come in twelves. The first placement goes into d, whose other fields are the
// caller's to fill; placement i + 1 for i > 0 is defined at once as a surface. With an empty list
// nothing is written and d.offset keeps its value.
void maskpatchbuild(const Trimpatch& t, const std::vector<double>& places, hxint type, hxint kind,
                    hxint entry, hxint first, Srfdef& d) {
  for (std::size_t i = 0; 12 * i < places.size(); ++i) {
    const hxint pos = maskblock(t, places.data() + 12 * i, places.data() + 12 * i);
    if (i == 0) {
      d.offset = pos;
      continue;
    }
    igesplacedefine(entry, kind, static_cast<hxint>(i + 1), type, pos, first);
  }
}

// On success places holds the whole chain, or one placement when copy is positive: copy 2 keeps
// words 12 to 23. An empty chain or a copy beyond its end gives false and an empty list.
bool igesplaces(hxint k, hxint kind, const double origin[3], const double rows[9], hxint copy,
                std::vector<double>& places) {
  const hxint count = igesxfchain(k, kind, origin, rows, places);
  if (count < 1 || copy > count) return places.clear(), false;
  if (copy > 0) places = std::vector<double>(places.begin() + 12 * (copy - 1), places.begin() + 12 * copy);
  return true;
}

hxint igesplacefirst(hxint count, hxint copy) {
  // Numbers are reserved just for numbered copies with more than one placement; 0 tells
  // igesplacedefine to append after the last surface instead.
  return copy == igesplacesnumbered && count > 1 ? igesnumres(count) : 0;
}

void igesplacedefine(hxint n, hxint kind, hxint j, hxint type, hxint pos, hxint first) {
  // Placement 1 is the caller's surface, so the reserved numbers start with placement 2: with
  // first = 40, placement 2 becomes surface 40 and placement 3 surface 41. Without reserved
  // numbers nsurf is read anew at each call.
  const hxint at = first > 0 ? first + j - 2 : nsurf + 1;
  Srfdef more;
  more.type = type;
  more.p[3] = static_cast<double>(at);
  more.offset = pos;
  more.iges = true;
  // The entry is that of this very placement, or -1 when it has none, while igesbase still names
  // the entity it was placed from.
  more.igesentry = igesinstfind(n, kind, j);
  more.igesbase = n;
  hxint found = 0;
  srfdefine(at, more, found);
}

// Reads back the cell bits and the triangles' vertex numbers. The runs and vertices of the result
// stay empty, and the further six words of a triangle record are passed over, since maskblock
// works them out again.
Trimmesh maskcellsof(hxint pos) {
  const Masksizes ms = masksizesof(pos);
  Trimmesh m;
  const std::int64_t* bits = wordptr(wabase(wa::surfaces) + pos + ms.bitw() - 1);
  m.on.resize(static_cast<std::size_t>(std::max<hxint>(ms.ni - 1, 0) * std::max<hxint>(ms.nj - 1, 0)));
  for (std::size_t c = 0; c < m.on.size(); ++c) m.on[c] = bfget1(bits, static_cast<hxint>(c)) != 0;
  for (hxint a = 0; a < ms.d; ++a) {
    std::array<hxint, 3> tr{};
    for (int w = 0; w < 3; ++w) tr[static_cast<std::size_t>(w)] = blkint(pos, ms.triw() + maskw::triwords * a + w);
    m.tri.push_back(tr);
  }
  return m;
}

// The points must be in the order of the block, the grid points first and then the vertices, with
// as many vertices as before because the triangles are taken over by number. The result is a new
// block at the end of the array; the one at pos is left as it was.
hxint maskblockmoved(hxint pos, const std::vector<Vec3>& pts) {
  const Masksizes ms = masksizesof(pos);
  const hxint ni = ms.ni, nj = ms.nj, L = ms.ngrid();
  Trimpatch t;
  t.grid = Gridpts(ni, nj);
  for (hxint k = 0; k < L; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    t.grid.x[q] = pts[q].x, t.grid.y[q] = pts[q].y, t.grid.z[q] = pts[q].z;
  }
  t.vert.assign(pts.begin() + L, pts.end());
  t.mesh = maskcellsof(pos);
  // Walks the flattened runs, stepping over the length word and its c entries each time, until the
  // zero word that maskblock wrote after them.
  for (hxint w = ms.runsw(); blkint(pos, w) > 0;) {
    const hxint c = blkint(pos, w);
    std::vector<hxint> r;
    for (hxint k = 1; k <= c; ++k) r.push_back(blkint(pos, w + k));
    t.mesh.runs.push_back(std::move(r));
    w += c + 1;
  }
  const hxint q = blkcount(pos, maskw::params);
  for (hxint k = 1; k <= ni; ++k) t.pu.push_back(blkreal(pos, q + k));
  for (hxint k = 1; k <= nj; ++k) t.pv.push_back(blkreal(pos, q + ni + k));
  static constexpr double same[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  double stored[12];
  for (int w = 0; w < 12; ++w) stored[w] = blkreal(pos, maskw::place + w);
  return maskblock(t, same, stored);
}

hxint igestrimpatch(hxint kind, hxint k, bool model, Trimpatch& t) {
  const bool nurbs = kind == igesnurbs;
  const Igesnurbs* en = nurbs ? igesnurbsof(k) : nullptr;
  const Igessurf* eo = nurbs ? nullptr : igessurfof(k);
  // An entity that is not there, or another surface without an evaluator, ends the attempt before
  // any curve is looked at.
  if (nurbs ? en == nullptr : (eo == nullptr || !eo->eval)) return trimreported;
  const Igestrim& tr = nurbs ? en->trim : eo->trim;
  Curvedomain dom;
  // A domain that cannot be used is not an error yet: it matters once a parameter-space curve is
  // taken, and an attempt that finds its model-space curves never asks for it.
  const bool domok = nurbs || curvedomain(*eo, dom);
  // A loop in the surface's parameters from the curve that the attempt
  // takes; -1 for a loop without one.
  auto loopfrom = [&](hxint pc, hxint mc, std::vector<Uvpt>& l, std::vector<hxint>& secs, bool outer) -> hxint {
    // The model-space curve is taken when the attempt asks for it and there is one; otherwise the
    // parameter-space curve serves, even in a model attempt.
    if (model && mc > 0) return modelloop(nurbs, k, mc, outer, l, secs);
    if (pc <= 0) return -1;
    const Uvwindow win{dom.u0 / dom.g, dom.u1 / dom.g, dom.v0, dom.v1, dom.swap};
    if (!domok || !loopof(nurbs, k, pc, win, l, secs)) return trimbadcurve;
    return trimbuilt;
  };
  std::vector<std::vector<Uvpt>> loops(1);
  std::vector<hxint> secs;
  hxint ls = loopfrom(tr.po, tr.mo, loops[0], secs, true);
  // A missing curve is an error for the outer loop, whereas the inner loops below skip it.
  if (ls != trimbuilt) return ls < 0 ? trimbadcurve : ls;
  double ext[4];
  extentof(loops[0], ext);
  if (!(ext[1] > ext[0]) || !(ext[3] > ext[2])) return trimbadcurve;
  const double r[4] = {nurbs ? en->def.umin : 0.0, nurbs ? en->def.umax : 1.0, nurbs ? en->def.vmin : 0.0,
                       nurbs ? en->def.vmax : 1.0};
  // The sampled window is the outer loop's extent with a margin of one hundredth on each side,
  // held inside the surface's range: an extent of 0.2..0.7 on a 0..1 surface gives 0.195..0.705,
  // and 0..1 stays 0..1.
  const double du = 0.01 * (ext[1] - ext[0]), dv = 0.01 * (ext[3] - ext[2]);
  const double win[4] = {std::fmax(ext[0] - du, r[0]), std::fmin(ext[1] + du, r[1]), std::fmax(ext[2] - dv, r[2]),
                         std::fmin(ext[3] + dv, r[3])};
  if (!(win[1] - win[0] > smallreal) || !(win[3] - win[2] > smallreal)) return trimbadcurve;
  // The loops cleaned in the surface's parameter window scaled to the unit
  // square.
  (void)cleanloop(loops[0], secs, r, false);
  // The inner loops; one with neither curve is passed over.
  const std::size_t ninner = std::max(tr.pi.size(), tr.mi.size());
  for (std::size_t i = 0; i < ninner; ++i) {
    std::vector<Uvpt> l;
    ls = loopfrom(i < tr.pi.size() ? tr.pi[i] : 0, i < tr.mi.size() ? tr.mi[i] : 0, l, secs, false);
    if (ls < 0) continue;
    if (ls != trimbuilt) return ls;
    double e[4];
    extentof(l, e);
    // This compares boxes, not the curves themselves, against the outer extent taken before
    // cleaning. The test is strict, so an inner loop that reaches the outer extent on one side is
    // refused.
    if (!(e[0] > ext[0] && e[1] < ext[1] && e[2] > ext[2] && e[3] < ext[3])) return trimnotinside;
    (void)cleanloop(l, secs, r, false);
    loops.push_back(std::move(l));
  }
  // The surface sampled over the window, then its trimmed domain.
  Bspgrid g;
  const hxint gs = igesgridof(kind, k, win, g, true);
  if (gs != 0) return gs == 1 ? trimreported : trimtoosmall;
  hxint npt = 0;
  for (const auto& l : loops) npt += static_cast<hxint>(l.size());
  // The limit is checked after sampling, because the grid's size is not known before, and ahead of
  // the triangulation whose work space it covers.
  if (!roomfor(g.pts.ni, g.pts.nj, npt)) return trimnospace;
  const hxint st = trimbandmesh(g.pu, g.pv, loops, t.mesh);
  if (st != trimok) return fromtrimtri(st);
  t.grid = std::move(g.pts);
  t.pu = std::move(g.pu);
  t.pv = std::move(g.pv);
  // The vertices on the surface, in the entity's frame.
  t.vert.clear();
  // A NURBS definition is evaluated in its own frame, so its points still need the entity's
  // rotation, stored by columns, and translation; the evaluator of another surface gives the point
  // as it is used.
  for (const Uvpt& q : t.mesh.vert) {
    Vec3 s, su, sv;
    if (nurbs) {
      en->def.eval(q.u, q.v, s, su, sv);
      const double* a = en->rot;
      s = {a[0] * s.x + a[3] * s.y + a[6] * s.z + en->trans[0], a[1] * s.x + a[4] * s.y + a[7] * s.z + en->trans[1],
           a[2] * s.x + a[5] * s.y + a[8] * s.z + en->trans[2]};
    } else {
      eo->eval(q.u, q.v, s, su, sv);
    }
    t.vert.push_back(s);
  }
  // Reached on success alone, so surfaces whose trimming failed do not count in the size table.
  if (nurbs) nrbsizeadd(en->def.cu, en->def.cv, en->def.ku, en->def.kv, en->def.rational);
  return trimbuilt;
}

hxint nrbtrimdef(hxint k, const double xf[12], bool model, hxint copy, Srfdef& d, Srfentry& e) {
  Trimpatch t;
  const hxint st = igestrimpatch(igesnurbs, k, model, t);
  if (st != trimbuilt) return st;
  return placeall(igesnurbs, k, 27, t, xf, copy, d, e);
}

hxint srftrimdef(hxint k, const double xf[12], bool model, hxint copy, Srfdef& d, Srfentry& e) {
  Trimpatch t;
  const hxint st = igestrimpatch(igessurf, k, model, t);
  if (st != trimbuilt) return st;
  return placeall(igessurf, k, 28, t, xf, copy, d, e);
}

namespace {

// Builds a bounded plane's patch without a surface evaluator: the curves are projected onto two
// axes in the plane, trimmed as loops in those coordinates, and the grid and vertices carried back
// into space. The parameters are thus lengths along e1 and e2 from p1.
hxint plntrim(hxint e, const Igesblock& block, hxint copy, Srfdef& d, Srfentry& rec) {
  if (e < 1 || e > igescount(igesplane)) return trimreported;
  const hxint dir = igesentry(igesplane, e).dirptr;
  const auto it = geometry::igesplanes.find(dir);
  if (it == geometry::igesplanes.end()) return trimreported;
  const Igesplane& pl = it->second;
  const Vec3 nn{pl.a, pl.b, pl.c};
  if (!(norm2(nn) > 0.0)) return trimreported;
  if (pl.loops.empty()) return trimbadcurve;
  const Vec3 N = unit(nn);
  // A curve's polyline in the plane's frame (igescurvbox, the member ends
  // dropped); false for fewer than three points.
  auto curvepts = [](hxint c, std::vector<Vec3>& p) {
    hxint type = 0, level = 0;
    igescurvsel(c, type, level);
    double box[6];
    p.clear();
    (void)igescurvbox(c, type, Uvplace{}, p, box, 1);
    return p.size() >= 3;
  };
  // The plane's frame from the first two points of the outer curve.
  std::vector<Vec3> outer;
  if (!curvepts(pl.loops[0], outer)) return trimbadcurve;
  const Vec3 p1 = outer[0];
  Vec3 e1 = outer[1] - p1;
  // The part along the normal is removed so that e1 lies in the plane. With N = (0, 0, 1) and a
  // first segment (3, 4, 2), e1 becomes (0.6, 0.8, 0) and e2 (-0.8, 0.6, 0). A segment of no
  // length, or one along N, has no direction left and is refused.
  e1 = e1 - dot(e1, N) * N;
  if (!(norm(e1) > 0.0)) return trimreported;
  e1 = unit(e1);
  const Vec3 e2 = unit(cross(N, e1));
  std::vector<std::vector<Uvpt>> loops;
  // The extent gathers the points of all the loops, so the grid covers the holes' curves too.
  double ext[4] = {bigreal, -bigreal, bigreal, -bigreal};
  for (const hxint c : pl.loops) {
    std::vector<Vec3> cv;
    if (!curvepts(c, cv)) return trimbadcurve;
    std::vector<Uvpt> l;
    for (const Vec3& p : cv) {
      const Uvpt q{dot(e1, p - p1), dot(e2, p - p1)};
      ext[0] = std::fmin(ext[0], q.u), ext[1] = std::fmax(ext[1], q.u);
      ext[2] = std::fmin(ext[2], q.v), ext[3] = std::fmax(ext[3], q.v);
      l.push_back(q);
    }
    loops.push_back(std::move(l));
  }
  if (!(ext[1] > ext[0]) || !(ext[3] > ext[2])) return trimbadcurve;
  // The loops cleaned in the plane's own frame, one section each (the
  // polylines keep no member breaks); a corner loop cut from the outer one
  // is reported.
  static constexpr double same[4] = {0.0, 1.0, 0.0, 1.0};
  // The cleaning call must stay to the left of the test on k: the other way round, the inner loops
  // would never be cleaned. The message depends on the outer loop's flag alone.
  for (std::size_t k = 0; k < loops.size(); ++k)
    if (cleanloop(loops[k], {}, same, true) != 0 && k == 0) {
      putmsgtext(" warning - trimming curves crosses itself near cusp of bounded plane " + fmti(e, 6));
      putmsgtext(" ");
    }
  // The grid: 7 x 7, or cells of about "sfmxpled" when it is set.
  hxint m = 7, n = 7;
  const double h = geomset().sfmxpled;
  if (h > 0.0) {
    // Gives the number of grid points across width w, one more than the cells: w = 10 and h = 1
    // make round(10.5) = 11. It is at least 3 and at most 1000000, and the comparison comes before
    // the conversion so that a huge quotient cannot overflow the integer.
    auto count = [&](double w) {
      const double c = std::round(w / h + 0.5);
      const hxint k = c < 1e6 ? static_cast<hxint>(c) : 1000000;
      return k < 4 ? hxint{3} : k;
    };
    m = count(ext[1] - ext[0]), n = count(ext[3] - ext[2]);
  }
  const double du = 0.01 * (ext[1] - ext[0]), dv = 0.01 * (ext[3] - ext[2]);
  Trimpatch t;
  t.pu.resize(static_cast<std::size_t>(m));
  t.pv.resize(static_cast<std::size_t>(n));
  // The first and last values lie a margin outside the extent: for 0..10 and m = 3 they are -0.1,
  // 5 and 10.1. No clipping is needed as the plane has no parameter range.
  for (hxint i = 0; i < m; ++i)
    t.pu[static_cast<std::size_t>(i)] = ext[0] - du + (ext[1] - ext[0] + 2 * du) * static_cast<double>(i) / static_cast<double>(m - 1);
  for (hxint j = 0; j < n; ++j)
    t.pv[static_cast<std::size_t>(j)] = ext[2] - dv + (ext[3] - ext[2] + 2 * dv) * static_cast<double>(j) / static_cast<double>(n - 1);
  hxint npt = 0;
  for (const auto& l : loops) npt += static_cast<hxint>(l.size());
  if (!roomfor(m, n, npt)) return trimnospace;
  const hxint st = trimbandmesh(t.pu, t.pv, loops, t.mesh);
  if (st != trimok) return fromtrimtri(st);
  // Points of the plane in the entity's transformation x' = M x + T (M by
  // columns).
  auto at = [&](double s, double u) {
    const Vec3 p = p1 + s * e1 + u * e2;
    const double* a = pl.m;
    return Vec3{a[0] * p.x + a[3] * p.y + a[6] * p.z + pl.t[0], a[1] * p.x + a[4] * p.y + a[7] * p.z + pl.t[1],
                a[2] * p.x + a[5] * p.y + a[8] * p.z + pl.t[2]};
  };
  t.grid = Gridpts(m, n);
  for (hxint j = 1; j <= n; ++j)
    for (hxint i = 1; i <= m; ++i) {
      const Vec3 p = at(t.pu[static_cast<std::size_t>(i - 1)], t.pv[static_cast<std::size_t>(j - 1)]);
      t.grid.put(i, j, p.x, p.y, p.z);
    }
  for (const Uvpt& q : t.mesh.vert) t.vert.push_back(at(q.u, q.v));
  // The placements: the block's origin and matrix by columns, as rows.
  std::vector<double> places;
  const double* b = block.w;
  // The block holds its matrix by columns after the three origin words, while placements are kept
  // by rows, hence the transposed order.
  const double rows[9] = {b[3], b[6], b[9], b[4], b[7], b[10], b[5], b[8], b[11]};
  // A copy of -1 takes the block's own placement alone and does not consult the chain of
  // transformations.
  if (copy == -1) {
    places.insert(places.end(), b, b + 3);
    places.insert(places.end(), rows, rows + 9);
  } else if (!igesplaces(e, igesplane, b, rows, copy, places)) {
    return trimreported;
  }
  maskpatchbuild(t, places, 15, igesplane, e, igesplacefirst(static_cast<hxint>(places.size() / 12), copy), d);
  rec.type = 15;
  for (double& p : rec.p) p = 0.0;
  d.word5 = pl.dirword;
  return trimbuilt;
}

}  // namespace

// Adds the messages to plntrim. A status of trimreported passes through without one; any other
// failure prints its warning and returns trimunresolved, so the caller cannot tell a lack of work
// space from a bad curve by the status.
hxint plntrimdef(hxint e, const Igesblock& block, hxint copy, Srfdef& d, Srfentry& rec) {
  const hxint st = plntrim(e, block, copy, d, rec);
  if (st == trimbuilt || st == trimreported) return st;
  if (st == trimnospace) {
    putmsgtext(" warning - not enough work space to trim surface.");
    putmsgtext(" warning   try increasing the work space from " + fmti(parmget(parm::igesltrim), 8));
    putmsgtext(" warning   by using the ltrim command.");
  } else {
    putmsgtext(" warning - cannot resolve trimmed surface");
  }
  return trimunresolved;
}

}  // namespace hx
