// History text of the joint, constraint, point-mass, spring, load, source
// term, initial condition and functional condition commands (kinds 20, 31,
// 34, 35, 37, 39, 40, 41, 42, 45, 46, 47, 48, 53 and 54).
#include <cstdint>
#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtext.h"

namespace hx {

namespace {

// The names stand in the digit order that the flags rule expects, and each carries its own
// separating blank. Joints and point masses share them.
const char* const freedoms[6] = {"dx ", "dy ", "dz ", "rx ", "ry ", "rz "};

// The text of the expression entry with q compiled items at position P of
// the text store.
void exprtext(Histout& o, hxint q, hxint P) {
  // The entry has the layout that the expression command uses: the length stands 2 * q + 1 words
  // after P and the characters follow it. With P = 1 and q = 2 the length is word 6 and the text
  // starts at word 7. Unlike there, the text is shown from its first character.
  const hxint at = P + 2 * q + 1;
  // An entry outside the store writes nothing and leaves the position alone, so the separators
  // that callers add still mark its place.
  if (P < 1 || q < 0 || at > walen(wa::expressions)) return;
  hxint L = waint(wa::expressions, at);
  if (L > 1024 - o.pos) L = 1024 - o.pos;
  if (L < 1) return;
  o.lit(storedtext(at + 1, L));
}

void kind20(Histout& o) {
  o.word = "jt";
  o.descr = "joints ";
  o.ints(1, 2);
  // The node form and the point form are tested separately, so a record with both word 8 and word
  // 3 equal to 1 shows both.
  if (o.wi(8) == 1) {
    o.lit("n ");
    o.ints(9, 11);
  }
  if (o.wi(3) == 1) {
    o.lit("p ");
    o.reals(4, 6);
    o.ints(7, 7);
  }
  // The increment is left out at 1, whereas the items after it are left out at 0; "inc 0 " is
  // therefore written.
  if (o.wi(12) != 1) {
    o.lit("inc ");
    o.ints(12, 12);
  }
  if (o.wi(13) != 0) {
    o.lit("minc ");
    o.ints(13, 13);
  }
  if (o.wi(14) != 0) o.flags(o.wi(14), freedoms);
  if (o.wi(15) != 0) {
    o.lit("llinc ");
    o.ints(15, 15);
  }
  if (o.wi(16) != 0) {
    o.lit("glinc ");
    o.ints(16, 16);
  }
  o.lit("; ");
}

void kind34(Histout& o) {
  static const char* const vars[16] = {"nvu",  "nvv",  "nvw",  "nvpp", "nvk1",  "nvk2", "nvd1", "nvd2",
                                       "nvh",  "nvrx", "nvry", "nvrz", "narho", "nap",  "nat",  "len"};
  static const char* const arrays[8] = {"va", "vb", "vc", "vd", "ve", "vf", "vu", "vi"};
  const hxint mode = o.wi(10);
  if (mode == 1) {
    o.word = "setsor";
    o.descr = "source terms ";
  } else if (mode == 2) {
    o.word = "inizone";
    o.descr = "initial conditions ";
  }
  // The variable is looked up for both commands, but what follows depends on the mode: two reals
  // for "setsor", an array name for "inizone". In mode 2, a 15 in word 7 and a 3 in word 11 give
  // "nat vc ".
  const hxint v = o.wi(7);
  if (v >= 1 && v <= 16) o.lit(std::string(vars[v - 1]) + " ");
  if (mode == 1) {
    o.reals(8, 9);
  } else if (mode == 2) {
    const hxint a = o.wi(11);
    if (a >= 1 && a <= 8) o.lit(std::string(arrays[a - 1]) + " ");
  }
}

void kind35(Histout& o) {
  static const char* const massfree[6] = {"mdx ", "mdy ", "mdz ", "mrx ", "mry ", "mrz "};
  o.descr = "point mass ";
  // The short form shows just the mass from word 13. The other form puts the number in word 1 and
  // the reals in words 7 to 9 before the mass, and the constraint flags of word 10 after it.
  if (o.wi(12) == 1) {
    o.word = "pm";
    o.reals(13, 13);
  } else {
    o.word = "npm";
    o.ints(1, 1);
    o.reals(7, 9);
    o.reals(13, 13);
    o.flags(o.wi(10), freedoms);
  }
  o.flags(o.wi(19), massfree);
  // Zero counts as not given, so an item explicitly set to zero does not appear. The calls below
  // fix the order shown, with the two damping values ahead of the inertias although their words
  // come later.
  auto item = [&](hxint w, const char* label) {
    if (o.wr(w) != 0.0) {
      o.lit(label);
      o.reals(w, w);
    }
  };
  item(17, "pdamp ");
  item(18, "cdamp ");
  item(14, "ixx ");
  item(15, "iyy ");
  item(16, "izz ");
}

void kind37(Histout& o) {
  static const char* const end1[6] = {"dx1 ", "dy1 ", "dz1 ", "rx1 ", "ry1 ", "rz1 "};
  static const char* const end2[6] = {"dx2 ", "dy2 ", "dz2 ", "rx2 ", "ry2 ", "rz2 "};
  o.word = "spring";
  o.descr = "spring ";
  o.ints(7, 7);
  // Word 9 tells how the first end is given: 1 for the three integers in words 1 to 3, 2 for a
  // single number in word 1, written further down as "pm1 ". Word 12 does the same for the second
  // end with words 4 to 6.
  if (o.wi(9) == 1) {
    o.lit("v1 ");
    o.ints(1, 3);
  }
  auto intitem = [&](bool when, const char* label, hxint w) {
    if (when) {
      o.lit(label);
      o.ints(w, w);
    }
  };
  // The first three increments appear only from 2 upward, so a step of 1 is not shown. "sminc "
  // and the later integer items appear from 1 upward.
  intitem(o.wi(8) >= 2, "sinc ", 8);
  intitem(o.wi(10) >= 2, "pminc1 ", 10);
  intitem(o.wi(13) >= 2, "pminc2 ", 13);
  intitem(o.wi(16) >= 1, "sminc ", 16);
  intitem(o.wi(9) == 2, "pm1 ", 1);
  o.flags(o.wi(11), end1);
  if (o.wi(12) == 1) {
    o.lit("v2 ");
    o.ints(4, 6);
  } else if (o.wi(12) == 2) {
    o.lit("pm2 ");
    o.ints(4, 4);
  }
  o.flags(o.wi(14), end2);
  intitem(o.wi(15) >= 1, "sddn ", 15);
  // An amplitude of exactly 1.0 is left out; an amplitude of 0.0 is written.
  if (o.wr(17) != 1.0) {
    o.lit("amp ");
    o.reals(17, 17);
  }
  intitem(o.wi(18) >= 1, "orop ", 18);
  intitem(o.wi(19) >= 1, "prflg ", 19);
  if (o.wr(20) > 0.0) {
    o.lit("ofsi ");
    o.reals(20, 20);
  }
  static const char* const comps[3] = {"xco ", "yco ", "zco "};
  // Words 21 to 23 are tested one by one, so a nonzero word 22 alone gives just "yco " and its
  // value.
  for (int c = 0; c < 3; ++c)
    if (o.wr(21 + c) != 0.0) {
      o.lit(comps[c]);
      o.reals(21 + c, 21 + c);
    }
}

void kind40(Histout& o) {
  static const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
  o.word = "sfb";
  o.descr = "surface boundary constraint ";
  if (o.wi(13) == 1) o.lit("m ");
  else if (o.wi(13) == 2) o.lit("s ");
  switch (o.wi(14)) {
    case 0:
      o.lit("none ");
      // Without a direction, words 7 to 9 are read as a choice: "t " when 7 and 8 are both 1,
      // otherwise "n " when 9 is 1.
      if (o.wi(7) == 1 && o.wi(8) == 1) o.lit("t ");
      else if (o.wi(9) == 1) o.lit("n ");
      break;
    case 1: o.lit("i "); break;
    case 2: o.lit("j "); break;
    case 3: o.lit("k "); break;
    case 4:
      o.lit("coor ");
      o.reals(15, 17);
      break;
    default: break;
  }
  // With a direction the same words, up to word 12, are six single freedoms. A direction of 3 with
  // words 7 and 12 set gives "k dx 1 rz 1 ".
  if (o.wi(14) != 0)
    for (int d = 0; d < 6; ++d)
      if (o.wi(7 + d) == 1) o.lit(flag1[d]);
}

void kind42(Histout& o) {
  // The hundreds of the code pick the coordinate form (none plain, 1 polar, 2 spherical); the
  // remainder is 2 for velocity and 20 for acceleration.
  switch (o.wi(16)) {
    case 2: o.word = "fvv"; o.descr = "functional vel. "; break;
    case 102: o.word = "fvvc"; o.descr = "functional polar vel. "; break;
    case 202: o.word = "fvvs"; o.descr = "functional spherical vel. "; break;
    case 20: o.word = "vacc"; o.descr = "functional acc. "; break;
    case 120: o.word = "vaccc"; o.descr = "functional polar acc. "; break;
    case 220: o.word = "vaccs"; o.descr = "functional spherical acc. "; break;
    default: break;
  }
  o.ints(7, 7);
  // Four expressions are stored as pairs of item count and position in words 8 and 9 up to 14 and
  // 15. The separator is written even for an empty one, so a reader can still tell which of the
  // four is missing.
  for (hxint w = 8; w <= 14; w += 2) {
    exprtext(o, o.wi(w), o.wi(w + 1));
    o.lit("; ");
  }
}

void kind46(Histout& o) {
  // Only the fixed temperature carries a number, in word 8; the initial temperature goes straight
  // to its expression. Another code leaves the row text blank.
  if (o.wi(7) == 3) {
    o.word = "vft";
    o.descr = "functional fixed temp ";
    o.ints(8, 8);
    exprtext(o, o.wi(9), o.wi(10));
  } else if (o.wi(7) == 4) {
    o.word = "vtm";
    o.descr = "functional initial temp ";
    exprtext(o, o.wi(9), o.wi(10));
  }
}

void kind47(Histout& o) {
  const hxint code = o.wi(7);
  if (code == -4) {
    o.word = "vcv";
    o.descr = "functional heat convection ";
  } else if (code == -5) {
    o.word = "vrb";
    o.descr = "functional b. radiation ";
  } else if (code == -23) {
    o.word = "vfl";
    o.descr = "functional heat flux ";
  }
  o.ints(8, 8);
  exprtext(o, o.wi(10), o.wi(11));
  // The second integer and its expression belong to convection and radiation only. Word 9 is thus
  // written after the first expression, not beside word 8.
  if (code == -4 || code == -5) {
    o.lit("; ");
    o.ints(9, 9);
    exprtext(o, o.wi(12), o.wi(13));
  }
  // Convection has a third expression and is the only one of the three that ends with a separator.
  if (code == -4) {
    o.lit("; ");
    exprtext(o, o.wi(14), o.wi(15));
    o.lit("; ");
  }
}

void kind48(Histout& o) {
  o.word = "cfc";
  o.descr = "convective flow condition ";
  const std::int64_t words[2] = {o.wi(7), o.wi(8)};
  std::string id(16, ' ');
  // The length goes in as the capacity of the buffer and comes back as the number of characters to
  // keep.
  hxint len = 16;
  unpacktext(words, 2, id.data(), len);
  id.resize(static_cast<std::size_t>(len));
  while (!id.empty() && id.back() == ' ') id.pop_back();
  // The padding was stripped so that exactly one blank parts the name from the keyword.
  o.lit(id + " ");
  // A first word of 0 marks a keyword without values, as for "wall " and "ob "; otherwise the
  // reals from w1 to w2 follow it.
  auto opt = [&](const char* label, hxint w1, hxint w2) {
    o.lit(label);
    if (w1 > 0) o.reals(w1, w2);
  };
  switch (o.wi(9)) {
    case 1: opt("fv ", 10, 12); break;
    case 2: opt("ft ", 10, 10); break;
    case 3: opt("fsp ", 10, 11); break;
    case 4: opt("ol ", 10, 10); break;
    case 5: opt("il ", 10, 12); break;
    case 6: opt("wall ", 0, 0); break;
    case 7: opt("ufl ", 10, 10); break;
    case 8: opt("vfl ", 10, 10); break;
    case 9: opt("wfl ", 10, 10); break;
    case 10: opt("tfl ", 10, 10); break;
    case 11: opt("spf ", 10, 11); break;
    case 12: opt("ob ", 0, 0); break;
    default: break;
  }
}

void kind53(Histout& o) {
  static const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
  static const char* const flag0[6] = {"dx 0 ", "dy 0 ", "dz 0 ", "rx 0 ", "ry 0 ", "rz 0 "};
  o.word = "b";
  o.descr = "boundary";
  o.lit("sid ");
  o.ints(15, 15);
  // Each freedom has three outcomes: 1 and 0 are both written out and another value is passed
  // over. The surface constraint, by contrast, shows only the ones.
  for (int d = 0; d < 6; ++d) {
    if (o.wi(7 + d) == 1) o.lit(flag1[d]);
    else if (o.wi(7 + d) == 0) o.lit(flag0[d]);
  }
}

}  // namespace

bool histtext20(hxint kind, Histout& o) {
  switch (kind) {
    case 20: kind20(o); return true;
    case 31:
      o.word = "ndl";
      o.descr = "nodal distributed loads ";
      o.ints(7, 7);
      o.reals(8, 8);
      return true;
    case 34: kind34(o); return true;
    case 35: kind35(o); return true;
    case 37: kind37(o); return true;
    case 39:
      o.word = "csf";
      o.descr = "cross section forces ";
      o.ints(7, 8);
      return true;
    case 40: kind40(o); return true;
    case 41:
      o.word = "tepro";
      o.descr = "tempurature profile ";
      o.ints(7, 7);
      // Each expression is given by its count and position words, and both separators stay when an
      // expression is empty.
      exprtext(o, o.wi(8), o.wi(9));
      o.lit("; ");
      exprtext(o, o.wi(10), o.wi(11));
      o.lit("; ");
      return true;
    case 42: kind42(o); return true;
    case 45:
      o.word = "vvhg";
      o.descr = "functional heat generation ";
      o.ints(7, 7);
      exprtext(o, o.wi(8), o.wi(9));
      return true;
    case 46: kind46(o); return true;
    case 47: kind47(o); return true;
    case 48: kind48(o); return true;
    case 53: kind53(o); return true;
    case 54:
      o.word = "neu";
      o.descr = "Neumann boundary ";
      // A value other than 0 or 1 leaves the arguments empty.
      if (o.wi(7) == 0) o.lit("off ");
      else if (o.wi(7) == 1) o.lit("on ");
      return true;
    default: return false;
  }
}

}  // namespace hx
