// Equipotential relaxation: see equipot.h.
#include "meshgen/relax/equipot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "geometry/projection/projrelax.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/relax/faceseams.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "meshgen/relax/ringupdate.h"
#include "meshgen/relax/winslow.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Working storage kept from record to record: the movable nodes of a
// volume (grown, never shrunk, so that no sweep allocates) and the mask.
std::vector<hxint> movable;
Relaxmask relaxmaskwork;

void copybox(const Realarr from[3], const Realout to[3], const Nodegrid& g, const hxint b[6]) {
  for (hxint k = b[2]; k <= b[5]; ++k)
    for (hxint j = b[1]; j <= b[4]; ++j) {
      const hxint p0 = g.at(b[0], j, k);
      for (hxint p = p0; p <= p0 + b[3] - b[0]; ++p)
        for (int c = 0; c < 3; ++c) to[c].set(p, from[c](p));
    }
}

// The 26 neighbour offsets, in the order of the pass (di = +1 first, then
// 0, then -1; dj and dk from +1 down), as position offsets at step s.
void offsets26(const Nodegrid& g, hxint s, hxint off[26]) {
  int q = 0;
  for (int di = 1; di >= -1; --di)
    for (int dj = 1; dj >= -1; --dj)
      for (int dk = 1; dk >= -1; --dk) {
        if (di == 0 && dj == 0 && dk == 0) continue;
        off[q++] = s * (di + g.ni * (dj + g.nj * dk));
      }
}

// The interior nodes of the box that the volume sweep may move: free, and
// no neighbour blocks. Within one record no sweep changes what blocks
// (moved nodes stay free), so the list serves every sweep.
void findmovable(const Nodegrid& g, const hxint b[6], hxint s) {
  movable.clear();
  hxint off[26];
  offsets26(g, s, off);
  for (hxint k = b[2] + s; k <= b[5] - s; k += s)
    for (hxint j = b[1] + s; j <= b[4] - s; j += s)
      for (hxint i = b[0] + s; i <= b[3] - s; i += s) {
        const hxint p = g.at(i, j, k);
        if (!relaxfree(g.code(p))) continue;
        bool ok = true;
        for (hxint o : off)
          if (relaxblocks(g.code(p + o))) {
            ok = false;
            break;
          }
        if (ok) movable.push_back(p);
      }
}

// One volume sweep from src to dst over the movable nodes; the largest
// squared displacement. Every other node of the box is the same in both
// sets, so this is the change measure of the whole region.
double volsweep(const Realarr src[3], const Realout dst[3], const hxint off[18], double w,
                bool cyl) {
  double mx = 0.0;
  double n[3][18], o[3];
  for (const hxint p : movable) {
    for (int m = 0; m < 18; ++m) {
      const hxint q = p + off[m];
      n[0][m] = src[0](q);
      n[1][m] = src[1](q);
      n[2][m] = src[2](q);
    }
    if (cyl)
      for (int m = 0; m < 18; ++m) cyltoxy(n[0][m], n[1][m], n[0][m], n[1][m]);
    winslowkernel(n, o);
    if (cyl) xytocyl(o[0], o[1], Realarr(dst[1])(p), o[0], o[1]);
    double d2 = 0.0;
    for (int c = 0; c < 3; ++c) {
      const double old = src[c](p);
      const double v = w * o[c] + (1.0 - w) * old;
      dst[c].set(p, v);
      const double d = v - old;
      d2 += d * d;
    }
    raisechange(mx, d2);
  }
  return mx;
}

// The in-plane directions (a, b) of a face box (0 i, 1 j, 2 k); -1 when
// the box is not a face.
int facedirs(const hxint b[6], int& da, int& db) {
  int cdir = -1, nc = 0;
  for (int d = 0; d < 3; ++d)
    if (b[d] == b[d + 3]) {
      cdir = d;
      ++nc;
    }
  if (nc != 1) return -1;
  da = cdir == 0 ? 1 : 0;
  db = cdir == 2 ? 1 : 2;
  return cdir;
}

// One face sweep from src to dst: the eight-neighbour update of every free
// interior node whose ring does not block; the moved nodes get -14.
void facesweep(const Nodegrid& g, const Realarr src[3], const Realout dst[3], const hxint b[6],
               hxint s, double w, bool cyl) {
  int da = 0, db = 0;
  if (facedirs(b, da, db) < 0) return;
  const hxint step[3] = {1, g.ni, g.ni * g.nj};
  const hxint ea = s * step[da], eb = s * step[db];
  static constexpr int ring[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0},
                                     {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  hxint off[8];
  for (int m = 0; m < 8; ++m) off[m] = ring[m][0] * ea + ring[m][1] * eb;
  hxint lo[3] = {b[0], b[1], b[2]}, hi[3] = {b[3], b[4], b[5]};
  double x8[8], y8[8], z8[8];
  for (hxint vb = lo[db] + s; vb <= hi[db] - s; vb += s)
    for (hxint va = lo[da] + s; va <= hi[da] - s; va += s) {
      hxint at[3] = {lo[0], lo[1], lo[2]};
      at[da] = va;
      at[db] = vb;
      const hxint p = g.at(at[0], at[1], at[2]);
      if (!relaxfree(g.code(p))) continue;
      bool ok = true;
      for (hxint o : off)
        if (relaxblocks(g.code(p + o))) {
          ok = false;
          break;
        }
      if (!ok) continue;
      for (int m = 0; m < 8; ++m) {
        const hxint q = p + off[m];
        x8[m] = src[0](q);
        y8[m] = src[1](q);
        z8[m] = src[2](q);
        if (cyl) cyltoxy(x8[m], y8[m], x8[m], y8[m]);
      }
      double x = src[0](p), y = src[1](p), z = src[2](p);
      if (cyl) cyltoxy(x, y, x, y);
      peightupdate(x8, y8, z8, x, y, z, w, 0.0, 0.0);
      if (cyl) xytocyl(x, y, Realarr(dst[1])(p), x, y);
      dst[0].set(p, x);
      dst[1].set(p, y);
      dst[2].set(p, z);
      g.setcode(p, relaxmoved);
    }
}

// The node (i, j, k) in box b at step s is one the volume copies back.
void copyback(const Nodegrid& g, const Realout second[3], const hxint b[6], hxint s) {
  for (hxint k = b[2]; k <= b[5]; k += s)
    for (hxint j = b[1]; j <= b[4]; j += s)
      for (hxint i = b[0]; i <= b[3]; i += s) {
        const hxint p = g.at(i, j, k);
        if (!relaxcounted(g.code(p))) continue;
        for (int c = 0; c < 3; ++c) g.c[c].set(p, Realarr(second[c])(p));
      }
}

bool boxok(const Nodegrid& g, const hxint b[6]) {
  for (int d = 0; d < 3; ++d)
    if (b[d] < 1 || b[d] > b[d + 3]) return false;
  return b[3] <= g.ni && b[4] <= g.nj && b[5] <= g.nk;
}

}  // namespace

Relaxparm relaxparmof() {
  Relaxparm p;
  p.sweeps = pb(Relaxw::sweeps);
  p.tol = pb(Relaxw::tol);
  p.weight = pb(Relaxw::weight);
  return p;
}

bool sweepdone(Relaxrun& run, Relaxguard& guard, hxint n, double mx, double tol, int& flag,
               bool& intwo) {
  run.sweeps = n;
  run.change = std::sqrt(mx);
  run.stopped = guard.after(run.change);
  intwo = (flag == 1) != (run.stopped == Relaxguard::nonfinite);
  if (run.stopped != Relaxguard::none || run.change <= tol) return true;
  flag ^= 1;
  return false;
}

Relaxrun equipotvolume(const Nodegrid& g, const Realout second[3], const hxint box[6], hxint s,
                       const Relaxparm& p, hxint coordkind) {
  Relaxrun run;
  const Realarr part[3] = {g.c[0], g.c[1], g.c[2]};
  const Realarr two[3] = {second[0], second[1], second[2]};
  copybox(part, second, g, box);
  findmovable(g, box, s);
  hxint off[18];
  for (int m = 0; m < 18; ++m)
    off[m] = s * (winslowoff[m][0] + g.ni * (winslowoff[m][1] + g.nj * winslowoff[m][2]));
  const bool cyl = coordkind == 2;
  // The first direction by the parity of G, so that the G-th sweep writes
  // the part's arrays.
  int flag = p.sweeps % 2 == 0 ? 1 : 0;
  bool intwo = false;
  Relaxguard guard;
  for (hxint n = 1; n <= p.sweeps; ++n) {
    const double mx = flag == 1 ? volsweep(part, second, off, p.weight, cyl)
                                : volsweep(two, g.c, off, p.weight, cyl);
    if (sweepdone(run, guard, n, mx, p.tol, flag, intwo)) break;
  }
  for (const hxint q : movable) {
    if (intwo)
      for (int c = 0; c < 3; ++c) g.c[c].set(q, two[c](q));
    g.setcode(q, relaxmoved);
  }
  return run;
}

namespace {

// The sweep loop of the face form over the faces fb[0..n-1]; after each
// face sweep the hook runs on the target set (the re-projection of the
// stage pass) before the change is measured.
template <class After, class Junctions>
Relaxrun faceloop(const Nodegrid& g, const Realout second[3], const std::array<hxint, 6>* fb, hxint n,
                  hxint s, const Relaxparm& p, hxint coordkind, After after, Junctions junctions) {
  Relaxrun run;
  const Realarr part[3] = {g.c[0], g.c[1], g.c[2]};
  const Realarr two[3] = {second[0], second[1], second[2]};
  for (hxint f = 0; f < n; ++f) copybox(part, second, g, fb[f].data());
  const bool cyl = coordkind == 2;
  int flag = p.sweeps % 2 == 0 ? 1 : 0;
  bool intwo = false;
  Relaxguard guard;
  const Nodegrid tg2{{second[0], second[1], second[2]}, g.words, g.ni, g.nj, g.nk};
  for (hxint sweep = 1; sweep <= p.sweeps; ++sweep) {
    double mx = 0.0;
    for (hxint f = 0; f < n; ++f) {
      if (flag == 1) {
        facesweep(g, part, second, fb[f].data(), s, p.weight, cyl);
        after(tg2, f);
      } else {
        facesweep(g, two, g.c, fb[f].data(), s, p.weight, cyl);
        after(g, f);
      }
      relaxchange(g, fb[f].data(), s, part, two, mx);
    }
    if (flag == 1) junctions(part, second, mx);
    else junctions(two, g.c, mx);
    if (sweepdone(run, guard, sweep, mx, p.tol, flag, intwo)) break;
  }
  if (intwo)
    for (hxint f = 0; f < n; ++f) copyback(g, second, fb[f].data(), s);
  return run;
}

}  // namespace

namespace {

// The controls of an eight-neighbour record at its node from the arrays of
// its face: pb for the ring axis R4-R8 (the in-plane direction in which R4
// differs from the node), pa for the other in-plane direction, each signed
// by the offset of R3 in its direction.
void jvcontrols(const Nodegrid& g, const Jvrecord& r, const Jvctl& ctl, double& pa, double& pb) {
  if (r.face < 1 || r.face > static_cast<hxint>(ctl.faces->size())) return;
  const Box6& f = (*ctl.faces)[static_cast<std::size_t>(r.face - 1)];
  int c = -1;
  for (int d = 0; d < 3; ++d)
    if (f[d] == f[d + 3]) c = d;
  if (c < 0) return;
  int d4 = -1;
  for (int d = 0; d < 3 && d4 < 0; ++d)
    if (d != c && r.ring[3][d] != r.node[d]) d4 = d;
  if (d4 < 0) return;
  const int other = 3 - c - d4;
  const hxint p = g.at(r.node[0], r.node[1], r.node[2]);
  const auto sign = [&](int d) { return r.ring[2][d] < r.node[d] ? -1.0 : 1.0; };
  pb = ctl.c[3 - c - d4][p - 1] * sign(d4);
  pa = ctl.c[3 - c - other][p - 1] * sign(other);
}

}  // namespace

void jvsweep(const Nodegrid& g, const std::vector<Jvrecord>& recs,
             const std::vector<std::vector<Srfentry>>& srfs, const Realarr src[3],
             const Realout dst[3], double w, hxint coordkind, double scale, double& mx,
             hxint& nwarn, const Jvctl* ctl) {
  const bool cyl = coordkind == 2;
  double rx[10], ry[10], rz[10];
  for (std::size_t q = 0; q < recs.size(); ++q) {
    const Jvrecord& r = recs[q];
    const hxint p = g.at(r.node[0], r.node[1], r.node[2]);
    for (hxint m = 0; m < r.m; ++m) {
      const hxint a = g.at(r.ring[m][0], r.ring[m][1], r.ring[m][2]);
      rx[m] = src[0](a);
      ry[m] = src[1](a);
      rz[m] = src[2](a);
      if (cyl) cyltoxy(rx[m], ry[m], rx[m], ry[m]);
    }
    const double ox = src[0](p), oy = src[1](p), oz = src[2](p);
    double x = ox, y = oy, z = oz;
    if (cyl) cyltoxy(x, y, x, y);
    if (r.m == 6) {
      psixupdate(rx, ry, rz, x, y, z, w);
    } else if (r.m == 8) {
      double pa = 0.0, pb = 0.0;
      if (ctl != nullptr) jvcontrols(g, r, *ctl, pa, pb);
      peightupdate(rx, ry, rz, x, y, z, w, pa, pb);
    } else if (r.m == 10) {
      if (ctl != nullptr) {
        // Smoothing takes the ring from its second neighbour.
        std::rotate(rx, rx + 1, rx + 10);
        std::rotate(ry, ry + 1, ry + 10);
        std::rotate(rz, rz + 1, rz + 10);
      }
      ptenupdate(rx, ry, rz, x, y, z, w);
    }
    if (cyl) xytocyl(x, y, oy, x, y);
    if (!srfs[q].empty()) {
      Vec3 v{x, y, z};
      projsrflist(v, coordkind, srfs[q], Projnode{r.node[0], r.node[1], r.node[2]}, scale, nwarn);
      x = v.x, y = v.y, z = v.z;
    }
    const double d2 = (x - ox) * (x - ox) + (y - oy) * (y - oy) + (z - oz) * (z - oz);
    raisechange(mx, d2);
    auto put = [&](const hxint* t) {
      const hxint a = g.at(t[0], t[1], t[2]);
      dst[0].set(a, x);
      dst[1].set(a, y);
      dst[2].set(a, z);
      g.setcode(a, relaxmoved);
    };
    put(r.node);
    for (const auto& o : r.other)
      if (o[0] > 0) put(o);
  }
}


Relaxrun equipotface(const Nodegrid& g, const Realout second[3], const hxint box[6], hxint s,
                     const Relaxparm& p, hxint coordkind) {
  const std::array<hxint, 6> fb[1] = {{box[0], box[1], box[2], box[3], box[4], box[5]}};
  return faceloop(g, second, fb, 1, s, p, coordkind, [](const Nodegrid&, hxint) {},
                  [](const Realarr*, const Realout*, double&) {});
}

void equipot3da(const Nodegrid& g, const Realout second[3]) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::equipot) continue;
    hxint red[6];
    pbregion(red);
    const Relaxparm parm = relaxparmof();
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (regdimcheck(box[0], box[1], box[2], box[3], box[4], box[5], 3) != 0) continue;
    if (!boxok(g, box) || parm.sweeps < 1) continue;
    relaxmaskwork.mask(g, red, s);
    const Relaxrun run = equipotvolume(g, second, box, s, parm, partcoordkind());
    relaxmaskwork.unmask(g);
    if (run.stopped != Relaxguard::none)
      relaxstopped("relax", red, run.sweeps, static_cast<Relaxguard::Stop>(run.stopped));
    if (s == 2) midmarkclear(g, box);
  }
}

bool recordfaces(const Nodegrid& g, const Precrec& rec, std::vector<Box6>& reduced,
                 std::vector<Box6>& full) {
  reduced.clear();
  reduced.push_back({rec[Regionw::i1], rec[Regionw::j1], rec[Regionw::k1], rec[Regionw::i2],
                     rec[Regionw::j2], rec[Regionw::k2]});
  const hxint at = rec[Relaxw::joined];
  if (at >= 0) {
    const hxint n = waint(wa::multiregion, boxlistcount(at));
    for (hxint b = 1; b < n; ++b) {
      Box6 r;
      for (int w = 0; w < 6; ++w) r[w] = waint(wa::multiregion, boxlistbox(at, b) + w);
      reduced.push_back(r);
    }
  }
  full.clear();
  bool ok = true;
  for (const auto& r : reduced) {
    pbsetregion(r.data());
    Box6 fb{};
    if (!curregfull()) ok = false;
    pbregion(fb.data());
    if (regdimcheck(fb[0], fb[1], fb[2], fb[3], fb[4], fb[5], 2) != 0 || !boxok(g, fb.data()))
      ok = false;
    full.push_back(fb);
    if (!ok) break;
  }
  rec.restore();
  return ok;
}

void cutfaces(const Nodegrid& g, std::vector<Box6>& reduced, std::vector<Box6>& full) {
  const std::vector<Box6> given = reduced;
  facecutdeleted(reduced);
  if (reduced == given) return;
  full.clear();
  std::vector<Box6> cut;
  for (const auto& r : reduced) {
    Box6 b;
    for (int w = 0; w < 6; ++w) {
      const hxint v = idxtab.red[w % 3][r[w] - 1];
      b[w] = v < 0 ? -v : v;
    }
    if (!boxok(g, b.data())) continue;
    cut.push_back(r);
    full.push_back(b);
  }
  reduced = cut;
}

void jvsrflists(const std::vector<Jvrecord>& recs, std::vector<std::vector<Srfentry>>& lists) {
  lists.resize(recs.size());
  for (std::size_t q = 0; q < recs.size(); ++q) {
    const Jvrecord& r = recs[q];
    hxint ii[5] = {r.node[0]}, jj[5] = {r.node[1]}, kk[5] = {r.node[2]};
    std::size_t np = 1;
    for (const auto& o : r.other)
      if (o[0] > 0) ii[np] = o[0], jj[np] = o[1], kk[np] = o[2], ++np;
    srfattachlist(std::span<const hxint>(ii, np), std::span<const hxint>(jj, np),
                  std::span<const hxint>(kk, np), lists[q]);
  }
}

void equipot3db(const Nodegrid& g, const Realout second[3], double scale) {
  const hxint s = idxtab.nodestep;
  // Room for the face regions of one record; kept from record to record.
  static std::vector<std::array<hxint, 6>> reduced, full, allfaces;
  static std::vector<Seamitem> seams;
  static std::vector<Jvrecord> jvrecs;
  static std::vector<std::vector<Srfentry>> srflists;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::equipot) continue;
    const Precrec rec;
    const Relaxparm parm = relaxparmof();
    if (parm.sweeps < 1 || !recordfaces(g, rec, reduced, full)) continue;
    for (const auto& r : reduced) relaxmaskwork.mask(g, r.data(), s);
    if (reduced.size() > 1) cutfaces(g, reduced, full);
    // Several faces: the seams between them and the records of the nodes
    // on the seams and at the vertices where they meet.
    seams.clear();
    jvrecs.clear();
    if (full.size() > 1) {
      seamsfrombb(g, full, seams);
      seamsfromedges(full, seams);
      allfaces = full;
      relaxregclass(allfaces, seams);
      relaxkernel3d(g, allfaces, seams, s, jvrecs);
      seamnodes(g, allfaces, seams, s, jvrecs);
      // A masked node (of an absent face or cell) is never moved.
      std::erase_if(jvrecs, [&](const Jvrecord& r) {
        const hxint w = g.code(g.at(r.node[0], r.node[1], r.node[2]));
        return w <= -1000 && w != -1005;
      });
      jvmark(jvrecs);
    }
    jvsrflists(jvrecs, srflists);
    hxint nwarn = 0;
    const hxint kind = partcoordkind();
    const Relaxrun run = faceloop(
        g, second, full.data(), static_cast<hxint>(full.size()), s, parm, kind,
        [&](const Nodegrid& tg, hxint f) {
          regedgefix(tg, reduced[static_cast<std::size_t>(f)].data(), scale);
          regedgedist(tg, reduced[static_cast<std::size_t>(f)].data(), scale);
          projsfnodes(tg, full[static_cast<std::size_t>(f)].data(), relaxmoved);
        },
        [&](const Realarr* src, const Realout* dst, double& mx) {
          jvsweep(g, jvrecs, srflists, src, dst, parm.weight, kind, scale, mx, nwarn, nullptr);
        });
    relaxmaskwork.unmask(g);
    if (run.stopped != Relaxguard::none)
      relaxstopped("relax", reduced[0].data(), run.sweeps,
                   static_cast<Relaxguard::Stop>(run.stopped));
    if (s == 2)
      for (const auto& b : full) midmarkclear(g, b.data());
  }
}

namespace {

// The first interior node (I(i) + s, J(j) + s; nothing added in a direction
// the region does not extend in) of every reduced cell of a shell region.
template <class F>
void cellfirstnodes(const Nodegrid& g, const hxint red[6], hxint s, F f) {
  auto full = [](int d, hxint r) {
    const hxint v = idxtab.red[d][r - 1];
    return v < 0 ? -v : v;
  };
  const hxint ilast = red[3] > red[0] ? red[3] - 1 : red[0];
  const hxint jlast = red[4] > red[1] ? red[4] - 1 : red[1];
  for (hxint rj = red[1]; rj <= jlast; ++rj)
    for (hxint ri = red[0]; ri <= ilast; ++ri) {
      const hxint i = full(0, ri) + (red[3] > red[0] ? s : 0);
      const hxint j = full(1, rj) + (red[4] > red[1] ? s : 0);
      if (i >= 1 && i <= g.ni && j >= 1 && j <= g.nj) f(g.at(i, j, 1));
    }
}

// One shell sweep from (sx, sy) into (tx, ty): every free interior node of
// the box whose eight neighbours do not block, to the weighted mean of its
// ring. The largest squared displacement of the box's counted nodes.
double shellsweep(const Nodegrid& g, const hxint b[6], hxint s, const Realarr src[2],
                  const Realout dst[2], double w) {
  static constexpr int ring[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  hxint off[8];
  for (int m = 0; m < 8; ++m) off[m] = s * (ring[m][0] + g.ni * ring[m][1]);
  for (hxint j = b[1] + s; j <= b[4] - s; j += s)
    for (hxint i = b[0] + s; i <= b[3] - s; i += s) {
      const hxint p = g.at(i, j, 1);
      if (!relaxfree(g.code(p))) continue;
      bool blocked = false;
      for (const hxint o : off) blocked = blocked || relaxblocks(g.code(p + o));
      if (blocked) continue;
      for (int c = 0; c < 2; ++c) {
        double sum = 0.0;
        for (const hxint o : off) sum += src[c](p + o);
        dst[c].set(p, (1.0 - w) * src[c](p) + w / 8.0 * sum);
      }
    }
  double mx = 0.0;
  for (hxint j = b[1]; j <= b[4]; j += s)
    for (hxint i = b[0]; i <= b[3]; i += s) {
      const hxint p = g.at(i, j, 1);
      if (!relaxcounted(g.code(p))) continue;
      const double dx = dst[0](p) - src[0](p), dy = dst[1](p) - src[1](p);
      raisechange(mx, dx * dx + dy * dy);
    }
  return mx;
}

}  // namespace

void equipotshell(const Nodegrid& g, const Realout second[2], hxint dim, hxint shellflag) {
  const hxint s = idxtab.nodestep;
  const Realarr part[2] = {g.c[0], g.c[1]};
  const Realarr two[2] = {second[0], second[1]};
  const Realout partout[2] = {g.c[0], g.c[1]};
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::equipot) continue;
    hxint red[6];
    pbregion(red);
    red[2] = red[5] = 1;
    const Relaxparm parm = relaxparmof();
    if (shellflag == 2 && dim == 2) {
      bool relaxed = true;
      cellfirstnodes(g, red, s, [&](hxint p) { relaxed = relaxed && (g.code(p) == -10 || g.code(p) == -12); });
      if (relaxed) continue;
    }
    hxint box[6];
    if (!shellregionfull(box)) continue;
    if (regdimcheck(box[0], box[1], 1, box[3], box[4], 1, dim) != 0) continue;
    if (!boxok(g, box) || parm.sweeps < 1) continue;
    relaxmaskwork.mask(g, red, s);
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint i = box[0]; i <= box[3]; ++i)
        for (int c = 0; c < 2; ++c) second[c].set(g.at(i, j, 1), part[c](g.at(i, j, 1)));
    auto interior = [&](auto f) {
      for (hxint j = box[1] + s; j <= box[4] - s; j += s)
        for (hxint i = box[0] + s; i <= box[3] - s; i += s) f(g.at(i, j, 1));
    };
    interior([&](hxint p) {
      if (relaxfree(g.code(p))) g.setcode(p, -4);
    });
    int flag = parm.sweeps % 2 == 0 ? 1 : 0;
    bool intwo = false;
    Relaxguard guard;
    Relaxrun run;
    for (hxint n = 1; n <= parm.sweeps; ++n) {
      const double mx = flag == 1 ? shellsweep(g, box, s, part, second, parm.weight)
                                  : shellsweep(g, box, s, two, partout, parm.weight);
      if (sweepdone(run, guard, n, mx, parm.tol, flag, intwo)) break;
    }
    interior([&](hxint p) {
      if (!relaxfree(g.code(p))) return;
      if (intwo)
        for (int c = 0; c < 2; ++c) g.c[c].set(p, two[c](p));
      g.setcode(p, -12);
    });
    clearmidmark(g, -12, box[0], 1, box[1], 1, box[3], -1, box[4], -1);
    relaxmaskwork.unmask(g);
    if (run.stopped != Relaxguard::none)
      relaxstopped("relax", red, run.sweeps, static_cast<Relaxguard::Stop>(run.stopped));
    if (shellflag == 2)
      cellfirstnodes(g, red, s, [&](hxint p) {
        if (g.code(p) != -5) g.setcode(p, -4);
      });
  }
}

}  // namespace hx
