// The material section of the fixed-format LS-DYNA deck: see lsfmats.h.
#include "output/dyna/lsfmats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

using Fields = Lsfreals;

// Builds the material cards of the deck, one material number at a time. lsfmatcards writes the
// control card and title, then calls propertycards, sectioncards, auxtables and eoscards, which
// append to the same Cardgroup in the order the deck shows them. The codes of lsfmatcodes choose
// which cards a material gets, and its numbered parameter words fill them. Reals pass through one
// Fields object per material, which owns the ten-column texts that the format values only view.
const std::string blank10(10, ' ');

// One card of the 10-column fields of the words listed (0: a blank field).
void wordcard(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m, std::initializer_list<hxint> words) {
  // The values are views into texts held by f, so f must outlive v. An empty list adds no line.
  std::vector<Fmtval> v;
  for (const hxint k : words) v.emplace_back(k == 0 ? std::string_view(blank10) : f(mats.paramword(m, k)));
  if (!v.empty()) g.add("(8a10)", std::span<const Fmtval>(v));
}
// One card of words a to b.
void runcard(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m, hxint a, hxint b) {
  // Both ends are included and the card holds eight fields, so b may be at most a + 7.
  std::vector<Fmtval> v;
  for (hxint k = a; k <= b; ++k) v.emplace_back(f(mats.paramword(m, k)));
  g.add("(8a10)", std::span<const Fmtval>(v));
}
// A card of eight blank fields.
void blankcard(Cardgroup& g) { g.lines.push_back(std::string(80, ' ')); }
// Values eight to an 80-column line, the last padded with blanks.
void valuelines(Cardgroup& g, Fields& f, const std::vector<double>& v) {
  // Each text is ten columns wide, so eight fill the line. Ten values give one full line and one
  // of two values and 60 blanks; an empty list gives no line.
  for (std::size_t k = 0; k < v.size(); k += 8) {
    std::string line;
    for (std::size_t q = k; q < std::min(k + 8, v.size()); ++q) line += f(v[q]);
    line.resize(80, ' ');
    g.lines.push_back(line);
  }
}

// True for types 41, 43 to 47, 49 and 50. Type 42 has property cards of its own, and 48 takes the
// general six cards.
bool usermodel(hxint t) { return (t >= 41 && t <= 47 && t != 42 && t != 48) || t == 49 || t == 50; }

// The constant cards of a user-defined model: ten lines of nine words
// after the word its position names, words 1-8 values and word 9 the count
// used; up to the last line with a count, a line without one as a blank
// record.
void usermat(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m) {
  // Word 180 holds a position in the angle data, and the values begin two words after it. With 100
  // there, the first line has its values at 102 to 109 and its count at 110, and the second line
  // starts at 111.
  const hxint at = kwhalfup(mats.paramword(m, 180)) + 2;
  auto count = [&](int line) { return kwnearest(matangleword(at + 9 * line + 8)); };
  // Stays -1 when no line has a count, and the loop below then writes nothing.
  int last = -1;
  for (int line = 0; line < 10; ++line)
    if (count(line) >= 1) last = line;
  // Empty lines before the last used one must still be written, or later constants would move up.
  // Counts of 8, 0 and 3 give three records, the second blank.
  for (int line = 0; line <= last; ++line) {
    // The ninth word is the count itself, so a larger count is cut to the eight values of the
    // line.
    const hxint n = std::min<hxint>(count(line), 8);
    if (n < 1) {
      g.lines.push_back(std::string(80, ' '));
      continue;
    }
    std::vector<Fmtval> v;
    for (hxint j = 0; j < n; ++j) v.emplace_back(f(matangleword(at + 9 * line + j)));
    g.add("(8a10)", std::span<const Fmtval>(v));
  }
}

// Types 11, 42 and the user-defined models have layouts of their own and return early; every other
// type gets six cards of eight words, 21 to 68.
void propertycards(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m, hxint t) {
  if (t == 11) {
    for (hxint a : {21, 29, 37}) runcard(g, f, mats, m, a, a + 4);
    // The 0 keeps the third field blank, which puts word 47 in columns 31 to 40.
    wordcard(g, f, mats, m, {45, 46, 0, 47, 48, 49});
    runcard(g, f, mats, m, 53, 57);
    runcard(g, f, mats, m, 61, 65);
    return;
  }
  if (t == 42) {
    for (hxint a : {21, 29, 37}) runcard(g, f, mats, m, a, a + 7);
    return;
  }
  if (usermodel(t)) {
    usermat(g, f, mats, m);
    wordcard(g, f, mats, m, {45, 46, 53, 54, 55, 61, 62, 63});
    return;
  }
  auto on = [&](hxint k) { return kwhalfup(mats.paramword(m, k)) > 0; };
  // The cards a switch of the record leaves blank.
  bool middle = false, last = false;
  // For type 76 word 45 blanks the cards that start at words 29 and 37, while word 49, or a word
  // 50 not above zero, blanks those at 53 and 61. The card of words 45 to 52, which holds these
  // switches, is always written.
  if (t == 76) {
    middle = on(45);
    last = on(49) || mats.paramword(m, 50) <= 0.0;
  } else if (t == 73) {
    last = on(38);
  }
  for (hxint a = 21; a <= 61; a += 8) {
    const bool blanked = ((a == 29 || a == 37) && middle) || ((a == 53 || a == 61) && last);
    // A switched-off card is replaced by a blank one rather than dropped, so the material keeps
    // six property cards.
    if (blanked) blankcard(g);
    else runcard(g, f, mats, m, a, a + 7);
  }
}

// The title cards of the shell formulations.
const char* shelltitle(hxint e) {
  // A formulation without a title gives null, and sectioncards then writes no title line but still
  // its two cards.
  switch (e) {
    case 0:
    case 1: return " Hughes-Liu Shell Section Properties";
    case 2: return " Belytschko-Tsay Shell Section Properties";
    case 3: return " BCIZ Triangular Shell Section Properties";
    case 4: return " C0 Triangular Shell Section Properties";
    case 5: return " Belytschko-Tsay Membrane Section Properties";
    case 6: return " S/R Hughes-Liu Shell Section Properties";
    case 7: return " S/R co-rotational Shell Section Properties";
    case 8: return " Belytschko-Leviathan Shell Section Properties";
    case 9: return " fully integrated Belytschko-Tsay Membrane Section Properties";
    case 10: return " Belytschko-Wong-Chiang Shell Section Properties";
    case 11: return " CorotationalHughes-Liu Shell Section Properties";
    case 16: return " Fully Integrated Shell Section Properties";
    default: return nullptr;
  }
}

// Solids, shells and thick shells return from the first switch; beams, element code 1, fall
// through to the second one.
void sectioncards(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m, const Lsfmatcodes& c) {
  const hxint e = c.formulation;
  auto title = [&](const char* t) {
    if (t != nullptr) g.lines.emplace_back(t);
  };
  switch (c.element) {
    case 0: {
      const char* t = e == 5    ? " 1 Point ALE Brick Element Smoothing Properties"
                      : e == 6  ? " 1 Point Eulerian Brick Element Smoothing Properties"
                      : e == 7  ? " 1 Point Eulerian ambient Brick Element Smoothing Properties"
                      : e == 11 ? " 1 Point ALE multi-material Brick Element Smoothing Properties"
                                : nullptr;
      // Only solid formulations 5, 6, 7 and 11 have section cards; the rest add nothing.
      if (t == nullptr) return;
      title(t);
      wordcard(g, f, mats, m, {190, 191, 192, 193});
      wordcard(g, f, mats, m, {194, 195, 170});
      return;
    }
    case 2:
      title(shelltitle(e));
      wordcard(g, f, mats, m, {17, 18, 19, 16});
      wordcard(g, f, mats, m, {10, 11, 12, 13, 14});
      kwshellrulecheck(m);
      return;
    case 3:
      title(e == 0 || e == 1 ? " Single Point in Plane Quadrature Thick Shell" : e == 2 ? " Reduced 2x2 Thick Shell" : nullptr);
      wordcard(g, f, mats, m, {17, 18, 19, 16});
      // Thick shells have no section words here, but the second card keeps its place as a line of
      // two blanks.
      g.lines.emplace_back("  ");
      kwshellrulecheck(m);
      return;
    default: break;
  }
  // Beams, by formulation: the title, the rule card (or a card of two
  // blanks) and the section words.
  const hxint t = c.type;
  switch (e) {
    case 0:
    case 1:
      title(" Hughes-Liu Beam Section Properties");
      wordcard(g, f, mats, m, {17, 16, 19});
      wordcard(g, f, mats, m, {10, 11, 12, 13, 14, 15});
      break;
    case 2:
      title(" Beltyschko-Schwer Beam Section Properties");
      g.lines.emplace_back("  ");
      wordcard(g, f, mats, m, {10, 11, 12, 13, 14});
      // This formulation writes no integration rule words, so it returns before the rule check
      // that the other beam cases reach by break.
      return;
    case 3:
      title(" Truss Beam Section Properties");
      wordcard(g, f, mats, m, {17, 16, 19});
      wordcard(g, f, mats, m, {10, 11, 12, 13, 14});
      break;
    case 4:
    case 5:
      title(e == 4 ? " Beltyschko-Schwer full integrated Beam Section Properties"
                   : " Beltyschko-Schwer tubular Beam Section Properties");
      wordcard(g, f, mats, m, {17, 16, 19});
      wordcard(g, f, mats, m, {10, 11, 12, 13});
      break;
    case 6:
      title(" Discrete 3D Beam Section Properties");
      wordcard(g, f, mats, m, {17, 16, 19});
      // Words 13 and 14 are shown for type 71 only. Other types leave those two fields blank, so
      // that words 169 to 171 stay in fields six to eight.
      if (t == 71) wordcard(g, f, mats, m, {10, 11, 12, 13, 14, 169, 170, 171});
      else wordcard(g, f, mats, m, {10, 11, 12, 0, 0, 169, 170, 171});
      kwbeamlsyscheck(m, t);
      break;
    case 9:
      title(" Spot Weld Beam Section Properties");
      wordcard(g, f, mats, m, {17, 16, 19});
      wordcard(g, f, mats, m, {10, 11, 12, 13, 14, 15});
      break;
    default: return;
  }
  kwbeamrulecheck(m);
}

// The VDA surface name of a rigid type-20 material, the layer angles of a
// layered shell, the temperature tables of type 23.
void auxtables(Cardgroup& g, Fields& f, const Mergedmats& mats, hxint m, const Lsfmatcodes& c) {
  const hxint t = c.type;
  if (t == 20 && mats.paramword(m, 27) == -1.0) {
    // Zero-based index of word 126 of material m, since both materials and words count from 1. The
    // words are taken raw because they hold packed characters, not reals.
    const std::size_t at = static_cast<std::size_t>(matparamwords * (m - 1) + 126 - 1);
    hxint words[2] = {};
    // Words past the end of the records stay zero.
    for (std::size_t k = 0; k < 2 && at + k < mats.params.size(); ++k) words[k] = mats.params[at + k];
    char text[17] = {};
    hxint len = 16;
    unpacktext(words, 2, text, len);
    std::string name(text, static_cast<std::size_t>(std::max<hxint>(len, 0)));
    // The name takes exactly ten columns: a longer one is cut, a shorter one padded.
    name.resize(10, ' ');
    g.lines.push_back(name);
  }
  if ((t <= 41 || t == 54 || t == 55) && mats.paramword(m, 45) == 3.0 && (c.element == 2 || c.element == 3) &&
      mats.paramword(m, 179) >= 0.0)
    valuelines(g, f, matangles(kwhalfup(mats.paramword(m, 179))));
  if (t == 23 && mats.paramword(m, 21) > 0.0) {
    const hxint n = std::min<hxint>(kwhalfup(mats.paramword(m, 21)), matlampoints);
    const hxint at = kwhalfup(mats.paramword(m, 184));
    // Each table goes through valuelines by itself, so it starts on a new line even when the one
    // before ended part way.
    for (hxint p = 0; p < matlamtables; ++p) {
      std::vector<double> v;
      for (hxint j = 1; j <= n; ++j) v.push_back(matlamvalue(at, p, j));
      valuelines(g, f, v);
    }
  }
}

void eoscards(Cardgroup& g, Fields& f, const Mergedmesh& mesh, hxint m, hxint t, hxint e) {
  const Mergedmats& mats = mesh.mats;
  static constexpr hxint eosmodels[] = {8, 9, 10, 11, 15, 16, 17};
  const bool takes = std::find(std::begin(eosmodels), std::end(eosmodels), t) != std::end(eosmodels);
  if (e <= 0) {
    // Without an equation of state nothing is written, and only the types that need one are warned
    // about.
    if (takes) putmsgtext(" warning - material " + msgi(m, 8) + " does not have an EOS - use LSDYEOS");
    return;
  }
  // This only warns; the cards below are written all the same.
  if (!takes) putmsgtext(" warning - material " + msgi(m, 8) + " has an EOS which is illegal");
  // Titles are fixed slots of 80 characters, read by length. Materials past 20, or past the table,
  // get a line of two blanks to hold the place.
  if (m <= 20 && m <= eostitlemax) g.add("(a80)", {std::string_view(eostitles.text[m - 1], 80)});
  else g.lines.emplace_back("  ");
  auto run = [&](hxint a, hxint b) { runcard(g, f, mats, m, a, b); };
  // These models need more figures than a ten-column field holds, so the words go out as numbers,
  // five to a line, without f. Words 71 to 113 are 43 values: eight full lines and one of three.
  auto sixteen = [&](hxint a, hxint b) {
    std::vector<Fmtval> v;
    for (hxint k = a; k <= b; ++k) v.emplace_back(mats.paramword(m, k));
    g.add("(1p,5e16.9)", std::span<const Fmtval>(v));
  };
  switch (e) {
    case 1: run(71, 78); run(79, 79); break;
    case 2:
    case 3: run(71, 77); break;
    case 4: run(71, 78); break;
    case 5: {
      std::vector<double> v;
      // 34 values, so four full lines and a fifth with two.
      for (hxint k = 71; k <= 104; ++k) v.push_back(mats.paramword(m, k));
      valuelines(g, f, v);
      break;
    }
    case 6: run(71, 78); run(79, 80); break;
    case 7:
      run(71, 75); run(79, 83); run(87, 91); run(95, 98); run(103, 105);
      g.lines.emplace_back("  ");
      break;
    case 8: sixteen(71, 113); break;
    case 9: sixteen(71, 103); break;
    case 10: run(71, 75); run(79, 83); run(87, 91); run(95, 99); run(103, 107); run(111, 115); break;
    case 11: {
      // The tabulated compaction: its two point counts and four constants,
      // then each curve, from the equation-of-state data or from the load
      // curve it names (a curve not defined: no points, read from nowhere).
      std::vector<double> curve[2];
      hxint counts[2] = {0, 0};
      bool fromlc[2] = {false, false};
      for (int q = 0; q < 2; ++q) {
        // The sign of words 71 and 72 picks the source: 12 means twelve points in the
        // equation-of-state data at the position in word 77 or 78, and -12 means load curve 12.
        const double w = mats.paramword(m, 71 + q);
        if (w >= 0.0) {
          counts[q] = kwhalfup(w);
          curve[q] = eospoints(kwhalfup(mats.paramword(m, 77 + q)), counts[q]);
        } else {
          fromlc[q] = true;
          const hxint lc = kwhalfup(-w);
          if (lc >= 1 && lc <= mesh.curves.count) {
            counts[q] = std::max<hxint>(mesh.curves.word(lc, Lcw::points), 0);
            const hxint at = mesh.curves.word(lc, Lcw::start);
            // Points are stored as pairs, hence two words for each.
            for (hxint k = 0; k < 2 * counts[q]; ++k) curve[q].push_back(mesh.curves.point(at + k));
          }
        }
      }
      g.add("(2i5,4a10)", {counts[0], counts[1], f(mats.paramword(m, 73)), f(mats.paramword(m, 74)),
                           f(mats.paramword(m, 75)), f(mats.paramword(m, 76))});
      for (int q = 0; q < 2; ++q) {
        std::vector<Fmtval> v(curve[q].begin(), curve[q].end());
        // Load curve points go out one pair to an add, so a curve without points adds no line.
        if (fromlc[q]) {
          for (std::size_t k = 0; k + 1 < v.size(); k += 2)
            g.add("(1p,2e15.8)", {v[k], v[k + 1]});
        } else {
          g.add("(1p,2e15.8)", std::span<const Fmtval>(v));
        }
      }
      break;
    }
    default: break;
  }
}

}  // namespace

Lsfmatcodes lsfmatcodes(const Mergedmats& mats, hxint m) {
  Lsfmatcodes c;
  c.type = mats.header(m, Matint::model);
  // A stored 1020 is written as 20; 1000 itself is left as it is.
  if (c.type > 1000) c.type -= 1000;
  const hxint cls = mats.elclass(m);
  c.element = cls == matclass::tshell ? 3 : cls == matclass::beam ? 1 : cls == matclass::shell ? 2 : 0;
  const double f = mats.paramword(m, 120);
  // The range test comes before the rounding, so a word far out of range is never converted. A
  // shell with 250 here gets 0, which the next line turns into 2.
  c.formulation = f >= 0.0 && f <= 100.0 ? kwhalfup(f) : 0;
  if (c.formulation == 0) c.formulation = c.element == 2 ? 2 : 1;
  const double a = mats.paramword(m, 20);
  c.ambient = a >= 0.0 && a <= 10.0 ? kwhalfup(a) : 0;
  return c;
}

Cardgroup lsfmatcards(const Mergedmesh& mesh) {
  Cardgroup g;
  g.card = "material";
  const Mergedmats& mats = mesh.mats;
  // The group returned has its name but no lines, not even the heading.
  if (mats.count <= 0) return g;
  g.add("('$',/,'$---------------------------',' MATERIAL CARDS ','---------------------------$',/,'$')", {});
  commentlines(g, 1, 0, Deckkind::lsfixed);
  Numbergaps undefined(zeromatgaps());
  for (hxint m = 1; m <= mats.count; ++m) {
    // Made anew for each material; the texts end with this pass, so no view of them may be kept
    // beyond it.
    Fields f("material");
    commentlines(g, 1, m, Deckkind::lsfixed);
    // An undefined number is only noted here. It still gets its cards, so the materials in the
    // deck run from 1 without a gap.
    if (mats.header(m, Matint::model) < 1 && !foreignslot(mats, m, dynamatcodes)) undefined.add(m);
    const Lsfmatcodes c = lsfmatcodes(mats, m);
    const hxint eos = mats.header(m, Matint::eos);
    // The widths add up to 80 columns, with the ambient type in column 76 and the formulation in
    // the last four.
    g.add("(2i5,a10,2i5,a10,i5,2a10,2i5,i1,i4)",
          {m, c.type, f(mats.paramword(m, 4)), eos, mats.header(m, Matint::hgtype), f(mats.paramword(m, 3)),
           mats.header(m, Matint::bulktype), f(mats.paramword(m, 1)), f(mats.paramword(m, 2)), c.element,
           unsetint(kwhalfup, mats.paramword(m, 119), "material"), c.ambient, c.formulation});
    if (m <= mattitlemax) g.add("(a80)", {std::string_view(mattitles.text[m - 1], 80)});
    else g.lines.emplace_back("  ");
    propertycards(g, f, mats, m, c.type);
    kwmatlccheck(c.type, eos, m);
    sectioncards(g, f, mats, m, c);
    auxtables(g, f, mats, m, c);
    eoscards(g, f, mesh, m, c.type, eos);
    // Counts materials, not lines.
    ++g.cards;
  }
  undefined.close();
  return g;
}

}  // namespace hx
