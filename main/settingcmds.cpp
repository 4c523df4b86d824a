// The tolerance and generation settings: see settingcmds.h.
#include "main/settingcmds.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "core/gensettings.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "merge/mesh/tolerance.h"

namespace hx {

namespace {

// One real and its integer; false when the input ended.
bool number(std::string_view prompt, double& r, hxint& i) {
  return readreal(prompt, r, i) == Status::ok;
}

// A word of a table of words and codes; false when the input ended or the
// word is none of them (after the message).
bool choice(std::string_view prompt, std::initializer_list<Wordcode<>> table, std::string_view bad,
            hxint& code) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return false;
  for (const Wordcode<>& c : table) {
    if (wordis(w, c.word)) {
      code = c.code;
      return true;
    }
  }
  putmsgtext(bad);
  return false;
}

void smgap() {
  double r = 0.0;
  hxint i = 0;
  if (number(" small gaps tolerance:", r, i)) setsmgap(r);
}

void sfasprat() {
  double r = 0.0;
  hxint i = 0;
  if (number(" sfasprat:", r, i)) setsfasprat(r);
}

void sfmxpled() {
  double r = 0.0;
  hxint i = 0;
  if (number(" sfmxpled:", r, i)) setsfmxpled(r);
}

void fetol() {
  double a = 0.0;
  hxint i = 0;
  if (!number(" feature tolerance in degrees:", a, i)) return;
  setfetol(a > 180.0 ? -2.0 : a < 0.0 ? 2.0 : -std::cos(a * std::numbers::pi / 180.0));
}

void accuracy() {
  double a = 0.0;
  hxint i = 0;
  if (!number(" accuracy level:", a, i)) return;
  if (a <= 0.0) {
    putmsgtext(" error - accuracy level must be greater than 0");
    return;
  }
  if (a > 1.0e9) {
    putmsgtext(" warning - accuracy exceeds machine limits");
    putmsgtext("           it is reduced to 1000000000");
    a = 1.0e9;
  }
  setacclevel(a);
}

void ndigits() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" number of digits:", r, n)) return;
  setndigits(n < 6 ? 5 : n > 14 ? 14 : n);
}

void getol() {
  double g = 0.0;
  hxint i = 0;
  if (!number(" relative geometry tolerance:", g, i)) return;
  if (g <= 0.0) {
    putmsgtext(" error - accuracy level must be greater than 0");
    return;
  }
  setgetol(g);
}

void nektol() {
  double c = 0.0;
  hxint i = 0;
  if (!number(" Absolute tolerance for curvature:", c, i) || c < 0.0) return;
  setnektol2(c * c);
}

// "npll": the linear-list limit of the closest-point searches' candidate
// set, 0 to 1499 (the set keeps 2000 candidates); another value is refused
// and the limit kept.
void npll() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" maximum # polygons in linear list:", r, n)) return;
  if (r < 0.0 || r >= 1499.5) {
    inputerrtext(" error - the number of polygons in the linear list must lie between 0 and 1499");
    return;
  }
  setnpll(n);
}

void inttr() {
  double p = 0.0;
  hxint i = 0;
  if (!number(" transition interpolation parameter:", p, i)) return;
  if (p <= 0.0 || p >= 1.0) {
    putmsgtext(" error - interpolation parameter must be between 0 and 1");
    return;
  }
  // The transitions find the nodes they share by index positions kept to
  // 1e-6: a middle layer nearer a face than that takes the face's nodes,
  // and its bricks collapse.
  if (p < 1e-4 || p > 1.0 - 1e-4) {
    putmsgtext(" error - interpolation parameter must be between 0.0001 and 0.9999: nearer 0 or 1 the"
               " transition's middle nodes fall on its faces' nodes");
    return;
  }
  // The transitions class a node within 0.01 of an index as lying on it:
  // a middle layer that near a face takes the face's place in the node
  // records, and the region commands of the face reach it.
  if (p < 0.02 || p > 0.98)
    putmsgtext(" warning - interpolation parameter below 0.02 or above 0.98: the transition's middle nodes"
               " may be classed as nodes of its faces");
  setinttr(p);
}

void mxp() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" maximum number of passes:", r, n)) return;
  if (n < 1) {
    putmsgtext(" error - maximum number of passes must be positive");
    return;
  }
  setmaxpasses(n);
}

void intyp() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" type of default interpolation:", r, n)) return;
  if (n != 1 && n != 2) {
    putmsgtext(" error - illegal interpolation option");
    return;
  }
  setinterptype(n);
}

void curtyp() {
  hxint c = 0;
  if (choice(" type of curve attachment:", {{"cur", 0}, {"curs", 1}, {"cure", 2}, {"curf", 3}},
             " error - illegal curve attachment type", c))
    setcurvetype(c);
}

void chkfolds() {
  hxint c = 0;
  if (choice(" on or off:", {{"on", -1}, {"off", 0}}, " error - illegal fold checking option", c))
    setfoldcheck(c);
}

void prtrnd() {
  hxint c = 0;
  if (choice(" on or off:", {{"on", -1}, {"off", 0}}, " error - illegal toggle", c))
    setshellproj(c);
}

void elvotest() {
  hxint c = 0;
  if (choice("on or off:", {{"on", 1}, {"off", 0}}, " error - illegal element volume test option",
             c))
    setelvotest(c);
}

void vigq() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" Order of Integration:", r, n)) return;
  if (n < 1 || n > 5) {
    inputerrtext(" error - illegal order of integration");
    return;
  }
  setintorder(n);
}

void nerl() {
  double r = 0.0;
  hxint n = 0;
  if (!number(" node/element numbering rule:", r, n)) return;
  if (n < -3 || n > 3) {
    inputerrtext(" error - illegal node numbering rule");
    return;
  }
  parmset(parm::numrule, n);
}

void meshscal() {
  double r = 0.0;
  hxint s = 0;
  if (!number(" mesh scale factor:", r, s)) return;
  if (s < 1) {
    inputerrtext(" error - mesh scale factor must be positive");
    return;
  }
  newparts.meshscale = s;
}

// The tangency angle of the MPACT files is read; no writer uses it.
void tanglemp() {
  double a = 0.0;
  hxint i = 0;
  (void)number(" Tangency Angle for MPACT output:", a, i);
}

// The merge tolerance words outside the merge phase: the tolerance and
// its mode are kept for the merge phase.
Handled tolword(Gctx& c) {
  double r = 0.0;
  hxint i = 0;
  if (number(" tolerance:", r, i)) tolsetting(c.word.data(), r);
  return Handled::taken;
}

// "errmod": the error mode, 0 to 3.
void errmod() {
  double r = 0.0;
  hxint mode = 0;
  if (!number(" error mode:", r, mode)) return;
  if (mode < 0 || mode > 3) {
    putmsgtext(" warning - illegal error mode option");
    return;
  }
  seterrmode(mode);
}

constexpr Gcmd commands[] = {
    {"nerl", taken<nerl>},         {"vigq", taken<vigq>},         {"meshscal", taken<meshscal>},
    {"t", tolword},                {"tole", tolword},             {"toleranc", tolword},
    {"tp", tolword},               {"st", tolword},               {"stol", tolword},
    {"stoleran", tolword},         {"stp", tolword},              {"smgap", taken<smgap>},
    {"fetol", taken<fetol>},       {"errmod", taken<errmod>},     {"mxp", taken<mxp>},
    {"sfasprat", taken<sfasprat>}, {"sfmxpled", taken<sfmxpled>},
    {"intyp", taken<intyp>},       {"curtyp", taken<curtyp>},     {"chkfolds", taken<chkfolds>},
    {"accuracy", taken<accuracy>}, {"ndigits", taken<ndigits>},   {"getol", taken<getol>},
    {"inttr", taken<inttr>},       {"npll", taken<npll>},         {"prtrnd", taken<prtrnd>},
    {"elvotest", taken<elvotest>}, {"tanglemp", taken<tanglemp>}, {"nektol", taken<nektol>},
};

}  // namespace

Gtable settingtable() { return commands; }

}  // namespace hx
