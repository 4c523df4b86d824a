// IGES planes as plane surfaces: see igesplanes.h.
#include "geometry/iges/igesplanes.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igessrffind.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdinput.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint planewords = 283;  // the plane data block: a 9 x 9 picture grid

const Igesplane* planeof(hxint e) {
  if (e < 1 || e > igescount(igesplane)) return nullptr;
  const hxint dir = igesentry(igesplane, e).dirptr;
  const auto it = geometry::igesplanes.find(dir);
  return it == geometry::igesplanes.end() ? nullptr : &it->second;
}

// n moved as the normal of a plane placed by X = M x + T: M^-T n (M by
// columns); false when M is singular.
bool normalby(const double m[9], const Vec3& n, Vec3& out) {
  auto a = [&](int i, int j) { return m[i + 3 * j]; };
  double c[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      c[i][j] = a(i1, j1) * a(i2, j2) - a(i1, j2) * a(i2, j1);
    }
  const double det = a(0, 0) * c[0][0] + a(0, 1) * c[0][1] + a(0, 2) * c[0][2];
  if (!(std::abs(det) > 0.0)) return false;
  // (M^-1)^T is the cofactor matrix over the determinant.
  const double v[3] = {n.x, n.y, n.z};
  double r[3];
  for (int i = 0; i < 3; ++i) r[i] = (c[i][0] * v[0] + c[i][1] * v[1] + c[i][2] * v[2]) / det;
  out = {r[0], r[1], r[2]};
  return true;
}

// A plane data block appended to array 46; its offset.
hxint planeblock() {
  const hxint p = walen(wa::surfaces);
  waensure(wa::surfaces, p + planewords);
  wasetreal(wa::surfaces, p + 1, 9.0);
  wasetreal(wa::surfaces, p + 2, 9.0);
  return p;
}

// The transformation of the command as a placement block; false when the
// input ended.
bool blockread(Igesblock& blk) {
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return false;
  for (int k = 0; k < 3; ++k) blk.w[k] = t[k];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) blk.w[3 + i + 3 * j] = m[3 * i + j];
  return true;
}

}  // namespace

void igesplanesreset() { geometry::igesplanes.clear(); }

void igesplanesload(hxint first, hxint last) {
  for (hxint e = std::max<hxint>(first, 1); e <= last && e <= igescount(igesplane); ++e) {
    const hxint dir = igesentry(igesplane, e).dirptr;
    const hxint off = dir >= 1 && dir <= igesdircount() ? igesrecof(dir) : -1;
    if (off < 0 || igesparint(off, igespw::type) != 108) continue;
    Igesplane p;
    p.a = igesparreal(off, 14), p.b = igesparreal(off, 15), p.c = igesparreal(off, 16);
    p.d = igesparreal(off, 17);
    igesxfget(off, std::span<double, 3>(p.t, 3), std::span<double, 9>(p.m, 9), geomset().igesfx != 0);
    p.dirword = igesdirget(dir, igesdw::level);
    p.owned = igesdirget(dir, igesdw::referenced);
    // A bounded plane (form 1) by its curve's entry in the curve table; one
    // whose curve is not there is taken whole, as a failed trimming is.
    const hxint bound = igesparint(off, 18);
    p.bounded = igesdirget(dir, igesdw::form) == 1 && bound >= 1;
    for (hxint c = 1; p.bounded && c <= igescount(igescurve); ++c)
      if (igesentry(igescurve, c).dirptr == bound) {
        p.loops.push_back(c);
        break;
      }
    geometry::igesplanes[dir] = p;
  }
}

hxint plnsurfdef(hxint e, hxint variant, const Igesblock& block, hxint copy, Srfdef& d, Srfentry& rec) {
  Igesblock blk = block;
  if (variant == 0 && !blockread(blk)) return 2;
  const Igesplane* pl = planeof(e);
  if (pl == nullptr) return 1;
  // The plane in model coordinates, then in those of each placement.
  Vec3 n1;
  if (!normalby(pl->m, {pl->a, pl->b, pl->c}, n1)) return 1;
  const double d1 = pl->d + dot(n1, {pl->t[0], pl->t[1], pl->t[2]});
  std::vector<double> places;
  if (copy == -1) {
    places.assign(blk.w, blk.w + 12);
  } else {
    if (!igesplaces(e, igesplane, blk.w, blk.w + 3, copy, places)) return 1;
  }
  raisepicgrid(81);
  const hxint first = copy == -1 ? 0 : igesplacefirst(static_cast<hxint>(places.size() / 12), copy);
  for (std::size_t i = 0; 12 * i < places.size(); ++i) {
    const double* P = places.data() + 12 * i;
    Vec3 n2;
    if (!normalby(P + 3, n1, n2)) return 1;
    const double d2 = d1 + dot(n2, {P[0], P[1], P[2]});
    const hxint off = planeblock();
    if (i == 0) {
      rec.type = stype::igesplane;
      for (double& p : rec.p) p = 0.0;
      rec.p[3] = n2.x, rec.p[4] = n2.y, rec.p[5] = n2.z, rec.p[6] = d2;
      d.offset = off;
      d.word5 = pl->dirword;
      continue;
    }
    // A further placement: at its reserved number, or after the table.
    const hxint at = first > 0 ? first + static_cast<hxint>(i) - 1 : nsurf + 1;
    Srfdef more;
    more.type = stype::igesplane;
    more.p[3] = n2.x, more.p[4] = n2.y, more.p[5] = n2.z, more.p[6] = d2;
    more.offset = off;
    more.word5 = pl->dirword;
    more.iges = true;
    more.igesentry = e;
    more.igesbase = e;
    hxint found = 0;
    srfdefine(at, more, found);
  }
  return 0;
}

hxint igesplnone(hxint k, Srfdef& d, Srfentry& e) {
  const Igesplane* pl = planeof(k);
  if (pl == nullptr) return 1;
  if (pl->bounded || pl->trimmed) {
    // Trimmed by its curves; the whole plane when that fails.
    Igesblock blk;
    if (!blockread(blk)) return 2;
    const hxint st = plntrimdef(k, blk, -1, d, e);
    if (st == 1) return 1;
    if (st != 0) {
      putmsgtext("   substituting the untrimmed surface");
      if (plnsurfdef(k, 1, blk, -1, d, e) != 0) return 1;
    }
  } else if (plnsurfdef(k, 0, Igesblock{}, -1, d, e) != 0) {
    return 1;
  }
  d.iges = true;
  d.igesentry = k;
  d.key1 = pl->label;
  d.key2 = pl->subscript;
  d.igesbase = k;
  return 0;
}

void igesplnsd(const Igesblock& block, hxint n, hxint first, hxint last, hxint copyflag,
               hxint display, hxint& found) {
  found = 0;
  for (hxint e = first; e <= last; ++e) {
    if (e < 1 || e > igescount(igesplane)) continue;
    const Igesentry& entry = igesentry(igesplane, e);
    if (copyflag == 0 && entry.placement >= 2) continue;  // a further copy: no number
    const Igesplane* pl = planeof(e);
    if (pl != nullptr && pl->owned != 0) continue;  // part of another entity
    Srfdef d;
    Srfentry rec;
    const hxint copy = copyflag == 0 ? 0 : entry.placement;
    hxint st = 1;
    if (pl != nullptr && (pl->bounded || pl->trimmed)) {
      // Trimmed by its curves; the whole plane when that fails.
      st = plntrimdef(e, block, copy, d, rec);
      if (st == 0) rec.p[3] = static_cast<double>(n);
      if (st != 0 && st != 1) {
        putmsgtext("   substituting the untrimmed plane for bounded plane " + fmti(e, 8));
        st = plnsurfdef(e, 1, block, copy, d, rec);
      }
    } else {
      st = plnsurfdef(e, 1, block, copy, d, rec);
    }
    if (st == 0) {
      d.type = rec.type;
      for (int k = 0; k < srfparmwords; ++k) d.p[k] = rec.p[k];
      d.display = display;
      d.offset2 = d.offset;
      d.iges = true;
      d.igesentry = e;
      d.key1 = pl->label;
      d.key2 = pl->subscript;
      d.igesbase = e;
      hxint f = 0;
      srfdefine(n, d, f);
      srfsetword(n, srfword::namestate, pl->label != 0 || pl->subscript != 0 ? 1 : 0);
      if (f == 1) found = 1;
    }
    ++n;
  }
}

}  // namespace hx
