// The ANSYS options: the option handler optansys of the ANSYS code, the
// settings block ansopt that its words fill and the ANSYS deck writer
// reads, and the shared readers of its sub-option lists. Every option is a
// top-level word of its own; the last value given wins. The general,
// solver, thermal and temperature-table options live in ansysopts.cpp, the
// analysis controls with the electromagnetic options in ansysctl.cpp, the
// nonlinear controls (optansnl) in ansysnl.cpp, the dynamic analysis
// options in ansysdyn.cpp, the spectrum options (with optansspec) in
// ansysspec.cpp.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// A group of the temperature table ("mptemp"): its starting location and
// its n temperatures (0 to 6).
struct Mptempgrp {
  hxint start = 0;
  std::vector<double> temps;
};
inline constexpr hxint mptempmax = 6;  // temperatures a group keeps
// Text fields start empty (no characters) unless said otherwise; a word
// stored into one is blank padded.
inline constexpr hxint anstextlen = 10;
using Anstext = char[anstextlen];
inline constexpr hxint answordlen = 8;
using Answord = char[answordlen];
inline constexpr hxint ansnamelen = 80;
using Ansname = char[ansnamelen];  // a file name, case kept

// The cyclic symmetry tables and the partial-solution labels have room for
// this many entries each; a further one is refused.
inline constexpr hxint anstablemax = 20;
// A cyclic coupling record of "cycopt" "dof": the component pair id (the
// integer read, as a real) and six coefficients (unset when not given).
struct Cycdofrec {
  double pair = 0.0;
  double coef[6] = {};
};
// A nodal-diameter interval of "cycopt" "noddia": the increment is unset
// when not given, the exclusion flag (the integer given, -1 excludes the
// interval) -100.0.
struct Noddiarec {
  double start = 0.0, end = 0.0, incr = 0.0, excl = 0.0;
};

// The ANSYS option record. Integers start at -1 and reals at the unset
// value where no other start is given; a given-flag is a real, unset until
// its command sets it to 1.0. The writer tells a given option from an
// absent one by the start value. The groups lie in the writer's order: the
// general and solver fields, the analysis controls with the
// electromagnetic options among them, the thermal fields, the texts of the
// electromagnetic options and the analysis controls, the nonlinear
// controls, the dynamic analysis options, the spectrum options, the texts
// of the dynamic analysis and spectrum options.
struct Ansopt {
  // General options.
  hxint antype = 0;  // -1, 0, 1, 2, 3, 4, 7 or 8
  double cgloc[3] = {unsetreal, unsetreal, unsetreal};
  double domega[3] = {unsetreal, unsetreal, unsetreal};
  double cgomga[3] = {unsetreal, unsetreal, unsetreal};
  double dcgomg[3] = {unsetreal, unsetreal, unsetreal};
  double omega[3] = {unsetreal, unsetreal, unsetreal};
  double acel[3] = {unsetreal, unsetreal, unsetreal};
  hxint ktemp = 0;
  // Solver: eqslv 1 FRONT, 2 SPARSE, 3 JCG, 4 JCGOUT, 5 ICCG, 6 PCG,
  // 7 PCGOUT, 8 AMG, 9 DDS, 10 DDSBETA, 11 ITER.
  hxint eqslv = -1;
  double eqmult = 0.0;
  double eqtol = 0.0;
  // Analysis controls, with the electromagnetic options among them.
  hxint adams_nmodes = 0, adams_kstress = 0, adams_kshell = 0;
  hxint adapt_nsoln = -1;  // "adapt" sets 5
  double adapt_stargt = 5.0, adapt_ttargt = 1.0;  // target errors, percent
  double adapt_facmn = 0.25, adapt_facmx = 2.0;  // element size factors
  hxint adapt_kyps = 0, adapt_kymac = 0;
  double cmat_symfac = 1.0;
  hxint cmat_numcond = 0;
  hxint cmat_grndkey = -1;  // "cmatrix" sets 0
  double cut_pls = unsetreal, cut_crp = unsetreal;
  hxint cut_crptype = 0;
  double cut_dsp = unsetreal;
  hxint cut_npoint = -1, cut_noiter = -1;
  Cycdofrec cycdof[anstablemax] = {};
  Noddiarec cycnoddia[anstablemax] = {};
  hxint cyc_status = -1, cyc_default = -1;  // 1 after "status", "default"
  hxint cyc_nnoddia = -1;  // intervals stored in cycnoddia
  hxint cyc_ndof = -1;  // records stored in cycdof
  double cyc_toler = unsetreal;
  hxint cyc_move = -100;
  hxint dds_config = -1;
  hxint dds_ndomains = -1;  // "ddsopt" sets 0
  hxint ematwr = -1, eresx = -1, expass = -1;
  double fsrs_time = unsetreal;
  hxint fsrs_ldstep = -1;
  hxint gauge = -1;  // 0 tree gauging, 1 off
  hxint hfscat = -1;  // 0 off, 1 scattered field, 2 total field
  double hfp_fbeg = unsetreal, hfp_fend = 0.0, hfp_finc = 0.0;
  hxint hfp_nmodes = 0;
  double hfs_fbeg = unsetreal, hfs_fend = 0.0, hfs_finc = 0.0;
  hxint hfs_portin = 0, hfs_portmatched = 0, hfs_port2 = 0, hfs_port3 = 0, hfs_emfport = 0;
  double hfs_phase = 0.0, hfs_propdist = 0.0, hfs_vfact = 0.0, hfs_cfact = 0.0;
  double lmat_symfac = unsetreal;
  hxint lumpm = -1;  // 1 on, 0 off
  hxint mon_field = -1, mon_node = 0;
  hxint msave = -1;
  double opn_value = unsetreal;
  hxint opn_steps = 0;
  hxint precision = -1;
  hxint psolve_n = 0;  // labels stored in psolvetab
  hxint rate = -1;
  hxint seexp_elem = -1;  // 0: the matrices from a file; otherwise the element number
  hxint seopt_genkey = -1, seopt_prtkey = 0, seopt_sstkey = 0;
  hxint sol_optdef = -1, sol_tspred = 0;
  double sol_toler = 0.0;
  // Thermal and time.
  double toffst = unsetreal;
  hxint mptstate = -1;  // 1: a temperature table is stored
  hxint mptgroups = 0;  // the groups of mptemp, always its size
  std::vector<Mptempgrp> mptemp;
  hxint autots = -1;
  double antime = 0.0;
  double andtime = 0.0;
  // Texts of the electromagnetic options and the analysis controls.
  Answord cmat_prefix = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  Answord cmat_capname = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  Answord hfs_emfpath = {}, hfs_mmfpath = {};
  Answord lmat_prefix = {}, lmat_curname = {}, lmat_indname = {};
  char mon_quantity[4] = {};
  Answord psolvetab[anstablemax] = {};  // upper-case step labels
  Ansname seexp_file = {}, seexp_doffile = {};
  char seexp_imag[3] = {};  // "OFF" or "ON "
  Ansname seopt_file = {};
  Answord sol_presstiff = {};  // "NOPL", "INCP" or blanks
  // Nonlinear, buckling and convergence controls.
  hxint arclen_key = -1;
  double arclen_maxarc = unsetreal, arclen_minarc = unsetreal;
  hxint arctrm_key = -1;  // 0 off, 1 "l", 2 "u"
  double arctrm_val = unsetreal;
  hxint arctrm_node = -1;
  hxint arctrm_dof = -1;  // 1 ux, 2 uy, 3 uz, 4 rotx, 5 roty, 6 rotz
  hxint bucopt_method = -1;  // 1 subspace, 2 block Lanczos
  hxint bucopt_nmode = -1;
  double bucopt_shift = unsetreal, bucopt_ldmulte = unsetreal;
  hxint cnvtol_label = -1;  // 1 stat ... 22 vltg
  double cnvtol_value = unsetreal, cnvtol_toler = unsetreal;
  hxint cnvtol_norm = -1;
  double cnvtol_minref = unsetreal;
  hxint crplim_key = -1;
  double crplim_crcr = unsetreal;
  hxint lnsrch = -1;  // 0 off, 1 on, 2 auto
  hxint ncnv_kstop = -1;
  double ncnv_dlim = unsetreal;
  hxint ncnv_itlim = -1, ncnv_etlim = -1, ncnv_cplim = -1;
  hxint neqit = -1;
  hxint nlgeom = -1;
  hxint nropt_option = -1;   // the writer's codes: 0 AUTO, 1 FULL, 2 MODI, 3 INIT, 4 UNSYM
  hxint nropt_adaptky = -1;  // 0 off, 1 on
  hxint pred_given = -1;
  hxint pred_sskey = -1, pred_lskey = -1;
  hxint pstres = -1;
  hxint sstif = -1;
  // Dynamic analysis options; the given-flags are reals.
  double alphad = unsetreal, betad = unsetreal, dmprat = unsetreal;
  double harfrq_given = unsetreal;
  double harfrq_beg = unsetreal, harfrq_end = unsetreal;
  double hrexp = unsetreal;
  double hropt_given = unsetreal;
  hxint hropt_maxmode = -1, hropt_minmode = -1;
  double hrout_given = unsetreal;
  double lvscale = unsetreal;
  hxint mdamp_stloc = -1;
  double mdamp_given = unsetreal;
  double mdamp_v[6] = {unsetreal, unsetreal, unsetreal, unsetreal, unsetreal, unsetreal};
  double modopt_given = unsetreal;
  hxint modopt_nmode = -1;
  double modopt_freqb = unsetreal, modopt_freqe = unsetreal;
  hxint modopt_prmode = -1, modopt_cekey = -1;
  double mxpand_given = unsetreal;
  hxint mxpand_nmode = -1;
  double mxpand_freqb = unsetreal, mxpand_freqe = unsetreal, mxpand_signif = unsetreal;
  double rigid_given = unsetreal;
  double subopt_given = unsetreal;
  hxint subopt_subsiz = -1, subopt_npad = -1, subopt_nperbk = -1, subopt_numssi = -1, subopt_nshift = -1,
        subopt_jcgitr = -1;
  double tintp_given = unsetreal;
  double timint_given = unsetreal;
  double tintp_gamma = unsetreal, tintp_alpha = unsetreal, tintp_delta = unsetreal, tintp_theta = unsetreal;
  double tintp_oslm = unsetreal, tintp_tol = unsetreal;
  hxint tintp_avsmooth = -1;
  double trnopt_given = unsetreal;
  hxint trnopt_maxmode = -1, trnopt_minmode = -1;
  // Spectrum options; key codes 1 displacement, 2 velocity, 3 acceleration,
  // 0 significance only.
  hxint addam_given = -1;
  double addam_af = unsetreal, addam_aa = unsetreal, addam_ab = unsetreal;
  double addam_ac = unsetreal, addam_ad = unsetreal, addam_amin = unsetreal;
  hxint cqc_key = -1;
  double cqc_signif = unsetreal;
  hxint dsum_key = -1;
  double dsum_signif = unsetreal, dsum_td = unsetreal;
  hxint svfreq_n = -1;  // 1..4 pairs once ";" ended the list
  hxint svfreq_lc[4] = {-1, -1, -1, -1};
  double svfreq_damp[4] = {unsetreal, unsetreal, unsetreal, unsetreal};
  hxint grp_key = -1;
  double grp_signif = unsetreal;
  hxint nrlsum_key = -1;
  double nrlsum_signif = 0.0;
  double psdspl_given = unsetreal;
  hxint psdspl_tblno = -1, psdunit_tblno = -1, psdwav_tblno = -1;
  double psdspl_rmin = 0.0, psdspl_rmax = 0.0;
  double psdunit_given = unsetreal;
  double psdunit_gvalue = unsetreal;
  double psdwav_given = unsetreal;
  double psdwav_v[3] = {};
  double rock_given = unsetreal;
  double rock_center[3] = {}, rock_omega[3] = {};
  double sed_given = unsetreal;
  double sed_dir[3] = {};
  double spopt_given = unsetreal;
  hxint spopt_nmode = -1;
  double srss_given = unsetreal;
  double srss_signif = unsetreal;
  double svtyp_given = unsetreal;
  double svtyp_fact = unsetreal;
  double vddam_given = unsetreal;
  double vddam_vf = unsetreal;
  double vddam_vabc[3] = {unsetreal, unsetreal, unsetreal};
  // Texts of the dynamic analysis options (rigid_dof: ux, uy, uz, rotx,
  // roty, rotz), then of the spectrum options.
  Anstext hropt_method = {}, hrout_reimky = {}, hrout_clust = {}, hrout_mcont = {};
  Anstext modopt_method = {}, modopt_nrmkey = {}, mxpand_elcalc = {};
  Anstext rigid_dof[6] = {};
  Anstext subopt_strmck = {}, timint_key = {}, timint_lab = {}, trnopt_method = {}, trnopt_dmpkey = {};
  Anstext psdunit_type = {}, spopt_stype = {}, spopt_elcalc = {}, srss_label = {}, svtyp_ksv = {};
};

const Ansopt& ansopt();
Ansopt& ansoptset();
// The block back to its start values: the settings block of the ANSYS
// code in the code table, reset with every run.
void ansoptreset();

// The option handler of the ANSYS code: found 0 when the word (8
// characters) is none of its options; it returns after one option.
void optansys(const char* word, hxint& found);
// The analysis controls with the electromagnetic options, and the dynamic
// analysis options: true when the word was one of them.
bool anscontrol(const char* word);
bool ansdynamic(const char* word);
// The nonlinear controls and the mode-combination options: true when the
// word is one of their keywords (whatever then happened in its list).
bool optansnl(const char* word);
bool optansspec(const char* word);
// The spectrum options: the PSD, rocking, excitation, spectrum and SRSS
// options, then the mode combinations (optansspec), then "svtyp" and
// "vddam"; true when the word was one of them.
bool ansspectrum(const char* word);

// The shared readers of the ANSYS options.

// " error - ANSYS option " word " invalid" (38 characters), and with a
// keyword " error - ANSYS option " keyword ": " word " invalid" (48), each
// then an input-error report; the word and keyword take 8 columns.
void ansinvalid(std::string_view word);
void ansinvalid(std::string_view keyword, std::string_view word);
// " error - ANSYS option " word " holds 20 entries at most" and an
// input-error report: a table entry past the room of the record refused.
void anstablefull(std::string_view word);
// A word stored into a text field: as much of it as fits, blank padded.
void anstextput(std::span<char> field, std::span<const char> word);

// What a word of an option's list does.
enum class Ansact {
  code,     // the integer field := the row's code, nothing read
  integer,  // the integer read into the integer field
  real,     // the real read into the real field
  text,     // the word read into the text field
  word8,    // the word read into the 8-character field
  name,     // the name read (readname, case kept) into the name field
};
struct Ansrow {
  std::string_view word;
  Ansact act;
  std::string_view prompt = {};
  hxint Ansopt::* ifield = nullptr;
  double Ansopt::* rfield = nullptr;
  Anstext Ansopt::* tfield = nullptr;
  hxint code = 0;
  // After the word has acted: the mark field := markto when it is negative
  // (a key that a value makes 0, a given-flag that it makes 1).
  hxint Ansopt::* mark = nullptr;
  hxint markto = 0;
  Answord Ansopt::* wfield = nullptr;
  Ansname Ansopt::* nfield = nullptr;
};
// The rows of each kind; mark and markto as above.
constexpr Ansrow anscode(std::string_view w, hxint Ansopt::* f, hxint c, hxint Ansopt::* mark = nullptr,
                         hxint markto = 0) {
  return {w, Ansact::code, {}, f, nullptr, nullptr, c, mark, markto};
}
constexpr Ansrow ansint(std::string_view w, std::string_view prompt, hxint Ansopt::* f,
                        hxint Ansopt::* mark = nullptr, hxint markto = 0) {
  return {w, Ansact::integer, prompt, f, nullptr, nullptr, 0, mark, markto};
}
constexpr Ansrow ansreal(std::string_view w, std::string_view prompt, double Ansopt::* f,
                         hxint Ansopt::* mark = nullptr, hxint markto = 0) {
  return {w, Ansact::real, prompt, nullptr, f, nullptr, 0, mark, markto};
}
constexpr Ansrow answord(std::string_view w, std::string_view prompt, Anstext Ansopt::* f) {
  return {w, Ansact::text, prompt, nullptr, nullptr, f};
}
constexpr Ansrow answord8(std::string_view w, std::string_view prompt, Answord Ansopt::* f) {
  return {w, Ansact::word8, prompt, nullptr, nullptr, nullptr, 0, nullptr, 0, f};
}
constexpr Ansrow ansfile(std::string_view w, std::string_view prompt, Ansname Ansopt::* f) {
  return {w, Ansact::name, prompt, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, f};
}
// The row of the word (8 characters) among rows, nullptr when none is its.
const Ansrow* ansrowof(std::span<const Ansrow> rows, const char* word);
// A text field made all blanks.
inline void ansblank(std::span<char> field) { anstextput(field, {}); }
// The operand of a row read into its field as a word of its list would
// read it (a code row reads nothing); false when the read failed.
bool ansreadrow(const Ansrow& row);
// The operands of an option, one row after the other (their words are not
// read); false at the first read that fails, the fields before it stored.
bool ansreadops(std::span<const Ansrow> rows);
// How an option's list ends on a word that is none of its own.
enum class Ansform {
  stop,   // " next option or ;:", the 38-character message; the command ends
  cont,   // the same, and the list goes on
  named,  // the keyword's own prompt, the 48-character message; the command ends
};
struct Anslist {
  std::string_view keyword;
  std::string_view prompt;
  Ansform form;
  std::span<const Ansrow> rows;
};
// A word of a list that its rows do not hold but the option reads itself:
// no (not its word), taken (its operands read, the list goes on), ended
// (the command ends there, or its read failed).
enum class Anstake { no, taken, ended };
using Ansspecial = Anstake (*)(Wordview word);
// The list of an option: each pass prompts and reads a word (readword); a
// word of the rows (or one that special takes, offered first) acts and the
// pass repeats; ";" ends the list; any other word is reported as the form
// says. True only when ";" ended it (false also when the input ended or a
// read failed).
bool ansreadlist(const Anslist& list, Ansspecial special = nullptr);

// A keyword with its list, by default one that names it in its messages
// (the named form): start sets its fields as the keyword does before the
// list (back to their start values, a given-flag to 1.0).
struct Anskey {
  std::string_view word;
  std::string_view prompt;
  std::span<const Ansrow> rows;
  void (*start)(Ansopt&);
  Ansspecial special = nullptr;
  Ansform form = Ansform::named;
};
// The keyword of keys that the word is, its list read (nullptr when it is
// none: nothing is read); semicolon true when ";" ended the list.
const Anskey* anskeylist(std::span<const Anskey> keys, const char* word, bool& semicolon);

}  // namespace hx
