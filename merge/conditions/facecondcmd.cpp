// The face conditions of the merge phase: see facecondcmd.h.
//
// Every operand is read before a record is written, so an error or the
// end of input at any prompt leaves the files, counts and tables as they
// were. A set without a face the condition takes (a name mistyped makes an
// empty one) is warned of, since nothing else would tell.
#include "merge/conditions/facecondcmd.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/loadcurves.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "partphase/commands/bccmds.h"
#include "partphase/commands/flowcmds.h"
#include "partphase/commands/runflags.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Reals travel in the integer words of a record as their bit pattern, not as a rounded number. A
// value of 0.0 has all bits clear, so a word never set reads as 0 whether it is taken as an
// integer or as a real.
hxint bits(double v) { return std::bit_cast<hxint>(v); }

// The condition being read: its code and values V6 to V13 (v[0] is V6).
struct Facecond {
  hxint code = 0;
  hxint v[8] = {};
  // Takes the record's own word number: at(6) is v[0] and at(13) is v[7]. Nothing checks the
  // range, so w must stay within 6 to 13.
  hxint& at(int w) { return v[w - 6]; }
};

struct Word {
  const char* word;
  hxint code;
};
// One table serves recognition, the code lookup and the way back from code to word. Every code is
// negative, which leaves 0 free to mean that no word matched.
constexpr Word codes[] = {{"pr", -1},      {"si", -2},      {"fl", -3},      {"cv", -4},      {"rb", -5},
                          {"re", -6},      {"efl", -7},     {"bf", -8},      {"tract", -9},   {"dsload", -10},
                          {"nr", -12},     {"syf", -15},    {"iss", -16},    {"cvt", -17},    {"bv", -18},
                          {"ol", -19},     {"il", -20},     {"fbc", -34},    {"starbc", -36}, {"kivabc", -37},
                          {"cfxbc", -38}};

bool real(std::string_view prompt, hxint& w) {
  double v = 0.0;
  if (!readrealval(prompt, v)) return false;
  w = bits(v);
  return true;
}
bool integer(std::string_view prompt, hxint& w) { return readintval(prompt, w); }
// A load curve or case number: held to the 8 columns the decks give it.
bool loadcase(std::string_view prompt, hxint& w) { return readintval(prompt, w) && fitseight(w); }

// A load curve: refused when negative, warned of when not defined.
bool curve(std::string_view prompt, hxint& w) {
  // Curve 0 passes without a warning. A positive number that is not defined is still kept after
  // its warning, so a curve may be defined later than the condition that names it.
  if (!readintval(prompt, w)) return false;
  if (w < 0) {
    inputerrtext(" error - load curve number must be non-negative");
    return false;
  }
  if (w != 0 && !lcdefined(w))
    putmsgtext(" warning - load curve " + fmti(w, 8) + " not defined (see LCD, FLCD)");
  return true;
}

// Three components scaled to unit length (an all-zero direction stays).
bool direction(hxint* out) {
  double d[3];
  if (!readrealvals({" x-component of the traction:", " y-component of the traction:",
                     " z-component of the traction:"},
                    d))
    return false;
  const double s = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  // The length falls back to 1 for a zero direction, and the test on s below leaves the components
  // undivided, so no division by zero can arise.
  const double l = s > 0.0 ? std::sqrt(s) : 1.0;
  for (int a = 0; a < 3; ++a) out[a] = bits(s > 0.0 ? d[a] / l : d[a]);
  return true;
}

// Reads one word and turns it into its code from the table. w is written on a match only; an
// unknown word is refused with the caller's own text.
bool tableword(std::span<const Wordcode<hxint>> table, std::string_view refusal, hxint& w) {
  char word[8];
  if (readword(" type of boundary condition:", word) != Status::ok) return false;
  for (const Wordcode<hxint>& e : table)
    if (wordis(word, e.word)) {
      w = e.code;
      return true;
    }
  inputerrtext(refusal);
  return false;
}

// Fills V8 with the interface number and V9 with the side (slave 0, master 1), then takes options
// in any order until ";". An option given twice keeps its later values, and one not given leaves
// its words 0.
bool sliding(Facecond& c) {
  if (!integer(" sliding interface number:", c.at(8))) return false;
  if (c.at(8) < 1) {
    inputerrtext(" error - sliding interface number must be positive");
    return false;
  }
  char w[8];
  if (readword(" master (m) or slave (s):", w) != Status::ok) return false;
  if (wordin(w, {"s", "slave"})) c.at(9) = 0;
  else if (wordin(w, {"m", "master"})) c.at(9) = 1;
  else {
    inputerrtext(" error - illegal sliding interface side");
    return false;
  }
  for (;;) {
    if (readword(" sliding interface option or ; :", w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    if (wordis(w, "fail")) {
      if (!real(" normal failure stress or force:", c.at(10)) || !real(" shear failure stress or force:", c.at(11)))
        return false;
    } else if (wordis(w, "exp")) {
      // The normal exponent goes to V7 and the shear exponent to V6, the reverse of the order in
      // which they are prompted.
      if (!real(" exponent for normal force:", c.at(7)) || !real(" exponent for shear force:", c.at(6)))
        return false;
    } else if (wordis(w, "fsf")) {
      if (!real(" Coulomb friction scale factor:", c.at(12)) || !real(" Viscous friction scale factor:", c.at(13)))
        return false;
    } else {
      inputerrtext(" error - illegal sliding interface option");
      return false;
    }
  }
}

// "dsload": the set-level record's first words and values.
bool dsload(Facecond& c, hxint head[4], hxint& lsys, hxint& refnode) {
  head[2] = 0;  // "cr"
  head[3] = 1;  // "nf"
  // -1 marks a coordinate system or reference node that was not given.
  lsys = -1;
  refnode = -1;
  if (!loadcase(" load curve/case #:", head[1])) return false;
  static constexpr Wordcode<hxint> types[] = {{"p", 1},     {"pnu", 2},   {"sp", 3},    {"vp", 4},
                                              {"hp", 5},    {"trvec", 6}, {"trshr", 7}, {"edld", 8},
                                              {"edmom", 9}, {"ednor", 10}, {"edshr", 11}, {"edtra", 12}};
  char w[8];
  // Options may come in any order and number. The first word that is none of them ends the loop
  // and is taken as the traction type, so the options have to precede the type.
  for (;;) {
    if (readword(" option or traction type:", w) != Status::ok) return false;
    if (wordis(w, "cr")) head[2] = 1;
    else if (wordis(w, "nf")) head[3] = 0;
    else if (wordis(w, "or")) {
      if (!integer(" local coordinate system number:", lsys)) return false;
    } else if (wordis(w, "rn")) {
      if (!integer(" reference node number:", refnode)) return false;
    } else break;
  }
  head[0] = wordcode(w, types);
  if (head[0] == 0) {
    inputerrtext(" error - illegal DSLOAD option");
    return false;
  }
  if (!real(" traction magnitude:", c.at(7))) return false;
  // Type "hp" needs two heights besides its magnitude and puts them in V6 and V11, on either side
  // of the words a direction takes. This is why the set-level record copies the values up to V11.
  if (head[0] == 5) return real(" z-coordinate at 0:", c.at(6)) && real(" z-coordinate at start:", c.at(11));
  if (head[0] == 6 || head[0] == 7 || head[0] == 8) return direction(&c.at(8));
  return true;
}

// "cfxbc": the region of the name, made when it is new; its entry number.
bool cfxregion(hxint& index) {
  char name[80];
  for (char& ch : name) ch = ' ';
  if (readname(" Name of Region:", name) != Status::ok) return false;
  hxint L = 0;
  // The length runs to the last non-blank character, so blanks inside a name are kept and trailing
  // ones dropped. A name of 77 characters passes unchanged; from 78 on it is cut with a warning.
  for (hxint k = 0; k < 80; ++k)
    if (name[k] != ' ') L = k + 1;
  if (L >= 78) {
    putmsgtext(" warning - region name truncated to 77 characters");
    L = 77;
  }
  hxint packed[flowlabelnamewords];
  packtext(name, L, packed, flowlabelnamewords);
  index = flowlabelentry(packed, flowlabelboundary);
  return true;
}

// The operands of the condition; false after an error or the end of input.
bool operands(Wordview word, Facecond& c) {
  if (wordis(word, "pr")) {
    if (!loadcase(" load curve/case #:", c.at(6)) || !real(" pressure magnitude:", c.at(7))) return false;
    for (int w = 8; w <= 10; ++w) c.at(w) = bits(-3.16e18);
    return true;
  }
  if (wordis(word, "si")) return sliding(c);
  if (wordis(word, "fl")) return curve(" load curve #:", c.at(6)) && real(" scale factor:", c.at(7));
  if (wordis(word, "cv"))
    return curve(" load curve num. for heat transfer coef. h:", c.at(6)) && real(" curve multiplier for h:", c.at(7)) &&
           curve(" load curve num. for T-infinity:", c.at(8)) && real(" curve multiplier for T-infinity:", c.at(9)) &&
           real(" free convection exponent:", c.at(10));
  if (wordis(word, "rb"))
    return curve(" f load curve:", c.at(6)) && real(" f load curve amplitude:", c.at(7)) &&
           curve(" T-infinity load curve:", c.at(8)) && real(" T-infinity load curve amplitude:", c.at(9));
  if (wordis(word, "re")) {
    if (!curve(" emissivity load curve number:", c.at(6))) return false;
    // The temperature is asked for only when the emissivity curve is 0; with a curve, V7 stays 0.
    if (c.at(6) == 0 && !real(" temperature:", c.at(7))) return false;
    char w[8];
    if (readword(" perform obstructing (yes or no):", w) != Status::ok) return false;
    // V8 becomes the real 1.0 for "no" and stays 0 for any other word. The face count at the end
    // of facecondcmd is handed this same value.
    if (wordin(w, {"no", "n"})) c.at(8) = bits(1.0);
    return true;
  }
  if (wordis(word, "efl")) return real(" flux value:", c.at(7));
  if (wordis(word, "bf")) {
    if (!integer(" bulk node number:", c.at(6))) return false;
    if (c.at(6) < 1) {
      inputerrtext(" error - bulk fluid number must be positive");
      return false;
    }
    return curve(" load curve number for coefficient:", c.at(7)) && real(" curve multiplier:", c.at(8)) &&
           real(" exponent a:", c.at(9)) && real(" exponent b:", c.at(10));
  }
  if (wordis(word, "tract"))
    return loadcase(" load curve/case #:", c.at(6)) && real(" traction magnitude:", c.at(7)) && direction(&c.at(8));
  if (wordin(word, {"nr", "iss", "ol", "il"})) return true;
  if (wordis(word, "syf")) {
    if (!integer(" failure symmetry plane number:", c.at(6))) return false;
    if (c.at(6) < 1) {
      inputerrtext(" error - symmetry plane number must be positive");
      return false;
    }
    if (c.at(6) > 200) {
      inputerrtext(" error - symmetry plane number must not exceed " + fmti(200, 3));
      return false;
    }
    // An undefined plane is only warned of, and the condition is still written with its number.
    if (!syfplane(c.at(6)))
      putmsgtext(" warning - symmetry plane with failure " + fmti(c.at(6), 3) + " not defined (plane)");
    return real(" failure stress:", c.at(7));
  }
  if (wordis(word, "cvt")) return real(" Film coefficient:", c.at(7)) && real(" Temperature near convection:", c.at(8));
  if (wordis(word, "bv"))
    return real(" x-component of the velocity:", c.at(7)) && real(" y-component of the velocity:", c.at(8)) &&
           real(" z-component of the velocity:", c.at(9));
  if (wordis(word, "starbc"))
    return integer(" region Id:", c.at(7)) && integer(" Radiation patch ID:", c.at(8)) &&
           tableword(startypes, " error - illegal STARBC option", c.at(6));
  if (wordis(word, "kivabc")) {
    char w[8];
    if (readword(" type of boundary condition:", w) != Status::ok) return false;
    if (wordis(w, "userdef")) {
      double t = 0.0;
      hxint iv = 0;
      // The number is read as a real, but the integer form iv is what gets registered. A result of
      // 0 means no face type could be given, and the command stops before any record.
      if (readreal(" user defined face type number:", t, iv) != Status::ok) return false;
      c.at(6) = kivauserdef(static_cast<double>(iv));
      if (c.at(6) != 0) return true;
      inputerrtext(" error - too many user defined KIVABC face types");
      return false;
    }
    c.at(6) = wordcode(w, kivatypes);
    if (c.at(6) != 0) return true;
    inputerrtext(" error - illegal KIVABC option");
    return false;
  }
  if (wordis(word, "fbc")) {
    if (!tableword(fbctypes, " error - illegal FBC option", c.at(6))) return false;
    if (!readzonename(c.at(9))) return false;
    c.at(10) = 0;
    return integer(" zone number:", c.at(7));
  }
  if (wordis(word, "cfxbc")) return cfxregion(c.at(6));
  // Reached by a word with no branch above. "dsload" has none because facecondcmd sends it to its
  // own reader.
  return false;
}

constexpr std::string_view nofaces = " warning - no faces found in the set";

// Writes the record and raises its count together, so the count keeps step with the records in the
// 4-node file.
void put4(const hxint rec[17]) {
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
}

}  // namespace

bool isfacecondword(Wordview word) {
  for (const Word& w : codes)
    if (wordis(word, w.word)) return true;
  return false;
}

std::string_view facecondword(hxint code) {
  for (const Word& w : codes)
    if (w.code == code) return w.word;
  return {};
}

void facecondcmd(Wordview word) {
  char name[8];
  if (readcaseword(" face set name:", name) != Status::ok) return;
  hxint set = 0;
  // A set of no faces is said once: as no set when the name is none's.
  const bool named = fsetnamed(std::string_view(name, 8));
  fsetfind(std::string_view(name, 8), set);
  Facecond c;
  for (const Word& w : codes)
    if (wordis(word, w.word)) c.code = w.code;
  // The set name has already been read by now, so a word outside the table uses up that operand
  // and writes nothing.
  if (c.code == 0) return;
  const bool setlevel = c.code == -9 || c.code == -10;
  hxint head[4] = {0, 0, 0, 0}, lsys = 0, refnode = 0;
  // The last point at which the command can stop on bad input. The run flag, the records and the
  // counts below are touched only once every operand is in.
  if (c.code == -10 ? !dsload(c, head, lsys, refnode) : !operands(word, c)) return;
  if (c.code == -1 && c.at(6) < 0) setrunflag(&Runflags::negpressure, 1);
  if (setlevel) {
    hxint rec[17] = {};
    for (int k = 0; k < 4; ++k) rec[k] = head[k];
    rec[4] = c.code;
    // V6 to V11 land in words 6 to 11, and the packed set name takes word 12, where a face record
    // would hold V12.
    for (int w = 6; w <= 11; ++w) rec[w - 1] = c.at(w);
    packtext(name, 8, &rec[11], 1);
    if (c.code == -10) {
      rec[14] = lsys;
      rec[15] = refnode;
    }
    // The set-level record is written even when the set is empty, since it names the set and not
    // its faces. The count that follows serves the warning alone.
    put4(rec);
    meshadd(&Meshcounts::nsetloads);
    hxint total = 0;
    fsetcount(set, total);
    if (total == 0 && named) putmsgtext(nofaces);
    return;
  }
  // Every condition takes the faces of the set of every kind: the linear
  // ones in the 4-node face file, the quadratic ones (with their mid-side
  // nodes and centre) in the 8-node file, as the part's conditions are.
  hxint regionfaces = 0;
  // Kinds 1 and 3 are shells, 2 and 4 bricks; 1 and 2 are linear, 3 and 4 quadratic. The nodes
  // start one word later in a brick entry than in a shell entry.
  for (hxint k = 1; k <= fsetkinds; ++k) {
    const bool brick = k == 2 || k == 4;
    const hxint first = brick ? 5 : 4;
    const hxint order = k <= 2 ? 1 : 2;
    for (const hxint e : fsetentries(set, k)) {
      hxint key = fsetentryword(e, 1);
      // A brick entry whose first word is 0 is identified by the key in its fourth word instead.
      if (key == 0 && brick) key = fsetentryword(e, 4);
      const hxint plain = setkey(key);
      // A brick key is 8 times the brick number plus the face: 99 gives brick 12, face 3. A shell
      // key is twice the shell number plus the side: 25 gives element -12 and side 2. The minus
      // sign tells shells from bricks in the record.
      const hxint element = brick ? plain / 8 : -(plain / 2);
      const hxint side = brick ? plain % 8 : plain % 2 + 1;
      if (order == 1) {
        hxint rec[17] = {};
        for (int q = 0; q < 4; ++q) rec[q] = fsetentryword(e, first + q);
        rec[4] = c.code;
        for (int w = 6; w <= 13; ++w) rec[w - 1] = c.at(w);
        rec[15] = element;
        rec[16] = side;
        put4(rec);
      } else {
        hxint rec[26] = {};
        for (int q = 0; q < 9; ++q) rec[q] = fsetentryword(e, first + q);
        rec[9] = c.code;
        // Nine nodes and the code come first here, so V6 sits in word 11 and V13 in word 18, five
        // words later than in a 4-node record.
        for (int w = 6; w <= 13; ++w) rec[w + 4] = c.at(w);
        rec[24] = element;
        rec[25] = side;
        scrfc8put(rec);
        meshadd(&Meshcounts::nface8rec);
      }
      // "cvt" faces raise no count of their own here.
      if (c.code != -17) bcfamilycount(c.code, order, std::bit_cast<double>(c.at(8)));
      ++regionfaces;
    }
  }
  if (regionfaces == 0 && named) putmsgtext(nofaces);
  if (c.code == -38) {
    // Region entries are 12 words long and the last word holds the face count, so region 3 keeps
    // its count in word 36. The faces are added to what is there, which lets several commands
    // build up one region.
    const hxint w = 12 * (c.at(6) - 1) + 12;
    wasetint(wa::flowlabels, w, waint(wa::flowlabels, w) + regionfaces);
  }
}

}  // namespace hx
