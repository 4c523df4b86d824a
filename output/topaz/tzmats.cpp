// The material cards, the function curves and the emissivity table of the
// TOPAZ-family decks: see tzsections.h.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "analysis/topaz/topazmats.h"
#include "core/textfmt.h"
#include "input/comments.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"
#include "output/numbergaps.h"
#include "output/lsdyna/loadcards.h"
#include "output/nike/nkcards.h"
#include "output/topaz/tzsections.h"

namespace hx {

namespace {

// Lines of eight E10.3 values under 1P (a list of none: no line).
void values(Cardgroup& g, const std::vector<double>& v) {
  if (v.empty()) return;
  std::vector<Fmtval> items(v.begin(), v.end());
  nkadd(g, "(1p,8e10.3)", items);
}
std::vector<double> words(const Mergedmats& mats, hxint m, hxint from, hxint n) {
  std::vector<double> v;
  for (hxint k = 0; k < n; ++k) v.push_back(mats.paramword(m, from + k));
  return v;
}

constexpr const char* typenames[4] = {"material type 1 - Isoptropic", "material type 2 - Orthotropic",
                                      "material type 3 - Isoptropic Temperature Dependent",
                                      "material type 4 - Orthotropic Temperature Dependent"};

// The two lines of a material's axis option: the point (1), the two
// vectors (2), else two blank lines.
hxint axislines(Cardgroup& g, const Mergedmats& mats, hxint m) {
  const hxint aopt = nearest(mats.paramword(m, tzw::axisopt));
  if (aopt == 1 || aopt == 2) {
    values(g, words(mats, m, tzw::axisp, 3));
    if (aopt == 2) values(g, words(mats, m, tzw::axisd, 3));
    else nkline(g, "  ");
  } else {
    nkline(g, "  ");
    nkline(g, "  ");
  }
  return 2;
}

}  // namespace

Cardgroup tzmaterials(const Tzdeck& d) {
  Cardgroup g;
  g.card = "material";
  const Mergedmats& mats = d.m().mats;
  const bool older = d.kind == Tzkind::otopaz3d;
  auto blanks = [&g](hxint n) {
    for (hxint k = 0; k < n; ++k) nkline(g, "  ");
  };
  Warnlimit warned;
  const std::vector<char> used = tzmatsused(d);
  // The deck numbers its materials 1 to the largest, a number no material
  // of the deck's types holds written as a default card: those its
  // elements name are warned of, a run of them one warning (the cards of
  // the numbers no element names are inert).
  Numbergaps undefined({[](hxint n) { return " warning - material number " + msgi(n, 4) + " undefined"; },
                        [](hxint a, hxint b) {
                          return " warning - material numbers " + std::to_string(a) + " to " + std::to_string(b) +
                                 " undefined";
                        },
                        [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for materials undefined"; },
                        "materials"});
  for (hxint m = 1; m <= mats.count; ++m) {
    const hxint type = mats.header(m, Matint::model);
    if (type < 1 || type > 4) {
      nkadd(g, "(1p,2i5,3e10.3,i5,e10.3,i5)", {m, hxint{1}, 1.0, 1.0, 1.0, hxint{0}, 1.0, hxint{0}});
      nkline(g, "  ");
      if (used[static_cast<std::size_t>(m)] != 0) undefined.add(m);
      values(g, {1.0, 1.0});
      if (older) blanks(6);
      continue;
    }
    const hxint curve = mats.header(m, Matint::tzcurve);
    nkadd(g, "(1p,2i5,3e10.3,i5,e10.3,i5)",
          {m, type, mats.paramword(m, tzw::density), mats.paramword(m, tzw::latenttemp),
           mats.paramword(m, tzw::latentheat), curve, mats.paramword(m, tzw::genmult),
           nearest(mats.paramword(m, tzw::axisopt))});
    lcdcheck(" Material ", curve, warned);
    nkline(g, m <= mattitlemax ? std::string(mattitles.text[m - 1], 80) : std::string(typenames[type - 1]));
    hxint lines = 0;
    switch (type) {
      case 1:
        values(g, words(mats, m, tzw::capacity, 2));
        lines = 1;
        break;
      case 2:
        values(g, words(mats, m, tzw::capacity, 4));
        if (older) blanks(4);
        lines = 1 + (older ? 4 : 0) + axislines(g, mats, m);
        break;
      case 3:
        for (hxint k = 0; k < 3; ++k) values(g, words(mats, m, tzw::temps + 8 * k, 8));
        lines = 3;
        break;
      default:
        for (hxint k = 0; k < 5; ++k) values(g, words(mats, m, tzw::temps + 8 * k, 8));
        lines = 5 + axislines(g, mats, m);
        break;
    }
    // The older deck gives every material seven lines after its heading.
    if (older) blanks(7 - lines);
  }
  undefined.close();
  lcdclose(warned);
  return g;
}

Tzcurves tzcurves(const Tzdeck& d) {
  Tzcurves c;
  Cardgroup& g = c.cards;
  const Mergedmesh& mesh = d.m();
  const Mergedcurves& lc = mesh.curves;
  // Every number to the highest defined or named by a thermal condition, a
  // material, an enclosure face (its emissivity's) or a bulk node's
  // segment, so that each curve a card names is one of the deck.
  hxint more = 0;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const hxint type = mesh.mats.header(m, Matint::model);
    if (type >= 1 && type <= 4) more = std::max(more, mesh.mats.header(m, Matint::tzcurve));
  }
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == tzenclosure) more = std::max(more, f[Fc4w::kind]);
    if (f[Fc4w::mat] == tzbulkseg) more = std::max(more, f[6]);
  }
  const hxint upto = deckcurves(mesh, {.motions = {}, .loads = false, .thermal = true, .more = more}).upto;
  // A number past the four columns of the warning is said whole.
  curvegaps(lc, upto, {[](hxint n) {
                   return " warning - generating trivial load curve number " + msgi(n, 4);
                 },
                 [](hxint a, hxint b) {
                   return " warning - generating trivial load curves " + std::to_string(a) + " to " + std::to_string(b);
                 },
                 [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for trivial load curves"; },
                 "load curves"});
  for (hxint n = 1; n <= upto; ++n) {
    if (n == 1 && d.banners()) nkbanner(g, "*-------------------       Function Curves        --------------------*");
    ++g.cards;
    const hxint p = lc.word(n, Lcw::points);
    if (p <= 0) {
      nkline(g, "undefined " + deckfmti(n, 5, "the curve number field", "the function curve cards") + "    2");
      nkline(g, "       0.0       0.0");
      nkline(g, "       1.0       1.0");
      c.most = std::max<hxint>(c.most, 2);
      continue;
    }
    char text[10];
    hxint st = 0;
    commentget(14, n, text, 10, st);
    nkadd(g, "(a10,2i5)", {std::string_view(text, 10), n, p});
    const hxint at = lc.word(n, Lcw::start);
    for (hxint k = 0; k < p; ++k) nkadd(g, "(1p,2e10.3)", {lc.point(at + 2 * k), lc.point(at + 2 * k + 1)});
    c.most = std::max(c.most, p);
  }
  return c;
}

Cardgroup tzemissivity(const Tzdeck& d) {
  Cardgroup g;
  const Dynaopt& o = dynaopt();
  const Emisstab& e = emisstab();
  const hxint curves = std::min<hxint>(o.tznemiss, emissrows - 1);
  if (curves <= 0) {
    if (d.kind != Tzkind::otopaz3d) nkadd(g, "(1p,e10.3)", {0.0});
    return g;
  }
  const hxint bands = std::clamp<hxint>(o.tznrband, 0, emissvalues);
  for (hxint row = 0; row <= curves; ++row) {
    std::vector<double> v(e.row[row], e.row[row] + bands);
    values(g, v);
  }
  return g;
}

}  // namespace hx
