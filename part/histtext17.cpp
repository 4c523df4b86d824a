// History text of the beam, expression, edge, spacing, shape-template and
// element-generator commands (kinds 17, 18, 19, 21, 22, 23, 25, 30, 32, 50,
// 51, 52, 55, 57, 58, 59 and 62).
#include <cstdint>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/numfield.h"
#include "part/histtext.h"

namespace hx {

namespace {

// The sign of word 7 carries the reversal and its size the direction, so -2 gives "jbm" here and
// "reverse " further down. A size other than 1 or 2, zero included, falls through to "kbm".
void kind17(Histout& o) {
  const hxint dir = o.wi(7) < 0 ? -o.wi(7) : o.wi(7);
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
  o.ints(8, 10);
  switch (o.wi(11)) {
    case 1: o.lit("i "); break;
    case 2: o.lit("j "); break;
    case 3: o.lit("k "); break;
    case 4:
      o.lit("v ");
      o.reals(19, 21);
      break;
    case 5:
      o.lit("sd ");
      o.ints(22, 22);
      break;
    case 6: o.lit("none "); break;
    default: break;
  }
  // The label and its number are written together or not at all; a zero or negative word 13 leaves
  // no trace in the row.
  if (o.wi(13) >= 1) {
    o.lit("si ");
    o.ints(13, 13);
  }
  // Words 27 to 30 hold the pairs interleaved: t at the first end, s at the first end, then t and
  // s at the second end.
  const double t1 = o.wr(27), s1 = o.wr(28), t2 = o.wr(29), s2 = o.wr(30);
  // Equal values at both ends collapse to one unnumbered item and differing ones get a numbered
  // label each. With s1 = s2 = 0.5 only "sthi " is written; with 0.5 and 0.7 both "sthi1 " and
  // "sthi2 " are. The test against unsetreal drops values that were not given, so a pair with one
  // value set shows just that end.
  auto item = [&](bool when, double v, const char* label) {
    if (when && v > unsetreal) {
      o.lit(label);
      o.realval(v);
    }
  };
  item(s1 == s2, s1, "sthi ");
  item(t1 == t2, t1, "tthi ");
  item(s1 != s2, s1, "sthi1 ");
  item(t1 != t2, t1, "tthi1 ");
  item(s2 != s1, s2, "sthi2 ");
  item(t2 != t1, t2, "tthi2 ");
  if (o.wi(7) < 0) o.lit("reverse ");
  if (o.wr(14) > 0.0) {
    o.lit("csarea ");
    o.reals(14, 14);
  }
  if (o.wr(15) > 0.0) {
    o.lit("sharea ");
    o.reals(15, 15);
  }
  // One nonzero component is enough to write all three, since the values are told apart only by
  // their place after the label.
  if (o.wr(16) != 0.0 || o.wr(17) != 0.0 || o.wr(18) != 0.0) {
    o.lit("inertia ");
    o.reals(16, 18);
  }
  o.ints(12, 12);
}

void kind18(Histout& o) {
  static const char* const words[7] = {"x=", "y=", "z=", "t1=", "t2=", "t3=", "pramp="};
  static const char* const descrs[7] = {
      "expression for the x-coordinate ",
      "expression for the y-coordinate ",
      "expression for the z-coordinate ",
      "expression for the t1 temporary variable ",
      "expression for the t2 temporary variable ",
      "expression for the t3 temporary variable ",
      "expression for the pressure amplitude function "};
  const hxint v = o.wi(7), q = o.wi(8), p = o.wi(9);
  if (v >= 1 && v <= 7) {
    o.word = words[v - 1];
    o.descr = descrs[v - 1];
  }
  // The command word and description are already set at this point, so a record without compiled
  // items still gets a titled row with empty arguments.
  if (v < 1 || q < 1) return;
  // The length word follows 2 * q + 1 words counted from p, and the characters start one word
  // later. With p = 101 and q = 3 the length is at 108 and the text starts at 109.
  const hxint at = p + 2 * q + 1;
  if (at < 1 || at > walen(wa::expressions)) return;
  hxint L = waint(wa::expressions, at);
  // The length is cut to what is left of the 1024-character scratch line after the current
  // position.
  if (L > 1024 - o.pos) L = 1024 - o.pos;
  const std::string text = storedtext(at + 1, L);
  // The first six characters are the stored prefix ("x=    " ...), which
  // the command word shows already.
  if (text.size() <= 6) return;
  std::string rest = text.substr(6);
  // 299 characters stay within the 300-character args field of a history row.
  if (rest.size() > 299) rest.resize(299);
  o.lit(rest);
}

void kind23(Histout& o) {
  o.word = "mtv";
  o.descr = "material volume ";
  o.ints(7, 9);
  // Words 10 and 11 are the first and last pair numbers in the pair array; a zero first number
  // means the record has no pairs. Pair e lies at 2 * e - 1 and 2 * e, so pair 3 is read from
  // words 5 and 6.
  if (o.wi(10) == 0) return;
  for (hxint e = o.wi(10); e <= o.wi(11); ++e) {
    // Checking the second word of the pair covers both reads, and the listing stops at the first
    // pair outside the array.
    if (e < 1 || 2 * e > walen(wa::mtvpairs)) break;
    o.intval(waint(wa::mtvpairs, 2 * e - 1));
    o.intval(waint(wa::mtvpairs, 2 * e));
  }
}

void kind32(Histout& o) {
  const hxint sub = o.wi(8);
  static const char* const words[7] = {"cur", "curs", "curf", "cure", "edge", "patch", "splint"};
  // This check must come before words is indexed; an unknown sub-kind leaves the whole row text
  // blank.
  if (sub < 0 || sub > 6) return;
  o.word = words[sub];
  auto num = [](hxint v) { return fmti(v, 6); };
  switch (sub) {
    case 0:
    case 1:
      o.descr = "distribute edges along curve" + num(o.wi(7));
      o.ints(7, 7);
      break;
    case 2:
      o.descr = "distribute & freeze edge along curve" + num(o.wi(7));
      o.ints(7, 7);
      break;
    case 3:
      o.descr = "distribute edge along entire curve" + num(o.wi(7));
      o.ints(7, 7);
      break;
    case 4:
      o.descr = "distribute edge along surface " + num(o.wi(9)) + ", edge " + num(o.wi(10));
      o.ints(9, 9);
      // The integer rule leaves a blank after the number. Stepping back one position puts the
      // point over that blank, so surface 12 and edge 3 read "12.3 " and not "12 .3 ".
      o.at(o.pos - 1);
      o.lit(".");
      o.ints(10, 10);
      break;
    case 5:
      o.descr = "attach face to surface " + num(o.wi(9));
      o.ints(9, 9);
      break;
    case 6:
      o.descr = "spline interpolation of edges";
      o.letter(o.wi(17));
      // The two end switches are written as one two-digit group, "10 " for the first on and the
      // second off. Three reals follow for each end that is on, so the digits tell which end a
      // lone triple belongs to.
      o.lit(o.wi(9) == 1 ? "1" : "0");
      o.lit(o.wi(10) == 1 ? "1 " : "0 ");
      if (o.wi(9) == 1) o.reals(11, 13);
      if (o.wi(10) == 1) o.reals(14, 16);
      break;
    default: break;
  }
}

void kind62(Histout& o) {
  o.word = "vorur";
  o.descr = "auto quad extrude";
  const hxint ncrv = o.wi(8);
  if (ncrv >= 1) {
    o.lit("crv ");
    // The curve numbers start at word 9 and word 8 counts them. With curves 11 and 14 and a 3 in
    // word 7 the arguments read "crv 11 14 ; mat 3 ;".
    for (hxint c = 0; c < ncrv; ++c) o.ints(9 + c, 9 + c);
    o.lit("; ");
  }
  if (o.wi(7) >= 1) {
    o.lit("mat ");
    o.ints(7, 7);
  }
  o.lit(";");
}

}  // namespace

// True means that the kind belongs here, even if its record held a code that left the text blank.
// A new kind needs its case here as well as its own function.
bool histtext17(hxint kind, Histout& o) {
  switch (kind) {
    case 17: kind17(o); return true;
    case 18: kind18(o); return true;
    case 19:
      o.word = "ssf";
      o.descr = "shell surface projection ";
      o.ints(28, 28);
      return true;
    case 21:
      o.word = "or";
      o.descr = "brick orientation ";
      o.letter(o.wi(7));
      o.letter(o.wi(8));
      return true;
    case 22:
      // Word 9 picks between two commands stored in the same list. Both take their direction from
      // word 11, but "nds" reads the integer in word 10 where "drs" reads the reals in words 7 and
      // 8.
      if (o.wi(9) == 2) {
        // "nds": the spacing follows a nodal density function.
        o.word = "nds";
        o.descr = "nodal density spacing ";
        o.letter(o.wi(11));
        o.ints(10, 10);
        return true;
      }
      o.word = "drs";
      o.descr = "double relative spacing ";
      o.letter(o.wi(11));
      o.reals(7, 8);
      return true;
    case 23: kind23(o); return true;
    case 25:
      o.word = "sd";
      o.descr = "face surface ";
      o.ints(7, 7);
      o.lit("face ");
      return true;
    case 30:
      o.word = "sc";
      o.descr = "ALE smoothing constraints ";
      o.letter(o.wi(7));
      return true;
    case 32: kind32(o); return true;
    case 50:
      o.word = "esmp";
      o.descr = "elliptic smoothing parameter ";
      o.ints(7, 8);
      o.reals(9, 9);
      // Word 10 is shown only when word 8 is 4.
      if (o.wi(8) == 4) o.reals(10, 10);
      return true;
    case 51:
      o.word = "tmplt";
      o.descr = "template for spherical projection ";
      o.ints(7, 7);
      return true;
    case 52:
      o.word = "spp";
      o.descr = "spherical projection ";
      o.letter(o.wi(7));
      // A direction letter with its blank fills positions 1 and 2. Setting the position keeps the
      // reals starting at 3 even when word 7 gives no letter.
      o.at(3);
      o.reals(8, 10);
      o.ints(11, 11);
      return true;
    case 55:
      o.word = "shtoso";
      o.descr = "shell-to-solid ";
      o.ints(7, 7);
      if (o.wi(8) == 1) {
        o.lit("edge ");
      } else if (o.wi(8) == 2) {
        o.letter(o.wi(9));
        o.ints(10, 11);
      }
      return true;
    case 57:
      o.word = "chz";
      o.descr = "Cohesive Elements ";
      o.ints(7, 7);
      return true;
    case 58:
      o.word = "esh";
      o.descr = "Embedded Shells ";
      o.ints(11, 11);
      o.reals(12, 12);
      o.lit("; ");
      return true;
    case 59:
      o.word = "hole";
      o.descr = "Hole ";
      o.reals(7, 13);
      o.lit("fn ");
      o.reals(15, 17);
      o.lit("inr ");
      // Word 14 is written after words 15 to 17, so the order of the arguments differs from that
      // of the record.
      o.reals(14, 14);
      o.lit("net ");
      o.ints(18, 18);
      o.lit("; ");
      return true;
    case 62: kind62(o); return true;
    default: return false;
  }
}

}  // namespace hx
