// History text of the recorded command kinds 3 to 16: boundary constraints,
// deletions, node positions, loads, element properties, surface
// projections, nodal conditions, relaxation and interpolation, spacings,
// momentum deposition, shell normals and boundary faces.
#include <cstdint>
#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtext.h"

namespace hx {

namespace {

// Rebuilds readable command text from the numbered words of a history record. Control enters at
// histtext3, which picks a function by kind; those functions branch again on a subcode held in the
// record, so the same word number can stand for different things in different branches. Each
// branch sets the command word and description, then adds literals and values to the one Histout
// passed along by reference. The order of these calls is the order of the command's arguments, so
// they can't be swapped freely.
const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
const char* const flag0[6] = {"dx 0 ", "dy 0 ", "dz 0 ", "rx 0 ", "ry 0 ", "rz 0 "};

// Word 13 tells the global form from the local one, which also shows word 14. Words 7 to 12 hold
// one flag for each degree of freedom, and a flag other than 0 or 1 prints nothing: 1, 1, 0, 2, 2,
// 2 gives "dx 1 dy 1 dz 0 ; ".
void kind3(Histout& o) {
  const hxint form = o.wi(13);
  if (form == 1) {
    o.word = "b";
    o.descr = "boundary";
  } else if (form == 2) {
    o.word = "lb";
    o.descr = "local boundary";
    o.ints(14, 14);
  }
  for (int d = 0; d < 6; ++d) {
    const hxint v = o.wi(7 + d);
    if (v == 1) o.lit(flag1[d]);
    else if (v == 0) o.lit(flag0[d]);
  }
  o.lit("; ");
}

// Words 8, 10 and 12 are switches where zero, not one, means that the coordinate is given; its
// value sits in the word after the switch. The letters come first as one literal, then the values
// in the same order, so both groups of tests must agree. With words 8, 10, 12 = 0, 1, 0 the text
// is "xz " followed by words 9 and 13.
void axisletters(Histout& o) {
  std::string letters;
  if (o.wi(8) == 0) letters += "x";
  if (o.wi(10) == 0) letters += "y";
  if (o.wi(12) == 0) letters += "z";
  o.at(1);
  o.lit(letters + " ");
  if (o.wi(8) == 0) o.reals(9, 9);
  if (o.wi(10) == 0) o.reals(11, 11);
  if (o.wi(12) == 0) o.reals(13, 13);
}

// Word 7 is the subcode. Codes 1 and 4 share one text, as do 3 and 5, so the history can't tell
// the members of a pair apart. An unlisted code leaves the word and description untouched.
void kind5(Histout& o) {
  switch (o.wi(7)) {
    case 0:
      o.word = "pb";
      o.descr = "place region ";
      axisletters(o);
      break;
    case 1:
    case 4:
      o.word = "mb";
      o.descr = "move region ";
      axisletters(o);
      break;
    case 2:
      o.word = "q";
      o.descr = "equate ";
      break;
    case 3:
    case 5:
      o.word = "tr";
      o.descr = "transform ";
      o.name(o.wi(26));
      break;
    case 6:
      o.word = "ilin";
      o.descr = "initial interp ";
      break;
    default: break;
  }
}

// The value's place depends on the property: an integer in word 8 for the material, a real in word
// 10 for the thickness and in word 12 for the shell offset. Subcode 4 uses both words 8 and 10.
void kind7(Histout& o) {
  switch (o.wi(7)) {
    case 1:
      o.word = "mt";
      o.descr = "material ";
      o.ints(8, 8);
      break;
    case 2:
      o.word = "th";
      o.descr = "thickness ";
      o.reals(10, 10);
      break;
    case 6:
      o.word = "shoff";
      o.descr = "shell offset ";
      o.reals(12, 12);
      break;
    case 4:
      o.word = "vhg";
      o.descr = "volumetric heat ";
      o.ints(8, 8);
      o.reals(10, 10);
      break;
    default:
      o.word = "vhg";
      o.descr = "volumetric heat ";
      break;
  }
}

// A literal and then the next item at position p.
void litat(Histout& o, const char* s, hxint p) {
  o.lit(s);
  o.at(p);
}

void kind8(Histout& o) {
  o.word = "sf";
  o.descr = "surface projection ";
  // A nonzero word 28 takes precedence over the subcode in word 7, so the return must come before
  // the switch.
  if (o.wi(28) != 0) {
    o.lit("sd ");
    o.ints(28, 28);
    return;
  }
  switch (o.wi(7)) {
    case 0:
      o.lit("sd ");
      o.ints(28, 28);
      break;
    case 1:
      o.lit("pr ");
      o.reals(8, 13);
      break;
    case 3: {
      // Word 15 is a real that carries a small integer, hence the rounding before the comparison.
      // Values 2, 3 and 4 choose the x, y and z forms, which need only the number in word 14; any
      // other value prints the six reals of words 8 to 13 before it.
      const hxint v = nintr(o.wr(15));
      if (v >= 2 && v <= 4) {
        // These literals have no trailing blank, so the number after them is placed by position
        // instead.
        litat(o, v == 2 ? "crx" : v == 3 ? "cry" : "crz", 5);
        o.intval(nintr(o.wr(14)));
      } else {
        o.lit("cr ");
        o.reals(8, 13);
        o.intval(nintr(o.wr(14)));
      }
      break;
    }
    case 4:
      o.lit("cp ");
      // Adding 0.5 and truncating rounds to the nearest integer for values of zero or more: 6.9999
      // becomes 7.4999 and then 7. Negative values would not round this way.
      o.intval(static_cast<hxint>(o.wr(20) + 0.5));
      o.name(nintr(o.wr(21)));
      break;
    case 5:
      o.lit("sp ");
      o.reals(8, 11);
      break;
    case 6:
      o.lit("er ");
      o.reals(8, 15);
      break;
    case 9:
      // A second subcode, in word 15, selects how the plane was given. Forms 2 to 4 need just the
      // name from word 14, while forms 5 and 6 print nine reals, words 16 to 24, and form 6 adds
      // word 14 as a real.
      switch (nintr(o.wr(15))) {
        case 1:
          o.lit("plan ");
          o.reals(8, 13);
          break;
        case 2:
          o.lit("xyplan ");
          o.name(nintr(o.wr(14)));
          break;
        case 3:
          o.lit("yzplan ");
          o.name(nintr(o.wr(14)));
          break;
        case 4:
          o.lit("xzplan ");
          o.name(nintr(o.wr(14)));
          break;
        case 5:
          o.lit("pl3 ");
          o.reals(16, 24);
          break;
        case 6:
          o.lit("pl3o ");
          o.reals(16, 24);
          o.reals(14, 14);
          break;
        default: break;
      }
      break;
    case 10: {
      o.lit("sds ");
      const hxint s = static_cast<hxint>(o.wr(11) + 0.5);
      const hxint m = static_cast<hxint>(o.wr(12) + 0.5);
      // Word 11 is the first entry and word 12 the number of entries in the compsurf array,
      // counted from 1. Entries outside the array are skipped one by one: start 4 and count 3
      // visit 4, 5 and 6, and with an array length of 5 the last is dropped. A count of zero
      // prints only the literal.
      for (hxint e = s; e < s + m; ++e)
        if (e >= 1 && e <= walen(wa::compsurf)) o.intval(waint(wa::compsurf, e));
      break;
    }
    case 11:
      switch (nintr(o.wr(15))) {
        case 1:
          o.lit("cy ");
          o.reals(8, 14);
          break;
        case 2:
        case 3:
        case 4: {
          const hxint v = nintr(o.wr(15));
          // Here word 14 is printed as a real and the name comes from word 16, unlike the plane
          // forms above, where word 14 holds the name.
          o.lit(v == 2 ? "xcy " : v == 3 ? "ycy " : "zcy ");
          o.reals(14, 14);
          o.name(nintr(o.wr(16)));
          break;
        }
        default: break;
      }
      break;
    case 12:
      // The form is read from word 18 here, not from word 15 as in the cases above. The words are
      // also printed out of numerical order, 21 to 23 before 11 onward, since the argument order
      // counts and not the storage order.
      switch (nintr(o.wr(18))) {
        case 1:
          o.lit("cone ");
          o.reals(21, 23);
          o.reals(11, 14);
          o.reals(16, 16);
          break;
        case 2:
          o.lit("cn2p ");
          o.reals(21, 23);
          o.reals(11, 13);
          o.reals(19, 20);
          o.reals(16, 17);
          break;
        default: break;
      }
      break;
    case 14:
      o.lit("ts ");
      o.reals(8, 16);
      break;
    case 19:
      o.lit("iplan ");
      o.reals(11, 14);
      break;
    default: break;
  }
}

// Adds the optional parts of a prescribed motion. A birth (word 15) or death (word 14) of exactly
// zero counts as not given and is left out. The flag only swaps the order of the two; kind9 sets
// it for the accelerations.
void timeitems(Histout& o, bool deathfirst) {
  if (o.wi(13) == 1) o.lit("exclude ");
  auto birth = [&] {
    if (o.wr(15) != 0.0) {
      o.lit("birth ");
      o.reals(15, 15);
    }
  };
  auto death = [&] {
    if (o.wr(14) != 0.0) {
      o.lit("death ");
      o.reals(14, 14);
    }
  };
  if (deathfirst) {
    death();
    birth();
  } else {
    birth();
    death();
  }
}

// Shared by the master (code 17) and slave (code 18) forms. Only the master form has the real in
// word 8, and the two keep the "xco" offset in different words.
void springtext(Histout& o, hxint code) {
  static const char* const names[6] = {"dx ", "dy ", "dz ", "rx ", "ry ", "rz "};
  o.ints(7, 7);
  if (code == 17) {
    o.lit("m ");
    o.reals(8, 8);
  } else {
    o.lit("s ");
  }
  o.flags(o.wi(9), names);
  const hxint w13 = o.wi(13);
  // Word 13 packs two options: the remainder by 16 is the "orop" number, and a value from 16 to 31
  // also switches "prflg" on. For example 19 gives "orop 3" and "prflg 1", while 16 gives "prflg
  // 1" alone.
  const hxint orop = w13 % 16;
  if (orop != 0) {
    o.lit("orop ");
    o.intval(orop);
    // Word 14 serves the master and word 16 the slave. The three offsets are looked at only when
    // "orop" is nonzero, and each is left out when it is zero.
    const hxint xw = code == 17 ? 14 : 16;
    if (o.wr(xw) != 0.0) {
      o.lit("xco ");
      o.reals(xw, xw);
    }
    if (o.wr(10) != 0.0) {
      o.lit("yco ");
      o.reals(10, 10);
    }
    if (o.wr(11) != 0.0) {
      o.lit("zco ");
      o.reals(11, 11);
    }
  }
  if (w13 >= 16 && w13 <= 31) o.lit("prflg 1 ");
  if (o.wr(15) != 0.0) {
    o.lit("ofsi ");
    o.reals(15, 15);
  }
}

// The code must lie in 60 to 65, because code - 60 indexes a table of six without a check; the
// case labels in kind9 guarantee it. Birth and death are printed only when positive, a stricter
// test than the nonzero one in timeitems.
void rotationtext(Histout& o, hxint code) {
  o.ints(7, 7);
  o.reals(8, 8);
  if (o.wr(14) > 0.0) {
    o.lit("death ");
    o.reals(14, 14);
  }
  if (o.wr(15) > 0.0) {
    o.lit("birth ");
    o.reals(15, 15);
  }
  // The offset is a pair: both words are printed as soon as one is nonzero, so a zero beside a
  // nonzero value still appears.
  if (o.wr(16) != 0.0 || o.wr(17) != 0.0) {
    o.lit("offset ");
    o.reals(16, 17);
  }
  static const char* const kinds[6] = {"v ", "a ", "d ", "dofv ", "dofa ", "dofd "};
  o.lit(kinds[code - 60]);
  const bool e = o.wi(13) == 1;
  const double x = o.wr(9), y = o.wr(10), z = o.wr(11);
  // The axis is compared exactly with the unit vectors, and a match is shortened to a letter. With
  // word 13 equal to 1 the letter gets an "e" in front: (0, 1, 0) gives "ey ", otherwise "y ". A
  // direction with all three components nonzero is written out in full.
  if (x == 1.0 && y == 0.0 && z == 0.0) {
    o.lit(e ? "ex " : "x ");
  } else if (x == 0.0) {
    if (y == 1.0 && z == 0.0) o.lit(e ? "ey " : "y ");
    else if (y == 0.0 && z == 1.0) o.lit(e ? "ez " : "z ");
  } else if (y != 0.0 && z != 0.0) {
    o.lit(e ? "ev " : "v ");
    o.reals(9, 11);
  }
}

void kind9(Histout& o) {
  const hxint code = o.wi(12);
  auto set = [&](const char* w, const char* d) {
    o.word = w;
    o.descr = d;
  };
  auto force = [&] {
    o.ints(7, 7);
    o.reals(8, 11);
  };
  // The argument order is fixed: integer word 7, real word 8, then the optional time items, then
  // the three components of words 9 to 11.
  auto motion = [&](bool deathfirst) {
    o.ints(7, 7);
    o.reals(8, 8);
    timeitems(o, deathfirst);
    o.reals(9, 11);
  };
  // For codes 0, 1, 2 and 20, adding 100 gives the cylindrical form and adding 200 the spherical
  // one, with the same items. So 102 is the cylindrical variant of velocity, code 2.
  switch (code) {
    case 0: set("fc", "force "); force(); break;
    case 100: set("fcc", "cylindrical force "); force(); break;
    case 200: set("fcs", "spherical force "); force(); break;
    case 1: set("fd", "fixed displacement "); motion(false); break;
    case 101: set("fdc", "cylindrical displacement "); motion(false); break;
    case 201: set("fds", "spherical displacement "); motion(false); break;
    case 2: set("fv", "velocity "); motion(false); break;
    case 102: set("fvc", "cylindrical velocity "); motion(false); break;
    case 202: set("fvs", "spherical velocity "); motion(false); break;
    case 20: set("acc", "acceleration "); motion(true); break;
    case 120: set("accc", "cylindrical acceleration "); motion(true); break;
    case 220: set("accs", "spherical acceleration "); motion(true); break;
    case 3: set("ft", "temperature "); o.ints(7, 7); o.reals(8, 8); break;
    case 4: set("tm", "temperature "); o.reals(8, 8); break;
    case 5: set("sw", "stone wall "); o.ints(7, 7); break;
    case 8: set("v", "velocity "); o.reals(8, 8); break;
    case 15: set("fn", "failure nodes "); o.reals(8, 8); break;
    case 17: set("spdp", "master springs "); springtext(o, 17); break;
    case 18: set("spdp", "slave springs "); springtext(o, 18); break;
    case 22:
      set("hfl", "nodal heat flux ");
      if (o.wi(7) == 1) o.lit("heat ");
      else if (o.wi(7) == 2) o.lit("flow ");
      // Fixes the position of the value, so that it stands in the same place whether or not "heat
      // " or "flow " was written.
      o.at(6);
      o.reals(8, 8);
      break;
    case 23: set("fa", "fixed nodal rotations "); o.reals(9, 11); break;
    case 24: set("mp", "magnetic potential "); o.reals(8, 8); break;
    case 25:
      set("mom", "nodal moments ");
      o.ints(7, 7);
      o.reals(8, 8);
      // Only one axis letter is written, that of the first nonzero component in the order x, y, z:
      // (0, 2, 5) gives "y ".
      if (o.wr(9) != 0.0) o.lit("x ");
      else if (o.wr(10) != 0.0) o.lit("y ");
      else if (o.wr(11) != 0.0) o.lit("z ");
      break;
    case 27: set("ve", "intial nodal velocity "); o.reals(9, 11); break;
    case 30: set("te", "temperature "); o.reals(8, 8); break;
    case 31: set("nmt", "nodal material "); o.ints(7, 7); break;
    case 56: set("dis", "intial nodal displacement "); o.reals(9, 11); break;
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
      set("frb", "prescribed rotational boundary condition ");
      rotationtext(o, code);
      break;
    default: break;
  }
}

// The relaxation methods share word 8 as an integer and words 9 and 10 as reals; subcode 5 adds
// words 12 and 13. Subcodes 2 and 3 have one text and no items.
void kind10(Histout& o) {
  switch (o.wi(7)) {
    case 1:
      o.word = "relax";
      o.descr = "equipotential relaxation";
      o.ints(8, 8);
      o.reals(9, 10);
      break;
    case 2:
    case 3:
      o.word = "tf";
      o.descr = "transfinite interpolation ";
      break;
    case 4:
      o.word = "tme";
      o.descr = "Thomas-Middlecoff relaxation ";
      o.ints(8, 8);
      o.reals(9, 10);
      break;
    case 5:
      o.word = "esm";
      o.descr = "elliptic smoothing ";
      o.ints(8, 8);
      o.reals(9, 10);
      o.reals(12, 13);
      break;
    case 6:
      o.word = "unifm";
      o.descr = "uniform relaxation ";
      o.ints(8, 8);
      o.reals(9, 10);
      break;
    default: break;
  }
}

void kind12(Histout& o) {
  const hxint sub = o.wi(9);
  // An unknown subcode returns before anything is set, so the description is never filled in
  // without a command word to go with it.
  if (sub < 1 || sub > 3) return;
  o.descr = "relative space of nodes ";
  o.letter(o.wi(8));
  if (sub == 1) {
    o.word = "res";
    o.reals(7, 7);
  } else if (sub == 3) {
    o.word = "das";
    o.reals(7, 7);
    o.reals(10, 10);
  } else {
    o.word = "as";
    const double v = o.wr(7);
    // The sign of word 7 is a switch and its size the spacing, so they are split again: 2.5 gives
    // "0 " and 2.5, while -2.5 gives "1 " and 2.5. Zero falls on the "1 " side.
    o.lit(v > 0.0 ? "0 " : "1 ");
    o.realval(v < 0.0 ? -v : v);
  }
}

// This kind puts its values into the description and adds no items. Word 7 must be exactly 1 or -1
// for an orientation; otherwise the coordinates in words 8 to 10 are not read.
void kind15(Histout& o) {
  o.word = "n";
  const double v = o.wr(7);
  if (v != 1.0 && v != -1.0) {
    o.descr = "shell face orientation not set ";
    return;
  }
  std::string d = v == 1.0 ? "orient shell face toward " : "orient shell face away from ";
  for (hxint m = 8; m <= 10; ++m) {
    char f[8];
    // The buffer is used as exactly eight characters, so the length is passed to the string and no
    // terminator is relied on.
    realfmt8(f, o.wr(m));
    d += std::string(f, 8) + " ";
  }
  o.descr = d;
}

// One boundary type by its code. The member at is the position just after the word, its length
// with the blank plus one: "wall " has 5 characters and gives 6, "interior " has 9 and gives 10. A
// changed word needs its position changed too.
struct Fluenttype {
  hxint code;
  const char* word;
  hxint at;
};
constexpr Fluenttype fluenttypes[] = {
    {2, "interior ", 10}, {3, "wall ", 6},      {4, "pr_inlet ", 10},  {41, "inlet_ve ", 10},
    {42, "intake_f ", 10}, {5, "pr_outle ", 10}, {51, "exhaust_ ", 10}, {52, "outlet_v ", 10},
    {7, "symmetry ", 10}, {8, "per_shad ", 10},  {9, "pr_far_f ", 10},  {10, "velocity ", 10},
    {12, "periodic ", 10}, {14, "fan ", 5},      {141, "porous_j ", 10}, {142, "radiator ", 10},
    {20, "mass_flo ", 10}, {24, "interfac ", 10}, {36, "outflow ", 9},   {37, "axis ", 6},
};

// Word 10 equal to 1 means the master side, which has no values of its own; the "fsf" pair is
// tested for either side.
void slidingtext(Histout& o) {
  o.ints(9, 9);
  if (o.wi(10) == 1) {
    o.lit("m ");
  } else {
    o.lit("s ");
    // The pair in words 7 and 8 follows the pair in words 11 and 12, so the first must be printed,
    // even as zeros, whenever the second is. With 0, 0 in 11 and 12 and 1, 2 in 7 and 8 all four
    // appear; if the four are zero, none does.
    if (!(o.wr(11) == 0.0 && o.wr(12) == 0.0 && o.wr(7) == 0.0 && o.wr(8) == 0.0)) o.reals(11, 12);
    if (!(o.wr(7) == 0.0 && o.wr(8) == 0.0)) o.reals(7, 8);
  }
  if (!(o.wr(18) == 0.0 && o.wr(19) == 0.0)) {
    o.lit("fsf ");
    o.reals(18, 19);
  }
}

void kind16(Histout& o) {
  auto set = [&](const char* w, const char* d) {
    o.word = w;
    o.descr = d;
  };
  switch (o.wi(13)) {
    case -34: {
      set("fbc", "fluent boundary condition ");
      // Position 1 stays in force when the code isn't in the table, and then no type word is
      // written before the integer.
      hxint at = 1;
      for (const Fluenttype& t : fluenttypes)
        if (t.code == o.wi(7)) {
          o.lit(t.word);
          at = t.at;
        }
      o.at(at);
      o.ints(8, 8);
      break;
    }
    case -20: set("il", "inlet "); break;
    case -19: set("ol", "outlet "); break;
    case -18: set("bv", "boundary velocities "); o.reals(8, 10); break;
    case -17: set("cvt", "convection thermal load "); o.reals(8, 9); break;
    case -16: set("iss", "interface save segments "); break;
    case -15: set("syf", "symmetry plane with failure "); o.ints(7, 7); o.reals(8, 8); break;
    case -12: set("nr", "non-reflecting "); break;
    case -8: set("bf", "bulk fluid "); o.ints(7, 8); o.reals(9, 11); break;
    case -7: set("efl", "electric flux "); o.reals(8, 8); break;
    case -6:
      set("re", "radiation enclosure ");
      o.ints(7, 7);
      // The real in word 8 is shown only when the integer in word 7 is zero.
      if (o.wi(7) == 0) o.reals(8, 8);
      o.lit(o.wr(9) == 0.0 ? "yes " : "no ");
      break;
    // Two pairs of an integer and a real, words 7 and 8 and then 9 and 10, kept in that order. The
    // convection case below has the same layout with word 11 added.
    case -5: set("rb", "radiation "); o.ints(7, 7); o.reals(8, 8); o.ints(9, 9); o.reals(10, 10); break;
    case -4: set("cv", "convection "); o.ints(7, 7); o.reals(8, 8); o.ints(9, 9); o.reals(10, 11); break;
    case -3: set("fl", "flux "); o.ints(7, 7); o.reals(8, 8); break;
    case -2: set("si", "sliding interface "); slidingtext(o); break;
    case -1: set("pr", "pressure "); o.ints(7, 7); o.reals(8, 8); break;
    default: break;
  }
}

}  // namespace

// True means that the kind is handled here, not that text was made: a subcode without a branch
// still returns true. Kinds outside the list, 14 among them, return false and leave the Histout
// untouched.
bool histtext3(hxint kind, Histout& o) {
  switch (kind) {
    case 3: kind3(o); return true;
    case 4: o.word = "de"; o.descr = "delete "; return true;
    case 5: kind5(o); return true;
    case 6:
      o.word = "ll";
      o.descr = "load ";
      o.ints(7, 7);
      o.reals(8, 12);
      return true;
    case 7: kind7(o); return true;
    case 8: kind8(o); return true;
    case 9: kind9(o); return true;
    case 10: kind10(o); return true;
    case 11: o.word = "lin"; o.descr = "linear interpolation "; return true;
    case 12: kind12(o); return true;
    case 13:
      o.word = "mdep";
      o.descr = "momentum deposition ";
      o.reals(7, 10);
      return true;
    case 15: kind15(o); return true;
    case 16: kind16(o); return true;
    default: return false;
  }
}

}  // namespace hx
