// Template placement: see tmplapply.h.
#include "partphase/build/tmplapply.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/realarr.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projisect.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/srflist.h"
#include "meshgen/interp/midnodes.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"
#include "partphase/commands/regioncmds.h"

namespace hx {

namespace {

// A template of the store: its node counts and the words of work array 165
// before its coordinates.
struct Tmplref {
  hxint nu = 0, nv = 0, base = 0;
};

// The template with number id; false when the store has no entry with it
// (or none whose counts and coordinates lie inside the store).
bool tmplref(hxint id, Tmplref& t) {
  const hxint at = tmpllookup(id);
  if (at < 0) return false;
  const hxint len = walen(wa::sphprojint);
  if (at + 5 > len) return false;
  const hxint m = waint(wa::sphprojint, at + 3), o = waint(wa::sphprojint, at + 4);
  if (m < 1 || o < 1 || m > len || o > len || at + 5 + m + o > len) return false;
  t.base = waint(wa::sphprojint, at + 2);
  t.nu = waint(wa::sphprojint, at + 5 + m);
  t.nv = waint(wa::sphprojint, at + 5 + m + o);
  const hxint clen = walen(wa::sphprojreal);
  return t.base >= 0 && t.nu >= 1 && t.nv >= 1 && t.nu <= clen && t.nv <= clen / t.nu &&
         t.base <= clen - 3 * t.nu * t.nv;
}

// Template node (p, q), counted from 0.
Vec3 tmplnode(const Tmplref& t, hxint p, hxint q) {
  const hxint k = t.base + p + q * t.nu + 1, n = t.nu * t.nv;
  return {wareal(wa::sphprojreal, k), wareal(wa::sphprojreal, k + n),
          wareal(wa::sphprojreal, k + 2 * n)};
}

// The template corners matched to region corners 1 to 4, by orientation.
constexpr int cornermap[8][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {2, 3, 4, 1}, {4, 3, 2, 1},
                                 {3, 4, 1, 2}, {3, 2, 1, 4}, {4, 1, 2, 3}, {2, 1, 4, 3}};
// Orientations 2, 3, 6 and 7 exchange the template's directions.
constexpr bool exchanges(int o) { return o == 2 || o == 3 || o == 6 || o == 7; }

// A node code that the placement may move.
bool movable(hxint c) { return c >= -14 && c <= -1 && c != -5; }

// v as a unit vector through its spherical form (radius set to 1).
Vec3 unitsph(Vec3 v) {
  tosph(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
  v.x = 1.0;
  sph2cart1(v.x, v.y, v.z);
  return v;
}

Srfentry planeentry(Vec3 at, Vec3 normal) {
  Srfentry e;
  e.type = stype::plane;
  const Vec3 n = unit(normal);
  const double w[6] = {at.x, at.y, at.z, n.x, n.y, n.z};
  for (int k = 0; k < 6; ++k) e.p[k] = w[k];
  return e;
}

// Room for every triple of the longest list: 8 targets and the two planes.
constexpr int maxentries = srflistmax + 2;
constexpr int maxtriples = maxentries * (maxentries - 1) * (maxentries - 2) / 6;
static_assert(maxtriples == 120);

// x onto the common ground of the n entries: the line of two planes, the
// point of three, or the weighted mean of the points of every triple, each
// weighted by the smallest triple error over its own (only the last
// triple's messages are printed).
void placenode(Vec3& x, std::span<const Srfentry> e, double reflen, Projnode id, hxint& nwarn) {
  const int n = static_cast<int>(e.size());
  if (n == 2) {
    hxint bflag = 0;
    projsrf2(x, e[0], e[1], 90, reflen, id, nwarn, bflag);
    return;
  }
  if (n == 3) {
    projmulti(x, e[0], e[1], e[2], 15, reflen, id, nwarn);
    return;
  }
  std::array<Vec3, maxtriples> pts;
  std::array<double, maxtriples> err;
  int m = 0;
  {
    const hxint outer = msgstate.msgquiet;
    const Msgmute quiet(1);
    for (int a = 0; a < n - 2; ++a)
      for (int b = a + 1; b < n - 1; ++b)
        for (int c = b + 1; c < n; ++c) {
          if (a == n - 3) setmsgquiet(outer);
          Vec3 p = x;
          projmulti(p, e[a], e[b], e[c], 15, reflen, id, nwarn);
          pts[static_cast<std::size_t>(m++)] = p;
        }
  }
  double best = 3.16e18;
  for (int t = 0; t < m; ++t) {
    const Vec3 p = pts[static_cast<std::size_t>(t)];
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
      Vec3 q = p;
      projsrfavg(q, 1, e.subspan(static_cast<std::size_t>(k), 1));  // a failure leaves q at p
      s += norm(q - p);
    }
    err[static_cast<std::size_t>(t)] = s;
    if (s < best) best = s;
  }
  Vec3 sum{0, 0, 0};
  double wsum = 0.0;
  for (int t = 0; t < m; ++t) {
    const double s = err[static_cast<std::size_t>(t)];
    const double w = s > best ? best / s : 1.0;
    sum = sum + w * pts[static_cast<std::size_t>(t)];
    wsum += w;
  }
  x = (1.0 / wsum) * sum;
}

// Does the full-index region R (words lo i, j, k, hi i, j, k) hold the box?
bool holds(const hxint R[6], const hxint lo[3], const hxint hi[3]) {
  for (int d = 0; d < 3; ++d)
    if (lo[d] < R[d] || hi[d] > R[d + 3]) return false;
  return true;
}

// The list-8 targets whose regions pass the test, in record order, while the
// list holds fewer than limit.
template <class Test>
void targets(Srflist& l, hxint limit, Test&& test) {
  l.n = 0;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::surfproj)) {
    if (l.n >= limit) break;
    if (!curregfull()) continue;
    hxint R[6];
    pbregion(R);
    if (test(R)) (void)srflistadd(l, sfrecentry());
  }
}

// One placement record applied at one stage, with its own copy of the
// record's words (the target walks reuse the record buffer).
struct Placement {
  const Nodegrid& g;
  double reflen;
  int s = 0, fa = 1, fb = 2;  // sweep direction, the face's first and second
  int f = 0;                  // 0 the reals are a centre, 1 a direction
  Vec3 r;
  hxint id = 0;
  hxint red[6] = {};   // the region in reduced indices
  hxint full[6] = {};  // and in full indices
  Tmplref t;
  int orient = 0;
  bool cyl = false;
  hxint& nwarn;

  Placement(const Nodegrid& grid, double len, hxint& warn) : g(grid), reflen(len), nwarn(warn) {}

  hxint extent(int d) const { return full[d + 3] - full[d] + 1; }

  Vec3 cornerat(hxint a, hxint b) const {
    hxint v[3];
    v[s] = full[s];
    v[fa] = a;
    v[fb] = b;
    // Converted as a copy: the corners stay as the part holds them.
    const hxint p = g.at(v[0], v[1], v[2]);
    double x = g.get(0, p), y = g.get(1, p), z = g.get(2, p), angle = 0.0;
    const Nodegrid one{{Realout(&x), Realout(&y), Realout(&z)}, nullptr, 1, 1, 1};
    return nodecart(one, 1, 1, 1, cyl, angle);
  }

  // The orientation whose corner directions, seen from the reals, lie
  // nearest the template's, among those that keep the template node inside
  // the template (all eight for a square template); 0 when none is a number.
  int orientation() const {
    const Vec3 rc[4] = {cornerat(full[fa], full[fb]), cornerat(full[fa + 3], full[fb]),
                        cornerat(full[fa + 3], full[fb + 3]), cornerat(full[fa], full[fb + 3])};
    const Vec3 tc[4] = {tmplnode(t, 0, 0), tmplnode(t, t.nu - 1, 0),
                        tmplnode(t, t.nu - 1, t.nv - 1), tmplnode(t, 0, t.nv - 1)};
    return tmplbest(rc, tc, r, extent(fa) == t.nu && extent(fb) == t.nv,
                    extent(fa) == t.nv && extent(fb) == t.nu);
  }

  Vec3 tmplof(const hxint v[3]) const {
    hxint p = 0, q = 0;
    tmplorient(orient, t.nu, t.nv, v[fa] - full[fa], v[fb] - full[fb], p, q);
    return tmplnode(t, p, q);
  }

  // The two planes that meet in the template line of template node tn;
  // false when there is no line (a zero direction, or a template node at
  // the centre), and the node then stays where it is.
  [[nodiscard]] bool planes(Vec3 tn, Srfentry& e1, Srfentry& e2) const {
    double a[3], b[3];
    if (f == 0)
      perpaxes2pt(r.x, r.y, r.z, tn.x, tn.y, tn.z, a[0], a[1], a[2], b[0], b[1], b[2]);
    else
      perpaxes(r.x, r.y, r.z, a[0], a[1], a[2], b[0], b[1], b[2]);
    const Vec3 na{a[0], a[1], a[2]}, nb{b[0], b[1], b[2]};
    if (!(norm(na) > 0.0 && norm(nb) > 0.0 && std::isfinite(norm(na)) && std::isfinite(norm(nb))))
      return false;
    const Vec3 at = f == 0 ? r : tn;
    e1 = planeentry(at, na);
    e2 = planeentry(at, nb);
    return true;
  }

  // The node v with the entries before the planes (count of them).
  void move(const hxint v[3], Srfentry* e, hxint count) {
    if (!planes(tmplof(v), e[count], e[count + 1])) return;
    double angle = 0.0;
    Vec3 x = nodecart(g, v[0], v[1], v[2], cyl, angle);
    placenode(x, std::span<const Srfentry>(e, static_cast<std::size_t>(count + 2)), reflen,
              {v[0], v[1], v[2]}, nwarn);
    nodeput(g, v[0], v[1], v[2], x, cyl, angle);
  }

  void vertex(const hxint v[3]) {
    Srflist l;
    targets(l, srflistmax - 2, [&](const hxint R[6]) { return holds(R, v, v); });
    Srfentry e[maxentries];
    if (!planes(tmplof(v), e[0], e[1])) return;
    for (hxint k = 0; k < l.n; ++k) e[k + 2] = l.e[k];
    double angle = 0.0;
    Vec3 x = nodecart(g, v[0], v[1], v[2], cyl, angle);
    placenode(x, std::span<const Srfentry>(e, static_cast<std::size_t>(l.n + 2)), reflen,
              {v[0], v[1], v[2]}, nwarn);
    nodeput(g, v[0], v[1], v[2], x, cyl, angle);
  }

  // The nodes strictly inside the entity lo..hi (its spanning directions
  // those where lo and hi differ), each with the targets of the list.
  void interior(const hxint lo[3], const hxint hi[3], const Srflist& l) {
    Srfentry e[maxentries];
    for (hxint k = 0; k < l.n; ++k) e[k] = l.e[k];
    hxint from[3], to[3];
    for (int d = 0; d < 3; ++d) {
      from[d] = lo[d] == hi[d] ? lo[d] : lo[d] + 1;
      to[d] = lo[d] == hi[d] ? hi[d] : hi[d] - 1;
    }
    hxint v[3];
    for (v[2] = from[2]; v[2] <= to[2]; ++v[2])
      for (v[1] = from[1]; v[1] <= to[1]; ++v[1])
        for (v[0] = from[0]; v[0] <= to[0]; ++v[0]) move(v, e, l.n);
  }

  // The node-code test of the entity lo..hi: the node one node step past
  // its first corner in each spanning direction.
  bool testnode(const hxint lo[3], const hxint hi[3]) const {
    hxint v[3];
    for (int d = 0; d < 3; ++d) v[d] = lo[d] + (hi[d] != lo[d] ? idxtab.nodestep : 0);
    return movable(g.code(g.at(v[0], v[1], v[2])));
  }

  // The entities of the stage over the reduced box of the region: along
  // directions in span each from one partition to the next (the next more
  // than one node further on), across them at every partition.
  template <class Each>
  void entities(const bool span[3], Each&& each) {
    hxint a[3];
    const hxint top[3] = {red[3] - (span[0] ? 1 : 0), red[4] - (span[1] ? 1 : 0),
                          red[5] - (span[2] ? 1 : 0)};
    for (a[2] = red[2]; a[2] <= top[2]; ++a[2])
      for (a[1] = red[1]; a[1] <= top[1]; ++a[1])
        for (a[0] = red[0]; a[0] <= top[0]; ++a[0]) {
          hxint lo[3], hi[3];
          bool ok = true;
          for (int d = 0; d < 3 && ok; ++d) {
            lo[d] = redfull(d, a[d]);
            hi[d] = span[d] ? redfull(d, a[d] + 1) : lo[d];
            ok = lo[d] != 0 && hi[d] != 0 && (!span[d] || hi[d] - lo[d] > 1);
          }
          if (ok) each(a, lo, hi);
        }
  }

  void stage(hxint st) {
    hxint count = 0;
    if (st == 0) {
      const bool none[3] = {false, false, false};
      entities(none, [&](const hxint a[3], const hxint lo[3], const hxint*) {
        if (bfgetnode(a[0], a[1], a[2], count) && movable(g.code(g.at(lo[0], lo[1], lo[2]))))
          vertex(lo);
      });
    } else if (st == 1) {
      for (int d = 0; d < 3; ++d) {
        const bool span[3] = {d == 0, d == 1, d == 2};
        entities(span, [&](const hxint a[3], const hxint lo[3], const hxint hi[3]) {
          if (!bfgetedge(d + 1, a[0], a[1], a[2], count) || !testnode(lo, hi)) return;
          Srflist l;
          if (d != s) {
            srfgather(l, lo, hi);
          } else {
            // Along the sweep: only records that reach from the edge into
            // the region's face at the edge's first layer.
            hxint layer[6];
            for (int c = 0; c < 6; ++c) layer[c] = full[c];
            layer[s] = layer[s + 3] = lo[s];
            targets(l, srflistmax, [&](const hxint R[6]) {
              if (!holds(R, lo, hi)) return false;
              for (const int c : {fa, fb})
                if (std::min(R[c + 3], layer[c + 3]) - std::max(R[c], layer[c]) > 0) return true;
              return false;
            });
            sortrows21(l);
          }
          interior(lo, hi, l);
        });
      }
    } else if (st == 2) {
      for (int d = 0; d < 3; ++d) {
        const bool span[3] = {d != 0, d != 1, d != 2};
        entities(span, [&](const hxint a[3], const hxint lo[3], const hxint hi[3]) {
          if (!bfgetface(d + 1, a[0], a[1], a[2], count) || !testnode(lo, hi)) return;
          Srflist l;
          if (d == s) srfgather(l, lo, hi);  // faces across the sweep only
          interior(lo, hi, l);
        });
      }
    } else if (st == 3) {
      const bool all[3] = {true, true, true};
      entities(all, [&](const hxint a[3], const hxint lo[3], const hxint hi[3]) {
        if (!bfgetcell(a[0], a[1], a[2]) || !testnode(lo, hi)) return;
        interior(lo, hi, Srflist{});
      });
    }
  }
};

// The record applied at one stage (the template found and the region face
// fitting it): the orientation chosen from the corners as they stand.
void tmplmap(Placement& pl, hxint stage) {
  pl.orient = pl.orientation();
  if (pl.orient == 0) {
    inputerrtext(std::string(" warning - region topology does not match template") +
                 (pl.s == 0 ? " " : "") + fmti(pl.id, 10));
    return;
  }
  pl.stage(stage);
}

}  // namespace

int tmplbest(const Vec3 rc[4], const Vec3 tc[4], Vec3 r, bool kept, bool swapped) {
  Vec3 d[4], u[4];
  for (int k = 0; k < 4; ++k) {
    d[k] = unitsph(rc[k] - r);
    u[k] = unitsph(tc[k] - r);
  }
  double best = 3.16e18;
  int o = 0;
  for (int c = 1; c <= 8; ++c) {
    if (exchanges(c) ? !swapped : !kept) continue;
    double sum = 0.0;
    for (int k = 0; k < 4; ++k) sum += norm(d[k] - u[cornermap[c - 1][k] - 1]);
    if (sum < best) {  // a tie keeps the earlier orientation
      best = sum;
      o = c;
    }
  }
  return o;
}

void tmplorient(int o, hxint nu, hxint nv, hxint alpha, hxint beta, hxint& p, hxint& q) {
  switch (o) {
    case 2: p = beta, q = alpha; break;
    case 3: p = nu - 1 - beta, q = alpha; break;
    case 4: p = alpha, q = nv - 1 - beta; break;
    case 5: p = nu - 1 - alpha, q = nv - 1 - beta; break;
    case 6: p = nu - 1 - beta, q = nv - 1 - alpha; break;
    case 7: p = beta, q = nv - 1 - alpha; break;
    case 8: p = nu - 1 - alpha, q = beta; break;
    default: p = alpha, q = beta; break;
  }
}

void applytmpl(const Nodegrid& g, double reflen, hxint stage) {
  if (walen(wa::sphprojint) < 2) return;
  hxint nwarn = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::spp)) {
    Placement pl(g, reflen, nwarn);
    for (int w = 0; w < 6; ++w) pl.red[w] = pb(Regionw::lo + w);
    const hxint code = pb(Sppw::dir);
    if (code < 1 || code > 6) continue;
    pl.s = static_cast<int>((code - 1) % 3);
    pl.f = static_cast<int>((code - 1) / 3);
    pl.fa = (pl.s + 1) % 3;
    pl.fb = (pl.s + 2) % 3;
    pl.r = {pb(Sppw::point), pb(Sppw::point + 1), pb(Sppw::point + 2)};
    pl.id = pb(Sppw::id);
    pl.cyl = partcoordkind() == 2;
    if (!tmplref(pl.id, pl.t)) {
      if (stage == 3) putmsgtext(" warning - missing template " + fmti(pl.id, 10));
      continue;
    }
    // A bound on a deleted partition gives no region to fit.
    bool bound = true;
    for (int w = 0; w < 6; ++w) {
      pl.full[w] = redfull(w % 3, pl.red[w]);
      bound = bound && pl.full[w] != 0;
    }
    if (!bound || pl.full[0] > pl.full[3] || pl.full[1] > pl.full[4] || pl.full[2] > pl.full[5])
      continue;
    const hxint A = pl.extent(pl.fa), B = pl.extent(pl.fb);
    const bool fits = (A == pl.t.nu && B == pl.t.nv) || (A == pl.t.nv && B == pl.t.nu);
    if (fits) {
      tmplmap(pl, stage);
    } else if (stage == 3) {
      putmsgtext(" warning - region topology does not match template" + fmti(pl.id, 10));
      continue;
    }
    if (idxtab.nodestep == 2) midmarkclear(g, pl.full);
  }
}

}  // namespace hx
