// The NASTRAN properties, at the first build: every property a material of
// the part through its (property, material, kind) triple, the beam and rod
// properties a beam cross section with its data block, the composite
// layups, the PELAS spring materials; and the material orientation of the
// solids with a CORDM once the systems are resolved.
#include <cmath>
#include <string>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "analysis/materials/mattable.h"
#include "analysis/nastran/nastmats.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "readers/frame/rdsections.h"
#include "readers/nastran/nascord.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

bool real(const Nasentry& e, int k) { return e.is(k, naskind::real); }

// Material word w of m, when field k of e is real.
void mword(hxint m, hxint w, const Nasentry& e, int k) {
  if (real(e, k)) setmatreal(m, static_cast<Matreal>(w), e.rval[k - 1]);
}
void mput(hxint m, hxint w, double v) { setmatreal(m, static_cast<Matreal>(w), v); }

// The next beam cross section of the part: its record preset (every word
// unset, the release words 0, the type its own), the pair of the property
// kept; its number.
bsd::Section newsection(hxint pid, hxint kind, double type) {
  const bsd::Section s = rdnewsection();
  s.set(57, type);
  st().sectpairs.push_back({pid, kind});
  return s;
}

// Section word w, when field k of e is real; ws more words take the same.
void sword(const bsd::Section& s, hxint w, const Nasentry& e, int k, hxint w2 = 0) {
  if (!real(e, k)) return;
  s.set(w, e.rval[k - 1]);
  if (w2 != 0) s.set(w2, e.rval[k - 1]);
}

void blockput(hxint block, hxint j, double v) { wasetreal(wa::beamxdata, block + j, v); }
void blockword(hxint block, hxint j, const Nasentry& e, int k) {
  if (real(e, k)) blockput(block, j, e.rval[k - 1]);
}

// The material of a shell or solid property: the triple's, its header MID
// and class.
hxint propmat(hxint pid, hxint mid, hxint kind, double cls, hxint headmid) {
  const hxint m = nastriplemat(kind, pid, mid);
  if (m == 0) return 0;
  setmatint(m, Matint::nastid, headmid);
  setmatint(m, Matint::model, 0);
  // The element class the writers check the material's elements against.
  setmatint(m, Matint::elclass, kind == naspk::solid ? matclass::brick : matclass::shell);
  mput(m, 100, cls);
  return m;
}

// The material of a beam or rod property, of the beam class, its header
// MID the property's: the material entry of that MID fills it, as it fills
// every other property's material of the MID.
void beammat(hxint kind, hxint pid, hxint mid) {
  const hxint m = nastriplemat(kind, pid, mid);
  if (m == 0) return;
  setmatint(m, Matint::elclass, matclass::beam);
  setmatint(m, Matint::nastid, mid);
}

Nasgot pbeam(Nassweep& s) {
  const Nasentry e = s.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !nasrule(e, 4, 9, "R-")) return Nasgot::handled;
  beammat(naspk::beam, e.ival[1], e.ival[2]);
  const bsd::Section sec = newsection(e.ival[1], naspk::beam, 11);
  const hxint block = bsd::newblock(bsd::stationwords);
  hxint stations = 0;
  auto station = [&](const Nasentry& l, hxint k, bool first) {
    const hxint b = bsd::stationitems * k;
    if (first) blockput(block, b + 1, 0.0);
    else blockword(block, b + 1, l, 3);
    for (int f = 4; f <= 9; ++f) blockword(block, b + f - 2, l, f);
  };
  station(e, 0, true);
  Nasentry c;
  bool pending = true;  // a station line without its stress line yet
  for (;;) {
    if (!s.more(c)) break;
    if (pending) {
      // The stress-recovery line of the station.
      for (int f = 2; f <= 9; ++f) blockword(block, bsd::stationitems * stations + 6 + f, c, f);
      ++stations;
      pending = false;
      continue;
    }
    if (c.is(2, naskind::text)) {
      if (stations >= bsd::maxstations) {
        putmsgtext(" warning - PBEAM card at line " + nasline(e.line, 8) + " has more than " +
                   std::to_string(bsd::maxstations) + " stations: the rest dropped");
        s.skiprest();
        break;
      }
      station(c, stations, false);
      pending = true;
      continue;
    }
    for (int f = 2; f <= 9; ++f) sword(sec, 38 + f, c, f);
    if (s.more(c))
      for (int f = 2; f <= 9; ++f) sword(sec, 46 + f, c, f);
    break;
  }
  if (pending) ++stations;
  sec.set(22, static_cast<double>(stations));
  sec.set(23, static_cast<double>(block));
  return Nasgot::handled;
}

Nasgot pbcomp(Nassweep& s) {
  const Nasentry e = s.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !real(e, 4) || !nasrule(e, 5, 9, "R-")) return Nasgot::handled;
  beammat(naspk::beam, e.ival[1], e.ival[2]);
  const bsd::Section sec = newsection(e.ival[1], naspk::beam, 12);
  const hxint block = bsd::newblock(bsd::listwords);
  for (hxint k = 276; k <= 300; ++k) blockput(block, k, 0.0);
  for (hxint k = 326; k <= bsd::listwords; ++k) blockput(block, k, 0.0);
  sword(sec, 32, e, 4, 33);
  sword(sec, 24, e, 5, 25);
  sword(sec, 26, e, 6, 27);
  sword(sec, 39, e, 7);
  sword(sec, 28, e, 8, 29);
  sword(sec, 56, e, 9);
  Nasentry c;
  hxint areas = 0;
  if (s.more(c)) {
    sword(sec, 40, c, 2);
    sword(sec, 41, c, 3);
    sword(sec, 48, c, 4, 50);
    sword(sec, 49, c, 5, 51);
    sword(sec, 52, c, 6, 54);
    sword(sec, 53, c, 7, 55);
    sec.set(100, c.is(8, naskind::integer) ? static_cast<double>(c.ival[7] + 1) : 1.0);
    while (s.more(c)) {
      if (areas == bsd::listrows) {
        putmsgtext(" warning - PBCOMP card at line " + nasline(e.line, 8) + " has more than " +
                   std::to_string(bsd::listrows) + " lumped areas: the rest dropped");
        s.skiprest();
        break;
      }
      ++areas;
      blockword(block, areas, c, 2);
      blockword(block, 25 + areas, c, 3);
      blockword(block, 225 + areas, c, 4);
      if (c.is(5, naskind::integer)) blockput(block, 250 + areas, static_cast<double>(c.ival[4]));
    }
  }
  sec.set(20, static_cast<double>(areas));
  sec.set(21, static_cast<double>(block));
  return Nasgot::handled;
}

Nasgot pbar(Nassweep& s, bool bend) {
  const Nasentry e = s.e;
  const bool ok = bend ? nasid(e, 2) && nasid(e, 3) && nasrule(e, 4, 4, "RI") && nasrule(e, 5, 7, "R") &&
                             nasrule(e, 8, 9, "R-")
                       : nasid(e, 2) && nasid(e, 3) && nasrule(e, 4, 8, "R-");
  if (!ok) return Nasgot::handled;
  const hxint kind = bend ? naspk::bend : naspk::bar;
  beammat(kind, e.ival[1], e.ival[2]);
  const bool general = !bend || real(e, 4);
  const bsd::Section sec = newsection(e.ival[1], kind, bend ? (general ? 13 : 14) : 15);
  Nasentry c;
  if (!general) {
    if (e.is(4, naskind::integer)) sec.set(63, static_cast<double>(e.ival[3]));
    sword(sec, 64, e, 5);
    sword(sec, 65, e, 6);
    sword(sec, 66, e, 7);
    sword(sec, 58, e, 8);
    sword(sec, 59, e, 9);
    if (s.more(c)) {
      sword(sec, 56, c, 4);
      sword(sec, 60, c, 5);
      sword(sec, 61, c, 6);
    }
    return Nasgot::handled;
  }
  const hxint block = bsd::newblock(bsd::stationwords);
  sec.set(23, static_cast<double>(block));
  sword(sec, 32, e, 4, 33);
  sword(sec, 24, e, 5, 25);
  sword(sec, 26, e, 6, 27);
  sword(sec, 28, e, 7, 29);
  if (bend) {
    sword(sec, 58, e, 8);
    sword(sec, 59, e, 9);
  } else {
    sword(sec, 56, e, 8);
  }
  sec.set(22, 0.0);
  if (!s.more(c)) return Nasgot::handled;
  for (int f = 2; f <= 9; ++f) blockword(block, 6 + f, c, f);
  blockput(block, 1, 0.0);
  sec.set(22, 1.0);
  if (!s.more(c)) return Nasgot::handled;
  sword(sec, 40, c, 2);
  sword(sec, 41, c, 3);
  if (bend) {
    sword(sec, 56, c, 4);
    sword(sec, 60, c, 5);
    sword(sec, 61, c, 6);
    sword(sec, 62, c, 7);
  } else {
    sword(sec, 39, c, 4);
  }
  return Nasgot::handled;
}

Nasgot ptube(const Nasentry& e, bool tube) {
  const bool ok = nasid(e, 2) && nasid(e, 3) && real(e, 4) &&
                  (tube ? real(e, 5) && nasrule(e, 6, 7, "R-") : nasrule(e, 5, 7, "R-"));
  if (!ok) return Nasgot::handled;
  const hxint kind = tube ? naspk::tube : naspk::rod;
  beammat(kind, e.ival[1], e.ival[2]);
  const bsd::Section sec = newsection(e.ival[1], kind, tube ? 17 : 16);
  if (tube) {
    sword(sec, 68, e, 4);
    sword(sec, 65, e, 5);
    sword(sec, 56, e, 6);
    sword(sec, 69, e, 7);
  } else {
    sword(sec, 32, e, 4, 33);
    sword(sec, 28, e, 5, 29);
    sword(sec, 67, e, 6);
    sword(sec, 56, e, 7);
  }
  return Nasgot::handled;
}

Nasgot pshell(Nassweep& s) {
  const Nasentry e = s.e;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 3, "I-") || !nasrule(e, 4, 4, "R-") || !nasrule(e, 5, 5, "I-") ||
      !nasrule(e, 6, 6, "R-") || !nasrule(e, 7, 7, "I-") || !nasrule(e, 8, 9, "R-"))
    return Nasgot::handled;
  Nasentry c;
  const bool line2 = s.more(c);
  auto given = [&](const Nasentry& l, int k) { return l.is(k, naskind::integer) && l.ival[k - 1] != 0; };
  hxint mid = given(e, 3) ? e.ival[2] : given(e, 5) ? e.ival[4] : e.is(7, naskind::integer) ? e.ival[6] : 0;
  const hxint headmid = mid != 0 ? mid : line2 && c.is(4, naskind::integer) ? c.ival[3] : 0;
  const hxint m = propmat(e.ival[1], mid, naspk::shell, 2.0, headmid);
  if (m == 0) return Nasgot::handled;
  if (e.is(3, naskind::integer)) mput(m, 116, static_cast<double>(e.ival[2]));
  mword(m, 105, e, 4);
  if (real(e, 4)) st().shellthick[m] = e.rval[3];
  if (e.is(5, naskind::integer)) mput(m, 106, static_cast<double>(e.ival[4]));
  mword(m, 107, e, 6);
  if (e.is(7, naskind::integer)) mput(m, 108, static_cast<double>(e.ival[6]));
  mword(m, 109, e, 8);
  mword(m, 110, e, 9);
  if (line2) {
    mword(m, 111, c, 2);
    mword(m, 112, c, 3);
    if (c.is(4, naskind::integer)) mput(m, 113, static_cast<double>(c.ival[3]));
  }
  return Nasgot::handled;
}

bool text(const Nasentry& e, int k, std::string_view w) {
  if (!e.is(k, naskind::text)) return false;
  const std::string_view t = e.str(k);
  return t.substr(0, w.size()) == w && t.find_first_not_of(' ', w.size()) == std::string_view::npos;
}

Nasgot pcomp(Nassweep& s) {
  const Nasentry e = s.e;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 5, "R-") || !nasrule(e, 6, 6, "T-") || !nasrule(e, 7, 8, "R-") ||
      !nasrule(e, 9, 9, "T-"))
    return Nasgot::handled;
  const hxint pid = e.ival[1];
  const hxint m = nastriplemat(naspk::shell, pid, 0);
  if (m == 0) return Nasgot::handled;
  mword(m, 118, e, 3);
  mword(m, 110, e, 4);
  mword(m, 119, e, 5);
  static constexpr const char* ft[] = {"HILL", "HOFF", "TSAI", "STRN"};
  for (int k = 0; k < 4; ++k)
    if (text(e, 6, ft[k])) mput(m, 120, k);
  mword(m, 121, e, 7);
  mword(m, 122, e, 8);
  mput(m, 123, text(e, 9, "SYM") ? 1.0 : 0.0);
  hxint firstmid = 0, lastmid = 0;
  bool first = false;
  std::vector<double> plies;
  // The plies' total thickness, a blank T the ply's before.
  double total = 0.0, last = 0.0;
  Nasentry c;
  while (s.more(c)) {
    for (const int g : {2, 6}) {
      const bool present = c.is(g, naskind::integer) || real(c, g + 1) || real(c, g + 2) || c.is(g + 3, naskind::text);
      if (!present) continue;
      const double sout = text(c, g + 3, "YES") ? 1.0 : 0.0;
      if (real(c, g + 1)) last = c.rval[g];
      total += last;
      if (!first) {
        first = true;
        if (c.is(g, naskind::integer)) {
          mput(m, 116, static_cast<double>(c.ival[g - 1]));
          firstmid = lastmid = c.ival[g - 1];
        }
        if (real(c, g + 1)) {
          mput(m, 105, c.rval[g]);
          if (real(c, g + 2)) mput(m, 124, c.rval[g + 1]);
        }
        if (c.is(g + 3, naskind::text)) mput(m, 131, sout);
        continue;
      }
      // A ply of the model's layout: its material, thickness, angle and
      // output flag, a blank MID or T the ply's before, as the format has
      // it.
      if (c.is(g, naskind::integer)) lastmid = c.ival[g - 1];
      if (firstmid == 0) firstmid = lastmid;
      plies.push_back(static_cast<double>(lastmid));
      plies.push_back(last);
      plies.push_back(real(c, g + 2) ? c.rval[g + 1] : 0.0);
      plies.push_back(c.is(g + 3, naskind::text) ? sout : 0.0);
    }
  }
  // The first triple of the property completed with the layup's material.
  const hxint mm = propmat(pid, firstmid, naspk::shell, 5.0, firstmid);
  if (mm == 0) return Nasgot::handled;
  if (total > 0.0) st().shellthick[mm] = text(e, 9, "SYM") ? 2.0 * total : total;
  const auto n = static_cast<hxint>(plies.size());
  mput(mm, 117, n > 0 ? static_cast<double>(matlistappend(plies.data(), n)) : -1.0);
  return Nasgot::handled;
}

Nasgot psolid(const Nasentry& e) {
  if (!e.is(2, naskind::integer) || !e.is(3, naskind::integer) || !nasrule(e, 4, 4, "I-") || !nasrule(e, 5, 7, "N") ||
      !nasrule(e, 8, 8, "T-"))
    return Nasgot::handled;
  const hxint m = propmat(e.ival[1], e.ival[2], naspk::solid, 1.0, e.ival[2]);
  if (m == 0) return Nasgot::handled;
  if (e.is(4, naskind::integer) && e.ival[3] > 0) {
    mput(m, 125, static_cast<double>(e.ival[3]));
    mput(m, 126, nastcordmpending);
  }
  struct Word {
    int field;
    hxint word;
    const char* names[3];
    double values[3];
  };
  static constexpr Word words[] = {{5, 101, {"BUBBLE", "TWO", "THREE"}, {0, 2, 3}},
                                   {6, 102, {"GAUSS", "GRID", nullptr}, {1, 0, 0}},
                                   {7, 103, {"FULL", "REDUCED", nullptr}, {1, 0, 0}},
                                   {8, 104, {"PFLUID", "SMECH", nullptr}, {1, 0, 0}}};
  for (const Word& w : words) {
    if (e.is(w.field, naskind::integer) && w.field != 8) mput(m, w.word, static_cast<double>(e.ival[w.field - 1]));
    for (int k = 0; k < 3; ++k)
      if (w.names[k] != nullptr && text(e, w.field, w.names[k])) mput(m, w.word, w.values[k]);
  }
  return Nasgot::handled;
}

// A PELAS spring material: its record of array 58 and its id kept.
void springmat(hxint pid, double k, double ge, double s) {
  const hxint n = featcounts.spd + 1;
  const hxint at = 29 * (n - 1);
  waensure(wa::springs58, 29 * n);
  for (hxint w = 1; w <= 29; ++w) wasetint(wa::springs58, at + w, 0);
  wasetint(wa::springs58, at + 1, 10);
  wasetreal(wa::springs58, at + 2, k);
  wasetreal(wa::springs58, at + 3, ge);
  wasetreal(wa::springs58, at + 4, s);
  setfeatcount(&Featcounts::spd, n);
  st().pelas.push_back(pid);
}

}  // namespace

Nasgot nasproperty(Nassweep& s) {
  const Nasentry& e = s.e;
  if (s.is(nasw("PBEAM"))) return pbeam(s);
  if (s.is(nasw("PBCOMP"))) return pbcomp(s);
  if (s.is(nasw("PTUBE"))) return ptube(e, true);
  if (s.is(nasw("PBAR"))) return pbar(s, false);
  if (s.is(nasw("PBEND"))) return pbar(s, true);
  if (s.is(nasw("PROD"))) return ptube(e, false);
  if (s.is(nasw("PCOMP"))) return pcomp(s);
  if (s.is(nasw("PSHEAR"))) {
    if (!e.is(2, naskind::integer) || !e.is(3, naskind::integer) || !nasrule(e, 4, 5, "R-")) return Nasgot::handled;
    const hxint m = propmat(e.ival[1], e.ival[2], naspk::shear, 3.0, e.ival[2]);
    if (m == 0) return Nasgot::handled;
    mword(m, 105, e, 4);
    if (real(e, 4)) st().shellthick[m] = e.rval[3];
    mword(m, 110, e, 5);
    mword(m, 114, e, 6);
    mword(m, 115, e, 7);
    return Nasgot::handled;
  }
  if (s.is(nasw("PSHELL"))) return pshell(s);
  if (s.is(nasw("PSOLID"))) return psolid(e);
  if (s.is(nasw("PELAS"))) {
    // K is given; a blank GE or S is kept as not given (the unset real),
    // which the deck's PELAS writes blank again.
    auto real = [&](int k) { return e.is(k, naskind::real) ? e.rval[k - 1] : unsetreal; };
    if (!e.is(2, naskind::integer) || !nasrule(e, 3, 3, "R") || !nasrule(e, 4, 5, "R-")) return Nasgot::handled;
    springmat(e.ival[1], real(3), real(4), real(5));
    if (e.is(6, naskind::integer) && nasrule(e, 7, 7, "R") && nasrule(e, 8, 9, "R-"))
      springmat(e.ival[5], real(7), real(8), real(9));
    return Nasgot::handled;
  }
  return Nasgot::notmine;
}

void nasorient() {
  Nasstate& n = st();
  hxint curvilinear = 0, undefined = 0;
  for (hxint m = n.matbase + 1; m <= n.lastmat; ++m) {
    if (matreal(m, static_cast<Matreal>(100)) != 1.0 || !(matreal(m, static_cast<Matreal>(125)) > 0.0) ||
        matreal(m, static_cast<Matreal>(126)) != nastcordmpending)
      continue;
    const double c = matreal(m, static_cast<Matreal>(125));
    const auto cid = static_cast<hxint>(std::floor(c + 0.5));
    const Nassys* at = n.systems.at(cid);
    if (at == nullptr) continue;
    const Nassys& sys = *at;
    // A system the deck does not define, or one whose axes turn from place
    // to place, gives the material no axes: named.
    if (sys.kind == 0) {
      mput(m, 125, unsetreal);
      mput(m, 126, unsetreal);
      ++undefined;
      continue;
    }
    if (!sys.resolved()) continue;
    // The material's axes are the system's own, in the basic system: its z
    // axis in words 125-127, its x axis in 128-130 (a curvilinear system's
    // axes turn with the place, which one material's axes cannot follow).
    if (sys.curvilinear()) {
      mput(m, 125, unsetreal);
      mput(m, 126, unsetreal);
      ++curvilinear;
      continue;
    }
    double z[3] = {0, 0, 1}, x[3] = {1, 0, 0};
    nascordxf(z[0], z[1], z[2], sys, true);
    nascordxf(x[0], x[1], x[2], sys, true);
    for (int k = 0; k < 3; ++k) {
      mput(m, 125 + k, z[k]);
      mput(m, 128 + k, x[k]);
    }
  }
  n.left.cordmcurved = curvilinear;
  n.left.cordmnone = undefined;
}

}  // namespace hx
