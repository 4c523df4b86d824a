// The ANSYS nonlinear, buckling and convergence controls (optansnl): each
// keyword but "neqit" puts its fields back to their start values and reads
// its list of words to ";" into ansopt.
#include "analysis/options/ansysopts.h"
#include "core/status.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

using A = Ansopt;
constexpr Ansrow arclenrows[] = {
    anscode("on", &A::arclen_key, 1), anscode("off", &A::arclen_key, 0),
    ansreal("maxarc", " Multiplier: ", &A::arclen_maxarc, &A::arclen_key, 0),
    ansreal("minarc", " Multiplier: ", &A::arclen_minarc, &A::arclen_key, 0),
};
constexpr Ansrow arctrmrows[] = {
    anscode("off", &A::arctrm_key, 0), anscode("l", &A::arctrm_key, 1), anscode("u", &A::arctrm_key, 2),
    ansreal("val", " Value: ", &A::arctrm_val, &A::arctrm_key, 0),
    ansint("node", " Node: ", &A::arctrm_node, &A::arctrm_key, 0),
};
constexpr Ansrow bucoptrows[] = {
    anscode("subsp", &A::bucopt_method, 1), anscode("lanb", &A::bucopt_method, 2),
    ansint("nmode", " Number of modes: ", &A::bucopt_nmode), ansreal("shift", " Shift point: ", &A::bucopt_shift),
    ansreal("ldmulte", " Load multiplier range: ", &A::bucopt_ldmulte),
};
// The convergence label words with their codes, then the values.
constexpr Ansrow label(std::string_view w, hxint c) { return anscode(w, &A::cnvtol_label, c); }
constexpr Ansrow cnvtolrows[] = {
    label("stat", 1),  label("u", 2),     label("rot", 3),   label("f", 4),
    label("m", 5),     label("temp", 6),  label("heat", 7),  label("pres", 8),
    label("v", 9),     label("flow", 10), label("vf", 11),   label("volt", 12),
    label("emf", 13),  label("curr", 14), label("amps", 15), label("curt", 16),
    label("mag", 17),  label("a", 18),    label("curm", 19), label("flux", 20),
    label("csg", 21),  label("vltg", 22),
    ansreal("value", " value: ", &A::cnvtol_value), ansreal("toler", " Tolerance: ", &A::cnvtol_toler),
    ansint("norm", " norm type: ", &A::cnvtol_norm),
    ansreal("minref", " minimum reference value: ", &A::cnvtol_minref),
};
constexpr Ansrow crplimrows[] = {
    anscode("on", &A::crplim_key, 1), anscode("off", &A::crplim_key, 0),
    ansreal("crcr", " creep value: ", &A::crplim_crcr),
};
constexpr Ansrow lnsrchrows[] = {
    anscode("off", &A::lnsrch, 0), anscode("on", &A::lnsrch, 1), anscode("auto", &A::lnsrch, 2),
};
constexpr Ansrow ncnvrows[] = {
    ansreal("dlim", " Nodal DOF limit: ", &A::ncnv_dlim), ansint("itlim", " Iteration count limit: ", &A::ncnv_itlim),
    ansint("etlim", " Elapsed time limit: ", &A::ncnv_etlim), ansint("cplim", " CPU time limit: ", &A::ncnv_cplim),
};
constexpr Ansrow nlgeomrows[] = {anscode("on", &A::nlgeom, 1), anscode("off", &A::nlgeom, 0)};
// The option codes are those the writer reads (0 AUTO, 1 FULL, 2 MODI,
// 4 UNSYM); "on" and "off" are the adaptive descent key, and name AUTO
// when no option was given.
constexpr Ansrow nroptrows[] = {
    anscode("auto", &A::nropt_option, 0), anscode("full", &A::nropt_option, 1),
    anscode("modi", &A::nropt_option, 2), anscode("unsym", &A::nropt_option, 4),
    anscode("on", &A::nropt_adaptky, 1, &A::nropt_option, 0), anscode("off", &A::nropt_adaptky, 0, &A::nropt_option, 0),
};
constexpr Ansrow predrows[] = {
    anscode("offs", &A::pred_sskey, 0, &A::pred_given, 1), anscode("ons", &A::pred_sskey, 1, &A::pred_given, 1),
    anscode("offl", &A::pred_lskey, 0, &A::pred_given, 1), anscode("onl", &A::pred_lskey, 1, &A::pred_given, 1),
};
constexpr Ansrow pstresrows[] = {anscode("on", &A::pstres, 1), anscode("offs", &A::pstres, 0)};
constexpr Ansrow sstifrows[] = {anscode("on", &A::sstif, 1), anscode("offs", &A::sstif, 0)};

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
// error, and the behaviour is not set. The rest of the list on its line is
// taken with it, so that its words are not read as commands.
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
  skiptosemi();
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

const Anskey nlkeys[] = {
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
  bool semicolon = false;
  if (anskeylist(nlkeys, word, semicolon) == nullptr) return false;
  if (!semicolon) return true;
  // The buckling and creep commands without their method or criterion are
  // left out of the deck.
  Ansopt& a = ansoptset();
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
