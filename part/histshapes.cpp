// History text of the beam, expression, edge, spacing, shape-template and
// element-generator commands.
#include <cstdint>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/numfield.h"
#include "part/histtext.h"

namespace hx {

namespace {

// The order of the calls is the order of the words on the command line, so moving one changes the
// text shown. Optional items are left out when their value is unset or zero.
void textbeams(Histout& o) {
  // The size of the word gives the direction and its sign the sense: -2 is shown as "jbm" with
  // "reverse" added further down. Any size other than 1 or 2, zero included, is shown as "kbm".
  const hxint dir = o.i(Beamw::dir) < 0 ? -o.i(Beamw::dir) : o.i(Beamw::dir);
  if (dir == 1) {
    o.word = "ibm";
    o.descr = "beams in i-direction ";
  } else if (dir == 2) {
    o.word = "jbm";
    o.descr = "beams in j-direction ";
  } else {
    o.word = "kbm";
    o.descr = "beams in k-direction ";
  }
  // Writes the whole run of integer words from nbeams through mat, so their order in the record is
  // the order on the line.
  o.ints(Beamw::nbeams, Beamw::mat);
  switch (o.i(Beamw::orient)) {
    case 1: o.lit("i "); break;
    case 2: o.lit("j "); break;
    case 3: o.lit("k "); break;
    case 4:
      o.lit("v ");
      o.reals(Beamw::vector, Beamw::vector + 2);
      break;
    case 5:
      o.lit("sd ");
      o.ints(Beamw::surface, Beamw::surface);
      break;
    case 6: o.lit("none "); break;
    default: break;
  }
  if (o.i(Beamw::si) >= 1) {
    o.lit("si ");
    o.ints(Beamw::si, Beamw::si);
  }
  // The four thickness words alternate: t and s of the first end, then t and s of the second.
  const double t1 = o.r(Beamw::thick), s1 = o.r(Beamw::thick + 1), t2 = o.r(Beamw::thick + 2), s2 = o.r(Beamw::thick + 3);
  // Writes a label and its value together, or neither when the condition fails or the value is not
  // above the unset mark.
  auto item = [&](bool when, double v, const char* label) {
    if (when && v > unsetreal) {
      o.lit(label);
      o.realval(v);
    }
  };
  // Equal ends share one item, different ends get one each. With s1 = s2 = 0.5 there is a single
  // "sthi"; with s1 = 0.5 and s2 = 0.7 the line has "sthi1" and "sthi2". If one of two different
  // ends is unset, just the other appears.
  item(s1 == s2, s1, "sthi ");
  item(t1 == t2, t1, "tthi ");
  item(s1 != s2, s1, "sthi1 ");
  item(t1 != t2, t1, "tthi1 ");
  item(s2 != s1, s2, "sthi2 ");
  item(t2 != t1, t2, "tthi2 ");
  if (o.i(Beamw::dir) < 0) o.lit("reverse ");
  if (o.r(Beamw::props) > 0.0) {
    o.lit("csarea ");
    o.reals(Beamw::props, Beamw::props);
  }
  if (o.r(Beamw::props + 1) > 0.0) {
    o.lit("sharea ");
    o.reals(Beamw::props + 1, Beamw::props + 1);
  }
  // One non-zero value is enough to write all three, zeros included, so that each keeps its place
  // after the keyword.
  if (o.r(Beamw::props + 2) != 0.0 || o.r(Beamw::props + 3) != 0.0 || o.r(Beamw::props + 4) != 0.0) {
    o.lit("inertia ");
    o.reals(Beamw::props + 2, Beamw::props + 4);
  }
  o.ints(Beamw::section, Beamw::section);
}

void textexprs(Histout& o) {
  static const char* const words[7] = {"x=", "y=", "z=", "t1=", "t2=", "t3=", "pramp="};
  static const char* const descrs[7] = {
      "expression for the x-coordinate ",
      "expression for the y-coordinate ",
      "expression for the z-coordinate ",
      "expression for the t1 temporary variable ",
      "expression for the t2 temporary variable ",
      "expression for the t3 temporary variable ",
      "expression for the pressure amplitude function "};
  // v selects the command word, q is the number of the expression and p the base of its text in
  // the expression array.
  const hxint v = o.i(Exprw::what), q = o.i(Exprw::expr), p = o.i(Exprw::expr + 1);
  if (v >= 1 && v <= 7) {
    o.word = words[v - 1];
    o.descr = descrs[v - 1];
  }
  if (v < 1 || q < 1) return;
  // The word at this index holds the length and the characters start in the next one. With p = 10
  // and q = 3 the length is in word 17 and the text begins at word 18.
  const hxint at = p + 2 * q + 1;
  if (at < 1 || at > walen(wa::expressions)) return;
  hxint L = waint(wa::expressions, at);
  // Limits the length to what is left of 1024 columns. If nothing is left, L is zero or negative,
  // storedtext returns an empty string and the size test below ends the method.
  if (L > 1024 - o.pos) L = 1024 - o.pos;
  const std::string text = storedtext(at + 1, L);
  // The first six characters are the stored prefix ("x=    " ...), which
  // the command word shows already.
  if (text.size() <= 6) return;
  std::string rest = text.substr(6);
  if (rest.size() > 299) rest.resize(299);
  o.lit(rest);
}

void textmtv(Histout& o) {
  o.word = "mtv";
  o.descr = "material volume ";
  o.ints(Mtvw::voldef, Mtvw::mat);
  // Zero marks a volume without pairs; the loop must not start from it.
  if (o.i(Mtvw::firstpair) == 0) return;
  // Pair e takes words 2e-1 and 2e of the array, so pair 3 is in words 5 and 6. The first pair
  // outside the array ends the list.
  for (hxint e = o.i(Mtvw::firstpair); e <= o.i(Mtvw::lastpair); ++e) {
    if (e < 1 || 2 * e > walen(wa::mtvpairs)) break;
    o.intval(waint(wa::mtvpairs, 2 * e - 1));
    o.intval(waint(wa::mtvpairs, 2 * e));
  }
}

// The kind selects both the command word and the meaning of the other words of the record. A kind
// outside 0 to 6 returns before anything is set.
void textcurves(Histout& o) {
  const hxint sub = o.i(Curvew::kind);
  static const char* const words[7] = {"cur", "curs", "curf", "cure", "edge", "patch", "splint"};
  if (sub < 0 || sub > 6) return;
  o.word = words[sub];
  auto num = [](hxint v) { return fmti(v, 6); };
  switch (sub) {
    case 0:
    case 1:
      o.descr = "distribute edges along curve" + num(o.i(Curvew::curve));
      o.ints(Curvew::curve, Curvew::curve);
      break;
    case 2:
      o.descr = "distribute & freeze edge along curve" + num(o.i(Curvew::curve));
      o.ints(Curvew::curve, Curvew::curve);
      break;
    case 3:
      o.descr = "distribute edge along entire curve" + num(o.i(Curvew::curve));
      o.ints(Curvew::curve, Curvew::curve);
      break;
    case 4:
      o.descr = "distribute edge along surface " + num(o.i(Curvew::surface)) + ", edge " + num(o.i(Curvew::edge));
      o.ints(Curvew::surface, Curvew::surface);
      // The surface number was written with a blank after it. Stepping back one column lets the
      // point replace that blank, so surface 5 and edge 2 read "5.2 ".
      o.at(o.pos - 1);
      o.lit(".");
      o.ints(Curvew::edge, Curvew::edge);
      break;
    case 5:
      o.descr = "attach face to surface " + num(o.i(Curvew::surface));
      o.ints(Curvew::surface, Curvew::surface);
      break;
    case 6:
      o.descr = "spline interpolation of edges";
      o.letter(o.i(Curvew::dir));
      // For "splint" the surface and edge words serve as flags for the two ends. A flag of 1 also
      // brings three tangent values: words 0 to 2 for the first end, 3 to 5 for the second.
      o.lit(o.i(Curvew::surface) == 1 ? "1" : "0");
      o.lit(o.i(Curvew::edge) == 1 ? "1 " : "0 ");
      if (o.i(Curvew::surface) == 1) o.reals(Curvew::tangent, Curvew::tangent + 2);
      if (o.i(Curvew::edge) == 1) o.reals(Curvew::tangent + 3, Curvew::tangent + 5);
      break;
    default: break;
  }
}

void textvorur(Histout& o) {
  o.word = "vorur";
  o.descr = "auto quad extrude";
  const hxint ncrv = o.i(Vorurw::ncurves);
  if (ncrv >= 1) {
    o.lit("crv ");
    // The curve numbers lie in consecutive words, so three curves are read from curves through
    // curves + 2. The "; " after the loop closes this list, while the last ";" closes the command
    // and is written even without curves.
    for (hxint c = 0; c < ncrv; ++c) o.ints(Vorurw::curves + c, Vorurw::curves + c);
    o.lit("; ");
  }
  if (o.i(Vorurw::mat) >= 1) {
    o.lit("mat ");
    o.ints(Vorurw::mat, Vorurw::mat);
  }
  o.lit(";");
}

}  // namespace

// Same contract as histtextsets: true for a kind handled here, false with o untouched for the
// others. Short commands are written in place, longer ones through the functions above.
bool histtextshapes(Plist kind, Histout& o) {
  switch (kind) {
    case Plist::beams: textbeams(o); return true;
    case Plist::exprs: textexprs(o); return true;
    case Plist::shellproj:
      o.word = "ssf";
      o.descr = "shell surface projection ";
      o.ints(Sfw::sd, Sfw::sd);
      return true;
    case Plist::orient:
      o.word = "or";
      o.descr = "brick orientation ";
      o.letter(o.i(Orientw::raxis));
      o.letter(o.i(Orientw::saxis));
      return true;
    case Plist::dists:
      // One list holds two commands. Kind 2 refers to a density function by number; every other
      // kind is shown as a double spacing with its run of ratios.
      if (o.i(Distw::kind) == 2) {
        // "nds": the spacing follows a nodal density function.
        o.word = "nds";
        o.descr = "nodal density spacing ";
        o.letter(o.i(Distw::dir));
        o.ints(Distw::ndf, Distw::ndf);
        return true;
      }
      o.word = "drs";
      o.descr = "double relative spacing ";
      o.letter(o.i(Distw::dir));
      o.reals(Distw::ratio1, Distw::ratio2);
      return true;
    case Plist::mtv: textmtv(o); return true;
    case Plist::sdfaces:
      o.word = "sd";
      o.descr = "face surface ";
      o.ints(Sdfacew::surface, Sdfacew::surface);
      o.lit("face ");
      return true;
    case Plist::sc:
      o.word = "sc";
      o.descr = "ALE smoothing constraints ";
      o.letter(o.i(Scw::orient));
      return true;
    case Plist::curves: textcurves(o); return true;
    case Plist::esmp:
      o.word = "esmp";
      o.descr = "elliptic smoothing parameter ";
      o.ints(Esmpw::end, Esmpw::type);
      o.reals(Esmpw::amp, Esmpw::amp);
      // The decay value belongs to type 4 and is left out for the other types.
      if (o.i(Esmpw::type) == 4) o.reals(Esmpw::decay, Esmpw::decay);
      return true;
    case Plist::tmplt:
      o.word = "tmplt";
      o.descr = "template for spherical projection ";
      o.ints(Tmpltw::id, Tmpltw::id);
      return true;
    case Plist::spp:
      o.word = "spp";
      o.descr = "spherical projection ";
      o.letter(o.i(Sppw::dir));
      // letter writes two characters, or none for a code outside 1 to 3. The fixed position makes
      // the coordinates start in the same column in both cases.
      o.at(3);
      o.reals(Sppw::point, Sppw::point + 2);
      o.ints(Sppw::id, Sppw::id);
      return true;
    case Plist::shtoso:
      o.word = "shtoso";
      o.descr = "shell-to-solid ";
      o.ints(Shtosow::id, Shtosow::id);
      // A value of 1 needs just the keyword, 2 needs the fibre direction and the run from before
      // through after; any other value adds nothing.
      if (o.i(Shtosow::where) == 1) {
        o.lit("edge ");
      } else if (o.i(Shtosow::where) == 2) {
        o.letter(o.i(Shtosow::fibre));
        o.ints(Shtosow::before, Shtosow::after);
      }
      return true;
    case Plist::chz:
      o.word = "chz";
      o.descr = "Cohesive Elements ";
      o.ints(Chzw::mat, Chzw::mat);
      return true;
    case Plist::esh:
      o.word = "esh";
      o.descr = "Embedded Shells ";
      o.ints(Eshw::mat, Eshw::mat);
      o.reals(Eshw::thick, Eshw::thick);
      o.lit("; ");
      return true;
    case Plist::holes:
      o.word = "hole";
      o.descr = "Hole ";
      // Writes the run of reals from point through radius, so the radius must stay behind the
      // point in the record.
      o.reals(Holew::point, Holew::radius);
      o.lit("fn ");
      o.reals(Holew::fn, Holew::fn + 2);
      o.lit("inr ");
      o.reals(Holew::inner, Holew::inner);
      o.lit("net ");
      o.ints(Holew::net, Holew::net);
      o.lit("; ");
      return true;
    case Plist::vorur: textvorur(o); return true;
    default: return false;
  }
}

}  // namespace hx
