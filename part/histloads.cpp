// History text of the joint, constraint, point-mass, spring, load, source
// term, initial condition and functional condition commands.
#include <cstdint>
#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtext.h"

namespace hx {

namespace {

// Writes the history text of the joint, mass, spring and load commands, with histtextloads
// choosing the function by the command kind. As a rule an operand is written only when it differs
// from its default, with a label in front so that the gaps do not matter. The functional commands
// hold no text themselves: their records keep pairs of numbers that exprtext follows into the
// shared expression store. The freedom labels below serve both joints and point masses.
const char* const freedoms[6] = {"dx ", "dy ", "dz ", "rx ", "ry ", "rz "};

// The text of the expression entry with q compiled items at position P of
// the text store.
void exprtext(Histout& o, hxint q, hxint P) {
  // The entry begins with 2q + 1 words that are skipped here; then comes the text length, and the
  // text itself starts one word later. With P = 11 and q = 3 the length is in word 18 and the text
  // starts at 19. A position below 1 or a length word beyond the store writes nothing.
  const hxint at = P + 2 * q + 1;
  if (P < 1 || q < 0 || at > walen(wa::expressions)) return;
  hxint L = waint(wa::expressions, at);
  // The length is cut so that the position and the added text together stay within 1024; if no
  // room is left, nothing is written.
  if (L > 1024 - o.pos) L = 1024 - o.pos;
  if (L < 1) return;
  o.lit(storedtext(at + 1, L));
}

void textjoints(Histout& o) {
  o.word = "jt";
  o.descr = "joints ";
  o.ints(Jointw::joint, Jointw::local);
  // The node and the point are tested separately, so a record with both flags set writes both, the
  // node first. The material belongs to the point form only.
  if (o.i(Jointw::nodegiven) == 1) {
    o.lit("n ");
    o.ints(Jointw::node, Jointw::node + 2);
  }
  if (o.i(Jointw::pointgiven) == 1) {
    o.lit("p ");
    o.reals(Jointw::point, Jointw::point + 2);
    o.ints(Jointw::mat, Jointw::mat);
  }
  // The defaults differ: this increment is left out at 1, while the other increments are left out
  // at 0.
  if (o.i(Jointw::inc) != 1) {
    o.lit("inc ");
    o.ints(Jointw::inc, Jointw::inc);
  }
  if (o.i(Jointw::minc) != 0) {
    o.lit("minc ");
    o.ints(Jointw::minc, Jointw::minc);
  }
  if (o.i(Jointw::dof) != 0) o.flags(o.i(Jointw::dof), freedoms);
  if (o.i(Jointw::llinc) != 0) {
    o.lit("llinc ");
    o.ints(Jointw::llinc, Jointw::llinc);
  }
  if (o.i(Jointw::glinc) != 0) {
    o.lit("glinc ");
    o.ints(Jointw::glinc, Jointw::glinc);
  }
  o.lit("; ");
}

// The two modes share the variable name but not the rest: source terms add the reals from coef to
// source, initial conditions add an array name.
void textinizone(Histout& o) {
  static const char* const vars[16] = {"nvu",  "nvv",  "nvw",  "nvpp", "nvk1",  "nvk2", "nvd1", "nvd2",
                                       "nvh",  "nvrx", "nvry", "nvrz", "narho", "nap",  "nat",  "len"};
  static const char* const arrays[8] = {"va", "vb", "vc", "vd", "ve", "vf", "vu", "vi"};
  const hxint mode = o.i(Inizonew::kind);
  if (mode == 1) {
    o.word = "setsor";
    o.descr = "source terms ";
  } else if (mode == 2) {
    o.word = "inizone";
    o.descr = "initial conditions ";
  }
  const hxint v = o.i(Inizonew::var);
  // The stored index counts from 1, so 13 picks vars[12], "narho". An index outside 1 to 16 writes
  // no name.
  if (v >= 1 && v <= 16) o.lit(std::string(vars[v - 1]) + " ");
  if (mode == 1) {
    o.reals(Inizonew::coef, Inizonew::source);
  } else if (mode == 2) {
    const hxint a = o.i(Inizonew::array);
    if (a >= 1 && a <= 8) o.lit(std::string(arrays[a - 1]) + " ");
  }
}

// Form 1 gives the mass alone; any other form also gives the node, the point and the freedoms, and
// needs them before or after the mass as written here. The mass flags, damping and inertia items
// follow in both forms, each real only if nonzero.
void textpmass(Histout& o) {
  static const char* const massfree[6] = {"mdx ", "mdy ", "mdz ", "mrx ", "mry ", "mrz "};
  o.descr = "point mass ";
  if (o.i(Pmassw::form) == 1) {
    o.word = "pm";
    o.reals(Pmassw::mass, Pmassw::mass);
  } else {
    o.word = "npm";
    o.ints(Pmassw::node, Pmassw::node);
    o.reals(Pmassw::point, Pmassw::point + 2);
    o.reals(Pmassw::mass, Pmassw::mass);
    o.flags(o.i(Pmassw::dof), freedoms);
  }
  o.flags(o.i(Pmassw::mflags), massfree);
  auto item = [&](Rword w, const char* label) {
    if (o.r(w) != 0.0) {
      o.lit(label);
      o.reals(w, w);
    }
  };
  item(Pmassw::pdamp, "pdamp ");
  item(Pmassw::cdamp, "cdamp ");
  item(Pmassw::inertia, "ixx ");
  item(Pmassw::inertia + 1, "iyy ");
  item(Pmassw::inertia + 2, "izz ");
}

// Each end is either three integers (kind 1, labels v1 and v2) or one point mass number (kind 2,
// labels pm1 and pm2), and both forms start at the same end word.
void textsprings(Histout& o) {
  static const char* const end1[6] = {"dx1 ", "dy1 ", "dz1 ", "rx1 ", "ry1 ", "rz1 "};
  static const char* const end2[6] = {"dx2 ", "dy2 ", "dz2 ", "rx2 ", "ry2 ", "rz2 "};
  o.word = "spring";
  o.descr = "spring ";
  o.ints(Springw::number, Springw::number);
  if (o.i(Springw::kind1) == 1) {
    o.lit("v1 ");
    o.ints(Springw::end1, Springw::end1 + 2);
  }
  auto intitem = [&](bool when, const char* label, Iword w) {
    if (when) {
      o.lit(label);
      o.ints(w, w);
    }
  };
  // The limits follow the defaults: a value of 1 is not written for sinc, pminc1 and pminc2, but
  // it is for sminc.
  intitem(o.i(Springw::sinc) >= 2, "sinc ", Springw::sinc);
  intitem(o.i(Springw::pminc1) >= 2, "pminc1 ", Springw::pminc1);
  intitem(o.i(Springw::pminc2) >= 2, "pminc2 ", Springw::pminc2);
  intitem(o.i(Springw::sminc) >= 1, "sminc ", Springw::sminc);
  // The point mass form of the first end comes after the increments, whereas the v1 form comes
  // before them. The freedoms of the first end must still precede the second end.
  intitem(o.i(Springw::kind1) == 2, "pm1 ", Springw::end1);
  o.flags(o.i(Springw::dof1), end1);
  if (o.i(Springw::kind2) == 1) {
    o.lit("v2 ");
    o.ints(Springw::end2, Springw::end2 + 2);
  } else if (o.i(Springw::kind2) == 2) {
    o.lit("pm2 ");
    o.ints(Springw::end2, Springw::end2);
  }
  o.flags(o.i(Springw::dof2), end2);
  intitem(o.i(Springw::sddn) >= 1, "sddn ", Springw::sddn);
  if (o.r(Springw::amp) != 1.0) {
    o.lit("amp ");
    o.reals(Springw::amp, Springw::amp);
  }
  intitem(o.i(Springw::orop) >= 1, "orop ", Springw::orop);
  intitem(o.i(Springw::prflg) >= 1, "prflg ", Springw::prflg);
  if (o.r(Springw::ofsi) > 0.0) {
    o.lit("ofsi ");
    o.reals(Springw::ofsi, Springw::ofsi);
  }
  static const char* const comps[3] = {"xco ", "yco ", "zco "};
  for (int c = 0; c < 3; ++c)
    if (o.r(Springw::comp + c) != 0.0) {
      o.lit(comps[c]);
      o.reals(Springw::comp + c, Springw::comp + c);
    }
}

void textsfb(Histout& o) {
  static const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
  o.word = "sfb";
  o.descr = "surface boundary constraint ";
  if (o.i(Sfbw::normal) == 1) o.lit("m ");
  else if (o.i(Sfbw::normal) == 2) o.lit("s ");
  // In direction 0 the first three flags are condensed: the first two both set give "t ",
  // otherwise the third gives "n ". For every other direction the loop below lists the set flags
  // one by one.
  switch (o.i(Sfbw::flowdir)) {
    case 0:
      o.lit("none ");
      if (o.i(Sfbw::flags) == 1 && o.i(Sfbw::flags + 1) == 1) o.lit("t ");
      else if (o.i(Sfbw::flags + 2) == 1) o.lit("n ");
      break;
    case 1: o.lit("i "); break;
    case 2: o.lit("j "); break;
    case 3: o.lit("k "); break;
    case 4:
      o.lit("coor ");
      o.reals(Sfbw::flowvec, Sfbw::flowvec + 2);
      break;
    default: break;
  }
  if (o.i(Sfbw::flowdir) != 0)
    for (int d = 0; d < 6; ++d)
      if (o.i(Sfbw::flags + d) == 1) o.lit(flag1[d]);
}

void textfvv(Histout& o) {
  switch (o.i(Fvvw::kind)) {
    case 2: o.word = "fvv"; o.descr = "functional vel. "; break;
    case 102: o.word = "fvvc"; o.descr = "functional polar vel. "; break;
    case 202: o.word = "fvvs"; o.descr = "functional spherical vel. "; break;
    case 20: o.word = "vacc"; o.descr = "functional acc. "; break;
    case 120: o.word = "vaccc"; o.descr = "functional polar acc. "; break;
    case 220: o.word = "vaccs"; o.descr = "functional spherical acc. "; break;
    default: break;
  }
  o.ints(Fvvw::curve, Fvvw::curve);
  // The four expressions are stored as pairs of item count and position, so expression 2 uses
  // words expr + 4 and expr + 5. The semicolon is written for an empty expression too, which keeps
  // the later ones in their places.
  for (hxint e = 0; e < 4; ++e) {
    exprtext(o, o.i(Fvvw::expr + 2 * e), o.i(Fvvw::expr + (2 * e + 1)));
    o.lit("; ");
  }
}

void textvft(Histout& o) {
  if (o.i(Vftw::kind) == 3) {
    o.word = "vft";
    o.descr = "functional fixed temp ";
    o.ints(Vftw::curve, Vftw::curve);
    exprtext(o, o.i(Vftw::expr), o.i(Vftw::expr + 1));
  } else if (o.i(Vftw::kind) == 4) {
    o.word = "vtm";
    o.descr = "functional initial temp ";
    exprtext(o, o.i(Vftw::expr), o.i(Vftw::expr + 1));
  }
}

void textvfl(Histout& o) {
  const hxint code = o.i(Vflw::kind);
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
  o.ints(Vflw::curve1, Vflw::curve1);
  exprtext(o, o.i(Vflw::expr), o.i(Vflw::expr + 1));
  // The code sets the number of expressions: -23 has one, -5 two and -4 three. The second has its
  // own curve number in front of it, the third has none. Only -4 ends with a closing semicolon.
  if (code == -4 || code == -5) {
    o.lit("; ");
    o.ints(Vflw::curve2, Vflw::curve2);
    exprtext(o, o.i(Vflw::expr + 2), o.i(Vflw::expr + 3));
  }
  if (code == -4) {
    o.lit("; ");
    exprtext(o, o.i(Vflw::expr + 4), o.i(Vflw::expr + 5));
    o.lit("; ");
  }
}

void textcfc(Histout& o) {
  o.word = "cfc";
  o.descr = "convective flow condition ";
  const std::int64_t words[2] = {o.i(Cfcw::ident), o.i(Cfcw::zero)};
  std::string id(16, ' ');
  // The identifier is packed in two words and unpacked into a buffer of 16 characters. Trailing
  // blanks are then removed and one is put back as separator, so short and long identifiers are
  // spaced alike.
  hxint len = 16;
  unpacktext(words, 2, id.data(), len);
  id.resize(static_cast<std::size_t>(len));
  while (!id.empty() && id.back() == ' ') id.pop_back();
  o.lit(id + " ");
  // The option's label and its first count values.
  auto opt = [&](const char* label, hxint count) {
    o.lit(label);
    // The range includes its last word, hence count - 1: a count of 3 writes values to values + 2.
    // A count of 0 must skip the call, as the range would end before it starts.
    if (count > 0) o.reals(Cfcw::values, Cfcw::values + (count - 1));
  };
  switch (o.i(Cfcw::option)) {
    case 1: opt("fv ", 3); break;
    case 2: opt("ft ", 1); break;
    case 3: opt("fsp ", 2); break;
    case 4: opt("ol ", 1); break;
    case 5: opt("il ", 3); break;
    case 6: opt("wall ", 0); break;
    case 7: opt("ufl ", 1); break;
    case 8: opt("vfl ", 1); break;
    case 9: opt("wfl ", 1); break;
    case 10: opt("tfl ", 1); break;
    case 11: opt("spf ", 2); break;
    case 12: opt("ob ", 0); break;
    default: break;
  }
}

// The set form of the boundary command shares its word and its flag states with textcons, but
// names the node set by "sid" first. A flag that is neither 0 nor 1 is left out.
void textsetcons(Histout& o) {
  static const char* const flag1[6] = {"dx 1 ", "dy 1 ", "dz 1 ", "rx 1 ", "ry 1 ", "rz 1 "};
  static const char* const flag0[6] = {"dx 0 ", "dy 0 ", "dz 0 ", "rx 0 ", "ry 0 ", "rz 0 "};
  o.word = "b";
  o.descr = "boundary";
  o.lit("sid ");
  o.ints(Consw::setid, Consw::setid);
  for (int d = 0; d < 6; ++d) {
    if (o.i(Consw::flags + d) == 1) o.lit(flag1[d]);
    else if (o.i(Consw::flags + d) == 0) o.lit(flag0[d]);
  }
}

}  // namespace

// The commands with a few fixed operands are written in place, the others by their own function.
// As in histtextbuild, false leaves o unchanged for a kind that is not listed.
bool histtextloads(Plist kind, Histout& o) {
  switch (kind) {
    case Plist::joints: textjoints(o); return true;
    case Plist::ndl:
      o.word = "ndl";
      o.descr = "nodal distributed loads ";
      o.ints(Ndlw::curve, Ndlw::curve);
      o.reals(Ndlw::amp, Ndlw::amp);
      return true;
    case Plist::inizone: textinizone(o); return true;
    case Plist::pmass: textpmass(o); return true;
    case Plist::springs: textsprings(o); return true;
    case Plist::csf:
      o.word = "csf";
      o.descr = "cross section forces ";
      o.ints(Csfw::section, Csfw::side);
      return true;
    case Plist::sfb: textsfb(o); return true;
    case Plist::tepro:
      o.word = "tepro";
      o.descr = "tempurature profile ";
      o.ints(Teprow::curve, Teprow::curve);
      exprtext(o, o.i(Teprow::expr1), o.i(Teprow::expr1 + 1));
      o.lit("; ");
      exprtext(o, o.i(Teprow::expr2), o.i(Teprow::expr2 + 1));
      o.lit("; ");
      return true;
    case Plist::fvv: textfvv(o); return true;
    case Plist::vvhg:
      o.word = "vvhg";
      o.descr = "functional heat generation ";
      o.ints(Vvhgw::curve, Vvhgw::curve);
      exprtext(o, o.i(Vvhgw::expr), o.i(Vvhgw::expr + 1));
      return true;
    case Plist::vft: textvft(o); return true;
    case Plist::vfl: textvfl(o); return true;
    case Plist::cfc: textcfc(o); return true;
    case Plist::setcons: textsetcons(o); return true;
    case Plist::neu:
      o.word = "neu";
      o.descr = "Neumann boundary ";
      if (o.i(Neuw::on) == 0) o.lit("off ");
      else if (o.i(Neuw::on) == 1) o.lit("on ");
      return true;
    default: return false;
  }
}

}  // namespace hx
