// The IGES entity tables in the work space and the staging of one file:
// see igesdir.h.
#include "geometry/iges/igesdir.h"

#include <algorithm>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/igesviews.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint dirstep = 900, parstep = 10000;
constexpr hxint dirfirst = 450, parfirst = 10000;

constexpr hxint tablearray[igeskinds] = {wa::igesnurbsptr, wa::igesothptr, wa::igesplaneptr, wa::igescurveptr};
constexpr Igeskind tablekind[igeskinds] = {Igeskind::nurbs, Igeskind::surf, Igeskind::plane, Igeskind::curve};

Igesdirstate& st() { return geometry::igesdirstate; }
hxint& counter(Igeskind k) { return st().kindcnt[static_cast<int>(k)]; }

// What a failed file puts back.
struct Snapshot {
  hxint dirwords = 0, parwords = 0;
  hxint kindcnt[static_cast<int>(Igeskind::count)] = {};
  hxint fecount[11] = {};
  hxint page82 = 0, page84 = 0;
};
Snapshot before;

// The counts of the state kept for a failure, or put back.
template <class To, class From>
void copycounts(To& to, const From& from) {
  to.dirwords = from.dirwords;
  to.parwords = from.parwords;
  std::copy(std::begin(from.kindcnt), std::end(from.kindcnt), to.kindcnt);
  std::copy(std::begin(from.fecount), std::end(from.fecount), to.fecount);
  to.page82 = from.page82;
  to.page84 = from.page84;
}

bool keyedtype(hxint t) {
  switch (t) {
    case 100: case 102: case 104: case 106: case 108: case 110: case 112: case 114: case 118: case 120:
    case 122: case 126: case 128: case 134: case 136: case 140: case 144: case 406: case 418:
      return true;
    default:
      return false;
  }
}


// The pointer table (kind code) of a surface type behind an offset or
// trimmed surface; 0 for none.
hxint surfacetable(hxint t) {
  if (t == 128) return igesnurbs;
  if (t == 108) return igesplane;
  if (igesothertype(t)) return igessurf;
  return 0;
}

void firstuse() {
  Igesdirstate& s = st();
  if (s.initdone != 0) return;
  s.initdone = 1;
  waensuremin(wa::iges64, dirfirst);
  waensuremin(wa::iges65, parfirst);
}

}  // namespace

bool igescurvetype(hxint t, hxint form) {
  switch (t) {
    case 100: case 102: case 104: case 110: case 112: case 126:
      return true;
    case 106:
      return form == 11 || form == 12 || form == 13 || form == 63;
    default:
      return false;
  }
}
bool igesothertype(hxint t) { return t == 114 || t == 118 || t == 120 || t == 122; }

hxint igesdircount() { return igesdirstate.dirwords / igesdw::words; }

// Checked where the work space checks its words: an entity beyond those in
// use is a caller's fault.
static void checkent(hxint e, hxint w) {
  if constexpr (HX_WACHECK) {
    if (e < 1 || e > igesdircount() || w < 1 || w > igesdw::words)
      wacheckfail("IGES directory word outside the entries (entity, word)", e, w);
  }
}

hxint igesdirget(hxint e, hxint w) {
  checkent(e, w);
  return waint(wa::iges64, igesdw::words * (e - 1) + w);
}
void igesdirset(hxint e, hxint w, hxint v) {
  checkent(e, w);
  wasetint(wa::iges64, igesdw::words * (e - 1) + w, v);
}

hxint igesparint(hxint paroff, hxint k) { return waint(wa::iges65, paroff + k + 3); }
double igesparreal(hxint paroff, hxint k) { return wareal(wa::iges65, paroff + k + 3); }
void igesparsetint(hxint paroff, hxint k, hxint v) { wasetint(wa::iges65, paroff + k + 3, v); }
void igesparsetreal(hxint paroff, hxint k, double v) { wasetreal(wa::iges65, paroff + k + 3, v); }

hxint igesrecof(hxint e) {
  if (e < 1 || e > igesdircount() || igesdirget(e, igesdw::type) == 0) return -1;
  const hxint off = igesdirget(e, igesdw::paroff);
  // While the D section is read word 2 is a P pointer; a record lies
  // wholly inside the store's words in use.
  if (off < 0 || off + 2 > igesdirstate.parwords) return -1;
  const hxint len = igesparint(off, igespw::length);
  return len >= 2 && off + 1 + len <= igesdirstate.parwords + 1 ? off : -1;
}

// Room for need more words after used words of array n (whose first
// spare words are not counted), in steps of at least step words.
static Status grow(hxint n, hxint used, hxint need, hxint step, hxint spare) {
  firstuse();
  const hxint total = satadd(used, need);
  if (need < 0 || total == INT64_MAX) {
    st().readfail = 1;
    return Status::failed;
  }
  const hxint cap = walen(n) - spare;
  if (cap < total) waensure(n, satadd(satadd(cap, std::max(need, step)), spare));
  return Status::ok;
}

// Element 1 of the store is never used.
Status igespargrow(hxint need) { return grow(wa::iges65, igesdirstate.parwords, need, parstep, 1); }
Status igesdirgrow(hxint need) { return grow(wa::iges64, igesdirstate.dirwords, need, dirstep, 0); }

void igesfilebegin(std::string_view name) {
  firstuse();
  Igesdirstate& s = st();
  s.keyserial = 0;
  s.readfail = 0;
  copycounts(before, s);
  for (hxint k = 0; k < igeskinds; ++k) counter(tablekind[k]) = s.tablen[k];
  const std::size_t last = name.find_last_not_of(' ');
  name = last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
  s.curname = std::string(name);
  const std::size_t cut = name.find_last_of(" /\\");
  s.curbase = std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
  s.curfilekey = basenamepack(s.curbase);
}

hxint igesdirnew() {
  if (igesdirgrow(igesdw::words) != Status::ok) return -1;
  Igesdirstate& s = st();
  s.dirwords += igesdw::words;
  const hxint e = igesdircount();
  for (hxint w = 1; w <= igesdw::words; ++w) igesdirset(e, w, 0);
  igesdirset(e, igesdw::structure, -1);
  return e;
}

hxint igesrecnew(hxint e, hxint len) {
  if (e < 1 || e > igesdircount() || len < 2 || igespargrow(len) != Status::ok) return -1;
  Igesdirstate& s = st();
  const hxint off = s.parwords;
  s.parwords += len;
  for (hxint k = igespw::length; k < len - 1; ++k) igesparsetint(off, k, 0);
  igesparsetint(off, igespw::length, len);
  igesparsetint(off, igespw::type, igesdirget(e, igesdw::type));
  igesdirset(e, igesdw::paroff, off);
  return off;
}

void igeskeyassign(hxint e) {
  Igesdirstate& s = st();
  const hxint t = igesdirget(e, igesdw::type);
  const bool keyed = keyedtype(t);
  if (keyed) ++s.keyserial;
  igesdirset(e, igesdw::key, keyed ? igeskeyfactor * t + s.keyserial : 0);
  igesdirset(e, igesdw::filekey, keyed ? s.curfilekey : 0);
  igesdirset(e, igesdw::filekey + 1, 0);
}

hxint igeskindnext(Igeskind k) { return ++counter(k); }

void igesfilefail() {
  Igesdirstate& s = st();
  // The file's paging records are written over by the next file's.
  copycounts(s, before);
  s.readfail = 1;
}

void igesfilecommit(hxint first[igeskinds], hxint last[igeskinds], hxint related[igeskinds]) {
  Igesdirstate& s = st();
  const hxint e0 = before.dirwords / igesdw::words + 1, e1 = igesdircount();
  // The table of each new entity, by the passes: the entities proper, then
  // offset surfaces by their base's type, then trimmed ones by the surface
  // reached through their bases.
  std::vector<hxint> tableof(static_cast<std::size_t>(std::max<hxint>(e1 - e0 + 1, 0)), 0);
  hxint added[igeskinds] = {};
  for (int pass = 1; pass <= 3; ++pass)
    for (hxint e = e0; e <= e1; ++e) {
      hxint t = igesdirget(e, igesdw::type), k = 0;
      if (pass == 1) k = igescurvetype(t, igesdirget(e, igesdw::form)) ? igescurve : surfacetable(t);
      if (pass == 1 && (t == 140 || t == 144)) k = 0;
      if (pass == 2 && t == 140) {
        const hxint off = igesrecof(e);
        k = off >= 0 ? surfacetable(igesparint(off, 19)) : 0;
      }
      if (pass == 3 && t == 144) {
        // The surface it trims, or the base of the offset surface it trims
        // (the type the reader kept in the offset's record); a trimmed
        // surface on another trimmed one, or on an offset of one, goes to no
        // table, as the reader gives it no number.
        const hxint off = igesrecof(e);
        const hxint b = off >= 0 ? igesparint(off, 14) : 0;
        hxint bt = b >= 1 && b <= igesdircount() ? igesdirget(b, igesdw::type) : 0;
        if (bt == 140) {
          const hxint boff = igesrecof(b);
          bt = boff >= 0 ? igesparint(boff, 19) : 0;
        }
        k = bt == 140 || bt == 144 ? 0 : surfacetable(bt);
      }
      if (k == 0) continue;
      tableof[static_cast<std::size_t>(e - e0)] = k;
      ++added[k - 1];
    }
  for (hxint k = 0; k < igeskinds; ++k) waensuremin(tablearray[k], 2 * (s.tablen[k] + added[k]));
  // Pass order within a table: entities proper first, then 140, then 144.
  for (int pass = 1; pass <= 3; ++pass)
    for (hxint e = e0; e <= e1; ++e) {
      const hxint k = tableof[static_cast<std::size_t>(e - e0)];
      if (k == 0) continue;
      const hxint t = igesdirget(e, igesdw::type);
      const int p = t == 140 ? 2 : t == 144 ? 3 : 1;
      if (p != pass) continue;
      igestabpush(k, e, 1);
      // The kind number the reader gave is the table index of the first
      // placement: the look-ups go by it.
      if constexpr (HX_WACHECK) {
        const hxint off = igesrecof(e);
        if (off >= 0 && igesparint(off, igespw::kindnum) != s.tablen[k - 1])
          wacheckfail("IGES kind number is not its table index (entity, index)", e, s.tablen[k - 1]);
      }
    }
  // The further placements, table by table (NURBS, planes, other surfaces,
  // curves), after all entities of the file.
  constexpr hxint order[igeskinds] = {igesnurbs, igesplane, igessurf, igescurve};
  const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> places;
  for (hxint k = 0; k < igeskinds; ++k) {
    first[k] = s.tablen[k] - added[k] + 1;
    related[k] = 0;
  }
  for (const hxint k : order) {
    std::vector<std::pair<hxint, hxint>> more;
    for (hxint j = first[k - 1]; j <= s.tablen[k - 1]; ++j) {
      const hxint p = igesxfchain(j, k, origin, id, places);
      if (p > 1) more.emplace_back(igesentry(k, j).dirptr, p);
      related[k - 1] += std::max<hxint>(p - 1, 0);
    }
    waensuremin(tablearray[k - 1], 2 * (s.tablen[k - 1] + related[k - 1]));
    for (const auto& [e, p] : more)
      for (hxint c = 2; c <= p; ++c) igestabpush(k, e, c);
  }
  for (hxint k = 0; k < igeskinds; ++k) {
    last[k] = s.tablen[k];
    counter(tablekind[k]) = before.kindcnt[static_cast<int>(tablekind[k])] + added[k];
  }
  s.nrbspan[0] = s.nrbspan[1] = -1;
  s.files.push_back({s.curbase, e0, e1, s.curname});
}

Igesentry igesentry(hxint kind, hxint j) {
  if (kind < 1 || kind > igeskinds || j < 1 || j > igesdirstate.tablen[kind - 1]) return {0, 0};
  return {waint(tablearray[kind - 1], 2 * j - 1), waint(tablearray[kind - 1], 2 * j)};
}

void igestabpush(hxint kind, hxint e, hxint placement) {
  if (kind < 1 || kind > igeskinds) return;
  hxint& n = st().tablen[kind - 1];
  waensuremin(tablearray[kind - 1], 2 * (n + 1));
  ++n;
  wasetint(tablearray[kind - 1], 2 * n - 1, e);
  wasetint(tablearray[kind - 1], 2 * n, placement);
}

void igesfollowbase(hxint& type, hxint& e) {
  // Two levels at most: a trimmed surface on an offset surface on its base.
  for (int level = 0; level < 2 && (type == 140 || type == 144); ++level) {
    const hxint off = igesrecof(e);
    const hxint b = off < 0 ? 0 : igesparint(off, type == 140 ? 18 : 14);
    if (b < 1 || b > igesdircount()) {
      type = 0;
      return;
    }
    e = b;
    type = igesdirget(e, igesdw::type);
  }
}

std::int64_t basenamepack(std::string_view name) {
  const std::size_t last = name.find_last_not_of(' ');
  if (last == std::string_view::npos) return 0;
  name = name.substr(0, last + 1);
  const std::size_t cut = name.find_last_of(" /\\");
  if (cut != std::string_view::npos) name = name.substr(cut + 1);
  hxint word = 0;
  packtext(name.data(), static_cast<hxint>(std::min<std::size_t>(name.size(), 8)), &word, 1);
  return word;
}

void igesnrbinv() { st().nrbnum = -1; }

void igesnotfound(hxint n, std::string_view name) {
  putmsgtext(" Could not find object number " + fmti(n, 3) + " of type " +
             std::string(name.substr(0, std::min<std::size_t>(name.size(), 39))));
  inputerr(1);
}

void igeslabelsset(hxint on) { st().labelson = on != 0 ? 1 : 0; }

hxint igesgroupcount() { return igesdirstate.kindcnt[static_cast<int>(Igeskind::group)]; }

namespace {

// The record of group g (type 402 of a form that has a record, P[1] = g)
// and its member count, bounded by the record; -1 when there is none.
hxint groupof(hxint g, hxint& count) {
  count = 0;
  for (hxint e = 1; e <= igesdircount(); ++e) {
    if (igesdirget(e, igesdw::type) != 402) continue;
    const hxint f = igesdirget(e, igesdw::form);
    if (f != 1 && f != 7 && f != 14 && f != 15) continue;
    const hxint off = igesrecof(e);
    if (off < 0 || igesparint(off, 1) != g) continue;
    st().curgroup = igesdw::words * (e - 1);
    count = std::clamp<hxint>(igesparint(off, 2), 0, igesparint(off, igespw::length) - 4);
    return off;
  }
  return -1;
}

}  // namespace

hxint igesgroup(hxint g) {
  hxint count = 0;
  (void)groupof(g, count);
  return count;
}

void igesgrpmem(hxint g, std::vector<hxint>& members, std::vector<hxint>& classes) {
  members.clear();
  classes.clear();
  hxint count = 0;
  const hxint off = groupof(g, count);
  for (hxint i = 1; off >= 0 && i <= count; ++i) {
    hxint e = igesparint(off, 2 + i);
    const hxint moff = igesrecof(e);
    if (moff < 0) continue;
    hxint t = igesdirget(e, igesdw::type);
    const hxint number = igesparint(moff, igespw::kindnum);
    igesfollowbase(t, e);
    hxint c = 0;
    if (t == 128) c = 1;
    else if (igescurvetype(t, igesdirget(e, igesdw::form))) c = 2;
    else if (igesothertype(t)) c = 3;
    else if (t == 108) c = 4;
    else if (t == 116) c = 5;
    members.push_back(number);
    classes.push_back(c);
  }
}

void igesdirreset() {
  if (igesdirstate.scropen != 0) igespageclose();
  igesviewsreset();
  const hxint labels = igesdirstate.labelson;
  geometry::igesdirstate = Igesdirstate{};
  geometry::igesdirstate.labelson = labels;
  before = Snapshot{};
  geometry::nrboffstate = Nrboffstate{};
  for (const hxint a : {wa::iges64, wa::iges65, wa::igesnurbsptr, wa::igesothptr, wa::igesplaneptr, wa::igescurveptr})
    if (walen(a) > 0) waensure(a, 0);
}

}  // namespace hx
