// The ABAQUS steps: see abqsteps.h.
#include "output/abaqus/abqsteps.h"

#include <algorithm>
#include <cctype>
#include <bit>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/options/abqstep.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/abaqus/abqfield.h"
#include "output/abaqus/abqnamed.h"
#include "output/abaqus/abqoblique.h"
#include "output/abaqus/abqsets.h"
#include "output/cardtext.h"
#include "output/faceconds.h"
#include "input/warnlimit.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The words of one step record, word k from 1; 0 past its end.
struct Steprec {
  std::span<const std::int64_t> data;
  hxint at = 0;  // the record's offset in the step data
  std::int64_t word(hxint k) const {
    const hxint q = at + k - 1;
    return q >= 0 && q < static_cast<hxint>(data.size()) ? data[static_cast<std::size_t>(q)] : 0;
  }
  hxint i(int n) const { return word(30 + n); }
  double r(int n) const { return std::bit_cast<double>(word(40 + n)); }
  double real(hxint k) const { return std::bit_cast<double>(word(k)); }
};

std::string r10(double v) { return abqreal10(v); }
// A real blank when exactly 0.
std::string opt10(double v) { return v == 0.0 ? std::string(10, ' ') : abqreal10(v); }
std::string i5blank(hxint v) { return v < 1 ? std::string(5, ' ') : abqint(v, 5); }

// The step line, with its warnings for what it cannot show.
void stepline(const Steprec& s, hxint step) {
  const hxint amplitude = s.word(2);
  std::string card = amplitude == 0 ? "*STEP" : amplitude == 1 ? "*STEP,AMPLITUDE=STEP" : "*STEP,AMPLITUDE=RAMP";
  if (s.word(3) >= 1) card += ",CYCLE=" + abqint(s.word(3), 4);
  if (s.word(4) >= 1) card += ",INC=" + abqint(s.word(4), 4);
  if (s.word(5) == 1) card += ",LINEAR=NEW";
  if (s.word(5) == 2) card += ",LINEAR=OLD";
  if (s.word(6) == 1) card += ",MONOTONIC";
  if (s.word(5) == 3) card += ",NLGEOM";
  // A bare number has no place on the step line: the increment is not written.
  if (s.real(7) > 0.0)
    putmsgtext(" warning - step " + std::to_string(step) + ": maximum rotational increment not written");
  if (s.word(8) == 1) card += ",SUBMAX";
  abqcard(card);
  const hxint restart = s.word(9);
  if (restart != -1000000 || s.word(10) != 0 || s.word(11) != 0) {
    std::string c = "*RESTART,WRITE";
    if (restart != -1000000) c += restart >= 0 ? ",FREQUENCY=" + abqint(restart, 10) : ",NUMBER_INTERVAL=" + abqint(-restart, 10);
    if (s.word(10) != 0) c += ",TIME_MARKS=NO";
    if (s.word(11) != 0) c += ",OVERLAY";
    abqcard(c);
  }
}

// The frequency ranges of random response and steady-state dynamics.
void rangelines(const Steprec& s) {
  for (hxint k = 1; k <= s.i(1); ++k) {
    const hxint w = 61 + s.i(2) + 5 * (k - 1);
    abqcard(r10(s.real(w)) + ',' + r10(s.real(w + 1)) + ',' + abqint(s.word(w + 2), 5) + ',' + r10(s.real(w + 3)) +
            ',' + abqint(s.word(w + 4), 5));
  }
}

// The procedure card of the step.
void procedure(const Abqdeck& d, const Steprec& s, hxint step) {
  const hxint code = s.word(1);
  std::string c;
  switch (code) {
    case 1:
      c = "*BUCKLE";
      if (s.i(1) == 1) c += ",LIVE";
      if (s.i(1) == 2) c += ",DEAD";
      abqcard(c);
      // The fields apart by commas: the deck's readers drop the blanks of a
      // data line, and fields apart by blanks alone would run into one
      // number ("4     100.0    2" read as 4100.02).
      if (s.i(1) == 1) abqcard(abqint(s.i(2), 5) + ',' + r10(s.r(1)) + ',' + i5blank(s.i(3)) + ',' + i5blank(s.i(4)));
      return;
    case 2:
      c = "*COUPLED_TEMPERATURE-DISPLACEMENT";
      if (s.i(1) == 1) c += ",EXPLICIT";
      if (s.i(2) == 1) c += ",NO_CREEP";
      if (s.i(3) == 1) c += ",STEADY_STATE";
      if (s.r(4) != 0.0) c += ",CETOL=" + r10(s.r(4));
      if (s.r(5) != 0.0) c += ",DELTMX=" + r10(s.r(5));
      abqcard(c);
      abqcard(r10(s.r(6)) + ',' + r10(s.r(7)) + ',' + opt10(s.r(8)) + ',' + opt10(s.r(9)));
      return;
    case 3:
      c = "*DYNAMIC";
      if (s.i(1) == 2) {
        c += ",SUBSPACE";
        if (s.i(2) == 1) c += ",DIRECT";
      }
      if (s.i(1) == 1)
        putmsgtext(" warning - step " + std::to_string(step) + ": the explicit dynamic choice is not written");
      if (s.i(3) >= 1) c += ",VECTORS=" + abqint(s.i(3), 4);
      c += ",ALPHA=" + r10(s.r(2));
      if (s.r(3) != 0.0) c += ",HAFTOL=" + r10(s.r(3));
      if (s.i(4) == 1) c += ",INITIAL=NO";
      if (s.i(5) == 1) c += ",NOHAF";
      abqcard(c);
      abqcard(r10(s.r(5)) + ',' + r10(s.r(6)) + ',' + opt10(s.r(7)) + ',' + opt10(s.r(8)));
      return;
    case 4: {
      deckput("*FREQUENCY");
      // The data line of the default eigensolver, which CalculiX reads as
      // well: the number of eigenvalues, the lowest frequency of interest
      // (none), the highest, the shift. Its later fields are the block
      // size and block steps of that solver, not the subspace iteration's
      // vectors and iterations.
      abqcard(abqint(s.i(1), 5) + ",," + r10(s.r(1)) + (s.r(2) != 0.0 ? "," + r10(s.r(2)) : ""));
      const bool vectors = s.i(2) >= 1, iterations = s.i(3) >= 1;
      if (vectors || iterations)
        putmsgtext(" warning - step " + std::to_string(step) + ": the " +
                   (vectors ? std::string("number of vectors (nvecs)") : "") + (vectors && iterations ? " and the " : "") +
                   (iterations ? "maximum number of iterations (maxit)" : "") + " of the frequency step " +
                   (vectors && iterations ? "are" : "is") + " not written: the data line of the deck's eigensolver has no field for " +
                   (vectors && iterations ? "them" : "it"));
      return;
    }
    case 5:
      deckput("*GEOSTATIC");
      return;
    case 6:
      c = "*HEAT_TRANSFER,TEMTOL=" + r10(s.r(1));
      if (s.r(5) != 0.0) c += ",DELTMX=" + r10(s.r(5));
      if (s.i(1) == 1) c += ",END=SS";
      if (s.i(2) == 1) c += ",STEADY_STATE";
      abqcard(c);
      abqcard(r10(s.r(2)) + ',' + r10(s.r(3)) + ',' + r10(s.r(4)) + ',' + opt10(s.r(6)) + ',' + opt10(s.r(7)));
      return;
    case 7:
      abqcard(s.i(1) == 1 ? "*MODAL_DYNAMIC,INITIAL=YES" : "*MODAL_DYNAMIC");
      abqcard(r10(s.r(1)) + ',' + r10(s.r(2)));
      return;
    case 8:
    case 12:
      // The keywords as the deck format spells them, their blanks kept.
      abqcard(code == 8 ? "*RANDOM_RESPONSE" : "*STEADY_STATE_DYNAMICS");
      rangelines(s);
      return;
    case 9: {
      abqcard("*RESPONSE_SPECTRUM");
      for (int j = 1; j <= 3; ++j) {
        if (j == 2 && s.i(2) <= 0) break;
        if (j == 3 && s.i(3) <= 0) break;
        const hxint e = s.i(j);
        std::string name(5, ' ');
        if (e >= 1 && e <= abqrspcount) name.assign(abqrspname(static_cast<int>(e)), 5);
        if (name.find_first_not_of(' ') == std::string::npos)
          putmsgtext(" warning - step " + std::to_string(step) + ": response spectrum has no name");
        abqcard(name + ',' + r10(s.r(4 * j - 3)) + ',' + r10(s.r(4 * j - 2)) + ',' + r10(s.r(4 * j - 1)) + ',' +
                r10(s.r(4 * j)));
      }
      return;
    }
    case 10:
      c = "*SOILS,TOL=" + r10(s.r(1));
      if (s.i(1) == 1) c += ",CONSOLIDATION";
      if (s.i(2) == 1) c += ",END=SS";
      if (s.r(4) != 0.0) c += ",MTOL=" + r10(s.r(4));
      if (s.r(5) != 0.0) c += ",UTOL=" + r10(s.r(5));
      abqcard(c);
      abqcard(r10(s.r(2)) + ',' + r10(s.r(3)) + ',' + r10(s.r(6)) + ',' + opt10(s.r(7)) + ',' + opt10(s.r(8)));
      return;
    case 11:
      deckput("*STATIC");
      abqcard(r10(s.r(2)) + ',' + r10(s.r(3)) + ',' + r10(s.r(5)) + (s.r(6) != 0.0 ? ',' + r10(s.r(6)) : ""));
      return;
    case 13:
      c = "*VISCO";
      if (s.r(4) != 0.0) c += ",CETOL=" + r10(s.r(4));
      if (s.i(1) == 1) c += ",EXPLICIT";
      abqcard(c);
      abqcard(r10(s.r(2)) + ',' + r10(s.r(3)) + ',' + r10(s.r(6)) + ',' + opt10(s.r(7)));
      return;
    case 14:
      c = "*CFD";
      if (s.i(1) == 1) c += ",INCOMPRESSIBLE_NAVIER_STOKES";
      if (s.i(2) == 1) c += s.r(1) == 1.0 ? ",ENERGY_EQUATION=NO_ENERGY" : ",ENERGY_EQUATION=TEMPERATURE";
      if (s.i(3) == 1) c += s.r(2) == 1.0 ? ",INCREMENTATION=FIXED_CFL" : ",INCREMENTATION=FIXED_STEP_SIZE";
      if (s.i(4) == 1) c += ",STEADY_STATE";
      abqcard(c);
      if (s.i(3) == 1) {
        auto w = [&](int n) { return abqrealw(d, s.r(n)); };
        if (s.r(2) == 1.0) {
          abqcard(w(3) + ',' + w(4) + ',' + w(5) + ',' + w(6) + ',' + w(7) + ',' + w(8));
          abqcard(w(9) + ',' + w(10) + ",," + w(11) + ',' + w(12));
        } else {
          abqcard(w(13) + ',' + w(14));
          abqcard(w(15) + ',' + w(16));
        }
      }
      return;
    default:
      return;
  }
}

// The amplitude of load case n: ",AMPLITUDE=LCRV" and n when n is a
// defined load curve (its point count positive for distributed loads,
// nonzero for nodal cards).
std::string amplitude(const Abqdeck& d, hxint n, bool distributed) {
  const std::int64_t points = d.mesh.curves.word(n, Lcw::points);
  const bool has = n >= 1 && n <= d.mesh.curves.count && (distributed ? points > 0 : points != 0);
  return has ? ",AMPLITUDE=LCRV" + abqint(n, 4) : "";
}

// The kind words of the undefined-load-case warning.
const char* kindword(hxint type) {
  switch (type) {
    case -10: return "DISTRIBUTED LOADS ";
    case -9: return "FACIAL TRACTION   ";
    case -1: return "FACIAL PRESSURE   ";
    case 0: return "NODAL FORCES      ";
    case 1: return "NODAL DISPLACEMENT";
    case 2: return "NODAL VELOCITY    ";
    case 3: return "NODAL TEMPERATURE ";
    case 20: return "NODAL ACCELERATION";
    case 25: return "NODAL MOMENTS     ";
    case 54: return "NODAL CONSTRAINTS ";
    default: return "                  ";
  }
}

// The load cases of one kind as the closing line of their warnings names
// them ("facial pressure load cases").
std::string casesof(hxint type) {
  std::string kind = kindword(type);
  kind.erase(kind.find_last_not_of(' ') + 1);
  for (char& ch : kind) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return kind.empty() ? "load cases" : kind + " load cases";
}

// The load cards that a later general step keeps unless told: a step holds
// only the loads of its own load cases, so the first card of a kind in a
// general step after one that wrote the kind removes the earlier ones
// (",OP=NEW"), and a general step that writes none of the kind writes the
// card alone to remove them. A linear perturbation step's loads are its
// own and pass to no later step: it neither removes nor leaves any.
struct Loadops {
  enum Kind { cload, dload, dsload };
  bool earlier[3] = {};  // written in an earlier general step
  bool now[3] = {};      // written in this step
  bool perturbation = false;
  std::string op(Kind k) {
    const bool fresh = !perturbation && earlier[k] && !now[k];
    now[k] = true;
    return fresh ? ",OP=NEW" : "";
  }
  void endstep() {
    static constexpr const char* keys[] = {"*CLOAD", "*DLOAD", "*DSLOAD"};
    for (int k = 0; k < 3; ++k) {
      if (!perturbation && earlier[k] && !now[k]) abqcard(std::string(keys[k]) + ",OP=NEW");
      if (!perturbation) earlier[k] = earlier[k] || now[k];
      now[k] = false;
    }
  }
};

// The linear perturbation procedures: buckling, frequencies, modal
// dynamics, random response, response spectrum, steady-state dynamics.
bool perturbationstep(hxint code) {
  return code == 1 || code == 4 || code == 7 || code == 8 || code == 9 || code == 12;
}

// What the loads of every step share: the set tables, built once from the
// same records as the sets.
struct Loadtables {
  std::vector<Abqpressure> pressures;
  std::vector<Abqnodal> nodals;
  hxint pressurefaces = 0;  // face records of kind -1, of both face files
  hxint otherfaces = 0;     // traction and surface-load records
  Warnlimit warnings;       // undefined load cases, over all steps
  Loadops ops;
  std::vector<char> transformed;  // by nodal entry: a motion on local freedom 1
  hxint onaxes = 0;               // oblique motions written on the global axes
  // The nodal entries (by index) of the boundary conditions and of the
  // stress steps' temperatures that the steps so far may have left in
  // effect: a later step that does not list them all removes them.
  std::vector<std::size_t> held, heldtemps;
};

// Whether the nodal cards of an entry of kind k are boundary conditions in
// a step of procedure code p: prescribed motions, constraints, and the
// temperatures of a heat step (freedom 11).
bool boundarykind(hxint k, hxint p) { return k == 1 || k == 2 || k == 20 || k == 54 || (k == 3 && abqheatstep(p)); }

// Whether the nodal cards of an entry of kind k are the temperatures of a
// stress step (its *TEMPERATURE cards) in a step of procedure code p.
bool stresstempkind(hxint k, hxint p) { return k == nckind::bndtemp && !abqheatstep(p); }

// The entries of a kind that a step lists, held as those it lists: the
// cards of the steps before it stay in effect in the deck format unless
// removed, so a step that does not list them all removes them (renew) and
// holds its own. A linear perturbation step's are its own in one reading
// and pass to the next step in another: the next step takes both as in
// effect. held is updated.
template <class Kindof, class Renew>
void renewheld(const Steprec& s, const Loadtables& t, std::vector<std::size_t>& held, Kindof kindof, Renew renew) {
  const hxint p = s.word(1), first = 61 + s.i(9);
  std::vector<std::size_t> own;
  for (hxint e = 0; e < s.i(10); ++e) {
    const hxint lc = s.word(first + 10 * e), type = s.word(first + 10 * e + 1);
    if (!kindof(type, p)) continue;
    for (std::size_t k = 0; k < t.nodals.size(); ++k)
      if (t.nodals[k].curve == lc && t.nodals[k].kind == type) own.push_back(k);
  }
  std::sort(own.begin(), own.end());
  own.erase(std::unique(own.begin(), own.end()), own.end());
  if (!std::includes(own.begin(), own.end(), held.begin(), held.end())) renew();
  if (perturbationstep(p)) {
    std::vector<std::size_t> both;
    std::set_union(held.begin(), held.end(), own.begin(), own.end(), std::back_inserter(both));
    held = std::move(both);
  } else {
    held = std::move(own);
  }
}

// The boundary conditions of a step, held as those it lists: a step that
// does not list all the motions and constraints the steps before it may
// have left in effect removes every boundary condition
// ("*BOUNDARY,OP=NEW") and gives the model's supports again before its
// own. The temperatures of a stress step the same: "*TEMPERATURE,OP=NEW"
// takes the nodes back to their initial temperatures, before the field
// that every stress step gives again and the step's own.
void renewholds(const Abqdeck& d, const Steprec& s, Loadtables& t) {
  renewheld(s, t, t.held, boundarykind, [&] { abqsupports(d, true); });
  renewheld(s, t, t.heldtemps, stresstempkind, [] { deckput("*TEMPERATURE,OP=NEW"); });
}

// "*DLOAD" of the pressure sets of load case lc: one card a set.
hxint pressureloads(const Abqdeck& d, Loadtables& t, hxint lc) {
  static constexpr const char* labels[] = {"P", "P1", "P2", "P3", "P4", "P5", "P6"};
  hxint written = 0;
  for (std::size_t k = 0; k < t.pressures.size(); ++k) {
    const Abqpressure& p = t.pressures[k];
    if (p.curve != lc) continue;
    abqcard("*DLOAD" + t.ops.op(Loadops::dload) + amplitude(d, lc, true));
    const char* label = p.label >= 0 && p.label <= 6 ? labels[p.label] : "P";
    abqcard(d.names.own(Abqspace::elements, abqsetname('P', static_cast<hxint>(k) + 1 + idoffsets.esets)) + ',' + label + ',' +
            r10(p.magnitude));
    ++written;
  }
  return written;
}

std::string nameword(std::int64_t w);

// The tractions (type -9) or general surface loads (type -10) of load case
// lc, each record on its named surface, in file order.
hxint surfaceloads(const Abqdeck& d, Loadops& ops, hxint lc, hxint type) {
  static constexpr const char* labels[] = {",P,",     ",PNU,",   ",SP,",    ",VP,",    ",HP,",    ",TRVEC,",
                                           ",TRSHR,", ",EDLD,",  ",EDMOM,", ",EDNOR,", ",EDSHR,", ",EDTRA,"};
  auto real = [](hxint w) { return r10(std::bit_cast<double>(w)); };
  hxint written = 0;
  for (hxint r = 1; r <= d.mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    d.mesh.face4(r, rec);
    if (rec[Fc4w::mat] != type) continue;
    if ((type == -9 ? rec[5] : rec[1]) != lc) continue;
    // A set that holds no face of the deck has no *SURFACE card to load:
    // the load is said as left out (and counted as met, so that its load
    // case is not said to be undefined as well).
    const std::string user = nameword(rec[11]);
    if (!d.names.written(Abqspace::surfaces, user)) {
      if (type == -9) tractionleft(user, "holds no face of the deck");
      else putmsgtext(" warning - face set " + blankless(user) + " of a dsload holds no face of the deck: the load is not written");
      ++written;
      continue;
    }
    const std::string name = d.names.given(Abqspace::surfaces, user);
    if (type == -9) {
      abqcard("*DSLOAD" + ops.op(Loadops::dsload) + amplitude(d, lc, true));
      abqcard(name + ",TRVEC," + real(rec[6]) + ',' + real(rec[7]) + ',' + real(rec[8]) + ',' + real(rec[9]));
    } else {
      std::string key = "*DSLOAD" + ops.op(Loadops::dsload) + amplitude(d, lc, true);
      if (rec[2] == 1) key += ",CONSTANT_RESULTANT=YES";
      if (rec[3] == 0) key += ",FOLLOWER=NO";
      // The parameter as the deck format spells it.
      if (rec[14] != -1) key += ",ORIENTATION=LSYS" + abqint(rec[14], 10);
      if (rec[15] > 0) key += ",REF_NODE=" + abqint(rec[15], 10);
      abqcard(key);
      const hxint t = rec[0];
      std::string line = name + (t >= 1 && t <= 12 ? labels[t - 1] : "") + real(rec[6]);
      if (t >= 6 && t <= 8) line += ',' + real(rec[7]) + ',' + real(rec[8]) + ',' + real(rec[9]);
      if (t == 5) line += ',' + real(rec[5]) + ',' + real(rec[10]);
      abqcard(line);
    }
    ++written;
  }
  return written;
}

bool heatstep(hxint p) { return abqheatstep(p); }

// The nodal cards of load case lc and type kind, one set at a time, in a
// step of procedure code p.
hxint nodalloads(const Abqdeck& d, Loadtables& t, hxint lc, hxint kind, hxint p) {
  hxint written = 0;
  for (std::size_t k = 0; k < t.nodals.size(); ++k) {
    const Abqnodal& n = t.nodals[k];
    if (n.curve != lc || n.kind != kind) continue;
    const std::string set = d.names.own(Abqspace::nodes, abqsetname('C', static_cast<hxint>(k) + 1 + idoffsets.nsets));
    std::string key;
    switch (kind) {
      case 0:
      case 25: key = "*CLOAD"; break;
      case 1: key = "*BOUNDARY,TYPE=DISPLACEMENT"; break;
      case 3: key = heatstep(p) ? "*BOUNDARY,TYPE=DISPLACEMENT" : "*TEMPERATURE"; break;
      case 2: key = "*BOUNDARY,TYPE=VELOCITY"; break;
      case 20: key = "*BOUNDARY,TYPE=ACCELERATION"; break;
      default: key = "*BOUNDARY"; break;
    }
    key += amplitude(d, lc, false);
    if (kind == 54) {
      abqcard(key);
      // The freedoms from the pairs of flags: 2 tx + ty, 2 tz + rx, 2 ry + rz.
      const int bits[6] = {static_cast<int>(n.v[0]) / 2, static_cast<int>(n.v[0]) % 2, static_cast<int>(n.v[1]) / 2,
                           static_cast<int>(n.v[1]) % 2, static_cast<int>(n.v[2]) / 2, static_cast<int>(n.v[2]) % 2};
      for (int j = 0; j < 6; ++j)
        if (bits[j] != 0) {
          abqcard(set + ',' + std::to_string(j + 1));
          ++written;
        }
    } else if (kind == 3) {
      // A temperature of 0 is a temperature: it is written too.
      abqcard(key);
      abqcard(set + (heatstep(p) ? ",11,," : ",") + r10(n.v[0]));
      ++written;
    } else if (t.transformed[k] != 0) {
      abqcard(key);
      abqcard(set + ",1,," + r10(std::fabs(n.amp)));
      ++written;
    } else {
      if (abqoblique(n)) ++t.onaxes;
      // A motion holds the freedoms of its direction, at 0 where its
      // amplitude is 0; a load of 0 is none.
      const bool motion = abqmotionkind(kind);
      for (int j = 0; j < 3; ++j) {
        if ((motion ? n.u[j] : n.v[j]) == 0.0) continue;
        abqcard(kind == 0 || kind == 25 ? "*CLOAD" + t.ops.op(Loadops::cload) + amplitude(d, lc, false) : key);
        const int dof = kind == 25 ? j + 4 : j + 1;
        abqcard(set + ',' + std::to_string(dof) + (kind == 0 || kind == 25 ? "," : ",,") + r10(n.v[j]));
        ++written;
      }
    }
  }
  return written;
}

// The loads of the step's load-case entries, in stored order.
void loads(const Abqdeck& d, const Steprec& s, hxint step, Loadtables& t) {
  const hxint first = 61 + s.i(9);
  for (hxint e = 0; e < s.i(10); ++e) {
    const hxint lc = s.word(first + 10 * e), type = s.word(first + 10 * e + 1);
    hxint written = 0;
    if (type == -1 || type == -9 || type == -10) {
      if (t.pressurefaces == 0 && t.otherfaces == 0) continue;
      if (type == -1) written = pressureloads(d, t, lc);
      else if (t.otherfaces > 0) written = surfaceloads(d, t.ops, lc, type);
    } else if (abqnodalkind(type)) {
      written = nodalloads(d, t, lc, type, s.word(1));
    }
    if (written == 0 && t.warnings.take(lc, casesof(type))) {
      std::string w = " warning - step " + abqint(step, 6) + " load case " + abqint(lc, 6) + ' ' + kindword(type) +
                      " not defined";
      t.warnings.say(w.substr(0, 72));
    }
  }
}

// A load case and type that the model's conditions hold.
struct Loadcase {
  hxint lc = 0, type = 0;
  bool operator==(const Loadcase&) const = default;
};

// The load cases of the conditions, each once, in the order the loads
// would be written: pressures, tractions and surface loads, nodal cards.
std::vector<Loadcase> modelcases(const Abqdeck& d, const Loadtables& t) {
  std::vector<Loadcase> cases;
  const auto add = [&](hxint lc, hxint type) {
    const Loadcase c{lc, type};
    if (std::find(cases.begin(), cases.end(), c) == cases.end()) cases.push_back(c);
  };
  for (const Abqpressure& p : t.pressures) add(p.curve, -1);
  for (hxint r = 1; t.otherfaces > 0 && r <= d.mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    d.mesh.face4(r, rec);
    if (rec[Fc4w::mat] == -9) add(rec[5], -9);
    if (rec[Fc4w::mat] == -10) add(rec[1], -10);
  }
  for (const Abqnodal& n : t.nodals) add(n.curve, n.kind);
  return cases;
}

// The load cases of the model that no step's entry lists: their loads are
// in no step, so the deck holds their sets and not the loads. One warning
// a case, not one a condition.
void unreached(const Abqdeck& d, const Loadtables& t) {
  std::vector<Loadcase> listed;
  for (const std::int64_t p : d.mesh.abqstepptr) {
    if (p < 0) continue;
    const Steprec s{d.mesh.abqstepdata, p};
    const hxint first = 61 + s.i(9);
    for (hxint e = 0; e < s.i(10); ++e) listed.push_back({s.word(first + 10 * e), s.word(first + 10 * e + 1)});
  }
  Warnlimit warned;
  for (const Loadcase& c : modelcases(d, t)) {
    if (std::find(listed.begin(), listed.end(), c) != listed.end()) continue;
    if (!warned.take(c.lc, casesof(c.type))) continue;
    std::string kind = kindword(c.type);
    kind.erase(kind.find_last_not_of(' ') + 1);
    warned.say(" warning - load case " + abqint(c.lc, 6) + ' ' + kind + " is in no step: its loads are not written");
  }
  warned.close(" warning - " + std::to_string(warned.count()) + " load cases in no step in all");
}

// A name word: its 8 characters, blank when not given.
std::string nameword(std::int64_t w) {
  const hxint word = w;
  return unpackname8(&word, 1);
}
bool named(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }

// The variable list of words [from, to) of a request: keys separated by
// single commas, a line written after a comma once it passes 72
// characters, written as it is.
void varlist(std::span<const std::int64_t> rec, hxint from, hxint to) {
  if (to <= from) return;
  std::vector<hxint> words;
  for (hxint k = from; k < to && k < static_cast<hxint>(rec.size()); ++k) words.push_back(rec[static_cast<std::size_t>(k)]);
  if (words.empty()) return;
  std::string text(std::min<std::size_t>(abqkeymax, 8 * words.size()), ' ');
  hxint len = static_cast<hxint>(text.size());
  unpacktext(words.data(), static_cast<hxint>(words.size()), text.data(), len);
  text.resize(static_cast<std::size_t>(std::max<hxint>(len, 0)));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  std::string line;
  bool inword = false;
  for (const char c : text) {
    if (c != ' ' && c != '\0') {
      line += c;
      inword = true;
    } else if (inword) {
      line += ',';
      inword = false;
      if (line.size() > 72) {
        deckput(line);
        line.clear();
      }
    }
  }
  if (!line.empty()) deckput(line);
}

// The sub-list of characters first..last of the list starting at word
// start: its words.
void sublist(std::span<const std::int64_t> rec, hxint start, hxint first, hxint last) {
  if (last <= first) return;
  varlist(rec, start + (first - 1) / 8, start + (last - 1) / 8 + 1);
}

// FREQUENCY counts increments: the deck format reads an integer there, so
// a whole number is written as one (a fraction as the real field).
std::string freq(double f) {
  if (f == abqnofreq) return "";
  if (std::isfinite(f) && f == std::floor(f) && std::fabs(f) < 1e15)
    return ",FREQUENCY=" + std::to_string(static_cast<hxint>(f));
  return ",FREQUENCY=" + r10(f);
}
std::string param(const char* key, const std::string& name) { return named(name) ? key + name : ""; }

// A sub-request of field or history output: written when its list is not
// empty or its mode is not 1; mode 0 all variables, another preselected.
void subrequest(std::span<const std::int64_t> rec, hxint start, const std::string& key, hxint first, hxint last,
                hxint mode, bool preselect = true) {
  const bool empty = last <= first;
  if (empty && mode == 1) return;
  if (mode != 1 && (mode == 0 || preselect)) {
    abqcard(key + (mode == 0 ? ",VARIABLE=ALL" : ",VARIABLE=PRESELECT"));
    return;
  }
  abqcard(key);
  sublist(rec, start, first, last);
}

std::string opname(hxint op) { return op == 0 ? "" : op == 1 ? ",OP=NEW" : op == 2 ? ",OP=ADD" : ",OP=REPLACE"; }
std::string rebar(const std::string& name) {
  if (!named(name)) return "";
  return name.substr(0, 3) == "ALL" && name.find_first_not_of(' ', 3) == std::string::npos ? ",REBAR" : ",REBAR=" + name;
}

// The four fields of a point of a section request by its mode: a node (in
// the deck's numbering; one not written leaves the fields empty and is
// counted), or an empty field and the coordinates; all empty when not
// given.
std::string sectionpoint(const Abqdeck& d, hxint mode, const std::int64_t* words, hxint& unwritten) {
  if (mode == 2)
    return "," + r10(std::bit_cast<double>(words[0])) + ',' + r10(std::bit_cast<double>(words[1])) + ',' +
           r10(std::bit_cast<double>(words[2]));
  if (mode == 1) {
    const hxint m = words[0];
    const hxint k = m >= 1 && m <= static_cast<hxint>(d.deckindex.size()) ? d.deckindex[static_cast<std::size_t>(m - 1)] : 0;
    if (k > 0) return abqint(k + idoffsets.nodes, 10) + ",,,";
    ++unwritten;
  }
  return ",,,";
}

// One output request (its words, word 0 the length).
void request(const Abqdeck& d, std::span<const std::int64_t> q) {
  auto w = [&](hxint k) { return k < static_cast<hxint>(q.size()) ? q[static_cast<std::size_t>(k)] : 0; };
  auto f = [&](hxint k) { return std::bit_cast<double>(w(k)); };
  auto nm = [&](hxint k) { return nameword(w(k)); };
  // The sets that the request names, by the deck names of the named sets.
  auto ns = [&](hxint k) { return d.names.given(Abqspace::nodes, nm(k)); };
  auto es = [&](hxint k) { return d.names.given(Abqspace::elements, nm(k)); };
  auto sf = [&](hxint k) { return d.names.given(Abqspace::surfaces, nm(k)); };
  const hxint kind = w(2), len = static_cast<hxint>(q.size());
  auto summary = [&](hxint s, hxint t) {
    return std::string(w(s) == 0 ? ",SUMMARY=NO" : "") + (w(t) == 1 ? ",TOTAL=YES" : "");
  };
  auto modes = [&](hxint last, hxint first) {
    return (w(last) >= 0 ? ",LAST_MODE=" + abqint(w(last), 5) : "") + (w(first) >= 0 ? ",MODE=" + abqint(w(first), 5) : "");
  };
  static constexpr const char* positions[] = {"AVERAGED_AT_NODES", "CENTROIDAL", "INTEGRATION_POINTS", "NODES"};
  auto position = [&](hxint k) {
    const hxint p = w(k);
    return p >= 1 && p <= 4 ? std::string(",POSITION=") + positions[p - 1] : std::string();
  };
  switch (kind) {
    case 1:
    case 11:
      abqcard((kind == 1 ? "*CONTACT_FILE" : "*CONTACT_PRINT") + freq(f(3)) + (kind == 11 ? summary(4, 5) : "") +
              param(",MASTER=", sf(kind == 1 ? 4 : 6)) + param(",SLAVE=", sf(kind == 1 ? 5 : 7)) +
              param(",NSET=", ns(kind == 1 ? 6 : 8)));
      varlist(q, kind == 1 ? 7 : 9, len);
      return;
    case 2:
    case 12:
      abqcard((kind == 2 ? "*EL_FILE" : "*EL_PRINT") + std::string(w(3) != 0 ? ",DIRECTIONS=YES" : "") + freq(f(4)) +
              modes(5, 6) + position(7) + (kind == 12 ? summary(8, 9) : "") +
              param(",ELSET=", es(kind == 2 ? 8 : 10)) + param(",REBAR=", nm(kind == 2 ? 9 : 11)));
      varlist(q, kind == 2 ? 10 : 12, len);
      return;
    case 3:
    case 13:
      abqcard((kind == 3 ? "*NODE_FILE" : "*NODE_PRINT") + freq(f(3)) + (w(4) == 0 ? ",GLOBAL=NO" : "") + modes(5, 6) +
              (kind == 13 ? summary(7, 8) : "") + param(",NSET=", ns(kind == 3 ? 7 : 9)));
      varlist(q, kind == 3 ? 8 : 10, len);
      return;
    case 4:
    case 14:
      abqcard((kind == 4 ? "*MODAL_FILE" : "*MODAL_PRINT") + freq(f(3)));
      varlist(q, 4, len);
      return;
    case 5:
    case 15: {
      const hxint b = kind == 5 ? 4 : 6;
      abqcard((kind == 5 ? "*RADIATION_FILE" : "*RADIATION_PRINT") + freq(f(3)) + (kind == 15 ? summary(4, 5) : "") +
              param(",CAVITY=", nm(b)) + param(",SURFACE=", sf(b + 1)) + param(",ELSET=", es(b + 2)));
      varlist(q, b + 3, len);
      return;
    }
    case 6:
    case 16: {
      if (len < 20) return;
      abqcard((kind == 6 ? "*SECTION_FILE" : "*SECTION_PRINT") + (",NAME=" + nm(19)) + (",SURFACE=" + sf(18)) +
              (w(3) == 1 ? ",AXES=LOCAL" : "") + freq(f(4)) + (w(5) != 0 ? ",UPDATE=NO" : ""));
      hxint unwritten = 0;
      std::string anchor = sectionpoint(d, w(6), &q[7], unwritten);
      // An anchor not given is an empty line.
      if (anchor == ",,,") anchor.clear();
      abqcard(anchor);
      abqcard(sectionpoint(d, w(10), &q[12], unwritten) + ',' + sectionpoint(d, w(11), &q[15], unwritten));
      if (unwritten > 0)
        putmsgtext(" warning - " + std::to_string(unwritten) +
                   " section points on nodes the deck does not write are left empty");
      varlist(q, 20, len);
      return;
    }
    case 7:
    case 17:
      abqcard((kind == 7 ? "*ENERGY_FILE" : "*ENERGY_PRINT") + freq(f(3)) + param(",ELSET=", es(4)));
      return;
    case 21: {
      std::string c = "*OUTPUT,FIELD";
      if (w(3) >= 1) c += ",NUMBER_INTERVAL=" + abqint(w(3), 10);
      if (w(4) == 0) c += ",TIME_MARKS=YES";
      c += opname(w(5));
      if (w(6) == 0) c += ",VARIABLE=ALL";
      abqcard(c);
      if (w(6) == 0) return;
      const hxint start = 32;
      subrequest(q, start,
                 "*CONTACT_OUTPUT" + param(",CPSET=", nm(21)) + (w(15) == 1 ? ",GENERAL_CONTACT" : "") +
                     param(",NSET=", ns(22)) + param(",MASTER=", sf(23)) + param(",SLAVE=", sf(24)),
                 w(7), w(8), w(17));
      static constexpr const char* fpos[] = {"CENTROIDAL", "INTEGRATION_POINTS", "NODES"};
      const std::string pos = w(16) >= 1 && w(16) <= 3 ? std::string(",POSITION=") + fpos[w(16) - 1] : "";
      subrequest(q, start, "*ELEMENT_OUTPUT" + param(",ELSET=", es(25)) + pos + rebar(nm(26)), w(9), w(10), w(18));
      subrequest(q, start, "*NODE_OUTPUT" + param(",NSET=", ns(27)) + param(",TRACER_SET=", nm(28)), w(11), w(12), w(19));
      subrequest(q, start,
                 "*RADIATION_OUTPUT" + param(",CAVITY=", nm(29)) + param(",ELSET=", es(30)) + param(",SURFACE=", sf(31)),
                 w(13), w(14), w(20));
      return;
    }
    case 31: {
      // The mode count as the record can hold it.
      const hxint m = std::clamp<hxint>(w(5), 0, std::max<hxint>(len - 40, 0));
      std::string c = "*OUTPUT,HISTORY" + freq(f(3)) + opname(w(4));
      if (w(6) == 0) c += ",VARIABLE=ALL";
      if (m > 0) c += ",MODE_LIST";
      abqcard(c);
      std::string line;
      for (hxint k = 0; k < m; ++k) {
        line += abqint(w(40 + k), 10);
        if (k + 1 < m) line += ',';
        if (line.size() > 80 || k + 1 == m) {
          abqcard(line);
          line.clear();
        }
      }
      if (w(6) == 0) return;
      const hxint start = 40 + std::max<hxint>(m, 0);
      subrequest(q, start,
                 "*CONTACT_OUTPUT" + param(",CPSET=", nm(27)) + param(",NSET=", ns(29)) + param(",MASTER=", sf(30)) +
                     param(",SLAVE=", sf(31)),
                 w(7), w(8), w(21));
      subrequest(q, start, "*ELEMENT_OUTPUT" + param(",ELSET=", es(32)) + param(",TRACER_SET=", nm(33)) + rebar(nm(34)),
                 w(9), w(10), w(22));
      subrequest(q, start, "*NODE_OUTPUT" + param(",NSET=", ns(35)) + param(",TRACER_SET=", nm(36)), w(11), w(12), w(23));
      subrequest(q, start, "*MODAL_OUTPUT", w(15), w(16), w(25), false);
      subrequest(q, start,
                 "*RADIATION_OUTPUT" + param(",CAVITY=", nm(37)) + param(",ELSET=", es(38)) + param(",SURFACE=", sf(39)),
                 w(13), w(14), w(24));
      subrequest(q, start, "*ENERGY_OUTPUT" + param(",ELSET=", es(28)), w(17), w(18), w(26));
      return;
    }
    default:
      return;
  }
}

// The output requests of step s in stored order, then "*END STEP".
void requests(const Abqdeck& d, hxint step) {
  const std::span<const std::int64_t> all = d.mesh.abqrequests;
  for (std::size_t at = 0; at < all.size();) {
    const std::int64_t len = all[at];
    // A record that does not lead on ends the walk.
    if (len < 3 || static_cast<std::size_t>(len) > all.size() - at) break;
    const std::span<const std::int64_t> q = all.subspan(at, static_cast<std::size_t>(len));
    if (q[1] == step) request(d, q);
    at += static_cast<std::size_t>(len);
  }
  deckput("*END STEP");
}

}  // namespace

bool abqheatstep(hxint p) { return p == 2 || p == 6 || p == 14; }

bool abqstressstep(const Abqdeck& d) {
  for (const std::int64_t p : d.mesh.abqstepptr)
    if (p >= 0 && !abqheatstep(Steprec{d.mesh.abqstepdata, p}.word(1))) return true;
  return false;
}

bool abqsteptemps(const Abqdeck& d) {
  // A heat-transfer or coupled temperature-displacement step of any load
  // cases: CalculiX solves none from no initial temperatures (a CFD step
  // would take them for a thermal flow, which asks for a specific heat).
  constexpr hxint cfdstep = 14;  // the procedure code of a CFD step
  for (const std::int64_t p : d.mesh.abqstepptr) {
    const hxint code = p >= 0 ? Steprec{d.mesh.abqstepdata, p}.word(1) : 0;
    if (abqheatstep(code) && code != cfdstep) return true;
  }
  std::vector<hxint> cases;
  for (hxint r = 1; r <= d.mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    d.mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == nckind::bndtemp && std::find(cases.begin(), cases.end(), rec[1]) == cases.end())
      cases.push_back(rec[1]);
  }
  if (cases.empty()) return false;
  for (const std::int64_t p : d.mesh.abqstepptr) {
    if (p < 0) continue;
    const Steprec s{d.mesh.abqstepdata, p};
    const hxint first = 61 + s.i(9);
    for (hxint e = 0; e < s.i(10); ++e)
      if (s.word(first + 10 * e + 1) == nckind::bndtemp &&
          std::find(cases.begin(), cases.end(), s.word(first + 10 * e)) != cases.end())
        return true;
  }
  return false;
}

void abqsteps(const Abqdeck& d, const Abqfield& f, const std::vector<Abqnodal>& table,
              const std::vector<char>& transformed) {
  const Mergedmesh& mesh = d.mesh;
  Loadtables t;
  t.pressures = abqpressuretable(d);
  t.nodals = table;
  t.transformed = transformed;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    t.pressurefaces += rec[Fc4w::mat] == fc4pressure ? 1 : 0;
    t.otherfaces += rec[Fc4w::mat] == -9 || rec[Fc4w::mat] == -10 ? 1 : 0;
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    t.pressurefaces += rec[Fc8w::kind] == fc4pressure ? 1 : 0;
  }
  for (std::size_t s = 0; s < mesh.abqstepptr.size(); ++s) {
    const std::int64_t p = mesh.abqstepptr[s];
    if (p < 0) continue;
    const Steprec rec{mesh.abqstepdata, p};
    const hxint step = static_cast<hxint>(s) + 1;
    stepline(rec, step);
    procedure(d, rec, step);
    t.ops.perturbation = perturbationstep(rec.word(1));
    renewholds(d, rec, t);
    // The field before the load cases, whose temperatures of a node hold.
    if (!f.empty() && !heatstep(rec.word(1))) abqfieldtemps(f);
    loads(d, rec, step, t);
    t.ops.endstep();
    requests(d, step);
  }
  unreached(d, t);
  if (t.onaxes > 0)
    putmsgtext(" warning - the ABAQUS deck writes " + std::to_string(t.onaxes) +
               " prescribed motion(s) along an oblique direction on the global axes of its components, which"
               " hold the nodes' freedoms across the direction on those axes as well");
  t.warnings.close(" warning - " + std::to_string(t.warnings.count()) + " undefined load cases in all");
}

}  // namespace hx
