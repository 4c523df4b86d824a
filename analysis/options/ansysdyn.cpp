// The ANSYS dynamic analysis options (ansdynamic): Rayleigh and modal
// damping, the harmonic frequency range, expansion, options and output,
// load vector scaling, the modal and expansion options, rigid-body modes
// and the transient integration options, into ansopt. A list option sets
// its given-flag and blanks its text fields first; a word that is none of
// its list is reported and the list goes on.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis/options/ansysopts.h"
#include "input/tokens.h"

namespace hx {

namespace {

using A = Ansopt;

// The options of one real each; the row's word is the keyword.
constexpr Ansrow singles[] = {
    ansreal("alphad", " mass matrix multiplier:", &A::alphad),
    ansreal("betad", " stiffness matrix multiplier:", &A::betad),
    ansreal("dmprat", " damping ratio:", &A::dmprat),
    ansreal("hrexp", " phase angle:", &A::hrexp),
    ansreal("lvscale", " scale factor:", &A::lvscale),
};

constexpr Ansrow harfrqrows[] = {
    ansreal("harfrqb", " beginning frequency:", &A::harfrq_beg),
    ansreal("harfrqe", " ending frequency:", &A::harfrq_end),
};
constexpr Ansrow hroptrows[] = {
    answord("method", " solution Method: ", &A::hropt_method),
    ansint("maxmode", " max mode number:", &A::hropt_maxmode),
    ansint("minmode", " min mode number:", &A::hropt_minmode),
};
constexpr Ansrow hroutrows[] = {
    answord("reimky", " real/imag print key:", &A::hrout_reimky),
    answord("clust", " cluster option:", &A::hrout_clust),
    answord("mcont", " mode contributions key:", &A::hrout_mcont),
};
constexpr Ansrow modoptrows[] = {
    answord("method", " solution Method:", &A::modopt_method),
    ansint("nmode", " number of mode:", &A::modopt_nmode),
    ansreal("freqb", " beginning frequency:", &A::modopt_freqb),
    ansreal("freqe", " ending frequency:", &A::modopt_freqe),
    ansint("prmode", " number of reduced mode:", &A::modopt_prmode),
    answord("nrmkey", " normalization key:", &A::modopt_nrmkey),
    ansint("cekey", " constraint eq. key:", &A::modopt_cekey),
};
constexpr Ansrow mxpandrows[] = {
    ansint("nmode", " number of mode:", &A::mxpand_nmode),
    ansreal("freqb", " beginning frequency:", &A::mxpand_freqb),
    ansreal("freqe", " ending frequency:", &A::mxpand_freqe),
    answord("elcalc", " element calc. key:", &A::mxpand_elcalc),
    ansreal("signif", " significance level:", &A::mxpand_signif),
};
constexpr Ansrow suboptrows[] = {
    ansint("subsiz", " subspace working size:", &A::subopt_subsiz),
    ansint("npad", " number of extra vectors:", &A::subopt_npad),
    ansint("nperbk", " modes per block:", &A::subopt_nperbk),
    ansint("numssi", " max # of subspace iter:", &A::subopt_numssi),
    ansint("nshift", " min # of subspace iter:", &A::subopt_nshift),
    answord("strmck", " Sturm sequence check key:", &A::subopt_strmck),
    ansint("jcgitr", " # of Jacobi iterations:", &A::subopt_jcgitr),
};
constexpr Ansrow timintrows[] = {
    answord("key", " transient effect key:", &A::timint_key),
    answord("lab", " dof label:", &A::timint_lab),
};
constexpr Ansrow tintprows[] = {
    ansreal("gamma", " amplitude decay factor:", &A::tintp_gamma),
    ansreal("alpha", " 2nd order integ. para:", &A::tintp_alpha),
    ansreal("delta", " 2nd order integ. para:", &A::tintp_delta),
    ansreal("theta", " 1st order integ. para:", &A::tintp_theta),
    ansreal("oslm", " oscillation limit:", &A::tintp_oslm),
    ansreal("tol", " tolerance applied to OSLM:", &A::tintp_tol),
    ansint("avsmooth", " smooth flag option:", &A::tintp_avsmooth),
};
constexpr Ansrow trnoptrows[] = {
    answord("method", " solution method:", &A::trnopt_method),
    ansint("maxmode", " largest mode number:", &A::trnopt_maxmode),
    answord("dmpkey", " damping option:", &A::trnopt_dmpkey),
    ansint("minmode", " smallest mode number:", &A::trnopt_minmode),
};

// "rigid": each degree-of-freedom word goes into its own field.
constexpr std::string_view rigiddofs[6] = {"ux", "uy", "uz", "rotx", "roty", "rotz"};
Anstake rigiddof(Wordview word) {
  for (std::size_t k = 0; k < std::size(rigiddofs); ++k) {
    if (wordis(word, rigiddofs[k])) {
      anstextput(ansoptset().rigid_dof[k], word);
      return Anstake::taken;
    }
  }
  return Anstake::no;
}

// "mdamp" "mdampv1" to "mdampv6": the damping value at that location.
Anstake mdampvalue(Wordview word) {
  for (std::size_t k = 0; k < std::size(ansoptset().mdamp_v); ++k) {
    const std::string n = std::to_string(k + 1);
    if (wordis(word, "mdampv" + n))
      return readrealval(" value at location " + n + ":", ansoptset().mdamp_v[k]) ? Anstake::taken
                                                                                  : Anstake::ended;
  }
  return Anstake::no;
}

const Anskey listkeys[] = {
    {"harfrq", {}, harfrqrows, [](Ansopt& a) { a.harfrq_given = 1.0; }, nullptr, Ansform::cont},
    {"hropt", {}, hroptrows,
     [](Ansopt& a) {
       a.hropt_given = 1.0;
       ansblank(a.hropt_method);
     },
     nullptr, Ansform::cont},
    {"hrout", {}, hroutrows,
     [](Ansopt& a) {
       a.hrout_given = 1.0;
       ansblank(a.hrout_reimky);
       ansblank(a.hrout_clust);
       ansblank(a.hrout_mcont);
     },
     nullptr, Ansform::cont},
    {"modopt", {}, modoptrows,
     [](Ansopt& a) {
       a.modopt_given = 1.0;
       ansblank(a.modopt_method);
       ansblank(a.modopt_nrmkey);
     },
     nullptr, Ansform::cont},
    {"mxpand", {}, mxpandrows,
     [](Ansopt& a) {
       a.mxpand_given = 1.0;
       ansblank(a.mxpand_elcalc);
     },
     nullptr, Ansform::cont},
    {"rigid", {}, {},
     [](Ansopt& a) {
       a.rigid_given = 1.0;
       for (Anstext& t : a.rigid_dof) ansblank(t);
     },
     rigiddof, Ansform::cont},
    {"subopt", {}, suboptrows,
     [](Ansopt& a) {
       a.subopt_given = 1.0;
       ansblank(a.subopt_strmck);
     },
     nullptr, Ansform::cont},
    {"timint", {}, timintrows,
     [](Ansopt& a) {
       a.timint_given = 1.0;
       ansblank(a.timint_key);
       ansblank(a.timint_lab);
     },
     nullptr, Ansform::cont},
    {"tintp", {}, tintprows, [](Ansopt& a) { a.tintp_given = 1.0; }, nullptr, Ansform::cont},
    {"trnopt", {}, trnoptrows,
     [](Ansopt& a) {
       a.trnopt_given = 1.0;
       ansblank(a.trnopt_method);
       ansblank(a.trnopt_dmpkey);
     },
     nullptr, Ansform::cont},
};

// "mdamp": the starting location before the list of values.
void mdampword() {
  Ansopt& a = ansoptset();
  a.mdamp_given = 1.0;
  if (readintval(" starting location:", a.mdamp_stloc)) (void)ansreadlist({"mdamp", {}, Ansform::cont, {}}, mdampvalue);
}

// Whether the next token, looked at and left, is ";" or a rigid-body
// freedom label: "rigid" is then ANSYS's RIGID option. Any other word names
// the node set of a rigid body, the command of every phase that shares the
// word, which is left to it.
bool rigidoption() {
  char next[8];
  hxint kind = 0;
  if (peekword(" freedom label (ux, uy, uz, rotx, roty, rotz) or ;:", next, kind) != Status::ok) return true;
  if (kind != 3) return false;
  if (wordis(next, ";")) return true;
  for (const std::string_view dof : rigiddofs)
    if (wordis(next, dof)) return true;
  return false;
}

}  // namespace

bool ansdynamic(const char* word) {
  if (wordis(word, "rigid") && !rigidoption()) return false;
  if (const Ansrow* r = ansrowof(singles, word)) {
    (void)ansreadrow(*r);
    return true;
  }
  if (wordis(word, "mdamp")) {
    mdampword();
    return true;
  }
  bool semicolon = false;
  return anskeylist(listkeys, word, semicolon) != nullptr;
}

}  // namespace hx
