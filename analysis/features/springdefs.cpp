// Spring and damper properties: see springdefs.h.
#include "analysis/features/springdefs.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/features/featdefs.h"
#include "analysis/options/optcmds.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Record n fills words 143's value times (n - 1) + 1 onward, so the functions below keep `at` as
// the word before the record and add a word number counted from 1.
constexpr hxint words = Mergedmesh::springdefwords;

// The modifier words of every kind.
struct Modifier {
  // The key is what the user types, and the prompt is passed on to readreal when the value is
  // asked for.
  std::string_view key, prompt;
  hxint word;
};
// These words are stored whatever the force law turns out to be, and spdlist does not print them.
// Word 18 is the one entry stored as an integer, a case spdcmd tests by number.
constexpr Modifier modifiers[] = {
    {"dro", " Displacement/Rotation option:", Spdw::dro}, {"dmf", " Dynamic magnification factor:", Spdw::dmf},
    {"tv", " Test velocity:", Spdw::tv},                 {"cl", " Clearance:", Spdw::cl},
    {"fd", " Failure deflection:", Spdw::fd},            {"dlc", " Deflection limit in compression:", Spdw::dlc},
    {"dlt", " Deflection limit in tension:", Spdw::dlt}};

// One parameter of a kind: its prompt, its listing label, its word and
// whether it is an integer (a load curve or a flag).
struct Param {
  // Prompt and label sit side by side because readkind and spdlist walk the same table, so a
  // parameter added to a kind is both asked for and listed without further code.
  std::string_view prompt, label;
  hxint word;
  // This chooses the storage form as well as the print form: putword writes the word as an integer
  // or a real, and spdlist must read it back the same way.
  bool integer;
};

// The order of params is the order of the prompts and of the listing. An initializer_list does not
// own its elements; the ones in kinds last because that table has static storage.
struct Kind {
  std::string_view name;  // the listing's 17 characters
  std::initializer_list<Param> params;
};

// Kinds 1 to 11; kinds 4 to 6 read their curves through readcurves.
const Kind kinds[] = {
    {"Linear Elastic   ", {{" stiffness:", "     elastic stiffness ", 2, false}}},
    {"Linear Viscous   ", {{" damping:", "     damping constant ", 2, false}}},
    {"Isotropic Plastic",
     {{" elastic stiffness:", "     elastic stiffness ", 2, false},
      {" tangent stiffness:", "     tangent stiffness ", 3, false},
      {" yield:", "     yield ", 4, false}}},
    {"Nolinear Eleastic",
     {{" load curve number:", "     force vs. displacement load curve ", 2, true},
      {" force load curve number:", "     force scale factor load curve ", 3, true}}},
    {"Nonlinear Viscous", {{" load curve number:", "     force vs. velocity load curve ", 2, true}}},
    {"General Nonlinear",
     {{" loading curve number:", "     force vs. displacement loading curve ", 2, true},
      {" unloading curve number:", "     force vs. displacement unloading curve ", 3, true},
      {" hardening parameter:", "     plastic hardening ", 4, false},
      {" initial tension:", "     initial yield force in tension ", 5, false},
      {" initial compression:", "     initial yield force in compression ", 6, false}}},
    {"dashpot          ",
     {{" stiffness:", "     stiffness ", 2, false},
      {" damping coefficient of dashpot:", "     damping coefficient of dashpot ", 3, false}}},
    {"Viscoelastic Max.",
     {{" short time stiffness:", "     short time stiffness ", 2, false},
      {" long time stiffness:", "     long time stiffness ", 3, false},
      {" decay parameter:", "     decay parameter ", 4, false},
      {" cut of time:", "     cutoff time ", 5, false},
      {" force after cutoff time:", "     force after cutoff time ", 6, false},
      {" incremental or continuous:", "     incremental or continuous ", 7, false}}},
    {"Inelastic T/C    ",
     {{" force/torque load curve:", "     force/torque load curve ", 2, true},
      {" unloading stiffness:", "     unloading stiffness ", 3, false},
      {" flag for compression/tension:", "     flag for compression/tension ", 4, true}}},
    {" Scalar Elastic  ",
     {{" Elastic property value:", "      Elastic property value ", 2, false},
      {" Damping coefficient:", "      Damping coefficient ", 3, false},
      {" Stress coefficient:", "      Stress coefficient ", 4, false}}},
    {"     Muscle      ",
     {{" Initial muscle length:", "      Initial muscle length ", 2, false},
      {" Maximum CE shortening velocity:", "      Maximum CE shortening velocity ", 3, false},
      {" Scale factor for Vmax vs. activs state:", "      Scale factor for Vmax vs. activs state ", 4, false},
      {" Activation level vs. time function:", "      Activation level vs. time function ", 5, false},
      {" peak isometric force:", "      peak isometric force ", 6, false},
      {" Active tension vs. length function:", "      Active tension vs. length function ", 7, false},
      {" Active tension vs. velocity function:", "      Active tension vs. velocity function ", 26, false},
      {" Force vs. length function:", "      Force vs. length function ", 27, false},
      {" Relative length:", "      Relative length ", 28, false},
      {" Exponential rise constant:", "      Exponential rise constant ", 29, false}}}};
constexpr hxint nkinds = sizeof kinds / sizeof kinds[0];

// The kind of a keyword, tried in the kinds' order; 0 for none.
hxint kindof(const char* w) {
  // The position gives the kind, so this list must keep the order and length of kinds: "gn" at
  // index 5 returns kind 6. The loop is bounded by nkinds, so a kind added without its key would
  // read past the end.
  static constexpr std::string_view keys[] = {"le", "lv", "iep", "ne", "nv", "gn",
                                              "dhpt", "mv", "itc", "se", "mus"};
  // "nesf" is a second keyword for kind 4 (index 3). The result does not tell the two apart, so
  // spdcmd tests the word again.
  for (hxint k = 0; k < nkinds; ++k)
    if (wordis(w, keys[k]) || (k == 3 && wordis(w, "nesf"))) return k + 1;
  return 0;
}

// The value comes as a double for both forms; an integer parameter such as curve 12 arrives as
// 12.0 and is cast back to 12 before it is stored.
void putword(hxint at, const Param& p, double v) {
  if (p.integer)
    wasetint(wa::springs58, at + p.word, static_cast<hxint>(v));
  else
    wasetreal(wa::springs58, at + p.word, v);
}

// A load-curve number of kinds 4 to 6: false when the input ended or the
// number is refused.
bool curve(std::string_view prompt, hxint& c) { return readintval(prompt, c) && lccheck(c); }

// The words of kind k read and stored; word 1 set with them.
void readkind(hxint at, hxint k, bool nesf) {
  const Kind& kind = kinds[k - 1];
  const Param* p = kind.params.begin();
  // The kind is stored after the first curve passes, so a refused curve or the end of input there
  // leaves the record's force law as it was.
  if (k == 4) {
    hxint c = 0;
    if (!curve(p[0].prompt, c)) return;
    wasetint(wa::springs58, at + 1, k);
    wasetint(wa::springs58, at + 2, c);
    // Plain "ne" asks for no second curve and stores 0 in word 3, which clears a curve from an
    // earlier definition and makes spdlist leave that line out.
    hxint f = 0;
    if (nesf && !curve(p[1].prompt, f)) return;
    wasetint(wa::springs58, at + 3, f);
    return;
  }
  if (k == 5) {
    hxint c = 0;
    if (!curve(p[0].prompt, c)) return;
    wasetint(wa::springs58, at + 1, k);
    wasetint(wa::springs58, at + 2, c);
    return;
  }
  // Index in params of the first parameter the common loop still has to read.
  hxint first = 0;
  if (k == 6) {
    // Both curves are read and tested before anything is stored.
    hxint a = 0, b = 0;
    if (!readintval(p[0].prompt, a) || !readintval(p[1].prompt, b)) return;
    if (!lccheck(a) || !lccheck(b)) return;
    wasetint(wa::springs58, at + 2, a);
    wasetint(wa::springs58, at + 3, b);
    // The two curves are done, so the loop starts at params[2], the hardening parameter in word 4.
    first = 2;
  }
  // For the kinds that come straight here, the kind is stored before any parameter is read. If
  // input ends midway, the record has the new kind, the parameters read so far, and its former
  // contents in the remaining words.
  wasetint(wa::springs58, at + 1, k);
  for (const Param* q = p + first; q != kind.params.end(); ++q) {
    double r = 0.0;
    hxint i = 0;
    // One read fills both r and i; the parameter's integer flag decides which of them is kept.
    if (readreal(q->prompt, r, i) != Status::ok) return;
    putword(at, *q, q->integer ? static_cast<double>(i) : r);
  }
}

}  // namespace

// Each value is stored as soon as it is read. For example "cl" with 0.5, then "le" with 200, sets
// the clearance word to 0.5, word 1 to kind 1 and word 2 to 200, and the command ends there.
void spdcmd(hxint n) {
  const hxint at = words * (n - 1);
  for (;;) {
    char w[8];
    if (readword(" spring/damper option:", w) != Status::ok) return;
    bool modifier = false;
    for (const Modifier& m : modifiers) {
      if (!wordis(w, m.key)) continue;
      modifier = true;
      double r = 0.0;
      hxint i = 0;
      if (readreal(m.prompt, r, i) != Status::ok) return;
      // Word 18 is the option, an integer; the others are reals.
      if (m.word == 18)
        wasetint(wa::springs58, at + m.word, i);
      else
        wasetreal(wa::springs58, at + m.word, r);
    }
    // Modifiers may come in any order and be repeated, the last value staying, but they must
    // precede the kind keyword, since that one leaves the loop.
    if (modifier) continue;
    const hxint k = kindof(w);
    // An unknown word ends the command too; modifiers already stored stay in the record.
    if (k == 0) return inputerrtext(" error - illegal spring option");
    return readkind(at, k, wordis(w, "nesf"));
  }
}

void spdlist() {
  if (featcounts.spd < 1) return putmsgtext(" There Are No Defined Springs And Dampers Properties");
  putmsgtext(" SPRINGS AND DAMPERS PROPERTIES");
  // The second condition stops the listing at the last whole record the array holds, should the
  // count be larger than that.
  for (hxint n = 1; n <= featcounts.spd && words * n <= walen(wa::springs58); ++n) {
    const hxint at = words * (n - 1);
    const hxint k = waint(wa::springs58, at + 1);
    // A record whose word 1 is no known kind is passed over without a message; the test also keeps
    // the index into kinds within the table.
    if (k < 1 || k > nkinds) continue;
    const Kind& kind = kinds[k - 1];
    putmsgtext("   springs and dampers property " + fmti(n, 6) + " has " + std::string(kind.name) +
               " material type");
    for (const Param& p : kind.params) {
      // Kind 4 shows its force scale curve only when one is given.
      if (k == 4 && p.word == 3 && waint(wa::springs58, at + 3) <= 0) continue;
      // A value a read deck left blank (a PELAS's GE or S) is not given.
      if (!p.integer && wareal(wa::springs58, at + p.word) == unsetreal) continue;
      const std::string v = p.integer ? fmti(waint(wa::springs58, at + p.word), 4)
                                      : fmtf(wareal(wa::springs58, at + p.word), 12, 5);
      putmsgtext(std::string(p.label) + v);
    }
  }
}

}  // namespace hx
