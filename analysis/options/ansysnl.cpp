// The ANSYS nonlinear, buckling and convergence controls (optansnl): each
// keyword but "neqit" puts its fields back to their start values and reads
// its list of words to ";" into ansopt.
#include <algorithm>
#include <iterator>

#include "analysis/options/ansysopts.h"
#include "core/status.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

using A = Ansopt;
using enum Ansact;

constexpr Ansrow arclenrows[] = {
    {"on", code, {}, &A::arclen_key, nullptr, nullptr, 1},
    {"off", code, {}, &A::arclen_key, nullptr, nullptr, 0},
    {"maxarc", real, " Multiplier: ", nullptr, &A::arclen_maxarc, nullptr, 0, &A::arclen_key, 0},
    {"minarc", real, " Multiplier: ", nullptr, &A::arclen_minarc, nullptr, 0, &A::arclen_key, 0},
};
constexpr Ansrow arctrmrows[] = {
    {"off", code, {}, &A::arctrm_key, nullptr, nullptr, 0},
    {"l", code, {}, &A::arctrm_key, nullptr, nullptr, 1},
    {"u", code, {}, &A::arctrm_key, nullptr, nullptr, 2},
    {"val", real, " Value: ", nullptr, &A::arctrm_val, nullptr, 0, &A::arctrm_key, 0},
    {"node", integer, " Node: ", &A::arctrm_node, nullptr, nullptr, 0, &A::arctrm_key, 0},
};
constexpr Ansrow bucoptrows[] = {
    {"subsp", code, {}, &A::bucopt_method, nullptr, nullptr, 1},
    {"lanb", code, {}, &A::bucopt_method, nullptr, nullptr, 2},
    {"nmode", integer, " Number of modes: ", &A::bucopt_nmode},
    {"shift", real, " Shift point: ", nullptr, &A::bucopt_shift},
    {"ldmulte", real, " Load multiplier range: ", nullptr, &A::bucopt_ldmulte},
};
// A convergence label word and its code.
constexpr Ansrow label(std::string_view w, hxint c) { return {w, code, {}, &A::cnvtol_label, nullptr, nullptr, c}; }
constexpr Ansrow cnvtolrows[] = {
    label("stat", 1),  label("u", 2),     label("rot", 3),   label("f", 4),
    label("m", 5),     label("temp", 6),  label("heat", 7),  label("pres", 8),
    label("v", 9),     label("flow", 10), label("vf", 11),   label("volt", 12),
    label("emf", 13),  label("curr", 14), label("amps", 15), label("curt", 16),
    label("mag", 17),  label("a", 18),    label("curm", 19), label("flux", 20),
    label("csg", 21),  label("vltg", 22),
    {"value", real, " value: ", nullptr, &A::cnvtol_value},
    {"toler", real, " Tolerance: ", nullptr, &A::cnvtol_toler},
    {"norm", integer, " norm type: ", &A::cnvtol_norm},
    {"minref", real, " minimum reference value: ", nullptr, &A::cnvtol_minref},
};
constexpr Ansrow crplimrows[] = {
    {"on", code, {}, &A::crplim_key, nullptr, nullptr, 1},
    {"off", code, {}, &A::crplim_key, nullptr, nullptr, 0},
    {"crcr", real, " creep value: ", nullptr, &A::crplim_crcr},
};
constexpr Ansrow lnsrchrows[] = {
    {"off", code, {}, &A::lnsrch, nullptr, nullptr, 0},
    {"on", code, {}, &A::lnsrch, nullptr, nullptr, 1},
    {"auto", code, {}, &A::lnsrch, nullptr, nullptr, 2},
};
constexpr Ansrow ncnvrows[] = {
    {"dlim", real, " Nodal DOF limit: ", nullptr, &A::ncnv_dlim},
    {"itlim", integer, " Iteration count limit: ", &A::ncnv_itlim},
    {"etlim", integer, " Elapsed time limit: ", &A::ncnv_etlim},
    {"cplim", integer, " CPU time limit: ", &A::ncnv_cplim},
};
constexpr Ansrow nlgeomrows[] = {
    {"on", code, {}, &A::nlgeom, nullptr, nullptr, 1},
    {"off", code, {}, &A::nlgeom, nullptr, nullptr, 0},
};
// The option codes are those the writer reads (0 AUTO, 1 FULL, 2 MODI,
// 4 UNSYM); "on" and "off" are the adaptive descent key, and name AUTO
// when no option was given.
constexpr Ansrow nroptrows[] = {
    {"auto", code, {}, &A::nropt_option, nullptr, nullptr, 0},
    {"full", code, {}, &A::nropt_option, nullptr, nullptr, 1},
    {"modi", code, {}, &A::nropt_option, nullptr, nullptr, 2},
    {"unsym", code, {}, &A::nropt_option, nullptr, nullptr, 4},
    {"on", code, {}, &A::nropt_adaptky, nullptr, nullptr, 1, &A::nropt_option, 0},
    {"off", code, {}, &A::nropt_adaptky, nullptr, nullptr, 0, &A::nropt_option, 0},
};
constexpr Ansrow predrows[] = {
    {"offs", code, {}, &A::pred_sskey, nullptr, nullptr, 0, &A::pred_given, 1},
    {"ons", code, {}, &A::pred_sskey, nullptr, nullptr, 1, &A::pred_given, 1},
    {"offl", code, {}, &A::pred_lskey, nullptr, nullptr, 0, &A::pred_given, 1},
    {"onl", code, {}, &A::pred_lskey, nullptr, nullptr, 1, &A::pred_given, 1},
};
constexpr Ansrow pstresrows[] = {
    {"on", code, {}, &A::pstres, nullptr, nullptr, 1},
    {"offs", code, {}, &A::pstres, nullptr, nullptr, 0},
};
constexpr Ansrow sstifrows[] = {
    {"on", code, {}, &A::sstif, nullptr, nullptr, 1},
    {"offs", code, {}, &A::sstif, nullptr, nullptr, 0},
};

constexpr Wordcode<hxint> doflabels[] = {
    {"ux", 1}, {"uy", 2}, {"uz", 3}, {"rotx", 4}, {"roty", 5}, {"rotz", 6},
};

// "arctrm" "dof": the label; one that names no degree of freedom is
// reported and the list goes on.
Anstake arctrmdof(Wordview word) {
  if (!wordis(word, "dof")) return Anstake::no;
  char w[8];
  if (readword(" Degrees of freedom label: ", w) != Status::ok) return Anstake::ended;
  Ansopt& a = ansoptset();
  if (a.arctrm_key < 0) a.arctrm_key = 0;
  const hxint c = wordcode(w, doflabels);
  if (c > 0) a.arctrm_dof = c;
  else ansinvalid("arctrm", std::string_view(w, 8));
  return Anstake::taken;
}

// "ncnv" "kstop": 0..2; another value ends the command without an input
// error, and the behaviour is not set.
Anstake ncnvkstop(Wordview word) {
  if (!wordis(word, "kstop")) return Anstake::no;
  hxint v = 0;
  if (!readintval(" Nonconvergence behavior: ", v)) return Anstake::ended;
  Ansopt& a = ansoptset();
  if (v >= 0 && v <= 2) {
    a.ncnv_kstop = v;
    return Anstake::taken;
  }
  a.ncnv_kstop = -1;
  putmsgtext(" error -- Illegal value for NCNV option: " + fmti(v, 6));
  return Anstake::ended;
}

// "neqit": the number, then ";".
void neqitword() {
  Ansopt& a = ansoptset();
  if (!readintval(" Number of iterations: ", a.neqit)) return;
  char w[8];
  if (readword(" ; : ", w) != Status::ok) return;
  if (!wordis(w, ";")) ansinvalid("neqit", std::string_view(w, 8));
}

struct Nlkey {
  std::string_view word;
  std::string_view prompt;
  std::span<const Ansrow> rows;
  void (*start)(Ansopt&);
  Ansspecial special = nullptr;
};
const Nlkey nlkeys[] = {
    {"arclen", " arc-length option: ", arclenrows,
     [](Ansopt& a) {
       a.arclen_key = -1;
       a.arclen_maxarc = a.arclen_minarc = unsetreal;
     }},
    {"arctrm", " arc-length termination option: ", arctrmrows,
     [](Ansopt& a) {
       a.arctrm_key = a.arctrm_node = a.arctrm_dof = -1;
       a.arctrm_val = unsetreal;
     },
     arctrmdof},
    {"bucopt", " buckling analysis option: ", bucoptrows,
     [](Ansopt& a) {
       a.bucopt_method = a.bucopt_nmode = -1;
       a.bucopt_shift = a.bucopt_ldmulte = unsetreal;
     }},
    {"cnvtol", " convergence values: ", cnvtolrows,
     [](Ansopt& a) {
       a.cnvtol_label = a.cnvtol_norm = -1;
       a.cnvtol_value = a.cnvtol_toler = a.cnvtol_minref = unsetreal;
     }},
    {"crplim", " creep criteria: ", crplimrows,
     [](Ansopt& a) {
       a.crplim_key = -1;
       a.crplim_crcr = unsetreal;
     }},
    {"lnsrch", " line search criterion: ", lnsrchrows, [](Ansopt& a) { a.lnsrch = -1; }},
    {"ncnv", " termination keys: ", ncnvrows,
     [](Ansopt& a) {
       a.ncnv_kstop = a.ncnv_itlim = a.ncnv_etlim = a.ncnv_cplim = -1;
       a.ncnv_dlim = unsetreal;
     },
     ncnvkstop},
    {"nlgeom", " includes large deformation effects: ", nlgeomrows, [](Ansopt& a) { a.nlgeom = -1; }},
    {"nropt", " Newton-Raphson option: ", nroptrows,
     [](Ansopt& a) { a.nropt_option = a.nropt_adaptky = -1; }},
    {"pred", " predictor activation key: ", predrows,
     [](Ansopt& a) { a.pred_given = a.pred_sskey = a.pred_lskey = -1; }},
    {"pstres", " prestress effects key: ", pstresrows, [](Ansopt& a) { a.pstres = -1; }},
    {"sstif", " stress stiffness activation key: ", sstifrows, [](Ansopt& a) { a.sstif = -1; }},
};

}  // namespace

bool optansnl(const char* word) {
  if (wordis(word, "neqit")) {
    neqitword();
    return true;
  }
  const auto k = std::ranges::find_if(nlkeys, [&](const Nlkey& n) { return wordis(word, n.word); });
  if (k == std::end(nlkeys)) return false;
  Ansopt& a = ansoptset();
  k->start(a);
  if (!ansreadlist({k->word, k->prompt, Ansform::named, k->rows}, k->special)) return true;
  // The buckling and creep commands without their method or criterion are
  // left out of the deck.
  if (wordis(word, "bucopt") && a.bucopt_method != 1 && a.bucopt_method != 2) {
    putmsgtext(" warning -- no mode extraction method, command ignored");
    a.bucopt_method = -1;
  } else if (wordis(word, "crplim") && a.crplim_key != 0 && a.crplim_key != 1) {
    putmsgtext(" warning -- no creep criterion set, command ignored");
    a.crplim_key = -1;
  }
  return true;
}

}  // namespace hx
