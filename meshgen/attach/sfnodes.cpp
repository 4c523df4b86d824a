// The projection of the attached points, edges and faces of a part onto
// their surfaces, of the mid-side nodes of attached faces, and of the
// index-grid points inside a region (see attachpass.h).
#include <cstdlib>

#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/midonsrf.h"
#include "meshgen/attach/srflist.h"
#include "meshgen/attach/zoneedge.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// A record of list 8 in the record buffer, clipped to the box: false when
// it does not meet it (a flat direction of the box wants the region flat
// at that very index). The clipped region goes to r (full indices).
bool sfclip(const hxint box[6], hxint r[6]) {
  if (!curregfull()) return false;
  for (int d = 0; d < 3; ++d) {
    hxint a = pb(Regionw::lo + d), b = pb(Regionw::hi + d);
    const hxint lo = box[d], hi = box[d + 3];
    if (lo == hi) {
      if (a != lo || b != lo) return false;
    } else {
      if (b < lo || a > hi) return false;
      if (a < lo) a = lo;
      if (b > hi) b = hi;
    }
    r[d] = a;
    r[d + 3] = b;
  }
  return true;
}

struct Onenode {
  const Nodegrid& g;
  const Srfentry& e;
  bool cyl;
  hxint mark;
  hxint& nwarn;
  bool framewalk;  // faceproject: only frozen nodes stay

  // Projects node (i, j, k); true when it moved.
  bool operator()(hxint i, hxint j, hxint k) const {
    const hxint p = g.at(i, j, k);
    const hxint c = g.code(p);
    if (c == nodeword::frozen || (!framewalk && c <= nodeword::othersteps)) return false;
    double angle = 0.0;
    Vec3 v = nodecart(g, i, j, k, cyl, angle);
    const Vec3 keep = v;
    Vec3 normal;
    if (projentry(v, normal, e, Projnode{i, j, k}, nwarn) > 0) {
      nodeput(g, i, j, k, keep, cyl, angle);
      return false;
    }
    nodeput(g, i, j, k, v, cyl, angle);
    g.setcode(p, mark);
    return true;
  }
};

// faceproject's node f of a cylindrical part, on the face flat in fd with
// in-plane directions a and b: a mid-side node is put where its projected
// edge is halved, a face centre projected from the Coons value of its
// eight neighbours in Cartesian coordinates (a value in radius, angle and
// z leaves the centre of a face on a plane across the axis off its
// middle).
void cylfacenode(const Nodegrid& g, const Srfentry& e, const hxint f[3], int a, int b, bool centre,
                 hxint& nwarn) {
  const hxint at = g.at(f[0], f[1], f[2]);
  if (g.code(at) == nodeword::frozen) return;
  const hxint st[3] = {1, g.ni, g.ni * g.nj};
  const hxint sa = st[a], sb = st[b];
  const auto P = [&](hxint q) { return cylcart(g.get(0, q), g.get(1, q), g.get(2, q)); };
  Vec3 normal;
  const auto project = [&](Vec3& q) { return projentry(q, normal, e, Projnode{f[0], f[1], f[2]}, nwarn) <= 0; };
  const double angle = g.get(1, at);
  Vec3 p;
  if (centre) {
    p = 0.5 * (P(at - sa) + P(at + sa) + P(at - sb) + P(at + sb)) -
        0.25 * (P(at - sa - sb) + P(at + sa - sb) + P(at - sa + sb) + P(at + sa + sb));
    if (!project(p)) return;
  } else {
    p = P(at);
    if (!project(p)) return;
    const hxint s = (f[a] & 1) == 0 ? sa : sb;
    p = cylmidonsrf(g, at - s, at + s, p, project);
  }
  nodeput(g, f[0], f[1], f[2], p, true, angle);
  g.setcode(at, nodeword::srfnode);
}

bool edgeat(int d, const hxint r[3]) {
  hxint v = 0;
  return bfgetedge(d + 1, r[0], r[1], r[2], v);
}
bool faceat(int d, const hxint r[3]) {
  hxint v = 0;
  return bfgetface(d + 1, r[0], r[1], r[2], v);
}

}  // namespace

void projsfnodes(const Nodegrid& g, const hxint box[6], hxint code, hxint mode, hxint* found) {
  if (found != nullptr) *found = 0;
  const hxint h = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    hxint r[6];
    if (!sfclip(box, r)) continue;
    if (found != nullptr) *found = 1;
    const Srfentry e = sfrecentryfull();
    hxint nwarn = 0;
    const Onenode proj{g, e, cyl, code, nwarn, false};
    hxint r0[3] = {1, 1, 1};
    redindex(r[0], r[1], r[2], r0[0], r0[1], r0[2]);
    bool flat[3];
    for (int d = 0; d < 3; ++d) flat[d] = r[d] == r[d + 3];
    auto node = [&](const hxint f[3]) { (void)proj(f[0], f[1], f[2]); };
    // An edge along direction e with the other two flat.
    auto edge = [&](int ed) {
      if (mode != 1) return;
      hxint f[3] = {r[0], r[1], r[2]}, rr[3] = {r0[0], r0[1], r0[2]};
      for (hxint x = r[ed] + h; x <= r[ed + 3] - h; x += h) {
        f[ed] = x;
        if (ispartidx(ed, x)) {
          ++rr[ed];
          if (!edgeat(ed, rr)) continue;
        }
        node(f);
      }
    };
    // A face flat in direction fd: lines along a, walked along b.
    auto face = [&](int fd, int a, int b) {
      hxint f[3] = {r[0], r[1], r[2]}, rr[3] = {r0[0], r0[1], r0[2]};
      for (hxint x = r[a] + h; x <= r[a + 3] - h; x += h) {
        f[a] = x;
        rr[b] = r0[b];
        if (ispartidx(a, x)) {
          ++rr[a];
          if (mode == 0 || !edgeat(a, rr)) continue;
        }
        rr[b] = r0[b] - 1;
        bool present = faceat(fd, rr);  // taken again where the reduced position moves
        for (hxint y = r[b]; y <= r[b + 3] - h; y += h) {
          f[b] = y;
          bool ok = true;
          if (ispartidx(b, y)) {
            ++rr[b];
            present = faceat(fd, rr);
            ok = mode != 0 && y != r[b] && edgeat(b, rr);
          }
          if (!ok || !present) continue;
          if (!proj(f[0], f[1], f[2]) || mode != 0 || h != 2) continue;
          for (const int da : {-1, 1})
            for (const int db : {-1, 1}) {
              hxint q[3] = {f[0], f[1], f[2]};
              q[a] += da;
              q[b] += db;
              if (q[a] >= 1 && q[b] >= 1 && q[0] <= g.ni && q[1] <= g.nj && q[2] <= g.nk)
                g.setcode(g.at(q[0], q[1], q[2]), 0);
            }
        }
      }
    };
    if (flat[0]) {
      if (flat[1] && flat[2]) {
        hxint v = 0;
        if (mode == 1 && bfgetnode(r0[0], r0[1], r0[2], v)) node(r);
      } else if (flat[1]) {
        edge(2);
      } else if (flat[2]) {
        edge(1);
      } else {
        face(0, 1, 2);
      }
    } else if (flat[2] && flat[1]) {
      edge(0);
    } else if (flat[1]) {
      face(1, 0, 2);
    } else if (flat[2]) {
      face(2, 0, 1);
    }
  }
}

void faceproject(const Nodegrid& g, const hxint box[6], hxint kind, hxint* found) {
  if (found != nullptr) *found = 0;
  if (idxtab.nodestep != 2) return;
  const bool cyl = partcoordkind() == 2;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    hxint r[6];
    if (!sfclip(box, r)) continue;
    if (found != nullptr) *found = 1;
    int fd = -1;
    for (int d = 0; d < 3 && fd < 0; ++d)
      if (r[d] == r[d + 3]) fd = d;
    if (fd < 0) continue;
    const int a = fd == 0 ? 1 : 0, b = fd == 2 ? 1 : 2;
    const Srfentry e = sfrecentryfull();
    hxint nwarn = 0;
    const Onenode proj{g, e, cyl, nodeword::srfnode, nwarn, true};
    hxint r0[3] = {1, 1, 1};
    redindex(r[0], r[1], r[2], r0[0], r0[1], r0[2]);
    hxint rr[3] = {r0[0], r0[1], r0[2]}, f[3] = {r[0], r[1], r[2]};
    for (hxint p = r[a] + 1; p <= r[a + 3] - 1; ++p) {
      if (ispartidx(a, p)) {
        ++rr[a];
        continue;
      }
      f[a] = p;
      rr[b] = r0[b] - 1;
      for (hxint q = r[b]; q <= r[b + 3] - 1; ++q) {
        if (ispartidx(b, q)) {
          ++rr[b];
          continue;
        }
        f[b] = q;
        const bool podd = (p & 1) != 0, qodd = (q & 1) != 0;
        const bool want = kind == 1 ? podd != qodd : (!podd && !qodd);
        if (!want || !faceat(fd, rr)) continue;
        if (cyl) cylfacenode(g, e, f, a, b, kind != 1, nwarn);
        else (void)proj(f[0], f[1], f[2]);
      }
    }
  }
}

void sfnodeproj(const hxint red[3], const hxint full[3], Vec3& p, double tol) {
  Srflist l;
  srfgather(l, full, full);
  if (l.n == 0) return;
  const hxint h = idxtab.nodestep;
  const Projnode id{(red[0] - 1) / h + 1, (red[1] - 1) / h + 1, (red[2] - 1) / h + 1};
  hxint nwarn = 0, bflag = 0;
  if (l.n == 2) {
    projsrf2(p, l.e[0], l.e[1], 1, tol, id, nwarn, bflag);
  } else if (l.n == 3) {
    projmulti(p, l.e[0], l.e[1], l.e[2], 1, tol, id, nwarn);
  } else {
    projsrfavg(p, 1, l.entries());
  }
}

void regedgefix(const Nodegrid& g, const hxint reduced[6], double tol) {
  const bool cyl = partcoordkind() == 2;
  hxint lo[3], hi[3];
  int extended = 0;
  for (int d = 0; d < 3; ++d) {
    if (reduced[d] == reduced[d + 3]) {
      lo[d] = hi[d] = reduced[d];
    } else {
      lo[d] = reduced[d] + 1;
      hi[d] = reduced[d + 3] - 1;
      ++extended;
    }
  }
  if (extended == 3) return;
  for (hxint a = lo[0]; a <= hi[0]; ++a)
    for (hxint b = lo[1]; b <= hi[1]; ++b)
      for (hxint c = lo[2]; c <= hi[2]; ++c) {
        const hxint red[3] = {a, b, c};
        const hxint full[3] = {redfull(0, a), redfull(1, b), redfull(2, c)};
        if (full[0] == 0 || full[1] == 0 || full[2] == 0) continue;
        hxint v = 0;
        if (!bfgetnode(a, b, c, v)) continue;
        const hxint code = g.code(g.at(full[0], full[1], full[2]));
        if (code == nodeword::frozen || code <= nodeword::othersteps) continue;
        double angle = 0.0;
        Vec3 p = nodecart(g, full[0], full[1], full[2], cyl, angle);
        sfnodeproj(red, full, p, tol);
        nodeput(g, full[0], full[1], full[2], p, cyl, angle);
      }
}

}  // namespace hx
