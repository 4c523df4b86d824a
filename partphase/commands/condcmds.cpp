// The nodal condition commands: see condcmds.h.
#include "partphase/commands/condcmds.h"

#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/precstore.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

constexpr std::string_view lcsetneg = " error - load curve/set id number must be non-negative";

// The three components go into consecutive words from Condw::dir. The && chain stops at the first
// failed read, so the later prompts are not shown after an abort.
bool direction3() {
  return pcreal(" 1st directional coordinate:", Condw::dir) &&
         pcreal(" 2nd directional coordinate:", Condw::dir + 1) &&
         pcreal(" 3rd directional coordinate:", Condw::dir + 2);
}

// The kind codes of the families with a cylindrical ("c") and a spherical
// ("s") form.
constexpr Wordcode<hxint> familykinds[] = {
    {"fc", 0},  {"fcc", 100}, {"fcs", 200},  {"fd", 1},    {"fdc", 101},  {"fds", 201},
    {"fv", 2},  {"fvc", 102}, {"fvs", 202},  {"acc", 20},  {"accc", 120}, {"accs", 220}};

// "fd", "fv", "acc" and their forms: the options, then the direction.
bool motion(const char* w) {
  if (!pcint8(" load curve/case #:", Condw::curve) || !pcreal(" amplitude:", Condw::value))
    return false;
  for (;;) {
    char o[8];
    hxint kind = 0;
    // The token is only peeked at, so a number stays in the input for direction3 to read as the
    // first coordinate. Kind 3 marks a word, which the loop then reads as an option; options may
    // therefore come in any order and number before the direction.
    if (peekword(" option or 1st directional coordinate:", o, kind) != Status::ok) return false;
    if (kind != 3) break;
    if (readword(" option:", o) != Status::ok) return false;
    if (wordis(o, "exclude")) {
      pbset(Condw::option, 1);
    } else if (wordis(o, "birth")) {
      if (!pcreal(" birth time:", Condw::birth)) return false;
    } else if (wordis(o, "death")) {
      if (!pcreal(" death time:", Condw::death)) return false;
    } else {
      inputerrtext(" error - illegal boundary option");
      return false;
    }
  }
  if (!direction3()) return false;
  // The code is the family's base plus 100 for the cylindrical form and 200 for the spherical one:
  // "fd" gives 1, "fdc" 101 and "fds" 201.
  pbset(Condw::kind, wordcode(w, familykinds));
  return true;
}

// "ve" and "dis": the options, then the components; velgiven when "ve"
// gave initial velocities.
bool velocity(bool ve, bool& velgiven) {
  // Without options "ve" is kind 27 and "dis" is kind 56; the option "r" replaces these with 57
  // and 58.
  pbset(Condw::kind, ve ? 27 : 56);
  for (;;) {
    char o[8];
    hxint kind = 0;
    if (peekword(" option or x-component of the velocity:", o, kind) != Status::ok) return false;
    if (kind != 3) break;
    if (readword(" option:", o) != Status::ok) return false;
    if (wordis(o, "sid")) {
      hxint s = 0;
      if (!readintval(" set identifier:", s) || !fitseight(s)) return false;
      pbset(Condw::curve, s);
    } else if (wordis(o, "r")) {
      pbset(Condw::kind, ve ? 57 : 58);
    } else {
      inputerrtext(" error - illegal option");
      return false;
    }
  }
  // This must follow the option loop, because "r" may have changed the kind. It is true only for
  // "ve" without "r": "ve" with "r" holds 57, and "dis" holds 56 or 58.
  velgiven = pb(Condw::kind) == 27;
  return pcreal(" x-component of the velocity:", Condw::dir) &&
         pcreal(" y-component of the velocity:", Condw::dir + 1) &&
         pcreal(" z-component of the velocity:", Condw::dir + 2);
}

bool rigidbody() {
  hxint n = 0;
  // pclcnumber gets the message for a negative number, and a refusal ends the command before the
  // amplitude is asked for.
  if (!readintval(" load curve #:", n) || !pclcnumber(n, lcsetneg)) return false;
  pbset(Condw::curve, n);
  if (!pcreal(" amplitude:", Condw::value)) return false;
  char o[8];
  hxint kind = 0;
  for (;;) {
    if (readword(" option or type of condition:", o) != Status::ok) return false;
    if (wordis(o, "death")) {
      if (!pcreal(" time motion/constraint is removed:", Condw::death)) return false;
    } else if (wordis(o, "birth")) {
      if (!pcreal(" time motion/constraint is activated:", Condw::birth)) return false;
    } else if (wordis(o, "offset")) {
      if (!pcreal(" 1st coordinate offset:", Condw::offset) ||
          !pcreal(" 2nd coordinate offset:", Condw::offset + 1))
        return false;
    } else {
      static constexpr Wordcode<hxint> types[] = {{"v", 60},    {"a", 61},    {"d", 62},
                                                  {"dofv", 63}, {"dofa", 64}, {"dofd", 65}};
      // A word that is not one of the three options is taken as the type of condition and ends the
      // loop. The options must therefore come before the type. An unknown word gives 0, which is
      // refused just below.
      kind = wordcode(o, types);
      break;
    }
  }
  if (kind == 0) {
    inputerrtext(" error - illegal boundary option");
    return false;
  }
  pbset(Condw::kind, kind);
  pbset(Condw::option, 0);
  if (readword(" rotational property:", o) != Status::ok) return false;
  static constexpr Wordcode<hxint> axes[] = {{"x", 1},  {"y", 2},  {"z", 3},  {"ex", 11},
                                             {"ey", 12}, {"ez", 13}, {"v", 4}, {"ev", 14}};
  // The last digit of the code is the axis, 1 to 3, or 4 for a direction given by components. The
  // words beginning with "e" add 10. So "ey" gives 12: option becomes 1, and 12 % 10 - 1 = 1 sets
  // the second direction word to 1.0.
  const hxint a = wordcode(o, axes);
  // The component forms "v" and "ev" are accepted only with the types "v", "a" and "d" (60 to 62).
  // With "dofv", "dofa" or "dofd" the rotational property must be one of the axis words.
  if (a == 0 || (a % 10 == 4 && kind > 62)) {
    inputerrtext(" error - illegal boundary option");
    return false;
  }
  if (a > 10) pbset(Condw::option, 1);
  if (a % 10 == 4) return direction3();
  pbset(Condw::dir + (a % 10 - 1), 1.0);
  return true;
}

// "spdp": the definition, the side, the degrees of freedom and options.
// The count of definitions and the spring flags wait for the record.
bool springdamper(hxint& number, hxint& trans, hxint& rot) {
  if (!readintval(" spring and damper #:", number)) return false;
  if (number < 1) {
    inputerrtext(" error - spring and damper number must be positive");
    return false;
  }
  // A number no spring and damper definition can have sizes no table.
  if (number > wakeyedmax(Mergedmesh::springdefwords)) {
    inputerrtext(" error - spring and damper number is too large");
    return false;
  }
  // The count is tested first, so spdpdefined is asked only about numbers within it. An undefined
  // number gives a warning and the command goes on; pcspdp raises the count after the record is
  // stored.
  if (number > feathooks.spdpcount() || !feathooks.spdpdefined(number))
    putmsgtext(" warning - spring and damper number " + fmti(number, 4) + " not defined (use SPD)");
  pbset(Condw::curve, number);
  char o[8];
  if (readword(" master (m) or slave (s):", o) != Status::ok) return false;
  if (wordin(o, {"m", "mast", "master"})) {
    pbset(Condw::kind, 17);
    if (!pcreal(" scale factor for force:", Condw::value)) return false;
  } else if (wordin(o, {"s", "slav", "slave"})) {
    pbset(Condw::kind, 18);
  } else {
    inputerrtext(" error - illegal option");
    return false;
  }
  // Both words need a start value because their options may be left out. The option word is also
  // read back after the loop, when the print flag is added to it. The birth word holds the initial
  // offset in this record, not a time.
  pbset(Condw::option, 0);
  pbset(Condw::birth, 0.0);
  hxint flags[6] = {};
  hxint print = 0;
  trans = rot = 0;
  static constexpr Wordcode<hxint> dofs[] = {{"dx", 1}, {"dy", 2}, {"dz", 3},
                                             {"rx", 4}, {"ry", 5}, {"rz", 6}};
  for (;;) {
    if (readword(" spring option:", o) != Status::ok) return false;
    // The code picks the flag and also tells translation from rotation: "ry" gives 5, so flags[4]
    // is set and rot becomes 1, while "dx" to "dz" set trans.
    if (const hxint d = wordcode(o, dofs); d != 0) {
      flags[d - 1] = 1;
      (d <= 3 ? trans : rot) = 1;
    } else if (wordis(o, "orop")) {
      if (!pcint(" orientation option:", Condw::option)) return false;
    } else if (wordis(o, "prflg")) {
      if (!readintval(" print flag:", print)) return false;
      if (print != 0 && print != 1) {
        inputerrtext(" error - illegal print option");
        return false;
      }
    } else if (wordis(o, "ofsi")) {
      if (!pcreal(" initial offset:", Condw::birth)) return false;
    } else if (wordis(o, "xco")) {
      if (!pcreal(" x-component:", Condw::death)) return false;
    } else if (wordis(o, "yco")) {
      if (!pcreal(" y-component:", Condw::dir + 1)) return false;
    } else if (wordis(o, "zco")) {
      if (!pcreal(" z-component:", Condw::dir + 2)) return false;
    } else if (wordis(o, ";")) {
      break;
    } else {
      inputerrtext(" error - illegal spring/damper option");
      return false;
    }
  }
  // The orientation option and the print flag share one word, so option 2 with print flag 1 is
  // stored as 18. They are joined after the loop because "orop" overwrites the whole word and may
  // come after "prflg".
  pbset(Condw::option, pb(Condw::option) + 16 * print);
  hxint code = 0;
  octpack6(flags, code);
  pbset(Condw::dof, code);
  // A zero code means that no degree of freedom was named. Both spring flags are then raised, as
  // if translations and rotations had both been given.
  if (code == 0) trans = rot = 1;
  return true;
}

}  // namespace

void pcspdp(Pcall& c) {
  // Each branch below fills the words of one condition, and a single pcstore at the end writes
  // them. A branch that fails may leave words half filled, but the function returns before they
  // are stored, with status still 1.
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Condw::words, 30, s)) return;
  // The plain word of a progression form.
  char w[8];
  // The "i" is removed from a copy, so c.word keeps the word as typed. Only form 1 is shortened:
  // "fdci" becomes "fdc", and the comparisons below then serve both forms.
  for (int x = 0; x < 8; ++x) w[x] = c.word[x];
  if (c.form == 1) {
    const std::size_t n = trimlen(w, 8);
    if (n > 0 && w[n - 1] == 'i') w[n - 1] = ' ';
  }
  const bool novolume = s.volume == 0;
  bool velgiven = false, tempgiven = false;
  hxint spdpnumber = 0, trans = 0, rot = 0;
  bool ok = true;
  if (wordis(w, "ft")) {
    hxint n = 0;
    ok = readintval(" load curve/case #:", n) && pclcnumber(n, lcsetneg);
    if (ok) {
      pbset(Condw::curve, n);
      ok = pcreal(" amplitude:", Condw::value);
    }
    pbset(Condw::kind, 3);
  } else if (wordis(w, "fa")) {
    ok = pcreal(" 1st angle of rotation:", Condw::dir) &&
         pcreal(" 2nd angle of rotation:", Condw::dir + 1) &&
         pcreal(" 3rd angle of rotation:", Condw::dir + 2);
    pbset(Condw::kind, 23);
  } else if (wordis(w, "te")) {
    // The set identifier is optional, so the word starts at 0. A number as the next token is left
    // for the temperature read; a word must be "sid" and is followed by the identifier.
    pbset(Condw::curve, 0);
    char o[8];
    hxint kind = 0;
    ok = peekword(" SID or temperature:", o, kind) == Status::ok;
    if (ok && kind == 3) {
      ok = readword(" SID or temperature:", o) == Status::ok;
      if (ok && !wordis(o, "sid")) {
        inputerrtext(" error - illegal option");
        ok = false;
      }
      ok = ok && pcint8(" set ID:", Condw::curve);
    }
    ok = ok && pcreal(" temperature:", Condw::value);
    // This is set only when the temperature was really read. The run flag itself is raised after
    // the record is stored.
    tempgiven = ok;
    pbset(Condw::kind, 30);
  } else if (wordis(w, "hfl")) {
    static constexpr Wordcode<hxint> kinds[] = {{"heat", 1}, {"flow", 2}, {"amps", 3}, {"flux", 4}};
    char o[8];
    ok = readword(" heat, flow, amps, or flux:", o) == Status::ok;
    if (ok && wordcode(o, kinds) == 0) {
      inputerrtext(std::string(" error - ").append(o, 8).append(" is an illegal hfl option"));
      ok = false;
    }
    if (ok) {
      // In this record the curve word holds the choice, 1 for "heat" to 4 for "flux", and not a
      // load curve number.
      pbset(Condw::curve, wordcode(o, kinds));
      ok = pcreal(" flow rate or flux:", Condw::value);
    }
    pbset(Condw::kind, 22);
  } else if (wordis(w, "tm")) {
    ok = pcreal(" amplitude:", Condw::value);
    pbset(Condw::kind, 4);
  } else if (wordis(w, "sw")) {
    // The region is tested before any input of the command is read. The direct return leaves
    // status at 1.
    if (!novolume) {
      inputerrtext(" error - illegal region selected for stone wall");
      return;
    }
    hxint n = 0;
    ok = readintval(" stone wall number:", n);
    if (ok && n < 1) {
      inputerrtext(" error - stone wall plane number must be positive");
      ok = false;
    } else if (ok && n > 200) {
      inputerrtext(" error - stone wall plane number must not exceed " + fmti(200, 3));
      // The lookup is reached only for numbers from 1 to 200, since the branches before it have
      // refused the others. A number without a definition is still stored, after a warning.
      ok = false;
    } else if (ok && !feathooks.stonewall(n)) {
      putmsgtext(" warning - stone wall number " + fmti(n, 3) + " not defined (PLANE)");
    }
    pbset(Condw::curve, n);
    pbset(Condw::kind, 5);
  } else if (wordis(w, "mom")) {
    ok = pcint8(" load curve/case #:", Condw::curve) && pcreal(" amplitude:", Condw::value);
    char o[8];
    ok = ok && readword(" rotation about the x, y, or z-axis:", o) == Status::ok;
    if (ok) {
      static constexpr Wordcode<hxint> axes[] = {{"x", 1}, {"y", 2}, {"z", 3}};
      const hxint a = wordcode(o, axes);
      if (a == 0) {
        inputerrtext(" error - illegal direction of rotation");
        ok = false;
      } else {
        // The axis is stored as a component of 1.0 in the direction words: "y" gives a = 2 and
        // sets the second of them.
        pbset(Condw::dir + (a - 1), 1.0);
      }
    }
    pbset(Condw::kind, 25);
  } else if (wordis(w, "ve") || wordis(w, "dis")) {
    ok = velocity(wordis(w, "ve"), velgiven);
  } else if (wordis(w, "v") || wordis(w, "mp")) {
    if (!novolume) {
      inputerrtext(std::string(" error - illegal region selected for electrostatic").append("potential"));
      return;
    }
    const bool v = wordis(w, "v");
    ok = pcreal(v ? " electrostatic potential:" : " magnetic potential:", Condw::value);
    pbset(Condw::kind, v ? 8 : 24);
  } else if (wordis(w, "fn")) {
    ok = pcreal(" failure strain:", Condw::value);
    pbset(Condw::kind, 15);
  } else if (wordis(w, "spdp")) {
    ok = springdamper(spdpnumber, trans, rot);
  } else if (wordin(w, {"fc", "fcc", "fcs"})) {
    ok = pcint8(" load curve/case #:", Condw::curve) && pcreal(" amplitude:", Condw::value) &&
         direction3();
    // Here the volume test comes after the curve, the amplitude and the direction have been read,
    // so a refused command has already taken these from the input.
    if (ok && !novolume) {
      inputerrtext(" error - illegal region selected for prescribed loads");
      ok = false;
    }
    pbset(Condw::kind, wordcode(w, familykinds));
  } else if (wordin(w, {"fd", "fdc", "fds", "fv", "fvc", "fvs", "acc", "accc", "accs"})) {
    ok = motion(w);
  } else if (wordis(w, "nmt")) {
    hxint id = 0;
    ok = readintval(" material id:", id);
    if (ok && id < 0) {
      inputerrtext(" error - material ID must be non-negative");
      ok = false;
    }
    pbset(Condw::curve, id);
    pbset(Condw::kind, 31);
  } else if (wordis(w, "frb")) {
    ok = rigidbody();
  } else {
    // A word that matches no branch ends here with status 1 and no message from this function.
    return;
  }
  if (!ok) return;
  pcstore(c, Plist::nodeconds, Condw::words);
  // The shared run flags and the spring count change only after the record is stored, so a command
  // that failed earlier leaves them as they were. The helpers therefore hand their findings back
  // in local variables.
  Runflags& f = partphase::runflags;
  if (tempgiven) f.tempgiven = 1;
  if (velgiven) f.velgiven = 1;
  // The number stays 0 for the other words, so this test singles out "spdp". The count is raised
  // only when the new number exceeds it; a smaller number leaves it alone.
  if (spdpnumber > 0) {
    if (spdpnumber > feathooks.spdpcount()) feathooks.spdpraise(spdpnumber);
    if (trans != 0) f.transspring = 1;
    if (rot != 0) f.rotspring = 1;
  }
  c.status = 0;
}

}  // namespace hx
