// The boundary-condition commands: see bccmds.h.
#include "partphase/commands/bccmds.h"

#include <string>
#include <string_view>

#include "core/endrun.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bbstore.h"
#include "part/precstore.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// The selection a condition takes.
enum class Takes { face, edgeorface, notvolume };

// One row of the table that drives seqfl: condition() finds it by the word, takes() tests the
// selection against it, and the kind code goes into the record.
struct Bccond {
  std::string_view word;  // without its "i"
  hxint kind;
  Takes takes;
  std::string_view badselection;  // "" for the message naming the command
};

// In the order of the comparisons.
constexpr Bccond conditions[] = {
    {"pr", -1, Takes::face, " error - illegal selection for pressure loads"},
    {"bv", -18, Takes::edgeorface, ""},
    {"ol", -19, Takes::edgeorface, ""},
    {"il", -20, Takes::edgeorface, ""},
    {"si", -2, Takes::notvolume, " error - illegal selection for sliding interfaces"},
    {"fl", -3, Takes::face, " error - illegal selection for flux"},
    {"cv", -4, Takes::face, " error - illegal selection for convection"},
    {"cvt", -17, Takes::face, " error - illegal selection for convection"},
    {"rb", -5, Takes::face, " error - illegal selection for radiation boundary"},
    {"bf", -8, Takes::edgeorface, ""},
    {"re", -6, Takes::face, " error - illegal selection for radiation enclosure"},
    {"efl", -7, Takes::face, " error - illegal selection for electric flux"},
    {"nr", -12, Takes::face, " error - illegal selection for non-reflecting boundary"},
    {"syf", -15, Takes::notvolume, " error - illegal selection for symmetry plane with failure"},
    {"iss", -16, Takes::face, " error - illegal selection for interface save segments"},
    {"fbc", -34, Takes::face, " error - FBC region must be only faces"},
    {"starbc", -36, Takes::face, " error - STARBC region must be only faces"},
    {"kivabc", -37, Takes::face, " error - KIVABC region must be only faces"},
};

// The condition of a command word, its "i" form included.
const Bccond* condition(const char* word) {
  const std::string_view w = trimmed(word, 8);
  for (const Bccond& b : conditions) {
    if (w == b.word) return &b;
    // "cvi" is "cv" plus one letter that is an "i", so it matches the row of "cv". "cvt" has the
    // same length but ends in "t", and goes on to its own row.
    if (w.size() == b.word.size() + 1 && w.substr(0, b.word.size()) == b.word && w.back() == 'i')
      return &b;
  }
  return nullptr;
}

// Tests the counts of the selection by the row's rule. Edge-or-face and not-volume only refuse
// what they exclude; the face rule also demands that a face is there.
bool takes(Takes t, const Pcsel& s, const Pcall& c) {
  switch (t) {
    // The plain form is content with a face being present, while the "i" form also refuses a
    // selection that contains a volume.
    case Takes::face: return c.form == 0 ? s.face != 0 : (s.face != 0 && s.volume == 0);
    case Takes::edgeorface: return s.point == 0 && s.volume == 0;
    case Takes::notvolume: return s.volume == 0;
  }
  return false;
}

constexpr std::string_view lcneg = " error - load curve number must be non-negative";

// A load curve with the check of the conditions.
bool lcto(std::string_view prompt, Iword w) {
  hxint v = 0;
  // The word is set only after both the read and the range check have passed; pclcnumber gets the
  // text for a negative number.
  if (!readintval(prompt, v) || !pclcnumber(v, lcneg)) return false;
  pbset(w, v);
  return true;
}

// The face orientation of the conditions that keep it: word 14 (and 12).
void orientation(bool alsoword12) {
  pcorpt(Bcw::orptmode, Bcw::orptpoint, false);
  if (alsoword12) pbset(Bcw::facemode, orptmode());
}

// A type word of one of the flow codes' tables into word 7.
bool typeword(std::span<const Wordcode<hxint>> table, std::string_view refusal) {
  // The buffer holds eight characters, and the longer names in the tables are cut to that length,
  // such as "pr_outle" and "mass_flo".
  char w[8];
  if (readword(" type of boundary condition:", w) != Status::ok) return false;
  for (const Wordcode<hxint>& e : table)
    if (wordis(w, e.word)) {
      // The type code goes into the word that holds the load curve in other conditions, so its
      // meaning depends on the kind of the record.
      pbset(Bcw::curve, e.code);
      return true;
    }
  inputerrtext(refusal);
  return false;
}

// "si": the operands; the highest interface referenced is raised by the
// caller once the record is stored.
bool slidinginterface(const Pcsel& s, hxint& iface) {
  // iface goes back to seqfl, which compares it with the highest number after the store. On false
  // seqfl returns before it gets there.
  if (!readintval(" sliding interface number:", iface)) return false;
  if (iface < 1) {
    inputerrtext(" error - sliding interface number must be positive");
    return false;
  }
  if (iface > bbmaxinterfaces) {
    inputerrtext(" error - sliding interface number must be less than 65536");
    return false;
  }
  // An interface without a definition is only warned about, and the command goes on. It may
  // therefore be used here before its "sid" is given.
  if (feathooks.sidfirst(iface) == 0.0)
    putmsgtext(" warning - sliding interface number " + fmti(iface, 8) + " not defined (sid)");
  char w[8];
  if (readword(" master or slave (m/s) flag:", w) != Status::ok) return false;
  // The digits run opposite to the stored flag: an input of 0 means master and is stored as 1, an
  // input of 1 means slave and is stored as 0.
  const bool master = wordin(w, {"msr", "m", "0"});
  if (!master && !wordin(w, {"slv", "s", "1"})) {
    inputerrtext(" error - illegal sliding interface type");
    return false;
  }
  orientation(false);
  pbset(Bcw::siface, iface);
  pbset(Bcw::simaster, master ? 1 : 0);
  // These start at zero because the failure values below are optional; a master, or a slave
  // without them, is stored with zeros.
  pbset(Bcw::curve, 0);
  pbset(Bcw::number, 0);
  pbset(Bcw::sifailure, 0.0);
  pbset(Bcw::sifailure + 1, 0.0);
  // seqfl leaves the selection test of "si" to this point, so a bad interface number or side word
  // is reported before a bad selection.
  if (s.volume != 0) {
    inputerrtext(" error - illegal selection for sliding interfaces");
    return false;
  }
  hxint kind = 0;
  // Only a slave can take failure values. A number next in the input starts the pair of stresses,
  // and another number after those starts the pair of exponents; each pair must be complete.
  if (!master) {
    if (peekword(" normal failure, ;, or command:", w, kind) != Status::ok) return false;
    if (kind == 2) {
      if (!pcreal(" normal failure stress or force:", Bcw::sifailure) ||
          !pcreal(" shear failure stress or force:", Bcw::sifailure + 1))
        return false;
      if (peekword(" normal force exponent, ;, or command:", w, kind) != Status::ok) return false;
      // The exponent read first, for the normal force, goes into the second word, and the one for
      // the shear force into the first.
      if (kind == 2 && (!pcreal(" exponent for normal force:", Bcw::siexponent + 1) ||
                        !pcreal(" exponent for shear force:", Bcw::siexponent)))
        return false;
    }
  }
  // Asked for both sides. When no failure values were given, this peeks at the same unread word
  // again, so nothing is lost. After "fsf" both factors are required.
  if (peekword(" Coulomb friction scale factor, ;, or command:", w, kind) != Status::ok) return false;
  if (kind == 3 && wordis(w, "fsf")) {
    if (readword(" Coulomb friction scale factor, ;, or command:", w) != Status::ok) return false;
    if (!pcreal(" Coulomb friction scale factor:", Bcw::friction) ||
        !pcreal(" Viscous friction scale factor:", Bcw::friction + 1))
      return false;
  }
  return true;
}

// "fbc": the type, the zone name's first 8 characters and the zone number.
bool fluentbc() {
  if (!typeword(fbctypes, " error - illegal FBC option")) return false;
  hxint packed = 0;
  if (!readzonename(packed)) return false;
  pbset(Bcw::zonename, packed);
  pbset(Bcw::operand + 2, 0.0);
  // readzonename only peeks at a number, so a zone given by number is read here. After a name, a
  // number must still follow.
  return pcint(" zone number:", Bcw::number);
}

// "kivabc": the type, or a user-defined face type by its number.
bool kivabc() {
  char w[8];
  if (readword(" type of boundary condition:", w) != Status::ok) return false;
  if (wordis(w, "userdef")) {
    double t = 0.0;
    if (!readrealval(" user defined face type number:", t)) return false;
    // User-defined types get codes from 20 up, above the highest fixed code, 19 for "presout", so
    // the two sets never overlap. A 0 says that the run's table is full.
    const hxint code = kivauserdef(t);
    if (code == 0) {
      inputerrtext(" error - too many user defined KIVABC face types");
      return false;
    }
    pbset(Bcw::curve, code);
    return true;
  }
  for (const Wordcode<hxint>& e : kivatypes)
    if (wordis(w, e.word)) {
      pbset(Bcw::curve, e.code);
      return true;
    }
  inputerrtext(" error - illegal KIVABC option");
  return false;
}

// The operands of the condition b after its selection passed.
bool operands(const Bccond& b, const Pcsel& s, hxint& iface) {
  const std::string_view w = b.word;
  if (w == "pr") {
    // The curve of a pressure does not pass through lcto, which refuses negative numbers; seqfl
    // tests for a negative one after the store and sets a run flag for it.
    if (!pcint8(" load curve/case #:", Bcw::curve) || !pcreal(" pressure magnitude:", Bcw::value))
      return false;
    orientation(false);
  } else if (w == "si") {
    return slidinginterface(s, iface);
  } else if (w == "fl") {
    if (!lcto(" load curve #:", Bcw::curve) || !pcreal(" scale factor:", Bcw::value)) return false;
    orientation(true);
  } else if (w == "cv") {
    // Two pairs of curve and multiplier, for h and for T-infinity, then the exponent. The second
    // curve has its own word, curve9, and its multiplier follows among the operands.
    if (!lcto(" load curve num. for heat transfer coef. h:", Bcw::curve) ||
        !pcreal(" curve multiplier for h:", Bcw::value) ||
        !lcto(" load curve num. for T-infinity:", Bcw::curve9) ||
        !pcreal(" curve multiplier for T-infinity:", Bcw::operand + 1) ||
        !pcreal(" free convection exponent:", Bcw::operand + 2))
      return false;
    orientation(true);
  } else if (w == "rb") {
    if (!lcto(" f load curve:", Bcw::curve) || !pcreal(" f load curve amplitude:", Bcw::value) ||
        !lcto(" T-infinity load curve:", Bcw::curve9) ||
        !pcreal(" T-infinity load curve amplitude:", Bcw::operand + 1))
      return false;
    orientation(true);
  } else if (w == "re") {
    if (!lcto(" emissivity load curve number:", Bcw::curve)) return false;
    pbset(Bcw::value, 0.0);
    // A temperature is asked for only when the load curve is 0; with a curve the value stays at
    // the 0.0 set just before.
    if (pb(Bcw::curve) == 0 && !pcreal(" temperature:", Bcw::value)) return false;
    char a[8];
    if (readword(" perform obstructing (yes or no):", a) != Status::ok) return false;
    // The word records the refusal: "no" or "n" gives 1.0, and any other answer gives 0.0.
    pbset(Bcw::operand, wordin(a, {"no", "n"}) ? 1.0 : 0.0);
    pbset(Bcw::operand + 1, orptmode());
    pbset(Bcw::operand + 2, 0.0);
    orientation(false);
  } else if (w == "efl") {
    // There is no load curve here, so its word is set to 0 and only the flux value is read.
    pbset(Bcw::curve, 0);
    if (!pcreal(" flux value:", Bcw::value)) return false;
  } else if (w == "bf") {
    hxint n = 0;
    if (!readintval(" bulk node number:", n)) return false;
    if (n < 1) {
      inputerrtext(" error - bulk fluid number must be positive");
      return false;
    }
    // The bulk node takes the usual place of the load curve, and the curve goes into the number
    // word instead. seqfl relies on this when it keeps the highest bulk node.
    pbset(Bcw::curve, n);
    if (!lcto(" load curve number for coefficient:", Bcw::number) ||
        !pcreal(" curve multiplier:", Bcw::operand) || !pcreal(" exponent a:", Bcw::operand + 1) ||
        !pcreal(" exponent b:", Bcw::operand + 2))
      return false;
    pbset(Bcw::friction, 0.0);
    pbset(Bcw::friction + 1, 0.0);
    orientation(true);
  } else if (w == "syf") {
    hxint n = 0;
    if (!readintval(" failure symmetry plane number:", n)) return false;
    if (n <= 0) {
      inputerrtext(" error - symmetry plane number must be positive");
      return false;
    }
    if (n > 200) {
      inputerrtext(" error - symmetry plane number must not exceed " + fmti(200, 3));
      return false;
    }
    // A plane that is not defined yet brings a warning only, unlike a number outside 1 to 200,
    // which ends the command.
    if (!feathooks.syfplane(n))
      putmsgtext(" warning - symmetry plane with failure " + fmti(n, 3) + " not defined (plane)");
    pbset(Bcw::curve, n);
    if (!pcreal(" failure stress:", Bcw::value)) return false;
  } else if (w == "cvt") {
    if (!pcreal(" Film coefficient:", Bcw::value) ||
        !pcreal(" Temperature near convection:", Bcw::operand))
      return false;
    orientation(true);
  } else if (w == "bv") {
    if (!pcreal(" x-component of the velocity:", Bcw::value) ||
        !pcreal(" y-component of the velocity:", Bcw::operand) ||
        !pcreal(" z-component of the velocity:", Bcw::operand + 1))
      return false;
  } else if (w == "fbc") {
    return fluentbc();
  } else if (w == "starbc") {
    // Read in the order written: the chain stops at the first failure, so no later prompt appears
    // after an abort.
    return pcint(" region Id:", Bcw::number) && pcint(" Radiation patch ID:", Bcw::patch) &&
           typeword(startypes, " error - illegal STARBC option");
  } else if (w == "kivabc") {
    return kivabc();
  }
  return true;  // "nr", "iss", "ol", "il": no operands
}

}  // namespace

bool readzonename(hxint& packed) {
  char w[8];
  hxint kind = 0;
  if (peekword(" zone name or number:", w, kind) != Status::ok) return false;
  char name[80];
  // Filled with blanks first, because eight characters are packed whatever was read: a zone given
  // by number packs as eight blanks, and "inlet_zone" as "inlet_zo".
  for (char& ch : name) ch = ' ';
  if (kind == 3 && readname(" zone name:", name) != Status::ok) return false;
  packtext(name, 8, &packed, 1);
  return true;
}

// The table lasts beyond one command, so a type keeps its code. If 7.5 comes first it gets 20, a
// following 9 gets 21, and 7.5 again gets 20. Types match only when exactly equal.
hxint kivauserdef(double t) {
  Runflags& f = partphase::runflags;
  for (hxint p = 1; p <= f.kivacount; ++p)
    if (f.kivatypes[p - 1] == t) return p + 19;
  if (f.kivacount >= kivausermax) return 0;
  f.kivatypes[f.kivacount++] = t;
  return f.kivacount + 19;
}

// Selects the region, finds the table row, checks the selection, reads the operands and stores the
// record. The run-wide values change only after the store, so a refused command leaves them alone,
// apart from a new user-defined KIVA type.
void seqfl(Pcall& c) {
  c.status = 1;
  pcclear();
  // Conditions that read no orientation, such as "efl" and "nr", are stored with this 0.
  pbset(Bcw::orptmode, 0.0);
  Pcsel s;
  if (!pcselect(c, Bcw::words, 20, s)) return;
  pbset(Bcw::friction, 0.0);
  pbset(Bcw::friction + 1, 0.0);
  const Bccond* b = condition(c.word);
  if (b == nullptr) {
    // Reached only when a command word is routed here without a row in the table. There is then no
    // kind to store, so the run ends.
    putmsgtext(" Fatal Hexmaker internal error in subroutine seqfl");
    endrun(2);
  }
  if (b->word != "si" && !takes(b->takes, s, c)) {
    if (b->badselection.empty()) {
      inputerrtext(std::string(" error - illegal region/progression for the ")
                       .append(c.word, 8)
                       .append(" command"));
    } else {
      inputerrtext(b->badselection);
    }
    return;
  }
  pbset(Bcw::kind, b->kind);
  hxint iface = 0;
  if (!operands(*b, s, iface)) return;
  pcstore(c, Plist::bcs, Bcw::words);
  Runflags& f = partphase::runflags;
  // The tests read the curve word back from the buffer, which must still hold the stored record.
  // For conditions other than "si" iface is still 0.
  if (b->word == "pr" && pb(Bcw::curve) < 0) f.negpressure = 1;
  if (b->word == "bf" && pb(Bcw::curve) > f.bulknode) f.bulknode = pb(Bcw::curve);
  if (b->word == "si" && iface > feathooks.sidhighest()) feathooks.sidraise(iface);
  c.status = 0;
}

// One command with three targets: "bc" becomes a face condition, "f" a property record, and
// "idface" or "fv" a node condition. The selection is read before the option, so it can only be
// judged afterwards.
void pckiva3bc(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Condw::kivawords, 50, s)) return;
  char w[8];
  if (readword(" type of boundary condition:", w) != Status::ok) return;
  const bool bc = wordis(w, "bc");
  const bool f = wordis(w, "f");
  if (!bc && !f && !wordin(w, {"idface", "fv"})) {
    inputerrtext(" error - illegal KIVA3BC option");
    return;
  }
  // "bc" needs a face and no volume. The other options need a volume and nothing of lower
  // dimension.
  if (bc && (s.face == 0 || s.volume != 0)) {
    inputerrtext(" error - KIVA3BC region must be only faces");
    return;
  }
  if (!bc && (s.volume == 0 || s.point != 0 || s.edge != 0 || s.face != 0)) {
    inputerrtext(" error - KIVA3BC region must be only solids");
    return;
  }
  hxint v = 0;
  if (!readintval(" value of boundary condition:", v)) return;
  if (bc) {
    // The branches fill the same buffer under different layouts, so each sets only the words of
    // its own record and stores it with its own length.
    pbset(Bcw::curve, v);
    pbset(Bcw::kind, -40);
    pcstore(c, Plist::bcs, Bcw::words);
  } else if (f) {
    pbset(Propw::kind, propkind::kiva);
    pbset(Propw::kivavalue, v);
    pcstore(c, Plist::props, Propw::kivawords);
  } else {
    pbset(Condw::curve, v);
    pbset(Condw::kind, 66);
    pcstore(c, Plist::nodeconds, Condw::kivawords);
  }
  c.status = 0;
}

}  // namespace hx
