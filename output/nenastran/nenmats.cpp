// The material and property cards of the NE/NASTRAN deck: see
// nensections.h.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nasmats.h"
#include "output/nenastran/nensections.h"
#include "output/realint.h"
#include "output/deckints.h"
#include "output/nike/nkcards.h"

namespace hx {

namespace {

// Words of an NE/NASTRAN material's record that the cards read.
namespace nenw {
inline constexpr hxint params = 21, nonlin = 51, table = 52, slope = 53, yield = 54, hardening = 55, inyield = 56,
                       friction = 57, curves = 60, propkind = 100;
}  // namespace nenw

// The last value word of each model's material card (0: no card).
hxint lastword(hxint model) {
  switch (model) {
    case 1: return 30;
    case 2: return 35;
    case 3: return 33;
    case 4: return 26;
    case 5: return 29;
    case 8: return 38;
    case 9: return 50;
    case 10: return 23;
    default: return 0;
  }
}

bool given(double v) { return v != unsetreal; }

// An integer field of a record real, field (its name) of card; one too
// wide for its 8 columns, or past the integers, refuses the deck (named by
// the real's digits), as a card's own numbers do (Nenline::i).
std::string int8u(double v, const char* field, const char* card) {
  if (!given(v)) return std::string(8, ' ');
  const hxint k = plushalf(v);
  if (!(std::fabs(v) < 1e15) || !intfits(k, 8)) {
    deckintrefuse(v, 8, field, card);
    return std::string(8, '*');
  }
  return fmti(k, 8);
}
// A word right-justified in 8 columns.
std::string word8(std::string_view word) {
  std::string f(8, ' ');
  const std::size_t n = std::min<std::size_t>(word.size(), 8);
  f.replace(8 - n, n, word.substr(0, n));
  return f;
}

// The fields of a card written seven on its first line (after the name
// and the identifier) and eight on each further line (after 8 blanks).
void cardfields(std::string_view name, hxint id, const std::vector<std::string>& fields) {
  Nenline l(name);
  l.i(id);
  std::size_t k = 0;
  for (; k < fields.size() && k < 7; ++k) l.raw(fields[k]);
  l.put();
  while (k < fields.size()) {
    Nenline c("");
    for (int n = 0; n < 8 && k < fields.size(); ++n, ++k) c.raw(fields[k]);
    c.put();
  }
}

// The temperature tables of a material (its MATT card): the positions of
// each model, those always blank, and the kinds a position takes.
struct Mattform {
  hxint model, positions, blankpos;
};
constexpr Mattform mattforms[] = {{1, 10, 6}, {2, 15, 11}, {4, 6, 3}, {5, 9, 8}, {8, 17, 10}, {9, 30, 29}};

void mattcard(const Mergedmesh& mesh, hxint slot, hxint id, hxint model, Warnlimit& warnings) {
  const Mattform* f = nullptr;
  for (const Mattform& m : mattforms)
    if (m.model == model) f = &m;
  if (f == nullptr) return;
  const Mergedmats& mats = mesh.mats;
  std::vector<std::string> fields;
  hxint entries = 0;
  for (hxint p = 1; p <= f->positions; ++p) {
    const double v = mats.paramword(slot, nenw::curves + p);
    if (p == f->blankpos || !given(v)) {
      fields.emplace_back(8, ' ');
      continue;
    }
    const hxint t = plushalf(v);
    fields.push_back(intfits(t, 8) ? fmti(t, 8) : deckfmti(t, 8, "a table field", "the MATT" + std::to_string(model) + " cards"));
    ++entries;
    const hxint kind = mesh.curves.word(t, Lcw::dattyp);
    // The heat generation of model 5 takes no TABLEM1.
    const hxint lowest = model == 5 && p == 9 ? 8 : 7;
    const char* fault = !mesh.curves.defined(t) ? ") not defined" : kind < lowest || kind > 10 ? ") wrong type" : nullptr;
    if (fault == nullptr) continue;
    if (warnings.take(t, "tables"))
      warnings.say(" warning - table " + msgi(t, 6) + " for parameter " + msgi(p, 2) + " material " + msgi(id, 6) +
                 " (type " + msgi(model, 2) + fault);
  }
  if (entries > 0) cardfields("MATT" + std::to_string(model), id, fields);
}

void mats1card(const Mergedmats& mats, hxint slot, hxint id, hxint model) {
  auto w = [&](hxint k) { return mats.paramword(slot, k); };
  const double kind = w(nenw::nonlin);
  if (kind == 1.0) {
    if (model != 1 || !given(w(nenw::table))) return;
    Nenline("MATS1   ").i(id).i(plushalf(w(nenw::table))).raw(" NLELAST").put();
  } else if (kind == 2.0) {
    if (model != 1 && model != 2 && model != 8 && model != 9) return;
    const bool table = given(w(nenw::table));
    const bool friction = given(w(nenw::yield)) && plushalf(w(nenw::yield)) >= 3;
    Nenline("MATS1   ")
        .i(id)
        .raw(int8u(w(nenw::table), "the TID field", "the MATS1 cards"))
        .raw(" PLASTIC")
        .raw(table ? std::string(8, ' ') : nenrealu(w(nenw::slope), "MATS1"))
        .raw(int8u(w(nenw::yield), "the YF field", "the MATS1 cards"))
        .raw(int8u(w(nenw::hardening), "the HR field", "the MATS1 cards"))
        .raw(nenrealu(w(nenw::inyield), "MATS1"))
        .raw(friction ? nenrealu(w(nenw::friction), "MATS1") : std::string(8, ' '))
        .put();
  }
}

// The property cards of a material (41.213): the solid's (with the CORD2R
// of its material axes), the shell's, the shear panel's, the composite's.
void propcards(Nendeck& d, hxint slot, hxint id, Warnlimit& warnings) {
  const Mergedmesh& mesh = d.m();
  auto w = [&](hxint k) { return mesh.mats.paramword(slot, k); };
  const double kind = w(nenw::propkind);
  if (kind == 1.0) {
    std::string cordm(16, ' ');
    if (given(w(125))) {
      ++d.systems;
      Nenline("CORD2R  ").i(d.systems).i(0).raw(nenreal(0.0, "CORD2R") + nenreal(0.0, "CORD2R") + nenreal(0.0, "CORD2R"))
          .raw(nenrealu(w(125), "CORD2R") + nenrealu(w(126), "CORD2R") + nenrealu(w(127), "CORD2R")).put();
      Nenline("").raw(nenrealu(w(128), "CORD2R") + nenrealu(w(129), "CORD2R") + nenrealu(w(130), "CORD2R")).put();
      cordm = std::string(8, ' ') + deckfmti(d.systems, 8, "the CORDM field", "the PSOLID cards");
    }
    // An option outside those the card takes is written as the unset field,
    // and said.
    auto i16 = [&](hxint k, const char* field) {
      const std::optional<hxint> v = given(w(k)) ? realtoint(w(k)) : std::nullopt;
      if (v && !nassolidoption(k, *v)) {
        warnings.warn(" warning - PSOLID " + std::to_string(id) + ": " + std::to_string(*v) + " is no value of " + field +
                      ": written blank");
        return std::string(16, ' ');
      }
      return std::string(8, ' ') + int8u(w(k), field, "the PSOLID cards");
    };
    const std::string fctn = w(104) == 1.0 ? "          PFLUID" : "           SMECH";
    deckput("PSOLID* " + deckfmti(id, 16, "the PID field", "the PSOLID cards") +
            deckfmti(id, 16, "the MID field", "the PSOLID cards") + cordm + i16(101, "the IN field"));
    deckput("*       " + i16(102, "the STRESS field") + i16(103, "the ISOP field") + fctn);
    d.psolid.push_back(id);
  } else if (kind == 2.0) {
    // Each material id one the deck defines.
    auto material = [&](hxint k, const char* field) {
      const std::string f = int8u(w(k), ("the " + std::string(field) + " field").c_str(), "the PSHELL cards");
      const hxint mid = given(w(k)) ? plushalf(w(k)) : 0;
      if (mid <= 0 || std::binary_search(d.mids.begin(), d.mids.end(), mid)) return f;
      warnings.warn(nasmidundefined("PSHELL", id, field, mid));
      return std::string(8, ' ');
    };
    const std::string mid1 = material(116, "MID1"), mid2 = material(106, "MID2"), mid3 = material(108, "MID3"),
                      mid4 = material(113, "MID4");
    Nenline("PSHELL  ").i(id).raw(mid1 + nenrealu(w(105), "PSHELL") + mid2 + nenrealu(w(107), "PSHELL") + mid3 +
                                   nenrealu(w(109), "PSHELL") + nenrealu(w(110), "PSHELL")).put();
    if (given(w(111)) || given(w(112)) || mid4 != std::string(8, ' '))
      Nenline("").raw(nenrealu(w(111), "PSHELL") + nenrealu(w(112), "PSHELL") + mid4).put();
    d.pshell.push_back(id);
  } else if (kind == 3.0) {
    Nenline("PSHEAR  ").i(id).i(id).raw(nenrealu(w(105), "PSHEAR") + nenrealu(w(110), "PSHEAR") + nenrealu(w(114), "PSHEAR") + nenrealu(w(115), "PSHEAR")).put();
    d.pshell.push_back(id);
  } else if (kind == 5.0) {
    static constexpr const char* theories[4] = {"HILL", "HOFF", "TSAI", "STRN"};
    const double ft = w(120);
    const hxint t = given(ft) ? plushalf(ft) : -1;
    const std::string theory = t >= 0 && t <= 3 ? word8(theories[t]) : std::string(8, ' ');
    Nenline("PCOMP   ").i(id).raw(nenrealu(w(118), "PCOMP") + nenrealu(w(110), "PCOMP") + nenrealu(w(119), "PCOMP") + theory + nenrealu(w(121), "PCOMP") +
                                   nenrealu(w(122), "PCOMP") + (w(123) == 1.0 ? std::string("     SYM") : std::string(8, ' '))).put();
    // The plies: the material's own, then those of its list, two to a line.
    std::vector<std::string> plies;
    auto ply = [&](double mid, double thick, double angle, double out) {
      plies.push_back(int8u(mid, "a MID field", "the PCOMP cards") + nenrealu(thick, "PCOMP") + nenrealu(angle, "PCOMP") + (out == 1.0 ? "     YES" : "      NO"));
    };
    if (w(116) > 0.0 && given(w(116))) ply(w(116), w(105), w(124), w(131));
    if (given(w(117))) {
      const hxint q = plushalf(w(117));
      const hxint n = plushalf(mesh.matlist(q + 1)) / 4;
      for (hxint k = 0; k < n; ++k) {
        const hxint at = q + 2 + 4 * k;
        // A ply of the list as the material command keeps it: its
        // material, thickness, angle and output flag.
        ply(mesh.matlist(at), mesh.matlist(at + 1), mesh.matlist(at + 2), mesh.matlist(at + 3));
      }
    }
    for (std::size_t k = 0; k < plies.size(); k += 2)
      Nenline("").raw(plies[k] + (k + 1 < plies.size() ? plies[k + 1] : std::string())).put();
    d.pshell.push_back(id);
  }
}

}  // namespace

bool nenslotown(const Mergedmats& mats, hxint s) { return mats.owner(s) == Outcode::nenastran || mats.nastranread(s); }

void nenmats(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  const Mergedmats& mats = mesh.mats;
  bool banner = false;
  Warnlimit warnings;
  // The materials that get a MAT card, which the property cards' material
  // ids must name.
  for (hxint s = 1; s <= mats.count; ++s)
    if (nenslotown(mats, s) && lastword(mats.header(s, Matint::model)) != 0) d.mids.push_back(mats.header(s, Matint::nastid));
  std::sort(d.mids.begin(), d.mids.end());
  for (hxint s = 1; s <= mats.count; ++s) {
    if (!nenslotown(mats, s)) continue;
    const hxint model = mats.header(s, Matint::model), last = lastword(model);
    if (last == 0) continue;
    const hxint id = mats.header(s, Matint::nastid);
    std::vector<std::string> fields;
    std::size_t upto = 0;
    const std::string card = "MAT" + std::to_string(model);
    for (hxint k = nenw::params; k <= last; ++k) {
      const double v = mats.paramword(s, k);
      // Model 3 has no values at words 28 and 29.
      const bool none = model == 3 && (k == 28 || k == 29);
      fields.push_back(none ? std::string(8, ' ') : nenrealu(v, card));
      if (!none && given(v)) upto = fields.size();
    }
    fields.resize(upto);
    if (!banner) nenbanner("MATERIAL MODELS");
    banner = true;
    cardfields(card, id, fields);
    propcards(d, s, id, warnings);
    mats1card(mats, s, id, model);
    mattcard(mesh, s, id, model, warnings);
  }
  warnings.close(" warning - there were " + msgi(warnings.count(), 6) + " warnings when writing material models ");
  std::sort(d.psolid.begin(), d.psolid.end());
  std::sort(d.pshell.begin(), d.pshell.end());
}

}  // namespace hx
