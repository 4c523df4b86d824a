// History text of the part-building commands: boundary constraints,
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

// Turns one stored part command back into its history text. Each function reads the record's words
// through the Histout o, sets o.word and o.descr, and appends the operands; the order of the calls
// is the order of the items in the text. histtextbuild picks the function by the command's Plist
// kind, and most of these switch again on a subtype word inside the record. histtextrules is the
// wider entry, which falls through to the shape, set and load families when this one does not know
// the kind. No state is kept here between calls: all the results go into o.
const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
const char* const flag0[6] = {"dx 0 ", "dy 0 ", "dz 0 ", "rx 0 ", "ry 0 ", "rz 0 "};

// The local form has one operand more than the global one, the coordinate system number, and it
// must come before the freedoms. The closing semicolon ends the open list of freedoms.
void textcons(Histout& o) {
  const hxint form = o.i(Consw::form);
  if (form == 1) {
    o.word = "b";
    o.descr = "boundary";
  } else if (form == 2) {
    o.word = "lb";
    o.descr = "local boundary";
    o.ints(Consw::lsys, Consw::lsys);
  }
  // Each freedom has three states: 1 writes it with a 1, 0 writes it with a 0, and any other value
  // leaves it out. Flags 1, 0, 5 for the first three give "dx 1 dy 0 " and nothing for dz.
  for (int d = 0; d < 6; ++d) {
    const hxint v = o.i(Consw::flags + d);
    if (v == 1) o.lit(flag1[d]);
    else if (v == 0) o.lit(flag0[d]);
  }
  o.lit("; ");
}

// The letters come first as one item and the values follow in the same x, y, z order, so the two
// lists must test the same words. With x and z given the text is "xz " and then two numbers. Both
// the unset flags and the values lie two words apart per axis, hence the offsets 0, 2 and 4; a
// flag of 0 means that the axis was given.
void axisletters(Histout& o) {
  std::string letters;
  if (o.i(Nodeposw::unset) == 0) letters += "x";
  if (o.i(Nodeposw::unset + 2) == 0) letters += "y";
  if (o.i(Nodeposw::unset + 4) == 0) letters += "z";
  o.at(1);
  o.lit(letters + " ");
  if (o.i(Nodeposw::unset) == 0) o.reals(Nodeposw::value, Nodeposw::value);
  if (o.i(Nodeposw::unset + 2) == 0) o.reals(Nodeposw::value + 2, Nodeposw::value + 2);
  if (o.i(Nodeposw::unset + 4) == 0) o.reals(Nodeposw::value + 4, Nodeposw::value + 4);
}

// Several kinds share one command word: 1 and 4 are both written as mb, 3 and 5 both as tr. The
// word textpos is read for the transform kinds only; an unknown kind leaves word and description
// as they were.
void textnodepos(Histout& o) {
  switch (o.i(Nodeposw::kind)) {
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
      o.name(o.i(Nodeposw::textpos));
      break;
    case 6:
      o.word = "ilin";
      o.descr = "initial interp ";
      break;
    default: break;
  }
}

void textprops(Histout& o) {
  switch (o.i(Propw::kind)) {
    case 1:
      o.word = "mt";
      o.descr = "material ";
      o.ints(Propw::mat, Propw::mat);
      break;
    case 2:
      o.word = "th";
      o.descr = "thickness ";
      o.reals(Propw::thick, Propw::thick);
      break;
    case 6:
      o.word = "shoff";
      o.descr = "shell offset ";
      o.reals(Propw::offset, Propw::offset);
      break;
    // This kind uses the material and thickness words again for operands of its own, an integer
    // and then a real, so the meaning of those two words depends on the kind word.
    case 4:
      o.word = "vhg";
      o.descr = "volumetric heat ";
      o.ints(Propw::mat, Propw::mat);
      o.reals(Propw::thick, Propw::thick);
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

// The geometry type chooses the keyword, and the words from desc on are then read by a layout that
// belongs to that type alone. Types 3, 9, 11 and 12 carry a second selector among the descriptor
// words, stored as a real and rounded before it is compared. An unknown type or selector leaves
// only the command word and description.
void textsurfproj(Histout& o) {
  o.word = "sf";
  o.descr = "surface projection ";
  // A surface number, when present, wins over the type: the text then refers to the surface and
  // the descriptor words are not read.
  if (o.i(Sfw::sd) != 0) {
    o.lit("sd ");
    o.ints(Sfw::sd, Sfw::sd);
    return;
  }
  switch (o.i(Sfw::type)) {
    case 0:
      o.lit("sd ");
      o.ints(Sfw::sd, Sfw::sd);
      break;
    case 1:
      o.lit("pr ");
      o.reals(Sfw::desc, Sfw::desc + 5);
      break;
    case 3: {
      // Selectors 2 to 4 stand for the axis forms crx, cry and crz, whose text needs no axis
      // reals; any other value writes the six reals first. Both forms end with descriptor word 6,
      // rounded to an integer.
      const hxint v = nintr(o.r(Sfw::desc + 7));
      if (v >= 2 && v <= 4) {
        // These three literals have no trailing blank, unlike the others in this switch. Position
        // 5 leaves column 4 empty between the keyword and the number.
        litat(o, v == 2 ? "crx" : v == 3 ? "cry" : "crz", 5);
        o.intval(nintr(o.r(Sfw::desc + 6)));
      } else {
        o.lit("cr ");
        o.reals(Sfw::desc, Sfw::desc + 5);
        o.intval(nintr(o.r(Sfw::desc + 6)));
      }
      break;
    }
    case 4:
      o.lit("cp ");
      // Adding a half before the cast rounds a non-negative value to the nearest integer, so a
      // stored 6.9999 gives 7, where a bare cast would give 6.
      o.intval(static_cast<hxint>(o.r(Sfw::desc + 12) + 0.5));
      o.name(nintr(o.r(Sfw::desc + 13)));
      break;
    case 5:
      o.lit("sp ");
      o.reals(Sfw::desc, Sfw::desc + 3);
      break;
    case 6:
      o.lit("er ");
      o.reals(Sfw::desc, Sfw::desc + 7);
      break;
    case 9:
      switch (nintr(o.r(Sfw::desc + 7))) {
        case 1:
          o.lit("plan ");
          o.reals(Sfw::desc, Sfw::desc + 5);
          break;
        case 2:
          o.lit("xyplan ");
          o.name(nintr(o.r(Sfw::desc + 6)));
          break;
        case 3:
          o.lit("yzplan ");
          o.name(nintr(o.r(Sfw::desc + 6)));
          break;
        case 4:
          o.lit("xzplan ");
          o.name(nintr(o.r(Sfw::desc + 6)));
          break;
        case 5:
          o.lit("pl3 ");
          o.reals(Sfw::desc + 8, Sfw::desc + 16);
          break;
        case 6:
          // Same nine reals as pl3, followed by descriptor word 6, which is stored before them but
          // written after them.
          o.lit("pl3o ");
          o.reals(Sfw::desc + 8, Sfw::desc + 16);
          o.reals(Sfw::desc + 6, Sfw::desc + 6);
          break;
        default: break;
      }
      break;
    case 10: {
      o.lit("sds ");
      // The descriptor holds the first entry and the number of entries in the compsurf array, not
      // the surface numbers themselves. With s = 5 and m = 3 the entries 5, 6 and 7 are written.
      // Entries outside the array are passed over, so a bad range shortens the list instead of
      // reading beyond the array.
      const hxint s = static_cast<hxint>(o.r(Sfw::desc + 3) + 0.5);
      const hxint m = static_cast<hxint>(o.r(Sfw::desc + 4) + 0.5);
      for (hxint e = s; e < s + m; ++e)
        if (e >= 1 && e <= walen(wa::compsurf)) o.intval(waint(wa::compsurf, e));
      break;
    }
    case 11:
      switch (nintr(o.r(Sfw::desc + 7))) {
        case 1:
          o.lit("cy ");
          o.reals(Sfw::desc, Sfw::desc + 6);
          break;
        case 2:
        case 3:
        case 4: {
          // The axis forms 2, 3 and 4 replace the seven reals of the general cylinder by one real
          // and a name. Word 7 is the selector here, so the name is taken from word 8.
          const hxint v = nintr(o.r(Sfw::desc + 7));
          o.lit(v == 2 ? "xcy " : v == 3 ? "ycy " : "zcy ");
          o.reals(Sfw::desc + 6, Sfw::desc + 6);
          o.name(nintr(o.r(Sfw::desc + 8)));
          break;
        }
        default: break;
      }
      break;
    case 12:
      switch (nintr(o.r(Sfw::desc + 10))) {
        case 1:
          o.lit("cone ");
          // The operands are not in storage order: words 13 to 15 come first, then words from 3
          // on, then word 8. Merging or sorting these calls would change the order of the items in
          // the text.
          o.reals(Sfw::desc + 13, Sfw::desc + 15);
          o.reals(Sfw::desc + 3, Sfw::desc + 6);
          o.reals(Sfw::desc + 8, Sfw::desc + 8);
          break;
        case 2:
          o.lit("cn2p ");
          o.reals(Sfw::desc + 13, Sfw::desc + 15);
          o.reals(Sfw::desc + 3, Sfw::desc + 5);
          o.reals(Sfw::desc + 11, Sfw::desc + 12);
          o.reals(Sfw::desc + 8, Sfw::desc + 9);
          break;
        default: break;
      }
      break;
    case 14:
      o.lit("ts ");
      o.reals(Sfw::desc, Sfw::desc + 8);
      break;
    case 19:
      o.lit("iplan ");
      o.reals(Sfw::desc + 3, Sfw::desc + 6);
      break;
    default: break;
  }
}

// A time of exactly 0 counts as not given and is left out with its label. The caller chooses which
// label comes first: the acceleration commands ask for death first, the displacement and velocity
// commands for birth first.
void timeitems(Histout& o, bool deathfirst) {
  if (o.i(Condw::option) == 1) o.lit("exclude ");
  auto birth = [&] {
    if (o.r(Condw::birth) != 0.0) {
      o.lit("birth ");
      o.reals(Condw::birth, Condw::birth);
    }
  };
  auto death = [&] {
    if (o.r(Condw::death) != 0.0) {
      o.lit("death ");
      o.reals(Condw::death, Condw::death);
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

// Writes both spring sides, code 17 as "m " and code 18 as "s "; only the master side has a value.
// The words are shared with the other nodal conditions, and here birth holds the ofsi value, not a
// time.
void springtext(Histout& o, hxint code) {
  static const char* const names[6] = {"dx ", "dy ", "dz ", "rx ", "ry ", "rz "};
  o.ints(Condw::curve, Condw::curve);
  if (code == 17) {
    o.lit("m ");
    o.reals(Condw::value, Condw::value);
  } else {
    o.lit("s ");
  }
  o.flags(o.i(Condw::dof), names);
  const hxint w13 = o.i(Condw::option);
  // The option word packs two items: the low four bits are orop, and a total of 16 to 31 adds
  // prflg. So 19 gives "orop 3" and "prflg 1", 3 gives orop alone, and 16 gives prflg alone.
  const hxint orop = w13 % 16;
  if (orop != 0) {
    o.lit("orop ");
    o.intval(orop);
    // The x component lies in a different word for each side, the death word for code 17 and the
    // offset word for code 18, while y and z share the dir words. The components are looked at
    // only when orop is nonzero.
    const Rword xw = code == 17 ? Condw::death : Condw::offset;
    if (o.r(xw) != 0.0) {
      o.lit("xco ");
      o.reals(xw, xw);
    }
    if (o.r(Condw::dir + 1) != 0.0) {
      o.lit("yco ");
      o.reals(Condw::dir + 1, Condw::dir + 1);
    }
    if (o.r(Condw::dir + 2) != 0.0) {
      o.lit("zco ");
      o.reals(Condw::dir + 2, Condw::dir + 2);
    }
  }
  if (w13 >= 16 && w13 <= 31) o.lit("prflg 1 ");
  if (o.r(Condw::birth) != 0.0) {
    o.lit("ofsi ");
    o.reals(Condw::birth, Condw::birth);
  }
}

// The code must lie in 60 to 65, because code - 60 indexes the table of six kinds without a check;
// textnodeconds calls this for those codes only. Code 63, for instance, gives "dofv ".
void rotationtext(Histout& o, hxint code) {
  o.ints(Condw::curve, Condw::curve);
  o.reals(Condw::value, Condw::value);
  if (o.r(Condw::death) > 0.0) {
    o.lit("death ");
    o.reals(Condw::death, Condw::death);
  }
  if (o.r(Condw::birth) > 0.0) {
    o.lit("birth ");
    o.reals(Condw::birth, Condw::birth);
  }
  // The two offsets are written together when either is nonzero, since they share one label and a
  // lone number could not be told apart.
  if (o.r(Condw::offset) != 0.0 || o.r(Condw::offset + 1) != 0.0) {
    o.lit("offset ");
    o.reals(Condw::offset, Condw::offset + 1);
  }
  static const char* const kinds[6] = {"v ", "a ", "d ", "dofv ", "dofa ", "dofd "};
  o.lit(kinds[code - 60]);
  const bool e = o.i(Condw::option) == 1;
  const double x = o.r(Condw::dir), y = o.r(Condw::dir + 1), z = o.r(Condw::dir + 2);
  // The tests are exact: a direction that is precisely a unit axis is written by its letter, so
  // (0, 1, 0) gives "y ", or "ey " when the option word is 1. A vector with three nonzero
  // components is written out in full after its keyword.
  if (x == 1.0 && y == 0.0 && z == 0.0) {
    o.lit(e ? "ex " : "x ");
  } else if (x == 0.0) {
    if (y == 1.0 && z == 0.0) o.lit(e ? "ey " : "y ");
    else if (y == 0.0 && z == 1.0) o.lit(e ? "ez " : "z ");
  } else if (y != 0.0 && z != 0.0) {
    o.lit(e ? "ev " : "v ");
    o.reals(Condw::dir, Condw::dir + 2);
  }
}

// The hundreds of the code tell the coordinate form for forces and motions: 2, 102 and 202 are the
// plain, cylindrical and spherical velocity. The lambdas hold the operand orders that several
// codes share, so a change in one of them changes all the commands that use it.
void textnodeconds(Histout& o) {
  const hxint code = o.i(Condw::kind);
  auto set = [&](const char* w, const char* d) {
    o.word = w;
    o.descr = d;
  };
  auto force = [&] {
    o.ints(Condw::curve, Condw::curve);
    // One range runs from the value word through the last direction word, so it depends on dir
    // following value directly in the record.
    o.reals(Condw::value, Condw::dir + 2);
  };
  auto motion = [&](bool deathfirst) {
    o.ints(Condw::curve, Condw::curve);
    o.reals(Condw::value, Condw::value);
    timeitems(o, deathfirst);
    // The direction comes last, after the optional labelled times, so the items here cannot be
    // written as one range as they are for a force.
    o.reals(Condw::dir, Condw::dir + 2);
  };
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
    case 3: set("ft", "temperature "); o.ints(Condw::curve, Condw::curve); o.reals(Condw::value, Condw::value); break;
    case 4: set("tm", "temperature "); o.reals(Condw::value, Condw::value); break;
    case 5: set("sw", "stone wall "); o.ints(Condw::curve, Condw::curve); break;
    case 8: set("v", "velocity "); o.reals(Condw::value, Condw::value); break;
    case 15: set("fn", "failure nodes "); o.reals(Condw::value, Condw::value); break;
    case 17: set("spdp", "master springs "); springtext(o, 17); break;
    case 18: set("spdp", "slave springs "); springtext(o, 18); break;
    // The curve word is a selector here, not a curve number: 1 writes heat and 2 writes flow. Both
    // literals are five characters long, so the value starts at position 6, also when neither was
    // written.
    case 22:
      set("hfl", "nodal heat flux ");
      if (o.i(Condw::curve) == 1) o.lit("heat ");
      else if (o.i(Condw::curve) == 2) o.lit("flow ");
      o.at(6);
      o.reals(Condw::value, Condw::value);
      break;
    case 23: set("fa", "fixed nodal rotations "); o.reals(Condw::dir, Condw::dir + 2); break;
    case 24: set("mp", "magnetic potential "); o.reals(Condw::value, Condw::value); break;
    // The direction is reduced to one letter, the first nonzero component in x, y, z order.
    case 25:
      set("mom", "nodal moments ");
      o.ints(Condw::curve, Condw::curve);
      o.reals(Condw::value, Condw::value);
      if (o.r(Condw::dir) != 0.0) o.lit("x ");
      else if (o.r(Condw::dir + 1) != 0.0) o.lit("y ");
      else if (o.r(Condw::dir + 2) != 0.0) o.lit("z ");
      break;
    case 27: set("ve", "intial nodal velocity "); o.reals(Condw::dir, Condw::dir + 2); break;
    case 30: set("te", "temperature "); o.reals(Condw::value, Condw::value); break;
    case 31: set("nmt", "nodal material "); o.ints(Condw::curve, Condw::curve); break;
    case 56: set("dis", "intial nodal displacement "); o.reals(Condw::dir, Condw::dir + 2); break;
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

// The relaxation subtypes share the layout of a sweep count followed by the reals from tol to
// weight. Elliptic smoothing adds alpha to beta behind them, and the two transfinite subtypes have
// no operands here.
void textrelax(Histout& o) {
  switch (o.i(Relaxw::subtype)) {
    case 1:
      o.word = "relax";
      o.descr = "equipotential relaxation";
      o.ints(Relaxw::sweeps, Relaxw::sweeps);
      o.reals(Relaxw::tol, Relaxw::weight);
      break;
    case 2:
    case 3:
      o.word = "tf";
      o.descr = "transfinite interpolation ";
      break;
    case 4:
      o.word = "tme";
      o.descr = "Thomas-Middlecoff relaxation ";
      o.ints(Relaxw::sweeps, Relaxw::sweeps);
      o.reals(Relaxw::tol, Relaxw::weight);
      break;
    case 5:
      o.word = "esm";
      o.descr = "elliptic smoothing ";
      o.ints(Relaxw::sweeps, Relaxw::sweeps);
      o.reals(Relaxw::tol, Relaxw::weight);
      o.reals(Relaxw::alpha, Relaxw::beta);
      break;
    case 6:
      o.word = "unifm";
      o.descr = "uniform relaxation ";
      o.ints(Relaxw::sweeps, Relaxw::sweeps);
      o.reals(Relaxw::tol, Relaxw::weight);
      break;
    default: break;
  }
}

void textspacing(Histout& o) {
  const hxint sub = o.i(Spacingw::kind);
  // The subtype is checked before anything is written, so an unknown one leaves o untouched.
  if (sub < 1 || sub > 3) return;
  o.descr = "relative space of nodes ";
  o.letter(o.i(Spacingw::dir));
  if (sub == 1) {
    o.word = "res";
    o.reals(Spacingw::value, Spacingw::value);
  } else if (sub == 3) {
    o.word = "das";
    o.reals(Spacingw::value, Spacingw::value);
    o.reals(Spacingw::last, Spacingw::last);
  } else {
    o.word = "as";
    // The sign of the stored value carries the first operand of the as command, and the size is
    // written separately. A stored 0.5 gives "0 " and 0.5; a stored -0.5 gives "1 " and 0.5.
    const double v = o.r(Spacingw::value);
    o.lit(v > 0.0 ? "0 " : "1 ");
    o.realval(v < 0.0 ? -v : v);
  }
}

// The point's coordinates go into the description and not into the operands. A mode other than
// exactly 1 or -1 counts as not set, and the point is then not read.
void textnormals(Histout& o) {
  o.word = "n";
  const double v = o.r(Normalw::mode);
  if (v != 1.0 && v != -1.0) {
    o.descr = "shell face orientation not set ";
    return;
  }
  std::string d = v == 1.0 ? "orient shell face toward " : "orient shell face away from ";
  for (hxint m = 0; m < 3; ++m) {
    char f[8];
    realfmt8(f, o.r(Normalw::point + m));
    // The buffer has room for eight characters and no terminating zero, so the length must be
    // passed to the string.
    d += std::string(f, 8) + " ";
  }
  o.descr = d;
}

// One row of the Fluent table: the stored code, its keyword with a trailing blank, and the text
// position of the operand that follows.
struct Fluenttype {
  hxint code;
  const char* word;
  hxint at;
};
// The position is the keyword's length plus one, counting from 1: "wall " has five characters and
// gives 6, "interior " has nine and gives 10. Keep the two in step when a row is added. The codes
// must stay unique, because the search in textbcs does not stop at a match.
constexpr Fluenttype fluenttypes[] = {
    {2, "interior ", 10}, {3, "wall ", 6},      {4, "pr_inlet ", 10},  {41, "inlet_ve ", 10},
    {42, "intake_f ", 10}, {5, "pr_outle ", 10}, {51, "exhaust_ ", 10}, {52, "outlet_v ", 10},
    {7, "symmetry ", 10}, {8, "per_shad ", 10},  {9, "pr_far_f ", 10},  {10, "velocity ", 10},
    {12, "periodic ", 10}, {14, "fan ", 5},      {141, "porous_j ", 10}, {142, "radiator ", 10},
    {20, "mass_flo ", 10}, {24, "interfac ", 10}, {36, "outflow ", 9},   {37, "axis ", 6},
};

// Failure values, exponents and friction are identified partly by their place, so what is left out
// depends on what follows. The failure and exponent words are read for the slave side only,
// friction for both.
void slidingtext(Histout& o) {
  o.ints(Bcw::siface, Bcw::siface);
  if (o.i(Bcw::simaster) == 1) {
    o.lit("m ");
  } else {
    o.lit("s ");
    const Rword f1 = Bcw::sifailure, f2 = Bcw::sifailure + 1;
    const Rword e1 = Bcw::siexponent, e2 = Bcw::siexponent + 1;
    // Failures are skipped only if the exponents are zero too. With failures 0, 0 and exponents 2,
    // 2 the two zeros are still written, since otherwise the exponents would stand in the place of
    // the failures.
    if (!(o.r(f1) == 0.0 && o.r(f2) == 0.0 && o.r(e1) == 0.0 && o.r(e2) == 0.0)) o.reals(f1, f2);
    if (!(o.r(e1) == 0.0 && o.r(e2) == 0.0)) o.reals(e1, e2);
  }
  if (!(o.r(Bcw::friction) == 0.0 && o.r(Bcw::friction + 1) == 0.0)) {
    o.lit("fsf ");
    o.reals(Bcw::friction, Bcw::friction + 1);
  }
}

void textbcs(Histout& o) {
  auto set = [&](const char* w, const char* d) {
    o.word = w;
    o.descr = d;
  };
  switch (o.i(Bcw::kind)) {
    case -34: {
      set("fbc", "fluent boundary condition ");
      // A code that is not in the table writes no keyword, and the number then starts at position
      // 1.
      hxint at = 1;
      for (const Fluenttype& t : fluenttypes)
        if (t.code == o.i(Bcw::curve)) {
          o.lit(t.word);
          at = t.at;
        }
      o.at(at);
      o.ints(Bcw::number, Bcw::number);
      break;
    }
    case -20: set("il", "inlet "); break;
    case -19: set("ol", "outlet "); break;
    case -18: set("bv", "boundary velocities "); o.reals(Bcw::value, Bcw::operand + 1); break;
    case -17: set("cvt", "convection thermal load "); o.reals(Bcw::value, Bcw::operand); break;
    case -16: set("iss", "interface save segments "); break;
    case -15: set("syf", "symmetry plane with failure "); o.ints(Bcw::curve, Bcw::curve); o.reals(Bcw::value, Bcw::value); break;
    case -12: set("nr", "non-reflecting "); break;
    case -8: set("bf", "bulk fluid "); o.ints(Bcw::curve, Bcw::number); o.reals(Bcw::operand, Bcw::operand + 2); break;
    case -7: set("efl", "electric flux "); o.reals(Bcw::value, Bcw::value); break;
    case -6:
      set("re", "radiation enclosure ");
      o.ints(Bcw::curve, Bcw::curve);
      // The value is written only when no curve is given. The yes or no that follows is stored
      // inverted: a zero operand word means yes.
      if (o.i(Bcw::curve) == 0) o.reals(Bcw::value, Bcw::value);
      o.lit(o.r(Bcw::operand) == 0.0 ? "yes " : "no ");
      break;
    case -5: set("rb", "radiation "); o.ints(Bcw::curve, Bcw::curve); o.reals(Bcw::value, Bcw::value); o.ints(Bcw::curve9, Bcw::curve9); o.reals(Bcw::operand + 1, Bcw::operand + 1); break;
    case -4: set("cv", "convection "); o.ints(Bcw::curve, Bcw::curve); o.reals(Bcw::value, Bcw::value); o.ints(Bcw::curve9, Bcw::curve9); o.reals(Bcw::operand + 1, Bcw::operand + 2); break;
    case -3: set("fl", "flux "); o.ints(Bcw::curve, Bcw::curve); o.reals(Bcw::value, Bcw::value); break;
    case -2: set("si", "sliding interface "); slidingtext(o); break;
    case -1: set("pr", "pressure "); o.ints(Bcw::curve, Bcw::curve); o.reals(Bcw::value, Bcw::value); break;
    default: break;
  }
}

}  // namespace

// True means that the kind belongs to this family, even if its subtype was unknown and no text was
// written. False comes back with o unchanged, which lets histtextrules offer the same o to the
// next family.
bool histtextbuild(Plist kind, Histout& o) {
  switch (kind) {
    case Plist::cons: textcons(o); return true;
    case Plist::deletes: o.word = "de"; o.descr = "delete "; return true;
    case Plist::nodepos: textnodepos(o); return true;
    case Plist::loads:
      o.word = "ll";
      o.descr = "load ";
      o.ints(Loadw::curve, Loadw::curve);
      o.reals(Loadw::load, Loadw::mult2);
      return true;
    case Plist::props: textprops(o); return true;
    case Plist::surfproj: textsurfproj(o); return true;
    case Plist::nodeconds: textnodeconds(o); return true;
    case Plist::relax: textrelax(o); return true;
    case Plist::lin: o.word = "lin"; o.descr = "linear interpolation "; return true;
    case Plist::spacing: textspacing(o); return true;
    case Plist::mdep:
      o.word = "mdep";
      o.descr = "momentum deposition ";
      o.reals(Mdepw::momentum, Mdepw::time);
      return true;
    case Plist::normals: textnormals(o); return true;
    case Plist::bcs: textbcs(o); return true;
    default: return false;
  }
}

bool histtextrules(Plist kind, Histout& o) {
  // The chain stops at the first family that answers true, so at most one family accepts a
  // command. A kind listed in two families would get the text of the earlier one.
  return histtextbuild(kind, o) || histtextshapes(kind, o) || histtextsets(kind, o) || histtextloads(kind, o);
}

}  // namespace hx
