// The NURBS surface lookups: see igesnrbfind.h.
#include "geometry/iges/igesnrbfind.h"

#include <algorithm>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igessrffind.h"

namespace hx {

namespace {

Igesdirstate& st() { return geometry::igesdirstate; }

// The 128 an entity stands for (itself, or the surface under an offset or
// trimmed surface) with its record; 0 and -1 when it is none.
void nrbbase(hxint e, hxint& e128, hxint& off) {
  hxint t = igesdirget(e, igesdw::type);
  e128 = e;
  igesfollowbase(t, e128);
  off = t == 128 ? igesrecof(e128) : -1;
  if (off < 0) e128 = 0;
}

// A record whose head gives sizes the kernels take.
bool sizesof(hxint off, Nrbdesc& d) {
  if (off < 0 || igesparint(off, igespw::length) < 32) return false;
  const hxint k1 = igesparint(off, 14), k2 = igesparint(off, 15), m1 = igesparint(off, 16),
              m2 = igesparint(off, 17);
  d.s.ku = m1 + 1, d.s.kv = m2 + 1, d.s.nu = k1 + 1, d.s.nv = k2 + 1;
  d.s.poly = igesparint(off, 20) == 1;
  if (m1 < 0 || m2 < 0 || k1 < 0 || k2 < 0 || !nrbsizeok(d.s)) return false;
  d.nk = nrbknotcount(d.s);
  d.nwp = 4 * nrbpointcount(d.s);
  d.u0 = igesparreal(off, 28), d.u1 = igesparreal(off, 29);
  d.v0 = igesparreal(off, 30), d.v1 = igesparreal(off, 31);
  for (hxint j = 0; j < 4; ++j) d.rec[j] = igesparint(off, 23 + j);
  return true;
}

}  // namespace

bool igessetnrb(hxint n) {
  const hxint e = igesentry(igesnurbs, n).dirptr;
  if (e < 1 || e > igesdircount()) return false;
  Igesdirstate& s = st();
  s.nrbnum = n;
  s.nrbtype = igesdirget(e, igesdw::type);
  s.nrbpar = igesdirget(e, igesdw::paroff);
  s.nrbdoff = igesdw::words * (e - 1);
  return true;
}

void igesnrbfind(hxint n, hxint& b, hxint& d, hxint& miss) {
  miss = 0;
  Igesdirstate& s = st();
  // The current surface answers at once, a trimmed or offset one with the
  // record of its 128 as the scan gives it.
  if (n >= 1 && n == s.nrbnum && s.nrbdoff >= 0 && s.nrbdoff < s.dirwords) {
    hxint e128 = 0, off = -1;
    const hxint e = s.nrbdoff / igesdw::words + 1;
    if (s.nrbtype == 128 || s.nrbtype == 140) {
      off = igesrecof(e);
      if (off >= 0 && s.nrbpar == off) {
        b = off;
        d = s.nrbdoff;
        return;
      }
    }
    nrbbase(e, e128, off);
    if (off >= 0) {
      b = off;
      d = igesdw::words * (e128 - 1);
      return;
    }
  }
  // Only entities whose surface is a 128 carry NURBS numbers; the number is
  // the entity's own kind number.
  for (hxint e = 1; e <= igesdircount(); ++e) {
    s.nrbdoff = igesdw::words * (e - 1);
    const hxint t = igesdirget(e, igesdw::type);
    if (t != 128 && t != 140 && t != 144) continue;
    const hxint own = igesrecof(e);
    if (own < 0 || igesparint(own, igespw::kindnum) != n) continue;
    hxint e128 = 0, off = -1;
    nrbbase(e, e128, off);
    if (off < 0) continue;
    // A 140 keeps its own record (its offset words are read from it by the
    // grid evaluation); a 144 gives the record of the surface it trims.
    if (t == 144) {
      b = off;
      d = igesdw::words * (e128 - 1);
    } else {
      b = own;
      d = s.nrbdoff;
    }
    return;
  }
  igesnotfound(n, "nurbs surface");
  miss = 1;
}

void igesnrbid(hxint n, hxint id[3], hxint& level) {
  id[0] = id[1] = id[2] = level = 0;
  if (igessetnrb(n)) {
    const hxint e = st().nrbdoff / igesdw::words + 1;
    id[0] = igesdirget(e, igesdw::key);
    id[1] = igesdirget(e, igesdw::filekey);
    id[2] = igesdirget(e, igesdw::filekey + 1);
    level = igesdirget(e, igesdw::level);
  }
  st().nrbnum = 0;
}

Status igesnrbxf(hxint n, double t[3], double r[9], hxint fix) {
  for (int j = 0; j < 9; ++j) r[j] = j % 4 == 0 ? 1.0 : 0.0;
  t[0] = t[1] = t[2] = 0.0;
  if (!igessetnrb(n)) return Status::failed;
  hxint b = 0, d = 0, miss = 0;
  igesnrbfind(n, b, d, miss);
  if (miss != 0) return Status::failed;
  igesxfget(b, std::span<double, 3>(t, 3), std::span<double, 9>(r, 9), fix != 0);
  Igesdirstate& s = st();
  s.nrbpar = b;
  s.nrbdoff = d;
  return Status::ok;
}

void igesnrbtrim(hxint n, hxint& flag, hxint& e144) {
  flag = 0;
  e144 = 0;
  if (!igessetnrb(n)) return;
  hxint e = st().nrbdoff / igesdw::words + 1;
  hxint t = st().nrbtype;
  if (t == 140) {
    const hxint off = igesrecof(e);
    const hxint base = off < 0 ? 0 : igesparint(off, 18);
    if (base < 1 || base > igesdircount()) return;
    e = base;
    t = igesdirget(e, igesdw::type);
    st().nrbtype = t;
    st().nrbpar = igesdirget(e, igesdw::paroff);
  }
  if (t != 144) return;
  flag = -1;
  e144 = e;
}

void nrboffclear() { geometry::nrboffstate.on = 0; }

hxint igesnrbscratch() { return st().dirwords + 1; }

Status igesnrbget(hxint n, Nrbdesc& d) {
  d = Nrbdesc{};
  Nrboffstate& o = geometry::nrboffstate;
  o.on = 0;
  if (!igessetnrb(n)) return Status::failed;
  Igesdirstate& s = st();
  const hxint e = s.nrbdoff / igesdw::words + 1;
  hxint b = -1;
  if (s.nrbtype == 140) {
    // The offset surface is evaluated through its base's block.
    hxint e128 = 0;
    nrbbase(e, e128, b);
    o.offpar = igesrecof(e);
    if (b < 0 || o.offpar < 0) return Status::failed;
  } else {
    hxint dd = 0, miss = 0;
    igesnrbfind(n, b, dd, miss);
    if (miss != 0) return Status::failed;
  }
  if (!sizesof(b, d)) {
    d = Nrbdesc{};
    return Status::failed;
  }
  if (s.nrbtype == 140) {
    o.on = 1;
    o.netstate = -1;
    o.base = d;
  }
  s.nrbnum = n;
  s.nrbpar = b;
  // The basis scratch of the evaluators lives behind the directory words.
  const hxint need = s.dirwords + nrbscratchwords(d.s);
  if (need > walen(wa::iges64)) waensure(wa::iges64, walen(wa::iges64) + std::max<hxint>(nrbscratchwords(d.s), 900));
  return Status::ok;
}

}  // namespace hx
