// The material section of the DYNA3D deck: the control, title, property,
// equation-of-state and cross-section cards of every material number from 1
// to the material count (an undefined number from its all-zero records).
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/materials/mattable.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/numbergaps.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/loadcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The warnings of the section, each kind named by its materials or curves.
struct Matwarn {
  // Kept apart because each kind is closed with its own summary after the material loop. The curve
  // warnings come from both the property words and the equation-of-state words.
  Warnlimit hourglass, eos, curves;
};

// The parameters from word a to word b of material m as reals of a card.
std::vector<Fmtval> params(const Mergedmats& mats, hxint m, hxint a, hxint b) {
  // Both ends are included: words 10 to 15 give six values, and b below a gives an empty list.
  std::vector<Fmtval> v;
  for (hxint k = a; k <= b; ++k) v.emplace_back(mats.paramword(m, k));
  return v;
}
void cards(Cardgroup& g, std::string_view format, const std::vector<Fmtval>& v) {
  // The list may be longer than the format, which then starts again on a new card, as in Fortran:
  // the 48 words 21 to 68 under eight fields make six cards.
  g.add(format, std::span<const Fmtval>(v));
}

// An 80-character title as ten pieces of eight; a line of two blanks past
// the titles kept.
void titlecard(Cardgroup& g, const char (*text)[80], hxint count, hxint m) {
  // Material m reads entry m - 1, so this test keeps the read inside the table. The blank line
  // still holds the title's place, since the cards of a material are told apart by their order.
  if (m > count) {
    g.add("('  ')", {});
    return;
  }
  std::vector<Fmtval> pieces;
  // The length is given outright, so a title needs no terminator: piece 0 is characters 0 to 7 and
  // piece 9 is 72 to 79.
  for (int k = 0; k < 10; ++k) pieces.emplace_back(std::string_view(text[m - 1] + 8 * k, 8));
  cards(g, "(10a8)", pieces);
}

void curvecheck(Matwarn& w, const std::string& label, double v) {
  // A curve number is stored as a real among the material's parameters, so it is turned into a
  // whole number before the check.
  lcdcheck(label, kwhalfup(v), w.curves, "material load curves");
}

void curvechecks(Matwarn& w, const Mergedmats& mats, hxint m, hxint t) {
  const std::string label = "Mat " + fmti(m, 6);
  auto p = [&](hxint k) { return mats.paramword(m, k); };
  // Only the models listed have words that name curves. Where a word is tested for being above
  // zero, zero or less means that no curve is named; the words without such a test are checked
  // whatever they hold.
  switch (t) {
    case 5:
    case 14:
      if (p(67) > 0.0) curvecheck(w, label, p(67));
      break;
    case 16:
      curvecheck(w, label, p(34));
      curvecheck(w, label, p(35));
      break;
    case 19:
      curvecheck(w, label, p(23));
      // Here the sign carries the meaning: -7 names curve 7, while zero or a positive value is not
      // looked up as a curve.
      for (hxint k : {25, 26, 27})
        if (p(k) < 0.0) curvecheck(w, label, -p(k));
      break;
    case 23:
      if (p(22) > 0.0) curvecheck(w, label, p(22));
      if (p(23) > 0.0) curvecheck(w, label, p(23));
      break;
    case 24:
      if (p(48) > 0.0) curvecheck(w, label, p(48));
      break;
    case 26:
      for (hxint k : {24, 25, 26, 27})
        if (p(k) > 0.0) curvecheck(w, label, p(k));
      break;
    case 35:
      curvecheck(w, label, p(30));
      curvecheck(w, label, p(31));
      for (hxint k : {32, 33, 34})
        if (p(k) > 0.0) curvecheck(w, label, p(k));
      break;
    case 43:
      curvecheck(w, label, p(38));
      break;
    case 45:
    case 65:
      curvecheck(w, label, p(34));
      break;
    case 70:
      // P40 is taken as a curve number only when P46 is 3.
      if (kwhalfup(p(46)) == 3) curvecheck(w, label, p(40));
      break;
    default:
      break;
  }
}

void eoscards(Cardgroup& g, Matwarn& w, const Mergedmats& mats, hxint m, hxint e) {
  constexpr const char* f8 = "(1p,8e10.3)";
  // Each pair is a separate call and so begins a new card. A pair of more than eight words runs
  // on: 71 to 79 gives one card of eight values and one of a single value.
  auto runs = [&](std::initializer_list<std::pair<hxint, hxint>> r) {
    for (const auto& [a, b] : r) cards(g, f8, params(mats, m, a, b));
  };
  switch (e) {
    case 1:
      runs({{71, 79}});
      break;
    case 2:
    case 3:
      runs({{71, 77}});
      break;
    case 4:
      runs({{71, 78}});
      break;
    case 5:
      // These 34 words go four to a card: eight full cards and a ninth with two values.
      cards(g, "(1p,4e16.9)", params(mats, m, 71, 104));
      break;
    case 6:
      runs({{71, 80}});
      curvecheck(w, "EoS " + fmti(m, 6), mats.paramword(m, 80));
      break;
    case 7:
      // The ranges are not contiguous: words 76 to 78, 84 to 86, 92 to 94 and 99 to 102 are not
      // written. One range over the whole span would shift the later values to wrong fields.
      runs({{71, 75}, {79, 83}, {87, 91}, {95, 98}, {103, 105}});
      g.add("('  ')", {});
      break;
    case 8:
      cards(g, "(1p,5e16.9)", params(mats, m, 71, 113));
      break;
    case 9:
      cards(g, "(1p,5e16.9)", params(mats, m, 71, 103));
      break;
    case 11: {
      // Words 71 and 72 are the sizes of two point lists and words 77 and 78 say where the lists
      // are kept. The head card shows the sizes but not the places, which mean something only
      // inside the program.
      const hxint u = kwhalfup(mats.paramword(m, 71)), v = kwhalfup(mats.paramword(m, 72));
      std::vector<Fmtval> head = {u, v};
      for (hxint k = 73; k <= 76; ++k) head.emplace_back(mats.paramword(m, k));
      cards(g, "(1p,2i5,4e10.3)", head);
      for (const auto& [count, at] :
           {std::pair{u, kwhalfup(mats.paramword(m, 77))}, std::pair{v, kwhalfup(mats.paramword(m, 78))}}) {
        std::vector<Fmtval> pts;
        // The values come as one flat list and the format puts two on a card. All of the first
        // list is written before the second, and an empty list adds no card.
        for (double x : eospoints(at, count)) pts.emplace_back(x);
        if (!pts.empty()) cards(g, "(1p,2e15.8)", pts);
      }
      break;
    }
    case 13:
      runs({{71, 75}, {79, 83}, {87, 91}, {95, 99}, {103, 108}, {111, 118}});
      break;
    default:
      break;
  }
}

// The number of through-shell integration points of a shell material: the
// larger of P18 and the count of its layer angles, which only models 22,
// 23 and 41 keep.
hxint shellpoints(const Mergedmats& mats, hxint m, hxint t) {
  // With P18 at 2 and four layer angles the result is 4, so that each angle has its point. A model
  // without angles must return before word 179 is read, because another model can use that word
  // for something else, as 64 does.
  const double p18 = mats.paramword(m, 18);
  if (t != 22 && t != 23 && t != 41) return kwhalfup(p18);
  const std::vector<double> a = matangles(kwhalfup(mats.paramword(m, 179)));
  return std::max(kwhalfup(p18), static_cast<hxint>(a.size()));
}

void sectioncards(Cardgroup& g, const Mergedmats& mats, hxint m, hxint c, hxint t) {
  constexpr const char* f6 = "(1p,6e10.3)";
  const hxint k = kwhalfup(mats.paramword(m, 120));
  auto p = [&](hxint w) { return Fmtval(mats.paramword(m, w)); };
  if (c == 1) {
    if (k == 0 || k == 1) {
      g.add("(' Hughes-Liu Beam Section Properties')", {});
      g.add(f6, {p(17), p(16), p(19)});
      cards(g, f6, params(mats, m, 10, 15));
    } else if (k == 2) {
      g.add("(' Beltyschko-Schwer Beam Section Properties')", {});
      g.add(f6, {p(17)});
      cards(g, f6, params(mats, m, 10, 14));
    } else if (k == 3) {
      g.add("(' Truss Section Properties')", {});
      // The blank line stands where the other beam kinds have their first property card, so that
      // each of the beam kinds 0 to 3 takes three lines with its heading.
      g.add("(' ')", {});
      g.add(f6, {p(10)});
    }
  } else if (c == 2) {
    static constexpr const char* headings[10] = {
        "(' Hughes-Liu Shell Section Properties')",
        "(' Hughes-Liu Shell Section Properties')",
        "(' Belytschko-Tsay Shell Section Properties')",
        "(' BCIZ Triangular Shell Section Properties')",
        "(' C0 Triangular Shell Section Properties')",
        "(' Membrane Section Properties')",
        "(' YASE Shell Section Properties')",
        "(' YASE Shell (fully-integrated inplane)')",
        "(' Bathe-Dvorkin (fully-integrated inplane)')",
        "(' Belytschko-Lin-Tsay with selective-reduced integration.')",
    };
    if (k >= 0 && k <= 9) g.add(headings[k], {});
    // The point count goes out as a real because the whole card is in e10.3 fields. It is the
    // count from shellpoints, which can be larger than P18.
    g.add(f6, {p(17), static_cast<double>(shellpoints(mats, m, t)), p(19), p(16)});
    cards(g, f6, params(mats, m, 10, 14));
  } else if (c == 3) {
    g.add("(' Thick Shell Element Cross Section Properties')", {});
    g.add(f6, {p(17), p(16), p(18)});
    g.add("(' ')", {});
  }
}

}  // namespace

// For each number the cards follow one fixed order: control, title, properties, equation of state,
// section, then the layer tables and angles. Moving a block changes what the deck says, as nothing
// on a card names its kind.
Cardgroup d3matcards(const Mergedmesh& mesh) {
  Cardgroup g;
  g.card = "material";
  const Mergedmats& mats = mesh.mats;
  Matwarn w;
  g.add(
      "('*',/,'*---------------------------',' MATERIAL CARDS "
      "','---------------------------*',/,'*')",
      {});
  commentlines(g, 1, 0, Deckkind::dyna3d);
  // The deck numbers its materials 1 to the count: a number no material
  // defines is written from its records of zeros, a run of them said once.
  Numbergaps undefined(zeromatgaps());
  for (hxint m = 1; m <= mats.count; ++m) {
    commentlines(g, 1, m, Deckkind::dyna3d);
    const hxint cls = mats.elclass(m);
    // The class code of the control card: 1 beam, 2 shell, 3 thick shell, and 0 for solids and
    // whatever else. The choices below of stabilisation, equation of state and section cards all
    // rest on it.
    const hxint c = cls == matclass::tshell ? 3 : cls == matclass::beam ? 1 : cls == matclass::shell ? 2 : 0;
    const hxint t = mats.header(m, Matint::model);
    // This only gathers the number for a warning; its cards are written all the same, or the later
    // materials would lose their numbers.
    if (t < 1 && !foreignslot(mats, m, dynamatcodes)) undefined.add(m);
    hxint h = mats.header(m, Matint::hgtype);
    // On a shell 13 becomes 6 without a warning; on a solid the same 13 becomes 0 with one. Types
    // 0 to 5 pass unchanged.
    if (h == 13 && c == 2) {
      h = 6;
    } else if (h < 0 || h > 5) {
      // 13 off the shells, and every type DYNA3D does not know, take the
      // default stabilisation.
      h = 0;
      w.hourglass.warn(m, "materials", " warning - material " + msgi(m, 5) + " incompatible hourglass stabilization method");
    }
    // The equation of state of the models that take one, on solids; the
    // material record keeps its word for the other decks.
    static constexpr hxint eosmodels[] = {8, 9, 10, 11, 15, 16, 17, 55, 56, 64, 65};
    // Model 10 on a solid keeps its equation of state, but on a shell e is 0, so the control card
    // shows none and no equation-of-state title or cards follow.
    const bool takeseos = c == 0 && std::find(std::begin(eosmodels), std::end(eosmodels), t) != std::end(eosmodels);
    const hxint e = takeseos ? mats.header(m, Matint::eos) : 0;
    hxint f = unsetint(kwhalfup, mats.paramword(m, 120), "material");
    if (f == 0 && (c == 2 || c == 3)) f = 2;
    // The twelve fields fill exactly 80 columns. The values e and h are the ones settled above,
    // not the stored words, so the card agrees with the cards that follow it.
    g.add("(1p,2i5,e10.4,2i5,e10.4,i5,2e10.4,3i5)",
          {m, t, mats.paramword(m, 4), e, h, mats.paramword(m, 3), mats.header(m, Matint::bulktype),
           mats.paramword(m, 1), mats.paramword(m, 2), c, unsetint(kwhalfup, mats.paramword(m, 119), "material"), f});
    titlecard(g, mattitles.text, mattitlemax, m);
    constexpr const char* f8 = "(1p,8e10.3)";
    if (t == 11) {
      // Models 11 and 64 write some words in 16 columns with nine decimals, five to a card. Model
      // 11 still comes to six cards, four and then two, like the general case; model 64 takes
      // seven.
      cards(g, f8, params(mats, m, 21, 52));
      cards(g, "(1p,5e16.9)", params(mats, m, 53, 57));
      cards(g, "(1p,5e16.9)", params(mats, m, 61, 65));
    } else if (t == 64) {
      cards(g, f8, params(mats, m, 21, 60));
      cards(g, "(1p,5e16.9)", params(mats, m, 61, 65));
      cards(g, "(1p,5e16.9)", params(mats, m, 179, 183));
    } else {
      cards(g, f8, params(mats, m, 21, 68));
    }
    curvechecks(w, mats, m, t);
    const std::string needs16 = " warning - material " + msgi(m, 5) + " type 16 needs EOS type 8, 9, or 11";
    const std::string needs64 = " warning - material " + msgi(m, 5) + " type 64 needs EOS type 1";
    // A wrong type is only warned of: its title and cards are still written, to match the e on the
    // control card.
    if (e > 0) {
      if (t == 16 && e != 8 && e != 9 && e != 11) w.eos.warn(m, "materials", needs16);
      if (t == 64 && e != 1) w.eos.warn(m, "materials", needs64);
      titlecard(g, eostitles.text, eostitlemax, m);
      eoscards(g, w, mats, m, e);
    } else if (c == 0 && (t == 8 || t == 9 || t == 10 || t == 11 || t == 15 || t == 16 || t == 17 || t == 64)) {
      // A solid whose model lacks its equation of state gets the warning and no cards for it.
      // Models 55, 56 and 65 may take one but are not warned when they have none.
      w.eos.warn(m, "materials",
                 t == 16   ? needs16
                 : t == 64 ? needs64
                           : " warning - material " + msgi(m, 5) + " type " + msgi(t, 5) + " needs an equation of state");
    }
    sectioncards(g, mats, m, c, t);
    if (t == 23 && mats.paramword(m, 21) > 0.0) {
      const hxint n = kwhalfup(mats.paramword(m, 21));
      const hxint at = kwhalfup(mats.paramword(m, 100));
      // Each table starts a new card. The count in P21 is cut to matlampoints, the most a table is
      // read for, and word 100 says which stored tables are this material's.
      for (hxint j = 0; j < matlamtables; ++j) {
        std::vector<Fmtval> v;
        for (hxint q = 1; q <= std::min(n, matlampoints); ++q) v.emplace_back(matlamvalue(at, j, q));
        cards(g, f8, v);
      }
    }
    // The angles are written only for a shell whose P45 is exactly 3; a negative word 179 is
    // passed over.
    if ((t == 22 || t == 23 || t == 41) && c == 2 && mats.paramword(m, 45) == 3.0 && mats.paramword(m, 179) >= 0.0) {
      std::vector<Fmtval> v;
      for (double a : matangles(kwhalfup(mats.paramword(m, 179)))) v.emplace_back(a);
      cards(g, f8, v);
    }
    ++g.cards;
  }
  // The summaries must wait until the loop is over, because a run of undefined numbers can reach
  // the last material and the counts are complete only then.
  undefined.close();
  w.hourglass.close(" warning - there were " + msgi(w.hourglass.count(), 6) +
                    " materials of an incompatible hourglass stabilization method");
  w.eos.close(" warning - there were " + msgi(w.eos.count(), 6) + " warnings for equations of state");
  lcdclose(w.curves);
  return g;
}

// The wordings for a single number, for a run from a to b, and for the total.
Gaptexts zeromatgaps() {
  return {[](hxint n) { return " warning - material number " + msgi(n, 4) + " undefined: its cards are zeros"; },
          [](hxint a, hxint b) {
            return " warning - material numbers " + std::to_string(a) + " to " + std::to_string(b) +
                   " undefined: their cards are zeros";
          },
          [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for materials undefined"; },
          "materials"};
}

}  // namespace hx
