// Surface transformations: see trsd.h.
#include "geometry/surfaces/trsd.h"

#include <cmath>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/rebuild.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/xform.h"
#include "part/precmaint.h"

namespace hx {

namespace {

// Applies R by rows with no translation, so it suits directions and normals; points go through
// move.
Vec3 turn(const double r[9], Vec3 p) {
  return {r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
          r[6] * p.x + r[7] * p.y + r[8] * p.z};
}
Vec3 move(const double r[9], const double t[3], Vec3 p) { return turn(r, p) + Vec3{t[0], t[1], t[2]}; }

// A working copy of surface n's parameters. vec and setvec count from 1 as the parameter names do,
// so vec(4) is p[3] to p[5]. Changes reach the table only when the caller hands p to srfsetparms.
struct Parms {
  double p[srfparmwords];
  explicit Parms(hxint n) {
    const Srfentry e = srfentryof(n);
    for (hxint k = 0; k < srfparmwords; ++k) p[k] = e.p[k];
  }
  Vec3 vec(int k) const { return {p[k - 1], p[k], p[k + 1]}; }
  void setvec(int k, Vec3 v) { p[k - 1] = v.x, p[k] = v.y, p[k + 1] = v.z; }
};

// The block of surface n when it has one within array 46.
hxint blockof(hxint n) {
  const hxint pos = srfentryword(n, srfword::offset);
  // A negative offset means no block, and the block's head must also lie inside the array before
  // its words may be read. Callers test for -1.
  return pos >= 0 && pos + blockhead <= walen(wa::surfaces) ? pos : -1;
}

// The types whose defining block may have to outlive a move; rebuildblock checks this before it
// releases anything.
bool definitionkept(hxint t) { return t == 16 || t == 18 || t == 27 || t == 28 || (t >= 30 && t <= 59); }

// The rebuild of a tabulated surface's block, and the release of the old
// one (a definition block is kept while it is still the one the surface
// was defined with). Status 0, or 2 when there was no block that could be
// rebuilt (the surface left as it was).
hxint rebuildblock(hxint n, hxint t, const double r[9], const double t3[3]) {
  const hxint pos = blockof(n);
  if (pos < 0) return 2;
  if (t == 24 || t == 61) {
    // These two types keep their block at pos, so the offset word is not rewritten. Only the old
    // nodes are released, hence their position is fetched before the rebuild.
    const hxint oldnodes = blkint(pos, facw::nodes);
    const hxint len = rebuildfacet(pos, r, t3);
    if (len <= 1) return 2;
    blockrelease(oldnodes, len);
    return 0;
  }
  hxint newpos = 0, len = 0;
  if (t == 15 || t == 27 || t == 28 || t == 62) {
    len = rebuildmask(pos, newpos, r, t3);
  } else {
    // The mask is the type's place within its range: 30 to 44 and 45 to 59 both give 1 to 15, 71
    // to 86 give 0 to 15, and 87 to 101 give 1 to 15. Other types pass 0.
    hxint mask = 0;
    if (t >= 30 && t <= 44) mask = t - 29;
    else if (t >= 45 && t <= 59) mask = t - 44;
    else if (t >= 71 && t <= 86) mask = t - 71;
    else if (t >= 87 && t <= 101) mask = t - 86;
    len = rebuildgrid(t, mask, pos, newpos, r, t3);
  }
  // Leaving here, before the release and the new offset, keeps the surface on its old block.
  if (len <= 1) return 2;
  // A first move of a kept type finds pos equal to offset2 and spares that block. The offset then
  // becomes newpos while offset2 stays, so a later move releases the intermediate block and still
  // spares the defining one.
  if (!(definitionkept(t) && pos == srfentryword(n, srfword::offset2))) blockrelease(pos, len);
  srfsetword(n, srfword::offset, newpos);
  return 0;
}

// The types that trsdsurf sends to rebuildblock. A type with its own case there never gets here,
// and one missing from both is reported as unknown.
bool tabulated(hxint t) {
  switch (t) {
    case 2: case 7: case 13: case 15: case 16: case 17: case 18: case 21: case 22: case 24:
    case 25: case 26: case 27: case 28: case 29: case 61: case 62: case 70:
      return true;
    default:
      return (t >= 30 && t <= 59) || (t >= 71 && t <= 101);
  }
}

// Only ever raises inuse, so a caller can gather the result over several surfaces.
void refupd(hxint n, hxint type, hxint& inuse) {
  const Srfentry e = srfentryof(n);
  hxint found = 0;
  srfrefupd(n, type, e.p, found);
  if (found == 1) inuse = 1;
}

}  // namespace

bool trptdir(hxint n, const double r[9], const double t[3]) {
  Parms q(n);
  const Vec3 d = turn(r, q.vec(4));
  // Tested before anything is stored, so a refused move leaves the parameters untouched.
  if (norm2(d) <= smallreal) return false;
  q.setvec(4, unit(d));
  q.setvec(1, move(r, t, q.vec(1)));
  srfsetparms(n, q.p);
  return true;
}

// The origin sits at w and the axes at w + 3, w + 6 and w + 9. Only the origin takes the
// translation.
void trframe(hxint pos, hxint w, const double r[9], const double t[3]) {
  auto get = [&](hxint k) { return Vec3{blkreal(pos, k), blkreal(pos, k + 1), blkreal(pos, k + 2)}; };
  auto put = [&](hxint k, Vec3 v) { blksetreal(pos, k, v.x), blksetreal(pos, k + 1, v.y), blksetreal(pos, k + 2, v.z); };
  put(w, move(r, t, get(w)));
  for (hxint a = 1; a <= 3; ++a) put(w + 3 * a, turn(r, get(w + 3 * a)));
}

hxint trplane(hxint n, const double r[9], const double t[3]) {
  Parms q(n);
  const double a = q.p[3], b = q.p[4], c = q.p[5], d = q.p[6];
  Vec3 p0;
  // Picks the point where the plane meets the axis of its largest coefficient, which keeps the
  // divisor away from zero. For 0x + 0y + 2z = 6 that is (0, 0, 3).
  if (std::fabs(a) > 0.0 && std::fabs(a) >= std::fabs(b) && std::fabs(a) >= std::fabs(c)) p0 = {d / a, 0, 0};
  else if (std::fabs(b) > 0.0 && std::fabs(b) >= std::fabs(c)) p0 = {0, d / b, 0};
  else if (std::fabs(c) > 0.0) p0 = {0, 0, d / c};
  else return 2;
  const Vec3 nn = turn(r, {a, b, c});
  q.setvec(4, nn);
  // d is taken again from the moved point, since a translation changes it. With the normal (0, 0,
  // 2), the point (0, 0, 3) and a shift of 1 along z, d goes from 6 to 8. The normal is not
  // rescaled, so the coefficients keep their scale.
  q.p[6] = dot(nn, move(r, t, p0));
  srfsetparms(n, q.p);
  const hxint pos = blockof(n);
  if (pos >= 0) trframe(pos, dispw::axes, r, t);
  return 0;
}

void trdispgrid(hxint pos, const double r[9], const double t[3]) {
  const hxint nc = blkcount(pos, dispw::ncols), nr = blkcount(pos, dispw::nrows);
  const hxint np = nc > 0 && nr > 0 ? nc * nr : 0;
  // A grid that would run past the array is left as it is, box included.
  if (pos + blockhead + 3 * np > walen(wa::surfaces)) return;
  double box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  for (hxint k = 1; k <= np; ++k) {
    const hxint w = blockhead + k;
    // The coordinates lie in three runs of np words, x then y then z, so one point's words are np
    // apart.
    const Vec3 p = move(r, t, {blkreal(pos, w), blkreal(pos, w + np), blkreal(pos, w + 2 * np)});
    blksetreal(pos, w, p.x), blksetreal(pos, w + np, p.y), blksetreal(pos, w + 2 * np, p.z);
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) box[2 * a] = std::fmin(box[2 * a], c[a]), box[2 * a + 1] = std::fmax(box[2 * a + 1], c[a]);
  }
  for (int w = 0; w < 6; ++w) blksetreal(pos, dispw::xmin + w, box[w]);
}

hxint trsdsurf(hxint n, hxint& inuse, const double r[9], const double t[3], hxint display,
               bool& refresh) {
  const hxint type = srftype(n);
  // Cached closest points belong to the unmoved shape, so they go before any parameter or block
  // changes.
  closestcacheclear(n);
  const hxint f = display == 2 ? 2 : 0;
  hxint st = 0;
  bool extents = false, known = true;
  switch (type) {
    case 1: case 9: case 11: case 12:
      st = trptdir(n, r, t) ? 0 : 2;
      extents = true;
      break;
    case 3: case 6: case 14: {
      st = trptdir(n, r, t) ? 0 : 2;
      const hxint pos = blockof(n);
      if (st == 0 && pos >= 0) {
        trdispgrid(pos, r, t);
        if (type == 3) trframe(pos, dispw::axes, r, t);
      }
      break;
    }
    case 4: case 5: {
      // Only the point P1-P3 moves for both types; type 4 also turns its local system, and the
      // remaining parameters stay.
      Parms q(n);
      q.setvec(1, move(r, t, q.vec(1)));
      if (type == 4) {
        // The local system, rows P4-P12, turned with the surface: M' = R M.
        double m[9], m2[9] = {};
        for (int k = 0; k < 9; ++k) m[k] = q.p[3 + k];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m2[3 * i + j] += r[3 * i + k] * m[3 * k + j];
        for (int k = 0; k < 9; ++k) q.p[3 + k] = m2[k];
      }
      srfsetparms(n, q.p);
      const hxint pos = blockof(n);
      if (pos >= 0) {
        if (type == 5) trdispgrid(pos, r, t);
        trframe(pos, dispw::axes, r, t);
      }
      extents = type == 4;
      break;
    }
    case 19: case 20:
      st = trplane(n, r, t);
      break;
    default:
      // An unknown type is only marked here, so that the error is given once below and the display
      // word and references stay untouched.
      if (!tabulated(type)) {
        known = false;
      } else if (st = rebuildblock(n, type, r, t); st != 0) {
        // Else the nodes would go onto the unmoved surface without a word.
        putmsgtext(" error - surface " + fmti(n, 6) + " not moved: its data block cannot be rebuilt");
      }
      break;
  }
  if (!known) {
    inputerrtext(" error - unknown surface type ", 1);
    refresh = refresh || f == 2;
    return 1;
  }
  // Type 16 leaves before its display word is set and its references are refreshed.
  if (type == 16) {
    refresh = refresh || f == 2;
    return st;
  }
  srfsetword(n, srfword::display, f);
  if (extents) {
    // The display grids of the surfaces to be placed, over the box of the
    // shown unbounded surfaces (the picture's own fit scales its axes).
    double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
    const double unitscale[3] = {1.0, 1.0, 1.0};
    (void)surfextent(lo, hi, 0, unitscale);
  }
  if (type >= 1) refupd(n, type, inuse);
  // Types 30 to 44 have their display word and references updated but do not ask for a refresh
  // themselves.
  if (type >= 30 && type <= 44) return st;
  refresh = refresh || f == 2;
  return st;
}

// Moves the members one by one, skipping undefined ones with a warning. The status returned is
// that of the last member moved, or 2 when none was.
hxint trsdcomp(hxint n, hxint& inuse, const double r[9], const double t[3], hxint display,
               bool& refresh) {
  const Srfentry e = srfentryof(n);
  const hxint k = srfmembercount(e);
  if (k < 1) {
    putmsgtext(" warning - null composite surface: " + fmti(n, 6));
    return 2;
  }
  hxint st = 2;
  for (hxint m = 1; m <= k; ++m) {
    const hxint s = srfmember(e, m);
    if (srftype(s) < 1) {
      putmsgtext(" warning - non-existent surface " + fmti(s, 6) + " in composite: " + fmti(n, 6));
      continue;
    }
    // Each member reports into its own flag, and inuse is only raised, so a later unreferenced
    // member cannot clear it.
    hxint used = 0;
    st = trsdsurf(s, used, r, t, display, refresh);
    if (used == 1) inuse = 1;
  }
  if (display == 2) srfsetword(n, srfword::display, 2);
  if (srftype(n) >= 1) refupd(n, stype::composite, inuse);
  return st;
}

Trsdresult trsdcmd(hxint n, hxint& inuse, hxint display) {
  Trsdresult res;
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {0, 0, 0};
  hxint status = 1;
  // Any status but 0 ends the command with no surface touched and refresh still false.
  readxform1(m, t, status);
  if (status != 0) return res;
  if (srftype(n) == stype::composite) (void)trsdcomp(n, inuse, m, t, display, res.refresh);
  else (void)trsdsurf(n, inuse, m, t, display, res.refresh);
  return res;
}

}  // namespace hx
