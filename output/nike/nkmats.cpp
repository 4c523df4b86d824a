// The material cards of the NIKE-family decks: see nksections.h.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/nike/nikemat.h"
#include "core/numfield.h"
#include "output/lsdyna/loadcards.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The words of a NIKE-family material's record that the cards read.
namespace nkw {
inline constexpr hxint dampa = 2, dampb = 3, density = 4, reftemp = 8, sect = 10, quad = 16, shear = 17,
                       shellpoints = 18, print = 19, gsf = 20, params = 21, lastparam = 68, axis = 45,
                       laminate = 100, formulation = 120, angles = 179;
}  // namespace nkw
// The lamination block of a laminate: 13 groups of 48 values.
inline constexpr hxint laminagroups = 13, laminagroup = 48;

// The element class as the cards give it: 1 beams, 2 shells, 0 others.
hxint cardclass(const Mergedmats& mats, hxint m) {
  const hxint c = mats.elclass(m);
  return c == matclass::beam ? 1 : c == matclass::shell ? 2 : 0;
}

// The cards of a material's values in the deck's form: realfmt10 texts
// (the NIKE3D decks) or E10.3 under 1P, eight a card; a list of none
// gives no card.
struct Valuecards {
  Cardgroup& g;
  bool texts;
  void put(const std::vector<double>& v, std::string_view lead = {}) {
    std::vector<std::string> t;
    std::vector<Fmtval> items;
    if (texts) {
      t.reserve(v.size());
      for (const double x : v) t.push_back(r10(x, "material"));
      for (const std::string& s : t) items.emplace_back(s);
    } else {
      for (const double x : v) items.emplace_back(x);
    }
    if (items.empty()) return;
    const std::string format = "(" + std::string(lead) + (texts ? "8a10)" : "1p,8e10.3)");
    nkadd(g, format, items);
  }
};

// The words from..to of material m.
std::vector<double> words(const Mergedmats& mats, hxint m, hxint from, hxint to) {
  std::vector<double> v;
  for (hxint w = from; w <= to; ++w) v.push_back(mats.paramword(m, w));
  return v;
}

// The upper triangle of the compliance matrix of model 13: its rows of 6
// to 1 terms, each row starting one field further right.
void triangle(Cardgroup& g, const Mergedmats& mats, hxint m, bool texts) {
  hxint w = nkw::params;
  for (int row = 0; row < 6; ++row) {
    const int n = 6 - row;
    std::vector<Fmtval> items;
    std::vector<std::string> t;
    for (int k = 0; k < n; ++k) t.push_back(r10(mats.paramword(m, w + k), "material"));
    for (int k = 0; k < n; ++k) {
      if (texts) items.emplace_back(t[static_cast<std::size_t>(k)]);
      else items.emplace_back(mats.paramword(m, w + k));
    }
    const std::string lead = row > 0 ? std::to_string(10 * row) + "x," : "";
    nkadd(g, "(" + std::string(texts ? "" : "1p,") + lead + std::to_string(n) + (texts ? "a10)" : "e10.3)"), items);
    w += n;
  }
}

// The laminate's groups (their count of temperatures each), and the layer
// angles of a shell material of axis option 3 with an angle list.
void laminate(Valuecards& out, const Mergedmesh& mesh, hxint m, bool groups) {
  const Mergedmats& mats = mesh.mats;
  if (groups && mats.paramword(m, nkw::params) > 0.0) {
    const hxint n = plushalf(mats.paramword(m, nkw::params)), s = plushalf(mats.paramword(m, nkw::laminate));
    for (hxint grp = 0; grp < laminagroups; ++grp) {
      std::vector<double> v;
      for (hxint k = 1; k <= std::min<hxint>(n, laminagroup); ++k) {
        const hxint at = s + laminagroup * grp + k;
        v.push_back(at >= 1 && at <= static_cast<hxint>(mesh.lamination.size())
                        ? std::bit_cast<double>(mesh.lamination[static_cast<std::size_t>(at - 1)])
                        : 0.0);
      }
      out.put(v);
    }
  }
  const double at = mats.paramword(m, nkw::angles);
  if (at < 0.0 || mats.elclass(m) != matclass::shell || nearest(mats.paramword(m, nkw::axis)) != 3) return;
  const hxint p = plushalf(at), k = nearest(mesh.matlist(p + 1));
  std::vector<double> v;
  for (hxint j = 0; j < k; ++j) v.push_back(mesh.matlist(p + 2 + j));
  out.put(v);
}

// The load curves that the models name, checked.
void curvechecks(const Mergedmats& mats, hxint m, Warnlimit& warned) {
  static constexpr hxint melt[] = {21, 22, 23, 30, 31, 32, 33, 34, 37, 38, 39, 40, 41, 45};
  std::vector<hxint> w;
  switch (mats.header(m, Matint::model)) {
    case 16: {
      w.assign(std::begin(melt), std::end(melt));
      // Words 54 and 55 only where they hold curves, never the Gurson
      // parameters that share them.
      const hxint flags = nearest(mats.paramword(m, nikemeltcurves::flags));
      if ((flags & 1) != 0) w.push_back(nikemeltcurves::first);
      if ((flags & 2) != 0) w.push_back(nikemeltcurves::second);
      w.push_back(61);
      break;
    }
    case 18: w = {38}; break;
    case 35: w = {46, 47, 48, 49, 50}; break;
    default: break;
  }
  for (const hxint k : w)
    lcdcheck(" Material ", nearest(mats.paramword(m, k)), warned);
}

}  // namespace

Cardgroup nkmats(const Nkdeck& d) {
  Cardgroup g;
  g.card = "material";
  const Mergedmesh& mesh = d.m();
  const Mergedmats& mats = mesh.mats;
  const bool texts = d.nike();
  if (d.comment) {
    nkbanner(g, "*--------------------------- MATERIAL CARDS ---------------------------*");
    nkcomment(g, 1, 0);
  }
  Valuecards out{g, texts};
  Warnlimit warned;
  Numbergaps undefined(zeromatgaps());
  for (hxint m = 1; m <= mats.count; ++m) {
    if (d.comment) nkcomment(g, 1, m);
    const hxint model = mats.header(m, Matint::model), cls = cardclass(mats, m);
    if (model < 1 && !foreignslot(mats, m, dynamatcodes)) undefined.add(m);
    auto w = [&](hxint k) { return mats.paramword(m, k); };
    if (texts)
      nkadd(g, "(2i5,a10,i5,3a10)", {m, model, r10(w(nkw::density), "material"), cls, r10(w(nkw::reftemp), "material"),
                                     r10(w(nkw::dampa), "material"), r10(w(nkw::dampb), "material")});
    else if (d.enike())
      nkadd(g, "(1p,2i5,e10.4,i5,10x,2e10.4)", {m, model, w(nkw::density), cls, w(nkw::dampa), w(nkw::dampb)});
    else
      nkadd(g, "(1p,2i5,e10.4,2i5,e10.4,2i5)", {m, model, w(nkw::density), cls, nearest(w(nkw::formulation)),
                                               w(nkw::dampa), nearest(w(nkw::dampb)), nearest(w(nkw::gsf))});
    nkline(g, m <= mattitlemax ? std::string(mattitles.text[m - 1], 80) : std::string("  "));
    if (model == 13 && !d.ls()) {
      triangle(g, mats, m, texts);
      out.put(words(mats, m, 42, 44));
      out.put(words(mats, m, nkw::axis, nkw::axis));
      const hxint axis = nearest(w(nkw::axis));
      if (axis == 1 || axis == 2) out.put(words(mats, m, 46, 48));
      if (axis == 2) out.put(words(mats, m, 49, 51));
      for (int k = axis == 2 ? 0 : axis == 1 ? 1 : 2; k > 0; --k) nkline(g, "  ");
    } else {
      for (hxint k = nkw::params; k <= nkw::lastparam; k += 8) out.put(words(mats, m, k, k + 7));
    }
    if (texts) curvechecks(mats, m, warned);
    if (cls == 1) {
      out.put({w(nkw::shear), w(nkw::quad), w(nkw::print)});
      out.put(words(mats, m, nkw::sect, nkw::sect + 5));
    } else if (cls == 2 || (d.ls() && cls == 0 && nearest(w(nkw::formulation)) == 1)) {
      out.put({w(nkw::shear), w(nkw::shellpoints), w(nkw::print), w(nkw::quad)});
      out.put(words(mats, m, nkw::sect, nkw::sect + 4));
    }
    if (model == 23 || (d.ls() && model == 33)) laminate(out, mesh, m, model == 23);
  }
  undefined.close();
  lcdclose(warned);
  return g;
}

}  // namespace hx
