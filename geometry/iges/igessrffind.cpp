// IGES surface and plane lookups: see igessrffind.h.
#include "geometry/iges/igessrffind.h"

#include <array>
#include <cstdlib>

#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"

namespace hx {

namespace {

// Turns a number of a surface, plane or NURBS table into the parameter record to read, then
// answers questions about that record. The table entry gives the entity, setcache stores its
// directory and record offsets, and resolve steps from a trimmed entity to its base. Surfaces and
// planes keep separate number, directory and record words in igesdirstate but share the type and
// label words, which belong to whichever was made current last. Some calls leave the cache on a
// resolved or base record, so functions such as igessrfxf and igesplnget set their number again
// before looking it up.
Igesdirstate& st() { return geometry::igesdirstate; }
double R(hxint off, hxint k) { return igesparreal(off, k); }
hxint I(hxint off, hxint k) { return igesparint(off, k); }

// Entity e's directory offset, record (-1 none) and type into a cache's
// words and the shared ones.
void setcache(hxint e, hxint& dir, hxint& pos) {
  Igesdirstate& s = st();
  pos = igesrecof(e);
  // A miss shows only in the record offset: dir 0 is also the valid offset of entity 1.
  if (pos < 0) {
    dir = 0;
    s.srftype = 0;
    s.label[0] = s.label[1] = 0;
    return;
  }
  dir = igesdw::words * (e - 1);
  s.srftype = igesdirget(e, igesdw::type);
  s.label[0] = igesdirget(e, igesdw::label);
  s.label[1] = igesdirget(e, igesdw::label + 1);
}

// Inverse of the offset formula in setcache. Offset 0 gives entity 1 even after a miss, so check
// the record offset before using the result.
hxint entityat(hxint dir) { return dir / igesdw::words + 1; }

// The record a cached entity resolves to: a trimmed one's base (entity
// P[14], type P[22]).
void resolve(hxint pos, hxint type, hxint& outpos, hxint& outtype) {
  outpos = pos, outtype = type;
  if (type != 144 || pos < 0) return;
  // One step only. When the base has no record, outpos is -1 while outtype still carries P[22], so
  // callers must test the position and not the type.
  outpos = igesrecof(I(pos, 14));
  outtype = I(pos, 22);
}

// The kind number of an entity (a curve's curve number); 0 for none.
hxint kindnumber(hxint e) {
  const hxint off = e > 0 ? igesrecof(e) : -1;
  return off < 0 ? 0 : I(off, igespw::kindnum);
}

// The curve numbers of a 142's parameter-space and model-space curves.
void cosof(hxint e, hxint& par, hxint& model) {
  par = model = 0;
  const hxint off = igesrecof(e);
  // A pointer to anything but a 142 leaves both numbers 0, the same result as no curve.
  if (off < 0 || I(off, igespw::type) != 142) return;
  par = kindnumber(I(off, 16));
  model = kindnumber(I(off, 17));
}

// A curve entity's own parameter at its ends.
void curveends(hxint e, double& a, double& b) {
  double r[2] = {0.0, 0.0};
  const hxint num = igescurvent(e);
  igescurvends(-num, r);
  a = r[0], b = r[1];
}

}  // namespace

void igessetsrf(hxint n) {
  Igesdirstate& s = st();
  s.srfnum = n;
  setcache(igesentry(igessurf, n).dirptr, s.srfdir, s.srfpos);
}

void igessetpln(hxint n) {
  Igesdirstate& s = st();
  s.plnnum = n;
  setcache(igesentry(igesplane, n).dirptr, s.plndir, s.plnpos);
}

void igessrfinv() { st().srfnum = -1; }

void igeslabel(hxint& l1, hxint& l2) {
  l1 = igesdirstate.label[0];
  l2 = igesdirstate.label[1];
}

Status igessrffind(hxint n, hxint& pos, hxint& type, hxint& dir) {
  // The cached record is reused only while the number matches and a record was found, so a number
  // that missed is looked up again on the next call.
  if (n != igesdirstate.srfnum || igesdirstate.srfpos < 0) igessetsrf(n);
  const Igesdirstate& s = igesdirstate;
  dir = s.srfdir;
  resolve(s.srfpos, s.srftype, pos, type);
  if (pos >= 0) return Status::ok;
  pos = -1, type = 0;
  igesnotfound(n, "IGES surface");
  return Status::failed;
}

Status igesplnfind(hxint n, hxint& pos, hxint& dir) {
  if (n != igesdirstate.plnnum || igesdirstate.plnpos < 0) igessetpln(n);
  const Igesdirstate& s = igesdirstate;
  dir = s.plndir;
  hxint type = 0;
  const hxint e = entityat(s.plndir);
  // The type comes from the directory because srftype is shared and may describe a surface made
  // current since.
  resolve(s.plnpos, s.plnpos < 0 ? 0 : igesdirget(e, igesdw::type), pos, type);
  if (pos >= 0) return Status::ok;
  pos = -1;
  igesnotfound(n, "IGES plane surface");
  return Status::failed;
}

void igessrfid(hxint n, std::span<hxint, 3> ident, hxint& level, hxint& type) {
  igessetsrf(n);
  Igesdirstate& s = st();
  ident[0] = ident[1] = ident[2] = 0;
  level = 0, type = 0;
  if (s.srfpos >= 0) {
    const hxint e = entityat(s.srfdir);
    ident[0] = igesdirget(e, igesdw::key);
    ident[1] = igesdirget(e, igesdw::filekey);
    ident[2] = igesdirget(e, igesdw::filekey + 1);
    level = igesdirget(e, igesdw::level);
    type = s.srftype == 144 ? I(s.srfpos, 22) : s.srftype;
  }
  // With the number cleared, the next igessrffind for a nonzero n reloads the cache.
  s.srfnum = 0;
}

void igesxfget(hxint pos, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows) {
  std::array<double, 12> m;
  igesrecxf(pos, m);
  for (int r = 0; r < 3; ++r) {
    // m holds three rows of four, the translation last in each, so the origin comes from m[3],
    // m[7] and m[11]. The element at row 0, column 1 is m[1]; it goes to matrix[1] by rows and to
    // matrix[3] by columns.
    origin[static_cast<std::size_t>(r)] = m[static_cast<std::size_t>(4 * r + 3)];
    for (int c = 0; c < 3; ++c)
      matrix[static_cast<std::size_t>(byrows ? 3 * r + c : 3 * c + r)] = m[static_cast<std::size_t>(4 * r + c)];
  }
}

void igessrfxf(hxint n, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows) {
  igessetsrf(n);
  hxint pos = -1, type = 0, dir = 0;
  if (igessrffind(n, pos, type, dir) != Status::ok) return;
  igesxfget(pos, origin, matrix, byrows);
  // The cache keeps the resolved record and type together, so a following igessrffind(n) gets the
  // base directly. When the lookup fails, origin and matrix are left as the caller had them.
  st().srfpos = pos;
  st().srftype = type;
}

void igesplnxf(hxint n, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows) {
  igessetpln(n);
  hxint pos = -1, dir = 0;
  if (igesplnfind(n, pos, dir) != Status::ok) return;
  igesxfget(pos, origin, matrix, byrows);
  st().plnpos = pos;
}

void igesplnget(hxint n, std::span<double, 4> abcd, hxint& sixth, hxint& flag, hxint& curve) {
  igessetpln(n);
  sixth = 0, flag = 0, curve = 0;
  hxint pos = -1, dir = 0;
  if (igesplnfind(n, pos, dir) != Status::ok) return;
  for (int k = 0; k < 4; ++k) abcd[static_cast<std::size_t>(k)] = R(pos, 14 + k);
  const hxint w = I(pos, 18);
  // The sign and size of P[18] are reported separately: -57 gives flag -1 and curve 57.
  flag = w < 0 ? -1 : w > 0 ? 1 : 0;
  curve = w < 0 ? -w : w;
  st().plnpos = pos;
}

void igesplnbnd(hxint n, hxint& form, hxint& curve) {
  igessetpln(n);
  form = 0, curve = -1;
  hxint pos = -1, dir = 0;
  if (igesplnfind(n, pos, dir) != Status::ok) return;
  form = igesdirget(entityat(dir), igesdw::form);
  if (form != 0) curve = kindnumber(std::abs(I(pos, 18)));
}

namespace {

double offsetdist(hxint kind, hxint n) {
  hxint e = igesentry(kind, n).dirptr;
  hxint off = igesrecof(e);
  // Goes through one trimmed surface at most, straight from the table entry without making n
  // current.
  if (off >= 0 && I(off, igespw::type) == 144) off = igesrecof(I(off, 14));
  return off >= 0 && I(off, igespw::type) == 140 ? R(off, 17) : 0.0;
}

}  // namespace

double igessrfoffs(hxint n) { return offsetdist(igessurf, n); }
double igesnrboffs(hxint n) { return offsetdist(igesnurbs, n); }

hxint igessrfofftype(hxint n) {
  igessetsrf(n);
  hxint pos = -1, type = 0, dir = 0;
  if (igessrffind(n, pos, type, dir) != Status::ok) return 0;
  return I(pos, 19);
}

hxint igesfollowoff(hxint pos) {
  const hxint base = pos >= 0 ? I(pos, 18) : 0;
  const hxint off = igesrecof(base);
  // Only the shared type word changes here; srfpos still names the old record until the caller
  // stores the returned offset.
  st().srftype = off >= 0 ? igesdirget(base, igesdw::type) : 0;
  return off;
}

void nrbmidparam(hxint pos, double& sign, double& dist, double& midu, double& midv, std::span<double, 3> nvec) {
  Igesdirstate& s = st();
  // srfnum is left alone, so igessrfder with a number <= 0 evaluates the base from the cache. The
  // caller has to put the offset record back afterwards, as igessrfeval does with its own
  // setcache.
  s.srfpos = igesrecof(I(pos, 18));
  s.srftype = I(pos, 19);
  sign = static_cast<double>(I(pos, 20));
  dist = R(pos, 17);
  // Once a sign is stored in P[20], midu, midv and nvec are not written; callers may read them
  // only when sign comes back 0.
  if (sign != 0.0) return;
  midu = (R(pos, 22) + R(pos, 23)) / 2.0;
  midv = (R(pos, 24) + R(pos, 25)) / 2.0;
  for (int c = 0; c < 3; ++c) nvec[static_cast<std::size_t>(c)] = R(pos, 14 + c);
}

bool igesbaserange(hxint e, std::span<double, 4> range) {
  const hxint off = igesrecof(e);
  if (off < 0) return false;
  switch (I(off, igespw::type)) {
    case 114: {
      const hxint m = I(off, 16), n = I(off, 17);
      // The m + 1 break points in u start at P[18] and the n + 1 in v follow at P[19 + m]. For m =
      // 2 and n = 3 they are P[18..20] and P[21..24], and the last index must lie within the
      // record.
      if (m < 1 || n < 1 || 19 + m + n > I(off, igespw::length) - 2) return false;
      range[0] = R(off, 18), range[1] = R(off, 18 + m);
      range[2] = R(off, 19 + m), range[3] = R(off, 19 + m + n);
      return true;
    }
    case 118:
      // For a ruled surface the second pair is the range of the second curve, not a range in v.
      curveends(I(off, 14), range[0], range[1]);
      curveends(I(off, 15), range[2], range[3]);
      return true;
    case 120:
      curveends(I(off, 15), range[0], range[1]);
      range[2] = R(off, 16), range[3] = R(off, 17);
      return true;
    case 122:
      curveends(I(off, 14), range[0], range[1]);
      range[2] = 0.0, range[3] = 1.0;
      return true;
    case 128:
      for (int k = 0; k < 4; ++k) range[static_cast<std::size_t>(k)] = R(off, 28 + k);
      return true;
    default:
      return false;
  }
}

void igestrimdata(hxint pos, Igestrim& trim, hxint& base) {
  trim = Igestrim{};
  base = kindnumber(I(pos, 14));
  cosof(I(pos, 17), trim.po, trim.mo);
  const hxint n2 = I(pos, 16);
  // The inner curves follow P[22]. The length test ends the loop when the count in P[16] exceeds
  // what the record holds; pi and mi grow together, zeros included, so equal indices describe the
  // same boundary.
  for (hxint i = 1; i <= n2 && 22 + i <= I(pos, igespw::length) - 2; ++i) {
    hxint p = 0, m = 0;
    cosof(I(pos, 22 + i), p, m);
    trim.pi.push_back(p);
    trim.mi.push_back(m);
  }
  for (int k = 0; k < 4; ++k) trim.dom[k] = R(pos, 18 + k);
}

namespace {

// The trimming data behind a cached record (an offset surface followed to
// the surface it offsets).
hxint trimof(hxint& pos, Igestrim& trim, hxint& base) {
  if (pos < 0) return 0;
  hxint type = I(pos, igespw::type);
  if (type == 140) {
    // pos refers to the cache's own word, so following an offset surface moves the cache to the
    // base record while its number stays n.
    pos = igesfollowoff(pos);
    if (pos < 0) return 0;
    type = I(pos, igespw::type);
  }
  if (type != 144) return 0;
  igestrimdata(pos, trim, base);
  return -1;
}

}  // namespace

hxint igessrftrim(hxint n, Igestrim& trim, hxint& base) {
  igessetsrf(n);
  return trimof(st().srfpos, trim, base);
}

hxint igesplntrim(hxint n, Igestrim& trim, hxint& base) {
  igessetpln(n);
  return trimof(st().plnpos, trim, base);
}

}  // namespace hx
