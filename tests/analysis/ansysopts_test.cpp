// The ANSYS options: the fields of the block ansopt that whole runs of the
// option words leave, read back against tables of expected values (no
// ANSYS options deck is written yet), the lists and their messages, the
// temperature table beside the material tables, and the words refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/options/ansysopts.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "tests/analysis/ansysrun.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/matrun.h"

namespace ansysoptstest {

using namespace hx;

constexpr double U = unsetreal;

using ansysrun::expectfields;
using ansysrun::run;
using ansysrun::text;

TEST(Ansysopts, StartValues) {
  const auto r = run("");
  ASSERT_EQ(r.status, 0) << r.out;
  const Ansopt& a = ansopt();
  expectfields({{"antype", double(a.antype), 0},     {"cgloc", a.cgloc[2], U},
                {"ktemp", double(a.ktemp), 0},       {"eqslv", double(a.eqslv), -1},
                {"eqmult", a.eqmult, 0.0},           {"toffst", a.toffst, U},
                {"mptstate", double(a.mptstate), -1}, {"mptgroups", double(a.mptgroups), 0},
                {"autots", double(a.autots), -1},    {"antime", a.antime, 0.0},
                {"nropt", double(a.nropt_option), -1}, {"svfreq_n", double(a.svfreq_n), -1},
                {"nrlsum_signif", a.nrlsum_signif, 0.0}, {"psdspl_given", a.psdspl_given, U},
                {"rock_center", a.rock_center[1], 0.0}, {"vddam_vabc", a.vddam_vabc[0], U}});
  EXPECT_EQ(text(a.spopt_stype), std::string(anstextlen, '\0'));
}

TEST(Ansysopts, GeneralAndThermalWords) {
  const auto r = run(
      "antype 7\nautots on\nantime 2.5\nandtime 0.1\neqslv pcg 2.5 1e-6\n"
      "cgloc 1 2 3\ndomega 4 5 6\nomega 7 8 9\ndcgomg 1 1 2\ncgomga 3 3 4\nacel 0 0 -9.81\nktemp 2\n"
      "toffset 273\neqslv jcg 1e-8\nantype -1\n"
      "mptemp 1 10 20 30 40 50 60 70 80 ; 7 5 ; 9 ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const Ansopt& a = ansopt();
  expectfields({{"antype", double(a.antype), -1},  {"autots", double(a.autots), 1},
                {"antime", a.antime, 2.5},         {"andtime", a.andtime, 0.1},
                {"eqslv", double(a.eqslv), 3},     {"eqmult", a.eqmult, 2.5},
                {"eqtol", a.eqtol, 1e-8},          {"cgloc", a.cgloc[1], 2},
                {"domega", a.domega[2], 6},        {"omega", a.omega[0], 7},
                {"dcgomg", a.dcgomg[2], 2},        {"cgomga", a.cgomga[2], 4},
                {"acel", a.acel[2], -9.81},        {"ktemp", double(a.ktemp), 2},
                {"toffst", a.toffst, 273},         {"mptstate", double(a.mptstate), 1},
                {"mptgroups", double(a.mptgroups), 3}});
  ASSERT_EQ(a.mptemp.size(), 3u);
  EXPECT_EQ(a.mptemp[0].start, 1);
  EXPECT_EQ(a.mptemp[0].temps, (std::vector<double>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(a.mptemp[1].start, 7);
  EXPECT_EQ(a.mptemp[1].temps, (std::vector<double>{5}));
  EXPECT_EQ(a.mptemp[2].start, 9);
  EXPECT_TRUE(a.mptemp[2].temps.empty());
}

// The temperature table is a store of its own: the material tables of
// "ansymats" stay as they are, and a second table replaces the first.
TEST(Ansysopts, TemperatureTableBesideTheMaterialTables) {
  const auto r = run("ansymats 1 stif45 exl 1 2 3 ; ;\nmptemp 1 100 200 ; 4 300 ;\nmptemp 2 400 ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(hxtest::arrayreals(wa::ansystemp), (std::vector<double>{1, 2, 3}));
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.mptgroups, 1);
  ASSERT_EQ(a.mptemp.size(), 1u);
  EXPECT_EQ(a.mptemp[0].start, 2);
  EXPECT_EQ(a.mptemp[0].temps, (std::vector<double>{400}));
  // A table without a group: none stored, and no count of the old one.
  ASSERT_EQ(run("mptemp 1 5 ;\nmptemp ;\n").status, 0);
  EXPECT_EQ(ansopt().mptstate, -1);
  EXPECT_EQ(ansopt().mptgroups, 0);
  EXPECT_TRUE(ansopt().mptemp.empty());
}

TEST(Ansysopts, NonlinearControls) {
  const auto r = run(
      "arclen maxarc 2 ;\narctrm u val 0.5 node 12 dof rotz ;\nbucopt lanb nmode 10 shift 1.5 ldmulte 2 ;\n"
      "cnvtol flux value 3 toler 0.01 norm 2 minref 1e-3 ;\ncrplim on crcr 0.2 ;\nlnsrch auto ;\n"
      "ncnv kstop 1 dlim 1e5 itlim 50 etlim 60.7 cplim 70 ;\nneqit 25 ;\nnlgeom on ;\nnropt unsym on ;\n"
      "pred onl ;\npstres offs ;\nsstif on ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const Ansopt& a = ansopt();
  expectfields({{"arclen_key", double(a.arclen_key), 0},    {"maxarc", a.arclen_maxarc, 2},
                {"minarc", a.arclen_minarc, U},             {"arctrm_key", double(a.arctrm_key), 2},
                {"arctrm_val", a.arctrm_val, 0.5},          {"arctrm_node", double(a.arctrm_node), 12},
                {"arctrm_dof", double(a.arctrm_dof), 6},    {"method", double(a.bucopt_method), 2},
                {"nmode", double(a.bucopt_nmode), 10},      {"shift", a.bucopt_shift, 1.5},
                {"ldmulte", a.bucopt_ldmulte, 2},           {"label", double(a.cnvtol_label), 20},
                {"value", a.cnvtol_value, 3},               {"toler", a.cnvtol_toler, 0.01},
                {"norm", double(a.cnvtol_norm), 2},         {"minref", a.cnvtol_minref, 1e-3},
                {"crplim_key", double(a.crplim_key), 1},    {"crcr", a.crplim_crcr, 0.2},
                {"lnsrch", double(a.lnsrch), 2},            {"kstop", double(a.ncnv_kstop), 1},
                {"dlim", a.ncnv_dlim, 1e5},                 {"itlim", double(a.ncnv_itlim), 50},
                {"etlim", double(a.ncnv_etlim), 60},        {"cplim", double(a.ncnv_cplim), 70},
                {"neqit", double(a.neqit), 25},             {"nlgeom", double(a.nlgeom), 1},
                {"nropt_option", double(a.nropt_option), 4}, {"adaptky", double(a.nropt_adaptky), 1},
                {"pred_given", double(a.pred_given), 1},    {"sskey", double(a.pred_sskey), -1},
                {"lskey", double(a.pred_lskey), 1},         {"pstres", double(a.pstres), 0},
                {"sstif", double(a.sstif), 1}});
}

// The Newton-Raphson words store the writer's codes; "on" and "off" are the
// adaptive descent key, and name AUTO when no option was given.
TEST(Ansysopts, NewtonRaphsonCodes) {
  struct Case {
    const char* words;
    hxint option, adaptky;
  };
  const Case cases[] = {{"auto", 0, -1}, {"full", 1, -1}, {"modi", 2, -1}, {"unsym", 4, -1},
                        {"full off", 1, 0}, {"off", 0, 0}, {"on", 0, 1}, {"modi on", 2, 1}};
  for (const Case& c : cases) {
    const auto r = run(std::string("nropt ") + c.words + " ;");
    ASSERT_EQ(r.status, 0) << c.words << r.out;
    EXPECT_EQ(ansopt().nropt_option, c.option) << c.words;
    EXPECT_EQ(ansopt().nropt_adaptky, c.adaptky) << c.words;
  }
}

TEST(Ansysopts, SpectrumOptions) {
  const auto r = run(
      "lcd 1 0 0 1 1 ;\n"
      "psdspl 2 0.5 1.5\npsdunit 3 type accg gvalue 9.81 ;\npsdwav 4 1 2 3\nrock 1 2 3 4 5 6\nsed 0 0 1\n"
      "spopt stype sprs nmode 8 elcalc yes ;\nspopt nmode 9 ;\nsrss signif 0.01 label disp ;\n"
      "addam af 1 amin 0.5 ;\ncqc signif 0.1 ;\ndsum velo td 2 ;\ngrp acel ;\nnrlsum disp signif 0.2 ;\n"
      "svfreq 1 0.05 0 0.1 2 0.2 ;\nsvtyp ksv 2 fact 1.5 ;\nvddam vf 2 vabc 1 2 3 ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  // Curves 0 and 2 are not defined: each is warned about and stored.
  EXPECT_NE(r.out.find(" warning - load curve        0 not defined (see LCD, FLCD)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - load curve        2 not defined (see LCD, FLCD)\n"), std::string::npos);
  EXPECT_EQ(r.out.find("curve        1 not"), std::string::npos);
  const Ansopt& a = ansopt();
  expectfields({{"psdspl_given", a.psdspl_given, 1.0},   {"psdspl_tblno", double(a.psdspl_tblno), 2},
                {"rmin", a.psdspl_rmin, 0.5},            {"rmax", a.psdspl_rmax, 1.5},
                {"psdunit_given", a.psdunit_given, 1.0}, {"psdunit_tblno", double(a.psdunit_tblno), 3},
                {"gvalue", a.psdunit_gvalue, 9.81},      {"psdwav_tblno", double(a.psdwav_tblno), 4},
                {"psdwav_v", a.psdwav_v[2], 3},          {"rock_given", a.rock_given, 1.0},
                {"rock_center", a.rock_center[0], 1},    {"rock_omega", a.rock_omega[2], 6},
                {"sed_dir", a.sed_dir[2], 1},            {"sed_given", a.sed_given, 1.0},
                {"spopt_nmode", double(a.spopt_nmode), 9}, {"srss_signif", a.srss_signif, 0.01},
                {"addam_given", double(a.addam_given), 1}, {"addam_af", a.addam_af, 1},
                {"addam_aa", a.addam_aa, U},             {"addam_amin", a.addam_amin, 0.5},
                {"cqc_key", double(a.cqc_key), 0},       {"cqc_signif", a.cqc_signif, 0.1},
                {"dsum_key", double(a.dsum_key), 2},     {"dsum_td", a.dsum_td, 2},
                {"dsum_signif", a.dsum_signif, U},       {"grp_key", double(a.grp_key), 3},
                {"nrlsum_key", double(a.nrlsum_key), 1}, {"nrlsum_signif", a.nrlsum_signif, 0.2},
                {"svfreq_n", double(a.svfreq_n), 3},     {"svfreq_lc0", double(a.svfreq_lc[0]), 1},
                {"svfreq_lc1", double(a.svfreq_lc[1]), 0}, {"svfreq_lc2", double(a.svfreq_lc[2]), 2},
                {"svfreq_lc3", double(a.svfreq_lc[3]), -1}, {"svfreq_damp2", a.svfreq_damp[2], 0.2},
                {"svfreq_damp3", a.svfreq_damp[3], U},   {"svtyp_fact", a.svtyp_fact, 1.5},
                {"vddam_vf", a.vddam_vf, 2},             {"vddam_vabc", a.vddam_vabc[2], 3}});
  EXPECT_EQ(text(a.psdunit_type), "accg      ");
  // The second "spopt" blanked both texts before its list.
  EXPECT_EQ(text(a.spopt_stype), std::string(anstextlen, ' '));
  EXPECT_EQ(text(a.spopt_elcalc), std::string(anstextlen, ' '));
  EXPECT_EQ(text(a.srss_label), "disp      ");
  EXPECT_EQ(text(a.svtyp_ksv), "2         ");
  // "addam" ended at once leaves the command not given.
  ASSERT_EQ(run("addam ;").status, 0);
  EXPECT_EQ(ansopt().addam_given, -1);
}

// A curve number outside the defined curves is only warned about, and the
// header of a curve beyond the count is never read.
TEST(Ansysopts, SvfreqCurvesOutsideTheCount) {
  const auto r = run("lcd 1 0 0 1 1 ;\nsvfreq -3 0.1 1 0.2 1000000000 0.3 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - load curve       -3 not defined (see LCD, FLCD)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - load curve ******** not defined (see LCD, FLCD)"), std::string::npos);
  EXPECT_EQ(ansopt().svfreq_n, 3);
  EXPECT_EQ(ansopt().svfreq_lc[2], 1000000000);
}

// The warnings and the NCNV message let the run go on (the message counts
// as an error); each keeps the command out of the deck.
TEST(Ansysopts, Warnings) {
  const auto r = run("bucopt nmode 10 ;\ncrplim crcr 0.5 ;\nncnv itlim 4 kstop 3 etlim 5 ;\nantype 2");
  EXPECT_NE(r.out.find("       1 ERROR(S)\n       2 WARNING(S)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning -- no mode extraction method, command ignored\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning -- no creep criterion set, command ignored\n"), std::string::npos);
  EXPECT_NE(r.out.find(" error -- Illegal value for NCNV option:      3\n"), std::string::npos);
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.bucopt_method, -1);
  EXPECT_EQ(a.bucopt_nmode, 10);
  EXPECT_EQ(a.crplim_key, -1);
  EXPECT_EQ(a.crplim_crcr, 0.5);
  EXPECT_EQ(a.ncnv_kstop, -1);
  EXPECT_EQ(a.ncnv_itlim, 4);
  // The rest of the NCNV list went with the command: no word of it ran as
  // a command, and the run went on.
  EXPECT_EQ(a.ncnv_etlim, -1);
  EXPECT_EQ(a.antype, 2);
}

TEST(Ansysopts, Refusals) {
  const hxtest::Refusal cases[] = {
      {"antype 5", " error - ANSYS option        5 invalid\n"},
      {"eqslv gauss 1e-6", " error - ANSYS option gauss    invalid\n"},
      {"autots yes", " error - illegal timing swith\n"},
      {"arclen maxarc 2 nomax ;", " error - ANSYS option arclen  : nomax    invalid\n"},
      {"arctrm dof rx ;", " error - ANSYS option arctrm  : rx       invalid\n"},
      {"neqit 25 x", " error - ANSYS option neqit   : x        invalid\n"},
      {"pstres off ;", " error - ANSYS option pstres  : off      invalid\n"},
      {"cqc quad ;", " error - ANSYS option cqc     : quad     invalid\n"},
      {"svfreq 1 0.1 2 0.1 3 0.1 4 0.1 5 0.1 ;", " error - ANSYS option svfreq  : 5        invalid\n"},
      {"spopt stype sprs mode 3 ;", " error - ANSYS option mode     invalid\n"},
  };
  hxtest::expectrefusals("ansyopts", cases);
  // A group of more than 100 values: the groups before it stay.
  std::string list = "mptemp 1 5 ; 2";
  for (int k = 0; k < 101; ++k) list += " 1";
  const auto r = run(list + " ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - too many items in the list\n"), std::string::npos) << r.out;
  EXPECT_EQ(ansopt().mptgroups, 1);
  EXPECT_EQ(ansopt().mptstate, 1);
}

// A refused value is not stored; what the list read before its error stays.
TEST(Ansysopts, RefusedValuesNotStored) {
  auto r = run("antype 3\neqslv front 1\nantype 6", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().antype, 3);
  r = run("eqslv sparse 1\neqslv gauss 2", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().eqslv, 2);
  r = run("svfreq 1 0.1 2 0.2 3 0.3 4 0.4 5 0.5 ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().svfreq_n, -1);
  EXPECT_EQ(ansopt().svfreq_lc[3], 4);
  r = run("arclen on maxarc 3 bad ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().arclen_key, 1);
  EXPECT_EQ(ansopt().arclen_maxarc, 3);
}

// The handler: a word of no ANSYS option reads nothing and is not taken;
// every option group is built, so none says it is not; an option word of
// another code is no command here. Every run starts from the start values.
TEST(Ansysopts, HandlerAndOtherCodes) {
  hxint found = 1;
  optansys("lsdyopts", found);
  EXPECT_EQ(found, 0);
  auto r = run("antype 2\nalphad 0.1\nantype 3");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("not built yet"), std::string::npos) << r.out;
  EXPECT_EQ(ansopt().alphad, 0.1);
  EXPECT_EQ(ansopt().antype, 3);
  r = run("xgrav 9.81 1", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - keyword xgrav    is not a recognized command"), std::string::npos) << r.out;
  EXPECT_EQ(ansopt().antype, 0);
}

// The end-to-end case of the control prompt, read back from the block: the
// values its words leave where the writer reads them.
TEST(Ansysopts, ControlCaseReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(lsdysession::runcase(src, "ansys-options-control"), 1);
  // The last "arclen" and "ncnv" put their fields back to the start values
  // before their errors.
  const Ansopt& a = ansopt();
  expectfields({{"antype", double(a.antype), 8},          {"autots", double(a.autots), 1},
                {"antime", a.antime, 2.5},                {"andtime", a.andtime, 0.1},
                {"eqslv", double(a.eqslv), 6},            {"eqmult", a.eqmult, 2.5},
                {"eqtol", a.eqtol, 1e-6},                 {"cgloc", a.cgloc[0], 1},
                {"domega", a.domega[2], 1},               {"omega", a.omega[2], 10},
                {"dcgomg", a.dcgomg[2], 2},               {"cgomga", a.cgomga[2], 20},
                {"acel", a.acel[2], -9.81},               {"ktemp", double(a.ktemp), 1},
                {"mptgroups", double(a.mptgroups), 2},    {"toffst", a.toffst, 273},
                {"arclen_key", double(a.arclen_key), 1},  {"maxarc", a.arclen_maxarc, 2},
                {"arctrm_key", double(a.arctrm_key), 1},  {"arctrm_dof", double(a.arctrm_dof), 3},
                {"bucopt_method", double(a.bucopt_method), -1}, {"bucopt_nmode", double(a.bucopt_nmode), 5},
                {"cnvtol_label", double(a.cnvtol_label), 4}, {"cnvtol_minref", a.cnvtol_minref, 0.01},
                {"crplim_key", double(a.crplim_key), -1}, {"lnsrch", double(a.lnsrch), 2},
                {"ncnv_kstop", double(a.ncnv_kstop), -1}, {"ncnv_cplim", double(a.ncnv_cplim), -1},
                {"neqit", double(a.neqit), 25},           {"nlgeom", double(a.nlgeom), 1},
                {"nropt_option", double(a.nropt_option), 1}, {"nropt_adaptky", double(a.nropt_adaptky), 1},
                {"pred_sskey", double(a.pred_sskey), 1},  {"pred_lskey", double(a.pred_lskey), 1},
                {"pstres", double(a.pstres), 1},          {"sstif", double(a.sstif), 0},
                {"psdspl_rmax", a.psdspl_rmax, 10},       {"psdunit_gvalue", a.psdunit_gvalue, 9.81},
                {"psdwav_v", a.psdwav_v[0], 100},         {"rock_omega", a.rock_omega[2], 1},
                {"sed_dir", a.sed_dir[2], 1},             {"spopt_nmode", double(a.spopt_nmode), 10},
                {"srss_signif", a.srss_signif, 0.001},    {"addam_ad", a.addam_ad, 5},
                {"cqc_key", double(a.cqc_key), 1},        {"dsum_signif", a.dsum_signif, 0.02},
                {"grp_key", double(a.grp_key), 3},        {"nrlsum_key", double(a.nrlsum_key), 0},
                {"svfreq_n", double(a.svfreq_n), 2},      {"svfreq_lc", double(a.svfreq_lc[1]), 2},
                {"svtyp_fact", a.svtyp_fact, 1.5},        {"vddam_vabc", a.vddam_vabc[1], 3},
                {"alphad", a.alphad, 0.1}});
  ASSERT_EQ(a.mptemp.size(), 2u);
  EXPECT_EQ(a.mptemp[0].temps, (std::vector<double>{20, 100, 200, 300, 400, 500}));
  EXPECT_EQ(a.mptemp[1].start, 7);
  EXPECT_EQ(text(a.spopt_elcalc), "yes       ");
}

}  // namespace ansysoptstest
