// The material cards of the NASTRAN deck: see nasmats.h.
#include "output/nastran/nasmats.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/nastran/nastmats.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/realint.h"
#include "output/writers.h"

namespace hx {

namespace {

// The last parameter word of each MAT kind (0: no MAT card).
hxint lastword(hxint kind) {
  switch (kind) {
    case 1: return 30;
    case 2: return 35;
    case 3: return 35;
    case 4: return 30;
    case 5: return 29;
    case 8: return 38;
    case 9: return 50;
    case 10: return 25;
    default: return 0;
  }
}

bool isset(double v) { return v != unsetreal; }

// The CORD2R card of system cid through the points a, b and c.
void cord2r(hxint cid, const double a[3], const double b[3], const double c[3]) {
  std::vector<Nasfield16> f = {nasint16(cid), nasint16(0)};
  for (int k = 0; k < 3; ++k) f.push_back(nasreal16(a[k], "CORD2R"));
  for (int k = 0; k < 3; ++k) f.push_back(nasreal16(b[k], "CORD2R"));
  for (int k = 0; k < 3; ++k) f.push_back(nasreal16(c[k], "CORD2R"));
  naslargecard("CORD2R* ", f, 4, 11);
}

// An integer field of a real word: blank when unset (or, with zeroblank, 0),
// a bad value counted and blank.
Nasfield16 intword(double v, Badvalues& bad, bool zeroblank = false) {
  if (!isset(v) || (zeroblank && v == 0.0)) return nasblank16();
  const std::optional<hxint> k = bad.take(v);
  return k ? nasint16(*k) : nasblank16();
}

Nasfield16 text16(std::string_view t) {
  Nasfield16 f;
  f.fill(' ');
  std::memcpy(f.data() + 16 - t.size(), t.data(), t.size());
  return f;
}

// The temperature-table card of a material: its properties' table numbers
// (words 61 on) in the layout of its kind, each table checked to be a
// defined material table; nothing when no property has a table.
void mattcard(hxint m, hxint kind, hxint mid, Warnlimit& warnings) {
  struct Layout {
    hxint kind;
    const char* name;
    std::vector<hxint> words;  // 0: a field always blank
    bool closed;               // a line holding only "*" follows
  };
  static const Layout layouts[] = {
      {1, "MATT1*  ", {61, 62, 63, 64, 65, 0, 67, 68, 69, 70}, false},
      {2, "MATT2*  ", {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 0, 72, 73, 74, 75}, false},
      {3, "MATT3*  ", {81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95}, false},
      {4, "MATT4*  ", {61, 62, 63, 64, 65, 66}, false},
      {5, "MATT5*  ", {61, 62, 63, 64, 65, 66, 67, 68, 69}, true},
      {8, "MATT8*  ", {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77}, true},
      {9, "MATT9*  ", {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
                       85, 86, 87, 88, 0, 90},
       false}};
  const Layout* l = nullptr;
  for (const Layout& x : layouts)
    if (x.kind == kind) l = &x;
  if (l == nullptr) return;
  const Mergedmesh& mesh = deckmesh();
  std::vector<Nasfield16> f = {nasint16(mid)};
  bool any = false;
  for (std::size_t k = 0; k < l->words.size(); ++k) {
    const double v = l->words[k] != 0 ? mesh.mats.paramword(m, l->words[k]) : unsetreal;
    if (!isset(v)) {
      f.push_back(nasblank16());
      continue;
    }
    any = true;
    const hxint t = static_cast<hxint>(std::trunc(v + 0.5));
    f.push_back(nasint16(t));
    const char* fault = nullptr;
    if (!mesh.curves.defined(t)) fault = ") not defined";
    else if (const std::int64_t dk = mesh.curves.word(t, Lcw::dattyp); dk < 7 || dk > 10) fault = ") wrong type";
    if (fault != nullptr && warnings.take(t, "tables"))
      warnings.say(" warning - table " + msgi(t, 6) + " for parameter " + msgi(static_cast<hxint>(k) + 1, 2) +
                 " material " + msgi(mid, 6) + " (type " + msgi(kind, 2) + fault);
  }
  if (!any) return;
  naslargecard(l->name, f, 4, f.size());
  if (l->closed) deckput("*");
}

// A text in a 16-column field as the PCOMP codes stand.
Nasfield16 code16(const char* t) {
  Nasfield16 f;
  f.fill(' ');
  std::memcpy(f.data(), t, std::min<std::size_t>(std::strlen(t), 16));
  return f;
}

// A material id of PSHELL pid (word k of slot m, the field's name): one
// that names the MAT card of a material of the deck, else blank and
// warned of.
Nasfield16 pshellmid(hxint m, hxint k, hxint pid, std::string_view field, Badvalues& bad, Warnlimit& warnings) {
  const double v = deckmesh().mats.paramword(m, k);
  const std::optional<hxint> id = isset(v) ? bad.take(v) : std::nullopt;
  if (!id) return nasblank16();
  if (*id > 0 && nasslot(deckmesh(), *id, false) == 0) {
    warnings.warn(nasmidundefined("PSHELL", pid, field, *id));
    return nasblank16();
  }
  return nasint16(*id);
}

// The eleven fields of a PSHELL card of PID pid from the words of slot m:
// the material ids (pshellmid) and the reals where set.
std::vector<Nasfield16> pshellfields(hxint m, hxint pid, Badvalues& bad, Warnlimit& warnings) {
  const Mergedmats& mats = deckmesh().mats;
  auto w = [&](hxint k) { return nasreal16(mats.paramword(m, k), "PSHELL"); };
  auto mid = [&](hxint k, std::string_view field) { return pshellmid(m, k, pid, field, bad, warnings); };
  return {nasint16(pid), mid(116, "MID1"), w(105), mid(106, "MID2"), w(107), mid(108, "MID3"),
          w(109),        w(110),           w(111), w(112),           mid(113, "MID4")};
}

// A property slot's PSHELL card: PID the slot's number, its second line
// where a fibre distance or MID4 is set.
void pshellcard(hxint m, Badvalues& bad, Warnlimit& warnings) {
  const Mergedmats& mats = deckmesh().mats;
  std::vector<Nasfield16> f = pshellfields(m, mats.header(m, Matint::nastid), bad, warnings);
  if (!isset(mats.paramword(m, 111)) && !isset(mats.paramword(m, 112)) && !isset(mats.paramword(m, 113))) f.resize(8);
  naslargecard("PSHELL* ", f, 4, f.size());
}

// A property slot's PCOMP card: the header, then the plies two to a line
// pair (the record's own ply first when it names a material, then those of
// its ply list).
void pcompcard(hxint m, Badvalues& bad) {
  const Mergedmesh& mesh = deckmesh();
  const Mergedmats& mats = mesh.mats;
  auto w = [&](hxint k) { return mats.paramword(m, k); };
  static const char* const ft[4] = {"      HILL      ", "      HOFF      ", "      TSAI      ", "      STRN      "};
  static const char* const lam[6] = {"", "      SYM       ", "      MEM       ", "     BEND       ", "     SMEAR      ",
                                     "    SMCORE      "};
  Nasfield16 ftf = nasblank16(), lamf = nasblank16();
  for (int k = 0; k < 4; ++k)
    if (isset(w(120)) && w(120) == k) ftf = code16(ft[k]);
  for (int k = 1; k <= 5; ++k)
    if (w(123) == k) lamf = code16(lam[k]);
  naslargecard("PCOMP*  ", {nasint16(mats.header(m, Matint::nastid)), nasreal16(w(118), "PCOMP"), nasreal16(w(110), "PCOMP"),
                            nasreal16(w(119), "PCOMP"), ftf, nasreal16(w(121), "PCOMP"), nasreal16(w(122), "PCOMP"), lamf},
               4, 8);
  struct Ply {
    double mid, t, theta, sout;
  };
  std::vector<Ply> plies;
  if (w(116) > 0) plies.push_back({w(116), w(105), w(124), w(131)});
  // A layup of one ply has no ply list (its link word -1 where a deck's was read).
  if (isset(w(nastw::plypos)) && w(nastw::plypos) > 0.0) {
    const hxint o = static_cast<hxint>(w(nastw::plypos));
    const hxint v = static_cast<hxint>(mesh.matlist(o + 1));
    for (hxint k = 0; k + 4 <= v; k += 4)
      plies.push_back({mesh.matlist(o + 2 + k), mesh.matlist(o + 3 + k), mesh.matlist(o + 4 + k), mesh.matlist(o + 5 + k)});
  }
  for (std::size_t k = 0; k < plies.size(); k += 2) {
    std::vector<Nasfield16> f;
    for (std::size_t q = k; q < std::min(plies.size(), k + 2); ++q) {
      const Ply& p = plies[q];
      f.push_back(isset(p.mid) ? intword(p.mid, bad) : nasblank16());
      f.push_back(nasreal16(p.t, "PCOMP"));
      f.push_back(nasreal16(p.theta, "PCOMP"));
      f.push_back(code16(p.sout == 1.0 ? "      YES       " : "       NO       "));
    }
    // A line pair of its own: the header's lines are whole.
    std::string line = "*       ";
    for (std::size_t q = 0; q < f.size(); ++q) {
      if (q == 4) {
        deckput(line);
        line = "*       ";
      }
      line.append(f[q].data(), 16);
    }
    deckput(line);
    if (f.size() == 4) deckput("*");
  }
}

}  // namespace

bool nassolidoption(hxint k, hxint v) { return v == 0 || (k == 101 ? v == 2 || v == 3 : v == 1); }

std::string nasmidundefined(std::string_view card, hxint pid, std::string_view field, hxint mid) {
  return " warning - " + std::string(card) + " " + std::to_string(pid) + ": its " + std::string(field) + " names material " +
         std::to_string(mid) + ", which the deck does not define: left blank";
}

Nasfield16 nasreal16(double v, std::string_view card) {
  Nasfield16 f;
  if (!isset(v)) f.fill(' ');
  else nasreal(f.data(), 16, v, card);
  return f;
}

Nasfield16 nasint16(hxint v) {
  Nasfield16 f;
  f.fill(' ');
  const std::string t = std::to_string(v);
  const std::size_t n = std::min<std::size_t>(t.size(), 16);
  std::memcpy(f.data() + 16 - n, t.data(), n);
  return f;
}

Nasfield16 nasblank16() {
  Nasfield16 f;
  f.fill(' ');
  return f;
}

void naslargecard(const char* name, const std::vector<Nasfield16>& fields, std::size_t first, std::size_t capacity) {
  std::string line(name, 8);
  std::size_t onthisline = 0, room = first;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (onthisline == room) {
      deckput(line);
      line = "*       ";
      onthisline = 0;
      room = 4;
    }
    line.append(fields[k].data(), 16);
    ++onthisline;
  }
  deckput(line);
  // The format's line end after a full last line is still written when the
  // format goes on.
  if (onthisline == room && fields.size() < capacity) deckput("*");
}

void nastmatcards(Nasdeck& d) {
  const Mergedmats& mats = deckmesh().mats;
  d.psolid.clear();
  d.pshell.clear();
  Badvalues bad;
  Warnlimit matwarnings;
  for (hxint m = 1; m <= mats.count && deckstate.failed == 0; ++m) {
    if (mats.owner(m) != Outcode::nastran) {
      // A slot of another command's layout would be read with the wrong
      // word map; a slot that no command defined has nothing to write. A
      // slot of NE/NASTRAN's command, placed by a search as this deck's
      // are, is no material number of its own (the deck sees it emptied):
      // the elements that name a material this deck has no card of are
      // counted apart.
      if (mats.owner(m) != Outcode::none) continue;
      bool defined = false;
      for (hxint k = 1; k <= matparamwords && !defined; ++k) defined = isset(mats.paramword(m, k)) && mats.paramword(m, k) != 0.0;
      // Its number is this deck's when a "nastmats" slot of its own holds it.
      if (defined && nasslot(deckmesh(), m, false) == 0 && nasslot(deckmesh(), m, true) == 0)
        putmsgtext(" warning - material " + std::to_string(m) + " was not defined for this deck");
      continue;
    }
    const hxint kind = mats.header(m, Matint::model);
    const hxint mid = mats.header(m, Matint::nastid);
    auto w = [&](hxint k) { return mats.paramword(m, k); };
    if (kind == nastpshellcode) {
      pshellcard(m, bad, matwarnings);
      continue;
    }
    if (kind == nastpcompcode) {
      pcompcard(m, bad);
      continue;
    }
    const hxint last = lastword(kind);
    if (last == 0) continue;
    // 1: the material's own coordinate system.
    Nasfield16 mcsid = nasblank16();
    if (kind == 1 || kind == 2) {
      if (isset(w(nastw::mcsid))) {
        const double a[3] = {w(1), w(2), w(3)}, b[3] = {w(4), w(5), w(6)}, c[3] = {w(7), w(8), w(9)};
        cord2r(++d.systems, a, b, c);
        mcsid = nasint16(d.systems);
      } else if (w(2) == 0.0) {
        mcsid = nasint16(0);
      }
    }
    // 2-3: the MAT card, its fields up to the last one set.
    std::vector<Nasfield16> f = {nasint16(mid)};
    std::size_t n = 0;
    const std::string card = "MAT" + std::to_string(kind);
    for (hxint j = nastw::params; j <= last; ++j) {
      f.push_back(nasreal16(w(j), card));
      if (isset(w(j))) n = static_cast<std::size_t>(j - nastw::params + 1);
    }
    if ((kind == 1 || kind == 2) && mcsid != nasblank16()) {
      n = static_cast<std::size_t>(last - nastw::params + 2);
      f.resize(n);
      f.push_back(mcsid);
      n = f.size() - 1;
    }
    f.resize(n + 1);
    const std::size_t capacity = n <= 7 ? 7 : n <= 15 ? 15 : n <= 23 ? 23 : 31;
    const std::string name = "MAT" + std::to_string(kind) + (kind == 10 ? "*  " : "*   ");
    naslargecard(name.c_str(), f, 4, capacity + 1);
    mattcard(m, kind, mid, matwarnings);
    // 4: the element property.
    const double prop = w(nastw::propkind);
    if (prop == nastprop::solid) {
      Nasfield16 cordm = nasblank16();
      if (isset(w(nastw::cordmz))) {
        const double a[3] = {0.0, 0.0, 0.0};
        const double b[3] = {w(125), w(126), w(127)}, c[3] = {w(128), w(129), w(130)};
        cord2r(++d.systems, a, b, c);
        cordm = nasint16(d.systems);
      }
      const double fctn = w(104);
      // An option outside those the card takes is a bad value, written as
      // the unset field.
      const auto option = [&](hxint k, bool zeroblank = false) {
        const double v = w(k);
        const Nasfield16 f = intword(v, bad, zeroblank);
        const std::optional<hxint> o = isset(v) ? realtoint(v) : std::nullopt;
        if (!o || (zeroblank && v == 0.0) || nassolidoption(k, *o)) return f;
        ++bad.count;
        return nasblank16();
      };
      const std::vector<Nasfield16> p = {nasint16(mid),
                                         nasint16(mid),
                                         cordm,
                                         option(101, true),
                                         option(102),
                                         option(103),
                                         text16(fctn == 1.0 ? "PFLUID" : fctn == 2.0 ? "FFLUID" : "SMECH"),
                                         intword(w(106), bad)};
      naslargecard("PSOLID* ", p, 4, 8);
      d.psolid.push_back(mid);
    } else if (prop == nastprop::composite && nasslot(deckmesh(), mid, true) == 0) {
      // A layup read from a deck: its PCOMP, its plies naming the materials
      // by their numbers.
      pcompcard(m, bad);
      d.pshell.push_back(mid);
    } else if (prop == nastprop::shell && nasslot(deckmesh(), mid, true) == 0) {
      // A material of shells that no shell property slot of its number
      // stands beside (one read from a deck's PSHELL keeps its words, its
      // material ids the numbers of the materials they name): its own
      // PSHELL, each material id one the deck defines.
      std::vector<Nasfield16> p = pshellfields(m, mid, bad, matwarnings);
      // No line of blank fields after the last one given.
      std::size_t n = 3;
      for (std::size_t k = 3; k < p.size(); ++k)
        if (p[k] != nasblank16()) n = k + 1;
      p.resize(n);
      naslargecard("PSHELL* ", p, 4, p.size());
      d.pshell.push_back(mid);
    } else if (prop == nastprop::shear) {
      const std::vector<Nasfield16> p = {nasint16(mid), nasint16(mid), nasreal16(w(105), "PSHEAR"), nasreal16(w(110), "PSHEAR"),
                                         nasreal16(w(114), "PSHEAR"), nasreal16(w(115), "PSHEAR")};
      naslargecard("PSHEAR* ", p, 4, 6);
      d.pshell.push_back(mid);
    }
    // 5: the stress-dependent card.
    if (kind == 1 && isset(w(51))) {
      const std::vector<Nasfield16> p = {nasint16(mid),          intword(w(52), bad),
                                         text16(w(51) == 1.0 ? "NLELAST" : "PLASTIC"),
                                         nasreal16(w(53), "MATS1"),       intword(w(54), bad),
                                         intword(w(55), bad),    nasreal16(w(56), "MATS1"),
                                         nasreal16(w(57), "MATS1")};
      naslargecard("MATS1*  ", p, 4, 8);
    } else if (kind == 3 || kind == 8) {
      const hxint top = kind == 3 ? 63 : 59;
      std::vector<Nasfield16> p = {nasint16(mid)};
      bool any = false;
      for (hxint j = 51; j <= top; ++j) {
        p.push_back(nasreal16(w(j), kind == 3 ? "MATS3" : "MATS8"));
        any |= isset(w(j));
      }
      if (any) naslargecard(kind == 3 ? "MATS3*  " : "MATS8*  ", p, 4, p.size());
    }
  }
  std::sort(d.psolid.begin(), d.psolid.end());
  bad.report("NASTRAN material cards");
  matwarnings.close(" warning - there were " + msgi(matwarnings.count(), 6) + " warnings when writing material models ");
}

}  // namespace hx
