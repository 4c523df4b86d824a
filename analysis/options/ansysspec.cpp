// The ANSYS response-spectrum and random-vibration options: the PSD
// tables, rocking, excitation direction, the spectrum options and SRSS,
// then the mode combinations (optansspec), then "svtyp" and "vddam". Each
// option sets its given-flag first; the list options blank their text
// fields before their lists.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "analysis/features/loadcurves.h"
#include "analysis/options/ansysopts.h"
#include "core/status.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

using A = Ansopt;
// The kind peekword gives a word.
constexpr hxint peekedword = 3;

constexpr Ansrow psdunitrows[] = {
    answord("type", " label for the spectrum type:", &A::psdunit_type),
    ansreal("gvalue", " acceleration:", &A::psdunit_gvalue),
};
constexpr Ansrow spoptrows[] = {
    answord("stype", " spectrum type:", &A::spopt_stype), ansint("nmode", " mode number:", &A::spopt_nmode),
    answord("elcalc", " element calc. key:", &A::spopt_elcalc),
};
constexpr Ansrow srssrows[] = {
    ansreal("signif", " sinificance level:", &A::srss_signif), answord("label", " label for output:", &A::srss_label),
};
constexpr Ansrow svtyprows[] = {
    answord("ksv", " response spectrum type:", &A::svtyp_ksv), ansreal("fact", " scale factor:", &A::svtyp_fact),
};
constexpr Ansrow vddamrows[] = {ansreal("vf", " vel. coeff(VF):", &A::vddam_vf)};

// "vddam" "vabc": the three coefficients end the command; a ";" after
// them on the same line is taken with them, so that it is not read as a
// command.
Anstake vddamvabc(Wordview word) {
  if (!wordis(word, "vabc")) return Anstake::no;
  Ansopt& a = ansoptset();
  if (!readrealvals({" DDAM coeff(VA):", " DDAM coeff(VB):", " DDAM coeff(VC):"}, a.vddam_vabc) || lineused())
    return Anstake::ended;
  char w[8];
  hxint kind = 0;
  if (peekword(" ; :", w, kind) == Status::ok && wordis(w, ";")) (void)readword(" ; :", w);
  return Anstake::ended;
}

// The options before the mode combinations.
bool spectrumearly(const char* word) {
  Ansopt& a = ansoptset();
  if (wordis(word, "psdspl")) {
    a.psdspl_given = 1.0;
    (void)(readintval(" PSD table number:", a.psdspl_tblno) && readrealval(" min distance:", a.psdspl_rmin) &&
           readrealval(" max distance:", a.psdspl_rmax));
  } else if (wordis(word, "psdunit")) {
    a.psdunit_given = 1.0;
    ansblank(a.psdunit_type);
    if (readintval(" PSD table number:", a.psdunit_tblno))
      (void)ansreadlist({"psdunit", {}, Ansform::cont, psdunitrows});
  } else if (wordis(word, "psdwav")) {
    a.psdwav_given = 1.0;
    if (readintval(" PSD table number:", a.psdwav_tblno))
      (void)readrealvals({" velocity of wave:", " velocity of wave:", " velocity of wave:"}, a.psdwav_v);
  } else if (wordis(word, "rock")) {
    a.rock_given = 1.0;
    if (readrealvals({" x-center of rotation:", " y-center of rotation:", " z-center of rotation:"}, a.rock_center))
      (void)readrealvals({" x-angular velocity:", " y-angular velocity:", " z-angular velocity:"}, a.rock_omega);
  } else if (wordis(word, "sed")) {
    a.sed_given = 1.0;
    (void)readrealvals({" x-excitation dir:", " y-excitation dir:", " z-excitation dir:"}, a.sed_dir);
  } else if (wordis(word, "spopt")) {
    a.spopt_given = 1.0;
    ansblank(a.spopt_stype);
    ansblank(a.spopt_elcalc);
    (void)ansreadlist({"spopt", {}, Ansform::cont, spoptrows});
  } else if (wordis(word, "srss")) {
    a.srss_given = 1.0;
    ansblank(a.srss_label);
    (void)ansreadlist({"srss", {}, Ansform::cont, srssrows});
  } else {
    return false;
  }
  return true;
}

// The options after them.
bool spectrumlate(const char* word) {
  Ansopt& a = ansoptset();
  if (wordis(word, "svtyp")) {
    a.svtyp_given = 1.0;
    ansblank(a.svtyp_ksv);
    (void)ansreadlist({"svtyp", {}, Ansform::cont, svtyprows});
  } else if (wordis(word, "vddam")) {
    a.vddam_given = 1.0;
    (void)ansreadlist({"vddam", {}, Ansform::cont, vddamrows}, vddamvabc);
  } else {
    return false;
  }
  return true;
}

// The mode combinations: a response key word and the significance level
// (which makes the key 0 when none is given).
constexpr std::array<Ansrow, 4> modes(hxint Ansopt::* key, double Ansopt::* signif) {
  return {anscode("disp", key, 1), anscode("velo", key, 2), anscode("acel", key, 3),
          ansreal("signif", " Significance level: ", signif, key, 0)};
}
constexpr auto cqcrows = modes(&A::cqc_key, &A::cqc_signif);
constexpr auto grprows = modes(&A::grp_key, &A::grp_signif);
constexpr auto nrlsumrows = modes(&A::nrlsum_key, &A::nrlsum_signif);
constexpr auto dsummodes = modes(&A::dsum_key, &A::dsum_signif);
constexpr Ansrow dsumrows[] = {dsummodes[0], dsummodes[1], dsummodes[2], dsummodes[3],
                               ansreal("td", " Time duration value: ", &A::dsum_td)};
// The coefficients of "addam": each value read marks the command given.
constexpr Ansrow addam(std::string_view w, std::string_view p, double Ansopt::* f) {
  return ansreal(w, p, f, &A::addam_given, 1);
}
constexpr Ansrow addamrows[] = {
    addam("af", " direction dependent coeff: ", &A::addam_af), addam("aa", " AA: ", &A::addam_aa),
    addam("ab", " AB: ", &A::addam_ab), addam("ac", " AC: ", &A::addam_ac), addam("ad", " AD: ", &A::addam_ad),
    addam("amin", " Min accel. value: ", &A::addam_amin),
};

const Anskey speckeys[] = {
    {"addam", " accel spectrum comp const option (or ;): ", addamrows,
     [](Ansopt& a) {
       a.addam_given = -1;
       a.addam_af = a.addam_aa = a.addam_ab = a.addam_ac = a.addam_ad = a.addam_amin = unsetreal;
     }},
    {"cqc", " Quad mode option (or ;): ", cqcrows,
     [](Ansopt& a) {
       a.cqc_key = -1;
       a.cqc_signif = unsetreal;
     }},
    {"dsum", " Double sum mode option (or ;): ", dsumrows,
     [](Ansopt& a) {
       a.dsum_key = -1;
       a.dsum_signif = a.dsum_td = unsetreal;
     }},
    {"grp", " Grouping mode option (or ;): ", grprows,
     [](Ansopt& a) {
       a.grp_key = -1;
       a.grp_signif = unsetreal;
     }},
    {"nrlsum", " NRL sum mode option (or ;): ", nrlsumrows,
     [](Ansopt& a) {
       a.nrlsum_key = -1;
       a.nrlsum_signif = unsetreal;
     }},
};

// A load curve of "svfreq": one outside 1..lccount or without points is
// warned about, and kept.
void svfreqcurve(hxint n) {
  if (!lcdefined(n)) putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined (see LCD, FLCD)");
}

// "svfreq": up to four pairs of a load curve and its damping ratio; the
// count is set only when ";" ends the pairs.
void svfreqword() {
  Ansopt& a = ansoptset();
  a.svfreq_n = -1;
  std::fill(std::begin(a.svfreq_lc), std::end(a.svfreq_lc), -1);
  std::fill(std::begin(a.svfreq_damp), std::end(a.svfreq_damp), unsetreal);
  constexpr std::string_view curve = " load curve # for sv vs freq : ";
  constexpr std::string_view damping = " damping ratio for sv vs freq : ";
  constexpr std::string_view next = " next load curve # for sv vs freq (or ;): ";
  hxint k = 0;
  std::string_view prompt = curve;
  for (;;) {
    if (!readintval(prompt, a.svfreq_lc[k])) return;
    svfreqcurve(a.svfreq_lc[k]);
    if (!readrealval(damping, a.svfreq_damp[k])) return;
    ++k;
    char w[8];
    hxint kind = 0;
    if (peekword(next, w, kind) != Status::ok) return;
    if (kind == peekedword || k == 4) {
      if (wordis(w, ";")) {
        (void)readword(next, w);
        a.svfreq_n = k;
      } else {
        ansinvalid("svfreq", std::string_view(w, 8));
      }
      return;
    }
    prompt = next;
  }
}

}  // namespace

bool optansspec(const char* word) {
  if (wordis(word, "svfreq")) {
    svfreqword();
    return true;
  }
  bool semicolon = false;
  return anskeylist(speckeys, word, semicolon) != nullptr;
}

bool ansspectrum(const char* word) { return spectrumearly(word) || optansspec(word) || spectrumlate(word); }

}  // namespace hx
